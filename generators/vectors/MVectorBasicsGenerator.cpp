/*
 * Builds plane-vector questions and their multiple-choice answers: buildQuestion copies the
 * options, picks how the vector is given, names and draws it, then builds the question text, the
 * answer text and the question signature. The work graphs are created inside questionList, so that
 * call must come before buildQuestion hands them over. answerList seeds m_drawnChoices with the
 * answer's drawing. makeWrongAnswer then takes candidates from wrongAnswerCandidate, which changes
 * the vector, its magnitude and its direction, and when the choices carry graphs it rejects any
 * candidate drawn like an earlier choice. textsFor derives the instruction, directions and title
 * from the options for both the constructor and updateDirections.
 */
#include "generators/vectors/MVectorBasicsGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/TrigValues.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/RandomValues.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <algorithm>
#include <cmath>

namespace {

// A bound on redraws of points too close together or of the zero vector;
// each is a rare draw.
constexpr int kMaxDraws = 1000;
// A bound on the wrong choices drawn again for drawing like an earlier
// choice; as many as the framework tries for one choice.
constexpr int kMaxAlikeDraws = 200;

// True only when both components evaluate and both are exactly 0; a component that fails to
// evaluate counts as non-zero, so such a vector is kept.
bool isZeroVector(const MExpVector2D& v)
{
    double x = 0;
    double y = 0;
    return v.x().evaluate(x) && v.y().evaluate(y) && x == 0 && y == 0;
}

// The result of evaluate is ignored; v starts at 0 before the call.
double valueOf(const MExpression& e)
{
    double v = 0;
    e.evaluate(v);
    return v;
}

// Takes e by value, so the caller's expression stays as it was and the simplified copy is
// returned.
MExpression simplified(MExpression e, int mode)
{
    e.simplify(mode);
    return e;
}

MExpression magnitudeOf(const MExpVector2D& v)
{
    return simplified(v.magnitude(), 600);
}

// An angle in degrees written as the direction of a vector is.
MMathList degreesText(double degrees)
{
    MExpression value(degrees);
    value.addDegreeSigns();
    MMathObject item(value);
    item.setFontSize(12 * 20);
    return MMathList(item);
}

void addPair(MMathList& line, const MExpression& name, const MPoint& p)
{
    line.add(MMathObject(name));
    line.add(MMathObject(" = "));
    // Coordinates are rounded to the nearest integer, so a point shows as, for example, A = (3,
    // -2).
    line.add(MMathObject(MOrderedPair(MExpression(int(std::lround(p.x))),
                                      MExpression(int(std::lround(p.y))))));
}

} // namespace

M_IMPLEMENT_SERIAL(MVectorBasicsGenerator, CObject, 1)

MVectorBasicsGenerator::MVectorBasicsGenerator()
    : m_initialName(0), m_terminalName(0), m_vectorName(0)
{
    // The directions and the title come from textsFor applied to the current record.
    kindCode = kKindCode;
    choiceMode = 0;
    const Texts texts = textsFor(record);
    setDefaultDirections(texts.directions);
    setDescription(texts.title);
}

MVectorBasicsGenerator::~MVectorBasicsGenerator() = default;

int MVectorBasicsGenerator::randomOffAxisAngle()
{
    static const int kAngles[12] = {30, 45, 60, 120, 135, 150, 210, 225, 240, 300, 315, 330};
    // randomInt(1, 12) - 1 indexes the twelve entries from 0 to 11.
    return kAngles[randomInt(1, 12) - 1];
}

MExpVector2D MVectorBasicsGenerator::drawComponentVector()
{
    MExpVector2D v;
    // The zero vector has no direction angle and no distinct wrong choices:
    // it is drawn again.
    for (int i = 0; i < kMaxDraws; ++i) {
        // One branch draws integer components from -50 to 50; the other takes legs a and b from
        // randomRightTriangleSides with the bounds 50 and 65, and signs them by quadrant.
        if (randomChance(45)) {
            const int y = randomInt(-50, 50);
            const int x = randomInt(-50, 50);
            v = MExpVector2D(MExpression(x), MExpression(y));
        } else {
            MExpression a(0);
            MExpression b(0);
            MExpression c(0);
            randomRightTriangleSides(a, b, c, 50, 65);
            // q picks the quadrant: 1 gives (a, b), 2 gives (-a, b), 3 gives (-a, -b) and 4 gives
            // (a, -b).
            const int q = randomInt(1, 4);
            const MExpression x = q == 1 || q == 4 ? a : -a;
            const MExpression y = q <= 2 ? b : -b;
            v = MExpVector2D(x, y);
            v.simplifyComponents(600);
        }
        if (!isZeroVector(v))
            return v;
    }
    // Reached only when every draw gave the zero vector; (1, 0) has a direction.
    return MExpVector2D(MExpression(1), MExpression(0));
}

void MVectorBasicsGenerator::drawPointsVector(MExpVector2D& v, MPoint& start, MPoint& end) const
{
    // These values stand if all kMaxDraws draws fail, giving a segment from (0, 0) to (2, 0).
    int x1 = 0;
    int y1 = 0;
    int x2 = 2;
    int y2 = 0;
    for (int i = 0; i < kMaxDraws; ++i) {
        const int a = randomInt(-10, 10);
        const int b = randomInt(-10, 10);
        const int c = randomInt(-10, 10);
        const int d = randomInt(-10, 10);
        // The squared distance must be at least 4, so the points are at least 2 apart: (1, 1) and
        // (2, 1) give 1 and are drawn again, while (1, 1) and (3, 1) give 4 and are kept.
        if ((c - a) * (c - a) + (d - b) * (d - b) >= 4) {
            x1 = a;
            y1 = b;
            x2 = c;
            y2 = d;
            break;
        }
    }
    start = MPoint(x1, y1);
    end = MPoint(x2, y2);
    // The vector is terminal minus initial: from (1, 1) to (3, 1) it is (2, 0).
    v = MExpVector2D(MExpression(x2 - x1), MExpression(y2 - y1));
}

void MVectorBasicsGenerator::drawVector()
{
    // Cleared on each draw; only the inexact magnitude-and-angle branch sets it, and
    // answerTextList then rounds the components with roundToFraction.
    m_inexactAngle = false;
    switch (m_givenKind) {
    case kGivenPoints:
        drawPointsVector(m_vector, m_initialPoint, m_terminalPoint);
        break;
    case kGivenMagAngle: {
        const int m = randomInt(2, 100);
        // Exact branch: an off-axis angle from the table, where index 1 of makeTrigByIndex builds
        // the x component and index 0 the y component; the unit of that direction times m gives
        // the vector.
        if (randomChance(45)) {
            const int theta = randomOffAxisAngle();
            const MExpVector2D direction(makeTrigByIndex(1, MExpression(theta)),
                                         makeTrigByIndex(0, MExpression(theta)));
            m_vector = direction.unit() * MExpression(m);
        } else {
            // Each range keeps theta at least 5 degrees from every axis; for example, q = 2 gives
            // 95 to 175, and the third-quadrant range stops at 235.
            m_inexactAngle = true;
            const int q = randomInt(1, 4);
            int theta = 0;
            switch (q) {
            case 1:
                theta = randomInt(10, 85);
                break;
            case 2:
                theta = randomInt(95, 175);
                break;
            case 3:
                theta = randomInt(185, 235);
                break;
            default:
                theta = randomInt(275, 350);
                break;
            }
            // The components stay as m times the trig expressions, unrounded; rounding happens
            // only where they are shown.
            m_vector = MExpVector2D(MExpression(m) * makeTrigByIndex(1, MExpression(theta)),
                                    MExpression(m) * makeTrigByIndex(0, MExpression(theta)));
        }
        break;
    }
    default:
        // Both the component kind and the i, j kind draw from drawComponentVector.
        m_vector = drawComponentVector();
        break;
    }
}

// True when the question itself shows a graph of the vector; graphs are then neither asked of the
// student nor added to the choices.
bool MVectorBasicsGenerator::showsOwnGraph() const
{
    return (m_givenKind == kGivenPoints && m_options.pointsGraph) ||
           (m_givenKind == kGivenMagAngle && m_options.magDirGraph);
}

void MVectorBasicsGenerator::buildQuestion(bool)
{
    // The options are copied first, because questionList, answerList and makeWrongAnswer all read
    // m_options.
    m_options = activeOptions();
    const MVectorBasicsOptionsRecord& o = m_options;
    // Leftover graphs are dropped; questionList builds new ones only when the student sketches the
    // graph.
    m_workGraph.reset();
    m_answerGraph.reset();
    // Bits: graph 1, components 2, i j 4, magnitude 8, direction 16; components plus magnitude
    // give 10.
    const int findMask = (o.findGraph ? 1 : 0) + (o.findComp ? 2 : 0) + (o.findIJ ? 4 : 0) +
                         (o.findMag ? 8 : 0) + (o.findDirection ? 16 : 0);
    // The + 1 maps the index onto the kGiven constants, which run from 1 in this same order:
    // points, magnitude-angle, components, i j.
    m_givenKind = randomEnabledIndex(o.givenPoints, o.givenMagAngle, o.givenComp, o.givenIJ) + 1;
    if (m_givenKind == kGivenPoints) {
        // Given points get two letters from the list, and the vector is named by both, so A and B
        // give AB.
        randomVariablePair(m_initialName, m_terminalName, "ABCDPQRS");
        m_vectorName =
            makeVectorVariable(m_initialName.plainText() + m_terminalName.plainText());
    } else {
        m_vectorName = makeVectorVariable(randomVariableLetter("nabmkvrp"));
    }
    // drawVector reads m_givenKind, and the lists below need the vector and the names.
    drawVector();
    questionContent = questionList();
    answerContent = answerList();
    // The trailing space is the measured height of the question and the answer, plus 200.
    setSpaceTrailing(questionContent.measure().height() + answerContent.measure().height() + 200);
    signature[0] = findMask;
    signature[1] = m_givenKind;
    signature[2] = m_vector.fingerprint();
    // This is the same test questionList uses to build the work graphs; release passes their
    // ownership to the question.
    if (o.findGraph && o.studentGraph && !showsOwnGraph()) {
        if (MExpQuestion* q = currentQuestion()) {
            if (m_workGraph)
                q->setWorkShape(m_workGraph.release());
            if (m_answerGraph)
                q->setAnswerShape(m_answerGraph.release());
        }
    }
    // Any graph not handed over is freed here.
    m_workGraph.reset();
    m_answerGraph.reset();
}

MMathList MVectorBasicsGenerator::questionList()
{
    const MVectorBasicsOptionsRecord& o = m_options;
    // The red overlay carries the full answer text, with magnitude and direction, beside the
    // vector.
    if (o.findGraph && o.studentGraph && !showsOwnGraph()) {
        const MExpression magnitude = magnitudeOf(m_vector);
        const MMathList direction = m_vector.directionText();
        makeWorkGraphs(answerTextList(m_vector, &magnitude, &direction));
    }
    MVerticalList lines;
    switch (m_givenKind) {
    case kGivenPoints: {
        MMathList line;
        line.add(MMathObject(m_vectorName));
        line.add(MMathObject(" where "));
        addPair(line, m_initialName, m_initialPoint);
        line.add(MMathObject("  "));
        addPair(line, m_terminalName, m_terminalPoint);
        lines.addLine(line);
        if (o.pointsGraph) {
            std::unique_ptr<MGeometryGraph> graph(pointsGraph());
            lines.addLine(MMathObject(*graph));
        }
        break;
    }
    case kGivenMagAngle:
        if (o.magDirGraph) {
            std::unique_ptr<MGeometryGraph> graph(magnitudeAngleDiagram());
            lines.addLine(MMathObject(*graph));
        } else {
            MMathList line;
            // The length is the whole m drawn in drawVector; lround turns its floating value back
            // into that integer.
            const int norm = int(std::lround(valueOf(m_vector.magnitude())));
            line.add(MMathObject(MEquation(makeNorm(m_vectorName), MExpression(norm))));
            line.add(MMathObject(", "));
            line.append(m_vector.directionText());
            lines.addLine(line);
        }
        break;
    case kGivenComponents:
        lines.addLine(MMathObject(MEquation(m_vectorName, MExpression(m_vector))));
        break;
    // kGivenIJ shows the vector as a combination of i and j.
    default:
        lines.addLine(MMathObject(m_vector.toUnitVectorForm()));
        break;
    }
    return MMathList(MMathObject(lines));
}

MMathList MVectorBasicsGenerator::answerTextList(const MExpVector2D& v,
                                                 const MExpression* magnitude,
                                                 const MMathList* direction) const
{
    const MVectorBasicsOptionsRecord& o = m_options;
    MVerticalList lines;
    // Each part is listed only when it is asked and is not the form the question already gives.
    if (o.findComp && m_givenKind != kGivenComponents) {
        MExpression x = v.x();
        MExpression y = v.y();
        if (m_inexactAngle) {
            x = MExpression(roundToFraction(valueOf(x), 100));
            y = MExpression(roundToFraction(valueOf(y), 100));
        }
        lines.addLine(MMathObject(simplified(makeVector2D(x, y), 600)));
    }
    if (o.findIJ && m_givenKind != kGivenIJ) {
        MExpression x = v.x();
        MExpression y = v.y();
        x.replaceByRoundedValue(1000);
        y.replaceByRoundedValue(1000);
        MExpression form = makeVector2D(x, y);
        form.vectorsToUnitVectorForm(true);
        form.normalizeUnitVectorForm();
        form.simplify(603);
        lines.addLine(MMathObject(form));
    }
    // Magnitude and direction are left out when the question gives them, and when the caller
    // passes null.
    if (o.findMag && m_givenKind != kGivenMagAngle && magnitude)
        lines.addLine(approximationAnswerList(*magnitude, 1000, false));
    if (o.findDirection && m_givenKind != kGivenMagAngle && direction)
        lines.addLine(*direction);
    return MMathList(MMathObject(lines));
}

bool MVectorBasicsGenerator::graphInChoices() const
{
    // A graph goes into the choices when the graph is asked and the question does not already show
    // one.
    return m_options.findGraph && !showsOwnGraph();
}

MMathList MVectorBasicsGenerator::answerList()
{
    const MExpression magnitude = magnitudeOf(m_vector);
    const MMathList direction = m_vector.directionText();
    MMathList list = answerTextList(m_vector, &magnitude, &direction);
    // The drawings for this question start with the answer's, so each later wrong choice is
    // compared with it.
    m_drawnChoices.clear();
    if (graphInChoices()) {
        DrawnChoice drawn;
        drawn.text = list;
        std::unique_ptr<MGeometryGraph> graph(
            answerGraph(m_vector, m_initialPoint, m_terminalPoint, &drawn));
        list.appendObjectLine(MMathObject(*graph));
        m_drawnChoices.push_back(drawn);
    }
    return list;
}

MMathList MVectorBasicsGenerator::makeWrongAnswer()
{
    // Values apart can still draw alike: a confusion of signs drawn through
    // the origin retraces the arrow back to the initial point, and an
    // arrow from the origin shows only its direction.
    for (int i = 0; i < kMaxAlikeDraws; ++i) {
        DrawnChoice drawn;
        MMathList candidate = wrongAnswerCandidate(drawn);
        // Without graphs no drawings are compared, and the first candidate is taken.
        if (!graphInChoices())
            return candidate;
        const bool alike = std::any_of(m_drawnChoices.begin(), m_drawnChoices.end(),
                                       [&](const DrawnChoice& c) { return drawnAlike(c, drawn); });
        if (!alike) {
            m_drawnChoices.push_back(drawn);
            return candidate;
        }
    }
    // After kMaxAlikeDraws candidates that were all drawn like earlier choices, restart is set and
    // an empty list is returned.
    restart = true;
    return MMathList();
}

MMathList MVectorBasicsGenerator::wrongAnswerCandidate(DrawnChoice& drawn)
{
    MExpVector2D u;
    MPoint start = m_initialPoint;
    MPoint end = m_terminalPoint;
    MExpression magnitude(0);
    const MExpression x = m_vector.x();
    const MExpression y = m_vector.y();
    // For given points, the wrong vector confuses the order or signs of the coordinates, and start
    // and end become the segment drawn for it. With A = (1, 2) and B = (4, 6), case 1 gives (-3,
    // -4) from B to A, case 3 gives (-3, 4) from (4, 2) to (1, 6), and case 4 gives (3, -4) from
    // (1, 6) to (4, 2).
    if (m_givenKind == kGivenPoints) {
        const double x1 = m_initialPoint.x;
        const double y1 = m_initialPoint.y;
        const double x2 = m_terminalPoint.x;
        const double y2 = m_terminalPoint.y;
        const auto vec = [](double a, double b) {
            return MExpVector2D(MExpression(int(std::lround(a))), MExpression(int(std::lround(b))));
        };
        const int which = randomInt(1, 5);
        switch (which) {
        case 1:
            u = vec(x1 - x2, y1 - y2);
            start = m_terminalPoint;
            end = m_initialPoint;
            break;
        case 2:
            // The segment runs from (x2, y2) to (-x1, y1): its direction is not
            // u, a confusion of signs a student might draw.
            u = vec(x1 + x2, y1 - y2);
            start = MPoint(x2, y2);
            end = MPoint(-x1, y1);
            break;
        case 3:
            u = vec(x1 - x2, y2 - y1);
            start = MPoint(x2, y1);
            end = MPoint(x1, y2);
            break;
        case 4:
            u = vec(x2 - x1, y1 - y2);
            start = MPoint(x1, y2);
            end = MPoint(x2, y1);
            break;
        default:
            // A new random pair of points that does not depend on the given ones.
            drawPointsVector(u, start, end);
            break;
        }
        // The right magnitude is sometimes kept with a wrong vector; otherwise the magnitude
        // matches u.
        const bool rightMagnitude = randomChance(15);
        magnitude = magnitudeOf(rightMagnitude ? m_vector : u);
    } else {
        const MExpression norm = magnitudeOf(m_vector);
        // Sometimes the right vector is kept, so the wrong part of that choice lies only in its
        // magnitude or direction.
        if (randomChance(25)) {
            u = m_vector;
        } else {
            // Cases 1 to 7 negate or swap components; with (3, 4), case 4 gives (4, 3) and case 5
            // gives (-4, 3). Case 8 puts y / |v| in place of x and case 9 puts x / |v| in place of
            // y, so (3, 4) with |v| = 5 gives (4/5, 4) and (3, 3/5).
            const int which = randomInt(1, 9);
            switch (which) {
            case 1:
                u = MExpVector2D(-x, y);
                break;
            case 2:
                u = MExpVector2D(x, -y);
                break;
            case 3:
                u = MExpVector2D(-x, -y);
                break;
            case 4:
                u = MExpVector2D(y, x);
                break;
            case 5:
                u = MExpVector2D(-y, x);
                break;
            case 6:
                u = MExpVector2D(y, -x);
                break;
            case 7:
                u = MExpVector2D(-y, -x);
                break;
            case 8:
                u = MExpVector2D(simplified(y / norm, 603), y);
                break;
            default:
                u = MExpVector2D(x, simplified(x / norm, 600));
                break;
            }
        }
        // The wrong magnitudes are |x|, |y|, the length of an unrelated random vector, or |2x|;
        // with (3, 4) these are 3, 4, some other length and 6.
        if (randomChance(15)) {
            magnitude = norm;
        } else {
            const int which = randomInt(1, 4);
            switch (which) {
            case 1:
                magnitude = makeAbs(x);
                break;
            case 2:
                magnitude = makeAbs(y);
                break;
            case 3:
                magnitude = magnitudeOf(drawComponentVector());
                break;
            default:
                magnitude = simplified(makeAbs(x * MExpression(2)), 600);
                break;
            }
        }
    }
    MMathList direction;
    // The direction is the right one, an angle with its quadrant confused, or the direction of u.
    if (randomChance(15)) {
        direction = m_vector.directionText();
    } else if (randomChance(50)) {
        // The confused angle depends on the quadrant of theta; in quadrant 1 it is 90 - theta, so
        // theta = 30 gives 60. The rounded result then passes through normalizeDegrees, since for
        // example 630 - theta can exceed 360.
        const double theta = m_vector.numericValue().angle();
        double confused = 0;
        switch (quadrantOfAngle(theta)) {
        case 1:
            confused = 90 - theta;
            break;
        case 2:
            confused = 270 - theta;
            break;
        case 3:
            confused = theta + 90;
            break;
        default:
            confused = 630 - theta;
            break;
        }
        direction = degreesText(normalizeDegrees(roundToFraction(confused, 100)));
    } else {
        direction = u.directionText();
    }
    // Simplified before it goes into the text, so a magnitude such as |2x| shows in reduced form.
    magnitude.simplify(600);
    MMathList list = answerTextList(u, &magnitude, &direction);
    // drawn gets the text and the arrow that makeWrongAnswer compares; without graphs it is left
    // as passed in.
    if (graphInChoices()) {
        drawn.text = list;
        std::unique_ptr<MGeometryGraph> graph(answerGraph(u, start, end, &drawn));
        list.appendObjectLine(MMathObject(*graph));
    }
    return list;
}

MVectorBasicsGenerator::Texts MVectorBasicsGenerator::textsFor(const MVectorBasicsOptionsRecord& o)
{
    // Fixed texts for common option sets are tried in order and the first match is returned;
    // otherwise the three texts are built part by part below.
    const int finds = int(o.findGraph) + int(o.findComp) + int(o.findIJ) + int(o.findMag) +
                      int(o.findDirection);
    const bool measures = o.findMag || o.findDirection;
    const auto measureTexts = [&o](const char* both, const char* mag, const char* dir) {
        return CString(o.findMag && o.findDirection ? both : o.findMag ? mag : dir);
    };
    // Only the graph is asked, and the question shows no graph of its own.
    if (o.findGraph && finds == 1 && !o.pointsGraph && !o.magDirGraph)
        return {"Sketch a graph", "Sketch a graph of each vector.", "Vector: Graphing"};
    if (!o.givenComp && !o.givenIJ && !o.findGraph && o.findComp && o.findIJ && !measures)
        return {"Write component and linear combination form",
                "Write each vector in component form and as a linear combination.",
                "Vector: Component and Linear Combination Forms"};
    if (!o.givenComp && !o.findGraph && o.findComp && finds == 1)
        return {"Write component form", "Write each vector in component form.",
                "Vector: Component Form"};
    if (!o.givenIJ && !o.findGraph && o.findIJ && finds == 1)
        return {"Write linear combination form", "Write each vector as a linear combination.",
                "Vector: Linear Combination Form"};
    const CString measureTitle =
        measureTexts("Vector: Magnitude and Direction", "Vector: Magnitude", "Vector: Direction");
    if (!o.givenMagAngle && !o.findGraph && !o.findComp && !o.findIJ && measures)
        return {measureTexts("Find the magnitude and angle", "Find the magnitude",
                             "Find the direction angle"),
                measureTexts("Find the magnitude and direction angle for each vector.",
                             "Find the magnitude for each vector.",
                             "Find the direction angle for each vector."),
                measureTitle};
    if ((o.givenPoints || o.givenComp || o.givenIJ) && !o.givenMagAngle && !o.pointsGraph &&
        !o.findComp && !o.findIJ && o.findGraph && measures)
        return {CString("Sketch a graph, ") + measureTexts("find the magnitude and angle",
                                                           "find the magnitude",
                                                           "find the direction angle"),
                CString("Sketch a graph of each vector then ") +
                    measureTexts("find the magnitude and direction angle.",
                                 "find the magnitude.", "find the direction angle."),
                measureTitle};
    // The phrase about what is not provided is left out when points are the only given kind,
    // because points never give an asked form.
    const bool onlyPoints = o.givenPoints && !o.givenComp && !o.givenIJ && !o.givenMagAngle;
    Texts t;
    t.directions = CString("Find the following information for each vector") +
                   (onlyPoints ? ":  " : ", if not provided in the question:  ");
    t.title = "Vector: ";
    // add appends to all three texts at once; the first part starts the instruction and later
    // parts begin with a comma or "and". Graph and magnitude asked, with magnitude-angle among the
    // given kinds, yield "Find the graph, find magnitude:", the title "Vector: Graph, Magnitude"
    // and directions ending in "Graph, magnitude."
    const auto add = [&t](const char* instruction, const char* directions, const char* title) {
        t.instruction += instruction;
        t.directions += directions;
        t.title += title;
    };
    if (o.findGraph)
        add("Find the graph", "Graph", "Graph");
    if (o.findComp) {
        if (t.instruction.IsEmpty()) {
            add("Write in component form", "Component form", "Component Form");
            if (o.findIJ)
                add(", and as a linear combination.", ", linear combination",
                    ", Linear Combination");
        } else if (o.findIJ) {
            add(", component form and linear combination.", ", component form, linear combination",
                ", Component Form, Linear Combination");
        } else {
            add(", component form", ", component form", ", Component Form");
        }
    } else if (o.findIJ) {
        if (t.instruction.IsEmpty())
            add("Write as linear combination", "Linear combination", "Linear Combination");
        else if (measures)
            add(", linear combination", ", linear combination", ", Linear Combination");
        else
            add(" and linear combination.", ", linear combination", " and Linear Combination");
    }
    if (o.findMag) {
        if (t.instruction.IsEmpty()) {
            if (o.findDirection)
                add("Find magnitude and direction angle.", "Magnitude and direction angle",
                    "Magnitude and Direction");
            else
                add("Find magnitude.", "Magnitude", "Magnitude");
        } else if (o.findDirection) {
            add(", magnitude and direction", ", magnitude and direction angle",
                ", Magnitude, Direction");
        } else {
            add(", find magnitude", ", magnitude", ", Magnitude");
        }
    } else if (o.findDirection) {
        if (t.instruction.IsEmpty())
            add("Find direction angle", "Direction angle", "Direction Angle");
        else
            add(", direction", ", direction angle", ", Direction");
    }
    // With no find option set, nothing is added and the instruction is only ":".
    t.directions += ".";
    t.instruction += ":";
    return t;
}

void MVectorBasicsGenerator::updateDirections()
{
    // A closing period is added when the directions lack one, an empty string included; the prompt
    // is then set on the current question, if there is one.
    const Texts t = textsFor(activeOptions());
    CString directions = t.directions;
    if (directions.IsEmpty() || directions.constData()[directions.GetLength() - 1] != '.')
        directions += ".";
    setDefaultDirections(directions);
    setDescription(t.title);
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(t.instruction);
}

// Each preset starts from a default options record and sets some given and find flags; any flag
// not set here keeps the record's default.
M_IMPLEMENT_PRESET_SUBKIND(MVectorBasicsGraphGenerator, MVectorBasicsGenerator)
{
    record = MVectorBasicsOptionsRecord();
    record.givenPoints = record.givenComp = record.givenIJ = true;
    record.findComp = record.findMag = false;
    record.findGraph = true;
}

// Sets the same flags as MVectorBasicsAngleGenerator, except that givenIJ is not set here and
// keeps its default.
M_IMPLEMENT_PRESET_SUBKIND(MVectorBasicsCoordinateGenerator, MVectorBasicsGenerator)
{
    record = MVectorBasicsOptionsRecord();
    record.givenPoints = record.givenComp = true;
    record.findComp = record.findMag = false;
    record.findDirection = true;
}

// Points or magnitude and angle may be given and components are asked; findIJ, findDirection and
// findGraph keep their defaults.
M_IMPLEMENT_PRESET_SUBKIND(MVectorBasicsComponentGenerator, MVectorBasicsGenerator)
{
    record = MVectorBasicsOptionsRecord();
    record.givenPoints = record.givenMagAngle = true;
    record.givenComp = false;
    record.findMag = false;
    record.findComp = true;
}

M_IMPLEMENT_PRESET_SUBKIND(MVectorBasicsAngleGenerator, MVectorBasicsGenerator)
{
    record = MVectorBasicsOptionsRecord();
    record.givenPoints = record.givenComp = record.givenIJ = true;
    record.findComp = record.findMag = false;
    record.findDirection = true;
}

// Sets the same given flags as the angle preset but asks the magnitude; findDirection keeps its
// default.
M_IMPLEMENT_PRESET_SUBKIND(MVectorBasicsMagGenerator, MVectorBasicsGenerator)
{
    record = MVectorBasicsOptionsRecord();
    record.givenPoints = record.givenComp = record.givenIJ = true;
    record.findComp = false;
    record.findMag = true;
}
