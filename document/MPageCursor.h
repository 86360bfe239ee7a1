#pragma once

#include "object/CGeometry.h"
#include "util/core/MExtent.h"

// Where a directions block or a question was last placed on a page, in
// layout units (1/1440 inch) with y growing upwards: the top-left corner,
// the size and the page (1-based; 0 when never placed). A question keeps its
// last layout size here too, so the record doubles as its layout cache.
class MPageRect
{
public:
    MPageRect() = default;

    void clear() { *this = MPageRect(); }
    // A point on a page: size 0.
    static MPageRect atPoint(int page, const CPoint& point);
    void setSize(const MExtent& extent);
    void setSize(const CSize& size);
    void setPosition(const CPoint& topLeft, int page);
    // (x, y, x + width, y - height).
    CRect toRect() const;
    CPoint bottomRight() const;
    // Same page and x <= px <= x + width, y - height <= py <= y, edges
    // included.
    bool contains(int page, const CPoint& point) const;

    qint32 x = 0;
    qint32 y = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint32 page = 0;
};

// The layout position of one pass over the worksheet: it places the
// heading, directions, questions and answers in rows and pages. A plain
// value, copied freely to try a placement.
class MPageCursor
{
public:
    // Column modes of place().
    static constexpr int kAutoFit = 0;
    static constexpr int kFullWidth = 1;
    static constexpr int kHalfWidth = 2;
    static constexpr int kThirdWidth = 3;

    // The reset page.
    MPageCursor() { reset(); }

    // 8 x 10.5 inches with margins of 720: the page used when the paper has
    // no size.
    void reset();
    // Refuses (0, cursor unchanged) a negative width or height; else page 1
    // at the top-left of the printable area, 1.
    int setup(const CSize& pageSize, const CRect& margins);
    // Places an item of `size` (its width becomes the column width) and
    // returns its top-left corner in `position`; 1 when it had to begin a new
    // page, else 0.
    int place(CSize& size, CPoint& position, int columnMode);
    // Whether the item would stay on the current page; the cursor is left as
    // it was.
    bool fits(const CSize& size, int columnMode) const;
    // Whether an item (0 x 180 when none is given) placed in auto-fit mode
    // would go into the current row.
    bool startsOnCurrentRow(const CSize* size = nullptr) const;
    bool startsNewRow() const { return !startsOnCurrentRow(); }
    void newPage();
    int currentPage() const { return m_page; }
    // The length of what was laid out, in pages.
    double pagesUsed() const;
    // Marks a cursor no longer used.
    void invalidate();

    const CSize& pageSize() const { return m_pageSize; }
    const CRect& margins() const { return m_margins; }
    int rowTop() const { return m_rowTop; }
    int rowBottom() const { return m_rowBottom; }
    int x() const { return m_x; }
    // Page width less the left and right margins.
    int printableWidth() const;

private:
    // The lowest y an item may reach.
    int lowestY() const;

    CSize m_pageSize;
    CRect m_margins;
    qint32 m_page = 1;
    qint32 m_rowTop = 0;
    qint32 m_rowBottom = 0;
    qint32 m_x = 0;
};
