// Tables: cells and their extents, rows and columns, grid lines and the
// table's figure.

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/shapes/MShape.h"
#include "graphics/tables/MTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace table_test {

namespace {

MMathList text(const char* t)
{
    return MMathList(MMathObject(MExpression(t)));
}

MElementStyle line(int width, int colour = 0)
{
    return MElementStyle(colour, width, 0);
}

std::vector<const MSimpleLineSegment*> linesOf(const MShape& figure)
{
    std::vector<const MSimpleLineSegment*> lines;
    for (int i = 0; i < figure.elementCount(); ++i) {
        if (const auto* s = dynamic_cast<const MSimpleLineSegment*>(figure.elementAt(i)))
            lines.push_back(s);
    }
    return lines;
}

} // namespace

TEST(TableCells, ExtentsAndRows)
{
    MTableEntry empty;
    const MExtent outer = empty.outerExtent();
    EXPECT_EQ(outer.width(), 72);
    EXPECT_EQ(outer.height(), 72);
    EXPECT_EQ(outer.descent(), 36);

    // A baseline cell of ascent 200 and descent 60 (margins included) and a
    // centred one 400 high: the row is 400 high with descent 130.
    MTableRow row;
    row.growTo(2);
    MTableEntry* base = row.entryAt(0);
    base->extent = MExtent(100, 260 - 72, 60 - 36);
    MTableEntry* centred = row.entryAt(1);
    centred->verticalAlignment = 2;
    centred->extent = MExtent(100, 400 - 72, 0);
    const MExtent e = row.extent();
    EXPECT_EQ(e.height(), 400);
    EXPECT_EQ(e.descent(), 130);
    EXPECT_EQ(e.width(), 0);
}

TEST(TableCells, RowsColumnsAndViews)
{
    MTable table;
    EXPECT_EQ(table.setEntry(-1, 0, text("x")), nullptr);
    EXPECT_EQ(table.rowCount(), 0);
    MTableEntry* cell = table.setEntry(1, 2, text("x^2"));
    ASSERT_NE(cell, nullptr);
    EXPECT_GT(cell->extent.width(), 0);
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(table.columnCount(), 3);
    EXPECT_EQ(table.entry(1, 2), cell);
    EXPECT_EQ(table.entry(2, 0), nullptr);
    EXPECT_EQ(table.entry(0, 3), nullptr);
    // A row and a column are views of the cells.
    const MTableRow row = table.getRow(1);
    EXPECT_FALSE(row.ownsEntries());
    EXPECT_EQ(row.entryAt(2), cell);
    EXPECT_EQ(table.getRow(5).count(), 0);
    // Reading a column wider than the rows makes them longer.
    MTableColumn column = table.getColumn(4);
    EXPECT_EQ(column.count(), 2);
    EXPECT_EQ(table.columnCount(), 5);
    column.setBackground(0x00FFFF);
    EXPECT_EQ(table.entry(0, 4)->background, 0x00FFFF);
    table.setAllVerticalAlignment(3);
    table.setAllBottomMargin(10);
    EXPECT_EQ(table.entry(1, 1)->verticalAlignment, 3);
    EXPECT_EQ(table.entry(1, 1)->margins.bottom, 10);
}

TEST(TableLines, FacingBordersAndEdges)
{
    MTable table;
    table.setSize(2, 2);
    // The wider of two facing borders is the line; the right (lower) cell's
    // on a tie.
    table.entry(0, 0)->border.right = line(20, 1);
    table.entry(0, 1)->border.left = line(5, 2);
    EXPECT_EQ(table.verticalLineStyle(0, 1).width(), 20);
    table.entry(0, 1)->border.left = line(20, 2);
    EXPECT_EQ(table.verticalLineStyle(0, 1).colorBGR(), 2);
    table.entry(0, 0)->border.bottom = line(8, 3);
    table.entry(1, 0)->border.top = line(8, 4);
    EXPECT_EQ(table.horizontalLineStyle(1, 0).colorBGR(), 4);
    EXPECT_EQ(table.horizontalLineStyle(5, 5).width(), 0);

    // The bottom and the right side of the table.
    MTable ruled;
    ruled.setSize(2, 3);
    ruled.setRowBorder(0, 2, 3, line(15));
    ruled.setColumnBorder(3, 0, 2, line(12));
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(ruled.entry(1, j)->border.bottom.width(), 15);
    EXPECT_EQ(ruled.entry(0, 2)->border.right.width(), 12);
    EXPECT_EQ(ruled.entry(1, 2)->border.right.width(), 12);
    // Refused and cut counts.
    ruled.setRowBorder(-1, 0, 3, line(30));
    ruled.setRowBorder(0, 0, 0, line(30));
    ruled.setColumnBorder(0, 1, 10, line(30));
    EXPECT_EQ(ruled.entry(0, 0)->border.top.width(), 0);
    EXPECT_EQ(ruled.entry(1, 0)->border.left.width(), 30);
    EXPECT_EQ(ruled.entry(0, 0)->border.left.width(), 0);
}

TEST(TableFigure, LayoutLinesAndPlacement)
{
    MTable table;
    EXPECT_EQ(table.toShape(), nullptr);
    table.setEntry(0, 0, text("x"));
    table.setEntry(0, 1, text("x^2+1"));
    table.setEntry(1, 0, text("2"));
    table.setEntry(1, 1, text("3"));
    table.entry(1, 1)->background = 0x00FFFF;
    table.setPlacement(MTable::HangBelow);
    std::unique_ptr<MShape> plain(table.toShape());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->alignment(), 3);
    // Four cells, no lines; the filled cell first draws its background.
    EXPECT_EQ(plain->elementCount(), 4);
    EXPECT_TRUE(linesOf(*plain).empty());
    const MShape* filled = plain->elementAt(3)->asShape();
    ASSERT_EQ(filled->elementCount(), 2);
    EXPECT_NE(dynamic_cast<const MSimplePolygon*>(filled->elementAt(0)), nullptr);
    // The first cell's text starts inside its margins.
    const auto* label = dynamic_cast<const MLabel*>(plain->elementAt(0)->asShape()->elementAt(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->anchor().x, 36);
    EXPECT_EQ(label->anchorFlags(), 9);

    // Every line ruled: three horizontal and three vertical lines per
    // column and row.
    table.setAllBorders(line(10));
    std::unique_ptr<MShape> ruled(table.toShape());
    EXPECT_EQ(linesOf(*ruled).size(), 6u + 6u);
    // Width 0 draws none.
    table.setAllBorders(line(0));
    std::unique_ptr<MShape> bare(table.toShape());
    EXPECT_TRUE(linesOf(*bare).empty());

    // Placements move the figure up by the first row's ascent (-40), the
    // whole height (-30) or half of it (-20).
    int top0 = 0, top40 = 0, top30 = 0, top20 = 0, minX = 0, maxX = 0, minY = 0;
    plain->getExtent(0, 0, minX, maxX, minY, top0, false);
    const int height = table.getRow(0).extent().height() + table.getRow(1).extent().height();
    for (auto [placement, top] :
         {std::pair<int, int*>{-40, &top40}, {-30, &top30}, {-20, &top20}}) {
        table.setPlacement(placement);
        std::unique_ptr<MShape> placed(table.toShape());
        placed->getExtent(0, 0, minX, maxX, minY, *top, false);
    }
    EXPECT_EQ(top40 - top0, table.getRow(0).extent().ascent());
    EXPECT_EQ(top30 - top0, height);
    EXPECT_EQ(top20 - top0, height / 2);
}

TEST(TableFigure, AsALineOfText)
{
    MTable empty;
    const MMathList none = empty.toMathList();
    ASSERT_EQ(none.getCount(), 1);
    EXPECT_EQ(none.getAt(0)->kind(), MMathObject::TextKind);
    EXPECT_EQ(none.getAt(0)->plainText(), "<Table Empty>");

    // The list holds the figure itself, as toShape makes it.
    MTable table;
    table.setEntry(0, 0, text("a"));
    table.setEntry(1, 1, text("b"));
    table.setAllBorders(line(10));
    const std::unique_ptr<MShape> shape(table.toShape());
    const MMathList one = table.toMathList();
    ASSERT_EQ(one.getCount(), 1);
    const MShape* figure = one.getAt(0)->shape();
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(figure->isEqual(shape.get()));
    EXPECT_TRUE(one.getAt(0)->containsGraphic());
}

} // namespace table_test
