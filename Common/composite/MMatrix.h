#pragma once

#include "Common/MPrintable.h"
#include "Common/expression/MExpression.h"
#include "object/CObject.h"
#include "object/CString.h"
#include "util/core/MExtent.h"

#include <QFont>
#include <QList>

#include <vector>

class CArchive;
class QPainter;

// A rectangular table of expressions: the matrix value of the math core. Two
// presentation flags ride along: isDeterminant makes the matrix stand for its
// determinant (vertical bars, "det(" in plain text), printAsAugmentedMatrix
// draws and writes a bar before the last column.
//
// A matrix is valid with both sizes positive; otherwise it is the empty 0 x 0
// matrix. Element access, the row and column setters, minors and the row and
// column removals take 1-based indices; the row operations (divideRow,
// combineRows, rowGcd) take 0-based rows.
//
// The algebra (MMatrixAlgebra.cpp) builds every entry from copies of the
// operands' entries with the expression operators and simplifies nothing
// unless a mode is passed.
class MMatrix : public CObject, public MPrintable
{
    M_DECLARE_SERIAL(MMatrix)

public:
    // Sizes beyond these are refused by the text reader and the archive
    // reader (a matrix of a worksheet is a handful of rows and columns).
    static constexpr int kMaxDimension = 1000;
    static constexpr int kMaxElements = 100000;

    MMatrix();
    MMatrix(int rows, int columns);
    MMatrix(const MMatrix& other);
    // Reads the text form [[1, 2], [3, 4]]; any failure leaves the empty matrix.
    explicit MMatrix(const char* text);
    ~MMatrix() override;
    MMatrix& operator=(const MMatrix& other);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    bool isValid() const;
    // Destroys every element; 0 x 0, both flags 0.
    void clear();
    // clear, then rows x columns elements, each the term 0; isDeterminant
    // survives, printAsAugmentedMatrix ends 0. A size of 0 or less (or beyond
    // the maxima) in either direction leaves 0 x 0.
    void resize(int rows, int columns);
    void copyFrom(const MMatrix& other);
    // Sizes and the determinant flag must match; two empty matrices are
    // equal; otherwise every pair of elements must be equivalent.
    // printAsAugmentedMatrix is not compared.
    bool operator==(const MMatrix& other) const;
    bool operator!=(const MMatrix& other) const { return !(*this == other); }

    // The element (1-based), or null out of range.
    MExpression* at(int row, int column);
    const MExpression* at(int row, int column) const;
    void setRow(int row, const MExpression& a, const MExpression& b, const MExpression& c);
    void setRow(int row, const MExpression& a, const MExpression& b, const MExpression& c,
                const MExpression& d);
    void setColumn(int column, const MExpression& a, const MExpression& b);
    void setColumn(int column, const MExpression& a, const MExpression& b, const MExpression& c);

    void multiplyElementsBy(const MExpression& k);
    void simplifyAll(int mode);
    void setDisplayCode(int code);
    void invalidateLayout();
    bool containsType(int nodeType) const;
    bool isWellFormed() const;
    bool largestNumber(double& out) const;
    MMatrix randomlyNegatedCopy(int percent) const;
    MMatrix perturbedCopy(int maxDelta, int percent, bool keepNonNegative) const;
    // Element hashes spread over three sums by (row + column) mod 3, with
    // the sizes and the flag; all 0 for an empty matrix.
    void partialHashes(int& h1, int& h2, int& h3) const;
    void hash(int& out) const;

    // [[1, 2], [3, 4]] or det([[1, 2], [3, 4]]); the parser reads both back.
    CString plainText() const;

    // Format 0 LaTeX, 1 AsciiMath, 2 LaTeX whose cells get format 2.
    bool hasMarkupText(int format) const override;
    CString markupText(int format) const override;

    MExtent draw(QPainter* painter, CPoint& position, const QFont& font, bool measureOnly) const;
    MExtent draw(QPainter* painter, CPoint& position, bool measureOnly) const override;
    QList<const MPrintable*> children() const override;

    void Serialize(CArchive& ar) override;

    // ---- Algebra (MMatrixAlgebra.cpp) ------------------------------------
    static bool haveSameSize(const MMatrix& a, const MMatrix& b);
    static bool canMultiply(const MMatrix& a, const MMatrix& b);
    static bool addMatrices(const MMatrix& a, const MMatrix& b, MMatrix& out);
    static bool subtractMatrices(const MMatrix& a, const MMatrix& b, MMatrix& out);
    static bool multiplyMatrices(const MMatrix& a, const MMatrix& b, MMatrix& out);
    // A copy (flags included) with every element *= k.
    MMatrix operator*(const MExpression& k) const;
    MMatrix transposed() const;
    static MMatrix identity(int n);
    bool minor(int row, int column, MMatrix& out) const;
    MMatrix withoutRow(int row) const;
    MMatrix withoutColumn(int column) const;
    bool augment(const MMatrix& right, MMatrix& out) const;
    void rotateColumns(bool lastToFront);
    // Unsimplified; callers pass column 1.
    bool determinant(MExpression& out, int column = 1) const;
    void divideRow(int row, MExpression divisor, int mode);
    void combineRows(int target, int source, MExpression kTarget, MExpression kSource, int mode);
    MExpression rowGcd(int row) const;
    MMatrix rowEchelonForm(int mode) const;
    MMatrix reducedRowEchelonForm(int mode) const;
    bool inverse(MMatrix& out) const;

    // Non-zero: drawn between vertical bars and written as a determinant.
    int isDeterminant = 0;
    // Non-zero: a separating bar before the last column.
    int printAsAugmentedMatrix = 0;

private:
    // out = a (op) b element by element, for matrices of the same size; out
    // may be a or b itself, and keeps its isDeterminant flag.
    static bool combineElements(const MMatrix& a, const MMatrix& b, MMatrix& out,
                                MExpression (*op)(const MExpression&, const MExpression&));
    bool parseShape(const CString& text, int& rows, int& columns) const;
    bool parseRows(const CString& text);
    bool parseRow(const CString& text, int row);
    MExpression& cell(int row0, int column0)
    {
        return m_elements[size_t(row0 * m_columns + column0)];
    }
    const MExpression& cell(int row0, int column0) const
    {
        return m_elements[size_t(row0 * m_columns + column0)];
    }

    int m_rows = 0;
    int m_columns = 0;
    // Row by row.
    std::vector<MExpression> m_elements;
};

// A copy of m (flags included) with every element replaced by k * element.
MMatrix operator*(const MExpression& k, const MMatrix& m);
