/*
 * Implements what every figure element shares: its name and style, the element part of its stored
 * record, and the transforms, measures, hash and dump line built on the primitives each class
 * supplies. A class stores by writing this part before its own fields. It reads by filling an
 * ElementPart with readElementPart, reading the rest, and only then calling adoptElementPart. The
 * bounding box, size, corner alignment and hash all come from getExtent without the pen, and print
 * with the reference-taking draw lets an element stand in a line of text.
 */
#include "graphics/elements/MGeometryElement.h"

#include "Common/RecordSchema.h"
#include "Common/composite/MPoint.h"
#include "Common/composite/MVector.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/geometry/FigureNumbers.h"
#include "object/CArchive.h"

#include <climits>

namespace {

constexpr qint32 kElementSchema = 1;

// The preset styles whose use the dump marks.
struct PresetMark
{
    int colorBGR;
    int width;
    int code;
    const char* mark;
};
// Compared by value in dump; the four styles differ pairwise, so a line gets at most one mark.
constexpr PresetMark kPresetMarks[] = {
    {0xFF3232, 10, 0x2201, "  - Work Element"},
    {0xFF3232, 10, 0x2200, "  - Arc Element"},
    {0x0000C8, 15, 0x2200, "  - Answer Element"},
    {0xFA2D2D, 10, 0x2200, "  - Auxiliary Element"},
};

} // namespace

CString trimmedElementName(const CString& name)
{
    CString trimmed(name);
    trimmed.Trim(" \t\n");
    return trimmed;
}

MGeometryElement::MGeometryElement(const CString& name) : m_name(trimmedElementName(name)) {}

MGeometryElement::MGeometryElement(const MGeometryElement& other)
    : CObject(other), MPrintable(other), m_style(other.m_style), m_name(other.m_name)
{
}

MGeometryElement::~MGeometryElement() = default;

void MGeometryElement::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        writeElementPart(ar);
        return;
    }
    // Read aside, so a newer schema raises before the name or style changes.
    ElementPart part;
    readElementPart(ar, part);
    adoptElementPart(part);
}

void MGeometryElement::writeElementPart(CArchive& ar) const
{
    ar << kElementSchema << m_name;
    // Storing only reads the style, but Serialize is not const.
    const_cast<MElementStyle&>(m_style).Serialize(ar);
}

void MGeometryElement::readElementPart(CArchive& ar, ElementPart& part)
{
    readRecordSchema(ar, kElementSchema);
    ar >> part.name;
    part.style.Serialize(ar);
}

void MGeometryElement::adoptElementPart(const ElementPart& part)
{
    // Stored as read: a name saved untrimmed saves back the same.
    m_name = part.name;
    m_style.assign(part.style);
}

void MGeometryElement::translate(const MVector& v)
{
    translate(v.x, v.y);
}

void MGeometryElement::flipHorizontally()
{
    // Mirrors in the y axis, so x becomes -x; the 1000 only gives the segment a length, since
    // reflect uses the whole line.
    reflect(MSimpleLineSegment(0, 0, 0, 1000, CString()));
}

void MGeometryElement::flipVertically()
{
    reflect(MSimpleLineSegment(0, 0, 1000, 0, CString()));
}

void MGeometryElement::shear(double degrees)
{
    applyLinearMap(MVector(1.0, 0.0), MVector(90.0 - degrees));
}

CRect MGeometryElement::getBoundingRect(int ox, int oy) const
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!getExtent(ox, oy, minX, maxX, minY, maxY, false))
        return CRect();
    return CRect(minX, maxY, maxX, minY);
}

CSize MGeometryElement::getSize() const
{
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (!getExtent(0, 0, minX, maxX, minY, maxY, false))
        return CSize(0, 0);
    // In 64 bits: a box may span the whole int range.
    const qint64 w = qint64(maxX) - minX + 1;
    const qint64 h = qint64(maxY) - minY + 1;
    return CSize(int(qMin<qint64>(w, INT_MAX)), int(qMin<qint64>(h, INT_MAX)));
}

void MGeometryElement::alignCorner(int corner)
{
    const CRect box = getBoundingRect(0, 0);
    double x = 0.0;
    double y = 0.0;
    switch (corner) {
    case 1:
        x = box.left;
        y = box.bottom;
        break;
    case 2:
        x = box.right;
        y = box.bottom;
        break;
    case 3:
        x = box.right;
        y = box.top;
        break;
    case 4:
        x = box.left;
        y = box.top;
        break;
    default:
        return;
    }
    // Moves by minus the corner: a box with left 100 and bottom 50 moves by (-100, -50) for corner
    // 1.
    translate(-x, -y);
}

int MGeometryElement::hashKey() const
{
    const CRect box = getBoundingRect(0, 0);
    // Unsigned, so overflow wraps without undefined behaviour and negative coordinates enter
    // modulo 2^32; different boxes can share a key.
    const quint32 hash = quint32(box.left) * 10300000u + quint32(box.bottom) * 115000u +
                         quint32(box.right) * 7000u + quint32(box.top);
    return static_cast<int>(hash);
}

CString MGeometryElement::dump(int depth) const
{
    CString line;
    for (int i = 0; i < depth; ++i)
        line += " |";
    line += " ";
    if (!m_name.IsEmpty())
        line += m_name + " ";
    line += "(" + GetRuntimeClass()->className() + ")";
    for (const PresetMark& preset : kPresetMarks) {
        if (m_style.isEqual(MElementStyle(preset.colorBGR, preset.width, preset.code)))
            line += preset.mark;
    }
    const CString description = m_style.description();
    // Shapes show their style between stars, leaves between brackets.
    if (asShape())
        line += "\t *" + description + "*";
    else
        line += "\t [" + description + "]";
    CString bytes;
    bytes.Format("   %i bytes",
                 int(const_cast<MGeometryElement*>(this)->serializeToByteArray().size()));
    line += bytes;
    line += "\n";
    return line;
}

bool MGeometryElement::isEqualLeaf(const MGeometryElement&) const
{
    // Without an override an element equals nothing, itself included.
    return false;
}

void MGeometryElement::setName(const CString& name)
{
    m_name = trimmedElementName(name);
}

bool MGeometryElement::nameEquals(const CString& text, bool ignoreCase) const
{
    // The text is not trimmed, so " a" never equals the stored "a".
    return ignoreCase ? m_name.CompareNoCase(text) == 0 : m_name == text;
}

void MGeometryElement::assign(const MGeometryElement& other)
{
    if (&other == this)
        return;
    m_style.assign(other.m_style);
    m_name = other.m_name;
}

namespace {

const char kManualEditPrefix[] = "ManualEdit=";
// The length of kManualEditPrefix; the two must change together.
constexpr int kManualEditPrefixLength = 11;

} // namespace

void MGeometryElement::setManualEditName(const CString& text)
{
    // setName trims the whole name, so only the text's trailing blanks go: " x " becomes
    // "ManualEdit= x".
    if (!text.IsEmpty())
        setName(kManualEditPrefix + text);
}

CString MGeometryElement::manualEditText() const
{
    // At least one character must follow the prefix: "manualedit=x" gives "x", and "ManualEdit="
    // alone gives "".
    if (m_name.GetLength() < kManualEditPrefixLength + 1 ||
        m_name.Left(kManualEditPrefixLength).CompareNoCase(kManualEditPrefix) != 0)
        return CString();
    return m_name.Mid(kManualEditPrefixLength);
}

bool MGeometryElement::isManuallyEdited() const
{
    return !manualEditText().IsEmpty();
}

MExtent MGeometryElement::print(QPainter* painter, CPoint* position, bool measureOnly) const
{
    // The pointer argument picks the pure-virtual draw, not the reference overload below, which
    // would call back into print.
    const CSize size = draw(painter, position, measureOnly);
    if (!measureOnly)
        position->x = clampedSum(position->x, size.cx);
    return MExtent(size.cx, size.cy, size.cy);
}

MExtent MGeometryElement::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    // MPrintable's entry point; being final, no class can break this forwarding.
    return print(painter, &position, measureOnly);
}
