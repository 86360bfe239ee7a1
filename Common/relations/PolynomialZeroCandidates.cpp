/*
 * Builds the candidates of the rational root test for a polynomial and counts the sign changes of
 * its coefficients. leadAndConstant reads the leading and lowest nonzero coefficients as rounded
 * magnitudes, and the candidates are every p/q with p a divisor of the latter and q a divisor of
 * the former, counted or laid out as wrapped rows of math text. signChanges counts the changes in
 * sign among the coefficients of p(x), or of p(-x).
 */
#include "Common/relations/PolynomialZeroCandidates.h"

#include "Common/MMathObject.h"
#include "Common/containers/MFancyText.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/MExpression.h"
#include "util/core/MathFonts.h"
#include "util/core/NumericHelpers.h"
#include "util/core/ZeroCandidates.h"

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace {

// The rounded value of the coefficient of degree n; 0 when it has none.
int roundedCoefficient(const MExpression& polynomial, int n)
{
    // A coefficient that does not evaluate to a number counts as 0.
    MExpression coefficient;
    polynomial.coefficientOfDegree(coefficient, n, true, true);
    double v = 0.0;
    if (!coefficient.evaluate(v)) {
        return 0;
    }
    return roundToInt(v);
}

int absoluteInt(int n)
{
    // roundToInt saturates, so INT_MIN can arrive; its magnitude does not fit.
    return n == -2147483647 - 1 ? 2147483647 : std::abs(n);
}

// The leading and the lowest nonzero coefficients, rounded and without sign;
// lowestDegree is the degree the second one was taken at.
void leadAndConstant(const MExpression& polynomial, int& lead, int& constant, int& lowestDegree)
{
    const int n = polynomial.degree(true, true);
    lead = absoluteInt(roundedCoefficient(polynomial, n));
    constant = absoluteInt(roundedCoefficient(polynomial, 0));
    lowestDegree = 0;
    // A constant term of 0 means x is a factor, so higher degrees are tried, stopping below the
    // leading one: for x^3 - 4x, degree 0 gives 0 and degree 1 gives 4, so constant is 4 and
    // lowestDegree is 1.
    while (constant == 0 && lowestDegree + 1 < n) {
        ++lowestDegree;
        constant = absoluteInt(roundedCoefficient(polynomial, lowestDegree));
    }
}

std::vector<int> positiveDivisorsOf(int n)
{
    std::vector<int> out;
    if (n <= 0) {
        return out;
    }
    // Starts from the pair (1, n) and records the first member of each pair that nextFactorPair
    // steps to; n <= 0 gives an empty list.
    int a = 1;
    int b = n;
    do {
        out.push_back(a);
    } while (nextFactorPair(a, b));
    return out;
}

int signChanges(const MExpression& polynomial, bool negateOdd)
{
    MExpression p(polynomial);
    p.simplify(603);
    p.pullConstantDenominators(true);
    const int n = p.degree(true, true);
    int changes = 0;
    bool havePrevious = false;
    double previous = 0.0;
    // Consecutive nonzero coefficients are compared in order of degree, as in Descartes' rule of
    // signs; coefficients that do not evaluate or are nearly zero are skipped, so x^2 - 1
    // (coefficients -1, 0, 1) gives one change. Negating the odd degrees gives the pattern of
    // p(-x).
    for (int i = 0; i <= n; ++i) {
        MExpression coefficient;
        p.coefficientOfDegree(coefficient, i, true, true);
        double v = 0.0;
        if (!coefficient.evaluate(v) || nearlyEqual(v, 0.0, 4)) {
            continue;
        }
        if (negateOdd && i % 2 == 1) {
            v = -v;
        }
        if (havePrevious && !sameSign(previous, v)) {
            ++changes;
        }
        previous = v;
        havePrevious = true;
    }
    return changes;
}

} // namespace

int countPolynomialRationalCandidates(const MExpression& polynomial)
{
    MExpression p(polynomial);
    p.simplify(600);
    int lead = 0;
    int constant = 0;
    int lowest = 0;
    leadAndConstant(p, lead, constant, lowest);
    return countRationalCandidates(lead, constant);
}

int countSignChanges(const MExpression& polynomial)
{
    return signChanges(polynomial, false);
}

int countNegativeSignChanges(const MExpression& polynomial)
{
    return signChanges(polynomial, true);
}

MMathList rationalCandidatesList(int leading, int constant, int width, int size, bool includeZero)
{
    // A width of 100 or less is replaced by 2880.
    if (width <= 100) {
        width = 2880;
    }
    MMathList answer;
    // A constant below 1 leaves 0 as the only entry, with no rows.
    if (constant < 1) {
        answer.add(MMathObject(MExpression(0)));
        answer.setFontSize(size);
        return answer;
    }
    const CString family = unicodeSymbolMode() ? "Times New Roman" : "Symbol";
    const MFancyText sign(CString("\xC2\xB1 "), 0, size / -20, family, 0);

    std::vector<MMathList> candidates;
    if (includeZero) {
        candidates.emplace_back(MMathObject(MExpression(0)));
    }
    // Equal candidates (2/2 and 1/1) are recognised by their lowest terms.
    std::set<std::pair<int, int>> seen;
    // With leading 2 and constant 4, the candidates are 1/1, 2/1, 4/1 and 1/2; 2/2 and 4/2 reduce
    // to pairs already seen. A leading coefficient of 0 has no divisors here, so only the optional
    // 0 is listed.
    for (int q : positiveDivisorsOf(absoluteInt(leading))) {
        for (int p : positiveDivisorsOf(constant)) {
            const int g = gcd(p, q);
            if (!seen.insert({p / g, q / g}).second) {
                continue;
            }
            MExpression value = MExpression(p) / MExpression(q);
            value.simplify(600);
            MMathList line;
            line.add(MMathObject(sign));
            line.add(MMathObject(value));
            candidates.push_back(std::move(line));
        }
    }

    MVerticalList rows;
    MMathList row;
    bool rowEmpty = true;
    // A row is closed right after the candidate that pushes its measured width past the limit, so
    // a row can overrun width by that candidate.
    for (const MMathList& candidate : candidates) {
        if (!rowEmpty) {
            row.add(MMathObject(CString(", ")));
        }
        row.append(candidate);
        rowEmpty = false;
        row.setFontSize(size);
        if (row.measure().width() > width) {
            rows.addLine(row);
            row.clear();
            rowEmpty = true;
        }
    }
    if (!rowEmpty) {
        rows.addLine(row);
    }
    answer.add(MMathObject(rows));
    answer.setFontSize(size);
    return answer;
}

MMathList polynomialRationalCandidatesList(const MExpression& polynomial, int width, int size)
{
    MExpression p(polynomial);
    p.simplify(600);
    p.dropDenominator();
    int lead = 0;
    int constant = 0;
    int lowest = 0;
    leadAndConstant(p, lead, constant, lowest);
    // A lowest degree above 0 means the constant term rounded to 0, so 0 itself is a root and is
    // listed first.
    return rationalCandidatesList(lead, constant, width, size, lowest > 0);
}
