/*
 * Generates a partial-fraction problem by choosing the answer first and combining it into the
 * question. buildQuestion draws the fraction count and the proper, repeated and irreducible
 * decisions. chooseFactors then fills m_denominators through appendPowers and appendFactorX with
 * linear or quadratic factors not already present, and drawNumerators picks numerators and a whole
 * part until the combined numerator stays small. questionExpression combines the decomposition,
 * factoring the denominator when asked. A step that gives up sets the shared restart flag, and
 * buildQuestion returns at once so the problem is made again.
 */
#include "generators/matrices/MPartialFractionsGenerator.h"

#include "Common/MMathObject.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "util/core/ArgumentLists.h"
#include "util/core/Random.h"
#include "util/core/Vocabulary.h"

#include <numeric>

namespace {

// A frequency as this question's decision; the chance is drawn only for
// "Sometimes".
bool decide(int frequency)
{
    // kNever and any other value give false.
    if (frequency == MPartialFractionsOptionsRecord::kAlways)
        return true;
    if (frequency == MPartialFractionsOptionsRecord::kSometimes)
        return randomChance(50);
    return false;
}

} // namespace

M_IMPLEMENT_SERIAL(MPartialFractionsGenerator, CObject, 1)

MPartialFractionsGenerator::MPartialFractionsGenerator()
{
    kindCode = kKindCode;
    choiceMode = 1;
    deferredMode = 3;
    deferredPercent = 90;
    choiceCount = 5;
    setDefaultDirections("Find the partial fraction decomposition of each.");
    setDescription(descriptionFor(record));
}

MPartialFractionsGenerator::~MPartialFractionsGenerator() = default;

int MPartialFractionsGenerator::numeratorLimit(int termCount)
{
    // Two fractions allow 40, three allow 150, and four or more allow 500; a count below two also
    // gets 40.
    return termCount <= 2 ? 40 : termCount == 3 ? 150 : 500;
}

CString MPartialFractionsGenerator::descriptionFor(const MPartialFractionsOptionsRecord& options)
{
    CString counts;
    // The three flags map to 2, 3 and 4 in order. With two and four allowed, the list is "2, 4"
    // before insertConjunction adds "or"; with none allowed it stays empty.
    const bool allowed[3] = {options.twoFactors, options.threeFactors, options.fourFactors};
    const char* const names[3] = {"2", "3", "4"};
    for (int i = 0; i < 3; ++i) {
        if (!allowed[i])
            continue;
        if (!counts.IsEmpty())
            counts += ", ";
        counts += names[i];
    }
    insertConjunction(counts, "or");
    return CString("Partial Fractions") + " - " + counts + " Factors";
}

bool MPartialFractionsGenerator::isDenominator(const MExpression& f) const
{
    // Only the first m_entryCount entries are live, and isEquivalent makes an equal factor written
    // differently count as a repeat.
    for (int i = 0; i < m_entryCount; ++i)
        if (f.isEquivalent(m_denominators[i]))
            return true;
    return false;
}

MExpression MPartialFractionsGenerator::randomLinearFactor()
{
    for (int draw = 0; draw < kFactorDraws; ++draw) {
        int p = 1;
        int q = 1;
        do {
            // p is 1 unless a 12 percent chance picks a prime up to 6, so most factors are x plus
            // a constant.
            p = randomChance(12) ? randomPrimeUpTo(6) : 1;
            q = randomInt(-5, 5, true);
        } while (std::gcd(p, q) != 1);
        MExpression factor = MExpression(p) * MExpression("x") + MExpression(q);
        factor.simplifyWith(600);
        if (!isDenominator(factor))
            return factor;
    }
    // After kFactorDraws rejections the filler x+1 is returned only to keep the caller going;
    // restart makes buildQuestion drop the problem after chooseFactors.
    restart = true;
    return MExpression("x+1");
}

MExpression MPartialFractionsGenerator::randomQuadraticFactor()
{
    for (int draw = 0; draw < kFactorDraws; ++draw) {
        int a = 1;
        do {
            a = randomInt(-5, 5, true);
        } while (a < 0 && isPerfectSquare(-a));
        MExpression factor = (MExpression("x") ^ MExpression(2)) + MExpression(a);
        factor.simplifyWith(600);
        if (!isDenominator(factor))
            return factor;
    }
    restart = true;
    return MExpression("x^2+1");
}

void MPartialFractionsGenerator::appendPowers(const MExpression& f, int k)
{
    // The loop stops at kMaxTerms, so the arrays are not overrun even if a shape asks for more
    // powers.
    for (int power = 1; power <= k && m_entryCount < kMaxTerms; ++power) {
        if (power == 1)
            m_denominators[m_entryCount] = f;
        else
            m_denominators[m_entryCount] = f ^ MExpression(power);
        ++m_entryCount;
    }
}

void MPartialFractionsGenerator::appendFactorX()
{
    if (m_entryCount < kMaxTerms)
        m_denominators[m_entryCount++] = MExpression("x");
}

void MPartialFractionsGenerator::chooseFactors()
{
    // For n from 2 to 4, each branch below makes exactly n entries. In each switch the weights
    // belong to the first cases, and the default takes any other index.
    const int n = m_termCount;
    if (!m_useIrreducible && !m_useRepeated) {
        // The chance that one factor is x grows with n: 50 percent for two fractions, 55 for
        // three, 60 for four.
        if (randomChance(5 * n + 40)) {
            appendFactorX();
            for (int i = 1; i < n; ++i)
                appendPowers(randomLinearFactor(), 1);
        } else {
            for (int i = 0; i < n; ++i)
                appendPowers(randomLinearFactor(), 1);
        }
        return;
    }
    if (!m_useIrreducible) {
        if (n == 2) {
            appendPowers(randomLinearFactor(), 2);
        } else if (n == 3) {
            switch (randomWeightedIndex(32, 50)) {
            case 0:
                appendFactorX();
                appendPowers(randomLinearFactor(), 2);
                break;
            case 1:
                appendPowers(randomLinearFactor(), 1);
                appendPowers(randomLinearFactor(), 2);
                break;
            default:
                appendPowers(randomLinearFactor(), 3);
            }
        } else {
            switch (randomWeightedIndex(32, 32, 22, 4)) {
            case 0:
                appendFactorX();
                appendPowers(randomLinearFactor(), 1);
                appendPowers(randomLinearFactor(), 2);
                break;
            case 1:
                appendFactorX();
                appendPowers(randomLinearFactor(), 3);
                break;
            case 2:
                appendPowers(randomLinearFactor(), 2);
                appendPowers(randomLinearFactor(), 2);
                break;
            case 3:
                appendPowers(randomLinearFactor(), 1);
                appendPowers(randomLinearFactor(), 3);
                break;
            default:
                appendPowers(randomLinearFactor(), 4);
            }
        }
        return;
    }
    if (!m_useRepeated) {
        if (n == 2) {
            switch (randomWeightedIndex(35, 45)) {
            case 0:
                appendFactorX();
                appendPowers(randomQuadraticFactor(), 1);
                break;
            case 1:
                appendPowers(randomLinearFactor(), 1);
                appendPowers(randomQuadraticFactor(), 1);
                break;
            default:
                appendPowers(randomQuadraticFactor(), 1);
                appendPowers(randomQuadraticFactor(), 1);
            }
            return;
        }
        const bool withX = randomChance(35);
        // Worked example: n = 4 with x gives places = 2. If one of the two 80 percent draws
        // succeeds, the entries are x, one linear factor and two quadratics, since the last loop
        // runs from linear to places inclusive: four in all. At least one quadratic always
        // appears.
        const int places = withX ? n - 2 : n - 1;
        int linear = 0;
        for (int i = 0; i < places; ++i)
            if (randomChance(80))
                ++linear;
        if (withX)
            appendFactorX();
        for (int i = 0; i < linear; ++i)
            appendPowers(randomLinearFactor(), 1);
        for (int i = linear; i <= places; ++i)
            appendPowers(randomQuadraticFactor(), 1);
        return;
    }
    // Both: the first quadratic is drawn before the shape.
    const MExpression q = randomQuadraticFactor();
    if (n == 2) {
        appendPowers(q, 2);
    } else if (n == 3) {
        switch (randomWeightedIndex(25, 60)) {
        case 0:
            appendFactorX();
            appendPowers(q, 2);
            break;
        case 1:
            appendPowers(randomLinearFactor(), 1);
            appendPowers(q, 2);
            break;
        default:
            appendPowers(q, 3);
        }
    } else {
        switch (randomWeightedIndex(50, 15, 15)) {
        case 0:
            appendFactorX();
            appendPowers(randomLinearFactor(), 1);
            appendPowers(q, 2);
            break;
        case 1:
            appendFactorX();
            appendPowers(q, 3);
            break;
        case 2:
            appendPowers(randomLinearFactor(), 1);
            appendPowers(q, 3);
            break;
        default:
            appendPowers(q, 2);
            // The second quadratic is drawn only after q and q^2 are stored, so isDenominator
            // keeps it distinct from q.
            appendPowers(randomQuadraticFactor(), 2);
        }
    }
}

MExpression MPartialFractionsGenerator::decompositionSum() const
{
    MExpression sum;
    bool first = true;
    if (m_polynomialPart != 0) {
        sum = MExpression(m_polynomialPart);
        first = false;
    }
    for (int i = 0; i < m_termCount && i < m_entryCount; ++i) {
        // Each numerator is a whole number over its own denominator, so a repeated factor gets one
        // constant per power, e.g. A/(x+1) + B/(x+1)^2.
        MExpression term = MExpression(m_numerators[i]) / m_denominators[i];
        if (first)
            sum = term;
        else
            sum = sum + term;
        first = false;
    }
    // One sum of all the fractions, not a sum nested in a sum.
    sum.flatten();
    return sum;
}

void MPartialFractionsGenerator::drawNumerators(bool redrawPolynomial)
{
    const int limit = numeratorLimit(m_termCount);
    // There are up to kNumeratorDraws tries, and each one rebuilds m_decomposition. The last try
    // is kept untested with restart set, so a failure still leaves a complete sum behind.
    for (int draw = 1; draw <= kNumeratorDraws; ++draw) {
        if (redrawPolynomial)
            m_polynomialPart = m_makeProper ? 0 : randomInt(-2, 2, true);
        for (int i = 0; i < m_termCount; ++i)
            m_numerators[i] = randomIntCentered(-8, 8, true);
        m_decomposition = decompositionSum();
        if (draw == kNumeratorDraws)
            break;
        MExpression combined = m_decomposition;
        combined.simplifyWith(600);
        MExpression numerator;
        // When the simplified sum is not a fraction, the whole expression is tested instead.
        if (!combined.getNumerator(numerator))
            numerator = combined;
        // A draw is accepted as soon as no number in the combined numerator exceeds
        // numeratorLimit, e.g. 40 for two fractions.
        if (!numerator.hasNumberLargerThan(limit))
            return;
    }
    restart = true;
}

MExpression MPartialFractionsGenerator::questionExpression() const
{
    MExpression combined = m_decomposition;
    combined.simplifyWith(600);
    // Numerator and denominator from the highest power of x down.
    if (combined.nodeType() == MExpression::Quotient) {
        // Sorting changes the quotient's children in place, so the stored layout is invalidated
        // afterwards.
        for (int i = 0; i < 2; ++i)
            combined.child(i)->sortTermsByOrderKey();
        combined.invalidateLayout();
    }
    if (!m_options.factoredDenominator)
        return combined;
    MExpression product;
    // Only the base of each denominator is multiplied. The powers f, f^2, f^3 give f·f·f, which
    // simplifies to the common denominator f^3 rather than f^6.
    for (int i = 0; i < m_termCount && i < m_entryCount; ++i) {
        MExpression base;
        MExpression exponent;
        m_denominators[i].splitPower(base, exponent);
        product = i == 0 ? base : product * base;
    }
    product.simplifyWith(601);
    MExpression numerator;
    MExpression denominator;
    combined.splitFraction(numerator, denominator);
    // The combined numerator is kept, and only the denominator is replaced by the factored
    // product.
    return numerator / product;
}

void MPartialFractionsGenerator::buildQuestion(bool variant)
{
    m_options = activeOptions();
    // The count is reset because chooseFactors only appends. A variant keeps the fraction count
    // and the three decisions from the last full build, drawing new factors and numerators for the
    // same shape.
    m_entryCount = 0;
    if (!variant) {
        m_termCount = 2 + randomEnabledIndex(m_options.twoFactors, m_options.threeFactors,
                                             m_options.fourFactors);
        m_useIrreducible = decide(m_options.irreducibleFrequency);
        m_useRepeated = decide(m_options.repeatedFrequency);
        m_makeProper = decide(m_options.properFrequency);
    }
    chooseFactors();
    // restart is set even when only the entry count is off, so either failure makes the caller
    // build again.
    if (restart || m_entryCount != m_termCount) {
        restart = true;
        return;
    }
    drawNumerators(true);
    if (restart)
        return;
    // The answer is set before the variant return, since a variant needs nothing more.
    answerContent = MMathList(MMathObject(m_decomposition));
    if (variant)
        return;
    const MExpression shown = questionExpression();
    questionContent = MMathList(MMathObject(shown));
    signature[0] = int(shown.hash());

    // Same denominators, other numerators (sometimes another whole part).
    const int polynomialPart = m_polynomialPart;
    // The first wrong choice redraws the whole part with a 30 percent chance, and the next three
    // do so with 25 percent each. Restoring m_polynomialPart after each one lets every later
    // choice start from the true whole part. Four deferred choices are added in all.
    const bool firstRedraw = randomChance(30);
    drawNumerators(firstRedraw);
    addDeferredChoice(m_decomposition);
    m_polynomialPart = polynomialPart;
    for (int i = 0; i < 3; ++i) {
        const bool redraw = randomChance(25);
        drawNumerators(redraw);
        addDeferredChoice(m_decomposition);
        m_polynomialPart = polynomialPart;
    }

    // Multiple choice leaves a fixed 250 of trailing space; otherwise the space is the answer's
    // height plus 400.
    if (activeMultipleChoice())
        setSpaceTrailing(250);
    else
        setSpaceTrailing(answerContent.measure().height() + 400);
}

void MPartialFractionsGenerator::updateDirections()
{
    setDefaultDirections("Find the partial fraction decomposition of each.");
    // The description is rebuilt from the active options, so a change to the allowed counts shows
    // in it.
    setDescription(descriptionFor(activeOptions()));
}

MMathList MPartialFractionsGenerator::makeWrongAnswer()
{
    return placeholderWrongAnswer();
}
