/*
 * Builds one polynomial inequality question from random linear factors, whose zeros are collected
 * in criticalPoints, then keeps the product factored, multiplies it out, or adds the same terms to
 * both sides. buildQuestion fills criticalPoints before calling buildIntervalAnswer, which reads
 * the answer from them. makeWrongAnswer reads criticalPoints too, so it needs a built question.
 */
#include "generators/polynomials/MPolynomialInequalitiesGenerator.h"

#include "Common/MMathObject.h"
#include "Common/relations/MInequality.h"
#include "generators/polynomials/IntervalAnswers.h"
#include "util/core/ArgumentLists.h"
#include "util/core/Random.h"

M_IMPLEMENT_SERIAL(MPolynomialInequalitiesGenerator, CObject, 1)

MPolynomialInequalitiesGenerator::MPolynomialInequalitiesGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    criticalPoints.setShowMultiplicity(true);
}

MPolynomialInequalitiesGenerator::~MPolynomialInequalitiesGenerator() = default;

void MPolynomialInequalitiesGenerator::updateDirections()
{
    setDefaultDirections("Solve each inequality.");
    setDescription("Solving Polynomial Inequalities");
}

MMathList MPolynomialInequalitiesGenerator::buildIntervalAnswer(int relation,
                                                                bool startsInside) const
{
    return intervalAnswer(criticalPoints, MSolutionSet(), relation, startsInside);
}

void MPolynomialInequalitiesGenerator::buildQuestion(bool)
{
    const MPolynomialInequalitiesOptionsRecord options = activeOptions();
    const MExpression x("x");
    criticalPoints.clear();
    criticalPoints.setShowMultiplicity(true);
    MSolutionSet repeats;
    repeats.setShowMultiplicity(true);
    MExpression product;
    MExpression c(0);
    bool negated = false;

    // randomEnabledIndex picks the position of one ticked degree flag, so quadratic gives degree 2
    // and quintic gives 5.
    degree = 2 + randomEnabledIndex(options.useQuadratic, options.useCubic, options.useQuartic,
                                    options.useQuintic);
    MExpression factor;
    MExpression zero;
    int accepted = 0;
    int draws = 0;
    while (accepted < degree) {
        // Every pass counts as a draw, including a pass rejected for a repeated zero. After
        // kMaxFactorDraws passes, restart is set and nothing is built.
        if (++draws > kMaxFactorDraws) {
            restart = true;
            return;
        }
        // A reuse keeps zero and factor from the last pass and repeats that factor. It is barred
        // once a factor has been negated, so at most one factor is ever negated.
        const bool reuse =
            options.allowMultiplicities && accepted > 0 && !negated && randomChance(25);
        if (!reuse) {
            if (!options.allowLeadingCoefficients || randomChance(80)) {
                const int z = randomInt(-8, 8, true);
                zero = MExpression(z);
                factor = x - MExpression(z);
            } else if (randomChance(50)) {
                // Enabled positions 0, 2, 4 and 6 give p = 1, 3, 5 or 7, so p/2 is never whole. In
                // the next branch p is 1, 2, 4 or 5, so p/3 is never whole.
                const int p = 1 + randomEnabledIndex(true, false, true, false, true, false, true);
                zero = MExpression(p) / MExpression(2);
                factor = MExpression(2) * x - MExpression(p);
            } else {
                const int p = 1 + randomEnabledIndex(true, true, false, true, true);
                zero = MExpression(p) / MExpression(3);
                factor = MExpression(3) * x - MExpression(p);
            }
            zero.simplifyWith(600);
            if (options.allowNegativeFactors && !negated && randomChance(33)) {
                factor = -factor;
                negated = true;
            }
            factor.simplifyWith(600);
        }
        // A repeated zero is redrawn when multiplicities are off. Otherwise it is held in repeats
        // and added only after sorting.
        if (!criticalPoints.contains(zero)) {
            criticalPoints.include(zero, 1);
        } else if (!options.allowMultiplicities) {
            continue;
        } else {
            repeats.include(zero, 1);
        }
        product = accepted == 0 ? factor : product * factor;
        ++accepted;
    }

    MExpression d = product;
    d.simplifyWith(601);
    switch (options.inequalityForm) {
    case 1:
        d.simplifyWith(603);
        break;
    // Form 2 adds c to the left side and uses c as the right side, so the solutions stay those of
    // product compared with zero.
    case 2: {
        const int e1 = randomInt(0, degree);
        const int m1 = randomInt(2, 5);
        const int k1 = randomInt(1, int(powInt(m1, degree)));
        c = MExpression(k1) * (x ^ MExpression(e1));
        if (randomChance(50)) {
            const int e2 = randomInt(0, e1);
            const int m2 = randomInt(2, 5);
            const int k2 = randomInt(1, int(powInt(m2, degree)));
            c = c + MExpression(k2) * (x ^ MExpression(e2));
        }
        d = d + c;
        c.simplifyWith(603);
        d.simplifyWith(603);
        break;
    }
    default:
        break;
    }

    // Each held repeat is added after the sort and raises the multiplicity of a zero already
    // listed.
    criticalPoints.sort();
    for (int i = 0; i < repeats.getCount(); ++i) {
        MExpression value;
        int count = 0;
        repeats.getSolution(i, value, count);
        for (int k = 0; k < count; ++k)
            criticalPoints.include(value, 1);
    }

    const int relation = drawRelation();
    const MInequality inequality(d, relation, c);
    questionContent.add(MMathObject(inequality));
    // Every zero lies between -8 and 8 (fractions at most 7/2), so x = -10 is left of all critical
    // points and fixes the sign of the leftmost interval.
    const bool startsInside = inequality.isSatisfiedBy(MExpression(-10), x);
    answerContent = buildIntervalAnswer(relation, startsInside);
    setSpaceTrailing(activeMultipleChoice() ? 300 : 1000);

    MExpression first;
    int firstMultiplicity = 1;
    criticalPoints.getSolution(0, first, firstMultiplicity);
    MExpression second = first;
    int secondMultiplicity = firstMultiplicity;
    criticalPoints.getSolution(1, second, secondMultiplicity);
    signature[0] = relation;
    signature[1] = qint32(first.hash());
    signature[2] = firstMultiplicity;
    signature[3] = qint32(second.hash());
    signature[4] = secondMultiplicity;
    signature[5] = degree;
}

MMathList MPolynomialInequalitiesGenerator::makeWrongAnswer()
{
    MExpression first;
    criticalPoints.getSolution(0, first);
    // Wrong answers are tried with rising chances: a random point, the first critical point, its
    // negation, then interval answers for fixed relations and starting signs. The last, ≤ starting
    // outside, is returned when none fired.
    if (randomChance(1))
        return pointSetAnswer(MExpression(randomInt(-5, 5)));
    if (randomChance(6))
        return pointSetAnswer(first);
    if (randomChance(12)) {
        MExpression negated = -first;
        negated.simplifyWith(603);
        return pointSetAnswer(negated);
    }
    if (randomChance(25))
        return buildIntervalAnswer(kRelationGreater, true);
    if (randomChance(33))
        return buildIntervalAnswer(kRelationGreater, false);
    if (randomChance(50))
        return buildIntervalAnswer(kRelationGreaterOrEqual, true);
    return buildIntervalAnswer(kRelationLessOrEqual, false);
}
