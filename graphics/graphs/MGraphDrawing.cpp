/*
 * Paints the older function graph. gridExtents turns the window, size and print position into a
 * plot rectangle, axis places and tick ranges, and every drawing step reads that Geometry.
 * drawSize measures and, only on an active painter, paints in a fixed order: the shaded inequality
 * region, grid, axes, tick numbers, curves, vertical lines and points. Curves are sampled 96 times
 * per inch, and the same sampling builds strip polygons whose regions are intersected across all
 * inequalities. Device y grows upward, so top is numerically above bottom.
 */
#include "graphics/graphs/MGraph.h"

#include "graphics/graphs/GraphTicks.h"
#include "graphics/graphs/MGraphFeature.h"
#include "graphics/shapes/MLineSegment.h"
#include "util/core/MathFonts.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Saturating.h"
#include "util/core/TextRun.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdlib>

namespace {

// Device coordinates beyond this are drawn at it: a point far outside the
// window lands off the page either way, and the painter keeps to numbers it
// handles exactly.
constexpr double kMaxDeviceCoordinate = 1.0e8;

// NaN becomes 0 and anything else is clamped to plus or minus 1e8 before truncation toward zero,
// so an infinite or huge value from a steep curve still gives a finite coordinate.
qint64 clampedTrunc(double v)
{
    if (!(v == v))
        return 0;
    return qint64(qBound(-kMaxDeviceCoordinate, v, kMaxDeviceCoordinate));
}

// The int holds red in its low byte, then green, then blue; alpha is always 255.
QColor colorOf(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF, 255);
}

bool isRegionRelation(int relation)
{
    return relation == graphRelation::kLess || relation == graphRelation::kGreater ||
           relation == graphRelation::kLessEq || relation == graphRelation::kGreaterEq;
}

bool isAboveRelation(int relation)
{
    return relation == graphRelation::kGreater || relation == graphRelation::kGreaterEq;
}

QRectF rectBetween(double x1, double y1, double x2, double y2)
{
    // normalized lets callers pass corners in any order; with top above bottom numerically, a raw
    // rectangle would have negative height.
    return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
}

// The intersection of the region so far with the next one.
void intersectInto(QPainterPath& result, bool& any, const QPainterPath& next)
{
    // The first region is taken whole, since intersecting it with the empty starting path would
    // leave nothing.
    if (!any) {
        result = next;
        any = true;
    } else {
        result = result.intersected(next);
    }
}

// Collects the region of one curve as polygons, one per run of adjacent
// strips. A strip spans, between two sample x, from a boundary y to the
// region's edge of the plot (the top for "above", the bottom for "below").
class StripRegion
{
public:
    StripRegion(double edge) : m_edge(edge) {}

    void addStrip(double fromX, double toX, double boundaryY)
    {
        // A run opens with a corner on the edge at its first x; each strip then adds its two
        // boundary corners, so the polygon is a staircase closed back along the edge.
        if (m_run.isEmpty())
            m_run << QPointF(fromX, m_edge);
        m_run << QPointF(fromX, boundaryY) << QPointF(toX, boundaryY);
        m_lastX = toX;
    }
    void endRun()
    {
        if (m_run.isEmpty())
            return;
        // The run closes on the edge at the right end of its last strip.
        m_run << QPointF(m_lastX, m_edge);
        m_path.addPolygon(m_run);
        m_path.closeSubpath();
        m_run.clear();
    }
    const QPainterPath& path()
    {
        // Ends any open run first, which is why path() is not const.
        endRun();
        return m_path;
    }

private:
    double m_edge;
    double m_lastX = 0;
    QPolygonF m_run;
    QPainterPath m_path;
};

} // namespace

void MGraph::tickUnits(qint64& xUnit, qint64& yUnit) const
{
    // Differences are taken in 64 bits so a window from -2^31 to 2^31-1 does not overflow.
    xUnit = graphTicks::tickUnit(m_widthInches, qint64(m_xMax) - m_xMin);
    yUnit = graphTicks::tickUnit(m_heightInches, qint64(m_yMax) - m_yMin);
}

MGraph::Geometry MGraph::gridExtents(const CPoint& position) const
{
    Geometry g;
    const qint64 X = position.x;
    const qint64 Y = position.y;
    const qint64 xRange = qint64(m_xMax) - m_xMin;
    const qint64 yRange = qint64(m_yMax) - m_yMin;
    // Example: a 3-inch graph at (0, 0) with window -5..5 gives w = h = 4320, left 250, right
    // 4570, top -250, bottom -4570, xAxis0 = 2410 and yAxis0 = -2410.
    g.w = qint64(m_widthInches * 1440);
    g.h = qint64(m_heightInches * 1440);
    g.left = X + 250;
    g.right = X + 250 + g.w;
    g.top = Y - 250;
    g.bottom = Y - 250 - g.h;
    g.yAxis0 = Y - 250 - (g.h * m_yMax) / yRange;
    // llabs(m_xMin) is the distance from xMin to 0 because canBeDrawn keeps xMin at or below 0.
    g.xAxis0 = X + 250 + (std::llabs(m_xMin) * g.w) / xRange;
    tickUnits(g.xUnit, g.yUnit);
    // Integer division truncates toward zero, so the end ticks stay inside the window: xMin = -7
    // with unit 5 gives firstX = -5, not -10.
    g.firstX = g.xUnit * (m_xMin / g.xUnit);
    g.lastX = g.xUnit * (m_xMax / g.xUnit);
    g.firstY = g.yUnit * (m_yMin / g.yUnit);
    g.lastY = g.yUnit * (m_yMax / g.yUnit);
    return g;
}

QPen MGraph::gridPen() const
{
    const double t = graphTicks::lineThicknessFactor();
    QPen pen;
    // Width grows with the thickness factor and the grey level is divided by it, so thicker grids
    // are darker; at 0.25, 130 / 0.25 = 520 is clamped to 255 by greyLevel.
    pen.setWidth(roundToInt(8 * t));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (m_answerMode)
        pen.setColor(QColor(graphTicks::greyLevel(180 / t), 4, 4));
    else {
        const int g = graphTicks::greyLevel(130 / t);
        pen.setColor(QColor(g, g, g));
    }
    return pen;
}

void MGraph::drawGrid(QPainter* painter, const Geometry& g) const
{
    const QPen previous = painter->pen();
    painter->setPen(gridPen());
    const qint64 xRange = qint64(m_xMax) - m_xMin;
    const qint64 yRange = qint64(m_yMax) - m_yMin;
    for (qint64 x = g.firstX; x <= g.lastX; x += g.xUnit) {
        // Lines at 0 are skipped; the axes are drawn there.
        if (x == 0)
            continue;
        // Example with the window above: x = -4 gives 250 + 1 * 4320 / 10 = 682.
        const qint64 px = g.left + ((x - m_xMin) * g.w) / xRange;
        painter->drawLine(QLineF(px, g.bottom, px, g.top));
    }
    for (qint64 y = g.firstY; y <= g.lastY; y += g.yUnit) {
        if (y == 0)
            continue;
        const qint64 py = g.bottom + ((y - m_yMin) * g.h) / yRange;
        painter->drawLine(QLineF(g.left, py, g.right, py));
    }
    painter->setPen(previous);
}

void MGraph::drawNumbers(QPainter* painter, const Geometry& g) const
{
    painter->save();
    const QFont font = makeSymbolFont();
    painter->setBackgroundMode(Qt::TransparentMode);
    QPen pen = painter->pen();
    pen.setColor(m_answerMode ? QColor(200, 10, 10) : QColor(60, 60, 60));
    painter->setPen(pen);
    const qint64 xRange = qint64(m_xMax) - m_xMin;
    const qint64 yRange = qint64(m_yMax) - m_yMin;
    auto label = [](qint64 v) { return QString::number(v); };
    CPoint probe;

    // x labels, below the axis; 0 stands left of the y-axis.
    const qint64 dx = (g.w * g.xUnit) / xRange;
    // The wider of the two end labels sets the room every x label is given.
    const int widest = qMax(drawTextRun(painter, font, label(m_xMax), probe, true).width(),
                            drawTextRun(painter, font, label(m_xMin), probe, true).width());
    // dx is the device distance between ticks; labelStep doubles the label interval until it spans
    // four thirds of the widest label. Example: dx = 432 and widest 400 need 533, so k = 2 and
    // only even x are labelled.
    const qint64 xStep =
        graphTicks::saturatingProduct(g.xUnit, graphTicks::labelStep(dx, (4 * qint64(widest)) / 3));
    for (qint64 x = g.firstX; x <= g.lastX; x += g.xUnit) {
        // The remainder is zero for every multiple of xStep, negative ones included, so labels
        // fall symmetrically about 0.
        if (x % xStep != 0)
            continue;
        const QString text = label(x);
        const MExtent e = drawTextRun(painter, font, text, probe, true);
        qint64 leftEdge = g.left + ((x - m_xMin) * g.w) / xRange - e.width() / 2;
        // The 0 label moves a further half width plus 35 left, clear of the y-axis.
        if (x == 0)
            leftEdge -= e.width() / 2 + 35;
        CPoint at(clampToInt(leftEdge), clampToInt(g.yAxis0 - 20 - e.ascent()));
        drawTextRun(painter, font, text, at, false);
    }

    // y labels, right-aligned left of the axis and centred on their ticks.
    const qint64 dy = (g.h * g.yUnit) / yRange;
    const int h = drawTextRun(painter, font, label(m_yMax), probe, true).height();
    const qint64 k = graphTicks::labelStep(dy, (4 * qint64(h)) / 3);
    const qint64 yStep = graphTicks::saturatingProduct(g.yUnit, k);
    // When labels stand at most one and a half text heights apart, the label at -yUnit is left
    // out; it would sit just under the x-axis, where the x labels are.
    const bool crowded = graphTicks::saturatingProduct(k, dy) <= (3 * qint64(h)) / 2;
    for (qint64 y = g.firstY; y <= g.lastY; y += g.yUnit) {
        if (y == 0 || y % yStep != 0 || (crowded && y == -g.yUnit))
            continue;
        const QString text = label(y);
        const MExtent e = drawTextRun(painter, font, text, probe, true);
        const qint64 py = g.bottom + ((y - m_yMin) * g.h) / yRange;
        // The label's right edge stands 50 units left of the y-axis.
        CPoint at(clampToInt(g.xAxis0 - e.width() - 50), clampToInt(py + h / 2 - e.ascent()));
        drawTextRun(painter, font, text, at, false);
    }
    painter->restore();
}

bool MGraph::drawFunctions(QPainter* painter, const CPoint& position, const Geometry& g,
                           QPainterPath* path, bool region) const
{
    const double xRange = double(qint64(m_xMax) - m_xMin);
    const double yRange = double(qint64(m_yMax) - m_yMin);
    // Sampling runs at 96 points per inch: window -5..5 over 3 inches gives step 10 / 288, and
    // sampleCount about 289 samples from xMin to xMax.
    const double step = xRange / (m_widthInches * 96);
    const double baseY = double(position.y) - 250;
    auto deviceX = [&](double x) {
        return double(g.left + clampedTrunc((x - m_xMin) * double(g.w) / xRange));
    };
    auto deviceY = [&](double y) {
        return baseY - double(clampedTrunc((m_yMax - y) * double(g.h) / yRange));
    };
    const qint64 samples = graphTicks::sampleCount(xRange, step);
    QPainterPath result;
    bool any = false;
    for (POSITION pos = m_functions.GetHeadPosition(); pos;) {
        const auto* f = static_cast<const MGraphFunction*>(m_functions.GetNext(pos));
        const int relation = f->relation();
        if (region) {
            if (!isRegionRelation(relation))
                continue;
            const bool above = isAboveRelation(relation);
            // Greater relations shade up to the plot's top edge, the others down to its bottom.
            StripRegion strips(above ? double(g.top) : double(g.bottom));
            double prevX = 0;
            double prevY = 0;
            bool prevInside = false;
            for (qint64 i = 0; i < samples; ++i) {
                const double x = m_xMin + double(i) * step;
                const double curX = deviceX(x);
                double y = 0;
                bool haveStrip = false;
                double boundary = 0;
                bool inside = false;
                if (f->evaluateAt(x, y)) {
                    if (y >= m_yMin && y <= m_yMax) {
                        inside = true;
                        const double curY = deviceY(y);
                        // A strip takes the previous in-window sample's height, so the region has
                        // a step outline; the first in-window sample after a gap uses its own
                        // height.
                        boundary = prevInside ? prevY : curY;
                        haveStrip = true;
                        prevY = curY;
                    } else if ((y > m_yMax && !above) || (y < m_yMin && above)) {
                        // Beyond the window on the shaded side the whole column belongs to the
                        // region, so the boundary is the far edge; beyond it on the other side, or
                        // where f is undefined, the run ends.
                        boundary = above ? double(g.bottom) : double(g.top);
                        haveStrip = true;
                    }
                }
                // The first sample has no previous x, so its strip has zero width.
                if (haveStrip)
                    strips.addStrip(i == 0 ? curX : prevX, curX, boundary);
                else
                    strips.endRun();
                prevInside = inside;
                prevX = curX;
            }
            // Each inequality curve narrows the region, so only points satisfying all of them
            // stay.
            intersectInto(result, any, strips.path());
            continue;
        }
        QPainterPath curve;
        bool penDown = false;
        for (qint64 i = 0; i < samples; ++i) {
            const double x = m_xMin + double(i) * step;
            double y = 0;
            if (!f->evaluateAt(x, y)) {
                penDown = false;
                continue;
            }
            const bool inside = y >= m_yMin && y <= m_yMax;
            // A sample outside the window is drawn at the nearer edge and then lifts the pen, so
            // the curve reaches the edge but is not drawn along it; undefined samples lift it too.
            const double shownY = inside ? y : (y > m_yMax ? m_yMax : m_yMin);
            const QPointF point(deviceX(x), deviceY(shownY));
            if (penDown)
                curve.lineTo(point);
            else
                curve.moveTo(point);
            penDown = inside;
        }
        QPen pen = f->makePen();
        // Strict inequalities draw their boundary dashed; the other relations keep the feature's
        // own pen style.
        if (relation == graphRelation::kLess || relation == graphRelation::kGreater)
            pen.setStyle(Qt::DashLine);
        painter->strokePath(curve, pen);
    }
    // Without a region the caller's path is left as it was.
    if (path && any)
        *path = result;
    return any;
}

bool MGraph::drawVerticalLines(QPainter* painter, const Geometry& g, QPainterPath* path,
                               bool region) const
{
    const double xRange = double(qint64(m_xMax) - m_xMin);
    QPainterPath result;
    bool any = false;
    for (POSITION pos = m_verticalLines.GetHeadPosition(); pos;) {
        const auto* line = static_cast<const MVerticalLine*>(m_verticalLines.GetNext(pos));
        const double x = double(g.left + clampedTrunc((line->x() - m_xMin) * double(g.w) / xRange));
        if (!region) {
            painter->save();
            painter->setPen(line->makePen());
            painter->drawLine(QLineF(x, g.top, x, g.bottom));
            painter->restore();
            continue;
        }
        if (!isRegionRelation(line->relation()))
            continue;
        // The region stays inside the plot even for a line outside it.
        const double inPlot = qBound(double(g.left), x, double(g.right));
        QPainterPath side;
        // Example: x = 2 in window -5..5 on a 3-inch graph sits at 250 + 7 * 4320 / 10 = 3274;
        // greater relations shade from there to the right edge, the others to the left edge.
        if (isAboveRelation(line->relation()))
            side.addRect(rectBetween(inPlot, g.bottom, g.right, g.top));
        else
            side.addRect(rectBetween(g.left, g.bottom, inPlot, g.top));
        intersectInto(result, any, side);
    }
    if (path && any)
        *path = result;
    return any;
}

void MGraph::drawPoints(QPainter* painter, const CPoint& position, const Geometry& g) const
{
    if (m_points.IsEmpty())
        return;
    const qint64 xRange = qint64(m_xMax) - m_xMin;
    const qint64 yRange = qint64(m_yMax) - m_yMin;
    painter->save();
    for (POSITION pos = m_points.GetHeadPosition(); pos;) {
        const auto* point = static_cast<const MGraphPoint*>(m_points.GetNext(pos));
        const MOrderedPair pair = point->orderedPair();
        double px = 0;
        double py = 0;
        // A point whose coordinate does not evaluate is skipped; the others still draw.
        if (!pair.x.evaluate(px) || !pair.y.evaluate(py))
            continue;
        const qint64 cx = position.x + 251 + clampedTrunc((px - m_xMin) * double(g.w)) / xRange;
        const qint64 cy = position.y - 251 - clampedTrunc((m_yMax - py) * double(g.h)) / yRange;
        painter->setPen(point->makePen());
        painter->setBrush(point->makeBrush());
        painter->drawEllipse(QPointF(cx, cy), 50, 50);
    }
    painter->restore();
}

CSize MGraph::drawSize(QPainter* painter, const CPoint& position, bool measureOnly) const
{
    if (!canBeDrawn())
        return CSize(0, 0);
    const Geometry g = gridExtents(position);
    const CSize size(clampToInt(g.w + 500), clampToInt(g.h + 500));
    // Measuring, a null painter and an inactive one all get the size without any painting.
    if (measureOnly || painter == nullptr || !painter->isActive())
        return size;

    QPainterPath functionsRegion;
    QPainterPath linesRegion;
    // Region passes come first so the shade lies under everything painted after it.
    const bool haveFunctions = drawFunctions(painter, position, g, &functionsRegion, true);
    const bool haveLines = drawVerticalLines(painter, g, &linesRegion, true);
    if (haveFunctions || haveLines) {
        // With both kinds the shade covers only where curve and line inequalities all hold; with
        // one kind, that kind's region alone.
        QPainterPath shaded = haveFunctions && haveLines ? functionsRegion.intersected(linesRegion)
                              : haveFunctions            ? functionsRegion
                                                         : linesRegion;
        painter->fillPath(shaded, colorOf(m_shadeColor));
    }
    if (m_showGrid)
        drawGrid(painter, g);
    drawAxes(painter, position, g);
    if (m_showNumbers)
        drawNumbers(painter, g);
    drawFunctions(painter, position, g, nullptr, false);
    drawVerticalLines(painter, g, nullptr, false);
    drawPoints(painter, position, g);
    return size;
}

MExtent MGraph::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    const CSize size = drawSize(painter, position, measureOnly);
    return MExtent(size.cx, size.cy, size.cy);
}

void MGraph::drawAxes(QPainter* painter, const CPoint& position, const Geometry& g) const
{
    const double X = position.x;
    const double Y = position.y;
    // Both axes reach across the margins, with arrowheads at both ends.
    MLineSegment xAxis(X, double(g.yAxis0), double(X + g.w + 500), double(g.yAxis0), CString());
    // Each axis starts at the print position and runs the full width or height including both
    // 250-unit margins.
    MLineSegment yAxis(double(g.xAxis0), Y, double(g.xAxis0), double(Y - g.h - 500), CString());
    for (MLineSegment* axis : {&xAxis, &yAxis}) {
        axis->style().setWidth(14);
        axis->applyStyleToElements();
        axis->addArrows(1.4, false);
        axis->setColor(m_answerMode ? 0x0A0AF0 : 0, nullptr, false);
        const CPoint origin(0, 0);
        // The segments already hold absolute coordinates, so they are drawn with a zero offset.
        axis->draw(painter, &origin, false);
    }
}
