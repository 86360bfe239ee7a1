/*
 * Turns a topic maker's factored and display forms into the question's equation and answer, and
 * supplies its wrong answers. buildEquation solves the factored form and dresses the display form
 * as the shown equation. finishSolutions then cuts the answer to one period and drops values that
 * fail the shown equation. offerSet, addWrongSolutionSets and addWrongSetLikeAnswer hand wrong
 * sets to the owner as deferred choices, recording each in m_offered so the like-answer test can
 * compare against them.
 */
#include "generators/trigequations/MTrigEquationsGeneratorBase.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/TrigValues.h"
#include "document/MRestartGenerator.h"
#include "generators/common/ChoiceFormat.h"
#include "generators/common/MeasureStatements.h"
#include "generators/trigequations/SolutionPeriods.h"
#include "generators/trigequations/TrigEquationTemplates.h"
#include "util/core/Random.h"

#include <cmath>
#include <utility>

MTrigEquationsGeneratorBase::MTrigEquationsGeneratorBase()
    : factoredForm(0), displayForm(0)
{
}

void MTrigEquationsGeneratorBase::buildEquation(int maxExtraTerms)
{
    MExpression zero(0);
    MExpression factored(factoredForm);
    factored.setDisplayCodeEverywhere(angleUnitCode);
    zero.setDisplayCodeEverywhere(angleUnitCode);
    const MEquation toSolve(factored, zero);
    solutions.clear();
    // Only a listed set counts as solved; any other kind leaves solved false, and the topic
    // restarts.
    solved = toSolve.solve(solutions, nullptr, true) && solutions.getKind() == MSolutionSet::Listed;
    if (signatureSlot)
        *signatureSlot = int(factoredForm.hash());

    MExpression left(displayForm);
    MExpression right(0);
    left.simplifyWith(600);
    // Like terms are drawn from the simplified display form before its terms are split between the
    // sides.
    const MExpression likeSource(left);
    left.moveTermsRandomly(right);
    if (randomChance(40))
        std::swap(left, right);
    // Adding the same term to both sides keeps the equation equivalent. In 80% of builds at least
    // one term is added, and each further one follows with a 25% chance up to maxExtraTerms: at
    // most two for 2, none for 0.
    if (maxExtraTerms > 0 && randomChance(80)) {
        int added = 0;
        do {
            const MExpression t = randomLikeTerm(likeSource);
            left += t;
            right += t;
            ++added;
        } while (added < maxExtraTerms && randomChance(25));
    }
    left.simplifyWith(600);
    right.simplifyWith(600);
    for (MExpression* side : {&left, &right}) {
        side->moveFactorsOfTypeToFront(MExpression::Root);
        side->moveFactorsOfTypeToFront(MExpression::TermNode);
    }
    equation = MEquation(left, right);
}

void MTrigEquationsGeneratorBase::applyUnits()
{
    equation.lhs().setDisplayCodeEverywhere(angleUnitCode);
    equation.rhs().setDisplayCodeEverywhere(angleUnitCode);
}

void MTrigEquationsGeneratorBase::formatGeneralSolutions(MSolutionSet& set) const
{
    set.removeCoveredSolutions();
    set.simplifyAll(603);
    if (degrees())
        set.toMixedNumbers();
    set.sortTermsByDegree(500);
    set.moveTermsWithVariableLast('n');
}

void MTrigEquationsGeneratorBase::finishSolutions(bool restricted)
{
    // Cleared first so an earlier build's extraneous values are never subtracted from this answer.
    failingSolutions.clear();
    if (!restricted) {
        formatGeneralSolutions(solutions);
        return;
    }
    // The half-open period the directions state: [0, 360) in degrees, [0, 2π) in radians.
    const double period = degrees() ? 360.0 : 2 * std::acos(-1.0);
    solutions.restrictToInterval(0.0, true, period, false);
    solutions.simplifyAll(603);
    // Collects the values of the factored form that fail the shown equation, such as those brought
    // in by squaring both sides.
    equation.findExtraneousSolutions(solutions, failingSolutions);
    // In 75% of questions that have extraneous values, the unfiltered set is offered as a wrong
    // choice.
    if (!buildingVariant && failingSolutions.getCount() > 0 && randomChance(75))
        offerSet(solutions);
    solutions.subtract(failingSolutions);
    solutions.sort();
}

MMathList MTrigEquationsGeneratorBase::shownSet(const MSolutionSet& set) const
{
    return MMathList(MMathObject(degrees() ? degreeMeasures(set) : set));
}

void MTrigEquationsGeneratorBase::offerSet(MSolutionSet set)
{
    set.sort();
    if (!owner)
        return;
    // No deferred choices means a new build, so the record of earlier offers is dropped.
    if (owner->deferredChoiceCount() == 0)
        m_offered.clear();
    owner->addDeferredChoice(shownSet(set));
    m_offered.push_back(set);
}

bool MTrigEquationsGeneratorBase::addWrongSetLikeAnswer()
{
    const int count = solutions.getCount();
    if (!owner || count == 0)
        return false;
    if (owner->deferredChoiceCount() == 0)
        m_offered.clear();
    const CString format = numberFormat(shownSet(solutions));
    if (format.IsEmpty())
        return false;
    // If a set already offered shows in the same number format as the answer, no like-answer is
    // needed.
    for (const MSolutionSet& offered : m_offered)
        if (numberFormat(MMathList(MMathObject(offered))) == format)
            return false;
    static const int kShifts[6] = {30, 45, 60, 90, 120, 150};
    const double period = degrees() ? 360.0 : 2 * std::acos(-1.0);
    for (int draw = 0; draw < kMaxLikeAnswerDraws; ++draw) {
        const int moved = randomInt(0, count - 1);
        const int shiftIndex = randomInt(0, 5);
        const double shiftDegrees = kShifts[shiftIndex];
        const MExpression shift =
            degrees() ? MExpression(kShifts[shiftIndex]) : degreesToRadianExpression(shiftDegrees);
        MSolutionSet wrong;
        bool general = false;
        for (int i = 0; i < count; ++i) {
            MExpression value;
            solutions.getSolution(i, value);
            if (i == moved) {
                value = value + shift;
                value.simplifyWith(603);
                double at = 0;
                // Example in degrees: for the answer {150, 330}, moving 330 by 60 gives 390, which
                // is reduced by 360 to 30, so the wrong set is {30, 150}.
                if (value.evaluate(at) && at >= period - 1e-9) {
                    value = value - (degrees() ? MExpression(360) : degreesToRadianExpression(360.0));
                    value.simplifyWith(603);
                } else if (!value.evaluate(at)) {
                    // A value that cannot be evaluated, such as one with n, marks the set as
                    // general, so it gets the general-solution dress.
                    general = true;
                }
            }
            wrong.include(value, 1);
        }
        if (general)
            formatGeneralSolutions(wrong);
        else
            wrong.simplifyAll(603);
        wrong.sort();
        // Rejects a move that merges two values (for example {30, 150} with 30 moved by 120), one
        // that gives the answer again, or one with the same angles over a common period.
        if (wrong.getCount() != count || wrong == solutions ||
            sameAnglesOverCommonPeriod(wrong, solutions, degrees()))
            continue;
        if (numberFormat(shownSet(wrong)) != format)
            continue;
        offerSet(wrong);
        return true;
    }
    return false;
}

bool MTrigEquationsGeneratorBase::addWrongSolutionSets(bool allowEmpty)
{
    for (int draw = 0; draw < kMaxWrongSetDraws; ++draw) {
        MSolutionSet wrong(solutions);
        // Keeps a random part of the answer, then adds special angles while a 30% chance holds; in
        // radians each angle becomes a radian expression.
        wrong.dropRandomly(50);
        while (randomChance(30)) {
            const double angle = randomSpecialAngle(false);
            MExpression value =
                degrees() ? MExpression(int(angle)) : degreesToRadianExpression(angle);
            wrong.include(value, 1);
        }
        // A copy of the answer is never offered, and an empty set is offered only when allowEmpty
        // is set.
        if (wrong == solutions || (wrong.getCount() == 0 && !allowEmpty))
            continue;
        offerSet(wrong);
        return true;
    }
    return false;
}
