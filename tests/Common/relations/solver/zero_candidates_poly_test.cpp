// Rational-zero candidates and sign changes of polynomials.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/PolynomialZeroCandidates.h"

#include <gtest/gtest.h>

namespace zero_candidates_poly_test {

namespace {

MExpression ex(const char* text)
{
    MExpression e(text);
    e.simplify(600);
    return e;
}

// The candidates' lines (rows of the vertical list) as plain text.
std::vector<CString> rowsOf(const MMathList& answer)
{
    std::vector<CString> rows;
    MMathObject* item = answer.getAt(0);
    MVerticalList* list = item != nullptr ? item->verticalList() : nullptr;
    if (list == nullptr) {
        return rows;
    }
    for (int i = 0; i < list->getCount(); ++i) {
        rows.push_back(list->line(i)->plainText());
    }
    return rows;
}

} // namespace

TEST(PolynomialZeroCandidates, SignChanges)
{
    struct Case
    {
        const char* polynomial;
        int positive;
        int negative;
    };
    const Case cases[] = {
        // Zero coefficients are skipped, not counted as a sign.
        {"x^3 - 3x^2 + 2", 2, 1},     {"x^2 + 2x + 1", 0, 2},       {"x^4 - 1", 1, 1},
        {"-x^5 + x^4 - x + 1", 3, 0}, {"x^3 + 2x^2 - x - 2", 1, 2}, {"x^3/2 - x", 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countSignChanges(ex(c.polynomial)), c.positive) << c.polynomial;
        EXPECT_EQ(countNegativeSignChanges(ex(c.polynomial)), c.negative) << c.polynomial;
    }
}

TEST(PolynomialZeroCandidates, CountsFromTheCoefficients)
{
    EXPECT_EQ(countPolynomialRationalCandidates(ex("2x^3 + x - 6")), 12);
    // Constant term 0: the lowest nonzero coefficient stands in for it.
    EXPECT_EQ(countPolynomialRationalCandidates(ex("x^3 - 4x")), 6);
    EXPECT_EQ(countPolynomialRationalCandidates(ex("3x^2 - 1")), 4);
}

TEST(PolynomialZeroCandidates, CandidateListInOrderAndWrapped)
{
    // 2 and 6: +-1, +-2, +-3, +-6, +-1/2, +-3/2, one row when wide.
    const std::vector<CString> wide = rowsOf(rationalCandidatesList(2, 6, 30000, -200, false));
    ASSERT_EQ(wide.size(), 1u);
    const CString& text = wide[0];
    int at = 0;
    for (const char* value : {"1", "2", "3", "6", "1 / 2", "3 / 2"}) {
        const int found = text.Find(value, at);
        EXPECT_GE(found, at) << value << " in " << text.constData();
        at = found < 0 ? at : found + 1;
    }
    // Narrow: several rows, each ending with the candidate that overflowed.
    const std::vector<CString> narrow = rowsOf(rationalCandidatesList(2, 6, 400, -200, false));
    EXPECT_GT(narrow.size(), 2u);
    // A constant below 1 gives the single expression 0.
    const MMathList zero = rationalCandidatesList(3, 0, 2000, -200, false);
    ASSERT_EQ(zero.getCount(), 1);
    EXPECT_STREQ(zero.plainText().constData(), "0");
}

TEST(PolynomialZeroCandidates, ZeroLeadsTheListWhenItIsARoot)
{
    const std::vector<CString> rows =
        rowsOf(polynomialRationalCandidatesList(ex("x^3 - 4x"), 30000, -200));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Find("0"), 0) << rows[0].constData();
    EXPECT_GT(rows[0].Find("4"), 0) << rows[0].constData();
}

} // namespace zero_candidates_poly_test
