// Matrix algebra: sums, products, transpose, minors, the determinant, row
// operations, echelon forms and the inverse. Entries are built from copies of
// the operands' entries with the expression operators; only the row
// operations that are given a mode simplify.

#include "Common/composite/MMatrix.h"

namespace {

// The mode inverse hands to reducedRowEchelonForm; every row operation of that reduction
// simplifies with it before the left block is tested for ones and zeros.
constexpr int kInverseMode = 601;

// These tests compare by isEquivalent against the constants 0 and 1; every pivot search, skip and
// early exit in the row operations rests on them.
bool isZero(const MExpression& e)
{
    return e.isEquivalent(MExpression(0));
}

bool isOne(const MExpression& e)
{
    return e.isEquivalent(MExpression(1));
}

} // namespace

bool MMatrix::haveSameSize(const MMatrix& a, const MMatrix& b)
{
    // Valid operands only: two empty matrices share the size 0 x 0 but are refused.
    return a.m_rows == b.m_rows && a.m_columns == b.m_columns && a.isValid() && b.isValid();
}

bool MMatrix::canMultiply(const MMatrix& a, const MMatrix& b)
{
    // Needs a's column count to equal b's row count; for example 2 x 3 times 3 x 4 gives a 2 x 4
    // product.
    return a.m_columns == b.m_rows && a.isValid() && b.isValid();
}

bool MMatrix::combineElements(const MMatrix& a, const MMatrix& b, MMatrix& out,
                              MExpression (*op)(const MExpression&, const MExpression&))
{
    // Only the sizes are compared, not validity, so two empty matrices pass and out becomes empty
    // with true returned.
    if (a.m_rows != b.m_rows || a.m_columns != b.m_columns) {
        return false;
    }
    // out may be a or b itself.
    MMatrix result;
    // The flag is set before resize because resize keeps isDeterminant; out's own flag survives
    // while a's and b's are dropped.
    result.isDeterminant = out.isDeterminant;
    result.resize(a.m_rows, a.m_columns);
    for (size_t i = 0; i < result.m_elements.size(); ++i) {
        // Both operands are stored row by row with the same shape, so one flat index pairs their
        // elements.
        result.m_elements[i] = op(a.m_elements[i], b.m_elements[i]);
    }
    out = result;
    return true;
}

bool MMatrix::addMatrices(const MMatrix& a, const MMatrix& b, MMatrix& out)
{
    return combineElements(a, b, out,
                           [](const MExpression& x, const MExpression& y) { return x + y; });
}

bool MMatrix::subtractMatrices(const MMatrix& a, const MMatrix& b, MMatrix& out)
{
    return combineElements(a, b, out,
                           [](const MExpression& x, const MExpression& y) { return x - y; });
}

bool MMatrix::multiplyMatrices(const MMatrix& a, const MMatrix& b, MMatrix& out)
{
    if (!canMultiply(a, b)) {
        return false;
    }
    MMatrix result;
    result.isDeterminant = out.isDeterminant;
    result.resize(a.m_rows, b.m_columns);
    // resize refuses a product beyond the element maximum and leaves 0 x 0; out is then left
    // untouched.
    if (!result.isValid()) {
        return false;
    }
    for (int i = 0; i < a.m_rows; ++i) {
        for (int j = 0; j < b.m_columns; ++j) {
            // Each sum starts from the k = 0 product rather than from 0, so no zero term enters
            // the unsimplified entry; 2 x 3 times 3 x 2 builds each of four entries from three
            // products.
            MExpression sum = a.cell(i, 0) * b.cell(0, j);
            for (int k = 1; k < a.m_columns; ++k) {
                sum += a.cell(i, k) * b.cell(k, j);
            }
            result.cell(i, j) = std::move(sum);
        }
    }
    out = result;
    return true;
}

MMatrix MMatrix::operator*(const MExpression& k) const
{
    MMatrix copy(*this);
    copy.multiplyElementsBy(k);
    return copy;
}

// Puts k on the left of each element, k * element, whereas the member operator* uses element *= k;
// the loops never run for an empty m, so at is only called in range.
MMatrix operator*(const MExpression& k, const MMatrix& m)
{
    MMatrix copy(m);
    for (int r = 1; r <= copy.rows(); ++r) {
        for (int c = 1; c <= copy.columns(); ++c) {
            MExpression* element = copy.at(r, c);
            *element = k * *element;
        }
    }
    return copy;
}

MMatrix MMatrix::transposed() const
{
    // Row r of the source becomes column r of the result; an empty source gives an empty result.
    MMatrix t(m_columns, m_rows);
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            t.cell(c, r) = cell(r, c);
        }
    }
    return t;
}

MMatrix MMatrix::identity(int n)
{
    // Off-diagonal entries stay the term 0 from resize; n of 0 or less gives the empty matrix.
    MMatrix m(n, n);
    for (int i = 0; i < m.m_rows; ++i) {
        m.cell(i, i) = MExpression(1);
    }
    return m;
}

bool MMatrix::minor(int row, int column, MMatrix& out) const
{
    // Row and column are 1-based and the matrix must be at least 2 x 2; for a 3 x 3 matrix,
    // minor(2, 3) keeps rows 1 and 3 and columns 1 and 2.
    if (!isValid() || row < 1 || row > m_rows || column < 1 || column > m_columns || m_rows < 2 ||
        m_columns < 2) {
        return false;
    }
    MMatrix result;
    result.isDeterminant = out.isDeterminant;
    result.resize(m_rows - 1, m_columns - 1);
    int rr = 0;
    for (int r = 0; r < m_rows; ++r) {
        if (r == row - 1) {
            continue;
        }
        int cc = 0;
        for (int c = 0; c < m_columns; ++c) {
            if (c == column - 1) {
                continue;
            }
            result.cell(rr, cc++) = cell(r, c);
        }
        ++rr;
    }
    out = result;
    return true;
}

MMatrix MMatrix::withoutRow(int row) const
{
    // An index outside 1..rows returns an unchanged copy; removing the only row asks for 0 rows,
    // resize leaves 0 x 0, and the isValid test stops the copying loop.
    if (row < 1 || row > m_rows) {
        return *this;
    }
    MMatrix result(m_rows - 1, m_columns);
    int rr = 0;
    for (int r = 0; r < m_rows && result.isValid(); ++r) {
        if (r == row - 1) {
            continue;
        }
        for (int c = 0; c < m_columns; ++c) {
            result.cell(rr, c) = cell(r, c);
        }
        ++rr;
    }
    return result;
}

MMatrix MMatrix::withoutColumn(int column) const
{
    // Removing the only column likewise yields the empty matrix, and an index out of range returns
    // an unchanged copy.
    if (column < 1 || column > m_columns) {
        return *this;
    }
    MMatrix result(m_rows, m_columns - 1);
    for (int r = 0; r < m_rows && result.isValid(); ++r) {
        int cc = 0;
        for (int c = 0; c < m_columns; ++c) {
            if (c != column - 1) {
                result.cell(r, cc++) = cell(r, c);
            }
        }
    }
    return result;
}

bool MMatrix::augment(const MMatrix& right, MMatrix& out) const
{
    if (m_rows != right.m_rows || !isValid() || !right.isValid()) {
        return false;
    }
    MMatrix result;
    result.isDeterminant = out.isDeterminant;
    // The right block's columns follow this matrix's, so 2 x 2 augmented with 2 x 1 gives 2 x 3; a
    // total beyond the maxima leaves the result empty and fails.
    result.resize(m_rows, m_columns + right.m_columns);
    if (!result.isValid()) {
        return false;
    }
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            result.cell(r, c) = cell(r, c);
        }
        for (int c = 0; c < right.m_columns; ++c) {
            result.cell(r, m_columns + c) = right.cell(r, c);
        }
    }
    out = result;
    return true;
}

void MMatrix::rotateColumns(bool lastToFront)
{
    if (!isValid() || m_columns < 2) {
        return;
    }
    for (int r = 0; r < m_rows; ++r) {
        // lastToFront swaps neighbours from the right end down, so [a, b, c] becomes [a, c, b]
        // then [c, a, b]; otherwise swaps run from the left, giving [b, a, c] then [b, c, a].
        if (lastToFront) {
            for (int c = m_columns - 2; c >= 0; --c) {
                swapExpressions(cell(r, c), cell(r, c + 1));
            }
        } else {
            for (int c = 0; c + 1 < m_columns; ++c) {
                swapExpressions(cell(r, c), cell(r, c + 1));
            }
        }
    }
}

bool MMatrix::determinant(MExpression& out, int column) const
{
    if (!isValid() || m_rows != m_columns) {
        return false;
    }
    const auto a = [this](int r, int c) -> const MExpression& { return cell(r - 1, c - 1); };
    // Sizes 1 to 3 use closed forms; [[1, 2], [3, 4]] gives 1*4 - 3*2, which is -2 in value.
    switch (m_rows) {
    case 1:
        out = a(1, 1);
        return true;
    case 2:
        out = a(1, 1) * a(2, 2) - a(2, 1) * a(1, 2);
        return true;
    case 3: {
        // Rule of Sarrus: the three diagonal products are added and the three anti-diagonal ones
        // subtracted.
        const MExpression p1 = (a(1, 1) * a(2, 2)) * a(3, 3);
        const MExpression p2 = (a(1, 2) * a(2, 3)) * a(3, 1);
        const MExpression p3 = (a(1, 3) * a(2, 1)) * a(3, 2);
        const MExpression p4 = (a(3, 1) * a(2, 2)) * a(1, 3);
        const MExpression p5 = (a(3, 2) * a(2, 3)) * a(1, 1);
        const MExpression p6 = (a(3, 3) * a(2, 1)) * a(1, 2);
        out = ((((p1 + p2) + p3) - p4) - p5) - p6;
        return true;
    }
    default:
        break;
    }
    // Larger sizes expand by cofactors along the given column; an out-of-range column falls back
    // to 1.
    if (column < 1 || column > m_columns) {
        column = 1;
    }
    out = MExpression(0);
    for (int i = 1; i <= m_rows; ++i) {
        MMatrix sub;
        // Each minor is expanded along its first column in turn, recursing until a 3 x 3 minor
        // meets the closed form; a 4 x 4 matrix builds four 3 x 3 determinants.
        if (!minor(i, column, sub)) {
            return false;
        }
        MExpression d;
        if (!sub.determinant(d, 1)) {
            return false;
        }
        // The cofactor sign alternates with the row: with column 1, row 1 gives +1 and row 2 gives
        // -1.
        const MExpression sign((i + column) % 2 == 0 ? 1 : -1);
        out += (sign * a(i, column)) * d;
    }
    return true;
}

void MMatrix::divideRow(int row, MExpression divisor, int mode)
{
    // Rows are 0-based here and an out-of-range row is ignored; mode 0 leaves each quotient
    // unsimplified.
    if (row < 0 || row >= m_rows) {
        return;
    }
    for (int c = 0; c < m_columns; ++c) {
        MExpression& element = cell(row, c);
        element /= divisor;
        if (mode != 0) {
            element.simplifyWith(mode);
        }
    }
}

void MMatrix::combineRows(int target, int source, MExpression kTarget, MExpression kSource,
                          int mode)
{
    // Sets target row to kTarget * target + kSource * source column by column, with 0-based rows;
    // an out-of-range row leaves the matrix unchanged.
    if (target < 0 || target >= m_rows || source < 0 || source >= m_rows) {
        return;
    }
    // A factor equivalent to 1 is not multiplied in, so unsimplified entries carry no extra factor
    // of 1.
    const bool unitTarget = isOne(kTarget);
    const bool unitSource = isOne(kSource);
    for (int c = 0; c < m_columns; ++c) {
        // Both operands are built before the target element is overwritten, so a source equal to
        // the target still reads the old values.
        const MExpression left = unitTarget ? cell(target, c) : cell(target, c) * kTarget;
        const MExpression right = unitSource ? cell(source, c) : cell(source, c) * kSource;
        MExpression& element = cell(target, c);
        element = left + right;
        if (mode != 0) {
            element.simplifyWith(mode);
        }
    }
}

MExpression MMatrix::rowGcd(int row) const
{
    if (!isValid() || row < 0 || row >= m_rows) {
        return MExpression(0);
    }
    // A single-column row returns that element itself, zero included.
    if (m_columns == 1) {
        return cell(row, 0);
    }
    int c = 0;
    // Leading zeros are skipped; an all-zero row gives 0, which rowEchelonForm treats as no factor
    // to divide by.
    while (c < m_columns && isZero(cell(row, c))) {
        ++c;
    }
    if (c == m_columns) {
        return MExpression(0);
    }
    MExpression g = cell(row, c);
    for (; c < m_columns; ++c) {
        // The factor is folded through the remaining nonzero entries, stopping as soon as it is
        // equivalent to 1, since dividing by 1 would change nothing.
        if (isOne(g)) {
            break;
        }
        const MExpression& element = cell(row, c);
        if (!isZero(element)) {
            g = greatestCommonFactor(g, element);
        }
    }
    return g;
}

MMatrix MMatrix::rowEchelonForm(int mode) const
{
    MMatrix m(*this);
    int p = 0;
    // Fraction-free elimination: p is the next pivot row and c the column searched; a column with
    // no nonzero entry at or below p is skipped without advancing p.
    for (int c = 0; c < m.m_columns && p < m.m_rows; ++c) {
        int j = p;
        while (j < m.m_rows && isZero(m.cell(j, c))) {
            ++j;
        }
        if (j == m.m_rows) {
            continue;
        }
        // The first nonzero row found is swapped into the pivot position entry by entry.
        if (j > p) {
            for (int k = 0; k < m.m_columns; ++k) {
                swapExpressions(m.cell(j, k), m.cell(p, k));
            }
        }
        for (j = p + 1; j < m.m_rows; ++j) {
            if (isZero(m.cell(j, c))) {
                continue;
            }
            const MExpression pivot = m.cell(p, c);
            const MExpression factor = -m.cell(j, c);
            // Row j becomes pivot * row j - m(j, c) * row p, zeroing column c without division:
            // pivot row [2, 4] and row [3, 5] give [0, -2] in value.
            m.combineRows(j, p, pivot, factor, mode);
            // Dividing by the row's common factor keeps entries from growing with each step; a
            // factor of 0 or 1 leaves the row alone.
            const MExpression g = m.rowGcd(j);
            if (!isZero(g) && !isOne(g)) {
                m.divideRow(j, g, mode);
            }
        }
        ++p;
    }
    return m;
}

MMatrix MMatrix::reducedRowEchelonForm(int mode) const
{
    MMatrix m = rowEchelonForm(mode);
    // Works upward from the last row; b is the row's leading column, and an all-zero row is
    // skipped.
    for (int i = m.m_rows - 1; i >= 0; --i) {
        int b = 0;
        while (b < m.m_columns && isZero(m.cell(i, b))) {
            ++b;
        }
        if (b == m.m_columns) {
            continue;
        }
        for (int j = 0; j < i; ++j) {
            if (isZero(m.cell(j, b))) {
                continue;
            }
            const MExpression leading = m.cell(i, b);
            const MExpression factor = -m.cell(j, b);
            // Row j becomes leading * row j - m(j, b) * row i, clearing column b above the pivot;
            // rows above are rescaled and reach a leading 1 only on their own turn.
            m.combineRows(j, i, leading, factor, mode);
        }
        const MExpression leading = m.cell(i, b);
        // Dividing by its own leading entry makes the pivot 1: [0, -2] over -2 becomes [0, 1] in
        // value.
        m.divideRow(i, leading, mode);
    }
    return m;
}

bool MMatrix::inverse(MMatrix& out) const
{
    if (!isValid() || m_rows != m_columns) {
        return false;
    }
    const int n = m_rows;
    MMatrix joined;
    // The matrix is joined with the identity of its size and reduced; when the left block reduces
    // to the identity, the right block holds the inverse.
    if (!augment(identity(n), joined)) {
        return false;
    }
    const MMatrix reduced = joined.reducedRowEchelonForm(kInverseMode);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const MExpression& element = reduced.cell(r, c);
            // Any left-block entry not recognised as 1 on the diagonal or 0 off it fails the
            // inverse, which is how a matrix that does not reduce to the identity is refused.
            if (r == c ? !isOne(element) : !isZero(element)) {
                return false;
            }
        }
    }
    MMatrix result;
    result.isDeterminant = out.isDeterminant;
    result.resize(n, n);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            result.cell(r, c) = reduced.cell(r, n + c);
        }
    }
    out = result;
    return true;
}
