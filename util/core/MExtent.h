#pragma once

#include "object/CGeometry.h"
#include "object/CString.h"
#include "util/core/Saturating.h"

// The room a drawn object takes, in layout units (1/1440 inch): its advance,
// its height (ascent plus descent) and the part below the baseline. Extents
// of things on one baseline are joined with operator+.
//
// Extents come from measured text and from sizes stored in documents, so a
// damaged file can carry absurd values; every sum saturates at the int range
// instead of wrapping.
class MExtent
{
public:
    MExtent() = default;
    MExtent(int width, int height, int descent)
        : m_width(width), m_height(height), m_descent(descent)
    {
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    int descent() const { return m_descent; }
    int ascent() const { return saturatingSub(m_height, m_descent); }

    void setWidth(int width) { m_width = width; }
    void setHeight(int height) { m_height = height; }
    void setDescent(int descent) { m_descent = descent; }
    // Keeps the descent and sets the height to ascent + descent.
    void setAscent(int ascent) { m_height = saturatingAdd(ascent, m_descent); }

    void grow(int dw, int dh, int dd)
    {
        m_width = saturatingAdd(m_width, dw);
        m_height = saturatingAdd(m_height, dh);
        m_descent = saturatingAdd(m_descent, dd);
    }

    // (width, height)
    CPoint size() const { return CPoint(m_width, m_height); }

    // This extent followed by `other` on the same baseline: the widths add up,
    // the larger ascent and the larger descent are kept.
    MExtent operator+(const MExtent& other) const
    {
        MExtent joined(*this);
        joined += other;
        return joined;
    }

    MExtent& operator+=(const MExtent& other)
    {
        const int asc = qMax(ascent(), other.ascent());
        m_descent = qMax(m_descent, other.m_descent);
        m_height = saturatingAdd(asc, m_descent);
        m_width = saturatingAdd(m_width, other.m_width);
        return *this;
    }

    bool operator==(const MExtent& other) const
    {
        return m_width == other.m_width && m_height == other.m_height &&
               m_descent == other.m_descent;
    }
    bool operator!=(const MExtent& other) const { return !(*this == other); }

    // "H:<height> (<ascent>/<descent>)  W:<width>", for layout debugging.
    CString debugText() const;

private:
    qint32 m_width = 0;
    qint32 m_height = 0;
    qint32 m_descent = 0;
};
