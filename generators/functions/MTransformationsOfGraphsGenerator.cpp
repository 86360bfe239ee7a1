/*
 * Builds transformations-of-graphs questions. g(x) = a·f(b(x + h)) + k, or a/(b(x + h)) + k for
 * the reciprocal parent, where f is one of six parents. buildQuestion runs chooseParent,
 * chooseTransformationCount, drawParameters and buildTransformed in that order, each using what
 * the previous step set. It then renders the question and answer for the chosen complexity:
 * graphs, equations, a written description, or g in terms of f. evaluateParameters keeps the
 * expressions a, b, h and k in step with the doubles m_a, m_b, m_h and m_k. makeWrongAnswer reuses
 * the same members, so buildQuestion first saves the answer's curve and fingerprint to reject
 * wrong choices that match it.
 */
#include "generators/functions/MTransformationsOfGraphsGenerator.h"

#include "Common/MMathObject.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Set = MTransformationsOfGraphsGenerator;

// Colours are 0x00BBGGRR.
constexpr int kBlue = 0xFF0000;
constexpr int kGreen = 0x00AA00;
constexpr int kRed = 0x0000FF;
constexpr int kDescriptionFontSize = -200;
constexpr int kGivenDescriptionFontSize = 240;
constexpr int kMultipleChoiceOrGraphSpace = 250;
constexpr int kAnswerSpaceBelow = 400;

const MExpression& variableX()
{
    static const MExpression x("x");
    return x;
}

MExpression simplified(MExpression e, int mode)
{
    e.simplifyWith(mode);
    return e;
}

// NaN when the expression does not evaluate to a number.
double valueOf(const MExpression& e)
{
    double v = 0;
    return e.evaluate(v) ? v : std::nan("");
}

bool tolerantlyEqual(double a, double b)
{
    return nearlyEqual(a, b, 4);
}

// True when the two agree wherever both are defined, at three points at
// least. The points are no multiples of a half, a third or a quarter, so a
// step function is compared away from its steps: reflected floors such as
// 2 floor(2 - x) and 2 - 2 floor(x) differ only at whole x, and draw the
// same steps.
bool sameCurveAwayFromSteps(const MExpression& a, const MExpression& b)
{
    static const double kPoints[] = {-7.113, -5.427, -3.861, -2.239, -0.573, 0.689,
                                     1.957,  3.311,  4.843,  6.271,  7.629};
    int shared = 0;
    for (double x : kPoints) {
        double va = 0;
        double vb = 0;
        // A point where either curve is undefined or not finite, such as a negative x under a
        // square root, is skipped rather than counted.
        if (!a.evaluateAt(x, va, 0) || !b.evaluateAt(x, vb, 0) || !std::isfinite(va) ||
            !std::isfinite(vb))
            continue;
        // The tolerance is relative above size 1 and absolute below it. Example: at vb = 500 the
        // allowed gap is 5e-4.
        if (std::fabs(va - vb) > 1e-6 * std::max(1.0, std::fabs(vb)))
            return false;
        ++shared;
    }
    // With fewer than three shared points the result is false, even if no point differed.
    return shared >= 3;
}

// Unpacks the BGR integer into a QColor, lightens it with QColor::lighter(150), and packs it back
// into the same layout.
int lighter(int bgr)
{
    const QColor light = QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF).lighter(150);
    return light.red() | (light.green() << 8) | (light.blue() << 16);
}

// Every poly line of the shape, at any depth, dashed.
void dashPolyLines(MShape& shape)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        MGeometryElement* e = shape.elementAt(i);
        if (auto* line = dynamic_cast<MSimplePolyLine*>(e))
            line->style().setLineStyle(1);
        else if (auto* nested = dynamic_cast<MShape*>(e))
            dashPolyLines(*nested);
    }
}

// The expression of |e| (e a number).
MExpression magnitude(const MExpression& e, double value)
{
    // Multiplies by -1 when the value is negative. Example: -1/2 becomes 1/2.
    return value < 0 ? simplified(MExpression(-1) * e, 600) : simplified(e, 600);
}

MExpression functionName(char c)
{
    // A one-character, null-terminated name such as f or g.
    const char text[2] = {c, 0};
    return MExpression(text);
}

} // namespace

M_IMPLEMENT_SERIAL(MTransformationsOfGraphsGenerator, CObject, 1)

MTransformationsOfGraphsGenerator::MTransformationsOfGraphsGenerator()
    : m_verticalFactor(1), m_horizontalFactor(1), m_horizontalShift(0), m_verticalShift(0)
{
    kindCode = kKindCode;
    choiceMode = 0;
    // Starts from the squared parent with a = b = 1 and h = k = 0, so the transformed curve is the
    // parent itself.
    m_parent = parentFunction(Squared);
    m_transformed = m_parent;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("Transformations of Graphs - Describe Given Equations");
}

MTransformationsOfGraphsGenerator::~MTransformationsOfGraphsGenerator() = default;

// Any index not listed, Squared included, gives x^2.
MExpression MTransformationsOfGraphsGenerator::parentFunction(int parent)
{
    const MExpression& x = variableX();
    switch (parent) {
    case Cubed:
        return MExpression("x^3");
    case Reciprocal:
        return MExpression(1) / x;
    case SquareRoot:
        return makeSquareRoot(x);
    case AbsoluteValue:
        return makeAbs(x);
    case GreatestInteger:
        return makeGreatestInteger(x);
    default:
        return MExpression("x^2");
    }
}

// Counts the slots drawParameters can open. Translations give two (h and k), dilations one
// (horizontal or vertical), and reflections one, or two for square root and greatest integer.
// Greatest integer gets a single translation. Example: square root with all three kinds gives 2 +
// 1 + 2 = 5.
int MTransformationsOfGraphsGenerator::availableTransformations(int parent, bool translations,
                                                                bool dilations, bool reflections)
{
    int translationCount = 2;
    int reflectionCount = 1;
    if (parent == SquareRoot)
        reflectionCount = 2;
    if (parent == GreatestInteger) {
        translationCount = 1;
        reflectionCount = 2;
    }
    return (translations ? translationCount : 0) + (dilations ? 1 : 0) +
           (reflections ? reflectionCount : 0);
}

// Sets m_parentIndex, which the count and the parameter draw both read.
void MTransformationsOfGraphsGenerator::chooseParent(
    const MTransformationsOfGraphsOptionsRecord& options)
{
    m_parentIndex = randomEnabledIndex(options.fxSquared, options.fxCubed, options.fxReciprocal,
                                       options.fxSquareRoot, options.fxAbsoluteValue,
                                       options.fxGreatestInteger);
    m_parent = parentFunction(m_parentIndex);
}

void MTransformationsOfGraphsGenerator::chooseTransformationCount(
    const MTransformationsOfGraphsOptionsRecord& options)
{
    // Option 0 always gives one transformation, and the last option gives all c. Example: squared
    // parent with every kind, c = 4: option 1 gives 2 and option 2 gives 3.
    const int c = availableTransformations(m_parentIndex, m_questionTranslations,
                                           m_questionDilations, m_questionReflections);
    switch (options.numTransformations) {
    case 0:
        m_transformationCount = 1;
        break;
    case 1:
        m_transformationCount = c <= 2 ? 1 : c <= 4 ? 2 : randomInt(2, 3);
        break;
    case 2:
        m_transformationCount = c <= 1 ? 1 : c <= 3 ? 2 : c == 4 ? 3 : randomInt(3, 4);
        break;
    default:
        m_transformationCount = c;
        break;
    }
}

// The complexities whose question shows a graph.
static bool isGraphQuestion(int complexity)
{
    return complexity == MTransformationsOfGraphsOptionsRecord::kDescribeGraphs ||
           complexity == MTransformationsOfGraphsOptionsRecord::kWriteFromGraphs ||
           complexity == MTransformationsOfGraphsOptionsRecord::kEquationFromGraph;
}

void MTransformationsOfGraphsGenerator::drawParameters(
    const MTransformationsOfGraphsOptionsRecord& options)
{
    // Slot 0 is the horizontal shift h, 1 the vertical shift k, 2 the horizontal dilation b, 3 the
    // vertical dilation a, 4 a reflection across the x-axis, and 5 a reflection across the y-axis.
    bool openSlots[6] = {false, false, false, false, false, false};
    if (m_questionReflections) {
        openSlots[4] = true;
        openSlots[5] = m_parentIndex == SquareRoot || m_parentIndex == GreatestInteger;
    }
    if (m_questionDilations) {
        // Only one dilation direction is opened, chosen on a coin flip.
        const bool horizontal = randomChance(50);
        openSlots[horizontal ? 2 : 3] = true;
    }
    if (m_questionTranslations) {
        openSlots[1] = true;
        // Greatest integer in a graph question gets no horizontal shift slot.
        openSlots[0] = !(m_parentIndex == GreatestInteger && isGraphQuestion(options.complexity));
    }
    MExpression a(1), b(1), h(0), k(0);
    // For greatest integer outside the two equation-given complexities, horizontal dilations
    // always expand (b = 1 over 2 or 3) and vertical ones never compress.
    const bool whole =
        m_parentIndex == GreatestInteger &&
        options.complexity != MTransformationsOfGraphsOptionsRecord::kDescribeEquations &&
        options.complexity != MTransformationsOfGraphsOptionsRecord::kEquationFromDescription;
    bool reflectX = false;
    bool reflectY = false;
    for (int i = 0; i < m_transformationCount; ++i) {
        const int s = randomEnabledIndex(openSlots[0], openSlots[1], openSlots[2], openSlots[3], openSlots[4], openSlots[5]);
        // No slot left: the count asked for more than the kinds give.
        if (!openSlots[s])
            break;
        openSlots[s] = false;
        // For the reciprocal, an expanding horizontal factor is moved to a: b = 2 becomes a = 2, b
        // = 1, giving 2/x. Other parents take b = 1/2 instead.
        switch (s) {
        case 0:
            h = MExpression(randomInt(-3, 3, true));
            break;
        case 1:
            k = MExpression(randomInt(-3, 3, true));
            break;
        case 2: {
            b = MExpression(randomInt(2, 3));
            const bool expand = whole || randomChance(50);
            if (expand) {
                if (m_parentIndex == Reciprocal)
                    std::swap(a, b);
                else
                    b = MExpression(1) / b;
            }
            break;
        }
        // Compressing puts a = 1/2 or 1/3 for most parents. For the reciprocal, the factor moves
        // into b, so a = 3 becomes 1/(3x).
        case 3: {
            a = MExpression(randomInt(2, 3));
            const bool compress = randomChance(50) && !whole;
            if (compress) {
                if (m_parentIndex == Reciprocal)
                    std::swap(a, b);
                else
                    a = MExpression(1) / a;
            }
            break;
        }
        case 4:
            reflectX = true;
            break;
        default:
            reflectY = true;
            break;
        }
    }
    // Reflections are applied after the loop so they negate whichever factor was drawn. Example: a
    // = 3 with reflectX gives -3.
    if (reflectX)
        a = simplified(MExpression(-1) * a, 600);
    if (reflectY)
        b = simplified(MExpression(-1) * b, 600);
    m_verticalFactor = simplified(a, 600);
    m_horizontalFactor = simplified(b, 600);
    m_horizontalShift = simplified(h, 600);
    m_verticalShift = simplified(k, 600);
    // Refreshes the doubles that the description and the perturbations compare.
    evaluateParameters();
}

void MTransformationsOfGraphsGenerator::evaluateParameters()
{
    m_a = valueOf(m_verticalFactor);
    m_b = valueOf(m_horizontalFactor);
    m_h = valueOf(m_horizontalShift);
    m_k = valueOf(m_verticalShift);
}

// Makes a near miss of the current parameters. Each change below happens on a coin flip, and the
// method returns after the first pass that counted a change; the swap of a with b is not counted.
// When no pass counts a change, for example with a = b = 1 and h = k = 0, a fresh draw replaces
// the parameters.
void MTransformationsOfGraphsGenerator::perturbParameters(
    const MTransformationsOfGraphsOptionsRecord& options)
{
    for (int pass = 0; pass < kMaxPerturbPasses; ++pass) {
        int changes = 0;
        // Negating both factors moves a reflection from one axis to the other: a = -2, b = 1
        // becomes a = 2, b = -1.
        if ((m_a < 0 || m_b < 0) && randomChance(50)) {
            m_verticalFactor = simplified(MExpression(-1) * m_verticalFactor, 600);
            m_horizontalFactor = simplified(MExpression(-1) * m_horizontalFactor, 600);
            evaluateParameters();
            changes = 1;
        }
        if (!tolerantlyEqual(m_a, 1) && randomChance(50)) {
            m_verticalFactor = simplified(m_verticalFactor.reciprocal(), 600);
            evaluateParameters();
            ++changes;
        }
        if (!tolerantlyEqual(m_b, 1) && randomChance(50)) {
            m_horizontalFactor = simplified(m_horizontalFactor.reciprocal(), 600);
            evaluateParameters();
            ++changes;
        }
        if ((!tolerantlyEqual(m_a, 1) || !tolerantlyEqual(m_b, 1)) && randomChance(50)) {
            std::swap(m_verticalFactor, m_horizontalFactor);
            evaluateParameters();
        }
        if (!tolerantlyEqual(m_h, 0) && randomChance(50)) {
            m_horizontalShift = simplified(MExpression(-1) * m_horizontalShift, 600);
            evaluateParameters();
            ++changes;
        }
        if (!tolerantlyEqual(m_k, 0) && randomChance(50)) {
            m_verticalShift = simplified(MExpression(-1) * m_verticalShift, 600);
            evaluateParameters();
            ++changes;
        }
        if ((!tolerantlyEqual(m_h, 0) || !tolerantlyEqual(m_k, 0)) && randomChance(50)) {
            std::swap(m_horizontalShift, m_verticalShift);
            evaluateParameters();
            ++changes;
        }
        if (changes > 0)
            return;
    }
    drawParameters(options);
}

// The inner expression is b(x + h). Example: squared parent with a = 2, b = 1, h = -1, k = 3 gives
// 2(x - 1)^2 + 3.
void MTransformationsOfGraphsGenerator::buildTransformed()
{
    const MExpression inner =
        multiplyFolding(m_horizontalFactor, addFolding(variableX(), m_horizontalShift));
    // The reciprocal keeps a in the numerator as a/(b(x + h)) instead of substituting into 1/x.
    if (m_parentIndex == Reciprocal)
        m_transformed = addFolding(m_verticalFactor / inner, m_verticalShift);
    else
        m_transformed =
            addFolding(multiplyFolding(m_verticalFactor, m_parent.substituted(inner)),
                       m_verticalShift);
    m_transformed.simplifyWith(605);
}

// Sets the parent and all four parameters directly, then rebuilds the doubles and the transformed
// curve.
void MTransformationsOfGraphsGenerator::setParameters(int parent, const MExpression& a,
                                                      const MExpression& b, const MExpression& h,
                                                      const MExpression& k)
{
    m_parentIndex = parent;
    m_parent = parentFunction(parent);
    m_verticalFactor = a;
    m_horizontalFactor = b;
    m_horizontalShift = h;
    m_verticalShift = k;
    evaluateParameters();
    buildTransformed();
}

// True when the parameters leave the parent unchanged; makeWrongAnswer refuses such a candidate.
bool MTransformationsOfGraphsGenerator::isIdentity() const
{
    return m_verticalFactor.isEquivalent(MExpression(1)) &&
           m_horizontalFactor.isEquivalent(MExpression(1)) &&
           m_horizontalShift.isEquivalent(MExpression(0)) &&
           m_verticalShift.isEquivalent(MExpression(0));
}

// Lines run from the inside out: horizontal dilation, y-axis reflection, vertical dilation, x-axis
// reflection, then the shifts. Example: a = -3, b = 1/2, h = 2, k = -1 gives expand horizontally
// by 2, expand vertically by 3, reflect across the x-axis, translate left 2 units, translate down
// 1 unit.
MMathList MTransformationsOfGraphsGenerator::describeTransformations() const
{
    MMathList lines;
    auto line = [&lines](const char* text) { lines.appendObjectLine(MMathObject(text)); };
    auto amount = [&lines](const MExpression& e) {
        lines.appendObjectToLastLine(MMathObject(simplified(e, 600)));
    };
    const double absB = std::fabs(m_b);
    const MExpression bMagnitude = magnitude(m_horizontalFactor, m_b);
    // |b| > 1 compresses the graph by |b|, and |b| < 1 expands it by 1/|b|.
    if (!tolerantlyEqual(absB, 1)) {
        if (absB > 1) {
            line("compress horizontally by a factor of ");
            amount(bMagnitude);
        } else {
            line("expand horizontally by a factor of ");
            amount(MExpression(1) / bMagnitude);
        }
    }
    if (m_b < 0)
        line("reflect across the y-axis");
    const double absA = std::fabs(m_a);
    const MExpression aMagnitude = magnitude(m_verticalFactor, m_a);
    if (!tolerantlyEqual(absA, 1)) {
        if (absA > 1) {
            line("expand vertically by a factor of ");
            amount(aMagnitude);
        } else {
            line("compress vertically by a factor of ");
            amount(MExpression(1) / aMagnitude);
        }
    }
    if (m_a < 0)
        line("reflect across the x-axis");
    auto shift = [&](double value, const MExpression& e, const char* negative,
                     const char* positive) {
        if (tolerantlyEqual(value, 0))
            return;
        // A positive h means x + h, which moves the graph left, so the positive phrase is "left".
        line(value < 0 ? negative : positive);
        const MExpression size = magnitude(e, value);
        amount(size);
        lines.appendObjectToLastLine(
            MMathObject(size.isEquivalent(MExpression(1)) ? " unit" : " units"));
    };
    shift(m_h, m_horizontalShift, "translate right ", "translate left ");
    shift(m_k, m_verticalShift, "translate down ", "translate up ");
    lines.setFontSize(kDescriptionFontSize);
    return lines;
}

// Writes g with f itself, using the same a, b, h and k arrangement for every parent, the
// reciprocal included.
MMathList MTransformationsOfGraphsGenerator::writeInTermsOfF() const
{
    const MExpression inner =
        multiplyFolding(m_horizontalFactor, addFolding(variableX(), m_horizontalShift));
    MExpression right = addFolding(
        multiplyFolding(m_verticalFactor, makeEvaluation(functionName('f'), inner)),
        m_verticalShift);
    right.simplifyWith(605);
    return MMathList(MMathObject(MEquation(makeEvaluation(functionName('g'), variableX()), right)));
}

std::unique_ptr<MGeometryGraph> MTransformationsOfGraphsGenerator::makeGraph(double inches) const
{
    // Greatest integer spans -6..6 and the other parents -8..8. At 1440 units per inch, 1.9 inches
    // gives 2736.
    const int reach = m_parentIndex == GreatestInteger ? 6 : 8;
    const double size = std::round(inches * 1440);
    return std::make_unique<MGeometryGraph>(-reach, reach, -reach, reach, size, size, 1, 1, 0, 1,
                                            CString(), MGeometryGraph::PlainNumbers,
                                            MGeometryGraph::PlainNumbers, 0);
}

void MTransformationsOfGraphsGenerator::plotParent(MGeometryGraph& graph, int colour) const
{
    graph.plotFunction(m_parent, colour, lighter(colour), 1, 1, 1, 1, 0.01, nullptr);
}

// The curve's poly lines are dashed only when asked; a null curve leaves nothing to dash.
void MTransformationsOfGraphsGenerator::plotTransformed(MGeometryGraph& graph, int colour,
                                                        bool dashed) const
{
    MShape* curve =
        graph.plotFunction(m_transformed, colour, lighter(colour), 1, 1, 1, 1, 0.01, nullptr);
    if (dashed && curve)
        dashPolyLines(*curve);
}

MExpression MTransformationsOfGraphsGenerator::fEquationSide() const
{
    return makeEvaluation(functionName('f'), variableX());
}

// Builds the question's content for the given complexity.
MMathList MTransformationsOfGraphsGenerator::buildQuestionList(int complexity) const
{
    const MEquation fEquation(fEquationSide(), m_parent);
    const MEquation gEquation(makeEvaluation(functionName('g'), variableX()), m_transformed);
    MMathList list;
    switch (complexity) {
    // Graph questions show the parent in solid blue and g in dashed green on the same graph.
    case MTransformationsOfGraphsOptionsRecord::kDescribeGraphs:
    case MTransformationsOfGraphsOptionsRecord::kWriteFromGraphs: {
        std::unique_ptr<MGeometryGraph> graph = makeGraph(1.9);
        plotParent(*graph, kBlue);
        plotTransformed(*graph, kGreen, true);
        list.add(MMathObject(*graph));
        break;
    }
    case MTransformationsOfGraphsOptionsRecord::kDescribeEquations:
        list.appendObjectLine(MMathObject(fEquation));
        list.appendObjectLine(MMathObject(gEquation));
        break;
    case MTransformationsOfGraphsOptionsRecord::kSketch:
        list.add(MMathObject(gEquation));
        break;
    case MTransformationsOfGraphsOptionsRecord::kEquationFromGraph: {
        std::unique_ptr<MGeometryGraph> graph = makeGraph(1.9);
        plotTransformed(*graph, kRed, false);
        list.add(MMathObject(*graph));
        break;
    }
    // kEquationFromDescription, and any other value, gets f's equation followed by the description
    // in a larger font.
    default: {
        list.appendObjectLine(MMathObject(fEquation));
        MMathList description = describeTransformations();
        description.setFontSize(kGivenDescriptionFontSize);
        for (int n = 0; n < description.lineCount(); ++n)
            list.appendLine(*description.line(n));
        break;
    }
    }
    return list;
}

// Builds the answer for the complexity; makeWrongAnswer also calls it for each accepted wrong
// choice.
MMathList MTransformationsOfGraphsGenerator::buildAnswerList(int complexity) const
{
    const MEquation gEquation(makeEvaluation(functionName('g'), variableX()), m_transformed);
    switch (complexity) {
    case MTransformationsOfGraphsOptionsRecord::kDescribeGraphs:
    case MTransformationsOfGraphsOptionsRecord::kDescribeEquations:
        return describeTransformations();
    case MTransformationsOfGraphsOptionsRecord::kWriteFromGraphs:
        return writeInTermsOfF();
    case MTransformationsOfGraphsOptionsRecord::kSketch: {
        std::unique_ptr<MGeometryGraph> graph = makeGraph(1.3);
        plotTransformed(*graph, kBlue, false);
        return MMathList(MMathObject(*graph));
    }
    case MTransformationsOfGraphsOptionsRecord::kEquationFromGraph: {
        MMathList list;
        list.appendObjectLine(MMathObject("Parent: "));
        list.appendObjectToLastLine(MMathObject(MEquation(fEquationSide(), m_parent)));
        list.appendObjectLine(MMathObject(gEquation));
        return list;
    }
    default:
        return MMathList(MMathObject(gEquation));
    }
}

// The kind flags are copied into members because makeWrongAnswer may widen them later; each new
// question resets them from the options.
void MTransformationsOfGraphsGenerator::buildQuestion(bool variant)
{
    const MTransformationsOfGraphsOptionsRecord options = activeOptions();
    m_complexity = options.complexity;
    m_questionTranslations = options.useTranslations;
    m_questionDilations = options.useDilations;
    m_questionReflections = options.useReflections;
    chooseParent(options);
    chooseTransformationCount(options);
    drawParameters(options);
    buildTransformed();
    // Saved before any wrong answer overwrites m_transformed.
    m_answerFingerprint = m_transformed.numericFingerprint();
    m_answerTransformed = m_transformed;
    questionContent = buildQuestionList(m_complexity);
    answerContent = buildAnswerList(m_complexity);
    // The signature is the complexity together with the hash of g.
    signature[0] = m_complexity;
    signature[1] = int(m_transformed.hash());

    bool hasWorkShape = false;
    // The curve is plotted onto the work graph, and then every element added past the earlier
    // count is moved into a separate shape. The work graph stays blank and the overlay holds the
    // answer curve. Without a current question, the overlay is deleted here and the work graph by
    // its unique_ptr.
    if (m_complexity == MTransformationsOfGraphsOptionsRecord::kSketch && options.provideGraph) {
        auto work = makeGraph(2.0);
        const int made = work->elementCount();
        plotTransformed(*work, kRed, false);
        auto* overlay = new MShape(CString());
        while (work->elementCount() > made)
            overlay->addElement(work->takeElementAt(made));
        if (MExpQuestion* q = currentQuestion()) {
            q->setWorkShape(work.release());
            q->setAnswerShape(overlay);
            hasWorkShape = true;
        } else {
            delete overlay;
        }
    }
    // Only the question itself sets the trailing space; wrong-choice variants leave it as it is.
    if (!variant) {
        const int space = activeMultipleChoice() || hasWorkShape
                              ? kMultipleChoiceOrGraphSpace
                              : answerContent.measure().height() + kAnswerSpaceBelow;
        setSpaceTrailing(space);
    }
}

// Each try changes the parameters, perturbing nine times in ten and redrawing otherwise, then
// rebuilds g. The candidate is accepted only when its fingerprint differs from the answer's, it is
// not the bare parent, and it does not match the answer at the sample points.
MMathList MTransformationsOfGraphsGenerator::makeWrongAnswer()
{
    const MTransformationsOfGraphsOptionsRecord options = activeOptions();
    bool all = m_questionTranslations && m_questionDilations && m_questionReflections;
    for (int tries = 1; tries <= kMaxWrongTries; ++tries) {
        if (!all && (candidateCount >= 50 || tries > 20)) {
            // Past this point wrong answers may use kinds the teacher left
            // out: the enabled ones gave too few distinct functions.
            m_questionTranslations = true;
            m_questionDilations = true;
            m_questionReflections = true;
            drawParameters(options);
            all = true;
        } else if (randomChance(90)) {
            perturbParameters(options);
        } else {
            drawParameters(options);
        }
        buildTransformed();
        if (m_transformed.numericFingerprint() != m_answerFingerprint && !isIdentity() &&
            !sameCurveAwayFromSteps(m_transformed, m_answerTransformed))
            return buildAnswerList(m_complexity);
    }
    // After kMaxWrongTries failures, sets restart and returns an empty list.
    restart = true;
    return MMathList();
}

// Each complexity has its own directions and description; any other value leaves both unchanged.
void MTransformationsOfGraphsGenerator::updateDirections()
{
    switch (activeOptions().complexity) {
    case MTransformationsOfGraphsOptionsRecord::kDescribeGraphs:
        setDefaultDirections("Describe the transformations necessary to transform the graph of "
                             "[eval(f, x)] (solid line) into that of [eval(g, x)] (dashed line).");
        setDescription("Transformations of Graphs - Describe Given Graphs");
        break;
    case MTransformationsOfGraphsOptionsRecord::kWriteFromGraphs:
        setDefaultDirections(
            "Write [eval(g, x)] (dashed line) in terms of [eval(f, x)] (solid line).");
        setDescription("Transformations of Graphs - Write g in Terms of f");
        break;
    case MTransformationsOfGraphsOptionsRecord::kDescribeEquations:
        setDefaultDirections("Describe the transformations necessary to transform the graph of "
                             "[eval(f, x)] into that of [eval(g, x)].");
        setDescription("Transformations of Graphs - Describe Given Equations");
        break;
    case MTransformationsOfGraphsOptionsRecord::kSketch:
        setDefaultDirections("Sketch the graph of each function.");
        setDescription("Transformations of Graphs - Graphing");
        break;
    case MTransformationsOfGraphsOptionsRecord::kEquationFromGraph:
        setDefaultDirections("Identify the parent function [eval(f, x)] and write an equation "
                             "for the function given.");
        setDescription("Transformations of Graphs - Equation from Graph");
        break;
    case MTransformationsOfGraphsOptionsRecord::kEquationFromDescription:
        setDefaultDirections("Transform the given function [eval(f, x)] as described and write "
                             "the resulting function as an equation.");
        setDescription("Transformations of Graphs - Equation from Description");
        break;
    default:
        break;
    }
}

// Each preset subkind fixes the record's three kind flags; this one keeps translations only.
M_IMPLEMENT_PRESET_SUBKIND(MTransformationsOfGraphsTranslationsGenerator,
                           MTransformationsOfGraphsGenerator)
{
    record.useTranslations = true;
    record.useDilations = false;
    record.useReflections = false;
}

M_IMPLEMENT_PRESET_SUBKIND(MTransformationsOfGraphsDilationsGenerator,
                           MTransformationsOfGraphsGenerator)
{
    record.useTranslations = false;
    record.useDilations = true;
    record.useReflections = false;
}

M_IMPLEMENT_PRESET_SUBKIND(MTransformationsOfGraphsReflectionsGenerator,
                           MTransformationsOfGraphsGenerator)
{
    record.useTranslations = false;
    record.useDilations = false;
    record.useReflections = true;
}
