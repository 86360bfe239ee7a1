/*
 * Builds each ellipse question. Options and form are drawn, and a random ellipse is made and
 * checked. questionText shows its equation and may fill the two member graphs, answerFor makes the
 * answer, and the graphs are handed to the question. The answer block lists whichever of center,
 * vertices, co-vertices, foci, axis lengths, latus rectum and eccentricity are asked. When only
 * one length or the eccentricity is asked with no sketch, valueChoiceKind makes makeWrongAnswer
 * draw random values of that kind. Otherwise wrong answers are the answers of perturbed ellipses.
 * buildQuestion stores an eccentricity denominator and scale for those numeric choices.
 */
#include "generators/conics/MPropertiesEllipseTRVGenerator.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "generators/conics/ConicPropertyFigures.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

using namespace conic_properties;

namespace {

MExpression simplified(MExpression e)
{
    e.simplify(600);
    return e;
}

// Gives a line the shape of an unlabelled single-property answer, so numeric wrong choices match
// the true answer.
MMathList oneLineBlock(const MMathList& line)
{
    MVerticalList lines;
    lines.addLine(line);
    return blockList(lines);
}

// Two points on one line, or stacked when the block stands beside a graph.
void addPointPair(MMathList& line, const MOrderedPair& first, const MOrderedPair& second,
                  bool stacked)
{
    // Stacked pairs are wrapped in a vertical list and added to the line as one object.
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

} // namespace

M_IMPLEMENT_SERIAL(MPropertiesEllipseTRVGenerator, CObject, 1)

MPropertiesEllipseTRVGenerator::MPropertiesEllipseTRVGenerator() : m_eccentricityDenominator(1)
{
    kindCode = kKindCode;
    choiceMode = 0;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MPropertiesEllipseTRVGenerator::~MPropertiesEllipseTRVGenerator() = default;

// 0 means choices come from perturbed ellipses, 1 means random lengths and 2 means random
// eccentricities. A numeric kind needs exactly one property and no sketch. Example: the
// eccentricity alone gives 2, while the center alone gives 0.
int MPropertiesEllipseTRVGenerator::valueChoiceKind() const
{
    const MPropertiesEllipseTRVOptionsRecord& o = m_options;
    if (o.propertyCount() != 1 || o.sketchGraph)
        return 0;
    if (o.identifyMajorAxis || o.identifyMinorAxis)
        return 1;
    return o.identifyEccentricity ? 2 : 0;
}

void MPropertiesEllipseTRVGenerator::buildQuestion(bool)
{
    m_options = activeOptions();
    const MPropertiesEllipseTRVOptionsRecord& o = m_options;
    m_studentGraph.reset();
    m_answerGraph.reset();
    m_questionForm = drawQuestionForm(o.givenForm);

    const int range = o.sketchGraph ? kRange : 0;
    const int limit = m_questionForm != kStandardForm ? 800 : 0;
    m_conic = makeRandomEllipse(range, 50, o.centerAtOrigin != 0, false, limit, false);
    // An ellipse the window cannot hold (the maker keeps its last draw at its
    // bound) has no graph: the question is made again.
    if (!m_conic.isValid() || (o.sketchGraph && !m_conic.fitsOnGraph(kRange))) {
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
    m_conic.hashKey(&signature[0], &signature[1], &signature[2]);

    // Example: three properties without a sketch take 2100, and a sketch on a given graph takes
    // 480.
    int space = 480;
    if (!o.sketchGraph)
        space = 700 * o.propertyCount();
    else if (!o.provideGraph)
        space = qMax(400 * o.propertyCount(), 2400);
    setSpaceTrailing(space);

    if (o.sketchGraph && o.provideGraph) {
        if (MExpQuestion* q = currentQuestion()) {
            if (m_studentGraph)
                q->setWorkShape(m_studentGraph.release());
            if (m_answerGraph)
                q->setAnswerShape(m_answerGraph.release());
        }
    }
    // Graphs not handed to the question are deleted here, so none carry into the next build.
    m_studentGraph.reset();
    m_answerGraph.reset();

    // Reset on every build; only an eccentricity-only question replaces these defaults, so 20
    // stays the scale otherwise.
    m_eccentricityScale = 20.0;
    m_eccentricityDenominator = MExpression(1);
    if (valueChoiceKind() == 2) {
        MExpression numerator(0);
        MExpression denominator(1);
        // The denominator's value becomes the scale only when it evaluates to a positive number.
        // Example: e = √5/3 gives denominator 3 and scale 3.
        m_conic.eccentricity().splitFraction(numerator, denominator);
        m_eccentricityDenominator = denominator;
        double x = 0;
        if (denominator.evaluate(x) && x > 0)
            m_eccentricityScale = x;
    }
}

MMathList MPropertiesEllipseTRVGenerator::questionText()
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
        // Elements already present are counted, so turnIntoOverlay is told where the answer's own
        // drawing starts.
        const int built = m_answerGraph->elementCount();
        drawAnswerGraph(m_answerGraph.get(), m_conic, m_options, kWorkSize);
        turnIntoOverlay(m_answerGraph.get(), built);
    }
    return list;
}

bool MPropertiesEllipseTRVGenerator::drawAnswerGraph(
    MGeometryGraph* graph, const MEllipse& ellipse,
    const MPropertiesEllipseTRVOptionsRecord& options, double size)
{
    // A failed sketch is the only early exit. Each mark is drawn only when markOnGraph is set and
    // its point property is also asked.
    if (options.sketchGraph && !ellipse.drawOnGraph(graph))
        return false;
    if (options.markOnGraph) {
        if (options.identifyVertices)
            ellipse.drawVertices(graph, 0, kBlue);
        if (options.identifyFoci)
            ellipse.drawFoci(graph, 0, kBlue);
        if (options.identifyCoVertices)
            ellipse.drawCoVertices(graph, 0, kBlue);
        if (options.identifyCenter)
            ellipse.drawCenter(graph, 0, kBlue);
    }
    // The block goes beside the graph only when a property is asked, so a sketch-only answer is
    // the bare curve.
    if (options.propertyCount() > 0)
        addBlockBeside(graph, answerBlock(ellipse, options), size);
    return true;
}

MMathList
MPropertiesEllipseTRVGenerator::answerFor(const MEllipse& ellipse,
                                          const MPropertiesEllipseTRVOptionsRecord& options)
{
    if (!options.sketchGraph)
        return answerBlock(ellipse, options);
    // Owned here and deleted on return, after graphList has built the answer from it.
    std::unique_ptr<MGeometryGraph> graph(newGraph(kAnswerSize));
    if (!drawAnswerGraph(graph.get(), ellipse, options, kAnswerSize))
        return MMathList();
    return graphList(*graph);
}

MMathList MPropertiesEllipseTRVGenerator::lengthLine(const MExpression& length)
{
    MMathList line((MMathObject(length)));
    // The unit word is singular only for a length equivalent to 1.
    line.add(MMathObject(length.isEquivalent(MExpression(1)) ? " unit" : " units"));
    return line;
}

MMathList
MPropertiesEllipseTRVGenerator::answerBlock(const MEllipse& ellipse,
                                            const MPropertiesEllipseTRVOptionsRecord& options)
{
    // Returns early so no empty block is built.
    if (options.propertyCount() == 0)
        return MMathList();
    // Labels appear with two or more properties or beside a graph, and point pairs are stacked
    // only beside a graph.
    const bool labelled = options.propertyCount() > 1 || options.sketchGraph;
    const bool stacked = options.sketchGraph != 0;
    MVerticalList lines;
    const auto start = [&](const char* label) {
        MMathList line;
        if (labelled)
            line.add(MMathObject(label));
        return line;
    };
    // Reused by every pair property; each call fills both points before they are read.
    MOrderedPair first;
    MOrderedPair second;
    if (options.identifyCenter) {
        MMathList line = start("Center: ");
        line.add(MMathObject(ellipse.center()));
        lines.addLine(line);
    }
    if (options.identifyVertices) {
        MMathList line = start("Vertices: ");
        ellipse.vertices(first, second);
        addPointPair(line, first, second, stacked);
        lines.addLine(line);
    }
    if (options.identifyCoVertices) {
        MMathList line = start("Co-vertices: ");
        ellipse.coVertices(first, second);
        addPointPair(line, first, second, stacked);
        lines.addLine(line);
    }
    if (options.identifyFoci) {
        MMathList line = start("Foci: ");
        ellipse.foci(first, second);
        addPointPair(line, first, second, stacked);
        lines.addLine(line);
    }
    if (options.identifyMajorAxis) {
        MMathList line = start("Major Axis: ");
        line.append(lengthLine(ellipse.majorAxisLength()));
        lines.addLine(line);
    }
    if (options.identifyMinorAxis) {
        MMathList line = start("Minor Axis: ");
        line.append(lengthLine(ellipse.minorAxisLength()));
        lines.addLine(line);
    }
    if (options.identifyLatusRectum) {
        MMathList line = start("Latus Rectum: ");
        line.append(lengthLine(ellipse.latusRectumLength()));
        lines.addLine(line);
    }
    if (options.identifyEccentricity) {
        MMathList line = start("Eccentricity: ");
        // Uses the same approximationAnswerList call as randomEccentricityChoice, so true and
        // wrong eccentricities are shown alike.
        line.append(approximationAnswerList(ellipse.eccentricity(), 1000, false));
        lines.addLine(line);
    }
    return blockList(lines);
}

// 70% of the time gives an even whole number from 2 to 16; otherwise it gives the simplified
// square root of a number from 2 to 190, with the unit word from lengthLine.
MMathList MPropertiesEllipseTRVGenerator::randomLengthChoice()
{
    MExpression v(0);
    if (randomChance(70)) {
        v = MExpression(2 * randomInt(1, 8));
    } else {
        const int radicand = randomInt(2, 190);
        v = makeSquareRoot(MExpression(radicand));
    }
    return oneLineBlock(lengthLine(simplified(v)));
}

MMathList MPropertiesEllipseTRVGenerator::randomEccentricityChoice()
{
    const double x = m_eccentricityScale;
    // Draws an integer from the scale to twice the scale and divides its square root by the stored
    // denominator. Example: denominator 3 and scale 3 draw 3 to 6, giving values such as √5/3.
    const MExpression n = randomNumberExpression(roundToInt(x), roundToInt(2 * x), kIntegerKind,
                                                 true);
    const MExpression v = simplified(makeSquareRoot(n) / m_eccentricityDenominator);
    // 15% of the time the scale jumps to a random 2 to 10, which changes the range of later
    // choices while the denominator stays the same.
    if (randomChance(15))
        m_eccentricityScale = randomInt(2, 10);
    return oneLineBlock(approximationAnswerList(v, 1000, false));
}

MMathList MPropertiesEllipseTRVGenerator::makeWrongAnswer()
{
    // Numeric kinds return straight away; every other case perturbs the ellipse.
    switch (valueChoiceKind()) {
    case 1:
        return randomLengthChoice();
    case 2:
        return randomEccentricityChoice();
    default:
        break;
    }
    // Up to kMaxPerturbations tries are made, skipping invalid, circular or off-window candidates
    // and empty answers. When every try fails, the question restarts with an empty choice.
    for (int i = 0; i < kMaxPerturbations; ++i) {
        MEllipse candidate(m_conic);
        candidate.perturb();
        if (!candidate.isValid())
            continue;
        // Equal axes make a circle, which would be drawn and labelled with
        // vertices and foci as if it were an ellipse.
        if (candidate.xSemiAxisSquared().isEquivalent(candidate.ySemiAxisSquared()))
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

void MPropertiesEllipseTRVGenerator::updateDirections()
{
    const MPropertiesEllipseTRVOptionsRecord& o = m_options;
    const CString phrase =
        propertiesPhrase({{o.identifyCenter != 0, "center"},
                          {o.identifyVertices != 0, "vertices"},
                          {o.identifyCoVertices != 0, "co-vertices"},
                          {o.identifyFoci != 0, "foci"},
                          {o.identifyMajorAxis != 0, "length of the major axis"},
                          {o.identifyMinorAxis != 0, "length of the minor axis"},
                          {o.identifyLatusRectum != 0, "length of the latus rectum"},
                          {o.identifyEccentricity != 0, "eccentricity"}});
    // Over 15 characters with a sketch, or over 30 without, the description falls back to a
    // generic title.
    const int length = phrase.toQString().length();
    CString prompt;
    // A sketch-only question names the given form instead of any properties.
    if (o.sketchGraph && o.propertyCount() == 0) {
        prompt = "Graph: ";
        setDefaultDirections("Graph each equation.");
        setDescription(CString("Graphing Ellipses Given ") + formName(o.givenForm));
    } else if (o.sketchGraph) {
        prompt = CString("Graph then find the ") + phrase + CString(": ");
        setDefaultDirections(CString("Identify the ") + phrase +
                             CString(" of each.  Then sketch the graph."));
        setDescription(length > 15 ? CString("Ellipses: Graphing + Finding Properties")
                                   : CString("Ellipses: Graphing + Finding the ") + phrase);
    } else {
        prompt = CString("Find the ") + phrase + CString(": ");
        setDefaultDirections(CString("Identify the ") + phrase + CString(" of each."));
        setDescription(length > 30 ? CString("Finding Properties of Ellipses")
                                   : CString("Ellipses: Find the ") + phrase);
    }
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(prompt.constData());
}
