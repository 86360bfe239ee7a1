/*
 * Provides helpers shared by the rates-of-change questions. They draw a quadratic, or ±1/(x − p),
 * according to the options record, and write it as a y = or f(x) = equation. They also build lines
 * from a slope and a point, make perturbed slopes for wrong answers, and attach work and answer
 * graphs to a question.
 */
#include "generators/calculus/RatesOfChange.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/functions/RandomPolynomials.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

#include <QString>

#include <memory>

namespace {

// Colours are 0x00BBGGRR.
constexpr int kGivenCurve = 0xAA0000;
constexpr int kGivenMarks = 0xFF0000;
constexpr int kAnswerCurve = 0x0505F0;
constexpr int kAnswerMarks = 0x0000FF;
constexpr int kGraphSize = 2880;

} // namespace

const MExpression& ratesVariable()
{
    // The variable is built once as a function-local static and shared by every caller.
    static const MExpression x("x");
    return x;
}

// The argument is taken by value, so the caller's expression is left unsimplified.
MExpression simplifiedIn(MExpression e, int mode)
{
    e.simplifyWith(mode);
    return e;
}

MExpression ratesStep(int numerator, int denominator)
{
    // A denominator of 1 returns the integer itself; any other pair goes through simplification as
    // a quotient.
    if (denominator == 1)
        return MExpression(numerator);
    return simplifiedIn(MExpression(numerator) / MExpression(denominator), 600);
}

bool drawRatesFunction(const MDifferentiationInstROCTRVOptionsRecord& o, MRatesFunction& out)
{
    const MExpression& x = ratesVariable();
    out.functionNotation = o.notation == MDifferentiationInstROCTRVOptionsRecord::kNotationFunction;
    // With "either", each question picks its notation with a 50% chance.
    if (o.notation == MDifferentiationInstROCTRVOptionsRecord::kNotationEither)
        out.functionNotation = randomChance(50);
    // Index 1 of the enabled kinds is the rational kind.
    out.rational = randomEnabledIndex(o.quadratic != 0, o.rational != 0, false) == 1;
    out.pole = 0;
    if (out.rational) {
        // The rational draw is 1/(x − pole), negated half the time; pole 2, for example, gives
        // 1/(x − 2) or −1/(x − 2). This branch always reports success.
        out.pole = randomInt(-3, 3);
        MExpression f = MExpression(1) / (x - MExpression(out.pole));
        if (randomChance(50))
            f = -f;
        out.f = simplifiedIn(f, 600);
        return true;
    }
    const int setting = randomChance(50) ? 1 : 3;
    // The quadratic draw can fail, and its result is passed back to the caller.
    return randomQuadraticPolynomial(x, 1, -2, 2, -2, 2, out.f, setting);
}

MMathList ratesFunctionLine(const MRatesFunction& function)
{
    const MExpression left = function.functionNotation
                                 ? makeEvaluation(MExpression("f"), ratesVariable())
                                 : MExpression("y");
    return MMathList(MMathObject(MEquation(left, function.f)));
}

MExpression lineExpression(const MExpression& slope, const MExpression& x0, const MExpression& y0)
{
    // The intercept is y0 − m·x0. A slope of 2 through (1, 5) gives 5 − 2 = 3, so the line is y =
    // 2x + 3.
    const MExpression intercept = simplifiedIn(y0 - slope * x0, 600);
    return simplifiedIn(slope * ratesVariable() + intercept, 610);
}

MMathList lineThrough(const MExpression& slope, const MExpression& x0, const MExpression& y0)
{
    return MMathList(MMathObject(MEquation(MExpression("y"), lineExpression(slope, x0, y0))));
}

MMathList wrappedLine(const MMathList& line)
{
    MVerticalList lines;
    lines.addLine(line);
    return MMathList(MMathObject(lines));
}

MExpression wrongSlope(const MExpression& m)
{
    MExpression g = m;
    // A zero slope is replaced by 1 so that scaling it still yields a nonzero distractor. For m =
    // 6 and k = 3 the result is 2 or 18, possibly negated, and with a 10% chance it is replaced by
    // 0.
    if (g.isEquivalent(MExpression(0)))
        g = MExpression(1);
    const int k = randomInt(2, 4);
    if (randomChance(50))
        g = g / MExpression(k);
    else
        g = g * MExpression(k);
    if (randomChance(50))
        g = -g;
    g.simplifyWith(600);
    if (randomChance(10))
        g = MExpression(0);
    return g;
}

void addRatesGraphs(MExpQuestion* q, const MDifferentiationInstROCTRVOptionsRecord& o,
                    const MRatesFunction& function, const MExpression* line, int lineCurve,
                    int lineMarks)
{
    // Nothing is attached when there is no question or no graph was requested.
    if (!q || !o.provideGraph)
        return;
    auto work = std::make_unique<MGeometryGraph>(-8, 8, -8, 8, kGraphSize, kGraphSize, CString());
    work->setXVariable(CString("x"));
    work->setYVariable(CString(function.functionNotation ? "f(x)" : "y"));
    auto answer = std::make_unique<MGeometryGraph>(-8, 8, -8, 8, kGraphSize, kGraphSize, CString());
    work->buildAxesAndGrid(1, 1, 1, 1, 1, 1, 0);
    // When the work graph already shows the function, the answer graph adds only the line;
    // otherwise the function is drawn on the answer graph.
    if (o.graphOfFunction)
        work->plotFunction(function.f, kGivenCurve, kGivenMarks, 1, 1, 1, 1, 0.01, nullptr);
    else
        answer->plotFunction(function.f, kAnswerCurve, kAnswerMarks, 1, 1, 1, 1, 0.01, nullptr);
    if (line)
        answer->plotFunction(*line, lineCurve, lineMarks, 1, 1, 1, 1, 0.01, nullptr);
    // Both graphs are released into the question.
    q->setWorkShape(work.release());
    q->setAnswerShape(answer.release());
    q->setAlwaysShowWorkShape(true);
    q->setShowAnswerWithWorkShape(true);
}

CString ratesPrompt(const CString& directions)
{
    QString t(directions);
    // Trailing dots and spaces are trimmed before ": " is appended, so "Find the slope. " becomes
    // "Find the slope: ".
    while (!t.isEmpty() && (t.endsWith(QLatin1Char('.')) || t.endsWith(QLatin1Char(' '))))
        t.chop(1);
    return CString(t + QStringLiteral(": "));
}

int hashSum(int a, int b)
{
    // Adding as quint32 wraps modulo 2^32 instead of overflowing a signed int. For example,
    // 2147483647 + 1 gives 2147483648 as an unsigned value before it is converted back to int.
    return int(quint32(a) + quint32(b));
}
