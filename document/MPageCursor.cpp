/*
 * Lays out items in rows down a run of pages, in layout units with y growing upward: the top
 * margin sits at -margins.top, and lower positions are more negative. MPageRect is a placed item:
 * a top-left corner, a width and a downward height, all on one page. MPageCursor tracks the page,
 * the next x, and the current row's top and lowest bottom. place advances this state, while fits
 * and startsOnCurrentRow run place on a copy.
 */
#include "document/MPageCursor.h"

#include "util/core/Saturating.h"

#include <QtGlobal>

MPageRect MPageRect::atPoint(int page, const CPoint& point)
{
    MPageRect r;
    r.x = point.x;
    r.y = point.y;
    r.page = page;
    return r;
}

void MPageRect::setSize(const MExtent& extent)
{
    width = extent.width();
    height = extent.height();
}

void MPageRect::setSize(const CSize& size)
{
    width = size.cx;
    height = size.cy;
}

void MPageRect::setPosition(const CPoint& topLeft, int page_)
{
    x = topLeft.x;
    y = topLeft.y;
    page = page_;
}

// The bottom is y minus the height because y grows upward; saturating arithmetic keeps large sizes
// from wrapping.
CRect MPageRect::toRect() const
{
    return CRect(x, y, saturatingAdd(x, width), saturatingSub(y, height));
}

CPoint MPageRect::bottomRight() const
{
    return CPoint(saturatingAdd(x, width), saturatingSub(y, height));
}

bool MPageRect::contains(int page_, const CPoint& point) const
{
    if (page_ != page)
        return false;
    const qint64 right = qint64(x) + width;
    const qint64 bottom = qint64(y) - height;
    return point.x >= x && point.x <= right && point.y >= bottom && point.y <= y;
}

void MPageCursor::reset()
{
    // With 720 on each side, the printable width is 10080 and the lowest y is 720 - 15120 =
    // -14400.
    m_pageSize = CSize(11520, 15120);
    m_margins = CRect(720, 720, 720, 720);
    m_page = 1;
    m_rowTop = m_rowBottom = -720;
    m_x = 720;
}

int MPageCursor::setup(const CSize& pageSize, const CRect& margins)
{
    if (pageSize.cx < 0 || pageSize.cy < 0)
        return 0;
    m_pageSize = pageSize;
    m_margins = margins;
    m_page = 1;
    m_rowTop = m_rowBottom = -margins.top;
    m_x = margins.left;
    return 1;
}

int MPageCursor::printableWidth() const
{
    return clampToInt(qint64(m_pageSize.cx) - m_margins.left - m_margins.right);
}

int MPageCursor::lowestY() const
{
    return clampToInt(qint64(m_margins.bottom) - m_pageSize.cy);
}

int MPageCursor::place(CSize& size, CPoint& position, int columnMode)
{
    const int w = printableWidth();
    int a = 0;
    switch (columnMode) {
    case kFullWidth:
        a = w;
        break;
    case kHalfWidth:
        a = w / 2;
        break;
    case kThirdWidth:
        a = w / 3;
        break;
    // Auto-fit makes as many equal columns of at least the desired width as fit; for width 10080
    // and a desired 4320, n is 2 and each column is 5040.
    default: {
        const int desired = size.cx > 0 ? size.cx : 4320;
        const int n = qMax(1, w / desired);
        a = w / n;
        break;
    }
    }
    size.cx = a;
    const int h = size.cy;
    const int lowest = lowestY();
    const qint64 rightEdge = qint64(m_pageSize.cx) - m_margins.right;
    // An item past the right edge starts a new row at the left, below the row's lowest bottom.
    // Otherwise it joins the current row at its top, and the row's bottom drops to the lowest
    // item. If the item would fall below the bottom margin, it goes to a new page and place
    // returns 1.
    if (qint64(m_x) + a > rightEdge) {
        if (qint64(m_rowBottom) - h >= lowest) {
            position = CPoint(m_margins.left, m_rowBottom);
            m_rowTop = m_rowBottom;
            m_x = saturatingAdd(m_margins.left, a);
            m_rowBottom = saturatingSub(m_rowBottom, h);
            return 0;
        }
    } else if (qint64(m_rowTop) - h >= lowest) {
        position = CPoint(m_x, m_rowTop);
        m_x = saturatingAdd(m_x, a);
        m_rowBottom = qMin(m_rowBottom, saturatingSub(m_rowTop, h));
        return 0;
    }
    position = CPoint(m_margins.left, -m_margins.top);
    m_x = saturatingAdd(m_margins.left, a);
    m_rowTop = -m_margins.top;
    m_page = saturatingAdd(m_page, 1);
    m_rowBottom = saturatingSub(-m_margins.top, h);
    return 1;
}

bool MPageCursor::fits(const CSize& size, int columnMode) const
{
    MPageCursor copy(*this);
    CSize s(size);
    CPoint position;
    return copy.place(s, position, columnMode) == 0;
}

bool MPageCursor::startsOnCurrentRow(const CSize* size) const
{
    MPageCursor copy(*this);
    CSize s = size ? *size : CSize(0, 180);
    CPoint position;
    copy.place(s, position, kAutoFit);
    return copy.m_rowTop == m_rowTop;
}

void MPageCursor::newPage()
{
    m_page = saturatingAdd(m_page, 1);
    m_x = m_margins.left;
    m_rowTop = m_rowBottom = -m_margins.top;
}

double MPageCursor::pagesUsed() const
{
    const double printableHeight =
        double(m_pageSize.cy) - double(m_margins.top) - double(m_margins.bottom);
    const double used = -double(m_margins.top) - double(m_rowBottom);
    // A page with no printable height counts whole pages only. For example, with margins of 720,
    // page height 15120, page 2 and row bottom -7560, the result is 1 + 6840 / 13680 = 1.5.
    if (printableHeight <= 0)
        return double(m_page - 1);
    return double(m_page - 1) + used / printableHeight;
}

void MPageCursor::invalidate()
{
    m_pageSize = CSize(0, 0);
    m_rowTop = m_rowBottom = m_x = -1;
}
