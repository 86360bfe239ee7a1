/*
 * Value types for points, sizes and rectangles, held as 32-bit integers so that each field is
 * stored as four bytes. The rectangle keeps its corners as given and never normalises them.
 * Conversion to the toolkit's types is explicit in both directions, and the archive operators
 * declared at the end write and read the fields in declaration order.
 */
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

class CArchive;

// Plain integer value types of the object layer.
class CPoint
{
public:
    CPoint() = default;
    CPoint(int x_, int y_) : x(x_), y(y_) {}
    explicit CPoint(const QPoint& p) : x(p.x()), y(p.y()) {}
    void SetPoint(int x_, int y_)
    {
        x = x_;
        y = y_;
    }
    CPoint& operator+=(const CPoint& other)
    {
        x += other.x;
        y += other.y;
        return *this;
    }
    bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
    bool operator!=(const CPoint& other) const { return !(*this == other); }
    QPoint toQPoint() const { return QPoint(x, y); }
    QPointF toQPointF() const { return QPointF(x, y); }

    qint32 x = 0;
    qint32 y = 0;
};

class CSize
{
public:
    CSize() = default;
    CSize(int cx_, int cy_) : cx(cx_), cy(cy_) {}
    bool operator==(const CSize& other) const { return cx == other.cx && cy == other.cy; }
    bool operator!=(const CSize& other) const { return !(*this == other); }

    qint32 cx = 0;
    qint32 cy = 0;
};

inline CPoint& operator+=(CPoint& p, const CSize& s)
{
    p.x += s.cx;
    p.y += s.cy;
    return p;
}

// Right and bottom are exclusive.
class CRect
{
public:
    CRect() = default;
    CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    bool operator==(const CRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const CRect& o) const { return !(*this == o); }
    // Example: CRect(2, 3, 7, 9) has width 5 and height 6, and toQRect gives the corners (2, 3)
    // and (6, 8); the results are negative when right is left of left.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    // The toolkit's corners are inclusive.
    QRect toQRect() const { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); }
    // Accepts a rectangle whose corners are in either order.
    bool PtInRect(const CPoint& p) const;

    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
};

CArchive& operator<<(CArchive& ar, const CPoint& p);
CArchive& operator>>(CArchive& ar, CPoint& p);
CArchive& operator<<(CArchive& ar, const CSize& s);
CArchive& operator>>(CArchive& ar, CSize& s);
CArchive& operator<<(CArchive& ar, const CRect& r);
CArchive& operator>>(CArchive& ar, CRect& r);
