#include "generators/explog/MLogGameTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MApproximation.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"
#include "util/core/ZeroCandidates.h"

#include <cmath>

namespace {

// Letter i stands for numbers[i] and for givenValues[i]; index 3 ('d') is the base.
const char kLetters[4] = {'a', 'b', 'c', 'd'};

// Returns a default MExpression when the value cannot be rounded; callers test the result with
// isLegal before showing it.
MExpression roundedToTenths(MExpression e)
{
    e.simplifyWith(600);
    if (!e.replaceByRoundedValue(10))
        return MExpression();
    return e;
}

} // namespace

M_IMPLEMENT_SERIAL(MLogGameTRVGenerator, CObject, 1)

MLogGameTRVGenerator::MLogGameTRVGenerator()
{
    kindCode = kKindCode;
    for (int i = 0; i < 4; ++i)
        m_letters[i] = MExpression(QByteArray(1, kLetters[i]).constData());
    setDefaultDirections("Use the properties of logarithms and the values below to find the "
                         "logarithm indicated.  Do not use a calculator to evaluate the logs.");
    setDescription("Rewriting Logarithms in Terms of Another (1-Operation)");
}

MLogGameTRVGenerator::~MLogGameTRVGenerator() = default;

bool MLogGameTRVGenerator::drawGivens()
{
    // Each round draws a base and three numbers. A round is redrawn when no pair of numbers shares
    // a factor, or when the rough logs clash. After kMaxDraws rounds the draw fails.
    for (int round = 0; round < kMaxDraws; ++round) {
        // With logBase 0 the base is always 10; otherwise it is sometimes 10 and otherwise a whole
        // number from 2 to 9.
        if (m_options.logBase == 0)
            base = 10;
        else
            base = randomChance(5) ? 10 : randomInt(2, 9);
        bool drawn = true;
        // Number i gets up to kMaxDraws tries. A candidate is rejected when divisibleEitherWay
        // holds for it with the base or with any earlier number.
        for (int i = 0; i < 3 && drawn; ++i) {
            drawn = false;
            for (int draw = 0; draw < kMaxDraws && !drawn; ++draw) {
                const int n = randomInt(2, 12);
                bool divides = divisibleEitherWay(n, base);
                for (int j = 0; j < i; ++j)
                    divides = divides || divisibleEitherWay(n, numbers[j]);
                if (!divides) {
                    numbers[i] = n;
                    drawn = true;
                }
            }
        }
        // One number that could not be drawn ends the whole draw, not just this round.
        if (!drawn)
            return false;
        // Counts the pairs with a common factor. At least one pair must share a factor, or the
        // round is redrawn.
        int sharing = 0;
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                if (gcd(numbers[i], numbers[j]) != 1)
                    ++sharing;
        if (sharing == 0)
            continue;
        double rough[3] = {0, 0, 0};
        bool usable = true;
        // For rough givens, log_base(n) is rounded to tenths; for example, base 10 and n = 4 give
        // 0.602, so 0.6. A value nearly a whole number, or nearly equal to an earlier one, spoils
        // the round.
        if (m_options.given == 0) {
            for (int i = 0; i < 3 && usable; ++i) {
                rough[i] =
                    roundToFraction(std::log(double(numbers[i])) / std::log(double(base)), 10);
                usable = !isNearlyInteger(rough[i], 400);
                for (int j = 0; j < i && usable; ++j)
                    usable = !nearlyEqual(rough[i], rough[j], 4);
            }
        }
        if (!usable)
            continue;
        // The base joins the letters the targets may use only when baseAsFactor is set; its log is
        // 1 here.
        givenCount = m_options.baseAsFactor ? 4 : 3;
        numbers[3] = base;
        givenValues[3] = MExpression(1);
        if (m_options.given == 0) {
            for (int i = 0; i < 3; ++i)
                givenValues[i] = MExpression(rough[i]);
        } else {
            // Letter givens come from randomVariableTriple, with no rounding to check.
            randomVariableTriple(givenValues[0], givenValues[1], givenValues[2],
                                 "ABCABCABCXYZUVWXYZRSTRSTMPQXYZPQR");
        }
        return true;
    }
    return false;
}

// Substitutes the given values for the letters, so a*b with values A and B becomes A*B. This makes
// the slip of multiplying logs where they should be added.
MExpression MLogGameTRVGenerator::withValues(MExpression e) const
{
    for (int i = 0; i < givenCount; ++i)
        e.substitute(kLetters[i], givenValues[i], 0);
    return e;
}

bool MLogGameTRVGenerator::buildTarget()
{
    const int g = givenCount;
    for (int round = 0; round < kMaxDraws; ++round) {
        // Letters p, q and r may repeat. s differs from p, and t differs from both p and q, so a
        // quotient never divides a letter by itself. Each of these draws fails after kMaxDraws
        // tries.
        const int p = randomInt(1, g) - 1;
        const int q = randomInt(1, g) - 1;
        const int r = randomInt(1, g) - 1;
        int s = p;
        for (int draw = 0; s == p; ++draw) {
            if (draw == kMaxDraws)
                return false;
            s = randomInt(1, g) - 1;
        }
        int t = p;
        for (int draw = 0; t == p || t == q; ++draw) {
            if (draw == kMaxDraws)
                return false;
            t = randomInt(1, g) - 1;
        }
        const MExpression& P = m_letters[p];
        const MExpression& Q = m_letters[q];
        const MExpression& R = m_letters[r];
        const MExpression& S = m_letters[s];
        const MExpression& T = m_letters[t];
        const MExpression one(1);
        const MExpression two(2);
        // Complexity 0 draws operations 1 to 5 and the other rows draw 1 to 6. The key
        // complexity*10 + operation picks the target: 16 gives (P^2)/S, and row 2's operation 6
        // falls to the default 1/(PQR).
        const int operation = m_options.complexity == 0 ? randomInt(1, 5) : randomInt(1, 6);
        switch (m_options.complexity * 10 + operation) {
        case 1:
            target = P * Q;
            break;
        case 2:
            target = P ^ two;
            break;
        case 3:
            target = P / S;
            break;
        case 4:
            target = one / P;
            break;
        case 5:
            target = one / (P ^ two);
            break;
        case 11:
            target = P * Q * R;
            break;
        case 12:
            target = P * Q / T;
            break;
        case 13:
            target = P / (S * T);
            break;
        case 14:
            target = P * (Q ^ two);
            break;
        case 15:
            target = P / (S ^ two);
            break;
        case 16:
            target = (P ^ two) / S;
            break;
        case 21:
            target = P * Q * (R ^ two);
            break;
        case 22:
            target = P * (Q ^ two) / T;
            break;
        case 23:
            target = P * Q / (T ^ two);
            break;
        case 24:
            target = P / (S * (T ^ two));
            break;
        case 25:
            target = (P ^ two) / (S * T);
            break;
        default:
            target = one / (P * Q * R);
            break;
        }
        target.simplifyWith(600);

        // The question is log_base of the target with the real numbers put in. If simplifying
        // leaves no logarithm, the target is drawn again. For example, with base 10 as letter d,
        // d^2 gives log 100, which simplifies to 2.
        questionLog = makeLog(MExpression(base), target);
        for (int i = 0; i < g; ++i)
            questionLog.substitute(kLetters[i], MExpression(numbers[i]), 0);
        questionLog.simplifyWith(600);
        if (!questionLog.hasNodeOfType(MExpression::Logarithm, false))
            continue;

        // The answer expands the same letter logarithm by the log rules and replaces each
        // log_b(letter) by its given value. For example, a*b^2/c becomes log a + 2 log b - log c,
        // then A + 2B - C.
        answer = makeLog(MExpression(base), target);
        answer.expandLogarithms();
        for (int i = 0; i < g; ++i)
            answer.replaceFactor(makeLog(MExpression(base), m_letters[i]), givenValues[i]);
        answer.simplifyWith(600);
        return true;
    }
    return false;
}

MMathList MLogGameTRVGenerator::givensList() const
{
    // Lists the three givens only; the base's log is never listed. Rough values are shown as
    // approximations and letters as equations, followed by the "Find" line.
    auto* lines = new MVerticalList;
    for (int i = 0; i < 3; ++i) {
        const MExpression log = makeLog(MExpression(base), MExpression(numbers[i]));
        if (m_options.given == 0)
            lines->addLine(MMathObject(MApproximation(log, givenValues[i])));
        else
            lines->addLine(MMathObject(MEquation(log, givenValues[i])));
    }
    MMathList find(MMathObject("Find "));
    find.add(MMathObject(questionLog));
    lines->addLine(find);
    return MMathList(MMathObject(lines));
}

bool MLogGameTRVGenerator::everyDerivationGivesTheAnswer() const
{
    // Letter givens are exact symbols, so every derivation gives the same expression.
    if (m_options.given != 0)
        return true;
    double wanted = 0;
    double key = 0;
    if (!questionLog.evaluate(wanted) || !answer.evaluate(key))
        return false;
    // The logarithms a student may use: the three given and the base's, 1.
    double values[4] = {0, 0, 0, 1};
    double logs[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        if (i < 3 && !givenValues[i].evaluate(values[i]))
            return false;
        // For i = 3 this is log_base(base), exactly 1, which matches values[3].
        logs[i] = std::log(double(numbers[i])) / std::log(double(base));
    }
    // Every product of powers of the four numbers with at most
    // kDerivationFactors factors (counted with their exponents) that makes
    // the question's number.
    const int most = kDerivationFactors;
    // The four loops cover every exponent from -most to most, 9^4 = 6561 tuples for most = 4.
    // Tuples whose absolute exponents sum to more than most are skipped. A tuple whose exact logs
    // sum to the question's value is a derivation, and its rounded values must then sum to the
    // answer's value.
    int e[4] = {0, 0, 0, 0};
    for (e[0] = -most; e[0] <= most; ++e[0])
        for (e[1] = -most; e[1] <= most; ++e[1])
            for (e[2] = -most; e[2] <= most; ++e[2])
                for (e[3] = -most; e[3] <= most; ++e[3]) {
                    if (std::abs(e[0]) + std::abs(e[1]) + std::abs(e[2]) + std::abs(e[3]) > most)
                        continue;
                    double exact = 0;
                    double derived = 0;
                    for (int i = 0; i < 4; ++i) {
                        exact += e[i] * logs[i];
                        derived += e[i] * values[i];
                    }
                    if (std::fabs(exact - wanted) < 1e-9 && std::fabs(derived - key) > 1e-9)
                        return false;
                }
    return true;
}

void MLogGameTRVGenerator::buildQuestion(bool)
{
    // The options are copied once, so drawGivens, buildTarget and shownValue all read the same
    // settings for this question.
    m_options = activeOptions();
    m_pending.clear();
    if (!drawGivens()) {
        restart = true;
        return;
    }
    // Rounded logarithms of numbers that hang together (4, 6 and 9, with
    // 4 * 9 = 6^2) need not add up as the numbers multiply: log 36 could
    // come to 2.2 one way and 2.3 another. Such a target is drawn again.
    bool built = false;
    // Tries up to kTargetRedraws targets on the same givens. A buildTarget failure stops at once
    // and sets restart.
    for (int round = 0; round < kTargetRedraws && !built; ++round) {
        if (!buildTarget())
            break;
        built = everyDerivationGivesTheAnswer();
    }
    if (!built) {
        restart = true;
        return;
    }
    // The question's value and answer are kept apart from questionLog and answer, because
    // makeWrongAnswer's calls to buildTarget overwrite those members.
    m_questionValue = 0;
    questionLog.evaluate(m_questionValue);
    m_key = answer;
    questionContent = givensList();
    answerContent = shownValue(answer);
    // Sorting the numbers makes the signature the same whatever order they were drawn in.
    int sorted[3] = {numbers[0], numbers[1], numbers[2]};
    sortTriple(sorted[0], sorted[1], sorted[2]);
    signature[0] = base;
    signature[1] = sorted[0];
    signature[2] = sorted[1];
    signature[3] = sorted[2];
    signature[4] = int(questionLog.hash());
    // Must come last: addValueChoices overwrites givenValues[3], which the answer above still
    // needed as 1.
    addValueChoices();
}

void MLogGameTRVGenerator::addValueChoices()
{
    // From here on the base stands for its own logarithm: log_b(b) read
    // as b, a slip the wrong choices show.
    givenValues[3] = MExpression(base);
    if (m_options.given == 0) {
        // The true value rounded to tenths, then two values near it.
        MExpression rounded = questionLog;
        if (!rounded.replaceByRoundedValue(10)) {
            restart = true;
            return;
        }
        addDeferredChoice(shownValue(rounded));
        double value = 0;
        rounded.evaluate(value);
        for (int i = 0; i < 2; ++i) {
            const double near = randomNearbyValue(value, 0.1, 0.1, -999, 999, false, -999, 4);
            if (!std::isfinite(near)) {
                restart = true;
                return;
            }
            // Each nearby value is rounded to tenths, like the givens.
            addDeferredChoice(shownValue(MExpression(roundToFraction(near, 10))));
        }
    }
    // With rough givens this choice is always added; with letters it is added only sometimes.
    if (m_options.given == 0 || randomChance(50)) {
        // The target's numbers replaced by their logarithms' values.
        MExpression replaced = withValues(target);
        replaced.simplifyWith(600);
        if (m_options.given == 0)
            replaced = roundedToTenths(replaced);
        if (replaced.isLegal())
            addDeferredChoice(shownValue(replaced));
    }
}

MMathList MLogGameTRVGenerator::makeWrongAnswer()
{
    // A fresh buildTarget replaces target, questionLog and answer; the question's own copies are
    // already saved in questionContent, answerContent, m_questionValue and m_key.
    if (m_pending.empty()) {
        // A new target from the same givens. A target with the question's
        // own number, the base's logarithm read right, is another way to
        // the answer (2B and A + C for log 36 from 4, 6 and 9): right, so
        // never offered as wrong.
        bool drawn = false;
        // The first target that meets the condition ends the loop. kMaxDraws failures, or a
        // buildTarget failure, set restart and return an empty list.
        for (int round = 0; round < kMaxDraws && !drawn; ++round) {
            if (!buildTarget())
                break;
            double value = 0;
            drawn = !questionLog.evaluate(value) || std::fabs(value - m_questionValue) > 1e-9 ||
                    target.containsVariable(kLetters[3]) || answer.isEquivalent(m_key);
        }
        if (!drawn) {
            restart = true;
            return MMathList();
        }
        // k = 1 queues only the new target's answer, k = 2 queues both choices, and k = 3 queues
        // only the substituted values.
        const int k = randomInt(1, 3);
        if (k <= 2)
            m_pending.push_back(shownValue(answer));
        if (k >= 2) {
            MExpression replaced = withValues(target);
            replaced.simplifyWith(600);
            if (m_options.given == 0)
                replaced = roundedToTenths(replaced);
            if (replaced.isLegal())
                m_pending.push_back(shownValue(replaced));
        }
        // If k is 3 and the substituted values are not legal, the new answer is queued instead, so
        // the queue never stays empty.
        if (m_pending.empty())
            m_pending.push_back(shownValue(answer));
    }
    // Each call hands out one queued choice, so a refill serves up to two calls.
    MMathList next = m_pending.front();
    m_pending.pop_front();
    return next;
}

MMathList MLogGameTRVGenerator::shownValue(const MExpression& e) const
{
    // The givens are rounded to tenths, and so is every value worked out
    // from them: 2 x 1.5 shows as 3.0 beside 3.1 and 2.9.
    double value = 0;
    // With letter givens, or a value that will not evaluate, the expression itself is shown.
    if (m_options.given == 0 && e.evaluate(value))
        return roundedDecimalList(value, 1);
    return MMathList(MMathObject(e));
}

void MLogGameTRVGenerator::updateDirections()
{
    const MLogGameTRVOptionsRecord options = activeOptions();
    if (options.given == 0)
        setDefaultDirections("Use the properties of logarithms and the values below to find the "
                             "logarithm indicated.  Do not use a calculator to evaluate the logs.");
    else
        setDefaultDirections("Use the properties of logarithms and the logarithms provided to "
                             "rewrite each logarithm in terms of the variables given.");
    const char* operations[3] = {"1-Operation", "2-Operations", "3-Operations"};
    // complexity indexes operations directly, so it relies on normalise keeping it within 0 to 2.
    setDescription(CString("Rewriting ") + (options.logBase == 0 ? "Common " : "") +
                   "Logarithms in Terms of Another (" + operations[options.complexity] + ")");
    // Multiple-choice questions get trailing space 100, and the current question is then given the
    // same spacing.
    if (activeMultipleChoice() && spaceTrailing() != 100)
        setSpaceTrailing(100);
    if (MExpQuestion* q = currentQuestion()) {
        q->setPrompt("Use properties of logarithms: ");
        q->setSpaceTrailing(spaceTrailing());
    }
}
