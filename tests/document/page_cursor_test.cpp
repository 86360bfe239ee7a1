/*
 * Checks MPageCursor, which places items left to right in rows and then down the page, starting a
 * new page when an item does not fit, and MPageRect, the page and rectangle where an item was
 * placed. Positions use the page size's units with y growing upward, so everything below the top
 * margin is negative. Most tests start from letterCursor and compare what place writes back
 * (width, position and new-page result) with traced values. The row table only works if its rows
 * run in order on one cursor.
 */
#include "document/MPageCursor.h"

#include <gtest/gtest.h>

namespace page_cursor_test {

namespace {

// Letter with margins of 720: printable width 10800, lowest y 720 - 15840.
MPageCursor letterCursor()
{
    MPageCursor cursor;
    // setup returns 1 when it accepts the page. The check inside the helper fails whichever test
    // calls it.
    EXPECT_EQ(cursor.setup(CSize(12240, 15840), CRect(720, 720, 720, 720)), 1);
    return cursor;
}

struct Placement
{
    const char* name;
    int mode;
    CSize size;
    // The width place writes back into size.cx: the column width the mode chose, not the width
    // that was asked for.
    int expectedWidth;
    CPoint expectedPosition;
    // What place returns: 1 when the item went to a new page.
    int newPage;
};

} // namespace

TEST(PageCursor, PlacesItemsInRowsAndColumns)
{
    // Each row of the table is placed on the cursor left by the rows before.
    const Placement rows[] = {
        {"half width", MPageCursor::kHalfWidth, CSize(100, 1000), 5400, CPoint(720, -720), 0},
        {"beside it", MPageCursor::kHalfWidth, CSize(100, 1500), 5400, CPoint(6120, -720), 0},
        {"new row under the taller", MPageCursor::kHalfWidth, CSize(100, 500), 5400,
         CPoint(720, -2220), 0},
        {"auto-fit 4000 gives two columns", MPageCursor::kAutoFit, CSize(4000, 100), 5400,
         CPoint(6120, -2220), 0},
        {"auto-fit 20000 gives one column", MPageCursor::kAutoFit, CSize(20000, 100), 10800,
         CPoint(720, -2720), 0},
        {"auto-fit 0 takes 4320", MPageCursor::kAutoFit, CSize(0, 100), 5400, CPoint(720, -2820),
         0},
        {"third width", MPageCursor::kThirdWidth, CSize(1, 100), 3600, CPoint(6120, -2820), 0},
        {"full width starts a row", MPageCursor::kFullWidth, CSize(1, 100), 10800,
         CPoint(720, -2920), 0},
        {"too tall for what is left", MPageCursor::kFullWidth, CSize(1, 12500), 10800,
         CPoint(720, -720), 1},
    };
    // Traced: half width is 10800 / 2 = 5400, so the second item sits at 720 + 5400 = 6120. The
    // taller item makes the row end at -720 - 1500 = -2220, and the third row starts there. The
    // last item would need -3020 - 12500 = -15520, which is below -15120, so it goes to the top of
    // page 2.
    MPageCursor cursor = letterCursor();
    for (const Placement& row : rows) {
        CSize size = row.size;
        CPoint position;
        EXPECT_EQ(cursor.place(size, position, row.mode), row.newPage) << row.name;
        EXPECT_EQ(size.cx, row.expectedWidth) << row.name;
        EXPECT_EQ(position, row.expectedPosition) << row.name;
    }
    EXPECT_EQ(cursor.currentPage(), 2);
}

TEST(PageCursor, AnItemTallerThanThePageRunsOverOnANewPage)
{
    MPageCursor cursor = letterCursor();
    CSize small(100, 100);
    CPoint position;
    cursor.place(small, position, MPageCursor::kFullWidth);
    CSize huge(100, 20000);
    // Not even a fresh page holds 20000, so the item still starts at the top of page 2 and its
    // bottom runs past the page's lowest y.
    EXPECT_EQ(cursor.place(huge, position, MPageCursor::kFullWidth), 1);
    EXPECT_EQ(position, CPoint(720, -720));
    EXPECT_EQ(cursor.rowBottom(), -720 - 20000);
}

TEST(PageCursor, FitsAndRowTestsLeaveTheCursorAlone)
{
    MPageCursor cursor = letterCursor();
    CSize item(4000, 14000);
    CPoint position;
    cursor.place(item, position, MPageCursor::kAutoFit);
    const MPageCursor before = cursor;
    // The first item took the left half from -720 to -14720. A second 14000 fits beside it, but a
    // full-width row would end at -15720, below -15120.
    EXPECT_TRUE(cursor.fits(CSize(4000, 14000), MPageCursor::kAutoFit));
    EXPECT_FALSE(cursor.fits(CSize(4000, 1000), MPageCursor::kFullWidth));
    EXPECT_TRUE(cursor.startsOnCurrentRow());
    const CSize wide(20000, 10);
    EXPECT_FALSE(cursor.startsOnCurrentRow(&wide));
    EXPECT_EQ(cursor.rowTop(), before.rowTop());
    EXPECT_EQ(cursor.rowBottom(), before.rowBottom());
    EXPECT_EQ(cursor.x(), before.x());
    EXPECT_EQ(cursor.currentPage(), before.currentPage());
}

TEST(PageCursor, SetupRefusesANegativePageAndPagesUsedCountsFractions)
{
    MPageCursor cursor;
    EXPECT_EQ(cursor.setup(CSize(-1, 100), CRect(0, 0, 0, 0)), 0);
    // A refused setup keeps the page size the cursor already had.
    EXPECT_EQ(cursor.pageSize(), CSize(11520, 15120));

    cursor = letterCursor();
    cursor.newPage();
    // Half of the printable height (14400) on page 2.
    CSize half(100, 7200);
    CPoint position;
    cursor.place(half, position, MPageCursor::kFullWidth);
    // Page 2 starts at 1.0, and 7200 of the 14400 printable height adds 0.5.
    EXPECT_DOUBLE_EQ(cursor.pagesUsed(), 1.5);
}

TEST(PageRect, ContainsItsEdgesOnItsPageOnly)
{
    MPageRect r;
    r.setPosition(CPoint(100, -100), 3);
    r.setSize(CSize(50, 20));
    // toRect gives left, top, right, bottom. With y up, the bottom is the top minus the height:
    // -100 - 20 = -120.
    EXPECT_EQ(r.toRect(), CRect(100, -100, 150, -120));
    EXPECT_EQ(r.bottomRight(), CPoint(150, -120));
    // Corners and edges count as inside.
    const CPoint inside[] = {{100, -100}, {150, -120}, {125, -110}, {150, -100}};
    for (const CPoint& p : inside)
        EXPECT_TRUE(r.contains(3, p)) << p.x << "," << p.y;
    EXPECT_FALSE(r.contains(2, CPoint(125, -110)));
    EXPECT_FALSE(r.contains(3, CPoint(151, -110)));
    EXPECT_FALSE(r.contains(3, CPoint(125, -99)));
    // A default-constructed rect contains nothing on page 1.
    EXPECT_FALSE(MPageRect().contains(1, CPoint(0, 0)));
}

} // namespace page_cursor_test
