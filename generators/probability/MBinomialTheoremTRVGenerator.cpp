/*
 * Builds binomial theorem questions that ask for one coefficient, one term, or the full expansion
 * of a randomly drawn (a + b)^n, according to the options' complexity of 0, 1 or 2. buildQuestion
 * sets m_power, drawBinomial then fills m_a, m_b and m_term, and answerList writes the key into
 * m_stored. Planned wrong choices come from altered expansions or from other terms.
 * makeWrongAnswer then keeps moving m_stored away from the key, so each call builds on the one
 * before.
 */
#include "generators/probability/MBinomialTheoremTRVGenerator.h"

#include "Common/MMathObject.h"
#include "document/MExpQuestion.h"
#include "generators/common/RandomValues.h"
#include "util/core/NumberWords.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

M_IMPLEMENT_SERIAL(MBinomialTheoremTRVGenerator, CObject, 1)

namespace {

// Simplify modes passed to MExpression::simplify; kTidy is used only for the shown power and the
// whole wrong expansions.
constexpr int kStandard = 600;
constexpr int kTidy = 605;

// The parameter is taken by value, so the caller's expression stays unsimplified.
MExpression simplified(MExpression e, int mode = kStandard)
{
    e.simplify(mode);
    return e;
}

MExpression powerOf(const MExpression& base, int exponent)
{
    return makeBinaryNode(MExpression::Power, base, MExpression(exponent));
}

MExpression times(const MExpression& a, const MExpression& b)
{
    return makeBinaryNode(MExpression::Product, a, b);
}

MExpression plus(const MExpression& a, const MExpression& b)
{
    return makeBinaryNode(MExpression::Sum, a, b);
}

// A three-way setting for one question.
bool switchedOn(int setting)
{
    return setting == 2 || (setting == 1 && randomChance(50));
}

} // namespace

MBinomialTheoremTRVGenerator::MBinomialTheoremTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections("Find each term described.");
    setDescription("Binomial Theorem: Finding Terms");
}

MBinomialTheoremTRVGenerator::~MBinomialTheoremTRVGenerator() = default;

// The larger the power, the smaller the coefficient range: n = 2 draws 2 to 10, n = 5 draws 2 to
// 3, and any other n gets 2. Every result is at least 2.
int MBinomialTheoremTRVGenerator::coefficientForPower(int n)
{
    switch (n) {
    case 2:
        return randomInt(2, 10);
    case 3:
        return randomInt(2, 5);
    case 4:
        return randomInt(2, 4);
    case 5:
        return randomInt(2, 3);
    default:
        return 2;
    }
}

// k counts from 1: term k is C(n, k-1) a^(n-k+1) b^(k-1). For n = 3 and k = 2 this is 3 a^2 b.
MExpression MBinomialTheoremTRVGenerator::nthTerm(const MExpression& a, const MExpression& b, int n,
                                                  int k)
{
    const MExpression factor = times(MExpression(binomialCoefficient(n, k - 1)),
                                     times(powerOf(a, n - k + 1), powerOf(b, k - 1)));
    return simplified(factor);
}

// Returns false when no two different coefficients could be drawn; the caller then restarts the
// question. On success it sets m_a, m_b and m_term.
bool MBinomialTheoremTRVGenerator::drawBinomial(const MBinomialTheoremTRVOptionsRecord& o)
{
    const int n = m_power;
    const bool twoLetters = switchedOn(o.variables);
    const bool coefficients = switchedOn(o.coefficients);
    const bool exponents = switchedOn(o.exponents);
    const bool difference = switchedOn(o.difference);
    MExpression a;
    MExpression b;
    randomVariablePair(a, b);
    if (randomChance(50))
        std::swap(a, b);
    // With one letter, b is a constant; the 1 set here is kept only when coefficients go onto the
    // letter.
    if (!twoLetters)
        b = MExpression(1);
    if (exponents) {
        if (!twoLetters) {
            a = powerOf(a, randomInt(2, 4));
        } else {
            // w picks what gets the power: 0 only a, 2 only b, 1 both.
            const int w = randomWeightedIndex(40, 20);
            if (w <= 1)
                a = powerOf(a, randomInt(2, 4));
            if (w >= 1)
                b = powerOf(b, randomInt(2, 4));
        }
    }
    if (coefficients) {
        // Same 0/1/2 scheme as the exponents; with one letter only a may take a coefficient.
        int w = n <= 5 ? randomWeightedIndex(23, 17) : randomWeightedIndex(28, 0);
        if (!twoLetters)
            w = 0;
        int p = 1;
        int q = 1;
        bool different = false;
        // When only one side takes a coefficient, the other stays 1 and the first draw already
        // differs. When both take one, they are redrawn until they differ. At n >= 6 both are
        // always 2, so a w of 1 there makes the draw fail.
        for (int draw = 0; draw < kCoefficientDraws && !different; ++draw) {
            p = w <= 1 ? coefficientForPower(n) : 1;
            q = w >= 1 ? coefficientForPower(n) : 1;
            different = p != q;
        }
        if (!different)
            return false;
        a = times(a, MExpression(p));
        if (twoLetters)
            b = times(b, MExpression(q));
    } else if (!twoLetters) {
        // No coefficients and one letter: b becomes a number, giving a binomial like (x + 3)^n.
        b = MExpression(coefficientForPower(n));
    }
    if (randomChance(17))
        std::swap(a, b);
    if (difference)
        b = times(MExpression(-1), b);
    m_a = simplified(a);
    m_b = simplified(b);
    // Coefficient questions pick a term from 2 to n, leaving out the first and last. Term
    // questions may pick any of the n + 1 terms. Expansions use no term.
    if (o.complexity == 0)
        m_term = randomIntCentered(2, n);
    else if (o.complexity == 1)
        m_term = randomIntCentered(1, n + 1);
    else
        m_term = 0;
    return true;
}

// k is only read for complexities 0 and 1. store is true only for the key, which makeWrongAnswer
// later changes.
MMathList MBinomialTheoremTRVGenerator::answerList(int complexity, int k, bool store)
{
    MExpression answer;
    if (complexity == 2) {
        answer = simplified(powerOf(plus(m_a, m_b), m_power));
    } else {
        const MExpression term = nthTerm(m_a, m_b, m_power, k);
        if (complexity == 1) {
            answer = term;
        } else {
            MExpression coefficient;
            MExpression variablePart;
            term.splitCoefficient(coefficient, variablePart);
            answer = simplified(coefficient);
        }
    }
    if (store)
        m_stored = answer;
    return MMathList(MMathObject(answer));
}

// Kind 1 uses C(n+1, i+1), kind 2 uses C(n+2, i+1), and any other kind drops the binomial
// coefficients. For n = 2, kind 1 gives 3a^2 + 3ab + b^2 instead of a^2 + 2ab + b^2.
MExpression MBinomialTheoremTRVGenerator::wrongExpansion(int kind) const
{
    const int n = m_power;
    MExpression sum;
    for (int i = 0; i <= n; ++i) {
        const int c = kind == 1   ? binomialCoefficient(n + 1, i + 1)
                      : kind == 2 ? binomialCoefficient(n + 2, i + 1)
                                  : 1;
        const MExpression term =
            simplified(times(MExpression(c), times(powerOf(m_a, n - i), powerOf(m_b, i))));
        sum = i == 0 ? term : plus(sum, term);
    }
    return simplified(sum, kTidy);
}

MMathList MBinomialTheoremTRVGenerator::neighbourChoice(int complexity, int j)
{
    // For coefficient questions this gives term j's coefficient; for expansions j plays no part.
    if (complexity != 1)
        return answerList(complexity, j, false);
    // A term is asked for: the other term's coefficient on the asked term's
    // powers. Its own powers would set every choice apart from the answer
    // by the powers alone.
    MExpression coefficient;
    MExpression otherPowers;
    nthTerm(m_a, m_b, m_power, j).splitCoefficient(coefficient, otherPowers);
    MExpression keyCoefficient;
    MExpression variablePart;
    nthTerm(m_a, m_b, m_power, m_term).splitCoefficient(keyCoefficient, variablePart);
    return MMathList(MMathObject(simplified(times(coefficient, variablePart))));
}

// Each planned choice is added by chance, so a question may get fewer of them, or none.
void MBinomialTheoremTRVGenerator::addPlannedWrongAnswers(int complexity)
{
    const int n = m_power;
    const int k = m_term;
    if (complexity == 2) {
        if (randomChance(50))
            addDeferredChoice(wrongExpansion(1));
        if (randomChance(80))
            addDeferredChoice(wrongExpansion(2));
        if (randomChance(85))
            addDeferredChoice(wrongExpansion(3));
        return;
    }
    // The bounds keep k + 1 and k - 1 within 1 to n + 1.
    if (k < n + 1 && randomChance(80))
        addDeferredChoice(neighbourChoice(complexity, k + 1));
    if (k > 1 && randomChance(80))
        addDeferredChoice(neighbourChoice(complexity, k - 1));
    // n - k + 2 is the same term counted from the other end. It is skipped only for the middle
    // term of an even power, where it is the term itself: for n = 4 and k = 3 it gives 3.
    if ((n % 2 == 1 || k != n / 2 + 1) && randomChance(80))
        addDeferredChoice(neighbourChoice(complexity, n - k + 2));
    // The term divided by its binomial coefficient, as if that coefficient were left out.
    if (randomChance(80)) {
        const MExpression term = nthTerm(m_a, m_b, n, k);
        const MExpression bare = simplified(makeBinaryNode(
            MExpression::Quotient, term, MExpression(binomialCoefficient(n, k - 1))));
        if (complexity == 1) {
            addDeferredChoice(bare);
        } else {
            MExpression coefficient;
            MExpression variablePart;
            bare.splitCoefficient(coefficient, variablePart);
            coefficient = simplified(coefficient);
            double value = 0;
            const bool one = coefficient.evaluate(value) && value == 1.0;
            // A coefficient of 1 is offered only 35% of the time.
            if (!one || randomChance(35))
                addDeferredChoice(coefficient);
        }
    }
}

void MBinomialTheoremTRVGenerator::buildQuestion(bool /*variant*/)
{
    const MBinomialTheoremTRVOptionsRecord o = activeOptions();
    m_complexity = o.complexity;
    // The stored power option is offset by 2, so an option of 0 gives a square.
    m_power = randomInt(o.minPower, o.maxPower) + 2;
    if (!drawBinomial(o)) {
        restart = true;
        return;
    }
    const MExpression shownPower = simplified(powerOf(plus(m_a, m_b), m_power), kTidy);
    questionContent.clear();
    if (o.complexity == 0) {
        MExpression coefficient;
        MExpression variablePart;
        nthTerm(m_a, m_b, m_power, m_term).splitCoefficient(coefficient, variablePart);
        questionContent.add(MMathObject("Coefficient of "));
        questionContent.add(MMathObject(variablePart));
        questionContent.add(MMathObject(" in expansion of "));
    } else if (o.complexity == 1) {
        questionContent.add(MMathObject(MExpression(m_term)));
        questionContent.add(MMathObject(ordinalSuffix(m_term)));
        questionContent.add(MMathObject(" term in expansion of "));
    }
    questionContent.add(MMathObject(shownPower));
    // This must come before the signature and the planned choices, since it sets m_stored.
    answerContent = answerList(o.complexity, m_term, true);

    int hashA = int(m_a.hash());
    int hashB = int(m_b.hash());
    // Term 1 is a^n and term n + 1 is b^n. The part absent from the asked term is hashed as 0, so
    // its value cannot make two such questions differ.
    if (o.complexity != 2) {
        if (m_term == m_power + 1)
            hashA = 0;
        if (m_term == 1)
            hashB = 0;
    }
    // The two hashes are ordered, so swapping a and b gives the same signature.
    signature[0] = qMin(hashA, hashB);
    signature[1] = qMax(hashA, hashB);
    signature[2] = o.complexity;
    signature[3] = int(m_stored.hash());

    addPlannedWrongAnswers(o.complexity);
    if (activeMultipleChoice())
        setSpaceTrailing(400);
}

MMathList MBinomialTheoremTRVGenerator::makeWrongAnswer()
{
    // m_stored already holds the last wrong answer, so each call moves further from it.
    const int r = randomInt(-5, 5, true);
    if (m_complexity == 0) {
        m_stored = simplified(plus(m_stored, MExpression(r)));
    } else if (m_complexity == 1) {
        MExpression coefficient;
        MExpression variablePart;
        m_stored.splitCoefficient(coefficient, variablePart);
        MExpression next = simplified(plus(coefficient, MExpression(r)));
        // A coefficient of 0 would drop the term's powers for good: the
        // choices wandering from it would be bare numbers, plainly wrong.
        if (next.isEquivalent(MExpression(0)))
            next = simplified(plus(coefficient, MExpression(2 * r)));
        m_stored = simplified(times(next, variablePart));
    } else {
        // An expansion is changed by adding r times one monomial a^j b^(n-j), which alters a
        // single term's coefficient.
        const int j = randomIntCentered(0, m_power);
        const MExpression change =
            times(MExpression(r), times(powerOf(m_a, j), powerOf(m_b, m_power - j)));
        m_stored = simplified(plus(m_stored, change));
    }
    return MMathList(MMathObject(m_stored));
}

void MBinomialTheoremTRVGenerator::updateDirections()
{
    const MBinomialTheoremTRVOptionsRecord o = activeOptions();
    // Coefficient questions get an empty prompt, since their question text already names what is
    // asked.
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(o.complexity == 1   ? "Find the term named: "
                     : o.complexity == 2 ? "Expand: "
                                         : "");
    switch (o.complexity) {
    case 0:
        setDefaultDirections("Find each coefficient described.");
        setDescription("Binomial Theorem: Finding Coefficients");
        break;
    case 2:
        setDefaultDirections("Expand completely.");
        setDescription("Binomial Theorem: Expanding Completely");
        break;
    default:
        setDefaultDirections("Find each term described.");
        setDescription("Binomial Theorem: Finding Terms");
        break;
    }
}
