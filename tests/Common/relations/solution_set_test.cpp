/*
 * Tests MSolutionSet on its own. It has three kinds: listed values, all reals, and all reals
 * except listed values, and include and exclude move a set between them. The tests cover
 * multiplicities, the cursor, text in every output form, equality and fingerprints, in-place value
 * changes, random subsets and the cached layout. Most sets are built with listed, which appends
 * each text, sets the kind and simplifies once. The return codes of include and exclude are
 * compared exactly as the set reports them.
 */
#include "Common/relations/MSolutionSet.h"

#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace solution_set_test {

namespace {

// append is used instead of include, so duplicates stay and the kind can be set afterwards; the
// kind defaults to Listed.
MSolutionSet listed(std::initializer_list<const char*> values, int kind = MSolutionSet::Listed)
{
    MSolutionSet set;
    for (const char* v : values) {
        set.append(MExpression(v), 1);
    }
    set.setKind(kind);
    set.simplifyAll(600);
    return set;
}

TEST(SolutionSetKinds, IncludeAndExcludeFollowTheKind)
{
    MSolutionSet set;
    // Adding a new value returns 3, and a repeat returns 0 when multiplicities are off. Excluding
    // returns 1 only when something was removed.
    EXPECT_EQ(set.include(MExpression(1), 1), 3);
    EXPECT_EQ(set.include(MExpression(1), 1), 0); // multiplicities off: nothing changes
    EXPECT_EQ(set.getCount(), 1);
    EXPECT_EQ(set.exclude(MExpression(5)), 0);
    EXPECT_EQ(set.exclude(MExpression(1)), 1);
    EXPECT_EQ(set.getCount(), 0);

    MSolutionSet all;
    ASSERT_TRUE(all.setKind(MSolutionSet::AllReals));
    // In the all-reals kind, include returns 1 without listing anything, and the first exclusion
    // switches the kind to AllRealsExcept.
    EXPECT_EQ(all.include(MExpression(4), 1), 1);
    EXPECT_EQ(all.exclude(MExpression(2)), 1);
    EXPECT_EQ(all.getKind(), MSolutionSet::AllRealsExcept);
    // Excluding 2 again still leaves a single exclusion, so the count stays 1.
    EXPECT_EQ(all.exclude(MExpression(2)), 1);
    EXPECT_EQ(all.getCount(), 1);
    EXPECT_FALSE(all.isSolution(MExpression(2)));
    EXPECT_TRUE(all.isSolution(MExpression(3)));
    // Taking the last exclusion away leaves all real numbers.
    EXPECT_EQ(all.include(MExpression(2), 1), 2);
    EXPECT_EQ(all.getKind(), MSolutionSet::AllReals);
    EXPECT_EQ(all.getCount(), 0);

    // 5 is not a kind, so setKind refuses it and keeps the current kind.
    EXPECT_FALSE(all.setKind(5));
    EXPECT_EQ(all.getKind(), MSolutionSet::AllReals);
}

TEST(SolutionSetKinds, MultiplicitiesAreSetBeforeValuesAndAdd)
{
    MSolutionSet set;
    // Showing multiplicities can be switched while the set is empty, but the switch is refused
    // once the set holds values.
    ASSERT_TRUE(set.setShowMultiplicity(true));
    set.include(MExpression(0), 3);
    EXPECT_FALSE(set.setShowMultiplicity(false));
    // 0/5 matches 0, so its multiplicity of 2 adds to the 3 already there for 5, and the call
    // reports 0.
    EXPECT_EQ(set.include(MExpression("0/5"), 2), 0);
    int m = 0;
    ASSERT_TRUE(set.getMultiplicity(MExpression(0), m));
    EXPECT_EQ(m, 5);
    EXPECT_STREQ(set.plainText().constData(), "{0 mult. 5}");

    MSolutionSet off;
    off.include(MExpression(0), 3);
    MExpression value;
    ASSERT_TRUE(off.getSolution(0, value, m));
    // With multiplicities off, getSolution reports -1.
    EXPECT_EQ(m, -1);
    // Index 1 is past the single value and -1 is before it, so both calls fail.
    EXPECT_FALSE(off.getSolution(1, value));
    EXPECT_FALSE(off.getSolution(-1, value));
}

TEST(SolutionSetKinds, CursorRemovals)
{
    MSolutionSet set = listed({"1", "2", "3"});
    // An empty set has nothing to remove.
    EXPECT_FALSE(MSolutionSet().removeCurrent());
    // contains leaves the cursor on 2, so the first removeCurrent deletes 2 and the second deletes
    // 3, the value that followed it.
    ASSERT_TRUE(set.contains(MExpression(2)));
    ASSERT_TRUE(set.removeCurrent());
    // The cursor moved on to the value that followed.
    ASSERT_TRUE(set.removeCurrent());
    EXPECT_EQ(set.getCount(), 1);
    EXPECT_TRUE(set.contains(MExpression(1)));
    EXPECT_FALSE(set.contains(MExpression(3)));
}

// The expected outputs of one set in five forms: plain text, toMarkup, markupText 0 and 1, and
// mathJaxText 2.
struct TextCase
{
    const char* name;
    MSolutionSet set;
    const char* plain;
    const char* markup;
    const char* latex;
    const char* ascii;
    const char* mathJax2;
};

TEST(SolutionSetText, EveryKindInEveryForm)
{
    MSolutionSet allReals;
    allReals.setKind(MSolutionSet::AllReals);
    // The special kinds give empty markupText for both indices. A fraction switches the LaTeX form
    // to sized braces and \frac.
    const TextCase cases[] = {
        {"no solution", MSolutionSet(), "NO SOLUTIONS", "No solution.", "", "", "No solution."},
        {"all reals", allReals, "{ All real numbers. }", "{ All real numbers. }", "", "",
         "{ All real numbers. }"},
        {"all but one", listed({"1"}, MSolutionSet::AllRealsExcept), "All reals except {1}",
         "All reals except {[ 1 ]}", "", "", "All reals except `{1}`"},
        {"flat values", listed({"-1", "2"}), "{-1, 2}", "{[ -1 ], [ 2 ]}", "\\{-1,2\\}", "{-1,2}",
         "`{-1,2}`"},
        {"a stacked fraction", listed({"1/2", "3"}), "{1 / 2, 3}", "{[ 1 / 2 ], [ 3 ]}",
         "\\left\\{\\frac12,3\\right\\}", "{1/2,3}", "`{1/2,3}`"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.set.plainText().constData(), c.plain);
        EXPECT_STREQ(c.set.toMarkup().constData(), c.markup);
        EXPECT_STREQ(c.set.markupText(0).constData(), c.latex);
        EXPECT_STREQ(c.set.markupText(1).constData(), c.ascii);
        EXPECT_STREQ(c.set.mathJaxText(2).constData(), c.mathJax2);
    }
    EXPECT_TRUE(allReals.hasMarkupText(0));
    // mathJaxText 0 wraps the LaTeX form in inline delimiters.
    EXPECT_STREQ(listed({"-1", "2"}).mathJaxText(0).constData(), "\\(\\{-1,2\\}\\)");

    MSolutionSet custom;
    custom.setEmptyText("<none>");
    // The custom empty text is escaped for MathJax output but used as it stands in toMarkup.
    EXPECT_STREQ(custom.mathJaxText(0).constData(), "&lt;none&gt;");
    EXPECT_STREQ(custom.toMarkup().constData(), "<none>");
}

TEST(SolutionSetText, MultiplicityNotes)
{
    MSolutionSet set;
    set.setShowMultiplicity(true);
    set.include(MExpression(2), 2);
    set.include(MExpression(-1), 1);
    // A multiplicity of 1 gets no note.
    EXPECT_STREQ(set.plainText().constData(), "{2 mult. 2, -1}");
    EXPECT_STREQ(set.markupText(0).constData(), "\\{2\\text{ mult. 2},-1\\}");
    EXPECT_STREQ(set.markupText(1).constData(), "{2\\ text(mult. 2),-1}");
}

TEST(SolutionSetCompare, EqualityFingerprintsAndSorting)
{
    EXPECT_EQ(MSolutionSet().fingerprint(), 99);
    MSolutionSet all;
    all.setKind(MSolutionSet::AllReals);
    EXPECT_EQ(all.fingerprint(), 314159);

    const MSolutionSet ab = listed({"1/2", "x + 1"});
    const MSolutionSet ba = listed({"x + 1", "1/2"});
    EXPECT_TRUE(ab == ba);
    // The order of the values matters neither to == nor to the fingerprint.
    EXPECT_EQ(ab.fingerprint(), ba.fingerprint());
    const MSolutionSet except = listed({"1/2", "x + 1"}, MSolutionSet::AllRealsExcept);
    EXPECT_FALSE(ab == except);
    // The except kind's fingerprint is the fingerprint of its values multiplied by -3 in unsigned
    // 32-bit arithmetic and read back as int, so an overflow wraps around.
    EXPECT_EQ(except.fingerprint(),
              static_cast<int>(static_cast<quint32>(ab.fingerprintOfValues()) * quint32(-3)));

    // Each value matches once: {1, 1, 2} and {1, 2, 2} differ.
    EXPECT_FALSE(listed({"1", "1", "2"}) == listed({"1", "2", "2"}));
    EXPECT_TRUE(MSolutionSet() == MSolutionSet());

    MSolutionSet sorted = listed({"x", "2", "1.0004", "1"});
    sorted.sort();
    // Sorting rearranges the values in place, and the expected text fixes the resulting order,
    // with the variable last.
    EXPECT_STREQ(sorted.plainText().constData(), "{1.0004, 1, 2, x}");
}

TEST(SolutionSetValues, InPlaceChangesAndFilters)
{
    MSolutionSet set = listed({"7/3", "sqrt(2)", "-4"});
    EXPECT_FALSE(set.allIntegers());
    // removeIrrational drops sqrt(2), leaving 7/3 and -4.
    set.removeIrrational();
    EXPECT_EQ(set.getCount(), 2);
    set.toMixedNumbers();
    MSolutionSet rounded = listed({"7/3"});
    rounded.approximate(100);
    EXPECT_STREQ(rounded.plainText().constData(), "{2.33}");
    double largest = 0;
    ASSERT_TRUE(set.largestNumber(largest));
    // largestNumber fails on an empty set.
    EXPECT_FALSE(MSolutionSet().largestNumber(largest));

    MSolutionSet shifted = listed({"5"});
    // After simplifying, 5 is expected to become 2.
    shifted.shiftAndScale(MExpression(1), MExpression(2));
    shifted.simplifyAll(600);
    EXPECT_TRUE(shifted == listed({"2"}));
}

TEST(SolutionSetValues, RandomSubsets)
{
    // A fixed seed makes the random subsets repeatable.
    runtimeSrand(1234);
    const MSolutionSet set = listed({"1", "2", "3", "4"});
    // Sizes outside 0 to 4 give an empty listed set, and size 4 gives the whole set.
    EXPECT_EQ(set.randomSubsetOfSize(0).getCount(), 0);
    EXPECT_EQ(set.randomSubsetOfSize(5).getCount(), 0);
    EXPECT_EQ(set.randomSubsetOfSize(-1).getKind(), MSolutionSet::Listed);
    EXPECT_TRUE(set.randomSubsetOfSize(4) == set);
    for (int round = 0; round < 20; ++round) {
        const MSolutionSet part = set.randomSubsetOfSize(2);
        ASSERT_EQ(part.getCount(), 2);
        MExpression a;
        MExpression b;
        part.getSolution(0, a);
        part.getSolution(1, b);
        // Each subset of size 2 holds two different values of the set.
        EXPECT_TRUE(set.contains(a) && set.contains(b) && !a.isEquivalent(b));
    }
    EXPECT_EQ(set.randomSubset(0).getCount(), 0);
    // randomSubset gives no values with 0 and all four with 250, and for an except set it gives
    // all reals.
    EXPECT_EQ(set.randomSubset(250).getCount(), 4);
    EXPECT_EQ(listed({"1"}, MSolutionSet::AllRealsExcept).randomSubset(0).getKind(),
              MSolutionSet::AllReals);
}

TEST(SolutionSetDrawing, LayoutFollowsInPlaceChangesAndTheFont)
{
    MSolutionSet set = listed({"1/2", "3"});
    // The extent is measured and cached once, while the fraction is still stacked.
    const MExtent stacked = set.measure();
    // The value changes in place (1/2 becomes 0.5): the cached extent must
    // not outlive it.
    set.approximate(100);
    const MExtent flat = set.measure();
    // After approximate, the cached extent must be dropped, so the layout equals that of a fresh
    // set of 0.5 and 3.
    EXPECT_EQ(flat, listed({"0.5", "3"}).measure());
    EXPECT_LT(flat.height(), stacked.height());

    // The same set in a larger font measures larger, cached or not.
    QFont big = defaultMathFont();
    big.setPixelSize(big.pixelSize() * 2);
    CPoint origin(0, 0);
    // Drawing in a larger font measures wider. Afterwards, measure still gives the old extent, so
    // the font used does not stick to the set.
    const MExtent large = set.drawWithFont(nullptr, origin, big, true);
    EXPECT_GT(large.width(), flat.width());
    EXPECT_EQ(set.measure(), flat);

    MSolutionSet none;
    // Even an empty set has a width, since it prints its empty text.
    EXPECT_GT(none.measure().width(), 0);
}

} // namespace

} // namespace solution_set_test
