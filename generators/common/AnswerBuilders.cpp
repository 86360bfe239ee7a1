/*
 * Builds the visible pieces of generated questions from random draws: linear expressions whose
 * coefficients come from randomNumberExpression, numbers and angles as math lists with an optional
 * degree sign, an answer line that shows either equality or approximation, joined lists, and
 * random or deliberately altered matrices. The coefficient builders also return each drawn value
 * in thousandths through out parameters, so callers can check or reuse them. Loops that redraw are
 * capped by kMaxRedraws or kMaxSymbolRounds; once the cap is reached they put an illegal
 * expression in place of the result instead of looping on. The swap and sort helpers at the end
 * order values in place.
 */
#include "generators/common/AnswerBuilders.h"

#include "Common/MMathObject.h"
#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"
#include "Common/expression/TrigValues.h"
#include "Common/numbers/MNumber.h"
#include "Common/relations/MApproximation.h"
#include "Common/relations/MEquation.h"
#include "util/core/NumberWords.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"
#include "generators/common/ChoiceFormat.h"
#include "generators/common/RandomValues.h"

#include <QByteArray>

#include <cmath>
#include <utility>
#include <vector>

namespace {

const char kDegree[] = "\xC2\xB0";
// Rounds of a symbolic element before it is given up.
constexpr int kMaxSymbolRounds = 100;

// One item holding x as a numeric expression, used for values that are not shown as whole numbers
// or that need no degree handling.
MMathList decimalList(double x)
{
    return MMathList(MMathObject(MExpression(MNumber(x))));
}

// The integer, then the degree sign when asked; every item at the size.
MMathList integerAngleList(int n, bool degrees, int pointSize)
{
    MMathList list{MMathObject(MExpression(n))};
    if (degrees)
        list.add(MMathObject(kDegree));
    // Sizes are given as negative twentieths of a point, so 12 points becomes -240.
    list.setFontSize(pointSize * -20);
    return list;
}

// An expression that cannot be evaluated counts as not whole, so in randomLinearCombination it
// meets the need for a fraction and ends the loop.
bool isWhole(const MExpression& e)
{
    double value = 0;
    return e.evaluate(value) && isNearlyInteger(value, 4);
}

// One of the variables, by one draw when there are several.
const MExpression& pick(const std::vector<MExpression>& variables)
{
    // With a single variable no draw is taken, so the random sequence does not advance. The vector
    // must not be empty; randomSymbolicMatrix checks this before every call.
    return variables[variables.size() > 1 ? size_t(runtimeRand() % int(variables.size())) : 0];
}

} // namespace

MExpression randomLinearCombination(const MExpression& x, const MExpression& y, int& value1,
                                    int& value2, MExpression& coef1, MExpression& coef2, int lo,
                                    int hi, int kind, bool positiveFirst, bool firstIsOne,
                                    bool primeFirst)
{
    // Both coefficients are redrawn together until kind kAnyFractionKind gets at least one
    // coefficient that is not whole. On round kMaxRedraws, coef2 becomes illegal so that the
    // caller gets a result it can reject.
    for (int round = 0;; ++round) {
        // firstIsOne overrides the other flags, and primeFirst only counts when positiveFirst is
        // also set; value1 becomes 1000, which is 1 in thousandths.
        if (firstIsOne) {
            coef1 = MExpression(1);
            value1 = 1000;
        } else if (!positiveFirst) {
            coef1 = randomNumberExpression(lo, hi, kind, value1, true, 0, 0, 0);
        } else if (primeFirst) {
            const int prime = randomPrimeUpTo(hi);
            coef1 = MExpression(prime);
            value1 = prime * 1000;
        } else {
            // The lower bound here is 0 instead of lo, so the first coefficient is never negative.
            coef1 = randomNumberExpression(0, hi, kind, value1, true, 0, 0, 0);
        }
        coef2 = randomNumberExpression(lo, hi, kind, value2, true, 0, 0, 0);
        // Kind 2 asks for at least one fraction.
        if (kind != kAnyFractionKind || !isWhole(coef1) || !isWhole(coef2))
            break;
        if (round == kMaxRedraws) {
            coef2 = makeIllegal();
            break;
        }
    }
    MExpression result = coef1 * x + coef2 * y;
    if (kind == kAnyFractionKind) {
        result.simplify(603);
        result.pullConstantDenominators(false);
        result.sortTermsByDegreeOrder(501);
    } else {
        result.simplify(600);
    }
    return result;
}

// Convenience form for callers that do not need the drawn values or coefficients; they are kept in
// locals and discarded.
MExpression randomLinearCombination(const MExpression& x, const MExpression& y, int lo, int hi,
                                    int kind, bool positiveFirst, bool firstIsOne, bool primeFirst)
{
    int value1 = 0;
    int value2 = 0;
    MExpression coef1;
    MExpression coef2;
    return randomLinearCombination(x, y, value1, value2, coef1, coef2, lo, hi, kind, positiveFirst,
                                   firstIsOne, primeFirst);
}

MExpression randomLinearFactor(const MExpression& variable, int lo, int hi, int kind,
                               bool positiveLead, bool leadOne, bool prime, int& leadThousandths,
                               int& constantThousandths)
{
    // The lead is drawn before the constant, and its lower bound is 1 when positiveLead is set, so
    // it is never negative there.
    MExpression lead;
    if (leadOne) {
        lead = MExpression(1);
        leadThousandths = 1000;
    } else if (positiveLead && prime) {
        const int p = randomPrimeUpTo(hi);
        lead = MExpression(p);
        leadThousandths = p * 1000;
    } else if (positiveLead) {
        lead = randomNumberExpression(1, hi, kind, leadThousandths, true, 0, 0, 0);
    } else {
        lead = randomNumberExpression(lo, hi, kind, leadThousandths, true, 0, 0, 0);
    }
    const MExpression constant =
        randomNumberExpression(lo, hi, kind, constantThousandths, true, 0, 0, 0);
    MExpression factor = lead * variable + constant;
    factor.simplify(600);
    return factor;
}

MMathList numberToMathList(double x, bool withDegree, int size)
{
    const int n = roundToInt(x);
    // A value within the loose tolerance of its nearest integer shows as that integer, so a small
    // floating error, such as from a radian-to-degree conversion, does not print as a long
    // decimal.
    if (nearlyEqual(x, n, 4000))
        return integerAngleList(n, withDegree, size);
    MMathList list = decimalList(x);
    if (withDegree)
        list.add(MMathObject(kDegree));
    list.setFontSize(-20 * size);
    return list;
}

MMathList roundedDecimalList(double value, int places)
{
    // places is clamped to 0..9, the range that roundedDecimalText can scale within an int; for
    // example, 12 becomes 9.
    const QByteArray digits = roundedDecimalText(value, qBound(0, places, 9), true);
    return MMathList(MMathObject(CString(digits.constData())));
}

MMathList angleValueMathList(double x, bool inDegrees, bool showDegrees)
{
    // inDegrees says which unit x is in, and showDegrees says whether to display it in degrees.
    // For example, x = pi/6 in radians shown in degrees is multiplied by 180/pi to give 30, which
    // is whole, so it shows as 30 with the degree sign at 12 points.
    if (inDegrees && showDegrees)
        return numberToMathList(x, true, 12);
    if (inDegrees)
        return MMathList(MMathObject(degreesToRadianExpression(x)));
    if (showDegrees)
        return numberToMathList(x * 180 / M_PI, true, 12);
    return decimalList(x);
}

MMathList angleWithDegreeSign(const MExpression& angle, bool degreeSign)
{
    MMathList list{MMathObject(angle)};
    if (degreeSign)
        list.add(MMathObject(kDegree));
    return list;
}

MMathList approximationAnswerList(const MExpression& expression, int n, bool percent)
{
    // Integers are returned untouched only outside percent mode, because percent mode needs the
    // value times 100 and a trailing "%".
    if (!percent && expression.isInteger())
        return MMathList(MMathObject(expression));
    double value = 0;
    if (!expression.evaluate(value))
        return MMathList(MMathObject("Expression not numeric"));
    if (percent)
        value *= 100;
    // roundToFraction rounds to the nearest 1/n. Example: 0.3333 with n = 100 rounds to 0.33,
    // which differs from the value, so the line reads expression ≈ 0.33. A value of 0.25 equals
    // its rounding, so the line reads expression = 0.25 using the unrounded value.
    const double rounded = roundToFraction(value, n);
    MMathList list;
    if (nearlyEqual(value, rounded, 4))
        list.add(MMathObject(MEquation(expression, MExpression(MNumber(value)))));
    else
        list.add(MMathObject(MApproximation(expression, MExpression(MNumber(rounded)))));
    if (percent)
        list.add(MMathObject("%"));
    return list;
}

CString randomNumberText(int n, int percentWords)
{
    CString text;
    text.Format("%i", n);
    // The random draw is taken on every call, whatever percentWords is, so the random sequence
    // always advances by one.
    if (runtimeRand() % 100 < percentWords)
        text = numberToWords(text);
    return text;
}

MMathList joinMathLists(const MMathList* lists, int count, int perRow, bool shuffle)
{
    MMathList joined;
    if (!lists || count <= 0)
        return joined;
    // order maps each display position to an index in lists; shuffling these indices leaves the
    // caller's array untouched.
    std::vector<int> order(size_t(count), 0);
    for (int i = 0; i < count; ++i)
        order[size_t(i)] = i;
    if (shuffle)
        shuffleInts(order.data(), count);
    for (int placed = 0; placed < count; ++placed) {
        // A separator goes before every list except the first. It is a line break when placed is a
        // multiple of perRow, so perRow 3 with 7 lists gives rows of 3, 3 and 1.
        if (placed > 0)
            joined.add(MMathObject(perRow > 0 && placed % perRow == 0 ? "\n" : ",  "));
        joined.append(lists[order[size_t(placed)]]);
    }
    // Wrapping is done only when the lists span more than one row, that is, when perRow is
    // positive and smaller than count.
    if (perRow > 0 && perRow < count)
        joined.wrapToWidth(2016000, nullptr);
    return joined;
}

MMatrix randomNumberMatrix(int rows, int columns, int bound, int kind)
{
    if (rows <= 0 || columns <= 0)
        return MMatrix();
    MMatrix matrix(rows, columns);
    // Matrix indices are 1-based. Each entry is simplified and its constant denominators are
    // pulled out, as in the other builders of this file.
    for (int r = 1; r <= matrix.rows(); ++r) {
        for (int c = 1; c <= matrix.columns(); ++c) {
            MExpression e = randomNumberExpression(-bound, bound, kind, false);
            e.simplify(603);
            e.pullConstantDenominators(false);
            *matrix.at(r, c) = std::move(e);
        }
    }
    return matrix;
}

MMatrix randomSymbolicMatrix(int rows, int columns, const MExpression& x, const MExpression& y,
                             const MExpression& z, int bound, int kind, int percentCombine)
{
    if (rows <= 0 || columns <= 0)
        return MMatrix();
    const MExpression one(1);
    // Variables equivalent to 1 are left out, so passing 1 for z gives a matrix in x and y. If all
    // three are 1, the list is empty and every entry takes the number branch.
    std::vector<MExpression> variables;
    for (const MExpression* v : {&x, &y, &z}) {
        if (!v->isEquivalent(one))
            variables.push_back(*v);
    }
    auto number = [&] { return randomNumberExpression(-bound, bound, kind, false); };
    MMatrix matrix(rows, columns);
    for (int r = 1; r <= matrix.rows(); ++r) {
        for (int c = 1; c <= matrix.columns(); ++c) {
            MExpression e;
            // About a quarter of the entries, or all of them when there are no variables, start as
            // a number. Some of these are then added to one variable, placed on either side at
            // random.
            if (runtimeRand() % 100 < 25 || variables.empty()) {
                e = number();
                if (runtimeRand() % 100 < percentCombine && !variables.empty()) {
                    const MExpression& v = pick(variables);
                    e = runtimeRand() % 100 > 69 ? e + v : v + e;
                }
            } else {
                // Rounds build on the previous entry rather than starting over. A singlePass entry
                // keeps whatever its first round gives, even a bare variable; otherwise rounds
                // repeat until the entry is not just x, y or z alone.
                const bool singlePass = runtimeRand() % 100 < 16;
                e = pick(variables);
                for (int round = 0;; ++round) {
                    // This check runs before the round's work, so after kMaxSymbolRounds rounds
                    // the entry becomes illegal instead of keeping a bare variable.
                    if (round == kMaxSymbolRounds) {
                        e = makeIllegal();
                        break;
                    }
                    if (runtimeRand() % 100 < 50)
                        e *= number();
                    if (runtimeRand() % 100 < 20)
                        e *= pick(variables);
                    if (runtimeRand() % 100 < percentCombine) {
                        if (runtimeRand() % 100 > 49) {
                            const MExpression& v = pick(variables);
                            e = runtimeRand() % 100 > 61 ? e + v : v + e;
                        } else {
                            const MExpression k = number();
                            e = runtimeRand() % 100 > 69 ? k + e : e + k;
                        }
                    }
                    if (singlePass ||
                        (!e.isEquivalent(x) && !e.isEquivalent(y) && !e.isEquivalent(z)))
                        break;
                }
            }
            e.simplify(603);
            e.pullConstantDenominators(false);
            *matrix.at(r, c) = std::move(e);
        }
    }
    return matrix;
}

MMatrix wrongAnswerMatrix(const MMatrix& matrix, bool perturb, bool swapEntries, bool transpose,
                          bool dropRowOrColumn)
{
    MMatrix result(matrix);
    if (perturb)
        result = result.perturbedCopy(10, 40, false);
    const int rows = result.rows();
    const int columns = result.columns();
    // Exchanges need at least two entries. A third of the entries, but at least one, are
    // exchanged; a 3x3 matrix gets 3. A draw of the same cell twice is skipped but still counts
    // against the kMaxRedraws tries, so fewer exchanges can happen.
    if (swapEntries && (rows > 1 || columns > 1)) {
        const int exchanges = qMax(1, rows * columns / 3);
        for (int done = 0, tries = 0; done < exchanges && tries < kMaxRedraws; ++tries) {
            const int r1 = 1 + runtimeRand() % rows;
            const int c1 = 1 + runtimeRand() % columns;
            const int r2 = 1 + runtimeRand() % rows;
            const int c2 = 1 + runtimeRand() % columns;
            if (r1 == r2 && c1 == c2)
                continue;
            std::swap(*result.at(r1, c1), *result.at(r2, c2));
            ++done;
        }
    }
    if (transpose)
        result = result.transposed();
    if (dropRowOrColumn) {
        bool row = true;
        bool column = true;
        // A draw below 30 in 100 drops both a row and a column; otherwise one of them is dropped,
        // with even odds. A lone row or column is kept, so a 1x3 matrix asked to drop a row keeps
        // its row.
        if (runtimeRand() % 100 >= 30) {
            column = runtimeRand() % 100 >= 50;
            row = !column;
        }
        if (row && result.rows() > 1)
            result = result.withoutRow(1 + runtimeRand() % result.rows());
        if (column && result.columns() > 1)
            result = result.withoutColumn(1 + runtimeRand() % result.columns());
    }
    return result;
}

void swapVectors(MVector& a, MVector& b)
{
    std::swap(a, b);
}

void swapVectors(MPoint& a, MPoint& b)
{
    std::swap(a, b);
}

void sortPair(int& a, int& b)
{
    if (b < a)
        std::swap(a, b);
}

void sortPair(double& a, double& b)
{
    if (b < a)
        std::swap(a, b);
}

void sortTriple(int& a, int& b, int& c)
{
    // Three compare-exchanges: the first two move the largest value into c, and the third orders a
    // and b. For example, 3,1,2 becomes 1,3,2, then 1,2,3, then stays 1,2,3.
    sortPair(a, b);
    sortPair(b, c);
    sortPair(a, b);
}

void sortTriple(double& a, double& b, double& c)
{
    sortPair(a, b);
    sortPair(b, c);
    sortPair(a, b);
}

MMathList placeholderWrongAnswer()
{
    return MMathList(MMathObject("Temporary"));
}
