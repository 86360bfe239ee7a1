/*
 * Builds one polar-conic question at a time. The question pass draws the conic type, orientation,
 * eccentricity in tenths, d and the factor k. Each variant pass (a wrong choice) redraws only some
 * of these, by rules that depend on what is asked. The static helpers turn the values into the
 * polar equation, the directrix and the vertex coordinates, which fill questionContent with what
 * is given and answerContent with the asked items as text or polar graphs. Variant passes reuse
 * m_k and m_questionOrientation from the last question pass, and updateDirections words the
 * directions from the same options.
 */
#include "generators/polar/MPolarConicsGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MMathList.h"
#include "Common/numbers/MRange.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/IntFractions.h"
#include "generators/polar/MPolarCurve.h"
#include "graphics/elements/MLabel.h"
#include "graphics/polar/MPolarGraph.h"
#include "util/core/Random.h"

#include <cmath>
#include <limits>

namespace {

// Simplifies a copy in the given mode, so callers can simplify an expression built inline.
MExpression simplified(MExpression e, int mode)
{
    e.simplify(mode);
    return e;
}

// Tenths as a decimal constant; a whole value shows as an integer.
MExpression tenths(int t)
{
    // Example: t = 15 gives 1.5 and t = 20 gives the integer 2; t = -15 gives -1.5, since -15 % 10
    // is -5.
    if (t % 10 == 0)
        return MExpression(t / 10);
    return MExpression(t / 10.0);
}

MExpression quotientOf(int numerator, int denominator)
{
    // A zero denominator yields a NaN constant instead of dividing; vertexCoordinateAtPi lands
    // here for a parabola, and callers test the result with isWellFormed.
    if (denominator == 0)
        return MExpression(std::numeric_limits<double>::quiet_NaN());
    // The fraction is reduced before simplifying, so 20/15 becomes 4/3.
    reduceIntFraction(numerator, denominator);
    return simplified(MExpression(numerator) / MExpression(denominator), 601);
}

// The eccentricity in tenths for the type.
int drawnEccentricity(int type)
{
    if (type == MPolarConicsGenerator::kParabola)
        return 10;
    // Hyperbolas draw from randomInt(11, 30), above 10 so e > 1; ellipses draw from randomInt(1,
    // 9), below 10.
    if (type == MPolarConicsGenerator::kHyperbola)
        return randomInt(11, 30);
    return randomInt(1, 9);
}

// Whether v = the vertex coordinate at π fits the type's window.
bool fits(int type, int eTenths, int d)
{
    if (type == MPolarConicsGenerator::kParabola)
        return true;
    // For an ellipse v is negative and must satisfy 2 ≤ -v ≤ 7: e = 5, d = 4 gives -20/5 = -4,
    // which fits, while e = 1, d = 1 gives -1/9, too near the pole. For a hyperbola 10 - e is
    // negative, so v is positive and at most 6: e = 20, d = 3 gives 6, which fits; e = 11, d = 3
    // gives 33, which is rejected.
    const MExpression atPi = MPolarConicsGenerator::vertexCoordinateAtPi(eTenths, d);
    double v = 0;
    // A value that is not well formed or can't be evaluated counts as not fitting, so the caller
    // draws again.
    if (!atPi.isWellFormed() || !atPi.evaluate(v))
        return false;
    if (type == MPolarConicsGenerator::kEllipse)
        return !(-v > 7 || -v < 2);
    return !(std::fabs(v) > 6);
}

const char* typeName(int type)
{
    return type == MPolarConicsGenerator::kParabola    ? "Parabola"
           : type == MPolarConicsGenerator::kHyperbola ? "Hyperbola"
                                                       : "Ellipse";
}

} // namespace

M_IMPLEMENT_SERIAL(MPolarConicsGenerator, CObject, 1)

MPolarConicsGenerator::MPolarConicsGenerator()
{
    kindCode = kKindCode;
    choiceMode = 1;
    setDescription("Analyzing Polar Conic Sections");
}

MPolarConicsGenerator::~MPolarConicsGenerator() = default;

MExpression MPolarConicsGenerator::vertexCoordinateAtZero(int eTenths, int d)
{
    // This is ed/(1+e) in tenths. For e = 5, d = 4 it gives 20/15, reduced to 4/3, the r at θ = 0
    // of r = 2/(1 + 0.5 cos θ).
    return quotientOf(eTenths * d, eTenths + 10);
}

MExpression MPolarConicsGenerator::vertexCoordinateAtPi(int eTenths, int d)
{
    // This is -ed/(1-e), the r at θ = π taken as a signed coordinate: e = 5, d = 4 gives -4. The
    // denominator is 0 for a parabola.
    return quotientOf(-eTenths * d, 10 - eTenths);
}

MEquation MPolarConicsGenerator::conicEquation(int eTenths, int d, int k, int orientation)
{
    const MExpression theta = MPolarCurve::theta();
    // Orientations 0 and 1 use cos θ and 2 and 3 use sin θ; even orientations add the term and odd
    // ones subtract it.
    const MExpression f = orientation >= 2 ? makeSin(theta) : makeCos(theta);
    const MExpression term = tenths(k * eTenths) * f;
    const MExpression kk(k);
    const MExpression denominator = orientation % 2 == 0 ? kk + term : kk - term;
    // Multiplying through by k leaves the curve unchanged. Example: e = 5, d = 4, k = 2,
    // orientation 1 gives r = 4/(2 − 1 cos θ); k = 1 gives 2/(1 − 0.5 cos θ).
    return MEquation(MExpression("r"), tenths(k * eTenths * d) / denominator);
}

MEquation MPolarConicsGenerator::directrixEquation(int d, int orientation)
{
    const MExpression variable(orientation >= 2 ? "y" : "x");
    // The sign follows the denominator: even orientations (plus) put the directrix at +d, odd ones
    // at −d.
    return MEquation(variable, MExpression(orientation % 2 == 0 ? d : -d));
}

// The eccentricity loop for a fixed d: every pass draws e when asked to,
// otherwise only now and then, keeping the previous e meanwhile.
bool MPolarConicsGenerator::drawEccentricity(bool everyPass, int d)
{
    // With everyPass false, the first pass keeps the current m_e if it fits d, so a wrong choice
    // can share the question's eccentricity. A new e comes only when randomChance(10) succeeds.
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (everyPass || randomChance(10))
            m_e = drawnEccentricity(m_type);
        if (fits(m_type, m_e, d))
            return true;
    }
    // After kMaxPasses the failure goes to buildQuestion, which sets restart.
    return false;
}

void MPolarConicsGenerator::buildQuestion(bool variant)
{
    const MPolarConicsOptionsRecord o = activeOptions();
    // When classifying is the only asked item, the choices are the three conic names, hence 3
    // instead of 5.
    const bool onlyIdentify = o.identifyType && o.askedCount() == 1;
    bool everyPass = true;
    if (!variant) {
        choiceCount = onlyIdentify ? 3 : 5;
        if (o.units == MPolarConicsOptionsRecord::kRadians)
            m_radians = true;
        else if (o.units == MPolarConicsOptionsRecord::kEitherUnits)
            m_radians = randomChance(50);
        else
            m_radians = false;
        m_questionOrientation = randomInt(0, 3);
        m_orientation = m_questionOrientation;
        // The question is drawn only from enabled conics; case 1 below may pick any type for a
        // wrong choice.
        m_type = randomEnabledIndex(o.typeEllipse, o.typeParabola, o.typeHyperbola);
    } else {
        const int previous = m_type;
        // Case 1 redraws both type and orientation. It applies when only classification is asked,
        // when a parabola is asked at most its eccentricity and type (its e is always 1), or when
        // a hyperbola is asked its directrix without eccentricity, equation or graph.
        const bool case1 =
            onlyIdentify ||
            (previous == kParabola && !o.findDirectrix && !o.findEquation && !o.graphEquation) ||
            (previous == kHyperbola && o.findDirectrix && !o.findEccentricity && !o.findEquation &&
             !o.graphEquation);
        // Case 2 keeps the type and draws an orientation that differs from the question's. It
        // applies when the graph is asked without eccentricity, directrix or equation, or when a
        // parabola is asked without its directrix. Otherwise the orientation stays and only e and
        // d vary.
        const bool case2 =
            !case1 &&
            ((!o.findEccentricity && !o.findDirectrix && !o.findEquation && o.graphEquation) ||
             (previous == kParabola && !o.findDirectrix));
        if (case1) {
            m_type = randomInt(0, 2);
            m_orientation = randomInt(0, 3);
        } else if (case2) {
            bool differs = false;
            // After kMaxPasses the last draw is kept even if it equals the question's orientation.
            for (int i = 0; i < kMaxPasses && !differs; ++i) {
                m_orientation = randomInt(0, 3);
                differs = m_orientation != m_questionOrientation;
            }
        } else {
            m_orientation = m_questionOrientation;
        }
        // The previous e belongs to the previous type: a parabola's 1 would
        // make an ellipse divide by zero, an ellipse's e a "Hyperbola".
        everyPass = !(case1 || case2) || m_type != previous;
    }
    // Hyperbolas take d from randomInt(1, 3), the others from randomInt(1, 6); the eccentricity is
    // then tested against this d.
    const int d = m_type == kHyperbola ? randomInt(1, 3) : randomInt(1, 6);
    if (!drawEccentricity(everyPass, d)) {
        restart = true;
        return;
    }
    // k is drawn only for the question, so wrong choices keep its factor.
    if (!variant)
        m_k = o.complexity == MPolarConicsOptionsRecord::kToSimplify ? randomInt(2, 5) : 1;

    // The vertices, the one at θ = 0 first.
    MMathList vertices;
    int vertexCount = 0;
    for (const MExpression& value :
         {vertexCoordinateAtZero(m_e, d), vertexCoordinateAtPi(m_e, d)}) {
        // For a parabola the vertex at π is skipped, leaving one vertex and the singular label
        // below.
        if (!value.isWellFormed())
            continue;
        MExpression v = value;
        // Odd orientations move the directrix to −d, which mirrors the vertices. With e = 5, d =
        // 4, orientation 0 gives (4/3, 0), (−4, 0) and orientation 1 gives (−4/3, 0), (4, 0).
        if (m_orientation % 2 == 1)
            v = simplified(MExpression(-1) * v, 601);
        const MOrderedPair vertex =
            m_orientation < 2 ? MOrderedPair(v, MExpression(0)) : MOrderedPair(MExpression(0), v);
        if (vertexCount > 0)
            vertices.add(MMathObject(", "));
        vertices.add(MMathObject(vertex));
        ++vertexCount;
    }

    // The question shows the equation multiplied by k; the answer lists the standard form with k =
    // 1.
    const MEquation equation = conicEquation(m_e, d, m_k, m_orientation);
    const MEquation standard = conicEquation(m_e, d, 1, m_orientation);
    const MEquation directrix = directrixEquation(d, m_orientation);
    const MExpression e = tenths(m_e);

    MMathList lines;
    int line = 0;
    // Each asked item takes its own line in a fixed order. Eccentricity and directrix are labelled
    // only when another item is also asked, so a lone answer is the bare value.
    if (o.findEccentricity) {
        if (o.findDirectrix || o.identifyType || o.findEquation || o.graphEquation)
            lines.addToLine(line, MMathObject("Eccentricity: "));
        lines.addToLine(line++, MMathObject(e));
    }
    if (o.findDirectrix) {
        if (o.findEccentricity || o.identifyType || o.findEquation || o.graphEquation)
            lines.addToLine(line, MMathObject("Directrix: "));
        lines.addToLine(line++, MMathObject(directrix));
    }
    if (o.identifyType)
        lines.addToLine(line++, MMathObject(typeName(m_type)));
    if (o.findEquation)
        lines.addToLine(line++, MMathObject(standard));

    int space = 480;
    if (!activeMultipleChoice())
        space = !o.graphEquation ? 1400 : o.provideGraph ? 480 : 3000;
    setSpaceTrailing(space);

    questionContent = MMathList();
    answerContent = MMathList();
    const MRange theta(0, 1, 360, 1);
    // r comes from the k-multiplied equation, which plots the same curve as the standard form.
    const MExpression r = equation.rightSide();
    const auto grid = [&](const char* name, double size) {
        auto* graph = new MPolarGraph(name);
        graph->setSizeTwips(size);
        graph->setDiameterUnits(14);
        graph->setAngleUnit(m_radians ? MPolarGraph::kRadians : MPolarGraph::kDegrees);
        return graph;
    };
    if (o.graphEquation) {
        // With a blank graph, a full grid goes to the student as the work shape. A stripped grid
        // carrying the curve and the answer text becomes the answer shape.
        if (o.provideGraph) {
            MPolarGraph* working = grid("Polar Graph Working", 2880);
            working->buildGrid();
            currentQuestion()->setWorkShape(working);
            MPolarGraph* answer = grid("Polar Graph Answer", 2880);
            answer->setShowCircles(false);
            answer->setShowRadii(false);
            answer->setShowRadiiLabels(false);
            answer->setShowMagnitudeLabels(false);
            answer->buildGrid();
            answer->plotExpression(r, theta, false, kCurveColor);
            MMathList text = lines;
            text.setFontSize(180);
            auto* label = new MLabel(text, MPoint(1840, 1440), MVector(0, 0), CString());
            label->setAnchor(0);
            answer->addElement(label);
            answer->setColor(kAnswerColor, nullptr, true);
            currentQuestion()->setAnswerShape(answer);
        }
        // The small graph with the curve and the answer lines goes into answerContent whenever
        // graphing is asked, with or without a blank graph.
        MPolarGraph* small = grid("Polar Graph Small Answer", 1296);
        small->setSnapToRings(false);
        small->buildGrid();
        small->plotExpression(r, theta, false, kCurveColor);
        MMathList text = lines;
        text.setFontSize(140);
        auto* label = new MLabel(text, MPoint(978, 648), MVector(0, 0), CString());
        label->setAnchor(0);
        small->addElement(label);
        small->alignToTextLine(240);
        answerContent.add(MMathObject(small));
    } else {
        answerContent.append(lines);
    }

    if (o.complexity <= MPolarConicsOptionsRecord::kToSimplify) {
        questionContent.add(MMathObject(equation));
    } else {
        questionContent.addToLine(0, MMathObject("Eccentricity: "));
        questionContent.addToLine(0, MMathObject(e));
        if (o.complexity == MPolarConicsOptionsRecord::kEccentricityAndDirectrix) {
            questionContent.addToLine(1, MMathObject("Directrix for focus at origin: "));
            questionContent.addToLine(1, MMathObject(directrix));
        } else {
            questionContent.addToLine(1, MMathObject(vertexCount > 1 ? "Vertices: " : "Vertex: "));
            questionContent.appendToLine(1, vertices);
        }
    }

    signature[0] = m_type;
    signature[1] = m_orientation;
    signature[2] = d;
    signature[3] = m_e;
    // Only the question pass updates the values the test hooks report.
    if (!variant) {
        m_askedType = m_type;
        m_askedE = m_e;
        m_askedD = d;
    }
}

void MPolarConicsGenerator::updateDirections()
{
    const MPolarConicsOptionsRecord o = activeOptions();
    setDescription("Analyzing Polar Conic Sections");
    // The opening sentence depends on whether an equation or eccentricity data is given.
    CString text = o.complexity >= MPolarConicsOptionsRecord::kEccentricityAndDirectrix
                       ? "Each problem describes a conic section with a focus at the origin.  "
                       : "Each polar equation describes a conic section with a focus at the "
                         "origin.  ";
    struct Clause
    {
        bool on;
        const char* capital;
        const char* lower;
    };
    const Clause clauses[5] = {
        {o.findEccentricity, "Find the eccentricity", "find the eccentricity"},
        {o.findDirectrix,
         "Find the equation of the directrix associated with the focus at the origin",
         "find the equation of the directrix associated with the focus at the origin"},
        {o.identifyType, "Classify the conic section", "classify the conic section"},
        {o.findEquation, "Write the polar equation in standard form",
         "write the polar equation in standard form"},
        {o.graphEquation, "Graph the polar equation", "graph the polar equation"},
    };
    const int n = o.askedCount();
    int p = 0;
    // Clauses keep the array's order. The first enabled one is capitalised and later ones are
    // lower case; a comma follows each but the last, and " and " is added before the last.
    for (const Clause& c : clauses) {
        if (!c.on)
            continue;
        ++p;
        text += p == 1 ? c.capital : c.lower;
        if (p < n) {
            text += ", ";
            if (p + 1 == n)
                text += " and ";
        }
    }
    text += ".";
    setDefaultDirections(text);
}
