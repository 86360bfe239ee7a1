/*
 * Draws a rational inequality together with its interval answer, and builds wrong answers for
 * multiple choice. buildQuestion maps the complexity to a form and a count of values. drawValues
 * then fills the critical points and splits them into numerator and denominator zeros, and
 * buildSides builds both sides of the chosen form from those sets. The answer comes from the
 * critical points, the denominator zeros, the relation and whether values far to the left satisfy
 * the inequality. The three sets are members shared by all these steps and by makeWrongAnswer, so
 * drawValues must run before the others.
 */
#include "generators/polynomials/MRationalInequalitiesGenerator.h"

#include "Common/MMathObject.h"
#include "Common/relations/MInequality.h"
#include "generators/polynomials/IntervalAnswers.h"
#include "util/core/Random.h"

#include <vector>

M_IMPLEMENT_SERIAL(MRationalInequalitiesGenerator, CObject, 1)

namespace {

// The form and the number of distinct values of each complexity.
void formOf(int complexity, int& form, int& count)
{
    // Complexity 1, and any value not listed, gives form 1 with two values; forms 7 and 8 use four
    // values.
    switch (complexity) {
    case 0:
        form = 0;
        count = 2;
        break;
    case 2:
        form = randomInt(2, 3);
        count = 3;
        break;
    case 3:
        form = randomInt(4, 5);
        count = 3;
        break;
    case 4:
        form = 6;
        count = 3;
        break;
    case 5:
        form = 7;
        count = 4;
        break;
    case 6:
        form = 8;
        count = 4;
        break;
    default:
        form = 1;
        count = 2;
        break;
    }
}

// A set's values in order, each as often as its multiplicity.
std::vector<MExpression> valuesOf(const MSolutionSet& set)
{
    std::vector<MExpression> values;
    for (int i = 0; i < set.getCount(); ++i) {
        MExpression v;
        int multiplicity = 1;
        set.getSolution(i, v, multiplicity);
        // A multiplicity below 1 still yields the value once.
        for (int k = 0; k < std::max(1, multiplicity); ++k)
            values.push_back(v);
    }
    return values;
}

MExpression simplified(MExpression e, int mode = 600)
{
    e.simplifyWith(mode);
    return e;
}

// Raises the multiplicity of a value the set already lists.
void raise(MSolutionSet& set, const MExpression& value)
{
    set.include(value, 1);
}

} // namespace

MRationalInequalitiesGenerator::MRationalInequalitiesGenerator() : m_candidate(1)
{
    kindCode = kKindCode;
    choiceMode = 0;
    criticalPoints.setShowMultiplicity(true);
    numeratorZeros.setShowMultiplicity(true);
    denominatorZeros.setShowMultiplicity(true);
}

MRationalInequalitiesGenerator::~MRationalInequalitiesGenerator() = default;

void MRationalInequalitiesGenerator::updateDirections()
{
    setDefaultDirections("Solve each inequality.");
    setDescription("Solving Rational Inequalities");
}

MMathList MRationalInequalitiesGenerator::buildIntervalAnswer(int relation,
                                                              bool startsInside) const
{
    return intervalAnswer(criticalPoints, denominatorZeros, relation, startsInside);
}

bool MRationalInequalitiesGenerator::drawValues(const MRationalInequalitiesOptionsRecord& options)
{
    for (MSolutionSet* set : {&criticalPoints, &numeratorZeros, &denominatorZeros}) {
        set->clear();
        set->setShowMultiplicity(true);
    }
    const int f = form;
    std::vector<MExpression> repeated;
    int j = 0;
    int passes = 0;
    // j counts the values placed, repeats included. passes limits the whole loop, so a long run of
    // rejected candidates gives up after kMaxDraws.
    while (j < zeroCount) {
        if (++passes > kMaxDraws)
            return false;
        // A repeat is offered only where the form has a second factor on the same side as the
        // value just placed. That means the second denominator zero in forms 2 and 4, the second
        // numerator zero in forms 3 and 5, and the second of each pair in forms 7 and 8.
        const bool repeatCase = ((f == 2 || f == 4) && j == 2) || ((f == 3 || f == 5) && j == 1) ||
                                ((f == 7 || f == 8) && (j == 1 || j == 3));
        // A repeat keeps m_candidate, the value just placed, so the value is already a critical
        // point and goes to the repeat branch.
        const bool repeat = options.allowMultiplicities && repeatCase && randomChance(25);
        if (!repeat) {
            if (f == 6 && j == 2) {
                // The second denominator zero next to the first, so that the
                // two fractions to combine have neighbouring poles.
                if (m_candidate.equalsInteger(8)) {
                    // At the edges the step is fixed inward, so the value stays within -8..8; for
                    // example 8 becomes 7.
                    m_candidate = MExpression(7);
                } else if (m_candidate.equalsInteger(-8)) {
                    m_candidate = MExpression(-7);
                } else {
                    const int step = randomInt(-1, 1, true);
                    m_candidate = simplified(m_candidate + MExpression(step), 603);
                }
            } else if (!options.allowFractions || randomChance(80)) {
                // Integers come from -8 to 8 unless fractions are allowed, and even then four
                // times in five.
                m_candidate = MExpression(randomInt(-8, 8, true));
            } else if (randomChance(50)) {
                // The enabled indexes give k of 1, 3, 5 or 7, so k/2 is never an integer.
                const int k = 1 + randomEnabledIndex(true, false, true, false, true, false, true);
                m_candidate = simplified(MExpression(k) / MExpression(2));
            } else {
                // The enabled indexes give k of 1, 2, 4 or 5, so k/3 is never an integer.
                const int k = 1 + randomEnabledIndex(true, true, false, true, true);
                m_candidate = simplified(MExpression(k) / MExpression(3));
            }
        }
        const MExpression& b = m_candidate;
        // A new value joins the critical points; a value already listed counts only when a repeat
        // was asked for.
        if (!criticalPoints.contains(b)) {
            criticalPoints.include(b, 1);
            // The first value is always a numerator zero, and in forms 3, 5, 7 and 8 the second
            // one is too; every other value is a denominator zero.
            const bool numerator = j == 0 || (j == 1 && (f == 3 || f == 5 || f == 7 || f == 8));
            (numerator ? numeratorZeros : denominatorZeros).include(b, 1);
            ++j;
        } else if (repeat) {
            const bool numeratorRepeat = ((f == 3 || f == 5) && j == 1) ||
                                         ((f == 7 || f == 8) && j == 1);
            // A denominator repeat is refused when the value is also a numerator zero. If neither
            // kind of repeat applies, j stays the same and the loop draws again.
            const bool denominatorRepeat = (((f == 2 || f == 4) && j == 2) ||
                                            ((f == 7 || f == 8) && j == 3)) &&
                                           !numeratorZeros.contains(b);
            if (numeratorRepeat) {
                raise(numeratorZeros, b);
                repeated.push_back(b);
                ++j;
            } else if (denominatorRepeat) {
                raise(denominatorZeros, b);
                repeated.push_back(b);
                ++j;
            }
        }
    }
    // Repeats are raised after sorting, so criticalPoints carries the same multiplicities as the
    // two zero sets.
    criticalPoints.sort();
    for (const MExpression& v : repeated)
        raise(criticalPoints, v);
    return true;
}

bool MRationalInequalitiesGenerator::buildSides(MExpression& lhs, MExpression& rhs)
{
    const MExpression x("x");
    const std::vector<MExpression> num = valuesOf(numeratorZeros);
    const std::vector<MExpression> den = valuesOf(denominatorZeros);
    // a is the first numerator zero and b the first denominator zero. Forms that need a second
    // value read index 1, which holds the same value again when a repeat was drawn, giving for
    // example (x - b)^2.
    const MExpression& a = num.at(0);
    const MExpression& b = den.at(0);
    rhs = MExpression(0);
    switch (form) {
    case 0:
        lhs = simplified((x - a) / (x - b));
        return true;
    case 1: {
        const int g = randomInt(1, 5, true);
        const MExpression f = simplified(MExpression(g) * b, 603);
        const int e = randomInt(-5, 5, true);
        int l = 0;
        MExpression h;
        int draws = 0;
        do {
            if (++draws > kMaxDraws)
                return false;
            l = randomInt(-5, 5, true);
            // (l x - h) / (g x - f) - e is (l - g e)(x - a) / (g (x - b)).
            h = simplified(a * MExpression(l) - a * MExpression(g) * MExpression(e) +
                           f * MExpression(e));
        } while (simplified(MExpression(l) / MExpression(g))
                     .isEquivalent(simplified(h / f)));
        const MExpression numerator = simplified(MExpression(l) * x - h);
        const MExpression denominator = simplified(MExpression(g) * x - f);
        lhs = simplified(numerator / denominator);
        rhs = MExpression(e);
        return true;
    }
    case 2:
    case 4:
        // Forms 2 and 4 give the same fraction and differ only in the simplify mode, as do forms 3
        // and 5 and forms 7 and 8.
        lhs = simplified((x - a) / ((x - b) * (x - den.at(1))), form == 2 ? 601 : 600);
        return true;
    case 3:
    case 5:
        lhs = simplified(((x - a) * (x - num.at(1))) / (x - b), form == 3 ? 601 : 600);
        return true;
    case 6: {
        const MExpression& b2 = den.at(1);
        // c1 and d are chosen so that lhs - rhs is (x - a)/((x - b)(x - b2)): c1 + d is 1, and the
        // combined numerator is 0 at a. For a = 0, b = 1 and b2 = 2, c1 is 2 and d is -1, giving
        // 2/(x-2) against 1/(x-1).
        const MExpression c1 = simplified((b2 - a) / (b2 - b));
        const MExpression d = simplified((b - a) / (b - b2));
        lhs = simplified(c1 / (x - b2));
        rhs = simplified(-d / (x - b));
        return true;
    }
    default:
        lhs = simplified(((x - a) * (x - num.at(1))) / ((x - b) * (x - den.at(1))),
                         form == 7 ? 601 : 600);
        return true;
    }
}

void MRationalInequalitiesGenerator::buildQuestion(bool)
{
    const MRationalInequalitiesOptionsRecord options = activeOptions();
    formOf(options.complexity, form, zeroCount);
    MExpression lhs;
    MExpression rhs;
    if (!drawValues(options) || !buildSides(lhs, rhs)) {
        restart = true;
        return;
    }
    const int relation = drawRelation();
    const MInequality inequality(lhs, relation, rhs);
    questionContent.add(MMathObject(inequality));
    // Every critical value lies above -10.
    const bool startsInside = inequality.isSatisfiedBy(MExpression(-10), MExpression("x"));
    // startsInside tells the interval builder whether the leftmost interval belongs to the answer.
    answerContent = buildIntervalAnswer(relation, startsInside);
    setSpaceTrailing(activeMultipleChoice() ? 300 : 1000);

    MExpression first;
    int firstMultiplicity = 1;
    criticalPoints.getSolution(0, first, firstMultiplicity);
    MExpression second = first;
    int secondMultiplicity = firstMultiplicity;
    criticalPoints.getSolution(1, second, secondMultiplicity);
    // The signature records the relation, the first two critical points by hash with their
    // multiplicities, and the number of values drawn.
    signature[0] = relation;
    signature[1] = qint32(first.hash());
    signature[2] = firstMultiplicity;
    signature[3] = qint32(second.hash());
    signature[4] = secondMultiplicity;
    signature[5] = zeroCount;
}

MMathList MRationalInequalitiesGenerator::makeWrongAnswer()
{
    MExpression first;
    criticalPoints.getSolution(0, first);
    // The wrong answers are tested in order. With chance 1% the answer is a random single point,
    // then with chance 6% the first critical point. Most often it is one of four interval answers
    // with a fixed relation and start; otherwise it is the negated first critical point.
    if (randomChance(1))
        return pointSetAnswer(MExpression(randomInt(-5, 5)));
    if (randomChance(6))
        return pointSetAnswer(first);
    if (!randomChance(12)) {
        if (randomChance(25))
            return buildIntervalAnswer(kRelationGreater, true);
        if (randomChance(33))
            return buildIntervalAnswer(kRelationGreater, false);
        if (randomChance(50))
            return buildIntervalAnswer(kRelationGreaterOrEqual, true);
        return buildIntervalAnswer(kRelationLessOrEqual, false);
    }
    MExpression negated = -first;
    negated.simplifyWith(603);
    return pointSetAnswer(negated);
}
