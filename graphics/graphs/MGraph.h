#pragma once

#include "Common/MFigureItem.h"
#include "Common/MPrintable.h"
#include "object/CObject.h"
#include "object/CPtrList.h"

#include <QtGlobal>

class CArchive;
class MGraphFunction;
class MGraphPoint;
class MLinearEquation;
class MVerticalLine;
class QPainterPath;
class QPen;

// The older, self-contained function graph: an integer window, a size in
// inches, an optional grid and tick numbers, two arrowed axes, and three
// owned lists of features drawn on top: curves y = f(x), vertical lines x = c
// and points. Curves and vertical lines with an inequality relation shade the
// region where every inequality holds. Documents carry it (question graphs,
// answer graphs); drawing it changes nothing.
//
// Layout units are 1/1440 inch; the print position is the graph's top-left
// corner and the graph lies below it (y up).
//
// A math item of kind 608 holds one through the figure interface: in a line
// of text it hangs below the baseline, and it has no markup of any kind.
class MGraph : public CObject, public MPrintable, public MFigureItem
{
    M_DECLARE_SERIAL(MGraph)

public:
    // The largest size in inches a graph is drawn at; larger (or not
    // finite) sizes fail the drawing conditions.
    static constexpr double kMaxInches = 100.0;

    MGraph();
    // Height before width; other fields at their defaults.
    MGraph(int xMin, int xMax, int yMin, int yMax, double heightInches, double widthInches);
    // Window, sizes, grid, numbers and answer mode, then assignFeatures.
    MGraph(const MGraph& other);
    MGraph& operator=(const MGraph& other) = delete;
    ~MGraph() override;

    void deleteFeatures();
    // Replaces the features by copies of other's and takes its shade colour;
    // window, sizes and flags stay.
    void assignFeatures(const MGraph& other);
    void addFunctionCopy(const MGraphFunction& function);
    void addVerticalLineCopy(const MVerticalLine& line);
    void addPointCopy(const MGraphPoint& point);
    // a x + b y = c: the curve y = ... when b != 0, else the vertical line
    // x = c / a; nothing for a = b = 0 (it has no graph). False when nothing
    // was added.
    bool addLinearEquation(const MLinearEquation& equation);

    // Switching on recolours the features and the shading (one way: off
    // restores nothing).
    void setAnswerMode(int on);
    int answerMode() const { return m_answerMode; }
    void applyAnswerColors();

    // Same features regardless of order, window, size and colours.
    bool isEqual(const MGraph& other) const;
    bool verticalLinesEqual(const MGraph& other) const;
    bool functionsEqual(const MGraph& other) const;
    bool pointsEqual(const MGraph& other) const;

    // xMin < xMax, yMin < yMax, the origin inside the window, sizes positive,
    // finite and at most kMaxInches.
    bool canBeDrawn() const;

    // Version 1, window, sizes, grid and numbers flags, then the functions,
    // vertical lines and points (each list with class tags). Reading accepts
    // only features of the list's class and changes nothing when the record
    // is damaged. Answer mode and shade colour are not stored.
    void Serialize(CArchive& ar) override;

    // The graph's extent (W + 500 by H + 500, descent = height), drawn with
    // its top-left corner at position unless measuring; the position does not
    // move. A graph that fails the drawing conditions is (0, 0) and draws
    // nothing.
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    // The size alone.
    CSize drawSize(QPainter* painter, const CPoint& position, bool measureOnly) const;

    int xMin() const { return m_xMin; }
    int xMax() const { return m_xMax; }
    int yMin() const { return m_yMin; }
    int yMax() const { return m_yMax; }
    double heightInches() const { return m_heightInches; }
    double widthInches() const { return m_widthInches; }
    bool showGrid() const { return m_showGrid != 0; }
    bool showNumbers() const { return m_showNumbers != 0; }
    void setShowGrid(bool on) { m_showGrid = on ? 1 : 0; }
    void setShowNumbers(bool on) { m_showNumbers = on ? 1 : 0; }
    int shadeColor() const { return m_shadeColor; }
    const CObList& functions() const { return m_functions; }
    const CObList& verticalLines() const { return m_verticalLines; }
    const CObList& points() const { return m_points; }

    // --- drawing steps (MGraphDrawing.cpp) ---
    // The tick unit of each axis: 1, 2, 5, 10, 20, 50, ...
    void tickUnits(qint64& xUnit, qint64& yUnit) const;
    // The plot rectangle of a graph drawn at position, and the axes' places.
    struct Geometry
    {
        qint64 w = 0;
        qint64 h = 0;
        qint64 left = 0;
        qint64 right = 0;
        qint64 top = 0;
        qint64 bottom = 0;
        qint64 xAxis0 = 0;
        qint64 yAxis0 = 0;
        qint64 xUnit = 1;
        qint64 yUnit = 1;
        qint64 firstX = 0;
        qint64 lastX = 0;
        qint64 firstY = 0;
        qint64 lastY = 0;
    };
    Geometry gridExtents(const CPoint& position) const;
    QPen gridPen() const;
    void drawGrid(QPainter* painter, const Geometry& g) const;
    void drawAxes(QPainter* painter, const CPoint& position, const Geometry& g) const;
    void drawNumbers(QPainter* painter, const Geometry& g) const;
    // Draws the curves, or (region) builds the intersection of their regions
    // into path and tells whether there was one.
    bool drawFunctions(QPainter* painter, const CPoint& position, const Geometry& g,
                       QPainterPath* path, bool region) const;
    bool drawVerticalLines(QPainter* painter, const Geometry& g, QPainterPath* path,
                           bool region) const;
    void drawPoints(QPainter* painter, const CPoint& position, const Geometry& g) const;

    // --- as the object of a math item (MFigureItem, GraphItems.cpp) ---
    CObject& figureObject() override { return *this; }
    const CObject& figureObject() const override { return *this; }
    const MPrintable& figurePrintable() const override { return *this; }
    MFigureItem* copyFigure() const override;
    // isEqual with another graph; false for any other object.
    bool figureEquals(const MFigureItem& other) const override;
    // Hangs below the baseline from the graph's top-left corner; painting
    // moves position.x on by the width.
    MExtent drawInTextLine(QPainter* painter, CPoint& position, bool measureOnly) const override;
    // setAnswerMode(1).
    void markFigureAsAnswer() override;

private:
    void copyWindowFrom(const MGraph& other);

    qint32 m_xMin = -5;
    qint32 m_xMax = 5;
    qint32 m_yMin = -5;
    qint32 m_yMax = 5;
    double m_heightInches = 3.0;
    double m_widthInches = 3.0;
    CObList m_functions;
    CObList m_verticalLines;
    CObList m_points;
    qint32 m_showGrid = 1;
    qint32 m_showNumbers = 1;
    qint32 m_answerMode = 0;
    qint32 m_shadeColor = 0xDCDCDC;
};
