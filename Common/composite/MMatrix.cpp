// The matrix value: shape, elements, texts, drawing and archive record. The
// algebra is in MMatrixAlgebra.cpp.

#include "Common/composite/MMatrix.h"

#include "Common/RecordSchema.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "object/MSerializeHelper.h"
#include "util/core/ArgumentLists.h"
#include "util/core/FontMetrics.h"
#include "util/core/MathFonts.h"
#include "util/core/NumericHelpers.h"
#include "util/core/TextRun.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

// Stores a matrix as m_rows by m_columns expression cells in one vector. A determinant flag
// switches the brackets to bars and the texts to det or abs, and an augmented flag adds a dotted
// bar before the last column. Cells are reached through the 1-based at, setRow and setColumn, or
// through the 0-based private cell. The text constructor checks brackets, counts the shape, sizes
// the matrix with resize and fills the cells by parsing; any failure clears it to the empty,
// invalid state. Drawing measures every cell before placing any, and Serialize bounds the archived
// sizes before allocating.
M_IMPLEMENT_SERIAL(MMatrix, CObject, 1)

namespace {

constexpr qint32 kMatrixSchema = 2;
// The key of the augmented flag, inside the keyed block that schema 2 records append after the
// cells.
const char* const kAugmentedKey = "printAsAugmentedMatrix";

// Cuts text at every comma outside brackets and parentheses. Commas inside
// parentheses must not split a cell: root(2, x) is one cell.
std::vector<CString> splitTopLevel(const CString& text)
{
    // For [1,2],[3,4] the pieces are [1,2] and [3,4]. Text with no top-level comma, even empty
    // text, gives one piece.
    std::vector<CString> pieces;
    int depth = 0;
    int start = 0;
    const int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        if (c == '[' || c == '(') {
            ++depth;
        } else if (c == ']' || c == ')') {
            --depth;
        } else if (c == ',' && depth == 0) {
            pieces.push_back(text.Mid(start, i - start));
            start = i + 1;
        }
    }
    pieces.push_back(text.Mid(start));
    return pieces;
}

} // namespace

MMatrix::MMatrix() = default;

// A size outside the limits that resize checks leaves an empty, invalid matrix.
MMatrix::MMatrix(int rows, int columns)
{
    resize(rows, columns);
}

MMatrix::MMatrix(const MMatrix& other) : CObject(), MPrintable()
{
    copyFrom(other);
}

MMatrix::MMatrix(const char* text)
{
    if (!text) {
        return;
    }
    CString work(text);
    // Unbalanced text is rejected before the spaces are removed and the shape is counted.
    if (!isBalancedBrackets(work)) {
        return;
    }
    work.Remove(' ');
    int rows = 0;
    int columns = 0;
    if (!parseShape(work, rows, columns)) {
        return;
    }
    resize(rows, columns);
    // A cell that fails to parse leaves the earlier cells filled, so the whole matrix is cleared
    // to the invalid state.
    if (!isValid() || !parseRows(work)) {
        clear();
    }
}

MMatrix::~MMatrix()
{
    clear();
}

MMatrix& MMatrix::operator=(const MMatrix& other)
{
    // copyFrom resizes first, which drops the old cells.
    if (this != &other) {
        copyFrom(other);
    }
    return *this;
}

bool MMatrix::isValid() const
{
    // A matrix with no cells or a zero dimension is invalid. plainText and draw then produce
    // placeholder output.
    return m_rows > 0 && m_columns > 0 && !m_elements.empty();
}

void MMatrix::clear()
{
    m_elements.clear();
    // shrink_to_fit releases the storage, not only the element count.
    m_elements.shrink_to_fit();
    m_rows = 0;
    m_columns = 0;
    isDeterminant = 0;
    printAsAugmentedMatrix = 0;
}

void MMatrix::resize(int rows, int columns)
{
    // Only the determinant flag survives a resize. The augmented flag and every cell are reset, so
    // copyFrom sets both flags again afterwards.
    const int determinant = isDeterminant;
    clear();
    isDeterminant = determinant;
    // A refused size leaves the matrix cleared. Refused sizes are zero or negative, over
    // kMaxDimension in either direction, or more than kMaxElements cells; the product is computed
    // in 64 bits so it cannot overflow.
    if (rows <= 0 || columns <= 0 || rows > kMaxDimension || columns > kMaxDimension ||
        qint64(rows) * columns > kMaxElements) {
        return;
    }
    m_rows = rows;
    m_columns = columns;
    m_elements.resize(size_t(rows) * size_t(columns));
}

void MMatrix::copyFrom(const MMatrix& other)
{
    if (this == &other) {
        return;
    }
    resize(other.m_rows, other.m_columns);
    isDeterminant = other.isDeterminant;
    printAsAugmentedMatrix = other.printAsAugmentedMatrix;
    // Both sizes are checked in the loop because resize may refuse other's shape and leave this
    // matrix empty.
    for (size_t i = 0; i < m_elements.size() && i < other.m_elements.size(); ++i) {
        m_elements[i] = other.m_elements[i];
    }
}

bool MMatrix::operator==(const MMatrix& other) const
{
    if (m_rows != other.m_rows || m_columns != other.m_columns) {
        return false;
    }
    // The flags are compared only as zero or nonzero, so two different nonzero determinant values
    // still match.
    if ((isDeterminant == 0) != (other.isDeterminant == 0)) {
        return false;
    }
    // Two invalid matrices of the same shape and flag compare equal.
    if (!isValid() || !other.isValid()) {
        return true;
    }
    for (size_t i = 0; i < m_elements.size(); ++i) {
        // Cells need only be equivalent, not identical.
        if (!m_elements[i].isEquivalent(other.m_elements[i])) {
            return false;
        }
    }
    return true;
}

MExpression* MMatrix::at(int row, int column)
{
    // Indices are 1-based. An index out of range gives null rather than a cell.
    if (row < 1 || row > m_rows || column < 1 || column > m_columns) {
        return nullptr;
    }
    return &cell(row - 1, column - 1);
}

const MExpression* MMatrix::at(int row, int column) const
{
    if (row < 1 || row > m_rows || column < 1 || column > m_columns) {
        return nullptr;
    }
    return &cell(row - 1, column - 1);
}

void MMatrix::setRow(int row, const MExpression& a, const MExpression& b, const MExpression& c)
{
    // A bad row or too few columns is silently ignored. Columns after the third are left
    // unchanged.
    if (row < 1 || row > m_rows || m_columns < 3) {
        return;
    }
    cell(row - 1, 0) = a;
    cell(row - 1, 1) = b;
    cell(row - 1, 2) = c;
}

void MMatrix::setRow(int row, const MExpression& a, const MExpression& b, const MExpression& c,
                     const MExpression& d)
{
    if (row < 1 || row > m_rows || m_columns < 4) {
        return;
    }
    cell(row - 1, 0) = a;
    cell(row - 1, 1) = b;
    cell(row - 1, 2) = c;
    cell(row - 1, 3) = d;
}

void MMatrix::setColumn(int column, const MExpression& a, const MExpression& b)
{
    // A bad column or too few rows is silently ignored. Rows after the second are left unchanged.
    if (column < 1 || column > m_columns || m_rows < 2) {
        return;
    }
    cell(0, column - 1) = a;
    cell(1, column - 1) = b;
}

void MMatrix::setColumn(int column, const MExpression& a, const MExpression& b,
                        const MExpression& c)
{
    if (column < 1 || column > m_columns || m_rows < 3) {
        return;
    }
    cell(0, column - 1) = a;
    cell(1, column - 1) = b;
    cell(2, column - 1) = c;
}

void MMatrix::multiplyElementsBy(const MExpression& k)
{
    for (MExpression& element : m_elements) {
        element *= k;
    }
}

void MMatrix::simplifyAll(int mode)
{
    for (MExpression& element : m_elements) {
        element.simplifyWith(mode);
    }
}

void MMatrix::setDisplayCode(int code)
{
    for (MExpression& element : m_elements) {
        element.setDisplayCode(code, false);
    }
}

void MMatrix::invalidateLayout()
{
    for (MExpression& element : m_elements) {
        element.invalidateLayout();
    }
}

bool MMatrix::containsType(int nodeType) const
{
    return std::any_of(m_elements.begin(), m_elements.end(),
                       [nodeType](const MExpression& e) { return e.containsType(nodeType); });
}

bool MMatrix::isWellFormed() const
{
    return isValid() && std::all_of(m_elements.begin(), m_elements.end(),
                                    [](const MExpression& e) { return e.isWellFormed(); });
}

bool MMatrix::largestNumber(double& out) const
{
    if (!isValid()) {
        return false;
    }
    double largest = 0.0;
    bool first = true;
    for (const MExpression& element : m_elements) {
        double value = 0.0;
        // One cell without a largest number fails the whole call and leaves out untouched.
        if (!element.largestNumber(value)) {
            return false;
        }
        if (first || value > largest) {
            largest = value;
            first = false;
        }
    }
    out = largest;
    return true;
}

MMatrix MMatrix::randomlyNegatedCopy(int percent) const
{
    // Only the copy's cells are changed; this matrix stays as it was.
    MMatrix copy(*this);
    for (MExpression& element : copy.m_elements) {
        element.randomlyNegateTerms(percent);
    }
    return copy;
}

MMatrix MMatrix::perturbedCopy(int maxDelta, int percent, bool keepNonNegative) const
{
    // Only the copy's numbers are changed; this matrix stays as it was.
    MMatrix copy(*this);
    for (MExpression& element : copy.m_elements) {
        element.perturbNumbers(maxDelta, percent, keepNonNegative, false);
    }
    return copy;
}

void MMatrix::partialHashes(int& h1, int& h2, int& h3) const
{
    h1 = 0;
    h2 = 0;
    h3 = 0;
    if (!isValid()) {
        return;
    }
    // 32-bit wrap-around, done on unsigned values.
    quint32 sums[3] = {quint32(m_rows), quint32(m_columns), isDeterminant ? 1u : 0u};
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            sums[(r + c) % 3] += cell(r, c).hash();
        }
    }
    h1 = int(sums[0]);
    h2 = int(sums[1]);
    h3 = int(sums[2]);
}

void MMatrix::hash(int& out) const
{
    int h1 = 0;
    int h2 = 0;
    int h3 = 0;
    partialHashes(h1, h2, h3);
    // The three sums are added again with wrap-around; an invalid matrix hashes to 0.
    out = int(quint32(h1) + quint32(h2) + quint32(h3));
}

// ---- Text ---------------------------------------------------------------------

bool MMatrix::parseShape(const CString& text, int& rows, int& columns) const
{
    rows = 1;
    columns = 1;
    const int length = text.GetLength();
    // Expects space-free text. Fewer than five characters cannot hold even [[a]].
    if (length < 5 || text[0] != '[' || text[1] != '[') {
        return false;
    }
    // For [[1,2],[3,4]] (13 characters), row one ends with i on the comma at 6. Row two starts at
    // 8 and ends with i at 12, the last character, giving 2 by 2.
    int depth = 2;
    int i = 2;
    int rowColumns = 1;
    bool firstRow = true;
    while (true) {
        // One row: from just inside its "[" to where the depth falls to 1.
        for (; i < length && depth > 1; ++i) {
            const char c = text[i];
            if (c == '[' || c == '(') {
                ++depth;
            } else if (c == ']' || c == ')') {
                --depth;
            } else if (c == ',' && depth == 2) {
                ++rowColumns;
            }
        }
        // Running out of text before the row closes means the row was never closed.
        if (depth > 1) {
            return false;
        }
        if (firstRow) {
            columns = rowColumns;
            firstRow = false;
        } else if (rowColumns != columns) {
            return false;
        }
        if (columns > kMaxDimension) {
            return false;
        }
        // i is just past the row's "]".
        if (i < length && text[i] == ',') {
            // A comma between rows must be followed at once by the next row's opening bracket;
            // both characters are skipped together.
            if (i + 1 >= length || text[i + 1] != '[') {
                return false;
            }
            ++rows;
            if (rows > kMaxDimension) {
                return false;
            }
            depth = 2;
            rowColumns = 1;
            i += 2;
            continue;
        }
        break;
    }
    // The outer "]" must be the last character.
    return i == length - 1 && text[i] == ']';
}

bool MMatrix::parseRows(const CString& text)
{
    // Drops only the outer brackets, so each row piece keeps its own brackets.
    const CString inner = text.Mid(1, text.GetLength() - 2);
    const std::vector<CString> rowTexts = splitTopLevel(inner);
    if (int(rowTexts.size()) != m_rows) {
        return false;
    }
    for (int r = 0; r < m_rows; ++r) {
        if (!parseRow(rowTexts[size_t(r)], r)) {
            return false;
        }
    }
    return true;
}

bool MMatrix::parseRow(const CString& text, int row)
{
    // Each row text must hold at least its two brackets.
    if (text.GetLength() < 2) {
        return false;
    }
    const std::vector<CString> cells = splitTopLevel(text.Mid(1, text.GetLength() - 2));
    if (int(cells.size()) != m_columns) {
        return false;
    }
    for (int c = 0; c < m_columns; ++c) {
        MExpression element(cells[size_t(c)].constData());
        // Any illegal cell fails the row, and the constructor then clears the whole matrix.
        if (!element.isLegal()) {
            return false;
        }
        cell(row, c) = std::move(element);
    }
    return true;
}

CString MMatrix::plainText() const
{
    // A determinant reads det([[a, b], [c, d]]). An invalid matrix reads [Empty Matrix], or
    // det([Empty Matrix]) for a determinant.
    CString text = isDeterminant ? "det([" : "[";
    if (isValid()) {
        for (int r = 0; r < m_rows; ++r) {
            if (r > 0) {
                text += ", ";
            }
            text += "[";
            for (int c = 0; c < m_columns; ++c) {
                if (c > 0) {
                    text += ", ";
                }
                text += cell(r, c).plainText();
            }
            text += "]";
        }
    } else {
        text += "Empty Matrix";
    }
    text += "]";
    if (isDeterminant) {
        text += ")";
    }
    return text;
}

bool MMatrix::hasMarkupText(int format) const
{
    if (!isValid()) {
        return false;
    }
    // In format 1, an augmented matrix with more than one column has no markup. In format 2 it
    // falls back to format 0.
    if (printAsAugmentedMatrix && m_columns > 1) {
        if (format == 1) {
            return false;
        }
        if (format == 2) {
            format = 0;
        }
    }
    return std::all_of(m_elements.begin(), m_elements.end(),
                       [format](const MExpression& e) { return e.hasMarkupText(format); });
}

CString MMatrix::markupText(int format) const
{
    const bool augmented = printAsAugmentedMatrix && m_columns > 1;
    if (augmented && format == 2) {
        format = 0;
    }
    // Format 1 is flat bracket text such as [[1,2],[3,4]], wrapped in abs( ) for a determinant. An
    // invalid matrix yields just the delimiters.
    if (format == 1) {
        CString text = isDeterminant ? "abs(" : "[";
        for (int r = 0; r < m_rows; ++r) {
            if (r > 0) {
                text += ",";
            }
            text += "[";
            for (int c = 0; c < m_columns; ++c) {
                if (c > 0) {
                    text += ",";
                }
                text += cell(r, c).markupText(1);
            }
            text += "]";
        }
        text += isDeterminant ? ")" : "]";
        return text;
    }
    CString opening;
    CString closing;
    if (augmented) {
        CString spec = "{";
        // Writes one r per column, with a colon before the last: three columns give {rr:r}.
        for (int c = 0; c < m_columns - 1; ++c) {
            spec += "r";
        }
        spec += ":r}";
        opening = CString(isDeterminant ? "\\left|\\begin{array}" : "\\left[\\begin{array}") + spec;
        closing = isDeterminant ? "\\end{array}\\right|" : "\\end{array}\\right]";
    } else {
        opening = isDeterminant ? "\\begin{vmatrix}" : "\\begin{bmatrix}";
        closing = isDeterminant ? "\\end{vmatrix}" : "\\end{bmatrix}";
    }
    CString text = opening;
    for (int r = 0; r < m_rows; ++r) {
        if (r > 0) {
            text += "\\\\";
        }
        for (int c = 0; c < m_columns; ++c) {
            if (c > 0) {
                text += "&";
            }
            text += cell(r, c).markupText(format);
        }
    }
    text += closing;
    return text;
}

// ---- Drawing ------------------------------------------------------------------

MExtent MMatrix::draw(QPainter* painter, CPoint& position, const QFont& font,
                      bool measureOnly) const
{
    if (!isValid()) {
        // The placeholder is built from text and drawn through this same method. The thread-local
        // flag stops a second level, returning an empty extent, if that placeholder were itself
        // invalid.
        static thread_local bool inPlaceholder = false;
        if (inPlaceholder) {
            return MExtent();
        }
        inPlaceholder = true;
        const MMatrix placeholder("[[Invalid], [Matrix]]");
        const MExtent extent = placeholder.draw(painter, position, font, measureOnly);
        inPlaceholder = false;
        return extent;
    }
    const int p = std::abs(fontPixelSize(font));
    // Spacings scale with the absolute pixel size against a base of 240. At 240 px the pen is 12,
    // horizontal padding 110, vertical padding 20, row gap 30, column gap 260 and bracket hook 90.
    const int pen = mulDiv(12, p, 240);
    const int padX = mulDiv(110, p, 240);
    const int padY = mulDiv(20, p, 240);
    const int rowGap = mulDiv(30, p, 240);
    const int columnGap = mulDiv(260, p, 240);
    const int hook = mulDiv(90, p, 240);

    std::vector<MExtent> rowExtents(static_cast<size_t>(m_rows));
    std::vector<int> columnWidths(size_t(m_columns), 0);
    std::vector<MExtent> cellExtents(m_elements.size());
    // Every cell is measured once. The extents are kept for centring, each row's extent combines
    // its cells' extents, and each column takes the width of its widest cell.
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            CPoint origin(0, 0);
            const MExtent e =
                cell(r, c).draw(painter, origin, font, false, false, false, true, false);
            cellExtents[size_t(r * m_columns + c)] = e;
            rowExtents[size_t(r)] += e;
            columnWidths[size_t(c)] = std::max(columnWidths[size_t(c)], e.width());
        }
    }
    int width = 2 * (pen + padX) + (m_columns - 1) * columnGap;
    for (const int w : columnWidths) {
        width += w;
    }
    int height = 2 * (pen + padY) + (m_rows - 1) * rowGap;
    for (const MExtent& e : rowExtents) {
        height += e.height();
    }
    int descent = 0;
    // With an odd row count, the middle row's baseline becomes the matrix baseline. The descent is
    // then the bottom pen and padding, that row's descent, and every row below it with its gap.
    // With an even count, the baseline sits just below half the height, lowered by three fifths of
    // the font's vertical gap.
    if (m_rows % 2 == 1) {
        const int middle = m_rows / 2;
        descent = pen + padY + rowExtents[size_t(middle)].descent();
        for (int r = middle + 1; r < m_rows; ++r) {
            descent += rowExtents[size_t(r)].height() + rowGap;
        }
    } else {
        descent = height / 2 - (3 * verticalGap(font)) / 5;
    }
    const MExtent extent(width, height, descent);
    // Measuring returns before anything moves. Without a painter, the position still advances past
    // the matrix.
    if (measureOnly) {
        return extent;
    }
    if (!painter) {
        position.x += width;
        return extent;
    }
    const int ascent = extent.ascent();
    // The stroked brackets leave no text in a PDF: text layers put them there,
    // the left one before the cells, so that the file reads "[-5 -2] + [-1 4]"
    // (and a sign before the matrix does not run into its first entry's).
    const QString open = isDeterminant ? QStringLiteral("|") : QStringLiteral("[");
    const QString close = isDeterminant ? QStringLiteral("|") : QStringLiteral("]");
    const int bracketWidth = isDeterminant ? pen : pen + hook;
    addTextLayer(painter, font, open, CPoint(position.x, position.y), bracketWidth);

    // y grows upward. It starts at the top, inside the pen and padding, and moves down by each
    // row's ascent to reach that row's baseline, then by its descent and the row gap.
    int y = position.y + ascent - pen - padY;
    for (int r = 0; r < m_rows; ++r) {
        y -= rowExtents[size_t(r)].ascent();
        int x = position.x + pen + padX;
        for (int c = 0; c < m_columns; ++c) {
            const MExtent& e = cellExtents[size_t(r * m_columns + c)];
            // Each cell is centred in its column.
            CPoint origin(x + (columnWidths[size_t(c)] - e.width()) / 2, y);
            cell(r, c).draw(painter, origin, font, false, false, false, false, false);
            x += columnWidths[size_t(c)] + columnGap;
        }
        y -= rowExtents[size_t(r)].descent() + rowGap;
    }

    QPen bracketPen(painter->pen().color());
    bracketPen.setWidth(pen);
    bracketPen.setJoinStyle(Qt::MiterJoin);
    bracketPen.setCapStyle(Qt::SquareCap);
    // The stroke is centred half a pen inside the top and bottom edges, so the square caps stay
    // inside the extent.
    const int yTop = position.y + ascent - pen / 2;
    const int yBottom = yTop + pen - height;
    const auto side = [&](int x, int serif) {
        QPainterPath path;
        if (isDeterminant) {
            path.moveTo(x, yTop);
            path.lineTo(x, yBottom);
        } else {
            path.moveTo(x + serif, yTop);
            path.lineTo(x, yTop);
            path.lineTo(x, yBottom);
            path.lineTo(x + serif, yBottom);
        }
        painter->strokePath(path, bracketPen);
    };
    // The left side hooks rightward and the right side leftward; a determinant draws plain
    // vertical bars instead.
    side(position.x + pen / 2, hook);
    side(position.x + width - pen / 2, -hook);
    addTextLayer(painter, font, close, CPoint(position.x + width - bracketWidth, position.y),
                 bracketWidth);

    if (printAsAugmentedMatrix) {
        // Walks past every column but the last and stops midway through the gap before the last
        // column.
        int x = position.x + pen + padX - columnGap / 2;
        for (int c = 0; c + 1 < m_columns; ++c) {
            x += columnWidths[size_t(c)] + columnGap;
        }
        // save and restore keep the dotted pen from carrying over into later drawing.
        painter->save();
        QPen dotted(bracketPen);
        dotted.setStyle(Qt::DotLine);
        painter->setPen(dotted);
        painter->drawLine(x, position.y + ascent - 40, x, position.y - descent + 40);
        painter->restore();
    }
    position.x += width;
    return extent;
}

MExtent MMatrix::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    return draw(painter, position, defaultMathFont(), measureOnly);
}

QList<const MPrintable*> MMatrix::children() const
{
    QList<const MPrintable*> list;
    for (const MExpression& element : m_elements) {
        list.append(&element);
    }
    return list;
}

// ---- Archive --------------------------------------------------------------------

void MMatrix::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The stored order is schema, rows, columns, determinant flag, each cell, then a keyed
        // block holding the augmented flag.
        ar << kMatrixSchema << qint32(m_rows) << qint32(m_columns) << qint32(isDeterminant);
        const MArchiveDepthGuard depth(ar);
        for (const MExpression& element : m_elements) {
            ar << element;
        }
        MSerializeHelper keyed;
        keyed.addInt(kAugmentedKey, printAsAugmentedMatrix);
        keyed.store(ar);
        return;
    }
    const qint32 schema = readRecordSchema(ar, kMatrixSchema);
    qint32 rows = 0;
    qint32 columns = 0;
    qint32 determinant = 0;
    ar >> rows >> columns >> determinant;
    // Sizes come from the file: refuse what no matrix of ours has, and what
    // the bytes left cannot hold, before allocating.
    if (rows < 0 || columns < 0 || rows > kMaxDimension || columns > kMaxDimension ||
        qint64(rows) * columns > kMaxElements || ((rows == 0) != (columns == 0))) {
        // Exactly one zero dimension is refused; 0 by 0 loads as an empty matrix.
        MArchiveBadLength().raise();
    }
    ar.checkLength(quint64(rows) * quint64(columns), 8);
    MArchiveDepthGuard depth;
    isDeterminant = determinant;
    // resize keeps the determinant flag just set and drops the augmented flag, which is read last.
    resize(rows, columns);
    for (MExpression& element : m_elements) {
        ar >> element;
    }
    printAsAugmentedMatrix = 0;
    // Schema 1 records end after the cells, so their augmented flag stays 0. A keyed block without
    // the key also leaves it at 0.
    if (schema >= 2) {
        MSerializeHelper keyed;
        if (keyed.load(ar)) {
            qint32 flag = 0;
            if (keyed.getInt(kAugmentedKey, flag)) {
                printAsAugmentedMatrix = flag;
            }
        }
    }
}
