/*
 * Builds "evaluate the logarithm" questions. buildQuestion copies the active options, resets base,
 * value, argument and the undefined flag, then drawLogParameters fills them. Exact questions take
 * all three from randomExactLog; approximate ones pick a base and an argument and compute the
 * value numerically, rounded to the thousandth. The question shows log_b(x), the answer is the
 * value or "Undefined", and the three hashes form the signature. makeWrongAnswer in exact mode
 * draws again into the same members, so it has to run after buildQuestion has stored its content.
 */
#include "generators/explog/MEvaluateLogsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "generators/explog/LogDraws.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>

namespace {

// A value to the thousandth as a decimal number; a whole value as an
// integer.
MExpression decimalNumber(double v)
{
    // Values the check takes as whole become integers, so a rounded 3.000 is stored as 3 and not
    // as a decimal.
    if (isNearlyInteger(v, 400))
        return MExpression(roundToInt(v));
    return MExpression(v);
}

// Takes its argument by value, so the member it is built from, such as value in -value, stays
// unsimplified and unchanged.
MExpression simplifiedCopy(MExpression e)
{
    e.simplifyWith(600);
    return e;
}

} // namespace

M_IMPLEMENT_SERIAL(MEvaluateLogsTRVGenerator, CObject, 1)

MEvaluateLogsTRVGenerator::MEvaluateLogsTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    deferredMode = 1;
    // buildQuestion sets these three back to -1 before every draw, so a failed draw never leaves
    // parts of an older question behind.
    base = MExpression(-1);
    value = MExpression(-1);
    argument = MExpression(-1);
}

MEvaluateLogsTRVGenerator::~MEvaluateLogsTRVGenerator() = default;

bool MEvaluateLogsTRVGenerator::drawLogParameters()
{
    // The slider position becomes the largest number; the default position 4 gives 7.
    const int largest = largestNumber(m_options.numRange);
    // Decided before the draw: randomExactLog receives it in exact mode, and approximate mode uses
    // it only after the value is computed.
    undefinedAnswer = m_options.includeUndefined && randomChance(10);
    if (m_options.complexity == MEvaluateLogsOptionsRecord::kExact) {
        if (!randomExactLog(base, value, argument, largest, m_options.allowFractions != 0,
                            undefinedAnswer))
            return false;
    } else {
        // The cases follow the base buttons: 10, e, 10 or e. The default covers "any base" and
        // sometimes still picks 10 or e before drawing a whole base from 2 up to largest.
        switch (m_options.baseChoice) {
        case MEvaluateLogsOptionsRecord::kBase10:
            base = MExpression(10);
            break;
        case MEvaluateLogsOptionsRecord::kBase10OrE:
            base = randomChance(50) ? MExpression(10) : MExpression("e");
            break;
        case MEvaluateLogsOptionsRecord::kBaseE:
            base = MExpression("e");
            break;
        default:
            if (randomChance(5))
                base = MExpression(10);
            else if (randomChance(5))
                base = MExpression("e");
            else
                base = MExpression(randomInt(2, largest));
            break;
        }
        // With largest 7 the argument is either an integer bounded by 70 or a decimal bounded by
        // 7.
        if (randomChance(60))
            argument = randomNumberExpression(1, 10 * largest, kIntegerKind, true);
        else
            argument = randomNumberExpression(1, largest, kDecimalKind, true);
        double v = 0;
        // A failed or non-finite evaluation ends the draw, and the caller then makes the question
        // again.
        if (!makeLog(base, argument).evaluate(v) || !std::isfinite(v))
            return false;
        // For example, log_10(50) = 1.69897... is stored as 1.699.
        value = decimalNumber(roundToFraction(v, 1000));
        // Negating after the value is computed shows log_b(-x) while value keeps log_b(x), as the
        // header describes.
        if (undefinedAnswer)
            argument = -argument;
    }
    // Both branches simplify here, so the display and the signature hashes use the same forms.
    base.simplifyWith(600);
    value.simplifyWith(600);
    argument.simplifyWith(600);
    return true;
}

void MEvaluateLogsTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    undefinedAnswer = false;
    base = MExpression(-1);
    value = MExpression(-1);
    argument = MExpression(-1);
    // On failure the content stays unset and restart asks for the question to be made again.
    if (!drawLogParameters()) {
        restart = true;
        return;
    }
    questionContent = MMathList(MMathObject(makeLog(base, argument)));
    answerContent = undefinedAnswer ? MMathList(MMathObject("Undefined")) : valueList(value);
    signature[0] = qint32(base.hash());
    signature[1] = qint32(value.hash());
    signature[2] = qint32(argument.hash());

    // The special wrong choices, offered in this order before the others.
    if (m_options.includeUndefined && randomChance(40))
        addDeferredChoice(CString("Undefined"));
    // The exact-only wrong choices are -v, x/b, and ±1/v when fractions are allowed; the zero
    // checks keep divisors nonzero. For log_2(8) = 3 they are -3, 4, 1/3 and -1/3.
    if (m_options.complexity == MEvaluateLogsOptionsRecord::kExact) {
        if (randomChance(60))
            addDeferredChoice(simplifiedCopy(-value));
        if (randomChance(80) && base.isNotEquivalent(MExpression(0)))
            addDeferredChoice(simplifiedCopy(argument / base));
        if (m_options.allowFractions) {
            if (randomChance(80) && value.isNotEquivalent(MExpression(0)))
                addDeferredChoice(simplifiedCopy(MExpression(1) / value));
            if (randomChance(80) && value.isNotEquivalent(MExpression(0)))
                addDeferredChoice(simplifiedCopy(MExpression(-1) / value));
        }
    }

    // Once a set has made a multiple-choice question it keeps the short
    // space below its questions.
    if (activeMultipleChoice())
        setSpaceTrailing(100);
}

MMathList MEvaluateLogsTRVGenerator::makeWrongAnswer()
{
    // Undefined draws are skipped, because "Undefined" is already offered as a choice of its own;
    // a failed draw or kMaxDraws undefined ones in a row restart the question.
    if (m_options.complexity == MEvaluateLogsOptionsRecord::kExact) {
        // The value of another logarithm drawn alike; this overwrites the
        // question's parameters, which are no longer needed.
        for (int draw = 0; draw < kMaxDraws; ++draw) {
            if (!drawLogParameters())
                break;
            if (!undefinedAnswer)
                return MMathList(MMathObject(value));
        }
        restart = true;
        return MMathList();
    }
    double v = 0;
    if (!value.evaluate(v)) {
        restart = true;
        return MMathList();
    }
    // Approximate distractors come from the current value, and non-finite results restart the
    // question.
    const double wrong = randomDistractorValue(v, 0.1, 0.001, 0.5, -100, 100, -100, 4);
    if (!std::isfinite(wrong)) {
        restart = true;
        return MMathList();
    }
    // Rounded and shown like the answer, so wrong choices carry the same three places.
    return valueList(decimalNumber(roundToFraction(wrong, 1000)));
}

MMathList MEvaluateLogsTRVGenerator::valueList(const MExpression& v) const
{
    // Approximations are to the thousandth, and show it: 0.970, 2.000.
    double approximate = 0;
    // Only approximate values that evaluate get the rounded decimal list; exact values are shown
    // as the expression.
    if (m_options.complexity != MEvaluateLogsOptionsRecord::kExact && v.evaluate(approximate))
        return roundedDecimalList(approximate, 3);
    return MMathList(MMathObject(v));
}

void MEvaluateLogsTRVGenerator::updateDirections()
{
    // Reads activeOptions rather than m_options, which holds the settings of the last question
    // built.
    const MEvaluateLogsOptionsRecord options = activeOptions();
    const char* prompt = nullptr;
    if (options.complexity == MEvaluateLogsOptionsRecord::kExact) {
        prompt = "Evaluate: ";
        setDefaultDirections("Evaluate each expression.");
        setDescription("Evaluating Logarithms Exactly");
    } else {
        // Indexed by baseChoice in the record's order: 10, e, 10 or e, any base.
        static const char* const kinds[4] = {" Common Logarithms", " Natural Logarithms",
                                             " Common and Natural Logarithms",
                                             " Logarithms of Any Base"};
        prompt = "Approximate to the nearest thousandth: ";
        setDefaultDirections("Use a calculator to approximate each to the nearest thousandth.");
        setDescription(CString("Approximating") + CString(kinds[options.baseChoice]));
    }
    // The prompt also goes to the current question, if there is one.
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(prompt);
}
