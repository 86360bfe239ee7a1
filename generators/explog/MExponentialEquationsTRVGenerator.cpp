/*
 * Builds one question of the form a·b^(c·v + d) + k = f from the active options, along with its
 * correct answer, its special distractors and its wrong answers. buildQuestion draws the numbers
 * through drawParameters, writes the equation with questionList and the answer with
 * solutionExpression and solutionList, then queues extra choices in addSpecialChoices.
 * makeWrongAnswer later reads answerValue, m_savedBase and m_wrong, which buildQuestion leaves
 * behind, so it must run after it. Any failed draw or non-finite value sets restart instead of
 * producing content.
 */
#include "generators/explog/MExponentialEquationsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "generators/explog/LogEquationParts.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>

using namespace logequations;

namespace {

const char kNoSolution[] = "No solution.";

// Each of the six cases leaves a different arrangement of the three values, so one draw picks
// among all six orders; a draw of 1 falls to default and keeps them as they are.
void permuteThree(MExpression& x, MExpression& y, MExpression& z)
{
    switch (randomInt(1, 6)) {
    case 2:
        swapExpressions(y, z);
        break;
    case 3:
        swapExpressions(x, y);
        break;
    case 4: // (y, z, x)
        swapExpressions(x, y);
        swapExpressions(y, z);
        break;
    case 5: // (z, x, y)
        swapExpressions(x, z);
        swapExpressions(y, z);
        break;
    case 6:
        swapExpressions(x, z);
        break;
    default:
        break;
    }
}

// Compares with isEquivalent against each integer in turn; an empty list gives false.
bool isOneOf(const MExpression& e, std::initializer_list<int> values)
{
    for (int v : values)
        if (e.isEquivalent(MExpression(v)))
            return true;
    return false;
}

// Signature values fold two hashes; the fold wraps in 32 bits.
int foldHashes(const MExpression& high, const MExpression& low)
{
    // Hashes 7 and 3 fold to 703; the unsigned result is reinterpreted as int, so a large fold can
    // come out negative.
    return int(quint32(high.hash() * 100u + low.hash()));
}

} // namespace

M_IMPLEMENT_SERIAL(MExponentialEquationsTRVGenerator, CObject, 1)

MExponentialEquationsTRVGenerator::MExponentialEquationsTRVGenerator()
{
    kindCode = kKindCode;
    // Both stay until updateDirections rewrites them; the "3" agrees with the default record's one
    // step inside and one outside, plus one.
    setDefaultDirections("Solve each equation.  Round your answers to the nearest ten-thousandth.");
    setDescription("3-Step Exponential Equations Requiring Logs");
}

MExponentialEquationsTRVGenerator::~MExponentialEquationsTRVGenerator() = default;

MExpression MExponentialEquationsTRVGenerator::drawNumber(int lo, int hi, bool nonZero, bool notOne)
{
    // Integers are drawn 85% of the time, and always under integersOnly. A rejected 0 or 1 is
    // redrawn up to kMaxDraws times, after which restart is set; lo is still returned, but the
    // question is made again.
    if (randomChance(85) || m_options.integersOnly) {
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

void MExponentialEquationsTRVGenerator::drawParameters()
{
    Parameters& p = problem;
    // Step counts decide which numbers leave their defaults a=1, k=0, c=1, d=0. A count of 2 draws
    // both numbers of a pair, 1 draws exactly one of them with even odds, and 0 draws neither.
    // Drawn a and c also exclude 1.
    p.b = drawBase(m_options.base, 20);
    bool drewA = false;
    if (m_options.stepsOutside == 2 || (m_options.stepsOutside == 1 && randomChance(50))) {
        p.a = drawNumber(-10, 10, true, true);
        drewA = true;
    }
    if (m_options.stepsOutside == 2 || (m_options.stepsOutside == 1 && !drewA))
        p.k = drawNumber(-10, 10, true, false);
    bool drewC = false;
    if (m_options.stepsInside == 2 || (m_options.stepsInside == 1 && randomChance(50))) {
        p.c = drawNumber(-10, 10, true, true);
        drewC = true;
    }
    if (m_options.stepsInside == 2 || (m_options.stepsInside == 1 && !drewC))
        p.d = drawNumber(-10, 10, true, false);
    // With the option on, about 9% of questions aim for no solution.
    noSolution = m_options.noSolution && randomChance(9);

    const double a = valueOf(p.a);
    const double k = valueOf(p.k);
    if (!std::isfinite(a) || !std::isfinite(k)) {
        restart = true;
        return;
    }
    // Without the flag (f − k)/a >= 0, with it (f − k)/a <= 0.
    if ((a > 0 && !noSolution) || (a < 0 && noSolution)) {
        // f is drawn within 100 of k on the side that gives the wanted sign. With a=−3, k=2.5 and
        // a solution wanted, to=2 and f lies in −98..2, so f − k < 0 and (f − k)/a > 0. An integer
        // k can yield f = k.
        const int from = ceilToInt(k);
        p.f = drawNumber(from, from + 100, false, false);
    } else {
        const int to = floorToInt(k);
        p.f = drawNumber(to - 100, to, false, false);
    }
}

MMathList MExponentialEquationsTRVGenerator::questionList() const
{
    const Parameters& p = problem;
    MExpression exponent = p.c * variable + p.d;
    exponent.simplifyWith(603);
    exponent.pullConstantDenominators(false);
    exponent.sortTermsLeadingPositive();
    MExpression left = p.b ^ exponent;
    // a is shown only when it is not 1, and k only when it is not 0. For example, a=1, k=0, b=3,
    // c=2, d=−1, f=7 gives 3^(2v − 1) = 7.
    if (!p.a.isEquivalent(MExpression(1)))
        left = p.a * left;
    if (!p.k.isEquivalent(MExpression(0)))
        left = left + p.k;
    return MMathList(MMathObject(MEquation(left, p.f)));
}

MExpression MExponentialEquationsTRVGenerator::solutionExpression(const Parameters& p,
                                                                  double& value) const
{
    MExpression solution = (makeLog(p.b, (p.f - p.k) / p.a) - p.d) / p.c;
    // In rounded mode the expression is replaced by its value to the ten-thousandth before value
    // is read, so value and the shown answer agree.
    if (m_options.precision == kRounded)
        solution.replaceByRoundedValue(10000);
    else
        solution.simplifyWith(600);
    value = valueOf(solution);
    return solution;
}

void MExponentialEquationsTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    // Numbers and the answer value are reset so a remade question does not inherit the previous
    // draw.
    problem = Parameters();
    answerValue = 0;
    variable = randomVariableExpression();
    drawParameters();
    if (restart)
        return;
    questionContent = questionList();

    const double q = valueOf((problem.f - problem.k) / problem.a);
    // Negated so a NaN quotient also counts as no solution; noSolution is set here even when it
    // was not drawn.
    if (!(q > 0)) {
        // Also when f equals k, with problems without solution switched off.
        noSolution = true;
        answerContent = MMathList(MMathObject(kNoSolution));
    } else {
        const MExpression solution = solutionExpression(problem, answerValue);
        if (!std::isfinite(answerValue)) {
            restart = true;
            return;
        }
        answerContent = solutionList(solution, answerValue);
    }
    // Each signature entry folds two of the six numbers.
    signature[0] = foldHashes(problem.a, problem.b);
    signature[1] = foldHashes(problem.k, problem.f);
    signature[2] = foldHashes(problem.c, problem.d);
    addSpecialChoices();
    // The wrong-answer permutations start from this question's correct numbers.
    m_wrong = problem;
}

void MExponentialEquationsTRVGenerator::addSpecialChoices()
{
    // Saved before the early return, because exact wrong answers fall back on this base even for
    // questions without a solution.
    m_savedBase = problem.b;
    if (noSolution)
        return;
    const Parameters& p = problem;
    double value = 0;
    if (m_options.precision == kRounded) {
        // Rounded distractors recompute the answer with base 10 and with base e in place of b,
        // skipping whichever base b already is.
        if (!p.b.isEquivalent(MExpression(10))) {
            Parameters common = p;
            common.b = MExpression(10);
            const MExpression solution = solutionExpression(common, value);
            addDeferredChoice(solutionList(solution, value));
        }
        if (!p.b.isEquivalent(constantE())) {
            Parameters natural = p;
            natural.b = constantE();
            const MExpression solution = solutionExpression(natural, value);
            addDeferredChoice(solutionList(solution, value));
        }
    } else if (m_options.stepsInside == 0 && m_options.stepsOutside == 0 &&
               !isOneOf(p.f, {0, 1, -1})) {
        // Base and right side exchanged: log_f(b) for log_b(f).
        Parameters exchanged = p;
        // Used only with zero steps on both sides; f of 0, 1 or −1 is excluded because |f| becomes
        // the base here.
        exchanged.b = makeAbs(p.f);
        exchanged.f = makeAbs(p.b);
        addDeferredChoice(solutionExpression(exchanged, value));
    }
    // About a third of questions with a solution also offer "No solution." as a choice.
    if (randomChance(33))
        addDeferredChoice(CString(kNoSolution));
}

MMathList MExponentialEquationsTRVGenerator::solutionList(const MExpression& solution,
                                                          double value) const
{
    // Rounded to the ten-thousandth, and written to it: -6.6990, not -6.699.
    if (m_options.precision == kRounded && std::isfinite(value))
        return roundedDecimalList(value, 4);
    // A non-finite value, or exact precision, falls back to the expression itself.
    return MMathList(MMathObject(solution));
}

MExpression MExponentialEquationsTRVGenerator::wrongExactSolution(const Parameters& p,
                                                                  const MExpression& savedBase)
{
    MExpression t = p.f - p.k;
    // A permutation can move a 0 into a's place (k and d default to 0), so division by it is
    // skipped; the same holds for c below.
    if (!p.a.isEquivalent(MExpression(0)))
        t = t / p.a;
    t = makeAbs(t);
    t.simplifyWith(600);
    // log of 1 is 0 and log of 0 is undefined, so t then becomes a random whole number from 2 to
    // 50.
    if (isOneOf(t, {0, 1}))
        t = MExpression(randomInt(2, 50));
    // After the permutations b may be any of the numbers, -1 among them:
    // its absolute value must not be 0 or 1 to be a base.
    MExpression base = makeAbs(p.b);
    base.simplifyWith(600);
    const double size = valueOf(base);
    if (!std::isfinite(size) || nearlyEqual(size, 0, 4) || nearlyEqual(size, 1, 4))
        base = savedBase;
    MExpression r = makeLog(base, t) - p.d;
    if (!p.c.isEquivalent(MExpression(0)))
        r = r / p.c;
    r.simplifyWith(600);
    return r;
}

MMathList MExponentialEquationsTRVGenerator::makeWrongAnswer()
{
    // In rounded mode the wrong answer is a decimal near answerValue, and m_wrong is left
    // untouched.
    if (m_options.precision == kRounded) {
        // Centred on the correct answer's value (0 without a solution).
        const double wrong =
            randomDistractorValue(answerValue, 0.01, 0.0001, 0.2, -999, 999, -999, 4);
        if (!std::isfinite(wrong)) {
            restart = true;
            return MMathList();
        }
        return roundedDecimalList(wrong, 4);
    }
    // m_wrong keeps each result, so repeated calls keep shuffling from the last arrangement. For
    // example, the first permutation may move k into b's place, and the third may then move f
    // there.
    permuteThree(m_wrong.a, m_wrong.b, m_wrong.k);
    permuteThree(m_wrong.c, m_wrong.d, m_wrong.a);
    permuteThree(m_wrong.a, m_wrong.b, m_wrong.f);
    const MExpression wrong = wrongExactSolution(m_wrong, m_savedBase);
    // An illegal or non-finite result makes the question start over rather than offer a broken
    // choice.
    if (!wrong.isLegal() || !std::isfinite(valueOf(wrong))) {
        restart = true;
        return MMathList();
    }
    return MMathList(MMathObject(wrong));
}

void MExponentialEquationsTRVGenerator::updateDirections()
{
    const MExponentialEquationsTRVOptionsRecord options = activeOptions();
    setDefaultDirections(precisionDirections(options.precision));
    CString description;
    // With stepsOutside 2 and stepsInside 1 the count is 4, giving "4-Step …".
    description.Format("%i-Step Exponential Equations Requiring %sLogs",
                       options.stepsOutside + options.stepsInside + 1,
                       baseWord(options.base).constData());
    setDescription(description);
    // Room for the choices; once raised it stays.
    if (activeMultipleChoice() && spaceTrailing() != 400)
        setSpaceTrailing(400);
    // The current question, if any, takes the prompt and the spacing at once.
    if (MExpQuestion* q = currentQuestion()) {
        q->setPrompt(precisionPrompt(options.precision).constData());
        q->setSpaceTrailing(spaceTrailing());
    }
}
