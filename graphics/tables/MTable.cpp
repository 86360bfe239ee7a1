/*
 * Lays out math lists in a grid and turns the grid into one MShape. Rows own their cells, while
 * columns and copied lists only point at cells that rows own. MTable::toShape measures each
 * column's widest cell and each row's extent first. It then places every cell's own shape, draws
 * the horizontal and vertical rules from the wider of each pair of facing borders, and finally
 * moves the figure up by the placement's offset. Border setters and getColumn grow short rows, so
 * a table may be ragged until it is drawn.
 */
#include "graphics/tables/MTable.h"

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/shapes/MShape.h"
#include "util/core/Saturating.h"

#include <algorithm>
#include <memory>

namespace {

// Compared for exact equality: any other value, even a near-white one, gets a fill polygon.
constexpr int kNoFill = 0xFFFFFF;

// Width 0, which drawn() rejects; widerBorder returns it when neither cell exists.
MElementStyle noLine()
{
    MElementStyle style(0, 0, 0);
    return style;
}

bool drawn(const MElementStyle& style)
{
    return style.width() >= 1;
}

// The wider of two facing borders; the second (the cell below or right of
// the line) on a tie. Either may be missing.
MElementStyle widerBorder(const MElementStyle* first, const MElementStyle* second)
{
    // The first border wins only when strictly wider. For example, widths 2 and 2 give the second,
    // and 3 and 2 give the first.
    if (first != nullptr && (second == nullptr || second->width() < first->width()))
        return *first;
    if (second != nullptr)
        return *second;
    return noLine();
}

MSimpleLineSegment* lineSegment(double x1, double y1, double x2, double y2,
                                const MElementStyle& style)
{
    // A new unnamed segment; ownership passes to the figure it is added to.
    auto* segment = new MSimpleLineSegment(x1, y1, x2, y2, CString());
    segment->style().assign(style);
    return segment;
}

} // namespace

void MTableEntryBorder::reset()
{
    // Width 0 means a fresh cell contributes no rule until a border setter or setAllBorders
    // assigns one.
    for (MElementStyle* line : {&left, &right, &top, &bottom}) {
        line->setColor(0, 255);
        line->setLineStyle(0);
        line->setWidth(0);
    }
}

void MTableEntry::setContent(const MMathList& list)
{
    content = list;
    // The extent is cached here; writing the public content field directly leaves it stale for
    // outerExtent and the layout.
    extent = content.measure();
}

MExtent MTableEntry::outerExtent() const
{
    // Saturating sums keep large margins from wrapping. For example, content width 100 with the
    // default margins 36 and 36 gives 172.
    return MExtent(saturatingAdd(extent.width(), saturatingAdd(margins.left, margins.right)),
                   saturatingAdd(extent.height(), saturatingAdd(margins.top, margins.bottom)),
                   saturatingAdd(extent.descent(), margins.bottom));
}

MShape* MTableEntry::toShape(const MPoint& topLeft, const MExtent& cell) const
{
    auto* shape = new MShape(name);
    const double x = topLeft.x;
    const double y = topLeft.y;
    const qint64 w = cell.width();
    const qint64 h = cell.height();
    const qint64 d = cell.descent();
    // The fill covers the whole cell, not just the margins, and is added before the label so the
    // content lies over it; width 0 gives it no outline.
    if (background != kNoFill) {
        auto* fill = new MSimplePolygon(1, CString());
        fill->addPoint(x, y);
        fill->addPoint(x + w, y);
        fill->addPoint(x + w, y - h);
        fill->addPoint(x, y - h);
        fill->style().setColor(background, 255);
        fill->style().setWidth(0);
        shape->addElement(fill);
    }
    const qint64 left = margins.left, top = margins.top, right = margins.right;
    const qint64 bottom = margins.bottom;
    const qint64 width = extent.width(), height = extent.height(), ascent = extent.ascent();
    // Each case computes cx as the content's left edge. Centring on a cell 300 wide with margins
    // 36 and 36 and content 100 wide gives x + 36 + (300 - 72 - 100) / 2 = x + 100, using integer
    // halving.
    double cx = x + left;
    if (horizontalAlignment == 3)
        cx = x + w - right - width;
    else if (horizontalAlignment == 2)
        cx = x + left + (w - left - right - width) / 2;
    // Each case computes cy as the content's top. Here it is the content's ascent above the row
    // baseline, which lies h - d below the cell top. Values other than 2, 3 and 4 take this
    // baseline case.
    double cy = y - ((h - d) - ascent);
    if (verticalAlignment == 3)
        cy = y - top;
    else if (verticalAlignment == 2)
        cy = y - (top + (h - bottom - top - height) / 2);
    else if (verticalAlignment == 4)
        cy = y - (h - bottom - height);
    shape->addElement(new MLabel(content, MPoint(cx, cy), 9, CString()));
    return shape;
}

MTableEntryList::MTableEntryList(const MTableEntryList& other)
    : m_entries(other.m_entries), m_ownsEntries(false)
{
}

MTableEntryList& MTableEntryList::operator=(const MTableEntryList& other)
{
    // The guard matters because clear() would otherwise empty, and for a row delete, the very
    // cells about to be copied.
    if (&other == this)
        return *this;
    // Deletes this list's own cells first if it owned them; afterwards it is only a view.
    clear();
    m_entries = other.m_entries;
    m_ownsEntries = false;
    return *this;
}

MTableEntryList::~MTableEntryList()
{
    clear();
}

void MTableEntryList::growTo(int n)
{
    // Does nothing when the list already has n or more cells.
    while (count() < n)
        m_entries.push_back(new MTableEntry);
}

void MTableEntryList::add(MTableEntry* entry)
{
    // A null entry is ignored, so count() counts only real cells.
    if (entry != nullptr)
        m_entries.push_back(entry);
}

MTableEntry* MTableEntryList::entryAt(int i) const
{
    return i >= 0 && i < count() ? m_entries[size_t(i)] : nullptr;
}

void MTableEntryList::clear()
{
    if (m_ownsEntries) {
        for (MTableEntry* entry : m_entries)
            delete entry;
    }
    m_entries.clear();
}

void MTableEntryList::setBackground(int colour)
{
    // This and the setters below change only the cells present now; cells added later keep the
    // defaults.
    for (MTableEntry* entry : m_entries)
        entry->background = colour;
}

void MTableEntryList::setVerticalAlignment(int alignment)
{
    for (MTableEntry* entry : m_entries)
        entry->verticalAlignment = alignment;
}

void MTableEntryList::setBottomMargin(int margin)
{
    for (MTableEntry* entry : m_entries)
        entry->margins.bottom = margin;
}

void MTableEntryList::setLeftMargin(int margin)
{
    for (MTableEntry* entry : m_entries)
        entry->margins.left = margin;
}

MExtent MTableRow::extent() const
{
    // Baseline cells share ascent and descent; other alignments only bid for total height. For
    // example, baseline cells of ascent 50 and descent 20 give 70. A centred cell of 110 then
    // makes the row 110 tall with descent 20 + (110 - 70) / 2 = 40.
    int ascent = 0, descent = 0, tallest = 0;
    for (int i = 0; i < count(); ++i) {
        const MExtent outer = entryAt(i)->outerExtent();
        if (entryAt(i)->verticalAlignment == 1) {
            ascent = qMax(ascent, outer.ascent());
            descent = qMax(descent, outer.descent());
        } else {
            tallest = qMax(tallest, outer.height());
        }
    }
    MExtent row(0, saturatingAdd(ascent, descent), descent);
    if (row.height() < tallest) {
        row.setDescent(saturatingAdd(descent, (tallest - row.height()) / 2));
        row.setHeight(tallest);
    }
    return row;
}

MExtent MTableColumn::width() const
{
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = qMax(widest, entryAt(i)->outerExtent().width());
    return MExtent(widest, 0, 0);
}

MTable::~MTable() = default;

void MTable::setSize(int rows, int columns)
{
    // Only grows: each row, old or new, is padded to the column count, and longer rows are left as
    // they are.
    while (rowCount() < rows)
        m_rows.push_back(std::make_unique<MTableRow>());
    for (auto& row : m_rows)
        row->growTo(columns);
}

MTableEntry* MTable::setEntry(int row, int column, const MMathList& content)
{
    if (row < 0 || column < 0)
        return nullptr;
    // Grows every row to column + 1 cells, not just the target row.
    setSize(row + 1, column + 1);
    MTableEntry* cell = rowAt(row).entryAt(column);
    cell->setContent(content);
    return cell;
}

MTableEntry* MTable::entry(int row, int column) const
{
    // The column bound is checked by entryAt.
    return row >= 0 && row < rowCount() ? rowAt(row).entryAt(column) : nullptr;
}

MTableRow MTable::getRow(int n) const
{
    if (n < 0 || n >= rowCount())
        return MTableRow();
    // Returned through the list copy constructor, so despite its type the result is a non-owning
    // view of the table's cells.
    return rowAt(n);
}

// Not const because it pads every row to n + 1 cells, which guarantees a non-null cell per row.
MTableColumn MTable::getColumn(int n)
{
    MTableColumn column;
    if (n < 0)
        return column;
    for (auto& row : m_rows) {
        row->growTo(n + 1);
        column.add(row->entryAt(n));
    }
    return column;
}

int MTable::columnCount() const
{
    int columns = 0;
    for (const auto& row : m_rows)
        columns = qMax(columns, row->count());
    return columns;
}

void MTable::setAllVerticalAlignment(int alignment)
{
    for (auto& row : m_rows)
        row->setVerticalAlignment(alignment);
}

void MTable::setAllBottomMargin(int margin)
{
    for (auto& row : m_rows)
        row->setBottomMargin(margin);
}

void MTable::setRowBorder(int firstColumn, int line, int count, const MElementStyle& style)
{
    const int rows = rowCount();
    const int columns = columnCount();
    if (firstColumn < 0 || line < 0 || count <= 0 || line > rows || rows == 0)
        return;
    // Clamped to the widest row. A firstColumn at or past the column count leaves count at 0 or
    // below, so the loop sets nothing.
    count = qMin(count, columns - firstColumn);
    MTableRow& row = rowAt(line == rows ? rows - 1 : line);
    row.growTo(columns);
    for (int j = firstColumn; j < firstColumn + count; ++j) {
        MTableEntry* cell = row.entryAt(j);
        (line == rows ? cell->border.bottom : cell->border.top).assign(style);
    }
}

void MTable::setColumnBorder(int line, int firstRow, int count, const MElementStyle& style)
{
    const int rows = rowCount();
    const int columns = columnCount();
    if (line < 0 || firstRow < 0 || count <= 0 || line > columns || columns == 0)
        return;
    // Clamped to the rows that exist; a firstRow at or past rowCount sets nothing.
    count = qMin(count, rows - firstRow);
    for (int i = firstRow; i < firstRow + count; ++i) {
        MTableRow& row = rowAt(i);
        row.growTo(columns);
        // As with rows, the last line is stored as the last cell's right border and every other
        // line as a cell's left border.
        if (line == columns)
            row.entryAt(columns - 1)->border.right.assign(style);
        else
            row.entryAt(line)->border.left.assign(style);
    }
}

void MTable::setAllBorders(const MElementStyle& style)
{
    const int rows = rowCount();
    const int columns = columnCount();
    // Covers every grid line: rows + 1 horizontal and columns + 1 vertical.
    for (int line = 0; line <= rows; ++line)
        setRowBorder(0, line, columns, style);
    for (int line = 0; line <= columns; ++line)
        setColumnBorder(line, 0, rows, style);
}

MElementStyle MTable::horizontalLineStyle(int row, int column) const
{
    // With row equal to rowCount, only the upper cell exists, so its bottom border is used.
    const MTableEntry* above = entry(row - 1, column);
    const MTableEntry* cell = entry(row, column);
    return widerBorder(above != nullptr ? &above->border.bottom : nullptr,
                       cell != nullptr ? &cell->border.top : nullptr);
}

MElementStyle MTable::verticalLineStyle(int row, int column) const
{
    const MTableEntry* left = entry(row, column - 1);
    const MTableEntry* cell = entry(row, column);
    return widerBorder(left != nullptr ? &left->border.right : nullptr,
                       cell != nullptr ? &cell->border.left : nullptr);
}

MShape* MTable::toShape()
{
    const int rows = rowCount();
    if (rows == 0)
        return nullptr;
    const int columns = columnCount();
    std::vector<qint64> widths;
    // Must run first: getColumn pads every row to the full column count, so each entryAt(j) in the
    // placement loop below is non-null.
    for (int j = 0; j < columns; ++j)
        widths.push_back(getColumn(j).width().width());
    std::vector<MExtent> heights;
    for (int i = 0; i < rows; ++i)
        heights.push_back(rowAt(i).extent());

    auto figure = std::make_unique<MShape>(CString());
    qint64 total = 0;
    double y = 0;
    for (int i = 0; i < rows; ++i) {
        double x = 0;
        for (int j = 0; j < columns; ++j) {
            // Every cell gets its column's width and its row's height and descent, whatever its
            // own extent.
            const MExtent cell(int(widths[size_t(j)]), heights[size_t(i)].height(),
                               heights[size_t(i)].descent());
            figure->addElement(rowAt(i).entryAt(j)->toShape(MPoint(x, y), cell));
            x += double(widths[size_t(j)]);
        }
        // y falls by each row's height; total keeps the figure's overall height for the placement.
        y -= heights[size_t(i)].height();
        total += heights[size_t(i)].height();
    }

    // Horizontal lines: above every row, and below the last.
    y = 0;
    for (int i = 0; i < rows; ++i) {
        const double h = heights[size_t(i)].height();
        double x = 0;
        // Rules are drawn one cell wide, so one grid line may change style from cell to cell.
        for (int j = 0; j < columns; ++j) {
            const double w = double(widths[size_t(j)]);
            const MElementStyle above = horizontalLineStyle(i, j);
            if (drawn(above))
                figure->addElement(lineSegment(x, y, x + w, y, above));
            if (i == rows - 1) {
                const MElementStyle below = horizontalLineStyle(rows, j);
                if (drawn(below))
                    figure->addElement(lineSegment(x, y - h, x + w, y - h, below));
            }
            x += w;
        }
        y -= h;
    }

    // Vertical lines: left of every cell and right of the last, each grown
    // over the horizontal lines it meets where it does not go on.
    auto meetingWidth = [&](int row, int j) {
        // The widest horizontal rule meeting the vertical line at grid row `row`, taken from the
        // cells on either side of it.
        return qMax(horizontalLineStyle(row, j).width(), horizontalLineStyle(row, j - 1).width());
    };
    y = 0;
    for (int i = 0; i < rows; ++i) {
        const double h = heights[size_t(i)].height();
        double x = 0;
        for (int j = 0; j <= columns; ++j) {
            const MElementStyle line = verticalLineStyle(i, j);
            if (drawn(line)) {
                double top = y, bottom = y - h;
                // A vertical rule is stretched only where it ends, by half the widest meeting
                // horizontal rule, so it covers that rule's thickness. For example, a 30-wide rule
                // extends it by 15. Where the line continues, the next segment already covers the
                // joint.
                if (i == 0 || !drawn(verticalLineStyle(i - 1, j)))
                    top += meetingWidth(i, j) / 2;
                if (i == rows - 1 || !drawn(verticalLineStyle(i + 1, j)))
                    bottom -= meetingWidth(i + 1, j) / 2;
                figure->addElement(lineSegment(x, top, x, bottom, line));
            }
            // There are columns + 1 vertical lines but only `columns` widths, so x stops at the
            // right edge.
            if (j < columns)
                x += double(widths[size_t(j)]);
        }
        y -= h;
    }

    double dy = 0;
    // Positive dy lifts the figure, whose top starts at y = 0. StandOnBaseline raises its bottom
    // to the baseline; FirstRowOnBaseline puts the first row's baseline there. CentredOnBaseline
    // lifts it by half its height, halved as an integer, so 1001 gives 500. HangBelow and unknown
    // values leave the top on the baseline.
    switch (m_placement) {
    case StandOnBaseline:
        dy = double(total);
        break;
    case FirstRowOnBaseline:
        dy = heights[0].ascent();
        break;
    case CentredOnBaseline:
        dy = double(total / 2);
        break;
    case CentredOnMathAxis: {
        const MExtent x = MMathList(MMathObject(MExpression("x"))).measure();
        // Half the height plus 11/30 of the ascent of a measured "x", in integer arithmetic.
        dy = double(qint64(x.ascent()) * 11 / 30 + total / 2);
        break;
    }
    default:
        break;
    }
    figure->translate(0, dy);
    figure->setAlignment(3);
    // The caller owns the figure; each cell's shape and rule belongs to it.
    return figure.release();
}

MMathList MTable::toMathList()
{
    MMathList list;
    // A table without rows yields a text item instead of a figure.
    if (MShape* figure = toShape())
        list.add(figure);
    else
        list.add(MMathObject("<Table Empty>"));
    return list;
}
