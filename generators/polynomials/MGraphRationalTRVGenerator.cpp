/*
 * Makes one rational-function graphing question from the options. beginQuestion takes the active
 * options and the weight of the asked properties. buildQuestion draws a function, fills the
 * question and the answer, sets the signature, and queues reciprocal functions as deferred wrong
 * choices. makeWrongAnswer draws further random functions. updateDirections builds the prompt,
 * directions, description and trailing space from the same options and weight. When a draw bound
 * is hit, restart is set so the question is drawn anew.
 */
#include "generators/polynomials/MGraphRationalTRVGenerator.h"

#include "document/MExpQuestion.h"
#include "util/core/Scanning.h"

#include <QtGlobal>

#include <utility>
#include <vector>

M_IMPLEMENT_SERIAL(MGraphRationalTRVGenerator, CObject, 1)

MGraphRationalTRVGenerator::MGraphRationalTRVGenerator() : function(0)
{
    kindCode = kKindCode;
    choiceMode = 0;
    deferredMode = 1;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MGraphRationalTRVGenerator::~MGraphRationalTRVGenerator() = default;

void MGraphRationalTRVGenerator::beginQuestion()
{
    // A file that asks nothing was given the dialog's rule: the graph.
    m_options = activeOptions();
    // The weight is stored on the generator so that updateDirections can choose the wording and
    // the space from it.
    answerWeight = m_options.answerWeight();
}

void MGraphRationalTRVGenerator::buildQuestion(bool)
{
    beginQuestion();
    // The count starts again for each question, so its first wrong answers use the question's own
    // form.
    m_wrongAnswers = 0;
    MExpression drawn;
    if (!makeRationalFunction(false, drawn)) {
        restart = true;
        return;
    }
    function = drawn;
    questionContent = questionList();
    answerContent = answerList(function);
    signature[0] = qint32(function.hash());
    // The numerator's degree; the simple form a / (x - h) + k has
    // constant numerators.
    MExpression top;
    // When the numerator cannot be taken, the second signature entry is 0.
    signature[1] = function.getNumerator(top) ? top.degree(false, false) : 0;

    // The reciprocal, and without graphing the reciprocals of its parts.
    MExpression numerator;
    MExpression denominator;
    function.splitFraction(numerator, denominator);
    // The reciprocal is the first wrong choice; for example, (x - 1) / (x + 2) yields (x + 2) / (x
    // - 1).
    addDeferredChoice(answerList(denominator / numerator));
    if (!m_options.graphFunction) {
        addDeferredChoice(answerList(MExpression(1) / numerator));
        addDeferredChoice(answerList(MExpression(1) / denominator));
    }
}

MMathList MGraphRationalTRVGenerator::makeWrongAnswer()
{
    ++m_wrongAnswers;
    MExpression other;
    // From the 201st wrong answer of a question onward, forceGeneral is true, so the simple form
    // gives way to general functions.
    if (!makeRationalFunction(m_wrongAnswers > kSimpleWrongAnswers, other)) {
        restart = true;
        return MMathList();
    }
    return answerList(other);
}

void MGraphRationalTRVGenerator::updateDirections()
{
    const MGraphRationalTRVOptionsRecord& o = m_options;
    const CString kind = o.complexity == 1 ? "General" : "Simple";
    const std::pair<int, const char*> names[] = {
        {o.findDiscontinuities, "points of discontinuity"},
        {o.findHoles, "holes"},
        {o.findIntercepts, "intercepts"},
        {o.findHorizontalAsymptote, "horizontal asymptote"},
        {o.findDomain, "domain"},
        {o.describeVerticalAsymptotes, "limit behavior at all vertical asymptotes"},
        {o.findEndBehaviorAsymptote, "end behavior asymptote"},
    };
    std::vector<CString> asked;
    for (const auto& [flag, name] : names)
        if (flag)
            asked.emplace_back(name);
    // "a", "a and b", "a, b, and c".
    CString list;
    // Trace: with one item the list is just "domain"; with two it is "holes and intercepts"; with
    // three it is "holes, intercepts, and domain".
    for (size_t i = 0; i < asked.size(); ++i) {
        if (i > 0)
            list += asked.size() == 2 ? " " : ", ";
        if (i > 0 && i + 1 == asked.size())
            list += "and ";
        list += asked[i];
    }
    const CString capitalised = capitalizeFirst(list);

    CString prompt, directions, description;
    if (o.graphFunction && answerWeight == 0) {
        prompt = "Graph: ";
        directions = "Graph each function.";
        description = "Graphing " + kind + " Rational Functions";
    } else if (o.graphFunction) {
        prompt = "Find the " + list + ".  Then graph: ";
        directions = "For each function, identify the " + list + ".  Then sketch the graph.";
        // Long lists get a generic title; for example, "holes and intercepts" has 20 characters,
        // which is over 15.
        description = list.GetLength() > 15
                          ? "Graphing & Properties of " + kind + " Rational Functions"
                          : kind + " Rational Functions: Graphing + Finding " + capitalised;
    } else {
        prompt = "Find the " + list + ": ";
        directions = "For each function, identify the " + list + ".";
        description = list.GetLength() > 30 ? "Properties of " + kind + " Rational Functions"
                                            : kind + " Rational Functions: " + capitalised;
    }
    setDefaultDirections(directions);
    setDescription(description);

    // Trailing space: 480 with graphing and a blank graph. Without graphing it is 400 per unit of
    // weight, so weight 3 gives 1200. With graphing but no blank graph it is at least 2400, so
    // max(1200, 2400) = 2400.
    int space = 480;
    if (!o.graphFunction)
        space = 400 * answerWeight;
    else if (!o.provideBlankGraph)
        space = qMax(400 * answerWeight, 2400);
    setSpaceTrailing(space);
    // The question already being built gets the same prompt and space as the defaults.
    if (MExpQuestion* q = currentQuestion()) {
        q->setPrompt(prompt.constData());
        q->setSpaceTrailing(space);
    }
}
