/*
 * Generates one simple logarithmic equation per question from the active options: a linear or
 * quadratic log = log problem, or a multi-step m·log_b(p·x + q) + c = value problem. buildQuestion
 * resets the shared state (variable, base, roots and solution set), sends control to one builder
 * and, unless a builder raised restart, turns the stored sides and solutions into the question,
 * the answer and the special choices. makeWrongAnswer reads the root pool and the options that
 * buildQuestion left behind, so it must run after it. drawNumber and the builders raise restart
 * when kMaxDraws redraws fail.
 */
#include "generators/explog/MLogEquationsSimpleTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/RandomValues.h"
#include "generators/explog/LogEquationParts.h"
#include "util/core/Random.h"

#include <cmath>

using namespace logequations;

namespace {

// An equation whose solution set is every real number or no listed value gives no usable
// single-root problem, so buildLinear redraws it.
bool isAllRealsOrNone(const MSolutionSet& set)
{
    return set.getKind() == MSolutionSet::AllReals ||
           (set.getKind() == MSolutionSet::Listed && set.getCount() == 0);
}

bool hasVariable(const MExpression& e)
{
    return e.variableCount(true, true) > 0;
}

} // namespace

M_IMPLEMENT_SERIAL(MLogEquationsSimpleTRVGenerator, CObject, 1)

MLogEquationsSimpleTRVGenerator::MLogEquationsSimpleTRVGenerator()
{
    kindCode = kKindCode;
    setDefaultDirections("Solve each equation.");
    setDescription("Linear Log = Log Equations");
}

MLogEquationsSimpleTRVGenerator::~MLogEquationsSimpleTRVGenerator() = default;

// The first character of the variable's text is the symbol that evaluateAt substitutes; an empty
// text falls back to 'x'.
char MLogEquationsSimpleTRVGenerator::letter() const
{
    const CString text = variable.editableText(false);
    return text.IsEmpty() ? 'x' : text.constData()[0];
}

MExpression MLogEquationsSimpleTRVGenerator::drawNumber(int lo, int hi, bool nonZero, bool notOne)
{
    // Integers come half the time, and always when integers only is set or the problem is
    // quadratic; otherwise a decimal is drawn. The loop rejects 0 when nonZero and 1 when notOne.
    // After kMaxDraws misses it raises restart and returns lo, and buildQuestion then stops
    // without making the question.
    if (randomChance(50) || m_options.integersOnly ||
        m_options.complexity == MLogEquationsSimpleTRVOptionsRecord::kQuadratic) {
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            const int n = randomInt(lo, hi, nonZero);
            if (!(nonZero && n == 0) && !(notOne && n == 1))
                return MExpression(n);
        }
        restart = true;
        return MExpression(lo);
    }
    return randomNumberExpression(lo, hi, kDecimalKind, nonZero, notOne ? 1 : 0, 0, 1);
}

bool MLogEquationsSimpleTRVGenerator::argumentsPositive(const MSolutionSet& set,
                                                        const MExpression& left,
                                                        const MExpression& right, char symbol)
{
    // Only a listed set can be checked value by value, so every other kind fails. Each solution is
    // evaluated in both arguments, and !(l > 0) also rejects a NaN result. Example: left 2x + 3
    // and right x + 1 give x = −2, where both arguments are −1, so the check fails and the root is
    // extraneous.
    if (set.getKind() != MSolutionSet::Listed)
        return false;
    for (int i = 0; i < set.getCount(); ++i) {
        MExpression s;
        set.getSolution(i, s);
        const double v = valueOf(s);
        double l = 0;
        double r = 0;
        if (!std::isfinite(v) || !left.evaluateAt(v, l, symbol) ||
            !right.evaluateAt(v, r, symbol) || !(l > 0) || !(r > 0))
            return false;
    }
    return true;
}

MExpression MLogEquationsSimpleTRVGenerator::makeLinearArgument(bool rightSide)
{
    MExpression argument;
    // Three times in four the argument is a·x + b. Otherwise a right side is a constant from 1 to
    // 30 one time in five, which is 5% of right sides overall, and the rest are a·x alone.
    if (randomChance(75)) {
        const MExpression a = drawNumber(-5, 5, true, false);
        const MExpression b = drawNumber(-10, 10, true, false);
        argument = a * variable + b;
    } else if (rightSide && randomChance(20)) {
        argument = drawNumber(1, 30, true, false);
    } else {
        argument = drawNumber(-5, 5, true, false) * variable;
    }
    argument.simplifyWith(600);
    if (randomChance(60))
        argument.sortTermsLeadingPositive();
    return argument;
}

void MLogEquationsSimpleTRVGenerator::buildLinear()
{
    // Decided once per question: in four problems of five, only integer solutions are kept.
    const bool fractions = randomChance(20);
    MExpression left, right;
    int draw = 0;
    for (; draw < kMaxDraws && !restart; ++draw) {
        left = makeLinearArgument(false);
        right = makeLinearArgument(true);
        m_solutions.clear();
        if (!MEquation(left, right).solve(m_solutions, nullptr, false))
            continue;
        if (isAllRealsOrNone(m_solutions))
            continue;
        // A normal problem needs its root to keep both arguments positive and an extraneous one
        // needs the root to fail, so a result equal to the extraneous flag is redrawn.
        const bool positive = argumentsPositive(m_solutions, left, right, letter());
        if (positive == extraneous)
            continue;
        if (!m_solutions.allIntegers() && !fractions)
            continue;
        break;
    }
    // A restart raised inside drawNumber and an exhausted loop both end here with restart set.
    if (restart || draw == kMaxDraws) {
        restart = true;
        return;
    }
    if (randomChance(50))
        swapExpressions(left, right);
    leftSide = makeLog(base, left);
    rightSide = makeLog(base, right);
    MExpression first;
    m_solutions.getSolution(0, first);
    // firstRoot keeps the root when it is an integer and 0 otherwise.
    int root = 0;
    firstRoot = first.getInteger(root) ? root : 0;
    // In an extraneous problem the only root fails the domain check, so the answer becomes the
    // empty set.
    if (extraneous)
        m_solutions.clear();
}

void MLogEquationsSimpleTRVGenerator::quadraticArguments(int r1, int r2, int shape, int a,
                                                         const MExpression& variable,
                                                         MExpression& f, MExpression& g)
{
    // s, t and u are the terms of (x − r1)(x − r2) = x² − (r1 + r2)x + r1·r2. Each shape moves one
    // of them, together with a·s, a·x or a, onto G, so F − G stays equal to that product and F = G
    // has exactly the roots r1 and r2. Example: r1 = 2, r2 = 3, shape 3 and a = 1 give F = x² + 5
    // and G = 5x − 1, which are both 9 at x = 2.
    MExpression s = variable ^ MExpression(2);
    s.simplifyWith(600);
    MExpression t = MExpression(-(r1 + r2)) * variable;
    t.simplifyWith(600);
    MExpression u(r1 * r2);
    f = s + t + u;
    const MExpression aa(a);
    switch (shape) {
    case 1:
        f = f - u - aa * s;
        g = -u - aa * s;
        break;
    case 2:
        f = f - u - aa * variable;
        g = -u - aa * variable;
        break;
    default:
        f = f - t - aa;
        g = -t - aa;
        break;
    }
    f.simplifyWith(600);
    g.simplifyWith(600);
}

void MLogEquationsSimpleTRVGenerator::buildQuadratic()
{
    // Chosen once per question: when it holds, an extraneous problem may have neither root valid,
    // and its answer is then empty.
    const bool noneAllowed = randomChance(40);
    MExpression f, g;
    int draw = 0;
    for (; draw < kMaxDraws; ++draw) {
        m_solutions.clear();
        firstRoot = randomInt(-10, 10);
        secondRoot = randomInt(-10, 10);
        const int shape = randomInt(1, 3);
        const int a = randomInt(-3, 3, true);
        quadraticArguments(firstRoot, secondRoot, shape, a, variable, f, g);
        // A constant argument (x² − r² with a = 1 in shape 1 leaves F ≡ 0)
        // is no logarithm of the variable.
        if (!hasVariable(f) || !hasVariable(g))
            continue;
        // Only roots at which both arguments are positive enter the solution set; the other roots
        // are extraneous.
        for (int root : {firstRoot, secondRoot}) {
            double fv = 0;
            double gv = 0;
            if (f.evaluateAt(root, fv, letter()) && g.evaluateAt(root, gv, letter()) && fv > 0 &&
                gv > 0)
                m_solutions.include(MExpression(root), 1);
        }
        const int count = m_solutions.getCount();
        // A normal problem needs both roots valid. An extraneous one needs exactly one, or none
        // when noneAllowed holds.
        if (!extraneous ? count == 2 : (count == 1 || (count == 0 && noneAllowed)))
            break;
    }
    if (draw == kMaxDraws) {
        restart = true;
        return;
    }
    if (randomChance(50))
        swapExpressions(f, g);
    leftSide = makeLog(base, f);
    rightSide = makeLog(base, g);
}

void MLogEquationsSimpleTRVGenerator::buildMultiStep()
{
    // m, c, p and q start at the values that leave the log and its argument unchanged. Zero, one
    // or two steps outside set neither of m and c, one of them at random, or both; steps inside do
    // the same for p and q.
    MExpression m(1), c(0), p(1), q(0);
    MExpression b = base;
    if (m_options.base == kAnyBase)
        b = MExpression(randomInt(2, 12));
    bool drewM = false;
    if (m_options.stepsOutside == 2 || (m_options.stepsOutside == 1 && randomChance(50))) {
        m = drawNumber(-10, 10, true, true);
        drewM = true;
    }
    if (m_options.stepsOutside == 2 || (m_options.stepsOutside == 1 && !drewM))
        c = drawNumber(-10, 10, true, false);
    bool drewP = false;
    if (m_options.stepsInside == 2 || (m_options.stepsInside == 1 && randomChance(50))) {
        p = drawNumber(-10, 10, true, true);
        drewP = true;
    }
    if (m_options.stepsInside == 2 || (m_options.stepsInside == 1 && !drewP))
        q = drawNumber(-10, 10, true, false);
    // k is the value of the logarithm, so value = m·k + c, and p·x + q must equal b^k. Example: b
    // = 2, p = 3, q = −1, k = 2, m = 2 and c = 5 give value 9 and x = (4 + 1)/3 = 5/3.
    const MExpression k = drawNumber(-2, 4, false, false);
    MExpression value = m * k + c;
    value.simplifyWith(600);

    // With base e and exact answers the power is built on a placeholder
    // letter, so that simplifying keeps e a symbol instead of its value.
    const bool keepE = b.isEquivalent(constantE()) && m_options.precision == kExact;
    const MExpression powerBase = keepE ? MExpression("x") : b;
    // The exponent is k itself (value = m k + c). Written as (value - c) / m
    // it reaches the simplifier as a quotient of decimals, which it would
    // read as a root of index m: 10^(13.49 / -7.1) came out as 0, not 10^-1.9.
    MExpression solution = ((powerBase ^ k) - q) / p;
    solution.simplifyWith(600);
    if (keepE)
        solution.substitute('x', constantE(), 0);
    m_solutions.include(solution, 1);

    MExpression argument = p * variable + q;
    argument.simplifyWith(600);
    if (randomChance(60))
        argument.sortTermsLeadingPositive();
    MExpression left = makeLog(b, argument);
    if (!m.isEquivalent(MExpression(1)))
        left = m * left;
    if (!c.isEquivalent(MExpression(0)))
        left = randomChance(50) ? c + left : left + c;
    leftSide = left;
    rightSide = value;
    // The member base is overwritten with the base actually used, which is why makeWrongAnswer
    // saves it and restores it.
    base = b;
}

MMathList MLogEquationsSimpleTRVGenerator::solutionChoice(MSolutionSet set) const
{
    // The set arrives as a copy, so rounding it to ten-thousandths here leaves the caller's set
    // unchanged.
    if (m_options.precision == kRounded)
        set.approximate(10000);
    return MMathList(MMathObject(set));
}

void MLogEquationsSimpleTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    m_solutions.clear();
    firstRoot = secondRoot = 0;
    variable = randomVariableExpression();
    base = drawBase(m_options.base, 20);
    // Extraneous problems are drawn 15% of the time for linear complexity and 35% for quadratic,
    // and never for multi-step.
    extraneous = m_options.extraneous &&
                 ((m_options.complexity == MLogEquationsSimpleTRVOptionsRecord::kLinear &&
                   randomChance(15)) ||
                  (m_options.complexity == MLogEquationsSimpleTRVOptionsRecord::kQuadratic &&
                   randomChance(35)));
    switch (m_options.complexity) {
    case MLogEquationsSimpleTRVOptionsRecord::kLinear:
        buildLinear();
        break;
    case MLogEquationsSimpleTRVOptionsRecord::kQuadratic:
        buildQuadratic();
        break;
    default:
        buildMultiStep();
        break;
    }
    // A builder that ran out of draws leaves no answer, so nothing is stored and the question is
    // made again.
    if (restart)
        return;
    answer = m_solutions;
    if (m_options.precision == kRounded)
        answer.approximate(10000);
    questionContent = MMathList(MMathObject(MEquation(leftSide, rightSide)));
    answerContent = MMathList(MMathObject(answer));
    // The signature records the question by the hashes of both sides and by the answer's kind and
    // count, combined as kind·100 + count; for example, two listed roots add 2 to the kind's
    // hundreds.
    signature[0] = int(leftSide.hash());
    signature[1] = int(rightSide.hash());
    signature[2] = answer.getKind() * 100 + answer.getCount();
    addSpecialChoices();
}

void MLogEquationsSimpleTRVGenerator::addSpecialChoices()
{
    // One time in five, when extraneous problems are allowed and this problem has a solution, the
    // empty set is offered as a choice.
    if (m_options.extraneous && randomChance(20) && m_solutions.getCount() >= 1)
        addDeferredChoice(MMathList(MMathObject(MSolutionSet())));
    // For quadratics, each single root and the pair of roots are each offered separately, 70% of
    // the time apiece.
    if (m_options.complexity == MLogEquationsSimpleTRVOptionsRecord::kQuadratic) {
        MSolutionSet one;
        one.include(MExpression(firstRoot), 1);
        if (randomChance(70))
            addDeferredChoice(solutionChoice(one));
        MSolutionSet other;
        other.include(MExpression(secondRoot), 1);
        if (randomChance(70))
            addDeferredChoice(solutionChoice(other));
        MSolutionSet both = one;
        both.include(MExpression(secondRoot), 1);
        if (randomChance(70))
            addDeferredChoice(solutionChoice(both));
    }
    // The pool holds the true solutions padded with random integers until it has four values, and
    // makeWrongAnswer draws quadratic distractors from it. The cap stops the loop if four values
    // are never reached.
    m_pool = m_solutions;
    for (int draw = 0; m_pool.getCount() < 4; ++draw) {
        if (draw == kMaxDraws) {
            restart = true;
            return;
        }
        m_pool.include(MExpression(randomInt(-10, 10)), 1);
    }
}

MMathList MLogEquationsSimpleTRVGenerator::makeWrongAnswer()
{
    MSolutionSet wrong;
    switch (m_options.complexity) {
    case MLogEquationsSimpleTRVOptionsRecord::kLinear:
        if (randomChance(75)) {
            wrong.include(MExpression(randomInt(-15, 15)), 1);
        } else {
            const int n = randomInt(-20, 20, true);
            const int d = randomInt(-20, 20, true);
            MExpression value = MExpression(n) / MExpression(d);
            value.simplifyWith(600);
            wrong.include(value, 1);
        }
        break;
    case MLogEquationsSimpleTRVOptionsRecord::kQuadratic: {
        // The shuffled indices pick one pool entry or, 68% of the time, two different ones; this
        // relies on the four-entry pool built by addSpecialChoices.
        int order[4] = {0, 1, 2, 3};
        shuffleInts(order, 4);
        MExpression value;
        m_pool.getSolution(order[0], value);
        wrong.include(value, 1);
        if (randomChance(68)) {
            m_pool.getSolution(order[1], value);
            wrong.include(value, 1);
        }
        break;
    }
    default: {
        // A fresh problem of the same options; the question is made by now.
        const MExpression keptLeft = leftSide;
        const MExpression keptRight = rightSide;
        const MExpression keptBase = base;
        // buildMultiStep overwrites the sides, the base and the solutions. The shown question's
        // sides and base are put back afterwards, and the new solutions become the wrong answer.
        m_solutions.clear();
        buildMultiStep();
        wrong = m_solutions;
        leftSide = keptLeft;
        rightSide = keptRight;
        base = keptBase;
        break;
    }
    }
    return solutionChoice(wrong);
}

void MLogEquationsSimpleTRVGenerator::updateDirections()
{
    const MLogEquationsSimpleTRVOptionsRecord options = activeOptions();
    setDefaultDirections(precisionDirections(options.precision));
    CString description;
    switch (options.complexity) {
    case MLogEquationsSimpleTRVOptionsRecord::kLinear:
        description = "Linear Log = Log Equations";
        break;
    case MLogEquationsSimpleTRVOptionsRecord::kQuadratic:
        description = "Quadratic Log = Log Equations";
        break;
    default:
        // Steps are counted as the steps inside plus the steps outside plus the logarithm itself,
        // so one step inside and one outside give a "3-Step" description.
        description.Format("%i-Step %sLog Equations",
                           options.stepsInside + options.stepsOutside + 1,
                           baseWord(options.base).constData());
        break;
    }
    setDescription(description);
    // Multiple-choice questions get 400 of trailing space, and the current question's prompt and
    // spacing are updated to follow the options.
    if (activeMultipleChoice() && spaceTrailing() != 400)
        setSpaceTrailing(400);
    if (MExpQuestion* q = currentQuestion()) {
        q->setPrompt(precisionPrompt(options.precision).constData());
        q->setSpaceTrailing(spaceTrailing());
    }
}
