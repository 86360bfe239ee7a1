#pragma once

#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"
#include "Common/containers/MMathList.h"
#include "graphics/elements/MGeometryElement.h"
#include "util/core/MExtent.h"

#include <mutex>

class MMathObject;

// The text of a figure (a vertex name, a length, an angle measure): a math
// list placed against an anchor point by anchor flags, or beside the anchor
// in a direction with the flags chosen from the direction and the text's
// size. It may be turned by whole degrees and may remember a leader point it
// refers to (it draws no line to it).
//
// Anchor flags. Horizontal: 2 the text ends at the anchor, 4 it is centred on
// it, neither (1 says so) it starts there. Vertical: 8 the top of the text at
// the anchor, 32 the bottom, 64 the middle, none the baseline. 128 alone:
// centred both ways on centerPoint. Common values: 66, 10, 12, 9, 65, 33, 36,
// 34 and 68 (centred both ways on the anchor).
//
// Extents are measured on image-backed painters, so labels can be built and
// measured on worker threads. The measured box and the box of the ink are
// kept until the text changes: the ink is rasterised once per text, on a
// grid of 4 layout units (the box found holds the ink and exceeds it by at
// most 8 units).
class MLabel : public MGeometryElement
{
    M_DECLARE_SERIAL(MLabel)

public:
    static constexpr int kCentreOnCenterPoint = 128;

    // An empty text at (0, 0), flags 68.
    MLabel();
    MLabel(const MPoint& anchor, int flags, const CString& name);
    // One styled text, plain, 8 points, "Arial", black.
    MLabel(const char* text, const MPoint& anchor, int flags, const CString& name);
    MLabel(const CString& text, const MPoint& anchor, int flags, const CString& name);
    MLabel(const MMathObject& item, const MPoint& anchor, int flags, const CString& name);
    MLabel(const MMathList& text, const MPoint& anchor, int flags, const CString& name);
    // Flags 68, then setDirection(direction).
    MLabel(const MMathObject& item, const MPoint& anchor, const MVector& direction,
           const CString& name);
    MLabel(const MMathList& text, const MPoint& anchor, const MVector& direction,
           const CString& name);
    MLabel(const MLabel& other);
    ~MLabel() override;

    void assign(const MLabel& other);

    const MMathList& text() const { return m_text; }
    void setText(const MMathList& text);
    const MPoint& anchor() const { return m_anchor; }
    void setAnchorPoint(const MPoint& anchor) { m_anchor = anchor; }
    const MPoint& centerPoint() const { return m_centerPoint; }
    int anchorFlags() const { return m_anchorFlags; }
    const MPoint& leaderPoint() const { return m_leaderPoint; }
    bool hasLeaderPoint() const { return m_hasLeaderPoint != 0; }
    int rotation() const { return m_rotation; }
    void setRotation(int degrees) { m_rotation = degrees; }
    const MVector& direction() const { return m_direction; }

    // flags; the direction is forgotten.
    void setAnchor(int flags);
    // The label on the side of the anchor that v points to.
    void setDirection(const MVector& v);
    // Flags for a label on the side of the anchor at that angle; with flags
    // 128 the text box is moved along that direction instead. An empty text
    // changes nothing.
    void chooseAnchor(double degrees);
    // centerPoint moved off the anchor along the direction so that the box's
    // corner (or side) nearest the anchor clears it. An empty text changes
    // nothing.
    void placeOnDiagonal(double degrees);
    void setLeaderPoint(const MPoint& p);
    // Every item of the text in the colour 0x00BBGGRR (styled text by its own
    // colour, vertical lists line by line); annotations keep their grey.
    void setTextColor(int colorBGR);
    // The left end of the text's baseline for a text of that extent.
    MPoint textOrigin(const MExtent& e) const;
    // How far the text's ink passes its measured box to the right, above or
    // below (an italic letter leans out of its advance); 0 when it stays
    // inside.
    int inkOverhang() const;
    // Equal anchors and equal texts.
    bool isEqual(const MLabel& other) const;
    // One side of the label's box crosses the segment (a segment wholly inside
    // does not count).
    bool overlaps(const class MSimpleLineSegment& s, bool includePen) const;
    bool hasIllegalItem() const;
    bool maxValue(double& out) const;
    // Drops every cached measurement, the text's items' included.
    void invalidateLayout();

    // Schema 3 when turned, else 2: flags, centre, anchor, text, direction,
    // leader flag and point, (3) rotation. Schema 1 has no leader point.
    void Serialize(CArchive& ar) override;

    using MGeometryElement::draw;
    using MGeometryElement::translate;
    // Without a leader point the anchor and centre scale; with one, the label
    // follows its leader point and keeps its distance. The text never grows.
    void scale(double factor) override;
    void rotate(const MPoint& c, double degrees) override;
    void translate(double dx, double dy) override;
    void reflect(const MSimpleLineSegment& mirror) override;
    void rotate3D(double z, double degreesX, double degreesY) override;
    void applyLinearMap(const MVector& e1, const MVector& e2) override;
    // The text in its own colours; the style's pen is not used.
    CSize draw(QPainter* painter, const CPoint* origin, bool measureOnly) const override;
    bool getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                   bool includePen) const override;
    int hashKey() const override;
    MGeometryElement* clone() const override;
    bool isEqualLeaf(const MGeometryElement& other) const override;

    QList<const MPrintable*> children() const override;

private:
    bool isEmptyText() const { return m_text.getCount() == 0; }
    bool placementFinite() const;
    // The text's extent: measured, or the box of its ink.
    MExtent textExtent(bool ink) const;
    void forgetMeasurements();
    // The point the label turns about: centerPoint in mode 128, else the anchor.
    MPoint pivot() const;
    // Moves the direction's two points with the map and chooses the flags again.
    template <class Map> void turnDirection(Map map);

    MMathList m_text;
    MPoint m_anchor;
    MPoint m_centerPoint;
    qint32 m_anchorFlags = 68;
    MPoint m_leaderPoint;
    qint32 m_hasLeaderPoint = 0;
    qint32 m_rotation = 0;
    MVector m_direction;

    // Measurements of the text, kept until it changes.
    struct Measurements
    {
        bool measured = false;
        MExtent extent;
        bool inked = false;
        MExtent ink;
    };
    mutable std::mutex m_measureLock;
    mutable Measurements m_measurements;
};
