/*
 * Draws and shows an arithmetic sequence held as two expressions, firstTerm and difference.
 * randomize fixes a kind and redraws both until they are legal and within the magnitude bound; the
 * term lists, formulas and summation are built from nthTerm, explicitFormula or the two fields.
 * perturb edits the fields in place, so successive calls build on each other.
 */
#include "generators/sequences/MArithmeticSequence.h"

#include "Common/MMathObject.h"
#include "Common/composite/MSummation.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "generators/common/RandomValues.h"
#include "util/core/Random.h"

namespace {

constexpr int kStandard = 600;
constexpr int kSplitQuotients = 603;

MExpression letterExpression(char letter)
{
    const char text[2] = {letter, '\0'};
    return MExpression(text);
}

// The integer kind's difference: +-2..+-10, +-10..+-30 by tens, +-100 or +-200.
MExpression integerDifference()
{
    if (randomChance(60)) {
        const int size = randomInt(2, 10);
        const int sign = randomInt(-1, 1, true);
        return MExpression(size * sign);
    }
    if (randomChance(50))
        return MExpression(randomInt(-3, 3, true) * 10);
    return MExpression(randomInt(-2, 2, true) * 100);
}

// A draw of the kind that is not a whole number, within the budget;
// illegal when none was found.
template <class Draw> MExpression nonIntegerDraw(Draw draw)
{
    // An illegal draw stops the search at once, while a whole-number draw is retried, so decimal
    // and fraction sequences never step by an integer.
    for (int round = 0; round < kMaxRedraws; ++round) {
        MExpression d = draw();
        if (!d.isLegal())
            break;
        if (!d.isInteger())
            return d;
    }
    return makeIllegal();
}

} // namespace

MExpression subscriptedSymbol(int index, char symbol)
{
    return MExpression(symbol, MExpression(index), 1);
}

MExpression subscriptedSymbol(const char* subscript, char symbol)
{
    return MExpression(symbol, MExpression(subscript), 1);
}

MMathList termEquation(int index, const MExpression& value, char symbol)
{
    return MMathList(MMathObject(MEquation(subscriptedSymbol(index, symbol), value)));
}

MArithmeticSequence::MArithmeticSequence() : firstTerm(0), difference(0) {}

bool MArithmeticSequence::randomize(bool integersOnly, int maxMagnitude, bool nonNegativeDifference)
{
    // Kind 0 is integers, 1 decimals and any other index fractions; it is chosen once, so every
    // redraw in the loop keeps the same kind.
    const int kind = integersOnly ? 0 : randomWeightedIndex(60, 13);
    for (int round = 0; round < kMaxRedraws; ++round) {
        if (kind == 0) {
            firstTerm = MExpression(randomInt(-40, 40));
            difference = integerDifference();
        } else if (kind == 1) {
            firstTerm = randomNumberExpression(-20, 20, kDecimalKind, true, 0, 0, 1);
            difference = nonIntegerDraw(
                [] { return randomNumberExpression(0, 3, kDecimalKind, true, 1, 0, 1); });
            // The difference is drawn from 0..3, so its sign is chosen separately here.
            if (randomInt(-1, 1, true) < 0)
                difference = -difference;
        } else {
            firstTerm = randomNumberExpression(-10, 10, kReducedFractionKind);
            difference = nonIntegerDraw(
                [] { return randomNumberExpression(0, 3, kReducedFractionKind, true, 1); });
            if (randomInt(-1, 1, true) < 0)
                difference = -difference;
        }
        if (nonNegativeDifference)
            difference = makeAbs(difference);
        firstTerm.simplify(kStandard);
        difference.simplify(kStandard);
        // An illegal value ends the draw at once rather than being redrawn.
        if (!firstTerm.isLegal() || !difference.isLegal())
            return false;
        // A zero bound accepts the first legal draw; with bound 5, a first term of 12 sends the
        // loop round again.
        if (maxMagnitude == 0 || (!firstTerm.hasNumberLargerThan(maxMagnitude) &&
                                  !difference.hasNumberLargerThan(maxMagnitude)))
            return true;
    }
    // With the budget spent, firstTerm is made illegal so the drawn values cannot pass for a good
    // sequence.
    firstTerm = makeIllegal();
    return false;
}

MExpression MArithmeticSequence::nthTerm(int n) const
{
    // For first term 3 and difference -2, n = 4 gives 3 + 3(-2) = -3.
    MExpression term = firstTerm + MExpression(n - 1) * difference;
    term.simplify(kStandard);
    return term;
}

MMathList MArithmeticSequence::termList(int from, int to) const
{
    MMathList list;
    for (int i = from; i <= to; ++i) {
        // The separator only goes before later terms, so from == to gives a single term with no
        // comma.
        if (i > from)
            list.add(MMathObject(",  "));
        list.add(MMathObject(nthTerm(i)));
    }
    return list;
}

MMathList MArithmeticSequence::firstFourTerms() const
{
    MMathList list = termList(1, 4);
    list.add(MMathObject(", ..."));
    return list;
}

MEquation MArithmeticSequence::explicitFormula(bool simplified) const
{
    // The factor n - 1 stays symbolic; with first term 3 and difference 2 the simplified side is
    // equivalent to 2n + 1.
    MExpression right = firstTerm + MExpression("n - 1") * difference;
    if (simplified) {
        right.simplify(kSplitQuotients);
        right.sortTerms(500);
        right.pullConstantDenominators(false);
    }
    return MEquation(subscriptedSymbol("n"), right);
}

MEquation MArithmeticSequence::recursiveFormula(bool forwardForm) const
{
    if (forwardForm)
        return MEquation(subscriptedSymbol("n + 1"), subscriptedSymbol("n") + difference);
    return MEquation(subscriptedSymbol("n"), subscriptedSymbol("n - 1") + difference);
}

MMathList MArithmeticSequence::recursiveDefinition(bool forwardForm) const
{
    MVerticalList lines;
    lines.addLine(MMathObject(recursiveFormula(forwardForm)));
    // Without the first-term line the recursion would fit every sequence with this difference.
    lines.addLine(MMathObject(MEquation(subscriptedSymbol(1), firstTerm)));
    return MMathList(MMathObject(lines));
}

MMathList MArithmeticSequence::nthTermEquation(int n, char symbol) const
{
    return termEquation(n, nthTerm(n), symbol);
}

MSummation MArithmeticSequence::summation(int lower, int upper, char indexLetter) const
{
    MExpression body = explicitFormula(true).rightSide();
    body.sortTermsLeadingPositive();
    // Substituting the letter can undo the body's arrangement, so it is simplified and ordered
    // again.
    if (indexLetter != 'n') {
        body.substitute('n', letterExpression(indexLetter), 1);
        body.simplify(kSplitQuotients);
        body.sortTermsLeadingPositive();
        body.pullConstantDenominators(false);
    }
    return MSummation(MEquation(letterExpression(indexLetter), MExpression(lower)),
                      MExpression(upper), body);
}

int MArithmeticSequence::hash() const
{
    const quint32 mixed = firstTerm.hash() * 10000u + difference.hash();
    return int(mixed);
}

bool MArithmeticSequence::perturb()
{
    // Half the calls change the difference (negating it, or adding a small step until the
    // difference is nonzero, so no wrong choice is a constant sequence); the others shift the
    // first term.
    if (randomChance(50)) {
        if (randomChance(30)) {
            difference = -difference;
        } else {
            const MExpression zero(0);
            int round = 0;
            do {
                // Past the budget this returns false with the difference already moved by the
                // earlier steps.
                if (++round > kMaxRedraws)
                    return false;
                difference += MExpression(randomInt(-2, 2, true));
                difference.simplify(kStandard);
            } while (difference.isEquivalent(zero));
        }
        difference.simplify(kStandard);
    } else {
        if (randomChance(50))
            firstTerm += difference;
        else
            firstTerm += MExpression(randomInt(-2, 2, true));
        firstTerm.simplify(kStandard);
    }
    return true;
}
