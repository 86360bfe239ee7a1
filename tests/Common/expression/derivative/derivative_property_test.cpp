// The derivative of every expression of the corpus (tests/data/
// derivative_corpus.txt) agrees with a central difference quotient of the
// expression at sample points, in radians.

#include "Common/expression/MExpression.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace derivative_property_test {

namespace {

std::vector<std::string> corpus()
{
    std::vector<std::string> lines;
    QFile file(MT_TEST_DATA "/derivative_corpus.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            lines.push_back(line.toStdString());
    }
    return lines;
}

bool valueAt(const MExpression& e, double x, double& out)
{
    return e.evaluate(out, 'x', x) && std::isfinite(out);
}

// The central difference quotient with step h.
bool differenceQuotient(const MExpression& f, double x, double h, double& out)
{
    double above = 0.0;
    double below = 0.0;
    if (!valueAt(f, x + h, above) || !valueAt(f, x - h, below))
        return false;
    out = (above - below) / (2 * h);
    return true;
}

// The slope of f at x where f is defined and smooth around x: the quotients
// of two steps agree. False at points near a pole, a corner or the edge of
// the domain.
bool numericSlope(const MExpression& f, double x, double& out)
{
    const double h = 1e-5 * std::max(1.0, std::fabs(x));
    double fine = 0.0;
    double coarse = 0.0;
    double value = 0.0;
    if (!valueAt(f, x, value) || !differenceQuotient(f, x, h, fine) ||
        !differenceQuotient(f, x, 4 * h, coarse))
        return false;
    if (std::fabs(fine - coarse) > 1e-5 * std::max(1.0, std::fabs(fine)))
        return false;
    out = fine;
    return true;
}

const double kSamplePoints[] = {-2.7, -1.9, -1.3, -0.7, -0.35, 0.3, 0.55, 0.8, 1.2, 1.7, 2.4, 3.1};

// The derivative of f agrees with f's difference quotients at the sample
// points where f is smooth, and there are at least two such points.
void expectSlopesMatch(const MExpression& f)
{
    MExpression d(f);
    if (!d.differentiate(0, 0) || !d.isWellFormed()) {
        ADD_FAILURE() << "no derivative: " << d.readableText().constData();
        return;
    }
    int checked = 0;
    for (double x : kSamplePoints) {
        double slope = 0.0;
        if (!numericSlope(f, x, slope))
            continue;
        double value = 0.0;
        if (!valueAt(d, x, value)) {
            ADD_FAILURE() << "derivative undefined at " << x << ": "
                          << d.readableText().constData();
            continue;
        }
        EXPECT_NEAR(value, slope, 1e-6 * std::max(1.0, std::fabs(slope)))
            << "at x = " << x << ", derivative " << d.readableText().constData();
        ++checked;
    }
    EXPECT_GE(checked, 2) << "too few sample points in the domain";
}

TEST(DerivativeProperty, CorpusMatchesDifferenceQuotients)
{
    const std::vector<std::string> texts = corpus();
    ASSERT_GE(texts.size(), 200u) << "corpus missing or short";
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        MExpression f(text.c_str());
        if (!f.isWellFormed()) {
            ADD_FAILURE() << "does not parse";
            continue;
        }
        f.setDisplayCodeEverywhere(MExpression::AngleRadians);
        expectSlopesMatch(f);
    }
}

// Answers are differentiated in their simplified form, where powers of a
// variable are terms (x^3, 2/x^2 with a term denominator). Simplified forms
// holding an absolute value, which has no derivative rule, are left out.
TEST(DerivativeProperty, SimplifiedCorpusMatchesDifferenceQuotients)
{
    const std::vector<std::string> texts = corpus();
    ASSERT_FALSE(texts.empty());
    int tested = 0;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        MExpression f(text.c_str());
        f.setDisplayCodeEverywhere(MExpression::AngleRadians);
        f.simplify(600);
        if (!f.isWellFormed() || f.zivodiVariable() != 'x' ||
            f.treeContainsType(MExpression::AbsoluteValue))
            continue;
        SCOPED_TRACE(f.readableText().constData());
        expectSlopesMatch(f);
        ++tested;
    }
    EXPECT_GE(tested, 150);
}

// The option codes of wrong answer choices build well-formed trees on every
// expression of the corpus.
TEST(DerivativeProperty, EveryOptionCodeGivesAWellFormedTree)
{
    const std::vector<std::string> texts = corpus();
    ASSERT_FALSE(texts.empty());
    runtimeSrand(3);
    const int codes[] = {101, 102, 103, 104, 105, 150, 201, 202, 203, 204, 205, 206, 207, 250,
                         301, 302, 303, 304, 305, 306, 307, 350, 601, 605, 606, 650, 999};
    for (const std::string& text : texts) {
        const MExpression f(text.c_str());
        for (int code : codes) {
            MExpression d(f);
            EXPECT_TRUE(d.differentiate(0, code)) << text << " with " << code;
            EXPECT_TRUE(d.isWellFormed()) << text << " with " << code;
        }
    }
}

} // namespace

} // namespace derivative_property_test
