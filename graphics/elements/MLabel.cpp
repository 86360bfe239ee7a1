/*
 * Places a math-list text against an anchor point and reports, draws, hashes, stores and
 * transforms it as a figure element. The anchor flags decide where the text's baseline origin sits
 * relative to the anchor or, in mode 128, to centerPoint. setDirection and the direction-keeping
 * transforms derive the flags again through chooseAnchor from the text's size, so the text must be
 * set before a direction is given. Extents come from textExtent, which caches the measured box and
 * the ink box under m_measureLock, and each change to the text calls forgetMeasurements. getExtent
 * and draw share textOrigin and, when turned, rotate about pivot().
 */
#include "graphics/elements/MLabel.h"

#include "Common/MMathObject.h"
#include "Common/RecordSchema.h"
#include "Common/containers/MFancyText.h"
#include "Common/containers/MVerticalList.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/PointMaps.h"
#include "graphics/geometry/AngleHelpers.h"
#include "graphics/geometry/FigureNumbers.h"
#include "graphics/geometry/GeometryHelpers.h"
#include "object/CArchive.h"
#include "util/core/ImageMargins.h"
#include "util/core/InkCache.h"
#include "util/core/NumericHelpers.h"
#include "util/core/TwipsPainter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

M_IMPLEMENT_SERIAL(MLabel, CObject, 1)

namespace {

// Schema 3 adds the rotation, so an unturned label is written as schema 2 and carries no rotation
// field.
constexpr qint32 kSchemaUnturned = 2;
constexpr qint32 kSchemaTurned = 3;

MMathObject plainTextItem(const CString& text)
{
    return MMathObject(MFancyText(text, 0, 8, "Arial", 0));
}

// Layout units per pixel of the image a label's ink is found on. At 4 a
// glyph of the usual sizes stays within the toolkit's glyph cache, so the
// ink of a label costs a few dozen microseconds instead of a fresh outline
// rendering at one unit per pixel. Partly covered pixels count as ink, and
// the box grows by one more pixel on every side for the glyphs' hinting at
// the smaller size: it holds the ink and exceeds it by at most 8 units.
constexpr int kInkUnit = 4;
constexpr int kInkMargin = 12; // pixels of blank around the text
// Images above this many pixels are not painted; the measured box is returned instead.
constexpr qint64 kMaxInkPixels = 4000000;

// The text's ink as an extent: from the origin to the ink's right edge, with
// the ink's height above and depth below the baseline. Text too large for an
// image is taken as its measured extent; text without ink is empty.
MExtent paintedInkOf(const MMathList& text)
{
    const MExtent measured = text.measure();
    // Pixels per side: the measured size on the 4-unit grid plus both margins. E.g. a text
    // measuring 400 by 200 units gives 400/4 + 24 + 1 = 125 by 200/4 + 24 + 1 = 75 pixels.
    const qint64 width = qMax(0, measured.width()) / kInkUnit + 2 * kInkMargin + 1;
    const qint64 height = qMax(0, measured.height()) / kInkUnit + 2 * kInkMargin + 1;
    if (width * height > kMaxInkPixels)
        return measured;
    QImage image(int(width), int(height), QImage::Format_RGB32);
    // Allocation can fail for a large image; the measured box is the fallback.
    if (image.isNull())
        return measured;
    // White is the colour findImageMargins is told to strip, so any non-white pixel counts as ink.
    image.fill(Qt::white);
    const int shift = kInkMargin * kInkUnit;
    {
        QPainter painter(&image);
        setupTwipsPainter(&painter, 0, 1.0);
        const QRect viewport = painter.viewport();
        // The window spans kInkUnit layout units per pixel, and its negative height flips y so
        // that it grows upward, as layout coordinates do.
        painter.setWindow(0, 0, viewport.width() * kInkUnit, -viewport.height() * kInkUnit);
        // The baseline origin sits shift units in from the left and ascent plus shift units below
        // the top, so the whole measured box lies inside the blank margin.
        CPoint at(shift, -(shift + measured.ascent()));
        text.draw(&painter, at, false);
    }
    int top = 0, bottom = 0, left = 0, right = 0;
    findImageMargins(image, top, bottom, left, right, QColor(Qt::white).rgb());
    // The top margin reaching the image's height means every row was blank: the text has no ink
    // and the extent is empty.
    if (top >= image.height())
        return MExtent();
    // Converts the pixel margins back to layout units relative to the text origin, undoing the
    // shift.
    const int inkRight = int(width - right + 1) * kInkUnit - shift;
    const int inkAscent = shift + measured.ascent() - (top - 1) * kInkUnit;
    const int inkDescent = int(height - bottom + 1) * kInkUnit - shift - measured.ascent();
    return MExtent(inkRight, inkAscent + inkDescent, inkDescent);
}

// The ink as this thread last found it for an equal text, else painted.
MExtent inkOf(const MMathList& text)
{
    // The key and the painting read one notation. The line thickness is not
    // pinned: an ink painted while it changed is not kept.
    const MNotationScope notation;
    // Read before painting and compared afterwards; a change in between means the painted box may
    // fit neither thickness, so it is returned but not cached.
    const double thickness = MNotationSettings::lineThickness();
    // The key depends on kInkUnit, so ink boxes found on another grid are kept apart.
    const QByteArray key = text.inkKey(kInkUnit);
    MInkBox box;
    if (inkcache::find(key, box))
        return box.extent;
    box.extent = paintedInkOf(text);
    if (MNotationSettings::lineThickness() == thickness)
        inkcache::store(key, box);
    return box.extent;
}

} // namespace

MLabel::MLabel() : MGeometryElement(CString()) {}

MLabel::MLabel(const MPoint& anchor, int flags, const CString& name)
    : MGeometryElement(name), m_anchor(anchor), m_anchorFlags(flags)
{
}

MLabel::MLabel(const char* text, const MPoint& anchor, int flags, const CString& name)
    : MLabel(plainTextItem(CString(text)), anchor, flags, name)
{
}

MLabel::MLabel(const CString& text, const MPoint& anchor, int flags, const CString& name)
    : MLabel(plainTextItem(text), anchor, flags, name)
{
}

MLabel::MLabel(const MMathObject& item, const MPoint& anchor, int flags, const CString& name)
    : MGeometryElement(name), m_text(item), m_anchor(anchor), m_anchorFlags(flags)
{
}

MLabel::MLabel(const MMathList& text, const MPoint& anchor, int flags, const CString& name)
    : MGeometryElement(name), m_text(text), m_anchor(anchor), m_anchorFlags(flags)
{
}

MLabel::MLabel(const MMathObject& item, const MPoint& anchor, const MVector& direction,
               const CString& name)
    : MLabel(item, anchor, 68, name)
{
    // Runs after the flags-68 constructor so chooseAnchor sees the text already set; with an empty
    // text the flags stay 68.
    setDirection(direction);
}

MLabel::MLabel(const MMathList& text, const MPoint& anchor, const MVector& direction,
               const CString& name)
    : MLabel(text, anchor, 68, name)
{
    setDirection(direction);
}

MLabel::MLabel(const MLabel& other) : MGeometryElement(other)
{
    assign(other);
}

MLabel::~MLabel() = default;

void MLabel::assign(const MLabel& other)
{
    // Self-assignment would lock m_measureLock twice, which std::mutex does not allow.
    if (&other == this)
        return;
    MGeometryElement::assign(other);
    m_text = other.m_text;
    m_anchor = other.m_anchor;
    m_anchorFlags = other.m_anchorFlags;
    m_direction = other.m_direction;
    m_centerPoint = other.m_centerPoint;
    m_leaderPoint = other.m_leaderPoint;
    m_hasLeaderPoint = other.m_hasLeaderPoint;
    m_rotation = other.m_rotation;
    // The same text measures the same: a copy keeps what was measured.
    Measurements measured;
    {
        // The other label's cache is copied under its lock, which is released before this label's
        // lock is taken, so two labels assigning to each other never hold both locks at once.
        std::lock_guard<std::mutex> lock(other.m_measureLock);
        measured = other.m_measurements;
    }
    std::lock_guard<std::mutex> lock(m_measureLock);
    m_measurements = measured;
}

void MLabel::setText(const MMathList& text)
{
    m_text = text;
    // Cached extents belong to the old text; keeping them would give getExtent and draw stale
    // boxes.
    forgetMeasurements();
}

void MLabel::forgetMeasurements()
{
    std::lock_guard<std::mutex> lock(m_measureLock);
    m_measurements = Measurements();
}

void MLabel::setAnchor(int flags)
{
    m_anchorFlags = flags;
    // A zero direction tells rotate, reflect, rotate3D and applyLinearMap to keep these flags.
    m_direction = MVector(0.0, 0.0);
}

void MLabel::setDirection(const MVector& v)
{
    m_direction = v;
    chooseAnchor(v.angle());
}

void MLabel::chooseAnchor(double degrees)
{
    // In centre mode the flags stay 128 and centerPoint moves instead.
    if (m_anchorFlags == kCentreOnCenterPoint) {
        placeOnDiagonal(degrees);
        return;
    }
    const CSize size = getSize();
    // An empty text gives no size, and the sectors below need one, so the flags stay as they are.
    if (size.cx <= 0 || size.cy <= 0)
        return;
    const double w = size.cx;
    const double h = size.cy;
    // f is the angle from the label back to the anchor; g and e split it into eight sectors near
    // the horizontal and vertical. E.g. a 100 by 50 box gives g = atan(0.05) ≈ 2.9° and e =
    // atan(5) ≈ 78.7°. A direction of 0° gives f = 180°, within 180 ± g: flags 65, the text starts
    // at the anchor with its middle level with it. A direction of 90° gives f = 270°, between 180
    // + e and 360 - e: flags 36, centred with its bottom on the anchor.
    const double f = normalizeDegrees(degrees + 180.0);
    const double g = radiansToDegrees(std::atan(h / 10.0 / w));
    const double e = radiansToDegrees(std::atan(10.0 * h / w));
    int flags = m_anchorFlags;
    if (f <= g || f > 360.0 - g)
        flags = 66;
    if (g < f && f < e)
        flags = 10;
    if (e <= f && f <= 180.0 - e)
        flags = 12;
    if (180.0 - e < f && f < 180.0 - g)
        flags = 9;
    if (180.0 - g <= f && f <= 180.0 + g)
        flags = 65;
    if (180.0 + g < f && f < 180.0 + e)
        flags = 33;
    if (180.0 + e <= f && f <= 360.0 - e)
        flags = 36;
    if (360.0 - e < f && f < 360.0 - g)
        flags = 34;
    m_anchorFlags = flags;
}

void MLabel::placeOnDiagonal(double degrees)
{
    const CSize size = getSize();
    if (size.cx <= 0 || size.cy <= 0)
        return;
    const double w = size.cx;
    const double h = size.cy;
    // phi is the angle of the box's diagonal; g's quadrant picks which diagonal faces back toward
    // the anchor.
    const double phi = normalizeDegrees(radiansToDegrees(std::atan(h / w)));
    const double g = normalizeDegrees(degrees + 180.0);
    double diagonal = 360.0 - phi;
    if (g < 90.0)
        diagonal = phi;
    else if (g < 180.0)
        diagonal = 180.0 - phi;
    else if (g < 270.0)
        diagonal = 180.0 + phi;
    const double delta = angleDifference(g, diagonal);
    // q is the half-diagonal projected onto the direction. E.g. a 100 by 100 box has phi = 45°; a
    // direction of 0° gives g = 180° and diagonal 225°, and with a 45° difference q = cos 45° ×
    // 141.4 / 2 ≈ 50, half the box's width along the direction.
    const double q = std::cos(degreesToRadians(delta)) * std::sqrt(w * w + h * h) / 2.0;
    m_centerPoint = m_anchor + MVector(degrees) * q;
}

void MLabel::setLeaderPoint(const MPoint& p)
{
    m_leaderPoint = p;
    // Stored as 1 in a 32-bit field, the form Serialize writes and reads.
    m_hasLeaderPoint = 1;
}

void MLabel::setTextColor(int colorBGR)
{
    for (int i = 0; i < m_text.getCount(); ++i) {
        MMathObject* item = m_text.getAt(i);
        // A styled run is rebuilt with its own text, style, size and family and the new colour.
        if (MFancyText* fancy = item->fancyText()) {
            *fancy =
                MFancyText(fancy->text(), fancy->style(), fancy->size(), fancy->family(), colorBGR);
        } else if (MVerticalList* list = item->verticalList()) {
            list->setTextColor(colorBGR);
        } else if (!item->isAnnotation()) {
            item->setTextColor(colorBGR);
        }
    }
    // The items were replaced, and the ink box comes from painting them, so both cached extents
    // are dropped.
    forgetMeasurements();
}

MPoint MLabel::textOrigin(const MExtent& e) const
{
    // Centre mode: the text is centred horizontally on centerPoint, with the baseline placed so
    // that the middle of its height falls on it.
    if (m_anchorFlags == kCentreOnCenterPoint)
        return MPoint(m_centerPoint.x - e.width() / 2.0,
                      m_centerPoint.y - (e.ascent() - e.height() / 2));
    MPoint o = m_anchor;
    // Each flag adds its own offset, and y grows upward, so subtracting the ascent lowers the
    // baseline until the top meets the anchor. E.g. flags 36 on an extent 300 wide with descent 50
    // moves the origin 150 left and 50 up.
    if (m_anchorFlags & 8)
        o.y -= e.ascent();
    if (m_anchorFlags & 32)
        o.y += e.descent();
    if (m_anchorFlags & 64)
        o.y -= e.ascent() - e.height() / 2;
    if (m_anchorFlags & 2)
        o.x -= e.width();
    if (m_anchorFlags & 4)
        o.x -= e.width() / 2.0;
    return o;
}

bool MLabel::isEqual(const MLabel& other) const
{
    return m_anchor == other.m_anchor && m_text == other.m_text;
}

bool MLabel::overlaps(const MSimpleLineSegment& s, bool includePen) const
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    // An empty or non-finite label has no box, so it overlaps nothing.
    if (!getExtent(0, 0, minX, maxX, minY, maxY, includePen))
        return false;
    const MSimpleLineSegment sides[4] = {
        MSimpleLineSegment(minX, minY, maxX, minY, CString()),
        MSimpleLineSegment(maxX, minY, maxX, maxY, CString()),
        MSimpleLineSegment(maxX, maxY, minX, maxY, CString()),
        MSimpleLineSegment(minX, maxY, minX, minY, CString()),
    };
    for (const MSimpleLineSegment& side : sides) {
        MPoint at;
        if (segmentsIntersect(side, s, at))
            return true;
    }
    return false;
}

bool MLabel::hasIllegalItem() const
{
    return m_text.hasIllegalItem();
}

bool MLabel::maxValue(double& out) const
{
    return m_text.maxValue(out);
}

void MLabel::invalidateLayout()
{
    // The items drop their own layout first, then the label's extents, so the next textExtent
    // measures afresh.
    m_text.invalidateLayout(true);
    forgetMeasurements();
}

void MLabel::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        writeElementPart(ar);
        const qint32 schema = m_rotation != 0 ? kSchemaTurned : kSchemaUnturned;
        ar << schema << m_anchorFlags;
        m_centerPoint.Serialize(ar);
        m_anchor.Serialize(ar);
        m_text.Serialize(ar);
        m_direction.Serialize(ar);
        ar << m_hasLeaderPoint;
        m_leaderPoint.Serialize(ar);
        if (schema == kSchemaTurned)
            ar << m_rotation;
        return;
    }
    // Everything is read into locals and committed only after the whole record, so a read that
    // raises leaves the label unchanged.
    ElementPart part;
    readElementPart(ar, part);
    const qint32 schema = readRecordSchema(ar, kSchemaTurned);
    qint32 flags = 0;
    MPoint centre;
    MPoint anchor;
    MMathList text;
    MVector direction;
    qint32 hasLeader = 0;
    // A schema-1 record has no leader point, so the current one is kept.
    MPoint leader = m_leaderPoint;
    qint32 rotation = 0;
    ar >> flags;
    centre.Serialize(ar);
    anchor.Serialize(ar);
    text.Serialize(ar);
    direction.Serialize(ar);
    if (schema >= 2) {
        ar >> hasLeader;
        leader.Serialize(ar);
    }
    if (schema >= 3)
        ar >> rotation;
    adoptElementPart(part);
    m_anchorFlags = flags;
    m_centerPoint = centre;
    m_anchor = anchor;
    m_text = std::move(text);
    m_direction = direction;
    m_hasLeaderPoint = hasLeader;
    m_leaderPoint = leader;
    m_rotation = rotation;
    // The loaded text has not been measured; old extents would describe the previous text.
    forgetMeasurements();
}

template <class Map> void MLabel::turnDirection(Map map)
{
    // Both ends are taken from the anchor before the caller moves it, so the direction becomes the
    // difference of the two mapped points, which a projection may turn as well as stretch.
    MPoint tip = m_anchor + m_direction;
    MPoint base = m_anchor;
    map(&base);
    map(&tip);
    m_direction = MVector(base, tip);
    chooseAnchor(m_direction.angle());
}

void MLabel::scale(double factor)
{
    if (m_hasLeaderPoint == 0) {
        scalePoints(&m_anchor, 1, factor);
        scalePoints(&m_centerPoint, 1, factor);
        return;
    }
    // With a leader point only the leader scales; the anchor and centre keep their offsets from
    // it, so the text stays at the same distance from it.
    const MVector toAnchor(m_leaderPoint, m_anchor);
    const MVector toCentre(m_leaderPoint, m_centerPoint);
    scalePoints(&m_leaderPoint, 1, factor);
    m_anchor = m_leaderPoint + toAnchor;
    m_centerPoint = m_leaderPoint + toCentre;
}

void MLabel::rotate(const MPoint& c, double degrees)
{
    rotatePoints(&m_anchor, 1, c, degrees);
    rotatePoints(&m_centerPoint, 1, c, degrees);
    rotatePoints(&m_leaderPoint, 1, c, degrees);
    // Only a label placed by direction chooses its flags again; m_rotation is not changed by
    // turning the figure.
    if (m_direction != MVector()) {
        m_direction = m_direction.rotated(degrees);
        chooseAnchor(m_direction.angle());
    }
}

void MLabel::translate(double dx, double dy)
{
    translatePoints(&m_anchor, 1, dx, dy);
    translatePoints(&m_centerPoint, 1, dx, dy);
    translatePoints(&m_leaderPoint, 1, dx, dy);
}

void MLabel::reflect(const MSimpleLineSegment& mirror)
{
    if (m_direction != MVector()) {
        // The tip is found before the anchor moves, so the direction is reflected as a whole.
        MPoint tip = m_anchor + m_direction;
        reflectPoints(&m_anchor, 1, mirror);
        reflectPoints(&tip, 1, mirror);
        m_direction = MVector(m_anchor, tip);
        chooseAnchor(m_direction.angle());
        return;
    }
    reflectPoints(&m_anchor, 1, mirror);
    reflectPoints(&m_leaderPoint, 1, mirror);
}

void MLabel::rotate3D(double z, double degreesX, double degreesY)
{
    auto project = [&](MPoint* p) { projectPoints(p, 1, z, degreesX, degreesY); };
    // turnDirection must run before the anchor is projected, since it reads m_anchor as the
    // direction's base.
    if (m_direction != MVector())
        turnDirection(project);
    project(&m_anchor);
    project(&m_centerPoint);
    project(&m_leaderPoint);
}

void MLabel::applyLinearMap(const MVector& e1, const MVector& e2)
{
    auto map = [&](MPoint* p) { mapPoints(p, 1, e1, e2); };
    // As in rotate3D, the direction is mapped before the anchor it starts from.
    if (m_direction != MVector())
        turnDirection(map);
    map(&m_anchor);
    map(&m_centerPoint);
    map(&m_leaderPoint);
}

bool MLabel::placementFinite() const
{
    // getExtent and draw return early when these are not finite, so truncation never sees NaN or
    // infinity.
    return allFinite({m_anchor.x, m_anchor.y, m_centerPoint.x, m_centerPoint.y});
}

MExtent MLabel::textExtent(bool ink) const
{
    {
        std::lock_guard<std::mutex> lock(m_measureLock);
        // Each kind of extent has its own flag, so asking for one never fills the other.
        if (ink && m_measurements.inked)
            return m_measurements.ink;
        if (!ink && m_measurements.measured)
            return m_measurements.extent;
    }
    // Measured outside the lock; two threads that both measure agree.
    const MExtent e = ink ? inkOf(m_text) : m_text.measure();
    std::lock_guard<std::mutex> lock(m_measureLock);
    if (ink) {
        m_measurements.inked = true;
        m_measurements.ink = e;
    } else {
        m_measurements.measured = true;
        m_measurements.extent = e;
    }
    return e;
}

int MLabel::inkOverhang() const
{
    if (isEmptyText())
        return 0;
    const MExtent box = textExtent(false);
    const MExtent ink = textExtent(true);
    // The most the ink passes the box on the right, top or bottom. E.g. a box 300 wide with ascent
    // 150 and descent 50, and ink of 310, 148 and 55, give max(0, 10, -2, 5) = 10.
    return std::max(
        {0, ink.width() - box.width(), ink.ascent() - box.ascent(), ink.descent() - box.descent()});
}

MPoint MLabel::pivot() const
{
    return m_anchorFlags == kCentreOnCenterPoint ? m_centerPoint : m_anchor;
}

bool MLabel::getExtent(int ox, int oy, int& minX, int& maxX, int& minY, int& maxY,
                       bool includePen) const
{
    if (isEmptyText() || !placementFinite())
        return false;
    // includePen asks for the ink box instead of the measured one.
    const MExtent e = textExtent(includePen);
    MPoint o = textOrigin(e);
    o.x += ox;
    o.y += oy;
    // Unturned: the box runs right from the origin by the width, and from the descent below to the
    // ascent above the baseline, with clampedSum keeping the ends in int range.
    if (m_rotation == 0) {
        const int x = truncToInt(o.x);
        const int y = truncToInt(o.y);
        minX = x;
        maxX = clampedSum(x, e.width());
        minY = clampedSum(y, -qint64(e.descent()));
        maxY = clampedSum(y, e.ascent());
        return true;
    }
    // Turned: the four corners are rotated about the pivot, shifted by the same offset, and the
    // box around them is returned.
    MPoint centre = pivot();
    centre.x += ox;
    centre.y += oy;
    const MPoint corners[4] = {
        MPoint(o.x, o.y + e.ascent()),
        MPoint(o.x, o.y - e.descent()),
        MPoint(o.x + e.width(), o.y + e.ascent()),
        MPoint(o.x + e.width(), o.y - e.descent()),
    };
    for (int i = 0; i < 4; ++i) {
        const MPoint p = rotatePointAbout(corners[i], centre, m_rotation);
        const int x = truncToInt(p.x);
        const int y = truncToInt(p.y);
        minX = i == 0 ? x : qMin(minX, x);
        maxX = i == 0 ? x : qMax(maxX, x);
        minY = i == 0 ? y : qMin(minY, y);
        maxY = i == 0 ? y : qMax(maxY, y);
    }
    return true;
}

CSize MLabel::draw(QPainter* painter, const CPoint* origin, bool measureOnly) const
{
    if (isEmptyText() || !placementFinite())
        return CSize(0, 0);
    CPoint at(0, 0);
    // With a painter the extent is the result of the text's own draw call with last argument true;
    // without one, the cached measured extent.
    const MExtent e = painter != nullptr ? m_text.draw(painter, at, true) : textExtent(false);
    if (measureOnly || painter == nullptr) {
        if (m_rotation == 0)
            return CSize(e.width(), e.height());
        // A turned label reports the size of its rotated bounding box; the sides are taken in 64
        // bits and capped at INT_MAX.
        const CRect box = getBoundingRect(0, 0);
        return CSize(int(qMin<qint64>(std::llabs(qint64(box.right) - box.left), INT_MAX)),
                     int(qMin<qint64>(std::llabs(qint64(box.top) - box.bottom), INT_MAX)));
    }
    const MPoint o = textOrigin(e);
    if (m_rotation == 0) {
        CPoint position(truncToInt(o.x + origin->x), truncToInt(o.y + origin->y));
        m_text.draw(painter, position, false);
    } else {
        const MPoint centre = pivot();
        // The painter is moved to the pivot and rotated there, so the text turns about the same
        // point getExtent uses; save and restore return the caller's transform.
        painter->save();
        painter->translate(origin->x, origin->y);
        painter->translate(centre.x, centre.y);
        painter->rotate(m_rotation);
        // The text origin is given relative to the pivot, which is now the painter's origin.
        CPoint position(truncToInt(o.x - centre.x), truncToInt(o.y - centre.y));
        m_text.draw(painter, position, false);
        painter->restore();
    }
    return CSize(e.width(), e.height());
}

int MLabel::hashKey() const
{
    const MPoint p = snapPointToGrid(m_anchor, 1, 1);
    // The anchor is snapped before hashing, and the text's fingerprint is mixed in with xor.
    return hashFromSum(321010.0 * p.x + p.y) ^ m_text.fingerprint();
}

MGeometryElement* MLabel::clone() const
{
    return new MLabel(*this);
}

bool MLabel::isEqualLeaf(const MGeometryElement& other) const
{
    return sameLeaf(*this, other);
}

QList<const MPrintable*> MLabel::children() const
{
    return m_text.children();
}
