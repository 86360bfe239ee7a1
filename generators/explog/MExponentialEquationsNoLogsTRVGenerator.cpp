/*
 * Builds exponential equations whose sides are powers of one base. drawEquation picks the base and
 * the modes, then on each try builds the left side (plain or combined) and the right side through
 * makeSide. Each side also returns its exponent over the common base. The exponents form a linear
 * equation; its solution set is accepted when it fits the special-case draw and the base-change
 * rule. drawExponent records exponent magnitudes in members that drawEquation resets on each try.
 * restart, set at any depth, ends the build.
 */
#include "generators/explog/MExponentialEquationsNoLogsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/RandomValues.h"
#include "generators/explog/LogDraws.h"
#include "util/core/Random.h"

#include <cstdlib>

namespace {

// Special means all real numbers, or a listed set with no members.
bool isSpecial(const MSolutionSet& set)
{
    return set.getKind() == MSolutionSet::AllReals ||
           (set.getKind() == MSolutionSet::Listed && set.getCount() == 0);
}

} // namespace

M_IMPLEMENT_SERIAL(MExponentialEquationsNoLogsTRVGenerator, CObject, 1)

MExponentialEquationsNoLogsTRVGenerator::MExponentialEquationsNoLogsTRVGenerator()
{
    kindCode = kKindCode;
    setDefaultDirections("Solve each equation.");
    setDescription("Exponential Equations Not Requiring Logs, Base Change");
}

MExponentialEquationsNoLogsTRVGenerator::~MExponentialEquationsNoLogsTRVGenerator() = default;

int MExponentialEquationsNoLogsTRVGenerator::drawExponent(bool allowZero)
{
    // Exponents never exceed 6 in magnitude. Negative ones lie in -cap..-1, positive ones start at
    // 2, and 0 is possible only when allowZero is set.
    const int cap = std::min(logExponentCap(base), 6);
    int e = 0;
    if (m_options.negativeExponents && randomChance(20)) {
        e = randomInt(-cap, -1);
    } else if (allowZero && randomChance(15)) {
        // A zero is not counted.
        return 0;
    } else {
        e = randomInt(2, cap);
    }
    // Only nonzero exponents are tracked. After a first exponent of 2, a later -2 leaves
    // magnitudesDiffer false, while a 3 sets it.
    ++drawCount;
    if (firstMagnitude == -99)
        firstMagnitude = std::abs(e);
    else if (std::abs(e) != firstMagnitude)
        magnitudesDiffer = true;
    return e;
}

MExpression MExponentialEquationsNoLogsTRVGenerator::makeSide(bool constant,
                                                              MExpression& exponentOut)
{
    // A constant side is base^e, with e as its exponent over the base; e can be 0, giving 1.
    if (constant) {
        const int e = drawExponent(true);
        exponentOut = MExpression(e);
        MExpression side = MExpression(base) ^ MExpression(e);
        // A power of exponent 0 or 1, or a negative one, always shows its
        // value (1, 1/4), never the power.
        if (randomChance(80) || e <= 1)
            side.simplifyWith(600);
        return side;
    }
    // Variable exponent, either k times the variable or a linear a·var + c. k = 1 is redrawn when
    // the equation needs neither a base change nor combining, and after kMaxDraws redraws restart
    // is set.
    MExpression x;
    if (randomChance(60)) {
        int k = 1;
        for (int draw = 0;; ++draw) {
            if (draw == kMaxDraws) {
                restart = true;
                break;
            }
            k = randomInt(-3, 3, true);
            if (!(k == 1 && !needsBaseChange && !combinesExponents))
                break;
        }
        x = MExpression(k) * variable;
        x.simplifyWith(600);
    } else {
        const MExpression a = randomNumberExpression(-3, 3, kIntegerKind, true);
        const MExpression c = randomNumberExpression(-3, 3, kIntegerKind, true);
        x = a * variable + c;
        x.simplifyWith(600);
        if (randomChance(70))
            x.sortTermsLeadingPositive();
    }
    // With a base change the side is written over base^a. For base 2, a = 3 and exponent x + 1 it
    // shows 8^(x+1), and its exponent over 2 is 3x + 3.
    const int a = needsBaseChange ? drawExponent(false) : 1;
    MExpression written = MExpression(base) ^ MExpression(a);
    written.simplifyWith(600);
    exponentOut = x * MExpression(a);
    exponentOut.simplifyWith(600);
    return written ^ x;
}

MExpression MExponentialEquationsNoLogsTRVGenerator::makeCombinedSide(MExpression& exponentOut)
{
    // first is drawn and may then be moved to second, so at most one factor is constant, never
    // both.
    bool first = randomChance(40);
    bool second = false;
    if (randomChance(50)) {
        second = first;
        first = false;
    }
    MExpression factors[2];
    MExpression exponents[2];
    const bool constant[2] = {first, second};
    // A factor equal to 1, such as a zero-exponent constant, is redrawn. kMaxDraws redraws, or
    // restart set inside makeSide, return an empty expression.
    for (int i = 0; i < 2; ++i) {
        for (int draw = 0;; ++draw) {
            if (draw == kMaxDraws || restart) {
                restart = true;
                return MExpression();
            }
            factors[i] = makeSide(constant[i], exponents[i]);
            if (!factors[i].isEquivalent(MExpression(1)))
                break;
        }
    }
    // A product adds the exponents and a quotient subtracts them: 2^x·2^3 gives x + 3, and 2^x/2^3
    // gives x - 3.
    if (randomChance(80)) {
        exponentOut = exponents[0] + exponents[1];
        return factors[0] * factors[1];
    }
    exponentOut = exponents[0] - exponents[1];
    return factors[0] / factors[1];
}

bool MExponentialEquationsNoLogsTRVGenerator::drawEquation()
{
    // Most bases lie in 2..6; after try 150, every 25th try draws a new base from 2..10.
    base = randomChance(90) ? randomInt(2, 6) : randomInt(2, 10);
    needsBaseChange = m_options.baseChange == 2 || (m_options.baseChange == 1 && randomChance(50));
    combinesExponents =
        m_options.combineExponents == 2 || (m_options.combineExponents == 1 && randomChance(50));
    // Decided once, so every try aims at the same kind of solution set.
    const bool wantSpecial = m_options.specialCases && randomChance(10);
    for (int attempt = 1; attempt <= kMaxDraws && !restart; ++attempt) {
        if (attempt > 150 && attempt % 25 == 0)
            base = randomInt(2, 10);
        // Everything the try builds, including the magnitude tracking, starts again.
        leftSide = rightSide = leftExponent = rightExponent = MExpression(0);
        drawCount = 0;
        firstMagnitude = -99;
        magnitudesDiffer = false;
        leftSide =
            combinesExponents ? makeCombinedSide(leftExponent) : makeSide(false, leftExponent);
        const bool constantRight = randomChance(60);
        rightSide = makeSide(constantRight, rightExponent);
        if (restart)
            return false;
        solutions.clear();
        MExpression left = leftExponent;
        left.simplifyWith(600);
        MExpression right = rightExponent;
        right.simplifyWith(600);
        // The sides are equal exactly when these simplified exponents are, so an unsolvable
        // exponent equation just moves on to the next try.
        if (!MEquation(left, right).solve(solutions, nullptr, false))
            continue;
        // Base-change equations are kept only when the drawn exponent magnitudes differ. kMaxDraws
        // tries without a match return false.
        if ((!needsBaseChange || magnitudesDiffer) && isSpecial(solutions) == wantSpecial)
            return true;
    }
    return false;
}

void MExponentialEquationsNoLogsTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    // makeSide uses variable, so it has to be drawn before drawEquation.
    variable = randomVariableExpression();
    if (!drawEquation()) {
        restart = true;
        return;
    }
    questionContent = MMathList(MMathObject(MEquation(leftSide, rightSide)));
    answerContent = MMathList(MMathObject(solutions));
    signature[0] = int(leftSide.hash());
    signature[1] = int(rightSide.hash());
    signature[2] = int(leftExponent.hash());
    signature[3] = int(rightExponent.hash());
    // With special cases on, "all real numbers" and the empty set may each be offered as extra
    // choices, whatever the real answer is.
    if (m_options.specialCases) {
        if (randomChance(15)) {
            MSolutionSet all;
            all.setKind(MSolutionSet::AllReals);
            addDeferredChoice(MMathList(MMathObject(all)));
        }
        if (randomChance(15))
            addDeferredChoice(MMathList(MMathObject(MSolutionSet())));
    }
}

MMathList MExponentialEquationsNoLogsTRVGenerator::makeWrongAnswer()
{
    MSolutionSet wrong;
    if (randomChance(40)) {
        // A wrong answer is one value: an integer in -10..10 or a reduced fraction.
        wrong.include(MExpression(randomInt(-10, 10)), 1);
    } else {
        MExpression value = randomNumberExpression(-10, 10, kReducedFractionKind);
        value.simplifyWith(600);
        wrong.include(value, 1);
    }
    return MMathList(MMathObject(wrong));
}

void MExponentialEquationsNoLogsTRVGenerator::updateDirections()
{
    const MExponentialEquationsNoLogsTRVOptionsRecord options = activeOptions();
    setDefaultDirections("Solve each equation.");
    CString description = "Exponential Equations Not Requiring Logs";
    if (options.baseChange != 0)
        description += ", Base Change";
    if (options.combineExponents != 0)
        description += ", Combine Exponents";
    setDescription(description);
    // Multiple-choice sets take 400 of trailing space, which is copied to the current question
    // along with the prompt.
    if (activeMultipleChoice() && spaceTrailing() != 400)
        setSpaceTrailing(400);
    if (MExpQuestion* q = currentQuestion()) {
        q->setPrompt("Solve: ");
        q->setSpaceTrailing(spaceTrailing());
    }
}
