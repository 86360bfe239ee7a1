/*
 * Generates questions that rewrite an equation b^y = x between logarithmic and exponential form.
 * buildQuestion refreshes m_options, draws the triple into the public base, exponent and argument
 * members, and shows it in the form opposite the one asked for. The answer comes from
 * rewrittenEquation in the target form. The wrong choices reorder the same three members through
 * arrangement. makeWrongAnswer reads those members, so it relies on buildQuestion having filled
 * them for the current question.
 */
#include "generators/explog/MRewritingLogsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/explog/LogDraws.h"
#include "generators/explog/LogEquationParts.h"
#include "util/core/Random.h"

#include <algorithm>
#include <cmath>

namespace {

double largestOf(const MExpression& e)
{
    double out = 0;
    // A member with no measurable number counts as infinitely large. In buildTriple it then fails
    // the size bound, and the triple is drawn again.
    return e.largestNumber(out) ? out : INFINITY;
}

} // namespace

M_IMPLEMENT_SERIAL(MRewritingLogsTRVGenerator, CObject, 1)

MRewritingLogsTRVGenerator::MRewritingLogsTRVGenerator()
{
    kindCode = kKindCode;
    setDefaultDirections("Rewrite each equation in exponential form.");
    setDescription("Rewriting Numeric Logarithmic Equations in Exponential Form");
}

MRewritingLogsTRVGenerator::~MRewritingLogsTRVGenerator() = default;

MMathList MRewritingLogsTRVGenerator::rewrittenEquation(const MExpression& p, const MExpression& q,
                                                        const MExpression& r) const
{
    // rewriteForm 1 asks for logarithmic form, so (p, q, r) becomes log_p(r) = q; otherwise the
    // result is p^q = r.
    if (m_options.rewriteForm == 1)
        return MMathList(MMathObject(MEquation(makeLog(p, r), q)));
    return MMathList(MMathObject(MEquation(p ^ q, r)));
}

MMathList MRewritingLogsTRVGenerator::arrangement(int k, const MExpression& b, const MExpression& y,
                                                  const MExpression& x) const
{
    // Take b=2, y=3, x=8 in exponential form. k=2 gives 2^8=3, 3 gives 3^2=8, 4 gives 3^8=2, and 5
    // gives 8^2=3. Six or any other k gives 8^3=2. The correct 2^3=8 is never produced.
    switch (k) {
    case 2:
        return rewrittenEquation(b, x, y);
    case 3:
        return rewrittenEquation(y, b, x);
    case 4:
        return rewrittenEquation(y, x, b);
    case 5:
        return rewrittenEquation(x, b, y);
    default:
        return rewrittenEquation(x, y, b);
    }
}

bool MRewritingLogsTRVGenerator::buildTriple()
{
    // Numeric triples come from a single randomExactLog call. With option 2 ("either"), a coin
    // toss sends half the questions down this path.
    if (m_options.numericAlgebraic == 0 || (m_options.numericAlgebraic == 2 && randomChance(50)))
        return randomExactLog(base, exponent, argument, 20, true, false);
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        randomLogOperands(base, exponent, argument, 20);
        const MExpression sum = base + exponent + argument;
        const bool quotient = base.nodeType() == MExpression::Quotient ||
                              exponent.nodeType() == MExpression::Quotient ||
                              argument.nodeType() == MExpression::Quotient;
        // A draw is accepted at once unless the triple holds exactly one letter and some member is
        // a fraction.
        if (sum.variableCount(true, true) != 1 || !quotient)
            return true;
        // One letter and a fraction: keep the numbers a student meets when
        // solving within reach.
        double sizes[3] = {largestOf(base), largestOf(exponent), largestOf(argument)};
        std::sort(sizes, sizes + 3);
        const double largest = sizes[2];
        const double middle = sizes[1];
        // Example: sizes sorted to 2, 3, 5 give middle 3 and largest 5. The larger of 3^5=243 and
        // 5^3=125 is 243, far below the bound, so the triple is accepted.
        if (std::max(std::pow(middle, largest), std::pow(largest, middle)) < 429496729.0)
            return true;
    }
    // After kMaxDraws refused draws, buildQuestion sets restart and the question is made again.
    return false;
}

void MRewritingLogsTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    if (!buildTriple()) {
        restart = true;
        return;
    }
    // The question shows the form the student rewrites from: exponential when the answer is
    // logarithmic, and logarithmic otherwise.
    if (m_options.rewriteForm == 1)
        questionContent = MMathList(MMathObject(MEquation(base ^ exponent, argument)));
    else
        questionContent = MMathList(MMathObject(MEquation(makeLog(base, argument), exponent)));
    answerContent = rewrittenEquation(base, exponent, argument);
    signature[0] = int(base.hash());
    signature[1] = int(exponent.hash());
    signature[2] = int(argument.hash());
    // The five wrong arrangements in a random order; one equal to an
    // earlier choice is refused.
    int order[5] = {2, 3, 4, 5, 6};
    // The five wrong arrangements are offered in a new order for each question.
    shuffleInts(order, 5);
    for (int k : order)
        addDeferredChoice(arrangement(k, base, exponent, argument));
}

MMathList MRewritingLogsTRVGenerator::makeWrongAnswer()
{
    const MExpression b = base;
    const MExpression y = exponent;
    MExpression x = argument;
    // When members coincide, several arrangements print the same equation, so x is changed at
    // random to give a choice that differs. Example: b=y=2, x=4 makes the product 4, equal to x,
    // so a random 0 to 20 is used instead.
    if (y.isEquivalent(MExpression(1)) && randomChance(50))
        x = MExpression(1);
    if (b.isEquivalent(y) && randomChance(50)) {
        const MExpression product = b * y;
        x = x.isNotEquivalent(product) ? product : MExpression(randomInt(0, 20));
    }
    if ((b.isEquivalent(y) || b.isEquivalent(x) || y.isEquivalent(x)) && randomChance(50)) {
        if (randomChance(33))
            x = MExpression(10);
        else if (randomChance(50))
            x = logequations::constantE();
        else
            x = MExpression(randomInt(0, 10));
    }
    // Only arrangements 2 to 6 are drawn, so the correct order b, y, x is never returned as a
    // wrong answer.
    return arrangement(randomInt(2, 6), b, y, x);
}

void MRewritingLogsTRVGenerator::updateDirections()
{
    const MRewritingLogsTRVOptionsRecord options = activeOptions();
    // The index comes from the record, whose normalise keeps it in 0 to 2. Option 2 adds no word
    // to the description.
    const char* kinds[3] = {"Numeric ", "Algebraic ", ""};
    const CString kind = kinds[options.numericAlgebraic];
    if (options.rewriteForm == 0) {
        setDefaultDirections("Rewrite each equation in exponential form.");
        setDescription("Rewriting " + kind + "Logarithmic Equations in Exponential Form");
    } else {
        setDefaultDirections("Rewrite each equation in logarithmic form.");
        setDescription("Rewriting " + kind + "Exponential Equations in Logarithmic Form");
    }
    // Multiple-choice tests need a trailing space of 100; it is only reset when it differs.
    if (activeMultipleChoice() && spaceTrailing() != 100)
        setSpaceTrailing(100);
    if (MExpQuestion* q = currentQuestion()) {
        q->setPrompt(options.rewriteForm == 0 ? "Rewrite in exponential form: "
                                              : "Rewrite in logarithmic form: ");
        q->setSpaceTrailing(spaceTrailing());
    }
}
