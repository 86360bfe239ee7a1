#pragma once

#include "graphics/elements/MPointListElement.h"

#include <QPointF>

#include <mutex>
#include <vector>

// An open broken line through its points: plotted curves, spirals, pieces
// of graphs. Fewer than two points draw nothing but still measure. The
// points go to the painter through a buffer kept between draws, so that
// repainting a curve allocates nothing; the buffer is not part of the value.
class MSimplePolyLine : public MPointListElement
{
    M_DECLARE_SERIAL(MSimplePolyLine)

public:
    explicit MSimplePolyLine(const CString& name = CString());
    MSimplePolyLine(const MSimplePolyLine& other);
    ~MSimplePolyLine() override;

    // Same point count, equal pairwise in the same or in reverse order.
    bool isEqual(const MSimplePolyLine& other) const;

    // schema 1, the point list after the element part.
    void Serialize(CArchive& ar) override;

    using MPointListElement::draw;
    CSize draw(QPainter* painter, const CPoint* origin, bool measureOnly) const override;
    bool getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                   bool includePen) const override;
    MGeometryElement* clone() const override;
    bool isEqualLeaf(const MGeometryElement& other) const override;

private:
    // The buffer grows only when the point count exceeds its size. A draw
    // that finds another thread using it paints through a buffer of its own.
    mutable std::mutex m_cacheLock;
    mutable std::vector<QPointF> m_pointCache;
};
