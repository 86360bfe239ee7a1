/*
 * Builds each circle question. buildQuestion reads the options, draws the question form and a
 * random circle, then asks questionText for the shown equation and answerFor for the answer,
 * restarting when the circle cannot be drawn. When a blank graph is given, questionText also fills
 * the two member graphs; buildQuestion hands them to the current question through release and
 * clears whatever is left. makeWrongAnswer perturbs the circle and rebuilds its answer through the
 * same answerFor, or, for a bare radius, draws plausible numbers, while addValueChoices adds
 * deferred choices derived from the true radius. updateDirections builds the prompt, directions
 * and description from the asked properties.
 */
#include "generators/conics/MPropertiesCircleTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/RandomValues.h"
#include "generators/conics/ConicPropertyFigures.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

using namespace conic_properties;

namespace {

MExpression simplified(MExpression e)
{
    // Works on a by-value copy, so the caller's expression is left unchanged.
    e.simplify(600);
    return e;
}

// A one-line block has the same shape as a bare-radius answer from answerBlock, so value choices
// look like the true answer.
MMathList oneLineBlock(const MExpression& value)
{
    MVerticalList lines;
    lines.addLine(MMathObject(value));
    return blockList(lines);
}

// addValueChoices offers r²/2 only when the simplified value passes this test, so sums, products,
// quotients, powers and roots are rejected.
bool isSingleTerm(const MExpression& e)
{
    switch (e.nodeType()) {
    case MExpression::Sum:
    case MExpression::Product:
    case MExpression::Quotient:
    case MExpression::Power:
    case MExpression::Root:
        return false;
    default:
        return true;
    }
}

} // namespace

M_IMPLEMENT_SERIAL(MPropertiesCircleTRVGenerator, CObject, 1)

MPropertiesCircleTRVGenerator::MPropertiesCircleTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    deferredMode = 1;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MPropertiesCircleTRVGenerator::~MPropertiesCircleTRVGenerator() = default;

// True only when the radius is the one property asked and nothing is sketched, that is, when the
// answer is a single value. Only then are value choices and number-like wrong answers used.
bool MPropertiesCircleTRVGenerator::bareRadius() const
{
    return m_options.propertyCount() == 1 && m_options.identifyRadius && !m_options.sketchGraph;
}

void MPropertiesCircleTRVGenerator::buildQuestion(bool)
{
    // Copied into m_options so that the later makeWrongAnswer and updateDirections calls see the
    // record this question was built with.
    m_options = activeOptions();
    const MPropertiesCircleTRVOptionsRecord& o = m_options;
    // Graphs left from an earlier build are dropped before questionText may create new ones.
    m_studentGraph.reset();
    m_answerGraph.reset();
    m_questionForm = drawQuestionForm(o.givenForm);

    const int range = o.sketchGraph ? kRange : 0;
    const bool drawnIntegerCenter = randomChance(85);
    // When the student sketches without identifying the center, the center is always an integer;
    // otherwise it is an integer 85% of the time.
    const bool integerCenter = drawnIntegerCenter || (o.sketchGraph && !o.identifyCenter);
    const bool integerRadius = randomChance(65);
    // Only the general and shuffled forms pass 800 as the limit; standard form passes 0.
    const int limit = m_questionForm != kStandardForm ? 800 : 0;
    m_conic = makeRandomCircle(range, o.centerAtOrigin != 0, integerCenter, integerRadius, limit,
                               true);
    // A circle the window cannot hold (the maker keeps its last draw at its
    // bound) has no graph: the question is made again.
    if (o.sketchGraph && !m_conic.fitsOnGraph(kRange)) {
        restart = true;
        return;
    }

    questionContent = questionText();
    answerContent = answerFor(m_conic, o);
    // An empty answer means the sketch drew nothing, so the question is made again.
    if (answerContent.getCount() == 0) {
        restart = true;
        return;
    }
    // The signature is keyed on the circle alone.
    m_conic.hashKey(&signature[0], &signature[1], &signature[2]);

    // Trailing space is 480 with a given graph, 700 per property without a sketch, and at least
    // 2400 when the student sketches without a given graph. Example: two properties, a sketch and
    // no given graph give max(800, 2400) = 2400.
    int space = 480;
    if (!o.sketchGraph)
        space = 700 * o.propertyCount();
    else if (!o.provideGraph)
        space = qMax(400 * o.propertyCount(), 2400);
    setSpaceTrailing(space);

    if (o.sketchGraph && o.provideGraph) {
        if (MExpQuestion* q = currentQuestion()) {
            // release passes ownership of each graph to the question. With no current question,
            // the graphs stay here and the resets below delete them.
            if (m_studentGraph)
                q->setWorkShape(m_studentGraph.release());
            if (m_answerGraph)
                q->setAnswerShape(m_answerGraph.release());
        }
    }
    m_studentGraph.reset();
    m_answerGraph.reset();
    // Runs after m_conic and m_options are both set for this question, since it reads both.
    addValueChoices();
}

MMathList MPropertiesCircleTRVGenerator::questionText()
{
    MEquation equation;
    switch (m_questionForm) {
    case kStandardForm:
        equation = m_conic.standardForm();
        break;
    case kGeneralForm:
        equation = m_conic.generalFormEquation();
        break;
    default:
        equation = m_conic.shuffledEquation();
        break;
    }
    // The extra parentheses make this a variable definition rather than a function declaration.
    MMathList list((MMathObject(equation)));
    // The blank graph and its overlay only where a question takes them.
    if (m_options.provideGraph && m_options.sketchGraph) {
        m_studentGraph.reset(newGraph(kWorkSize));
        m_answerGraph.reset(newGraph(kWorkSize));
        // Elements already in the graph are counted, so turnIntoOverlay is told where the answer's
        // own drawing starts.
        const int built = m_answerGraph->elementCount();
        drawAnswerGraph(m_answerGraph.get(), m_conic, m_options, kWorkSize);
        turnIntoOverlay(m_answerGraph.get(), built);
    }
    return list;
}

bool MPropertiesCircleTRVGenerator::drawAnswerGraph(
    MGeometryGraph* graph, const MConicCircle& circle,
    const MPropertiesCircleTRVOptionsRecord& options, double size)
{
    // With a sketch, a circle that draws nothing returns false before anything else is added; the
    // center is marked only in the sketch case.
    if (options.sketchGraph) {
        if (!circle.drawOnGraph(graph))
            return false;
        if (options.markOnGraph)
            circle.drawCenter(graph, kBlue);
    }
    // The block goes beside the graph only when a property is asked, so a sketch-only answer is
    // the bare curve.
    if (options.propertyCount() > 0)
        addBlockBeside(graph, answerBlock(circle, options), size);
    return true;
}

MMathList MPropertiesCircleTRVGenerator::answerFor(const MConicCircle& circle,
                                                   const MPropertiesCircleTRVOptionsRecord& options)
{
    if (!options.sketchGraph)
        return answerBlock(circle, options);
    // The graph is owned here and deleted on return, after graphList has built the answer from it.
    std::unique_ptr<MGeometryGraph> graph(newGraph(kAnswerSize));
    // Nothing drawn (a circle outside the window): no answer.
    if (!drawAnswerGraph(graph.get(), circle, options, kAnswerSize))
        return MMathList();
    return graphList(*graph);
}

MMathList
MPropertiesCircleTRVGenerator::answerBlock(const MConicCircle& circle,
                                           const MPropertiesCircleTRVOptionsRecord& options)
{
    // Labels appear once two properties are listed or the block stands beside a graph.
    const bool labelled = options.propertyCount() > 1 || options.sketchGraph;
    MVerticalList lines;
    if (options.identifyCenter) {
        MMathList line;
        if (labelled)
            line.add(MMathObject("Center: "));
        line.add(MMathObject(circle.center()));
        lines.addLine(line);
    }
    if (options.identifyRadius) {
        MMathList line;
        if (labelled)
            line.add(MMathObject("Radius: "));
        line.add(MMathObject(circle.radius()));
        lines.addLine(line);
    }
    // With no property asked, the built lines are dropped and an empty list is returned;
    // drawAnswerGraph checks the count before asking for a block.
    if (options.propertyCount() == 0)
        return MMathList();
    return blockList(lines);
}

// For a bare radius r, adds r² 90% of the time and r²/2 80% of the time, each kept only when no
// number in it exceeds 100. Example: r = 3 gives 9, and gives 9/2 only if that passes
// isSingleTerm.
void MPropertiesCircleTRVGenerator::addValueChoices()
{
    if (!bareRadius())
        return;
    const MExpression r = m_conic.radius();
    if (randomChance(90)) {
        const MExpression v = simplified(r * r);
        if (!v.hasNumberLargerThan(100.0))
            addDeferredChoice(oneLineBlock(v));
    }
    if (randomChance(80)) {
        const MExpression v = simplified(r * r / MExpression(2));
        if (!v.hasNumberLargerThan(100.0) && isSingleTerm(v))
            addDeferredChoice(oneLineBlock(v));
    }
}

MMathList MPropertiesCircleTRVGenerator::makeWrongAnswer()
{
    // A bare radius gets a whole number from 1 to 9 75% of the time; otherwise it gets the
    // simplified square root of a number from 2 to 85.
    if (bareRadius()) {
        if (randomChance(75))
            return oneLineBlock(randomNumberExpression(1, 9, kIntegerKind, true));
        const int radicand = randomInt(2, 85);
        return oneLineBlock(simplified(makeSquareRoot(MExpression(radicand))));
    }
    // Up to kMaxPerturbations perturbed circles are tried; a candidate is skipped when it cannot
    // fit the graph or its answer is empty. When every try fails, the question is flagged for a
    // restart and an empty choice is returned.
    for (int i = 0; i < kMaxPerturbations; ++i) {
        MConicCircle candidate(m_conic);
        candidate.perturb();
        if (m_options.sketchGraph && !candidate.fitsOnGraph(kRange))
            continue;
        const MMathList answer = answerFor(candidate, m_options);
        if (answer.getCount() > 0)
            return answer;
    }
    restart = true;
    return MMathList();
}

void MPropertiesCircleTRVGenerator::updateDirections()
{
    const MPropertiesCircleTRVOptionsRecord& o = m_options;
    const CString phrase =
        propertiesPhrase({{o.identifyCenter != 0, "center"}, {o.identifyRadius != 0, "radius"}});
    // The phrase length chooses between a specific and a generic description: over 15 characters
    // with a sketch, or over 30 without, gives the generic title.
    const int length = phrase.toQString().length();
    CString prompt;
    // A sketch-only question names the given form instead of any properties.
    if (o.sketchGraph && o.propertyCount() == 0) {
        prompt = "Graph: ";
        setDefaultDirections("Graph each equation.");
        setDescription(CString("Graphing Circles Given ") + formName(o.givenForm));
    } else if (o.sketchGraph) {
        prompt = CString("Graph then find the ") + phrase + CString(": ");
        setDefaultDirections(CString("Identify the ") + phrase +
                             CString(" of each.  Then sketch the graph."));
        setDescription(length > 15 ? CString("Circles: Graphing + Finding Properties")
                                   : CString("Circles: Graphing + Finding the ") + phrase);
    } else {
        prompt = CString("Find the ") + phrase + CString(": ");
        setDefaultDirections(CString("Identify the ") + phrase + CString(" of each."));
        setDescription(length > 30 ? CString("Finding Properties of Circles")
                                   : CString("Circles: Find the ") + phrase);
    }
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(prompt.constData());
}
