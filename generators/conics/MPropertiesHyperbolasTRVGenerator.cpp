/*
 * Builds "properties of hyperbolas" questions. buildQuestion reads the options, draws the equation
 * form and then a random hyperbola, and starts over when the curve is invalid or does not fit the
 * window. It then builds the question text (which also prepares the blank work graph and its
 * overlay) and the answer through answerFor. answerFor and answerBlock are static, so
 * makeWrongAnswer reuses them on perturbed copies of m_variedConic. updateDirections rewrites the
 * prompt, directions and description from the asked properties. Length lines are shared with the
 * ellipse generator, so both topics word them the same way.
 */
#include "generators/conics/MPropertiesHyperbolasTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/conics/ConicPropertyFigures.h"
#include "generators/conics/MPropertiesEllipseTRVGenerator.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/Random.h"

using namespace conic_properties;

namespace {

MExpression simplified(MExpression e)
{
    e.simplify(600);
    return e;
}

// Wraps one line in a block, so wrong values for a single-value question have the same block shape
// as answerBlock's output.
MMathList oneLineBlock(const MMathList& line)
{
    MVerticalList lines;
    lines.addLine(line);
    return blockList(lines);
}

// When stacked, the two points form a vertical pair to keep the block narrow beside a graph;
// otherwise they sit inline, separated by a comma.
void addPointPair(MMathList& line, const MOrderedPair& first, const MOrderedPair& second,
                  bool stacked)
{
    if (stacked) {
        MVerticalList pair;
        pair.addLine(MMathObject(first));
        pair.addLine(MMathObject(second));
        line.add(MMathObject(pair));
        return;
    }
    line.add(MMathObject(first));
    line.add(MMathObject(", "));
    line.add(MMathObject(second));
}

MMathList lengthLine(const MExpression& length)
{
    return MPropertiesEllipseTRVGenerator::lengthLine(length);
}

} // namespace

M_IMPLEMENT_SERIAL(MPropertiesHyperbolasTRVGenerator, CObject, 1)

MPropertiesHyperbolasTRVGenerator::MPropertiesHyperbolasTRVGenerator()
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Properties of Hyperbolas");
}

MPropertiesHyperbolasTRVGenerator::~MPropertiesHyperbolasTRVGenerator() = default;

bool MPropertiesHyperbolasTRVGenerator::openingAlone() const
{
    // With opening as the only property and no sketch there are just two possible directions,
    // which is why buildQuestion then offers two choices.
    return !m_options.sketchGraph && m_options.propertyCount() == 1 && m_options.identifyOpening;
}

bool MPropertiesHyperbolasTRVGenerator::axisLengthAlone() const
{
    return !m_options.sketchGraph && m_options.propertyCount() == 1 &&
           (m_options.identifyTransverseAxis || m_options.identifyConjugateAxis);
}

MHyperbola MPropertiesHyperbolasTRVGenerator::drawConic() const
{
    const MPropertiesHyperbolasTRVOptionsRecord& o = m_options;
    const int range = o.sketchGraph ? kRange : 0;
    // Passes 100, 0 or 50 as upDown for the up/down, left/right or either orientation.
    const int upDown = o.orientation == MPropertiesHyperbolasTRVOptionsRecord::kUpDown      ? 100
                       : o.orientation == MPropertiesHyperbolasTRVOptionsRecord::kLeftRight ? 0
                                                                                            : 50;
    const int limit = m_questionForm != kStandardForm ? 800 : 0;
    return makeRandomHyperbola(range, upDown, o.centerAtOrigin != 0, false, limit, false);
}

void MPropertiesHyperbolasTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    const MPropertiesHyperbolasTRVOptionsRecord& o = m_options;
    m_studentGraph.reset();
    m_answerGraph.reset();
    // The form is drawn before the conic, because drawConic reads m_questionForm for its limit.
    m_questionForm = drawQuestionForm(o.givenForm);
    m_conic = drawConic();
    // A hyperbola the window cannot hold (the maker keeps its last draw at
    // its bound) has no graph: the question is made again.
    if (!m_conic.isValid() || (o.sketchGraph && !m_conic.fitsOnGraph(kRange))) {
        restart = true;
        return;
    }
    // Wrong answers start from this question's own hyperbola, and the attempt counter restarts
    // with it.
    m_variedConic = m_conic;
    m_wrongChoiceAttempts = 0;
    choiceCount = openingAlone() ? 2 : 5;

    questionContent = questionText();
    answerContent = answerFor(m_conic, o);
    // An empty answer means the curve drew nothing in the answer graph, so the question is made
    // again.
    if (answerContent.getCount() == 0) {
        restart = true;
        return;
    }
    m_conic.hashKey(&signature[0], &signature[1], &signature[2]);

    // Trailing space, for example: no sketch with 3 properties gives 2100; a sketch without a
    // provided graph and 2 properties gives max(800, 2400) = 2400; a provided graph gives 480.
    int space = 480;
    if (!o.sketchGraph)
        space = 700 * o.propertyCount();
    else if (!o.provideGraph)
        space = qMax(400 * o.propertyCount(), 2400);
    setSpaceTrailing(space);

    // Releasing hands the graphs to the question; the resets afterwards drop any graphs not handed
    // over, such as when there is no current question.
    if (o.sketchGraph && o.provideGraph) {
        if (MExpQuestion* q = currentQuestion()) {
            if (m_studentGraph)
                q->setWorkShape(m_studentGraph.release());
            if (m_answerGraph)
                q->setAnswerShape(m_answerGraph.release());
        }
    }
    m_studentGraph.reset();
    m_answerGraph.reset();
}

MMathList MPropertiesHyperbolasTRVGenerator::questionText()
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
    // The extra parentheses make this a variable built from the object, not a function
    // declaration.
    MMathList list((MMathObject(equation)));
    // The blank graph and its overlay only where a question takes them.
    if (m_options.provideGraph && m_options.sketchGraph) {
        m_studentGraph.reset(newGraph(kWorkSize));
        m_answerGraph.reset(newGraph(kWorkSize));
        // Counts what newGraph already put in the graph, so turnIntoOverlay converts only the
        // elements drawn after it.
        const int built = m_answerGraph->elementCount();
        drawAnswerGraph(m_answerGraph.get(), m_conic, m_options, kWorkSize);
        turnIntoOverlay(m_answerGraph.get(), built);
    }
    return list;
}

bool MPropertiesHyperbolasTRVGenerator::drawAnswerGraph(
    MGeometryGraph* graph, const MHyperbola& hyperbola,
    const MPropertiesHyperbolasTRVOptionsRecord& options, double size)
{
    // The central rectangle and asymptotes are drawn in grey before the curve, only when a sketch
    // is asked.
    const bool guides = options.sketchGraph && options.drawCentralRectangle;
    if (options.sketchGraph) {
        if (guides) {
            hyperbola.drawCentralRectangle(graph, kGrey);
            hyperbola.drawAsymptotes(graph, kGrey);
        }
        // False when the curve draws nothing; the marks and the block are then skipped.
        if (!hyperbola.drawOnGraph(graph))
            return false;
    }
    if (options.markOnGraph) {
        if (options.identifyVertices)
            hyperbola.drawVertices(graph, kBlue);
        if (options.identifyFoci)
            hyperbola.drawFoci(graph, kBlue);
        // Asymptotes are not drawn a second time when the guides already drew them.
        if (options.identifyAsymptotes && !guides)
            hyperbola.drawAsymptotes(graph, kGrey);
    }
    // The block goes beside the graph only when some property is asked; a pure sketch has just the
    // curve.
    if (options.propertyCount() > 0)
        addBlockBeside(graph, answerBlock(hyperbola, options), size);
    return true;
}

MMathList
MPropertiesHyperbolasTRVGenerator::answerFor(const MHyperbola& hyperbola,
                                             const MPropertiesHyperbolasTRVOptionsRecord& options)
{
    // Without a sketch the answer is the block alone, with no graph.
    if (!options.sketchGraph)
        return answerBlock(hyperbola, options);
    std::unique_ptr<MGeometryGraph> graph(newGraph(kAnswerSize));
    if (!drawAnswerGraph(graph.get(), hyperbola, options, kAnswerSize))
        return MMathList();
    return graphList(*graph);
}

MMathList
MPropertiesHyperbolasTRVGenerator::answerBlock(const MHyperbola& hyperbola,
                                               const MPropertiesHyperbolasTRVOptionsRecord& options)
{
    const int count = options.propertyCount();
    if (count == 0)
        return MMathList();
    // Labels are dropped only for a single property without a sketch; for example, foci alone give
    // just the two points.
    const bool labelled = count > 1 || options.sketchGraph;
    const bool stacked = options.sketchGraph != 0;
    MVerticalList lines;
    const auto start = [&](const char* label) {
        MMathList line;
        if (labelled)
            line.add(MMathObject(label));
        return line;
    };
    MOrderedPair first;
    MOrderedPair second;
    if (options.identifyVertices) {
        MMathList line = start("Vertices: ");
        hyperbola.vertices(first, second);
        addPointPair(line, first, second, stacked);
        lines.addLine(line);
    }
    if (options.identifyFoci) {
        MMathList line = start("Foci: ");
        hyperbola.foci(first, second);
        addPointPair(line, first, second, stacked);
        lines.addLine(line);
    }
    if (options.identifyAsymptotes) {
        MMathList line = start("Asym.: ");
        MEquation one;
        MEquation two;
        hyperbola.asymptotes(one, two);
        MVerticalList pair;
        pair.addLine(MMathObject(one));
        pair.addLine(MMathObject(two));
        line.add(MMathObject(pair));
        lines.addLine(line);
    }
    if (options.identifyOpening) {
        const CString direction = hyperbola.openingDirections();
        // Opening has no label from start: a lone opening answer is the bare direction, otherwise
        // it reads "Opens" followed by the direction.
        const bool bare = count < 2 && !options.sketchGraph;
        const CString text = bare ? direction : CString("Opens ") + direction;
        lines.addLine(MMathObject(text.constData()));
    }
    if (options.identifyTransverseAxis) {
        MMathList line = start("Transverse Axis: ");
        line.append(lengthLine(hyperbola.transverseAxisLength()));
        lines.addLine(line);
    }
    if (options.identifyConjugateAxis) {
        MMathList line = start("Conjugate Axis: ");
        line.append(lengthLine(hyperbola.conjugateAxisLength()));
        lines.addLine(line);
    }
    if (options.identifyLatusRectum) {
        MMathList line = start("Latus Rectum: ");
        line.append(lengthLine(hyperbola.latusRectumLength()));
        lines.addLine(line);
    }
    if (options.identifyEccentricity) {
        MMathList line = start("Eccentricity: ");
        line.append(approximationAnswerList(hyperbola.eccentricity(), 1000, false));
        lines.addLine(line);
    }
    return blockList(lines);
}

MMathList MPropertiesHyperbolasTRVGenerator::makeWrongAnswer()
{
    if (openingAlone()) {
        // The answer's own direction is refused as equal to it.
        const bool upDown = randomChance(50);
        return oneLineBlock(MMathList(MMathObject(upDown ? "up/down" : "left/right")));
    }
    if (axisLengthAlone()) {
        MExpression v(0);
        // In 70% of cases the wrong length is an even integer from 2 to 16; otherwise it is the
        // square root of 2 to 190, simplified before display.
        if (randomChance(70)) {
            v = MExpression(2 * randomInt(1, 8));
        } else {
            const int radicand = randomInt(2, 190);
            v = makeSquareRoot(MExpression(radicand));
        }
        return oneLineBlock(lengthLine(simplified(v)));
    }
    // Every 20th attempt draws a fresh hyperbola, so perturbations do not keep circling one
    // neighbour; an invalid fresh draw keeps the old one.
    ++m_wrongChoiceAttempts;
    if (m_wrongChoiceAttempts % 20 == 0) {
        const MHyperbola fresh = drawConic();
        if (fresh.isValid())
            m_variedConic = fresh;
    }
    // Without a sketch a flip is always allowed; with one, only half the time.
    const bool mayFlip = !m_options.sketchGraph || randomChance(50);
    // Candidates that are invalid, off the window or draw nothing are skipped; when every try
    // fails, the question is made again.
    for (int i = 0; i < kMaxPerturbations; ++i) {
        MHyperbola candidate(m_variedConic);
        candidate.perturb(mayFlip);
        if (!candidate.isValid())
            continue;
        if (m_options.sketchGraph && !candidate.fitsOnGraph(kRange))
            continue;
        const MMathList answer = answerFor(candidate, m_options);
        if (answer.getCount() > 0)
            return answer;
    }
    restart = true;
    return MMathList();
}

void MPropertiesHyperbolasTRVGenerator::updateDirections()
{
    const MPropertiesHyperbolasTRVOptionsRecord& o = m_options;
    const CString phrase =
        propertiesPhrase({{o.identifyVertices != 0, "vertices"},
                          {o.identifyFoci != 0, "foci"},
                          {o.identifyAsymptotes != 0, "asymptotes"},
                          {o.identifyOpening != 0, "direction of opening"},
                          {o.identifyTransverseAxis != 0, "length of the transverse axis"},
                          {o.identifyConjugateAxis != 0, "length of the conjugate axis"},
                          {o.identifyLatusRectum != 0, "length of the latus rectum"},
                          {o.identifyEccentricity != 0, "eccentricity"}});
    // The phrase length picks a generic or a specific description; for example, "foci" (4
    // characters) gives "Hyperbolas: Find the foci".
    const int length = phrase.toQString().length();
    CString prompt;
    // Three cases: a bare sketch, a sketch with properties, or properties alone. Each sets the
    // prompt, the directions and the description.
    if (o.sketchGraph && o.propertyCount() == 0) {
        prompt = "Graph: ";
        setDefaultDirections("Graph each equation.");
        setDescription(CString("Graphing Hyperbolas Given ") + formName(o.givenForm));
    } else if (o.sketchGraph) {
        prompt = CString("Graph then find the ") + phrase + CString(": ");
        setDefaultDirections(CString("Identify the ") + phrase +
                             CString(" of each.  Then sketch the graph."));
        setDescription(length > 15 ? CString("Hyperbolas: Graphing + Finding Properties")
                                   : CString("Hyperbolas: Graphing + Finding the ") + phrase);
    } else {
        prompt = CString("Find the ") + phrase + CString(": ");
        setDefaultDirections(CString("Identify the ") + phrase + CString(" of each."));
        setDescription(length > 30 ? CString("Finding Properties of Hyperbolas")
                                   : CString("Hyperbolas: Find the ") + phrase);
    }
    // The prompt is applied only when a question is current.
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(prompt.constData());
}
