// The figures of the plane vector basics: the blank graph with the red
// answer drawn over it, the graph of given points, the diagram of a given
// magnitude and angle, and the small graphs of the answer and of the wrong
// choices.

#include "generators/vectors/MVectorBasicsGenerator.h"

#include "Common/MMathObject.h"
#include "graphics/elements/MLabel.h"
#include "graphics/figures/MArc.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "graphics/geometry/MThreePointAngle.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/shapes/MLineSegment.h"
#include "util/core/NumericHelpers.h"

#include <cmath>
#include <memory>

namespace {

constexpr int kRed = 0x0000FF;
constexpr int kBlack = 0;
constexpr double kWorkSize = 2880;
constexpr double kQuestionSize = 2160;
constexpr double kAnswerSize = 1872;

MGeometryGraph* newGraph(double size, bool labelScale, const char* name)
{
    return new MGeometryGraph(-10, 10, -10, 10, size, size, 1, 1, 1, labelScale ? 1 : 0,
                              CString(name), 1, 1, 0);
}

MPoint toDevice(const MGeometryGraph& graph, const MPoint& p)
{
    MVector v(p.x, p.y);
    return graph.graphToDeviceVector(v);
}

// The figure of the vector: from start to end (device units) when they
// differ from the origin, else from the origin along the vector.
std::unique_ptr<MLineSegment> vectorFigure(const MExpVector2D& v, double length,
                                           const MPoint& start, const MPoint& end, double weight)
{
    return std::unique_ptr<MLineSegment>(
        static_cast<MLineSegment*>(v.makeShape(length, start, end, weight)));
}

} // namespace

int MVectorBasicsGenerator::magnitudeLabelSide(double theta)
{
    // The bound below -145 is -144.99, so that a direction of 215 degrees
    // (theta = -145) keeps side 1.
    const bool side0 = theta > 145 || (theta > 65 && theta < 92) || (theta > -65 && theta < 0) ||
                       (theta > -144.99 && theta < -92);
    return side0 ? 0 : 1;
}

double MVectorBasicsGenerator::magnitudeLabelPosition(double alpha)
{
    if (alpha > 145)
        return 0.65;
    if (alpha > 65 && alpha < 92)
        return 0.7;
    return 0.5;
}

void MVectorBasicsGenerator::makeWorkGraphs(const MMathList& answerText)
{
    m_workGraph.reset(newGraph(kWorkSize, false, ""));
    m_answerGraph.reset(newGraph(kWorkSize, true, ""));
    const int n = m_answerGraph->elementCount();
    const bool points = m_givenKind == kGivenPoints;
    const MPoint origin(0, 0);
    const MPoint start = points ? toDevice(*m_answerGraph, m_initialPoint) : origin;
    const MPoint end = points ? toDevice(*m_answerGraph, m_terminalPoint) : origin;
    const auto figure = vectorFigure(m_vector, 1.5, start, end, points ? 1.5 : 3.0);
    m_answerGraph->addLineSegmentCopy(*figure);
    // Beside the graph's top right corner, outside it.
    const int r = int(std::lround(kWorkSize));
    auto* label = new MLabel(answerText, MPoint(r / 2 + 204, r / 2), MVector(0, 0), CString());
    label->setAnchor(0);
    m_answerGraph->addElement(label);
    m_answerGraph->setColor(kRed, nullptr, true);
    // Only the red vector and its label stay, to be drawn over the blank
    // graph.
    for (int i = 0; i < n; ++i)
        m_answerGraph->deleteElementAt(0);
}

MGeometryGraph* MVectorBasicsGenerator::pointsGraph() const
{
    MGeometryGraph* graph = newGraph(kQuestionSize, true, "");
    const auto figure = vectorFigure(m_vector, 1.0, toDevice(*graph, m_initialPoint),
                                     toDevice(*graph, m_terminalPoint), 1.5);
    graph->addLineSegmentCopy(*figure);
    graph->alignToTextLine(240);
    return graph;
}

MGeometryGraph* MVectorBasicsGenerator::magnitudeAngleDiagram() const
{
    MGeometryGraph* graph = newGraph(kQuestionSize, false, "");
    const MPoint origin(0, 0);
    auto figure = vectorFigure(m_vector, 1.15, origin, origin, 1.5);
    const MVector value = m_vector.numericValue();
    const double theta = value.angle();
    auto* arc = new MArc(origin, 400, 0, theta, true, CString());
    if (theta > 0)
        arc->addEndArrow(0.8);
    else
        arc->addStartArrow(0.8);
    arc->setColor(kRed, nullptr, true);
    figure->addElement(arc);
    const MPoint tip(value.x, value.y);
    const double alpha = MThreePointAngle(MPoint(1000, 0), origin, tip).degrees();
    const MLabel angleLabel = makeValueLabel(roundToFraction(theta, 100), "°", 9, kRed);
    if (alpha < 20) {
        const MPoint middle = figure->midpoint();
        const MVector d = MVector(middle.x, middle.y).rotated(alpha < 14 ? -5 * theta : -3 * theta);
        figure->addLabelInAngle(angleLabel, tip, origin, MPoint(d.x, d.y), 100,
                                MShape::kPlaceCentred, CString(), 0, 0);
    } else if (alpha > 135) {
        const double along = theta >= 0 ? 45 : -45;
        const MVector direction(std::cos(along * M_PI / 180), std::sin(along * M_PI / 180));
        figure->MShape::addLabel(angleLabel, origin, direction, 350, MShape::kPlaceOffDiagonal, CString());
    } else {
        figure->addLabelInAngle(angleLabel, MPoint(1000, 0), origin, tip, 200,
                                MShape::kPlaceOffDiagonal, CString(), 0, 0);
    }
    double norm = 0;
    m_vector.magnitude().evaluate(norm);
    const MLabel magnitudeLabel = makeValueLabel(roundToFraction(norm, 100), CString(), 9, kBlack);
    figure->addLabel(magnitudeLabel, magnitudeLabelSide(theta) != 0,
                     magnitudeLabelPosition(alpha), 0, MShape::kPlaceCentred, CString(), false);
    graph->addLineSegmentCopy(*figure);
    graph->alignToTextLine(240);
    return graph;
}

MGeometryGraph* MVectorBasicsGenerator::answerGraph(const MExpVector2D& v, const MPoint& start,
                                                    const MPoint& end, DrawnChoice* drawn) const
{
    MGeometryGraph* graph = newGraph(kAnswerSize, false, "Answer");
    const MPoint origin(0, 0);
    const bool points = m_givenKind == kGivenPoints;
    const auto figure = vectorFigure(v, 1.0, points ? toDevice(*graph, start) : origin,
                                     points ? toDevice(*graph, end) : origin, 1.5);
    graph->addShapeCopy(*figure);
    if (drawn) {
        drawn->from = figure->point1();
        drawn->to = figure->point2();
    }
    return graph;
}

bool MVectorBasicsGenerator::drawnAlike(const DrawnChoice& a, const DrawnChoice& b)
{
    // Two points (40 units): an arrow of the small graph turned by less
    // than about two degrees; grid points lie 94 units apart.
    constexpr double kAlike = 40;
    const auto near = [](const MPoint& p, const MPoint& q) {
        return std::hypot(p.x - q.x, p.y - q.y) < kAlike;
    };
    return a.text == b.text && near(a.from, b.from) && near(a.to, b.to);
}
