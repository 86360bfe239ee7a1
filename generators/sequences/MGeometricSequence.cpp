/*
 * Builds and shows geometric sequences, each held as a first term and a ratio, both of type
 * MExpression. The randomize functions draw the pair in integer, decimal or fractional forms. They
 * simplify both parts and report whether the results are legal expressions. Every term, list,
 * formula, summation and infinite sum is derived from the two fields through nthTerm or
 * explicitFormula. exceedsBound, perturb and hash support callers that need bounded questions,
 * nearby wrong sequences and question signatures.
 */
#include "generators/sequences/MGeometricSequence.h"

#include "Common/MMathObject.h"
#include "Common/composite/MSummation.h"
#include "Common/containers/MVerticalList.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"
#include "Common/relations/MEquation.h"
#include "generators/common/RandomValues.h"
#include "util/core/Random.h"

#include <cmath>

namespace {

// The one simplification setting that every simplify call in this file passes.
constexpr int kStandard = 600;
// The special symbol of the infinity sign.
constexpr char kInfinitySymbol = 3;

MExpression quotientOf(int numerator, int denominator)
{
    MExpression q = MExpression(numerator) / MExpression(denominator);
    q.simplify(kStandard);
    return q;
}

// A two-character buffer with a terminating null, so the expression is parsed from the single
// letter alone.
MExpression letterExpression(char letter)
{
    const char text[2] = {letter, '\0'};
    return MExpression(text);
}

MExpression negated(const MExpression& e)
{
    MExpression n = -e;
    n.simplify(kStandard);
    return n;
}

// q/p with p from 2 to top and q from 1 to p - 1.
MExpression fractionBelowOne(int top)
{
    // Since p is at least 2, the range 1 to p - 1 is never empty. For example, with top 6 and p 4,
    // q is drawn from 1 to 3.
    const int p = randomInt(2, top);
    const int q = randomInt(1, p - 1);
    return quotientOf(q, p);
}

// 1/m or q/p: a proper fraction with denominators up to `top`.
MExpression properFraction(int top)
{
    // Half of the draws give a unit fraction such as 1/4. The rest may have any numerator below
    // the denominator.
    if (randomChance(50))
        return quotientOf(1, randomInt(2, top));
    return fractionBelowOne(top);
}

MExpression parsed(const char* text)
{
    MExpression e(text);
    e.simplify(kStandard);
    return e;
}

} // namespace

MGeometricSequence::MGeometricSequence() : firstTerm(0), ratio(0) {}

bool MGeometricSequence::randomize(bool integersOnly)
{
    const int kind = randomWeightedIndex(60, 13);
    // integersOnly overrides the weighted draw, so only the integer branch can run in that case.
    if (integersOnly || kind == 0) {
        firstTerm = MExpression(randomInt(-4, 4, true));
        ratio = MExpression(randomInt(2, 6));
    } else if (kind == 1) {
        const int r = randomWeightedValue(1, 1, 1, 2, 4, 5);
        ratio = MExpression(r);
        bool found = false;
        // Redraws q/d, with d from randomDivisor(r, false), until the first term is not an
        // integer. For example, q 3 with d 2 gives 1.5 and is kept, while q 4 with d 2 gives 2 and
        // is drawn again.
        for (int round = 0; round < kMaxRedraws && !found; ++round) {
            const int q = randomInt(-5, 5, true);
            const int d = randomDivisor(r, false);
            firstTerm = MExpression(double(q) / double(d));
            found = !firstTerm.isInteger();
        }
        if (!found) {
            // Marking the first term illegal, together with the false return, tells the caller to
            // discard the draw.
            firstTerm = makeIllegal();
            return false;
        }
    } else {
        ratio = properFraction(6);
        if (randomChance(20)) {
            firstTerm = randomNumberExpression(-5, 5, kReducedFractionKind, true);
        } else if (randomChance(50)) {
            firstTerm = MExpression(randomInt(-5, 5, true));
        } else {
            const int k = randomInt(-5, 5, true);
            const int e = randomInt(2, 5);
            // Dividing by r^e makes the term at index e + 1 equal k. For example, r 1/2, e 3 and k
            // 2 give a first term of 16 and a fourth term of 2.
            firstTerm = MExpression(k) / (ratio ^ MExpression(e));
        }
    }
    // The sign flip comes after the first term has been built, so that term was formed from the
    // unflipped ratio.
    if (randomChance(40))
        ratio = -ratio;
    firstTerm.simplify(kStandard);
    ratio.simplify(kStandard);
    return firstTerm.isLegal() && ratio.isLegal();
}

bool MGeometricSequence::randomizeForSeries(bool integersOnly, bool seriesMode, bool convergentOnly,
                                            bool listedDecimals)
{
    const bool convergent = seriesMode && convergentOnly;
    // With convergentOnly in series mode, the kind is drawn again below and the integersOnly
    // choice is discarded.
    int kind = integersOnly ? 0 : randomWeightedIndex(60, 13);
    if (convergent)
        kind = randomWeightedValue(1, 2, 1, 2);
    if (kind == 0) {
        // Integer kind: a positive first term from 1 to 4 and a ratio from 2 to 4. Any sign comes
        // from the flips at the end.
        firstTerm = MExpression(randomInt(1, 4));
        ratio = MExpression(randomInt(2, 4));
    } else if (kind == 1) {
        if (convergent || randomChance(50)) {
            if (listedDecimals) {
                static const char* const kListed[] = {"0.2", "0.5", "0.6", "0.8", "0.9", "-0.6"};
                ratio = parsed(kListed[randomInt(0, 5)]);
            } else {
                // Tenths from 0.1 to 0.9, so the magnitude is always below 1.
                ratio = MExpression(randomInt(1, 9) / 10.0);
                if (randomChance(40))
                    ratio = -ratio;
            }
        } else {
            // Ratios above 1 are used only when the series need not converge.
            static const char* const kAboveOne[] = {"1.1", "1.5", "2.1", "1.6", "2.5"};
            ratio = parsed(kAboveOne[randomInt(0, 4)]);
            if (randomChance(40))
                ratio = -ratio;
        }
        firstTerm = randomNumberExpression(0, 10, kDecimalKind, true, 1, 0, 1);
        if (randomChance(40))
            firstTerm = -firstTerm;
        firstTerm.simplify(kStandard);
        ratio.simplify(kStandard);
        // The decimal branch returns here. It has its own 40% sign flips and skips the ones at the
        // end of the function.
        return firstTerm.isLegal() && ratio.isLegal();
    } else {
        if (convergent || randomChance(50)) {
            ratio = properFraction(5);
        } else {
            // Five admissible pairs: 3/2, 4/3, 5/2, 5/3, 5/4.
            int f = 3;
            int p = 2;
            // Draws f/p with f not a multiple of p. If kMaxRedraws rounds pass without success,
            // the last pair drawn is kept.
            for (int round = 0; round < kMaxRedraws; ++round) {
                f = randomInt(3, 5);
                p = randomInt(2, f - 1);
                if (f % p != 0)
                    break;
            }
            ratio = quotientOf(f, p);
        }
        if (randomChance(20)) {
            firstTerm = randomNumberExpression(1, 6, kReducedFractionKind, true);
        } else if (randomChance(50)) {
            firstTerm = MExpression(randomInt(1, 6));
        } else {
            const int k = randomInt(1, 5);
            const int e = randomInt(2, 5);
            firstTerm = MExpression(k) / (ratio ^ MExpression(e));
        }
    }
    // Each sign flips independently, so either the ratio or the first term can end up negative.
    if (randomChance(40))
        ratio = -ratio;
    if (randomChance(40))
        firstTerm = -firstTerm;
    firstTerm.simplify(kStandard);
    ratio.simplify(kStandard);
    return firstTerm.isLegal() && ratio.isLegal();
}

MExpression MGeometricSequence::nthTerm(int n) const
{
    // For example, a first term of 3, a ratio of 2 and n 4 give 3 × 2³ = 24.
    MExpression term = firstTerm * (ratio ^ MExpression(n - 1));
    term.simplify(kStandard);
    return term;
}

MMathList MGeometricSequence::nthTermEquation(int n, char symbol) const
{
    return termEquation(n, nthTerm(n), symbol);
}

MMathList MGeometricSequence::termList(int from, int to) const
{
    MMathList list;
    // The range is inclusive, with separators only between terms. When from > to the list is
    // empty.
    for (int i = from; i <= to; ++i) {
        if (i > from)
            list.add(MMathObject(",  "));
        list.add(MMathObject(nthTerm(i)));
    }
    return list;
}

MMathList MGeometricSequence::firstFourTerms() const
{
    MMathList list = termList(1, 4);
    list.add(MMathObject(", ..."));
    return list;
}

MEquation MGeometricSequence::explicitFormula() const
{
    // The exponent is parsed from text, so the formula keeps the symbol n instead of a value.
    return MEquation(subscriptedSymbol("n"), firstTerm * (ratio ^ MExpression("n - 1")));
}

MEquation MGeometricSequence::recursiveFormula(bool forwardForm) const
{
    if (forwardForm)
        return MEquation(subscriptedSymbol("n + 1"), subscriptedSymbol("n") * ratio);
    // With forwardForm the recurrence reads a_{n+1} = a_n·r. Otherwise it reads a_n = a_{n-1}·r.
    return MEquation(subscriptedSymbol("n"), subscriptedSymbol("n - 1") * ratio);
}

MMathList MGeometricSequence::recursiveDefinition(bool forwardForm) const
{
    // The recurrence is stacked above the starting value a_1.
    MVerticalList lines;
    lines.addLine(MMathObject(recursiveFormula(forwardForm)));
    lines.addLine(MMathObject(MEquation(subscriptedSymbol(1), firstTerm)));
    return MMathList(MMathObject(lines));
}

MSummation MGeometricSequence::summation(int lower, int upper, char indexLetter) const
{
    const MExpression index = letterExpression(indexLetter);
    MExpression body = explicitFormula().rightSide();
    // The index letter replaces n in the body only when it differs. For example, 'k' with lower 1
    // and upper 0 gives the sum from k = 1 to infinity of a_1 r^(k-1).
    if (indexLetter != 'n')
        body.substitute('n', index, 1);
    const MExpression top =
        upper > 0 ? MExpression(upper) : MExpression(MTerm(kInfinitySymbol, 1, 1));
    return MSummation(MEquation(index, MExpression(lower)), top, body);
}

bool MGeometricSequence::infiniteSum(MExpression& out, int fromTerm) const
{
    double r = 0;
    // The ratio must evaluate to a number. Written as !(|r| < 1), the test also turns away a NaN
    // ratio.
    if (fromTerm <= 0 || !ratio.evaluate(r) || !(std::fabs(r) < 1))
        return false;
    // The tail from the term a_fromTerm is a_fromTerm / (1 - r). For example, a first term of 8
    // and r 1/2 give 16 from term 1 and 4 from term 3.
    MExpression sum = nthTerm(fromTerm) / (MExpression(1) - ratio);
    sum.simplify(kStandard);
    out = sum;
    return true;
}

bool MGeometricSequence::exceedsBound(double bound, int n) const
{
    double first = 0;
    double r = 0;
    if (!firstTerm.largestNumber(first) || !ratio.largestNumber(r))
        return true;
    const double size = std::fabs(first) * std::pow(std::fabs(r), double(n - 1));
    // The negated comparison treats a NaN size as out of bounds. For example, 3 and 2 at n 8 give
    // 384.
    return !(size <= bound);
}

void MGeometricSequence::perturb()
{
    double first = 0;
    double r = 0;
    const bool numeric = firstTerm.evaluate(first) && ratio.evaluate(r);
    // Negating both the first term and the ratio flips the sign of every odd-indexed term and
    // keeps the even ones. For example, -3, 6, -12 becomes 3, 6, 12.
    if (randomChance(30) && numeric && (first < 0 || r < 0)) {
        firstTerm = negated(firstTerm);
        ratio = negated(ratio);
    } else if (randomChance(50)) {
        if (randomChance(30)) {
            // The reciprocal ratio keeps the same numbers but turns growth into shrinkage, or the
            // reverse.
            ratio = MExpression(1) / ratio;
        } else {
            // The new ratio keeps the current shape: an integer stays an integer, and anything
            // else becomes a fraction below 1.
            if (ratio.isInteger())
                ratio = MExpression(randomInt(2, 5));
            else
                ratio = fractionBelowOne(5);
            if (randomChance(40))
                ratio = -ratio;
        }
        ratio.simplify(kStandard);
    } else if (randomChance(50)) {
        if (randomChance(50))
            firstTerm = firstTerm * ratio;
        else
            firstTerm = firstTerm / ratio;
        firstTerm.simplify(kStandard);
    } else {
        const MExpression zero(0);
        // At most two steps: from 0 the next step leaves it.
        for (int round = 0; round < 3; ++round) {
            firstTerm += MExpression(randomInt(-1, 1, true));
            firstTerm.simplify(kStandard);
            if (!firstTerm.isEquivalent(zero))
                break;
        }
    }
}

int MGeometricSequence::hash() const
{
    // The arithmetic is unsigned, so the product wraps instead of overflowing.
    const quint32 mixed = firstTerm.hash() * 30000u + ratio.hash();
    return int(mixed);
}
