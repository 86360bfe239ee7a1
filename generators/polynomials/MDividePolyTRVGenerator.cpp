/*
 * Makes polynomial division questions by building the answer first: a divisor, a quotient and a
 * remainder of lower degree are drawn, and the dividend is quotient × divisor + remainder, so the
 * division comes out to the drawn values. buildQuestion picks the degrees, draws the pieces and
 * retries until the dividend meets the degree, missing-power and size rules, then writes the
 * question, answer and choices. The helpers share state through the m_ polynomials, and
 * addDivisionWrongAnswers changes them in place after the answer is built.
 */
#include "generators/polynomials/MDividePolyTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/polynomials/DivisionNumbers.h"
#include "util/core/Random.h"

namespace {

MExpression named(char letter)
{
    // A null-terminated one-letter buffer, e.g. "f" or "x".
    const char text[2] = {letter, 0};
    return MExpression(text);
}

// f(x) = right, with the function's letter given.
MMathList functionLine(char function, const MExpression& right)
{
    return MMathList(MMathObject(MEquation(makeEvaluation(named(function), named('x')), right)));
}

} // namespace

M_IMPLEMENT_SERIAL(MDividePolyTRVGenerator, CObject, 1)

MDividePolyTRVGenerator::MDividePolyTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 1;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MDividePolyTRVGenerator::~MDividePolyTRVGenerator() = default;

int MDividePolyTRVGenerator::numberSize() const
{
    return divisionNumberSize(activeOptions().m_nNumberRange);
}

bool MDividePolyTRVGenerator::drawDivisor(int s)
{
    // Coefficients run from −s to s. Zero is allowed only below the leading term, and only when
    // powers may be missing: for s = 3 and degree 2 with no missing powers, each of the three
    // coefficients is ±1 to ±3.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        MIntegerPolynomial d(divisorDegree + 1);
        for (int i = 0; i <= divisorDegree; ++i) {
            const bool zeroAllowed = divisorMissingPowers && i < divisorDegree;
            const int c = randomInt(-s, s, !zeroAllowed);
            d.setCoefficient(unsigned(i), c);
        }
        if (divisorMonic)
            d.setCoefficient(unsigned(divisorDegree), 1);
        // Negating after the monic step keeps the leading coefficient positive; a monic divisor is
        // already positive.
        if (d.hasNegativeLeadingCoefficient())
            d.negate();
        if (d.degree() != divisorDegree)
            continue;
        // The divisor is kept only when it matches the draw: all coefficients nonzero exactly when
        // no power is meant to be missing. A draw meant to miss powers that came out full is
        // redrawn.
        if (d.allCoefficientsNonzero() == !divisorMissingPowers) {
            m_divisor = d;
            return true;
        }
    }
    return false;
}

void MDividePolyTRVGenerator::drawRemainder(int s)
{
    // The remainder degree is below the divisor degree, and its leading coefficient is nonzero and
    // within ±2s; a linear divisor always gets a nonzero constant remainder here.
    remainderDegree = randomInt(0, divisorDegree - 1);
    MIntegerPolynomial r(remainderDegree + 1);
    for (int i = 0; i <= remainderDegree; ++i) {
        const int c = randomInt(-2 * s, 2 * s, i == remainderDegree);
        r.setCoefficient(unsigned(i), c);
    }
    m_remainder = r;
}

void MDividePolyTRVGenerator::drawQuotient(int s)
{
    // For dividend degree 5 and divisor degree 2 the quotient has degree 3; its leading
    // coefficient is nonzero and made positive.
    const int degree = dividendDegree - divisorDegree;
    MIntegerPolynomial q(degree + 1);
    for (int i = 0; i <= degree; ++i) {
        const int c = randomInt(-2 * s, 2 * s, i == degree);
        q.setCoefficient(unsigned(i), c);
    }
    if (q.hasNegativeLeadingCoefficient())
        q.negate();
    m_quotient = q;
}

void MDividePolyTRVGenerator::buildQuestion(bool variant)
{
    // Stored in m_options so that makeAnswerList and the wrong answers read the same answer form.
    m_options = activeOptions();
    const MDividePolyTRVOptionsRecord& o = m_options;
    const int s = divisionNumberSize(o.m_nNumberRange);

    // The options are normalised, so some dividend degree exceeds some
    // divisor degree; the count only guards the loop.
    int draw = 0;
    do {
        if (++draw > kMaxDraws) {
            restart = true;
            return;
        }
        // The +2 and +1 turn indexes among the enabled options into degrees: dividends 2 to 7,
        // divisors 1 to 4.
        dividendDegree =
            randomEnabledIndex(o.m_bDividendDegree2, o.m_bDividendDegree3, o.m_bDividendDegree4,
                               o.m_bDividendDegree5, o.m_bDividendDegree6, o.m_bDividendDegree7) +
            2;
        divisorDegree = randomEnabledIndex(o.m_bDivisorDegree1, o.m_bDivisorDegree2,
                                           o.m_bDivisorDegree3, o.m_bDivisorDegree4) +
                        1;
    } while (divisorDegree >= dividendDegree);

    // A divisor of degree 1 never misses powers, so a bare x never becomes the divisor.
    divisorMissingPowers = !o.m_bDivisorNoMissingPowers && randomChance(30) && divisorDegree > 1;
    dividendMissingPowers = !o.m_bDividendNoMissingPowers && randomChance(30);
    divisorMonic = o.m_bDivisorLeadCoefIsOne || randomChance(50);

    if (!drawDivisor(s)) {
        restart = true;
        return;
    }

    // Half of the check-factor questions get a zero remainder, whose answer is "Yes".
    const bool zeroRemainder =
        o.m_nComplexity == MDividePolyTRVOptionsRecord::kCheckFactor && randomChance(50);
    if (zeroRemainder) {
        remainderDegree = 0;
        m_remainder = MIntegerPolynomial(1);
    }
    bool found = false;
    // The divisor stays fixed; each attempt redraws the quotient, and the remainder too unless it
    // is zero.
    for (int attempt = 0; attempt < kMaxDividendTries && !found; ++attempt) {
        if (!zeroRemainder)
            drawRemainder(s);
        drawQuotient(s);
        m_dividend = addPolynomials(m_quotient * m_divisor, m_remainder);
        // An invalid dividend means a coefficient overflowed in the sum.
        if (!m_dividend.isValid() || m_dividend.degree() != dividendDegree)
            continue;
        // The dividend's missing powers must match the draw: when powers are meant to be missing,
        // some coefficient has to be zero, and otherwise none may be.
        if (m_dividend.allCoefficientsNonzero() == dividendMissingPowers)
            continue;
        // maxAbsCoefficient caps the dividend at 5s: 20 for s = 4.
        found = m_dividend.maxAbsCoefficient() <= 5 * s;
    }
    if (!found) {
        restart = true;
        return;
    }

    divisor = polynomialInX(m_divisor);
    dividend = polynomialInX(m_dividend);
    // Standard order is forced by the option; otherwise it is used 65% of the time, and the terms
    // are shuffled the rest of the time.
    if (o.m_bAllStandardForm || randomChance(65)) {
        divisor.sortTermsByDegree();
        dividend.sortTermsByDegree();
    } else {
        divisor.shuffleTerms();
        dividend.shuffleTerms();
    }

    if (o.m_nComplexity != MDividePolyTRVOptionsRecord::kCheckFactor)
        answerContent = makeAnswerList();
    else
        answerContent =
            MMathList(MMathObject(CString(m_remainder.termCount() == 0 ? "Yes" : "No")));
    // A variant stops once the numbers and answer are set, leaving the question text, signature
    // and choices untouched.
    if (variant)
        return;

    if (o.m_nComplexity == MDividePolyTRVOptionsRecord::kCheckFactor ||
        o.m_nAnswerForm == MDividePolyTRVOptionsRecord::kPolynomialForm) {
        MMathList lines;
        lines.appendLine(functionLine('f', dividend));
        lines.appendLine(functionLine('d', divisor));
        questionContent = lines;
    } else {
        MExpression fraction = dividend / divisor;
        fraction.setDisplayCode(102, false);
        questionContent = MMathList(MMathObject(fraction));
    }

    // The signature combines the complexity with the hashes of the displayed dividend and divisor.
    signature[0] = o.m_nComplexity + 1;
    signature[1] = int(dividend.hash());
    signature[2] = int(divisor.hash());

    if (o.m_nComplexity == MDividePolyTRVOptionsRecord::kCheckFactor) {
        deferredMode = 1;
        // A check-factor question has exactly the two choices, Yes and No.
        choiceCount = 2;
        addDeferredChoice(CString("Yes"));
        addDeferredChoice(CString("No"));
    } else {
        deferredMode = 3;
        deferredPercent = 85;
        choiceCount = 5;
        addDivisionWrongAnswers(s);
    }

    if (activeMultipleChoice())
        setSpaceTrailing(250);
    else
        setSpaceTrailing(answerContent.measure().height() + 400);
}

MMathList MDividePolyTRVGenerator::makeAnswerList() const
{
    // For x^2 + 3x + 5 divided by x + 1, q = x + 2 and r = 3, giving x^2 + 3x + 5 = (x + 2)(x + 1)
    // + 3, or x + 2 + 3/(x + 1) in fraction form.
    const MExpression q = polynomialInX(m_quotient);
    const MExpression r = polynomialInX(m_remainder);
    const MExpression d = polynomialInX(m_divisor);
    if (m_options.m_nAnswerForm == MDividePolyTRVOptionsRecord::kFractionForm)
        return MMathList(MMathObject(q + r / d));
    const MEquation restated(polynomialInX(m_dividend), q * d + r);
    return MMathList(MMathObject(restated));
}

void MDividePolyTRVGenerator::addDivisionWrongAnswers(int s)
{
    // Sign slips in the remainder, wrong remainders over the right quotient,
    // and wrong quotients that keep the right leading term.
    static const char steps[] = "NRNRNRQNRNRNQNRNRN";
    // There are 18 steps: each of the 7 R and 2 Q steps adds a choice, while each of the 9 N steps
    // adds one only half the time.
    for (const char* step = steps; *step; ++step) {
        if (*step == 'N') {
            if (!randomChance(50))
                continue;
            // The negation flips the remainder's sign, leaving the quotient as it is.
            m_remainder.negate();
        } else if (*step == 'R') {
            drawRemainder(s);
        } else {
            const int leading = m_quotient.leadingCoefficient();
            drawQuotient(s);
            // The leading coefficient is put back, so the wrong quotient starts like the right
            // one.
            m_quotient.setCoefficient(unsigned(m_quotient.degree()), leading);
        }
        // Changes pile up: each choice builds on the previous step's remainder and quotient, and
        // after the loop the members no longer hold the correct answer.
        addDeferredChoice(makeAnswerList());
    }
}

void MDividePolyTRVGenerator::updateDirections()
{
    const MDividePolyTRVOptionsRecord o = activeOptions();
    if (o.m_nComplexity == MDividePolyTRVOptionsRecord::kCheckFactor) {
        // The bracketed eval(d, x) and eval(f, x) match the d(x) and f(x) lines of the
        // polynomial-form question.
        setDefaultDirections("Determine if [eval(d, x)] is a factor of [eval(f, x)].");
        setDescription("Dividing Polynomials - Check Factor");
    } else if (o.m_nAnswerForm != MDividePolyTRVOptionsRecord::kFractionForm) {
        setDefaultDirections(
            "Divide [eval(f, x)] by [eval(d, x)].  Express the result in polynomial form.");
        setDescription("Dividing Polynomials - Divide (Polynomial Form)");
    } else {
        setDefaultDirections("Divide.  Write your answer in fraction form.");
        setDescription("Dividing Polynomials - Divide (Fraction Form)");
    }
}

MMathList MDividePolyTRVGenerator::makeWrongAnswer()
{
    return placeholderWrongAnswer();
}

M_IMPLEMENT_PRESET_SUBKIND(MSyntheticDivisionTRVGenerator, MDividePolyTRVGenerator)
{
    // Synthetic division starts from default options with a monic divisor forced, then loads them
    // into the dialog.
    record = MDividePolyTRVOptionsRecord();
    record.m_bDivisorLeadCoefIsOne = true;
    optionsToDialog();
}
