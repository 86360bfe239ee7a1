/*
 * Builds one question about a random polynomial of degree 2 to 5, with its choices and directions.
 * beginQuestion takes the options and counts the asked parts, then buildQuestion draws the
 * polynomial and builds the question, the answer and a signature. Wrong answers come as deferred
 * choices added at build time and from makeWrongAnswer, which either swaps in another polynomial
 * of the same degree or varies the statements of the present one. updateDirections builds the
 * prompt, the description and the trailing space from the asked parts. Two preset subkinds fix the
 * options for end-behaviour-only and real-zeros-only questions.
 */
#include "generators/polynomials/MGraphPolyFunctionsTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "document/MExpQuestion.h"
#include "util/core/Random.h"
#include "util/core/Scanning.h"

#include <QtGlobal>

#include <vector>

M_IMPLEMENT_SERIAL(MGraphPolyFunctionsTRVGenerator, CObject, 1)

namespace {

MExpression infinity(int sign)
{
    // A single term of the infinity symbol, positive or negative by sign.
    return MExpression(MTerm(MSymbol::Infinity, 1, sign));
}

// A choice of one statement line.
MMathList oneLine(const MMathList& line)
{
    MVerticalList lines;
    lines.addLine(line);
    // The line is wrapped in a one-line vertical list, so a choice has the same shape as a
    // multi-line statement list.
    return MMathList(MMathObject(lines));
}

} // namespace

MGraphPolyFunctionsTRVGenerator::MGraphPolyFunctionsTRVGenerator() : polynomial(0)
{
    kindCode = kKindCode;
    choiceMode = 0;
    // Deferred choices are offered in the order they were made.
    deferredMode = 1;
    zeroSet.setShowMultiplicity(true);
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MGraphPolyFunctionsTRVGenerator::~MGraphPolyFunctionsTRVGenerator() = default;

void MGraphPolyFunctionsTRVGenerator::beginQuestion()
{
    // A file that asks nothing, or for no degree, was given the dialog's
    // rules: the graph, degree 2.
    m_options = activeOptions();
    statementCount = m_options.statementCount();
    // The graph, when asked, counts as one more part, so two statements with graphing give 3.
    partCount = statementCount + (m_options.graphFunction ? 1 : 0);
}

void MGraphPolyFunctionsTRVGenerator::buildQuestion(bool)
{
    beginQuestion();
    MExpression drawn;
    // When no polynomial can be drawn, restart is set and nothing else about the question is
    // built.
    if (!randomPolynomial(drawn)) {
        restart = true;
        return;
    }
    polynomial = drawn;
    questionContent = questionList();
    answerContent = answerList(polynomial, false);
    signature[0] = qint32(polynomial.hash());
    signature[1] = polynomial.degree(false, false);
    // One bit per asked part. Example: graph and zeros give 1 | 4 = 5.
    signature[2] = (m_options.graphFunction ? 1 : 0) | (m_options.stateTurns ? 2 : 0) |
                   (m_options.findZeros ? 4 : 0) | (m_options.stateCrosses ? 8 : 0) |
                   (m_options.stateBounces ? 16 : 0) | (m_options.describeEndBehavior ? 32 : 0);
    addSpecialChoices();
}

void MGraphPolyFunctionsTRVGenerator::addSpecialChoices()
{
    const bool statementsOnly = !m_options.graphFunction && !m_options.asksZeros();
    // Turns only: no deferred choices are added, not even the three variants below.
    if (statementsOnly && m_options.stateTurns && !m_options.describeEndBehavior) {
        // The bare number of turns: makeWrongAnswer offers other numbers.
        return;
    }
    if (statementsOnly && !m_options.stateTurns && m_options.describeEndBehavior) {
        const MExpression up = infinity(1);
        const MExpression down = infinity(-1);
        // All four combinations of plus or minus infinity at the two ends become choices.
        const MExpression pairs[4][2] = {{up, up}, {up, down}, {down, up}, {down, down}};
        auto pairChoice = [this](const MExpression& left, const MExpression& right) {
            MMathList lines = limitLine(-1, left);
            lines.appendLine(limitLine(1, right));
            return oneLine(lines);
        };
        for (const auto& pair : pairs)
            addDeferredChoice(pairChoice(pair[0], pair[1]));
        // Then one pair with a finite end.
        MExpression left = randomChance(50) ? up : down;
        MExpression right = randomChance(50) ? up : down;
        // The extra pair has a finite end at -1, 0 or 1: the left end 40% of the time, otherwise
        // the right end 66% of the remainder (about 40% in all), otherwise both (about 20%).
        if (randomChance(40)) {
            left = MExpression(randomInt(-1, 1));
        } else if (randomChance(66)) {
            right = MExpression(randomInt(-1, 1));
        } else {
            left = MExpression(randomInt(-1, 1));
            right = MExpression(randomInt(-1, 1));
        }
        addDeferredChoice(pairChoice(left, right));
    }
    // Three wrong variants of the question's own polynomial follow.
    for (int i = 0; i < 3; ++i)
        addDeferredChoice(answerList(polynomial, true));
}

MMathList MGraphPolyFunctionsTRVGenerator::makeWrongAnswer()
{
    const bool statementsOnly = !m_options.graphFunction && !m_options.asksZeros();
    if (statementsOnly && m_options.stateTurns && !m_options.describeEndBehavior) {
        MMathList line;
        // Turns only: a bare random integer from 1 to 6.
        line.add(MMathObject(formatCString("%i", randomInt(1, 6))));
        return oneLine(line);
    }
    if (randomChance(40)) {
        const int degree = polynomial.degree(false, false);
        MExpression other;
        // Draws of the same degree are repeated until one is not equivalent to the present
        // polynomial; after kMaxDraws draws, or when makePolynomial fails, restart is set and an
        // empty list is returned.
        for (int draws = 0;; ++draws) {
            const bool negative = randomChance(50);
            if (draws >= kMaxDraws || !makePolynomial(degree, negative, other)) {
                restart = true;
                return MMathList();
            }
            if (!other.isEquivalent(polynomial))
                break;
        }
        // Later variants and comparisons are of this polynomial.
        polynomial = other;
        return answerList(polynomial, false);
    }
    return answerList(polynomial, true);
}

void MGraphPolyFunctionsTRVGenerator::updateDirections()
{
    const MGraphPolyFunctionsTRVOptionsRecord& o = m_options;
    CString description = o.graphFunction ? "Graphing Polynomials" : "Graphs of Polynomials";
    if (o.stateTurns)
        description += ", # Turns";
    if (o.findZeros)
        description += ", Real Zeros";
    if (o.stateCrosses)
        description += ", X-int. Crosses";
    if (o.stateBounces)
        description += ", X-int. No Crosses";
    if (o.describeEndBehavior)
        description += ", End Behavior";

    // The phrases in order T, Z, X, E, G; X counts once for both kinds of
    // intercept.
    enum Phrase
    {
        Turns,
        Zeros,
        Intercepts,
        EndBehavior,
        Graph
    };
    // Phrases are appended in the fixed order turns, zeros, intercepts, end behaviour, graph,
    // which the sentence cases below rely on.
    std::vector<std::pair<Phrase, CString>> phrases;
    if (o.stateTurns)
        phrases.emplace_back(Turns, "state the maximum number of turns the graph could make");
    if (o.findZeros)
        phrases.emplace_back(
            Zeros, "determine the real zeros and state the multiplicity of any repeated zeros");
    if (o.stateCrosses && o.stateBounces)
        phrases.emplace_back(Intercepts,
                             "list the x-intercepts where the graph crosses the x-axis and those "
                             "where it does not cross the x-axis");
    else if (o.stateCrosses)
        phrases.emplace_back(Intercepts, "list the x-intercepts where the graph crosses the x-axis");
    else if (o.stateBounces)
        phrases.emplace_back(Intercepts,
                             "list the x-intercepts where the graph does not cross the x-axis");
    if (o.describeEndBehavior)
        phrases.emplace_back(EndBehavior, "describe the end behavior");
    if (o.graphFunction)
        phrases.emplace_back(Graph, "sketch the graph");

    CString directions;
    const int n = int(phrases.size());
    // A single phrase is a verb phrase about each function. End behaviour and graph read as
    // "<phrase> of each function."; the others as "For each function, <phrase>.".
    if (n == 1 && phrases[0].first != EndBehavior && phrases[0].first != Graph) {
        directions = "For each function, " + phrases[0].second + ".";
    } else if (n == 1) {
        directions = capitalizeFirst(phrases[0].second + " of each function.");
    } else if (n == 2 && phrases[0].first == EndBehavior && phrases[1].first == Graph) {
        directions = capitalizeFirst(phrases[0].second + " and " + phrases[1].second +
                                     " of each function.");
    } else if (n == 2) {
        directions = "For each function, " + phrases[0].second + " and " + phrases[1].second + ".";
    } else if (n > 2) {
        directions = "For each function: ";
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                directions += ", ";
            if (i == n - 1)
                directions += "and ";
            directions += formatCString("(%i) %s", i + 1, phrases[size_t(i)].second.constData());
        }
        directions += ".";
    }
    setDefaultDirections(directions);
    setDescription(description);

    // 480 with graphing on a provided blank graph. Without graphing, 700 per statement: 3
    // statements give 2100. Graphing free-hand gives at least 2400: 7 statements give 2800.
    int space = 480;
    if (!o.graphFunction)
        space = 700 * statementCount;
    else if (!o.provideBlankGraph)
        space = qMax(400 * statementCount, 2400);
    setSpaceTrailing(space);
    // The question already on show gets the same prompt and space.
    if (MExpQuestion* q = currentQuestion()) {
        q->setPrompt(directions.constData());
        q->setSpaceTrailing(space);
    }
}

M_IMPLEMENT_PRESET_SUBKIND(MPolynomialEndBehaviorTRVGenerator, MGraphPolyFunctionsTRVGenerator)
{
    // End behaviour alone, over degrees 2 to 5, with no graphs; optionsToDialog passes the preset
    // on to the dialog.
    record.useDegree2 = record.useDegree3 = record.useDegree4 = record.useDegree5 = 1;
    record.provideBlankGraph = 0;
    record.graphFunction = 0;
    record.stateTurns = 0;
    record.findZeros = 0;
    record.stateCrosses = 0;
    record.stateBounces = 0;
    record.describeEndBehavior = 1;
    record.provideFunctionGraph = 0;
    optionsToDialog();
}

M_IMPLEMENT_PRESET_SUBKIND(MPolynomialRealZerosTRVGenerator, MGraphPolyFunctionsTRVGenerator)
{
    record.useDegree2 = record.useDegree3 = record.useDegree4 = record.useDegree5 = 1;
    record.provideBlankGraph = 0;
    record.graphFunction = 0;
    record.stateTurns = 0;
    record.findZeros = 1;
    record.stateCrosses = 0;
    record.stateBounces = 0;
    record.describeEndBehavior = 0;
    // Real zeros alone, with the function's graph provided.
    record.provideFunctionGraph = 1;
    optionsToDialog();
}
