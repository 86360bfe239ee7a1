/*
 * Draws and stores a number line. draw derives the geometry from the scale: the scale is W =
 * lengthInches × 1440 units long with 250 units of room at each end, ticks fall on multiples of
 * tickUnit from firstTick to lastTick, and labels go only on every k-th multiple, with k chosen
 * from the label widths. A measure-only call returns the extent and stops there; otherwise the
 * axis, arrowheads, ticks and labels are painted, and then drawMarks paints each interval, placing
 * its bounds through boundX. The marks list owns its MInterval objects: the copy constructor
 * copies them, the destructor deletes them, and loading swaps in a fully read list.
 */
#include "graphics/graphs/MLineGraph.h"

#include "Common/RecordSchema.h"
#include "Common/relations/MInterval.h"
#include "graphics/graphs/GraphTicks.h"
#include "object/CArchive.h"
#include "util/core/MathFonts.h"
#include "util/core/Saturating.h"
#include "util/core/TextRun.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

M_IMPLEMENT_SERIAL(MLineGraph, CObject, 1)

namespace {

constexpr qint32 kLineGraphVersion = 1;

// Floor and ceiling of a / b for b > 0.
qint64 floorDiv(qint64 a, qint64 b)
{
    // Division truncates toward zero, so a negative quotient with a remainder is one too high:
    // floorDiv(-7, 2) gets -3 from the division and -4 after the step.
    qint64 q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return q;
}

qint64 ceilDiv(qint64 a, qint64 b)
{
    // ceilDiv(7, 2) goes from 3 to 4, while ceilDiv(-7, 2) stays at -3, already the ceiling.
    qint64 q = a / b;
    if (a % b != 0 && a > 0)
        ++q;
    return q;
}

QPen squarePen(const QColor& color, int width)
{
    QPen pen(color);
    pen.setWidth(width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// An open chevron: the two arms and the tip between them.
QPainterPath chevron(QPointF arm1, QPointF tip, QPointF arm2)
{
    QPainterPath path;
    path.moveTo(arm1);
    path.lineTo(tip);
    path.lineTo(arm2);
    return path;
}

} // namespace

MLineGraph::MLineGraph() = default;

MLineGraph::MLineGraph(int xMin, int xMax, double lengthInches)
    : m_xMin(xMin), m_xMax(xMax), m_lengthInches(lengthInches)
{
}

MLineGraph::MLineGraph(const MLineGraph& other)
    : CObject(other), MPrintable(other), MFigureItem(other), m_xMin(other.m_xMin),
      m_xMax(other.m_xMax), m_lengthInches(other.m_lengthInches), m_colorMode(other.m_colorMode)
{
    // The marks list of a new object starts empty, so this copies each interval instead of sharing
    // pointers with other.
    copyIntervalsFrom(other);
}

MLineGraph::~MLineGraph()
{
    // The list owns its intervals.
    m_marks.deleteAll();
}

void MLineGraph::addInterval(const MInterval& interval)
{
    m_marks.AddTail(new MInterval(interval));
}

void MLineGraph::copyIntervalsFrom(const MLineGraph& other)
{
    // Appending to the list being walked would keep reaching the newly added copies; copying other
    // first gives a fixed list to read from.
    if (&other == this) {
        MLineGraph copy(other);
        copyIntervalsFrom(copy);
        return;
    }
    for (POSITION pos = other.m_marks.GetHeadPosition(); pos;)
        addInterval(*static_cast<const MInterval*>(other.m_marks.GetNext(pos)));
}

bool MLineGraph::isEqual(const MLineGraph& other) const
{
    if (m_marks.GetCount() != other.m_marks.GetCount())
        return false;
    // Each own mark must equal some mark of other; together with the equal counts, this ignores
    // order.
    for (POSITION pos = m_marks.GetHeadPosition(); pos;) {
        const auto* mark = static_cast<const MInterval*>(m_marks.GetNext(pos));
        bool found = false;
        for (POSITION o = other.m_marks.GetHeadPosition(); o && !found;)
            found = *mark == *static_cast<const MInterval*>(other.m_marks.GetNext(o));
        if (!found)
            return false;
    }
    return true;
}

bool MLineGraph::canBeDrawn() const
{
    return m_xMin < m_xMax && std::isfinite(m_lengthInches) && m_lengthInches > 0 &&
           m_lengthInches <= 100.0;
}

void MLineGraph::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kLineGraphVersion << m_xMin << m_xMax << m_lengthInches << m_colorMode;
        m_marks.Serialize(ar);
        return;
    }
    readRecordSchema(ar, kLineGraphVersion);
    MLineGraph loaded;
    ar >> loaded.m_xMin >> loaded.m_xMax >> loaded.m_lengthInches >> loaded.m_colorMode;
    loaded.m_marks.Serialize(ar);
    // The type check comes before the first change to this object.
    checkListElementsAre<MInterval>(loaded.m_marks);
    m_marks.deleteAll();
    m_xMin = loaded.m_xMin;
    m_xMax = loaded.m_xMax;
    m_lengthInches = loaded.m_lengthInches;
    m_colorMode = loaded.m_colorMode;
    // The interval pointers move to this list. Emptying the loaded list without deleting them
    // keeps its destructor, which deletes whatever remains in its list, from freeing intervals now
    // owned here.
    m_marks.AddTail(&loaded.m_marks);
    loaded.m_marks.RemoveAll();
}

qint64 MLineGraph::tickUnit() const
{
    return graphTicks::tickUnit(m_lengthInches, qint64(m_xMax) - m_xMin);
}

qint64 MLineGraph::firstTick() const
{
    const qint64 unit = tickUnit();
    // Example: xMin -10 with unit 3 gives ceilDiv(-10, 3) = -3, so the first tick is -9; lastTick
    // with xMax 10 gives floorDiv(10, 3) = 3, so the last tick is 9.
    return unit * ceilDiv(m_xMin, unit);
}

qint64 MLineGraph::lastTick() const
{
    const qint64 unit = tickUnit();
    return unit * floorDiv(m_xMax, unit);
}

QColor MLineGraph::lineColor() const
{
    // Any mode other than 1 draws a black line; marks are red in modes 1 and 2 and blue otherwise.
    return m_colorMode == 1 ? QColor(210, 4, 4) : QColor(0, 0, 0);
}

QColor MLineGraph::markColor() const
{
    return m_colorMode == 1 || m_colorMode == 2 ? QColor(250, 10, 10) : QColor(10, 10, 240);
}

QPen MLineGraph::linePen() const
{
    // Widths are in layout units, where 1440 make an inch.
    return squarePen(lineColor(), 24);
}

QPen MLineGraph::markPen() const
{
    return squarePen(markColor(), 56);
}

QPen MLineGraph::dotPen() const
{
    return squarePen(markColor(), 8);
}

QBrush MLineGraph::markBrush() const
{
    return QBrush(markColor(), Qt::SolidPattern);
}

QBrush MLineGraph::openDotBrush() const
{
    return QBrush(QColor(255, 255, 255), Qt::SolidPattern);
}

MExtent MLineGraph::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    if (!canBeDrawn())
        return MExtent();
    const qint64 X = position.x;
    const qint64 Y = position.y;
    // At 1440 units per inch, 2 inches gives W = 2880.
    const qint64 W = qint64(m_lengthInches * 1440);
    const qint64 range = qint64(m_xMax) - m_xMin;
    const qint64 unit = tickUnit();
    const qint64 first = firstTick();
    const qint64 last = lastTick();
    const qint64 spacing = (unit * W) / range;

    const QFont font = makeSymbolFont();
    CPoint probe;
    // Both end labels are measured through probe without painting; the wider one, scaled by 4/3,
    // is the room each label needs, and labelStep picks k from that room and the tick spacing.
    const MExtent firstLabel = drawTextRun(painter, font, QString::number(first), probe, true);
    const MExtent lastLabel = drawTextRun(painter, font, QString::number(last), probe, true);
    const int h = lastLabel.height();
    // The scale runs from X + 250 to X + 250 + W, so the width W + 500 leaves 250 units at each
    // end for the arrowheads.
    const MExtent extent(clampToInt(W + 500), h + 104, (3 * h) / 4);
    // When measuring, or when there is no active painter, the size is returned without painting
    // and position is not moved.
    if (measureOnly || painter == nullptr || !painter->isActive())
        return extent;

    painter->save();
    const qint64 k = graphTicks::labelStep(
        spacing, (4 * qint64(qMax(firstLabel.width(), lastLabel.width()))) / 3);
    const double yLine = double(Y - 72);
    const double L = double(X);
    const double R = double(X + W + 500);
    painter->setPen(linePen());
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(QLineF(L, yLine, R, yLine));
    QPainterPath arrows =
        chevron(QPointF(R - 60, Y), QPointF(R + 20, Y - 72), QPointF(R - 60, Y - 144));
    arrows.addPath(chevron(QPointF(X + 60, Y), QPointF(X - 20, Y - 72), QPointF(X + 60, Y - 144)));
    painter->strokePath(arrows, linePen());
    for (qint64 t = first; t <= last; t += unit) {
        // Example: for xMin -10, xMax 10 and W 2880, tick 0 lands at X + 250 + 10 × 2880 / 20 = X
        // + 1690.
        const qint64 px = X + 250 + ((t - m_xMin) * W) / range;
        painter->drawLine(QLineF(px, Y - 24, px, Y - 120));
        // Only multiples of k × unit get labels, so with unit 1 and k 2 labels fall on even
        // values; the saturating product keeps k × unit from overflowing.
        if (t % graphTicks::saturatingProduct(k, unit) != 0)
            continue;
        const QString text = QString::number(t);
        const MExtent e = drawTextRun(painter, font, text, probe, true);
        // The label is centred on its tick and set 64 units plus its ascent away from the line.
        CPoint at(clampToInt(px - e.width() / 2), clampToInt(qint64(yLine) - 64 - e.ascent()));
        drawTextRun(painter, font, text, at, false);
    }
    painter->restore();
    // drawMarks runs after restore and saves its own state, so the marks are painted over the
    // finished axis.
    drawMarks(painter, position, W);
    position.x = clampToInt(X + W + 500);
    return extent;
}

qint64 MLineGraph::boundX(double bound, qint64 X, qint64 W) const
{
    // A bound past either end of the scale maps to the outer edge L or R rather than to a position
    // on the scale; a bound of minus infinity, for instance, maps to X.
    if (bound < m_xMin)
        return X;
    if (bound > m_xMax)
        return X + W + 500;
    // Example: bound 2.5 on -10..10 with W 2880 gives 12.5 × 2880 = 36000, and 36000 / 20 = 1800,
    // so the result is X + 2050.
    const qint64 product = qint64((bound - m_xMin) * double(W));
    return X + 250 + product / (qint64(m_xMax) - m_xMin);
}

void MLineGraph::drawMarks(QPainter* painter, const CPoint& position, qint64 W) const
{
    if (m_marks.IsEmpty())
        return;
    const qint64 X = position.x;
    const qint64 Y = position.y;
    const qint64 L = X;
    const qint64 R = X + W + 500;
    const double yLine = double(Y - 72);
    painter->save();
    for (POSITION pos = m_marks.GetHeadPosition(); pos;) {
        const auto* mark = static_cast<const MInterval*>(m_marks.GetNext(pos));
        const qint64 pLo = boundX(mark->low(), X, W);
        const qint64 pHi = boundX(mark->high(), X, W);
        // When both bounds are clamped to the same edge, the interval lies wholly outside the
        // scale and is skipped.
        if (pLo == pHi && (pLo == L || pLo == R))
            continue;
        painter->setPen(markPen());
        painter->setBrush(Qt::NoBrush);
        painter->drawLine(QLineF(pLo, yLine, pHi, yLine));
        auto dot = [&](qint64 x, bool closed) {
            painter->setPen(dotPen());
            painter->setBrush(closed ? markBrush() : openDotBrush());
            painter->drawEllipse(QPointF(x, yLine), 72, 72);
        };
        // A low bound clamped to the left edge is drawn as a chevron in the mark pen, showing a
        // ray that runs off the scale; otherwise it gets an end dot, filled when the bound is
        // included and white when not.
        if (pLo == L) {
            painter->strokePath(
                chevron(QPointF(X + 60, Y), QPointF(X - 20, Y - 72), QPointF(X + 60, Y - 144)),
                markPen());
        } else {
            dot(pLo, mark->lowIncluded());
        }
        if (pHi != R) {
            dot(pHi, mark->highIncluded());
        } else {
            painter->strokePath(
                chevron(QPointF(R - 60, Y), QPointF(R + 20, Y - 72), QPointF(R - 60, Y - 144)),
                markPen());
        }
    }
    painter->restore();
}
