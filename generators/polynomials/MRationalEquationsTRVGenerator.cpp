/*
 * Draws a rational equation whose three terms share one common denominator, and builds wrong
 * answers for its multiple-choice form. buildQuestion reads the options and the number bound, then
 * buildEquation repeatedly calls buildCommonDenominator and buildTerms. Those two fill the shared
 * members m_m, m_o, m_r, m_d, m_n and m_u, which buildTerm and the equation step then read. Each
 * draw is checked by solving its equation, and a rejected draw is redrawn up to kMaxDraws times
 * before restart asks for a new question. The answer's first two values seed m_a and m_b, which
 * makeWrongAnswer keeps changing across calls.
 */
#include "generators/polynomials/MRationalEquationsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "util/core/Random.h"

#include <algorithm>

M_IMPLEMENT_SERIAL(MRationalEquationsTRVGenerator, CObject, 1)

namespace {

// Returns the simplified copy so it can be used inside a larger expression; mode 600 is the
// default used throughout.
MExpression simplified(MExpression e, int mode = 600)
{
    e.simplifyWith(mode);
    return e;
}

MExpression integerIn(int lo, int hi)
{
    return randomNumberExpression(lo, hi, kIntegerKind, false);
}

// Folds a value into a running signature in wrapping 32-bit arithmetic.
qint32 fold(qint32 value, qint32 times, qint32 plus)
{
    // Casting through quint32 makes overflow wrap instead of being undefined for signed ints; for
    // example fold(5, 10, 3) gives 53.
    return qint32(quint32(value) * quint32(times) + quint32(plus));
}

} // namespace

MRationalEquationsTRVGenerator::MRationalEquationsTRVGenerator() : m_x("x")
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections("Solve each equation.  Remember to check for extraneous solutions.");
    setDescription("Solving Rational Equations");
}

MRationalEquationsTRVGenerator::~MRationalEquationsTRVGenerator() = default;

void MRationalEquationsTRVGenerator::updateDirections()
{
    setDefaultDirections("Solve each equation.  Remember to check for extraneous solutions.");
    setDescription("Solving Rational Equations");
    // The prompt is set only when a current question exists, since currentQuestion may return
    // null.
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt("Solve: ");
}

MExpression MRationalEquationsTRVGenerator::linearFactor(int leadOnePercent, int& lead,
                                                         int& constant)
{
    // leadOnePercent is the chance that the factor's leading coefficient is 1, and the lead and
    // constant drawn come back through the references.
    const bool leadOne = randomChance(leadOnePercent);
    return randomLinearFactor(m_x, -m_bound, m_bound, kIntegerKind, true, leadOne, false, lead,
                              constant);
}

void MRationalEquationsTRVGenerator::buildCommonDenominator()
{
    const int h = m_bound;
    int c = 1;
    m_m = m_o = m_r = MExpression(1);
    int lead = 0;
    int constant = 0;
    // With monomial denominators the whole denominator is c x^u and m_o, m_r stay 1, so
    // m_factorCount equals u; for example c = 3 and u = 2 give 3x^2, with two factors of x that
    // terms may cancel.
    if (m_options.denominators == 0) {
        c = randomInt(1, h);
        m_signature[0] = c * 1000;
        int u = 1;
        if (m_options.quadratic == 1)
            u = randomChance(60) ? 2 : randomChance(80) ? 1 : 3;
        else
            u = randomChance(40) ? 1 : 2;
        m_m = simplified(MExpression(c) * (m_x ^ MExpression(u)));
        m_factorCount = m_m.degree(false, false);
        m_signature[1] = u;
    } else {
        // Binomial denominators may take a constant c from 2 up to half the bound; otherwise c
        // stays 1, which buildTerm reads as having no divisor to share.
        if (randomChance(15)) {
            c = randomInt(2, std::max(h / 2, 2));
            m_m = MExpression(c);
            m_signature[0] = c * 1000;
        }
        // Two factors are x with a linear factor, or two linear factors; one factor is a linear
        // factor or k x, with the monomial part left at 1.
        if (randomChance(60)) {
            m_factorCount = 2;
            if (randomChance(60)) {
                m_o = m_x;
                m_r = linearFactor(90, lead, constant);
                m_signature[2] = constant;
                m_signature[1] = 1;
            } else {
                m_o = linearFactor(90, lead, constant);
                m_signature[1] = constant;
                m_r = linearFactor(90, lead, constant);
                m_signature[2] = constant;
            }
        } else {
            m_factorCount = 1;
            if (randomChance(60)) {
                m_o = linearFactor(75, lead, constant);
                m_signature[0] = lead;
                m_signature[1] = constant;
            } else {
                const int k = randomInt(1, h);
                m_o = MExpression(k) * m_x;
                m_signature[0] = k * 1000;
            }
        }
        // An extra x in the monomial part adds another factor that buildTerm may cancel.
        if (m_options.quadratic == 1 && randomChance(14)) {
            m_m = m_m * m_x;
            ++m_factorCount;
        }
    }
    m_m.simplifyWith(600);
    m_o.simplifyWith(600);
    m_r.simplifyWith(600);
    // The degrees are taken after simplifying, so a part that is just 1 counts as degree 0;
    // buildTerm uses them to avoid cancelling such a part.
    m_degreeM = m_m.degree(false, false);
    m_degreeO = m_o.degree(false, false);
    m_degreeR = m_r.degree(false, false);
    m_coefficient = c;
    // m_d is the full common denominator, which buildTerms tests for factors shared with every
    // term.
    m_d = simplified(m_m * m_o * m_r);
}

// budget is the degree of the term's numerator N U before dividing by the common denominator. Of
// that degree, r goes into U, a product of denominator factors the term cancels, and the rest goes
// into N as a power of x or as fresh linear factors. For example, budget 2 with r = 1 gives U one
// factor such as m_o and N one new linear factor.
void MRationalEquationsTRVGenerator::buildTerm(int budget, MExpression& numerator,
                                               MExpression& cancelled, qint32& out)
{
    const int h = m_bound;
    const int c = m_coefficient;
    numerator = MExpression(1);
    cancelled = MExpression(1);
    out = 0;
    // A third of the terms get a constant numerator n from 2 to the bound, recorded in out as
    // n·1000.
    if (randomChance(33)) {
        const int n = randomInt(2, h);
        numerator = MExpression(n);
        out = n * 1000;
    }
    // r can exceed neither the number of factors the denominator has nor the budget.
    const int r = randomInt(0, std::min(m_factorCount, budget));
    if (m_options.denominators == 0) {
        // With monomial denominators U is x^r, sometimes times a divisor of c, so it cancels
        // against c x^u.
        if (randomChance(40) && c > 1)
            cancelled = MExpression(randomDivisor(c, false)) * (m_x ^ MExpression(r));
        else
            cancelled = m_x ^ MExpression(r);
    } else {
        if (randomChance(25) && c > 1)
            cancelled = MExpression(randomDivisor(c, false));
        if (r == 1) {
            // A degree-0 m_r forces m_o; otherwise a degree-0 m_m forces m_r, so x is chosen only
            // when the monomial part has a positive degree.
            if ((randomChance(45) && m_degreeO == 1) || m_degreeR == 0)
                cancelled = cancelled * m_o;
            else if ((randomChance(82) && m_degreeR == 1) || m_degreeM == 0)
                cancelled = cancelled * m_r;
            else
                cancelled = cancelled * m_x;
        } else if (r == 2) {
            // With no x in the monomial part U must be O R, and with R constant it must be x O;
            // otherwise the pair is chosen at random.
            if (m_degreeM == 0 || (m_factorCount == 3 && randomChance(33)))
                cancelled = cancelled * m_o * m_r;
            else if (m_degreeR == 0 || (m_factorCount == 3 && randomChance(50)))
                cancelled = cancelled * m_x * m_o;
            else
                cancelled = cancelled * m_x * m_r;
        }
    }
    // Whatever degree r did not use goes into N: with chance 10% a power x^k, then one linear
    // factor for each degree still left.
    int remaining = budget - r;
    if (remaining >= 1 && randomChance(10)) {
        const int k = randomInt(1, remaining);
        numerator = numerator * (m_x ^ MExpression(k));
        out = fold(out, 10, k);
        remaining -= k;
    }
    for (; remaining >= 1; --remaining) {
        int lead = 0;
        int constant = 0;
        numerator = numerator * linearFactor(90, lead, constant);
        out = fold(out, 100, constant / 1000);
    }
}

bool MRationalEquationsTRVGenerator::buildTerms()
{
    // Each row gives the three terms' budgets. The linear rows keep every numerator at degree 1 or
    // less, and every quadratic row contains a 2.
    static const int linearBudgets[5][3] = {
        {1, 0, 0}, {0, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    static const int quadraticBudgets[18][3] = {
        {2, 0, 0}, {2, 0, 1}, {2, 0, 2}, {2, 1, 0}, {2, 1, 1}, {2, 1, 2},
        {0, 2, 0}, {0, 2, 1}, {0, 2, 2}, {1, 2, 0}, {1, 2, 1}, {1, 2, 2},
        {1, 1, 2}, {1, 0, 2}, {0, 1, 2}, {2, 2, 0}, {2, 2, 1}, {2, 2, 2}};
    const int* budgets = m_options.quadratic == 1 ? quadraticBudgets[randomInt(1, 18) - 1]
                                                  : linearBudgets[randomInt(1, 5) - 1];
    MExpression k[3];
    for (int round = 0; round < kMaxDraws; ++round) {
        int counter = 0;
        buildTerm(budgets[0], m_n[0], m_u[0], m_signature[3]);
        k[0] = simplified(m_n[0] * m_u[0]);
        // counter is shared by both redraw loops, so a round is dropped once they reach ten draws
        // together, even if the last draw was acceptable.
        do {
            buildTerm(budgets[1], m_n[1], m_u[1], m_signature[4]);
            k[1] = simplified(m_n[1] * m_u[1]);
            ++counter;
        } while (k[1].isEquivalent(k[0]) && counter < 10);
        bool again = false;
        do {
            buildTerm(budgets[2], m_n[2], m_u[2], m_signature[5]);
            k[2] = simplified(m_n[2] * m_u[2]);
            if (++counter >= 10) {
                again = true;
                break;
            }
        } while (k[2].isEquivalent(k[0]) || k[2].isEquivalent(k[1]) ||
                 (m_u[0].isEquivalent(m_u[1]) && m_u[0].isEquivalent(m_u[2])));
        if (again)
            continue;
        // No factor common to the three numerators and the denominator.
        MExpression g = greatestCommonFactor(k[0], k[1]);
        g = greatestCommonFactor(g, k[2]);
        g = greatestCommonFactor(g, m_d);
        // A common factor of positive degree would cancel from the whole equation; a constant
        // common factor is allowed.
        if (g.degree(false, false) > 0)
            continue;
        return true;
    }
    // false comes only after kMaxDraws rounds, and buildEquation then gives up on the question.
    return false;
}

bool MRationalEquationsTRVGenerator::buildEquation()
{
    for (int draws = 0; draws < kMaxDraws; ++draws) {
        buildCommonDenominator();
        if (!buildTerms())
            return false;
        // f is the same product as m_d but is simplified with mode 601.
        const MExpression f = simplified(m_m * m_o * m_r, 601);
        MExpression t[3];
        int quotients = 0;
        int withVariable = 0;
        for (int i = 0; i < 3; ++i) {
            // Dividing each N U by f cancels U, leaving a Quotient when part of f remains in the
            // term.
            t[i] = simplified(m_n[i] * m_u[i] / f);
            quotients += t[i].nodeType() == MExpression::Quotient;
            withVariable += t[i].variableCount(true, true) > 0;
        }
        // At least two terms must keep a denominator, all three unless the no-denominator option
        // is set, and at least one term must contain the variable.
        if (quotients < 2 || (m_options.noDenominator == 0 && quotients < 3) ||
            withVariable == 0)
            continue;
        // Negating the second term turns the sum into first minus second.
        if (randomChance(40))
            t[1] = simplified(MExpression(-1) * t[1]);
        if (randomChance(50)) {
            left = t[0] + t[1];
            right = t[2];
        } else {
            left = t[2];
            right = t[0] + t[1];
        }
        answer.clear();
        // A draw whose equation solve cannot handle is redrawn from the denominator up.
        if (!MEquation(left, right).solve(answer, nullptr, true))
            continue;
        MExpression first;
        // Only a listed set whose first value is rational is kept, so an equation with no solution
        // or an irrational root is redrawn.
        if (answer.getKind() != MSolutionSet::Listed || !answer.getSolution(0, first) ||
            !first.isRationalValued(false))
            continue;
        bool tooLarge = false;
        // Each of the first two solutions that has a denominator must have one no larger than the
        // bound, and one that fails to evaluate also rejects the draw; with bound 6, 5/7 is
        // rejected and 5/6 is kept.
        for (int i = 0; i < 2; ++i) {
            MExpression value;
            MExpression denominator;
            if (answer.getSolution(i, value) && value.getDenominator(denominator)) {
                double d = 0;
                tooLarge |= !denominator.evaluate(d) || d > m_bound;
            }
        }
        if (tooLarge)
            continue;
        return true;
    }
    return false;
}

void MRationalEquationsTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    m_bound = MRationalEquationsTRVOptionsRecord::numberBound(m_options.numberSize);
    m_x = randomVariableExpression();
    // Clearing the signature makes every field this draw does not write equal 0.
    std::fill(std::begin(m_signature), std::end(m_signature), 0);
    if (!buildEquation()) {
        // restart asks the caller to draw the question again.
        restart = true;
        return;
    }
    questionContent.add(MMathObject(MEquation(left, right)));
    answerContent = MMathList(MMathObject(answer));
    // m_signature is copied out only after the equation has been accepted.
    std::copy(std::begin(m_signature), std::end(m_signature), signature);
    answer.getSolution(0, m_a);
    // With a single solution, m_b becomes a random integer within ±bound, so the wrong answers
    // still work with two values.
    if (!answer.getSolution(1, m_b))
        m_b = integerIn(-m_bound, m_bound);
}

MMathList MRationalEquationsTRVGenerator::makeWrongAnswer()
{
    const int h = m_bound;
    // The changes build on one another from try to try.
    switch (randomInt(1, 4)) {
    case 1:
        if (randomChance(50))
            m_a = MExpression(-1) * m_a;
        else
            m_b = MExpression(-1) * m_b;
        break;
    case 2:
        // Copying one value onto the other gives a wrong answer with a repeated value.
        if (randomChance(50))
            m_b = m_a;
        else
            m_a = m_b;
        break;
    default: {
        const bool first = randomChance(50);
        // Replaces one value with a random integer within ±bound, or with a fraction of any kind
        // with chance 30%.
        MExpression value = randomChance(30) ? randomNumberExpression(-h, h, kAnyFractionKind)
                                             : integerIn(-h, h);
        (first ? m_a : m_b) = value;
        break;
    }
    }
    m_a.simplifyWith(600);
    m_b.simplifyWith(600);
    MSolutionSet wrong;
    // Quadratic questions always list both values; linear ones list one value, or both with chance
    // 10%.
    if (m_options.quadratic == 1 || randomChance(10)) {
        wrong.include(m_a, 1);
        wrong.include(m_b, 1);
    } else {
        wrong.include(randomChance(50) ? m_a : m_b, 1);
    }
    return MMathList(MMathObject(wrong));
}
