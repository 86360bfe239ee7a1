/*
 * Builds questions that evaluate a polynomial at k, find the remainder on dividing by x - k, apply
 * the upper and lower root-bound tests, or find an interval holding every real zero. buildQuestion
 * copies the active options and picks a degree. It then builds an integer polynomial from random
 * factors or, after 20 attempts, from random coefficients, and chooses a test value. For the
 * interval form it also finds the real zeros numerically. If any step fails, restart is set and
 * the question is drawn again. The answer, the question lines, the signature and the choices come
 * from the members polynomial, testValue, realZeros and the two limits, and makeWrongAnswer reads
 * the same members afterwards.
 */
#include "generators/polynomials/MRemainderTheoremTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MExpQuestion.h"
#include "generators/polynomials/DivisionNumbers.h"
#include "util/core/ArgumentLists.h"
#include "util/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Builds a one-letter expression from a NUL-terminated two-character buffer; it is used for f, x
// and k.
MExpression named(char letter)
{
    const char text[2] = {letter, 0};
    return MExpression(text);
}

} // namespace

M_IMPLEMENT_SERIAL(MRemainderTheoremTRVGenerator, CObject, 1)

MRemainderTheoremTRVGenerator::MRemainderTheoremTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    deferredMode = 1;
    // These placeholders are replaced by updateDirections, which sets the directions and
    // description for each complexity.
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MRemainderTheoremTRVGenerator::~MRemainderTheoremTRVGenerator() = default;

int MRemainderTheoremTRVGenerator::numberSize() const
{
    return divisionNumberSize(activeOptions().m_nNumberRange);
}

MMathList MRemainderTheoremTRVGenerator::intervalList(int a, int b)
{
    MMathList list;
    list.add(MMathObject(CString("[")));
    list.add(MMathObject(MExpression(a)));
    list.add(MMathObject(CString(", ")));
    list.add(MMathObject(MExpression(b)));
    list.add(MMathObject(CString("]")));
    return list;
}

bool MRemainderTheoremTRVGenerator::multiplyByLinear(MIntegerPolynomial& f, int s)
{
    // The first coefficient is 1 on about 70% of draws and otherwise runs from 2 to s; the second
    // runs from -s to s. An invalid product makes the caller's attempt fail.
    int a = 1;
    if (!randomChance(70))
        a = randomInt(2, s);
    const int t = randomInt(-s, s);
    f = f * MIntegerPolynomial(a, t);
    return f.isValid();
}

bool MRemainderTheoremTRVGenerator::multiplyByQuadratic(MIntegerPolynomial& f, int s,
                                                        bool realZeros)
{
    // Coefficients are redrawn until the discriminant has the wanted kind. A positive non-square
    // value gives two irrational zeros, and a negative value gives none. For example, a=1, b=2,
    // c=-1 gives 8 and is accepted for realZeros; a=1, b=0, c=1 gives -4 and is accepted
    // otherwise. Zero and perfect squares are always rejected.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int p = randomInt(1, s);
        const int a = randomChance(60) ? 1 : p;
        const int b = randomInt(-2 * s, 2 * s);
        const int c = randomInt(-s * s, s * s);
        const int discriminant = b * b - 4 * a * c;
        const bool wanted =
            realZeros ? discriminant > 0 && !isPerfectSquare(discriminant) : discriminant < 0;
        if (wanted) {
            f = f * MIntegerPolynomial(a, b, c);
            return f.isValid();
        }
    }
    return false;
}

bool MRemainderTheoremTRVGenerator::buildPolynomial(int s)
{
    // The first 20 attempts multiply factors together; later attempts fall back to random
    // coefficients.
    for (int attempt = 1; attempt <= kMaxDraws; ++attempt) {
        MIntegerPolynomial f;
        f.setConstant(1);
        bool made = true;
        if (attempt <= 20) {
            while (made && f.degree() < targetDegree) {
                // When only one degree is left, a linear factor is forced, so a quadratic never
                // overshoots targetDegree. Otherwise a linear factor is picked 62% of the time,
                // and the rest splits evenly between the two quadratic kinds.
                if (targetDegree - f.degree() == 1 || randomChance(62))
                    made = multiplyByLinear(f, s);
                else if (randomChance(50))
                    made = multiplyByQuadratic(f, s, false);
                else
                    made = multiplyByQuadratic(f, s, true);
            }
        } else {
            f = MIntegerPolynomial(targetDegree + 1);
            for (int j = targetDegree; j >= 0; --j) {
                // The leading coefficient is drawn from 1 to s, so it is positive and never zero;
                // the others run from -s to s.
                const int c = randomInt(j == targetDegree ? 1 : -s, s);
                f.setCoefficient(unsigned(j), c);
            }
        }
        if (!made || !f.isValid() || f.degree() != targetDegree)
            continue;
        // The two flags are equal exactly when f has the wrong kind. For example, if missingPowers
        // is true but every coefficient is nonzero, the attempt is redrawn.
        if (missingPowers == f.allCoefficientsNonzero())
            continue;
        // Coefficients are capped at 5s in absolute value; s=4 allows up to 20.
        if (f.maxAbsCoefficient() > 5 * s)
            continue;
        polynomial = f;
        return true;
    }
    return false;
}

bool MRemainderTheoremTRVGenerator::chooseTestValue(int s)
{
    const MIntegerPolynomial& f = polynomial;
    const bool nonZero = !m_options.m_bAllowZero;
    if (m_options.m_nComplexity == MRemainderTheoremTRVOptionsRecord::kBoundTest) {
        // Results 1 and 2 ask for an upper or a lower bound; any other result asks for neither.
        const int wanted = randomWeightedIndex(34, 33);
        if (wanted == 1 || wanted == 2) {
            const bool upper = wanted == 1;
            // If s itself fails the upper test, or -s the lower test, the draw gives up without
            // searching.
            if (upper ? !f.isUpperRootBound(s) : !f.isLowerRootBound(-s))
                return false;
            for (int draw = 0; draw < kMaxDraws; ++draw) {
                const int k = upper ? randomInt(0, s, nonZero) : randomInt(-s, 0, nonZero);
                const bool passesUpper = f.isUpperRootBound(k);
                const bool passesLower = f.isLowerRootBound(k);
                // k must pass exactly one test. makeAnswerList checks the lower test first, so a k
                // passing both would be read as "Lower bound".
                if (upper ? passesUpper && !passesLower : passesLower && !passesUpper) {
                    testValue = k;
                    return true;
                }
            }
            return false;
        }
        // Up to 3s draws look for a k that fails both tests; s=4 allows 12 draws.
        for (int draw = 0; draw < 3 * s; ++draw) {
            const int k = randomInt(-s, s, nonZero);
            if (!f.isUpperRootBound(k) && !f.isLowerRootBound(k)) {
                testValue = k;
                return true;
            }
        }
        return false;
    }
    // The interval form uses no test value; findZeroLimits supplies its data later.
    if (m_options.m_nComplexity == MRemainderTheoremTRVOptionsRecord::kInterval)
        return true;
    // This is decided once per question, so a zero of f is accepted as f(k) on only about 10% of
    // questions. The third argument of the draw excludes k = 0.
    const bool zeroValueAllowed = randomChance(10);
    for (int draw = 0; draw < 3 * s; ++draw) {
        const int k = randomInt(-s, s, true);
        int v = 0;
        // f(k) must evaluate and stay within 5s, which keeps the answer inside makeWrongAnswer's
        // range.
        if (!f.evaluate(k, v) || std::abs(v) > 5 * s)
            continue;
        if (v == 0 && !zeroValueAllowed)
            continue;
        testValue = k;
        return true;
    }
    return false;
}

bool MRemainderTheoremTRVGenerator::findZeroLimits()
{
    const int lo = polynomial.lowerRootBound();
    const int hi = polynomial.upperRootBound();
    MSolutionSet zeros;
    if (!polynomialInX(polynomial).numericRoots(zeros, lo, hi, 0.0001, 0.01, 5.0))
        return false;
    for (int i = 0; i < zeros.getCount(); ++i) {
        MExpression zero;
        double value = 0;
        // Only solutions that evaluate to finite numbers are kept.
        if (zeros.getSolution(i, zero) && zero.evaluate(value) && std::isfinite(value))
            realZeros.push_back(value);
    }
    if (realZeros.empty())
        return false;
    const auto [smallest, largest] = std::minmax_element(realZeros.begin(), realZeros.end());
    // The limits are the integers nearest zero that still lie inside the span of the zeros. For
    // example, zeros -2.5 and 3.2 give floor(-1.5) = -2 and ceil(2.2) = 3. Zeros all inside (-1,
    // 1) give 0 and 0, so the function returns false and the question restarts.
    lowerLimit = std::min(int(std::floor(*smallest + 1)), 0);
    upperLimit = std::max(int(std::ceil(*largest - 1)), 0);
    return lowerLimit != 0 || upperLimit != 0;
}

MMathList MRemainderTheoremTRVGenerator::makeQuestionList() const
{
    MExpression shown = polynomialInX(polynomial);
    // Terms are shuffled on about 35% of questions unless standard form is required.
    if (!m_options.m_bAllStandardForm && randomChance(35))
        shown.shuffleTerms();
    const MEquation function(makeEvaluation(named('f'), named('x')), shown);
    // The interval form shows only f; every other form adds a second line k = testValue.
    if (m_options.m_nComplexity == MRemainderTheoremTRVOptionsRecord::kInterval)
        return MMathList(MMathObject(function));
    MMathList lines;
    lines.appendLine(MMathList(MMathObject(function)));
    lines.appendLine(MMathList(MMathObject(MEquation(named('k'), MExpression(testValue)))));
    return lines;
}

MMathList MRemainderTheoremTRVGenerator::makeAnswerList() const
{
    switch (m_options.m_nComplexity) {
    case MRemainderTheoremTRVOptionsRecord::kBoundTest:
        // The lower test is checked first, so it wins if both tests pass.
        if (polynomial.isLowerRootBound(testValue))
            return MMathList(MMathObject(CString("Lower bound")));
        if (polynomial.isUpperRootBound(testValue))
            return MMathList(MMathObject(CString("Upper bound")));
        return MMathList(MMathObject(CString("Neither")));
    case MRemainderTheoremTRVOptionsRecord::kInterval:
        return intervalList(polynomial.lowerRootBound(), polynomial.upperRootBound());
    default: {
        int value = 0;
        // chooseTestValue only accepted a k that evaluates, so this recomputes f(k). The default
        // case serves both evaluation and remainder, since the remainder on division by x - k
        // equals f(k).
        polynomial.evaluate(testValue, value);
        return MMathList(MMathObject(MExpression(value)));
    }
    }
}

void MRemainderTheoremTRVGenerator::buildQuestion(bool variant)
{
    m_options = activeOptions();
    const MRemainderTheoremTRVOptionsRecord& o = m_options;
    const int s = divisionNumberSize(o.m_nNumberRange);

    realZeros.clear();
    // The index of an enabled degree flag plus 2 gives the degree, e.g. index 1 gives 3. The
    // degree rule keeps at least one flag on.
    targetDegree =
        randomEnabledIndex(o.m_bDividendDegree2, o.m_bDividendDegree3, o.m_bDividendDegree4,
                           o.m_bDividendDegree5, o.m_bDividendDegree6, o.m_bDividendDegree7) +
        2;
    // Missing powers are sought on about half of the questions, unless the option forbids them.
    missingPowers = !o.m_bDividendNoMissingPowers && randomChance(50);
    if (!buildPolynomial(s) || !chooseTestValue(s)) {
        restart = true;
        return;
    }
    if (o.m_nComplexity == MRemainderTheoremTRVOptionsRecord::kInterval && !findZeroLimits()) {
        restart = true;
        return;
    }
    answerContent = makeAnswerList();
    if (!variant) {
        questionContent = makeQuestionList();
        // The signature holds the hash of the shown polynomial and the complexity plus one. For
        // forms 0 to 2, which show k, it also holds the test value.
        signature[0] = int(polynomialInX(polynomial).hash());
        signature[1] = o.m_nComplexity + 1;
        if (o.m_nComplexity <= MRemainderTheoremTRVOptionsRecord::kBoundTest)
            signature[2] = testValue;
        if (o.m_nComplexity == MRemainderTheoremTRVOptionsRecord::kBoundTest) {
            // The bound test offers just the three verbal answers, one of which is always right,
            // so "none of these" is turned off.
            choiceCount = 3;
            if (MExpQuestion* q = currentQuestion())
                q->setAllowChoiceIsNoneOfThese(false);
            addDeferredChoice(CString("Upper bound"));
            addDeferredChoice(CString("Lower bound"));
            addDeferredChoice(CString("Neither"));
        } else {
            choiceCount = 5;
        }
    }
    // Unlike the fields above, this one is set for variants too.
    signature[5] = o.m_nComplexity + 1;
    if (!variant) {
        // Multiple choice gets a fixed 250 of trailing space; otherwise the space is the answer's
        // height plus 400.
        if (activeMultipleChoice())
            setSpaceTrailing(250);
        else
            setSpaceTrailing(answerContent.measure().height() + 400);
    }
}

void MRemainderTheoremTRVGenerator::updateDirections()
{
    switch (activeOptions().m_nComplexity) {
    case MRemainderTheoremTRVOptionsRecord::kEvaluate:
        setDefaultDirections("Evaluate [eval(f, x)] at [k].");
        setDescription("Synthetic Substitution");
        break;
    case MRemainderTheoremTRVOptionsRecord::kFindRemainder:
        setDefaultDirections("Find the remainder when [eval(f, x)] is divided by [x - k].");
        setDescription("The Remainder Theorem - Find Remainder");
        break;
    case MRemainderTheoremTRVOptionsRecord::kBoundTest:
        setDefaultDirections("Determine whether the upper and lower bound tests indicate [k] is "
                             "an upper bound, a lower bound, or neither bound on the real zeros "
                             "of [eval(f, x)].");
        setDescription("Checking Bounds of Real Zeros of Polynomials");
        break;
    case MRemainderTheoremTRVOptionsRecord::kInterval:
        setDefaultDirections("Find an interval in which all real zeros of [eval(f, x)] lie.");
        setDescription("Find Bounds for Real Zeros of Polynomials");
        break;
    default:
        break;
    }
}

MMathList MRemainderTheoremTRVGenerator::makeWrongAnswer()
{
    const int s = divisionNumberSize(m_options.m_nNumberRange);
    if (m_options.m_nComplexity != MRemainderTheoremTRVOptionsRecord::kInterval)
        return MMathList(MMathObject(MExpression(randomIntCentered(-5 * s, 5 * s))));
    // The interval distractor needs the zeros found by findZeroLimits; without them the question
    // restarts.
    if (realZeros.empty()) {
        restart = true;
        return MMathList();
    }
    const auto [smallest, largest] = std::minmax_element(realZeros.begin(), realZeros.end());
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        int a = 0;
        // Each endpoint is drawn either between its limit and 0, usually nonzero, or as a
        // low-biased integer up to 6 on its own side of zero.
        if (lowerLimit < 0 && randomChance(50)) {
            const bool nonZero = randomChance(90);
            a = randomInt(lowerLimit, 0, nonZero);
        } else {
            const int from = randomChance(90) ? 1 : 0;
            a = -randomIntLowBiased(from, 6);
        }
        int b = 0;
        if (upperLimit > 0 && randomChance(50)) {
            const bool nonZero = randomChance(90);
            b = randomInt(0, upperLimit, nonZero);
        } else {
            const int from = randomChance(90) ? 1 : 0;
            b = randomIntLowBiased(from, 6);
        }
        // The interval is accepted if it is not [0, 0] and misses a zero. For example, with zeros
        // -2.5 and 3.2, the pair a=-2, b=5 is accepted because -2 > -2.5.
        if ((a != 0 || b != 0) && (a > *smallest || b < *largest))
            return intervalList(a, b);
    }
    restart = true;
    return MMathList();
}

M_IMPLEMENT_PRESET_SUBKIND(MSyntheticSubstitutionTRVGenerator, MRemainderTheoremTRVGenerator)
{
    // This preset uses degrees 3 and 4 only, evaluation questions and slider index 4.
    for (int d = 2; d <= 7; ++d)
        record.degree(d) = d == 3 || d == 4;
    record.m_bDividendNoMissingPowers = false;
    record.m_bAllStandardForm = true;
    record.m_bAllowZero = true;
    record.m_nNumberRange = 4;
    record.m_nComplexity = MRemainderTheoremTRVOptionsRecord::kEvaluate;
    optionsToDialog();
}

M_IMPLEMENT_PRESET_SUBKIND(MPolynomialRealZeroBoundsTRVGenerator, MRemainderTheoremTRVGenerator)
{
    // This preset uses degrees 3 to 5 and the bound test.
    for (int d = 2; d <= 7; ++d)
        record.degree(d) = d >= 3 && d <= 5;
    record.m_bDividendNoMissingPowers = false;
    record.m_bAllStandardForm = true;
    record.m_bAllowZero = true;
    record.m_nNumberRange = 4;
    record.m_nComplexity = MRemainderTheoremTRVOptionsRecord::kBoundTest;
    optionsToDialog();
}
