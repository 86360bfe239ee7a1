#pragma once

#include "Common/containers/MMathList.h"
#include "graphics/elements/MElementStyle.h"
#include "object/CGeometry.h"
#include "object/CString.h"
#include "util/core/MExtent.h"

#include <memory>
#include <vector>

class MPoint;
class MShape;

// Math lists laid out in a grid of cells (margins, alignment, backgrounds,
// ruled lines), turned into one figure that a text line can carry: the
// printed form of piecewise functions, the two-column derivations of the
// identity topics. A table exists only while such a display is built; what
// is kept is the figure it made.
//
// Layout units are 1/1440 inch, y up; the table's figure has its top-left
// corner at (0, 0) before it is placed against the text line.

// The four edge lines of a cell. A line narrower than 1 is not drawn.
struct MTableEntryBorder
{
    MElementStyle left;
    MElementStyle right;
    MElementStyle top;
    MElementStyle bottom;

    MTableEntryBorder() { reset(); }
    // Every line black, opaque, solid, width 0.
    void reset();
};

// One cell.
class MTableEntry
{
public:
    MTableEntry() = default;

    // Copies the list and measures it (without a painter).
    void setContent(const MMathList& content);
    // The content's extent with the margins around it: width + left + right,
    // height + top + bottom, descent + bottom.
    MExtent outerExtent() const;
    // The cell's figure in a cell of (width, height, descent) whose top-left
    // corner is topLeft: its background, then its content placed by the
    // alignments and margins.
    MShape* toShape(const MPoint& topLeft, const MExtent& cell) const;

    MMathList content;
    MExtent extent;
    CString name;
    // Inner margins: left, top, right, bottom.
    CRect margins{36, 36, 36, 36};
    // 1 on the row's baseline, 2 centred, 3 top, 4 bottom.
    int verticalAlignment = 1;
    // 1 left, 2 centred, 3 right.
    int horizontalAlignment = 1;
    MTableEntryBorder border;
    // 0x00BBGGRR; exactly 0xFFFFFF is no fill.
    int background = 0xFFFFFF;
};

// A row (owning its cells) or a column (a view of the rows' cells).
// Assigning one list to another, or copying one, makes a view.
class MTableEntryList
{
public:
    explicit MTableEntryList(bool ownsEntries) : m_ownsEntries(ownsEntries) {}
    MTableEntryList(const MTableEntryList& other);
    MTableEntryList& operator=(const MTableEntryList& other);
    virtual ~MTableEntryList();

    int count() const { return int(m_entries.size()); }
    bool ownsEntries() const { return m_ownsEntries; }
    // Appends new default cells until there are n (an owning list only
    // creates them).
    void growTo(int n);
    void add(MTableEntry* entry);
    // Null outside 0 .. count - 1.
    MTableEntry* entryAt(int i) const;
    // Deletes the cells when it owns them; empties the list.
    void clear();
    void setBackground(int colour);
    void setVerticalAlignment(int alignment);
    void setBottomMargin(int margin);
    void setLeftMargin(int margin);

private:
    std::vector<MTableEntry*> m_entries;
    bool m_ownsEntries = false;
};

class MTableRow : public MTableEntryList
{
public:
    MTableRow() : MTableEntryList(true) {}
    // Baseline cells joined on one baseline; a taller cell of another
    // alignment makes the row as tall, half the extra going below. Width 0.
    MExtent extent() const;
};

class MTableColumn : public MTableEntryList
{
public:
    MTableColumn() : MTableEntryList(false) {}
    // (the widest cell's outer width, 0, 0).
    MExtent width() const;
};

class MTable
{
public:
    // Placements of the finished figure against the text line.
    enum Placement : int
    {
        HangBelow = 0,
        CentredOnBaseline = -20,
        StandOnBaseline = -30,
        FirstRowOnBaseline = -40,
        CentredOnMathAxis = -50,
    };

    MTable() = default;
    MTable(const MTable&) = delete;
    MTable& operator=(const MTable&) = delete;
    ~MTable();

    int placement() const { return m_placement; }
    void setPlacement(int placement) { m_placement = placement; }
    int rowCount() const { return int(m_rows.size()); }

    // Rows and cells are added, never removed.
    void setSize(int rows, int columns);
    // Null when an index is negative; else the cell, the table grown to it.
    MTableEntry* setEntry(int row, int column, const MMathList& content);
    // Null outside the table.
    MTableEntry* entry(int row, int column) const;
    // A view of row n's cells; empty out of range.
    MTableRow getRow(int n) const;
    // A view of the n-th cell of every row, top to bottom (the rows grown to
    // n + 1 cells first).
    MTableColumn getColumn(int n);
    // The largest number of cells in a row.
    int columnCount() const;
    void setAllVerticalAlignment(int alignment);
    void setAllBottomMargin(int margin);
    // The horizontal grid line number `line` (0 above the first row, rows
    // below the last) over count columns from firstColumn.
    void setRowBorder(int firstColumn, int line, int count, const MElementStyle& style);
    // The vertical grid line number `line` (0 left of the first column)
    // over count rows from firstRow.
    void setColumnBorder(int line, int firstRow, int count, const MElementStyle& style);
    void setAllBorders(const MElementStyle& style);
    // The line above cell (row, column), of the wider of the two cells' facing
    // borders (the lower cell's on a tie); width 0 when neither exists.
    MElementStyle horizontalLineStyle(int row, int column) const;
    // The line left of cell (row, column), likewise (the right cell's on a
    // tie).
    MElementStyle verticalLineStyle(int row, int column) const;

    // The table's figure, placed against the text line; null without rows.
    // The caller owns it.
    MShape* toShape();
    // A math list of one item, the table's figure (kind 1208); without rows,
    // the text "<Table Empty>".
    MMathList toMathList();

private:
    MTableRow& rowAt(int i) const { return *m_rows[size_t(i)]; }

    std::vector<std::unique_ptr<MTableRow>> m_rows;
    int m_placement = FirstRowOnBaseline;
};
