/*
 * Streams the geometry types as their int32 fields in a fixed order, and tests a point against a
 * rectangle whose corners may be given in either order.
 */
#include "object/CGeometry.h"

#include "object/CArchive.h"

#include <algorithm>

bool CRect::PtInRect(const CPoint& p) const
{
    // Example: for CRect(10, 0, 0, 10), x = 0 is inside and x = 10 is outside, since the larger
    // edge stays exclusive.
    return std::min(left, right) <= p.x && p.x < std::max(left, right) &&
           std::min(top, bottom) <= p.y && p.y < std::max(top, bottom);
}

CArchive& operator<<(CArchive& ar, const CPoint& p)
{
    return ar << p.x << p.y;
}

CArchive& operator>>(CArchive& ar, CPoint& p)
{
    return ar >> p.x >> p.y;
}

CArchive& operator<<(CArchive& ar, const CSize& s)
{
    return ar << s.cx << s.cy;
}

CArchive& operator>>(CArchive& ar, CSize& s)
{
    return ar >> s.cx >> s.cy;
}

CArchive& operator<<(CArchive& ar, const CRect& r)
{
    return ar << r.left << r.top << r.right << r.bottom;
}

CArchive& operator>>(CArchive& ar, CRect& r)
{
    return ar >> r.left >> r.top >> r.right >> r.bottom;
}
