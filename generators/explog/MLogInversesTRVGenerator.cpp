/*
 * Makes "find the inverse" questions for functions of the form y = a*log_b(c*u^n + d) + k.
 * drawFunction picks the base, resets every parameter to its neutral value, adds steps through
 * addStep, and then places x in the core u, in the power n or in the base. drawParameters repeats
 * this until the log's argument can be positive. buildLogFunction and buildInverseFunction turn
 * the same seven parameters into the log form and its inverse. The complexity option decides which
 * of the two is the question and which is the answer. A wrong answer is the answer of a freshly
 * drawn function, which overwrites the member parameters.
 */
#include "generators/explog/MLogInversesTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "util/core/Random.h"

namespace {

bool isOne(const MExpression& e)
{
    return e.isEquivalent(MExpression(1));
}

bool isZero(const MExpression& e)
{
    return e.isEquivalent(MExpression(0));
}

bool hasVariable(const MExpression& e)
{
    return e.variableCount(true, true) > 0;
}

MExpression simplified(MExpression e)
{
    e.simplifyWith(600);
    return e;
}

// Wraps a right-hand side as the equation y = right.
MMathList equationList(const MExpression& right)
{
    return MMathList(MMathObject(MEquation(MExpression("y"), right)));
}

} // namespace

M_IMPLEMENT_SERIAL(MLogInversesTRVGenerator, CObject, 1)

MLogInversesTRVGenerator::MLogInversesTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
}

MLogInversesTRVGenerator::~MLogInversesTRVGenerator() = default;

// Leaves out every neutral part, so the result is no longer than needed. For example, a=2, b=3,
// k=0, c=1, n=2, d=5 and u=x give 2*log_3(x^2 + 5).
MExpression MLogInversesTRVGenerator::buildLogFunction(MExpression a, MExpression b,
                                                       MExpression k, MExpression c,
                                                       MExpression n, MExpression d,
                                                       MExpression u)
{
    MExpression r = u;
    if (n.isNotEquivalent(MExpression(1)))
        r = r ^ n;
    if (!isOne(c))
        r = c * r;
    if (!isZero(d))
        r = r + d;
    r = makeLog(b, r);
    if (!isOne(a))
        r = a * r;
    if (!isZero(k))
        r = r + k;
    return r;
}

MExpression MLogInversesTRVGenerator::buildInverseFunction(MExpression a, MExpression b,
                                                           MExpression k, MExpression c,
                                                           MExpression n, MExpression d,
                                                           MExpression u, bool simplifyWhole)
{
    MExpression result;
    // Solves for the variable that holds x, with x as the new input. The exponent is (x - k)/a;
    // then d is subtracted and the result divided by c. If x is in the power, the last step is log
    // base u. For example, a=2, b=3, k=1, c=1, n=1, d=0 and u=x give 3^((x - 1)/2).
    if (hasVariable(u) || hasVariable(n)) {
        const MExpression& variable = hasVariable(u) ? u : n;
        const MExpression dNegated = simplified(-d);
        const MExpression exponent = simplified((variable + (-k)) / a);
        MExpression r = b ^ exponent;
        if (!isZero(dNegated))
            r = r + dNegated;
        if (!isOne(c))
            r = r / c;
        if (hasVariable(u)) {
            if (n.isNotEquivalent(MExpression(1)))
                r = r ^ (MExpression(1) / n);
            result = r;
        } else {
            result = makeLog(u, r);
        }
    } else {
        // Here x is the base, so y = a*log_x(q) + k solves to x = q^(a/(b - k)), with b being the
        // variable x. For example, a=1, k=0 and q=3 give 3^(1/x).
        const MExpression kNegated = simplified(-k);
        MExpression q = u;
        if (n.isNotEquivalent(MExpression(1)))
            q = q ^ n;
        if (!isOne(c))
            q = c * q;
        if (!isZero(d))
            q = q + d;
        MExpression r = b;
        if (!isZero(kNegated))
            r = r + kNegated;
        r = a / r;
        result = q ^ r;
    }
    // The callers ask for whole simplification only when numParts is at most 2.
    if (simplifyWhole)
        result.simplifyWith(600);
    return result;
}

bool MLogInversesTRVGenerator::addStep()
{
    // Returns true at once when all five parameters are already used, so the caller's count of
    // steps can exceed what is left.
    if (m_bOuterFactorUsed && m_bOuterShiftUsed && m_bInnerFactorUsed && m_bPowerUsed &&
        m_bInnerShiftUsed)
        return true;
    // The outer factor and outer shift are drawn only when the log form is given. Kinds that are
    // already used or not allowed just spend a draw.
    const bool logGiven = m_options.complexity == MLogInversesOptionsRecord::kGivenLog;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int kind = randomInt(1, 5);
        switch (kind) {
        case 1:
            if (m_bOuterFactorUsed || !logGiven)
                continue;
            for (int value = 0;; ++value) {
                if (value == kMaxDraws)
                    return false;
                // The outer factor is redrawn while it equals 1, the outer shift while it equals
                // the base, and the inner factor while it is 1 or -1. Each of these fails after
                // kMaxDraws tries.
                m_outerFactor = MExpression(randomInt(-10, 10, true));
                if (!isOne(m_outerFactor))
                    break;
            }
            m_bOuterFactorUsed = 1;
            return true;
        case 2:
            if (m_bOuterShiftUsed || !logGiven)
                continue;
            for (int value = 0;; ++value) {
                if (value == kMaxDraws)
                    return false;
                m_outerShift = MExpression(randomInt(-10, 10, true));
                if (!m_outerShift.isEquivalent(m_base))
                    break;
            }
            m_bOuterShiftUsed = 1;
            return true;
        case 3:
            if (m_bInnerFactorUsed)
                continue;
            for (int value = 0;; ++value) {
                if (value == kMaxDraws)
                    return false;
                const int c = randomInt(-4, 4, true);
                m_innerFactor = MExpression(c);
                if (c != 1 && c != -1)
                    break;
            }
            m_bInnerFactorUsed = 1;
            return true;
        case 4:
            if (m_bPowerUsed)
                continue;
            // The power is a whole number from 2 to 5, and the inner shift takes any drawn value
            // with no redraw.
            m_power = MExpression(randomInt(2, 5));
            m_bPowerUsed = 1;
            return true;
        default:
            if (m_bInnerShiftUsed)
                continue;
            m_innerShift = MExpression(randomInt(-10, 10, true));
            m_bInnerShiftUsed = 1;
            return true;
        }
    }
    return false;
}

bool MLogInversesTRVGenerator::innerPartPositiveSomewhere() const
{
    // c * x^n + d with n odd takes every value; c * x^n (n even) and c * u^x
    // are of one sign, positive exactly where c is.
    int n = 0;
    // The base check covers the case where x was placed as the base, which then takes any positive
    // value.
    const bool oddPowerOfX =
        m_core.variableCount(true, true) > 0 && m_power.getIntegerValue(n) && n % 2 != 0;
    if (oddPowerOfX || m_base.variableCount(true, true) > 0)
        return true;
    double c = 0;
    double d = 0;
    if (!m_innerFactor.evaluate(c) || !m_innerShift.evaluate(d))
        return false;
    // For example, c = -2, n = 2 and d = -3 give -2x^2 - 3, which is never positive, so this
    // returns false.
    return c > 0 || d > 0;
}

bool MLogInversesTRVGenerator::drawParameters()
{
    // A logarithm of a part that is never positive is defined nowhere, and
    // has no inverse to find: such a function is drawn again.
    for (int round = 0; round < kMaxDraws; ++round) {
        // A failure inside drawFunction is final; only a domain failure is redrawn.
        if (!drawFunction())
            return false;
        if (innerPartPositiveSomewhere())
            return true;
    }
    return false;
}

bool MLogInversesTRVGenerator::drawFunction()
{
    switch (m_options.base) {
    case MLogInversesOptionsRecord::kBase10:
        m_base = MExpression(10);
        break;
    case MLogInversesOptionsRecord::kBaseE:
        m_base = MExpression("e");
        break;
    case MLogInversesOptionsRecord::kBase10OrE:
        m_base = randomChance(50) ? MExpression(10) : MExpression("e");
        break;
    default:
        // For any base the choices are tried in turn: 10, then e, then 1/m with m from 2 to 5, and
        // otherwise a whole number from 2 to 6.
        if (randomChance(5)) {
            m_base = MExpression(10);
        } else if (randomChance(5)) {
            m_base = MExpression("e");
        } else if (randomChance(12)) {
            const int m = randomInt(2, 5);
            m_base = MExpression(1) / MExpression(m);
        } else {
            m_base = MExpression(randomInt(2, 6));
        }
        break;
    }
    // Neutral values make the unused steps vanish in buildLogFunction. The core is a constant from
    // 2 to 5 unless x is later put there.
    m_outerFactor = MExpression(1);
    m_outerShift = MExpression(0);
    m_innerFactor = MExpression(1);
    m_power = MExpression(1);
    m_innerShift = MExpression(0);
    m_core = MExpression(randomInt(2, 5));
    m_bOuterFactorUsed = m_bOuterShiftUsed = m_bInnerFactorUsed = m_bPowerUsed =
        m_bInnerShiftUsed = 0;

    // steps - 1 parameters are added; for example, numParts 3 adds two. The exponential form is
    // capped at kMaxStepsExponential, and the fixed bases always get at least one added step.
    int steps = m_options.numParts;
    if (m_options.complexity == MLogInversesOptionsRecord::kGivenExponential &&
        steps > MLogInversesOptionsRecord::kMaxStepsExponential)
        steps = MLogInversesOptionsRecord::kMaxStepsExponential;
    if (m_options.base < MLogInversesOptionsRecord::kAnyBase && steps < 2)
        steps = 2;
    for (int i = 1; i < steps; ++i)
        if (!addStep())
            return false;

    // The weights are 70 for the core, 20 for the power and 10 for the base. The power is chosen
    // only if a power step was added. The base is chosen only with the any-base option and no
    // inner factor, power or shift. Other draws repeat until kMaxDraws.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int place = randomWeightedIndex(70, 20, 10);
        if (place == 0) {
            m_core = MExpression("x");
            return true;
        }
        if (place == 1 && m_bPowerUsed) {
            m_power = MExpression("x");
            return true;
        }
        if (place == 2 && !m_bInnerFactorUsed && !m_bPowerUsed && !m_bInnerShiftUsed &&
            m_options.base == MLogInversesOptionsRecord::kAnyBase) {
            m_base = MExpression("x");
            return true;
        }
    }
    return false;
}

MMathList MLogInversesTRVGenerator::makeQuestionContent() const
{
    // The log form is the question when the log is given; otherwise the inverse is shown and the
    // log is asked for.
    if (m_options.complexity == MLogInversesOptionsRecord::kGivenLog)
        return equationList(buildLogFunction(m_outerFactor, m_base, m_outerShift, m_innerFactor,
                                             m_power, m_innerShift, m_core));
    return equationList(buildInverseFunction(m_outerFactor, m_base, m_outerShift, m_innerFactor,
                                             m_power, m_innerShift, m_core,
                                             m_options.numParts <= 2));
}

MMathList MLogInversesTRVGenerator::makeAnswer() const
{
    if (m_options.complexity == MLogInversesOptionsRecord::kGivenLog)
        return equationList(buildInverseFunction(m_outerFactor, m_base, m_outerShift,
                                                 m_innerFactor, m_power, m_innerShift, m_core,
                                                 m_options.numParts <= 2));
    // The log form here is simplified as a whole, whatever numParts is.
    return equationList(simplified(buildLogFunction(m_outerFactor, m_base, m_outerShift,
                                                    m_innerFactor, m_power, m_innerShift,
                                                    m_core)));
}

void MLogInversesTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    if (!drawParameters()) {
        restart = true;
        return;
    }
    questionContent = makeQuestionContent();
    answerContent = makeAnswer();
    // 100 h(a) + h(k) wraps as 32-bit arithmetic does.
    signature[0] = qint32(100u * m_outerFactor.hash() + m_outerShift.hash());
    // Each parameter's hash goes into its own signature slot, so two questions with the same
    // parameters match.
    signature[1] = qint32(m_base.hash());
    signature[2] = qint32(m_innerFactor.hash());
    signature[3] = qint32(m_power.hash());
    signature[4] = qint32(m_innerShift.hash());
    signature[5] = qint32(m_core.hash());
    // The trailing space is 100 for multiple choice and 900 otherwise.
    setSpaceTrailing(activeMultipleChoice() ? 100 : 900);
}

MMathList MLogInversesTRVGenerator::makeWrongAnswer()
{
    // The fresh draw replaces every member parameter. The question's own content was already
    // stored by buildQuestion.
    if (!drawParameters()) {
        restart = true;
        return MMathList();
    }
    return makeAnswer();
}

void MLogInversesTRVGenerator::updateDirections()
{
    const MLogInversesOptionsRecord options = activeOptions();
    static const char* const kBaseWords[4] = {"Common ", "Natural ", "Common and Natural ", ""};
    static const char* const kStepWords[7] = {"",           "One-Step ",  "Two-Step ",
                                              "Three-Step ", "Four-Step ", "Five-Step ",
                                              "Six-Step "};
    // numParts outside 1 to 6 gives no step word.
    const CString stepWord(options.numParts >= 1 && options.numParts <= 6
                               ? kStepWords[options.numParts]
                               : "");
    // kBaseWords is indexed directly by options.base, so base must be 0 to 3. For example, base 0
    // with a given log and numParts 2 gives "Inverses of Two-Step Common Logarithms".
    CString baseWord(kBaseWords[options.base]);
    setDefaultDirections("Find the inverse of each function.");
    if (options.complexity == MLogInversesOptionsRecord::kGivenLog) {
        setDescription(CString("Inverses of ") + stepWord + baseWord + "Logarithms");
    } else {
        // The any-base word is empty, so the exponential description writes "All" in its place.
        if (baseWord.IsEmpty())
            baseWord = "All ";
        setDescription(CString("Inverses of ") + stepWord + "Exponential Functions (" +
                       baseWord + "Logs)");
    }
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt("Find the inverse: ");
}
