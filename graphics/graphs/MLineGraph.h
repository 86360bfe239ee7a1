#pragma once

#include "Common/MFigureItem.h"
#include "Common/MPrintable.h"
#include "object/CObject.h"
#include "object/CPtrList.h"

#include <QBrush>
#include <QPen>

class CArchive;
class MInterval;

// A number line: a horizontal scale from xMin to xMax with arrowheads, ticks
// and integer labels, on which intervals (points, segments, rays) are marked
// as thick segments with open or filled end dots. Documents carry it (a
// question's number line); drawing changes nothing.
//
// Colour modes: 0 black line with blue marks, 1 everything red, 2 black line
// with red marks (the answer shown on a question's copy).
//
// A math item of kind 708 holds one through the figure interface: in a line
// of text it stands on the baseline, its labels below, and it has no markup
// of any kind.
class MLineGraph : public CObject, public MPrintable, public MFigureItem
{
    M_DECLARE_SERIAL(MLineGraph)

public:
    MLineGraph();
    MLineGraph(int xMin, int xMax, double lengthInches);
    MLineGraph(const MLineGraph& other);
    MLineGraph& operator=(const MLineGraph& other) = delete;
    ~MLineGraph() override;

    void addInterval(const MInterval& interval);
    // Appends copies of other's marks; the own marks stay.
    void copyIntervalsFrom(const MLineGraph& other);
    // Same marks regardless of order; scale, length and colours take no
    // part.
    bool isEqual(const MLineGraph& other) const;

    // xMin < xMax and a length that is positive, finite and at most 100
    // inches. A line that fails measures (0, 0) and draws nothing.
    bool canBeDrawn() const;

    // Version 1, xMin, xMax, length (double), colour mode, the marks with
    // class tags. Reading accepts only intervals as marks and changes
    // nothing when the record is damaged.
    void Serialize(CArchive& ar) override;

    // Measures, or draws below position and moves position.x by the width.
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;

    int xMin() const { return m_xMin; }
    int xMax() const { return m_xMax; }
    double lengthInches() const { return m_lengthInches; }
    int colorMode() const { return m_colorMode; }
    void setColorMode(int mode) { m_colorMode = mode; }
    const CObList& marks() const { return m_marks; }

    qint64 tickUnit() const;
    // The first and last ticks: the multiples of the unit nearest the ends
    // inside the scale.
    qint64 firstTick() const;
    qint64 lastTick() const;
    QPen linePen() const;
    QPen markPen() const;
    QPen dotPen() const;
    QBrush markBrush() const;
    QBrush openDotBrush() const;

    // --- as the object of a math item (MFigureItem, GraphItems.cpp) ---
    CObject& figureObject() override { return *this; }
    const CObject& figureObject() const override { return *this; }
    const MPrintable& figurePrintable() const override { return *this; }
    MFigureItem* copyFigure() const override;
    // isEqual with another number line; false for any other object.
    bool figureEquals(const MFigureItem& other) const override;
    // Raised by its ascent, so that the line stands on the baseline with its
    // labels below; painting moves position.x on by the width.
    MExtent drawInTextLine(QPainter* painter, CPoint& position, bool measureOnly) const override;
    // Colour mode 1: line and marks in red.
    void markFigureAsAnswer() override;

private:
    // The device x of a mark's bound.
    qint64 boundX(double bound, qint64 X, qint64 W) const;
    void drawMarks(QPainter* painter, const CPoint& position, qint64 W) const;
    QColor lineColor() const;
    QColor markColor() const;

    qint32 m_xMin = -10;
    qint32 m_xMax = 10;
    double m_lengthInches = 2.0;
    qint32 m_colorMode = 0;
    CObList m_marks;
};
