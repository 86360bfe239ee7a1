// The matrix value: its text forms, the parser hooks, equality, algebra,
// drawing and archive record.

#include "Common/composite/MMatrix.h"
#include "Common/expression/MExpression.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "object/MSerializeHelper.h"
#include "util/core/MathFonts.h"

#include "support/drawn_text.h"
#include "support/object_archive.h"
#include "support/printable_ink_check.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <string>

namespace matrix_test {

namespace {

// Converts to std::string so gtest compares contents and prints them on failure; comparing char
// pointers would compare addresses.
std::string text(const CString& s)
{
    return std::string(s.constData());
}

// Every element simplified in the mode, so results compare as values.
MMatrix simplified(MMatrix m, int mode = 600)
{
    m.simplifyAll(mode);
    // The argument is a copy, so the caller's matrix keeps its unsimplified elements.
    return m;
}

bool isIdentity(const MMatrix& m)
{
    // Rows and columns count from 1, as in at(r, c).
    for (int r = 1; r <= m.rows(); ++r) {
        for (int c = 1; c <= m.columns(); ++c) {
            // r == c asks for 1 on the diagonal and 0 elsewhere, compared as values.
            if (!m.at(r, c)->isEquivalent(MExpression(r == c ? 1 : 0)))
                return false;
        }
    }
    // Shape and validity are checked after the loop, so an empty matrix, which the loop skips,
    // still fails.
    return m.rows() == m.columns() && m.isValid();
}

} // namespace

// ---- Text --------------------------------------------------------------------

TEST(MatrixText, ReadsRowsAndRefusesBrokenShapes)
{
    struct Case
    {
        const char* input;
        int rows;
        int columns;
    };
    // Spacing around brackets and commas is accepted. Ragged rows, trailing text, a missing
    // bracket, a flat list, an empty row and empty text are refused with a 0 x 0 result.
    const Case cases[] = {
        {"[[1,2],[3,4]]", 2, 2},
        {"[[1, 2], [3, 4]]", 2, 2},
        {"[ [1,2] , [3,4] ]", 2, 2},
        {"[[x]]", 1, 1},
        {"[[1, 2, 3], [4, 5, 6]]", 2, 3},
        {"[[x^2, sin(x)], [(x+1)/2, [1]]]", 0, 0}, // a cell that is no expression
        {"[[1,2],[3]]", 0, 0},
        {"[[1,2],[3,4,5]]", 0, 0},
        {"[[1,2],[3,4]]x", 0, 0},
        {"[[1,2],[3,4]", 0, 0},
        {"[[1,2]3]", 0, 0},
        {"[1,2]", 0, 0},
        {"[[]]", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        const MMatrix m(c.input);
        EXPECT_EQ(m.rows(), c.rows) << c.input;
        EXPECT_EQ(m.columns(), c.columns) << c.input;
        // A refused input must also report invalid, and any accepted one valid.
        EXPECT_EQ(m.isValid(), c.rows > 0) << c.input;
    }
    EXPECT_EQ(MMatrix("[[1,2],[3,4]]"), MMatrix("[ [1,2] , [3,4] ]"));
}

TEST(MatrixText, CommaInsideParenthesesStaysInItsCell)
{
    // The commas inside root( ) and log( ) separate arguments, not cells, so both rows still have
    // two columns.
    const MMatrix m("[[root(2, x), 1], [log(2, 8), 3]]");
    ASSERT_EQ(m.rows(), 2);
    ASSERT_EQ(m.columns(), 2);
    EXPECT_EQ(m.at(1, 1)->nodeType(), MExpression::Root);
    EXPECT_EQ(m.at(2, 1)->nodeType(), MExpression::Logarithm);
    // The plain text reads back to the same matrix.
    const MMatrix again(m.plainText().constData());
    EXPECT_TRUE(again.isValid()) << text(m.plainText());
    EXPECT_EQ(again, m);
}

TEST(MatrixText, PlainAndMarkupForms)
{
    MMatrix m("[[1, 2], [3, 4]]");
    EXPECT_EQ(text(m.plainText()), "[[1, 2], [3, 4]]");
    // Form 0 is the LaTeX bmatrix; form 1 is the nested brackets without spaces.
    EXPECT_EQ(text(m.markupText(0)), "\\begin{bmatrix}1&2\\\\3&4\\end{bmatrix}");
    EXPECT_EQ(text(m.markupText(1)), "[[1,2],[3,4]]");
    // The determinant flag swaps bmatrix for vmatrix and wraps the plain form in det( ). It also
    // turns form 1 into abs( ) over the rows, without the outer brackets.
    m.isDeterminant = 1;
    EXPECT_EQ(text(m.plainText()), "det([[1, 2], [3, 4]])");
    EXPECT_EQ(text(m.markupText(0)), "\\begin{vmatrix}1&2\\\\3&4\\end{vmatrix}");
    EXPECT_EQ(text(m.markupText(1)), "abs([1,2],[3,4])");

    MMatrix augmented("[[1, 2, 3], [4, 5, 6]]");
    augmented.printAsAugmentedMatrix = 1;
    // With more than one column an augmented matrix has no form 1; in the LaTeX array the colon in
    // rr:r marks the bar before the last column.
    EXPECT_FALSE(augmented.hasMarkupText(1));
    EXPECT_TRUE(augmented.hasMarkupText(0));
    EXPECT_TRUE(augmented.hasMarkupText(2));
    EXPECT_EQ(text(augmented.markupText(0)),
              "\\left[\\begin{array}{rr:r}1&2&3\\\\4&5&6\\end{array}\\right]");
    augmented.isDeterminant = 1;
    // Both flags together keep the bar and draw vertical delimiters.
    EXPECT_EQ(text(augmented.markupText(2)),
              "\\left|\\begin{array}{rr:r}1&2&3\\\\4&5&6\\end{array}\\right|");

    // One column: no bar, so the plain form and AsciiMath.
    MMatrix column("[[1], [2]]");
    column.printAsAugmentedMatrix = 1;
    EXPECT_TRUE(column.hasMarkupText(1));
    EXPECT_EQ(text(column.markupText(0)), "\\begin{bmatrix}1\\\\2\\end{bmatrix}");

    const MMatrix empty;
    // An empty matrix prints a placeholder text and offers no markup.
    EXPECT_EQ(text(empty.plainText()), "[Empty Matrix]");
    EXPECT_FALSE(empty.hasMarkupText(0));
}

TEST(MatrixText, ExpressionParserReadsMatricesAndDeterminants)
{
    const MExpression m("[[1, x], [3, 4]]");
    // The expression parser wraps the matrix in a MatrixNode that holds it.
    ASSERT_EQ(m.nodeType(), MExpression::MatrixNode);
    ASSERT_NE(m.matrix(), nullptr);
    EXPECT_TRUE(m.isWellFormed());
    EXPECT_EQ(text(m.plainText()), "[[1, x], [3, 4]]");

    const MExpression d("det([[a, b, c], [d, e, f], [g, h, i]])");
    ASSERT_EQ(d.nodeType(), MExpression::MatrixNode);
    EXPECT_EQ(d.matrix()->isDeterminant, 1);
    // The editable text keeps det( ) and reads back to an identical node.
    EXPECT_EQ(text(d.editableText(false)), "det([[a, b, c], [d, e, f], [g, h, i]])");
    const MExpression back(d.editableText(false).constData());
    EXPECT_TRUE(back.isIdentical(d));

    // A matrix inside a larger expression, and a broken one.
    const MExpression product("2*[[1, 2], [3, 4]]");
    // A matrix can stand as a factor; a ragged matrix is refused whether bare or inside det( ).
    EXPECT_TRUE(product.isWellFormed());
    EXPECT_FALSE(MExpression("[[1, 2], [3]]").isWellFormed());
    EXPECT_FALSE(MExpression("det([[1, 2], [3]])").isWellFormed());
}

// ---- Equality and hash -------------------------------------------------------

TEST(MatrixEquality, SizesFlagsAndElements)
{
    MMatrix a("[[1, 2], [3, 4]]");
    MMatrix b("[[1, 2], [3, 2*2]]");
    // Elements compare as values, so 2*2 equals 4.
    EXPECT_EQ(a, b);
    b.printAsAugmentedMatrix = 1;
    EXPECT_EQ(a, b); // not compared
    b.isDeterminant = 1;
    EXPECT_NE(a, b);
    EXPECT_NE(a, MMatrix("[[1, 2], [3, 5]]"));
    EXPECT_NE(a, MMatrix("[[1, 2, 0], [3, 4, 0]]"));
    EXPECT_EQ(MMatrix(), MMatrix());

    int h1 = 0;
    int h2 = 0;
    int h3 = 0;
    MMatrix().partialHashes(h1, h2, h3);
    // An empty matrix gives zero partial hashes, and equal matrices give equal hashes.
    EXPECT_EQ(h1 + h2 + h3, 0);
    int ha = 0;
    int hb = 0;
    a.hash(ha);
    MMatrix("[[1, 2], [3, 4]]").hash(hb);
    EXPECT_EQ(ha, hb);
    // Exchanged cells show in the partial hashes.
    int g1 = 0;
    int g2 = 0;
    int g3 = 0;
    a.partialHashes(h1, h2, h3);
    MMatrix("[[2, 1], [3, 4]]").partialHashes(g1, g2, g3);
    // Swapping 1 and 2 in the first row changes h1, so it depends on where each cell sits.
    EXPECT_NE(h1, g1);
}

// ---- Algebra -----------------------------------------------------------------

TEST(MatrixAlgebra, Determinants)
{
    struct Case
    {
        const char* matrix;
        int value;
    };
    // For example, [[2, 0, 1], [1, 3, 2], [1, 1, 2]] expands along row 1 as 2*(6 - 2) + 1*(1 - 3)
    // = 6. The 5 x 5 case is lower triangular, so its determinant is 2*3*1*1*2 = 12.
    const Case cases[] = {
        {"[[7]]", 7},
        {"[[1, 2], [3, 4]]", -2},
        {"[[1, 2, 3], [4, 5, 6], [7, 8, 9]]", 0},
        {"[[2, 0, 1], [1, 3, 2], [1, 1, 2]]", 6},
        {"[[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]]", 1},
        {"[[1, 2, 0, 1], [0, 1, 3, 0], [2, 0, 1, 1], [1, 1, 0, 2]]", 16},
        {"[[2, 0, 0, 0, 0], [0, 3, 0, 0, 0], [0, 0, 1, 0, 0], [0, 0, 0, 1, 0], [1, 0, 0, 0, 2]]",
         12},
    };
    for (const Case& c : cases) {
        MExpression d;
        ASSERT_TRUE(MMatrix(c.matrix).determinant(d, 1)) << c.matrix;
        // The result comes unsimplified and is reduced before it is compared with the integer.
        d.simplifyWith(600);
        EXPECT_TRUE(d.equalsInteger(c.value)) << c.matrix << " gives " << text(d.plainText());
    }
    MExpression d;
    // A non-square or empty matrix has no determinant, and the call returns false.
    EXPECT_FALSE(MMatrix("[[1, 2, 3], [4, 5, 6]]").determinant(d, 1));
    EXPECT_FALSE(MMatrix().determinant(d, 1));

    // Symbolic: ad - cb, unsimplified until asked.
    ASSERT_TRUE(MMatrix("[[a, b], [c, d]]").determinant(d, 1));
    d.simplifyWith(600);
    EXPECT_TRUE(d.isEquivalent(MExpression("a*d - b*c"))) << text(d.plainText());
}

TEST(MatrixAlgebra, InverseMultipliesBackToTheIdentity)
{
    const char* const invertible[] = {
        "[[2, 0], [0, 4]]",
        "[[1, 2], [3, 4]]",
        "[[2, 1, 1], [1, 3, 2], [1, 0, 0]]",
        "[[0, 1, 0], [1, 0, 0], [0, 0, 5]]", // needs a row exchange
        "[[1, 2, 0, 1], [0, 1, 3, 0], [2, 0, 1, 1], [1, 1, 0, 2]]",
    };
    for (const char* source : invertible) {
        SCOPED_TRACE(source);
        const MMatrix m(source);
        MMatrix inverse;
        ASSERT_TRUE(m.inverse(inverse));
        MMatrix product;
        // The product is unsimplified, so it is simplified before the identity check.
        ASSERT_TRUE(MMatrix::multiplyMatrices(m, inverse, product));
        EXPECT_TRUE(isIdentity(simplified(product))) << text(inverse.plainText());
        // An invertible matrix also reduces to the identity.
        EXPECT_TRUE(isIdentity(m.reducedRowEchelonForm(601)));
    }
    MMatrix inverse;
    ASSERT_TRUE(MMatrix("[[2, 0], [0, 4]]").inverse(inverse));
    // The inverse holds exact fractions, not decimals.
    EXPECT_EQ(inverse, MMatrix("[[1/2, 0], [0, 1/4]]"));

    MMatrix untouched("[[9]]");
    // A failed inverse leaves the output as it was. [[1, 2], [2, 4]] has determinant 4 - 4 = 0,
    // the 3 x 3 one is singular too, and the 2 x 3 one is not square.
    EXPECT_FALSE(MMatrix("[[1, 2], [2, 4]]").inverse(untouched));
    EXPECT_FALSE(MMatrix("[[1, 2, 3], [4, 5, 6], [7, 8, 9]]").inverse(untouched));
    EXPECT_FALSE(MMatrix("[[1, 2, 3], [4, 5, 6]]").inverse(untouched));
    EXPECT_EQ(untouched, MMatrix("[[9]]"));
}

TEST(MatrixAlgebra, EchelonForms)
{
    // Row 2 becomes row 2 - row 1 = [0, 2], then loses its common factor 2.
    EXPECT_EQ(MMatrix("[[1, 1], [1, 3]]").rowEchelonForm(600), MMatrix("[[1, 1], [0, 1]]"));
    // Integer matrices stay integral: the pivots are not divided.
    EXPECT_EQ(MMatrix("[[2, 4, 6], [3, 5, 7]]").rowEchelonForm(600),
              MMatrix("[[2, 4, 6], [0, -1, -2]]"));
    // A system: x + y = 3, x - y = 1 reduces to x = 2, y = 1.
    EXPECT_EQ(MMatrix("[[1, 1, 3], [1, -1, 1]]").reducedRowEchelonForm(601),
              MMatrix("[[1, 0, 2], [0, 1, 1]]"));
    // A zero column is passed over.
    EXPECT_EQ(MMatrix("[[0, 1], [0, 2]]").reducedRowEchelonForm(601), MMatrix("[[0, 1], [0, 0]]"));
}

TEST(MatrixAlgebra, ShapesSumsAndProducts)
{
    // a is 2 x 3 and b is 3 x 2, so a*b is 2 x 2: its first cell is 1*1 + 2*0 + 3*1 = 4.
    const MMatrix a("[[1, 2, 3], [4, 5, 6]]");
    const MMatrix b("[[1, 0], [0, 1], [1, 1]]");
    MMatrix out("[[9]]");
    ASSERT_TRUE(MMatrix::multiplyMatrices(a, b, out));
    EXPECT_EQ(out.rows(), 2);
    EXPECT_EQ(out.columns(), 2);
    EXPECT_EQ(out.at(1, 1)->nodeType(), MExpression::Sum); // unsimplified
    EXPECT_EQ(simplified(out), MMatrix("[[4, 5], [10, 11]]"));
    MMatrix untouched("[[9]]");
    // a*a has mismatched inner sizes and a + b mismatched shapes; both fail and leave the output
    // unchanged.
    EXPECT_FALSE(MMatrix::multiplyMatrices(a, a, untouched));
    EXPECT_FALSE(MMatrix::addMatrices(a, b, untouched));
    EXPECT_EQ(untouched, MMatrix("[[9]]"));

    ASSERT_TRUE(MMatrix::subtractMatrices(a, a, out));
    EXPECT_EQ(simplified(out), MMatrix("[[0, 0, 0], [0, 0, 0]]"));
    // Adding two empty matrices succeeds but yields an invalid matrix.
    ASSERT_TRUE(MMatrix::addMatrices(MMatrix(), MMatrix(), out));
    EXPECT_FALSE(out.isValid());

    EXPECT_EQ(a.transposed(), MMatrix("[[1, 4], [2, 5], [3, 6]]"));
    EXPECT_EQ(MMatrix::identity(2), MMatrix("[[1, 0], [0, 1]]"));
    EXPECT_FALSE(MMatrix::identity(0).isValid());
    // minor(2, 2) drops row 2 and column 2.
    ASSERT_TRUE(MMatrix("[[1, 2, 3], [4, 5, 6], [7, 8, 9]]").minor(2, 2, out));
    EXPECT_EQ(out, MMatrix("[[1, 3], [7, 9]]"));
    EXPECT_EQ(a.withoutRow(1), MMatrix("[[4, 5, 6]]"));
    // Indices count from 1; row 0 or a row past the end removes nothing.
    EXPECT_EQ(a.withoutRow(0), a);
    EXPECT_EQ(a.withoutRow(3), a);
    EXPECT_EQ(a.withoutColumn(2), MMatrix("[[1, 3], [4, 6]]"));
    // augment appends the other matrix's columns on the right, row by row.
    ASSERT_TRUE(a.augment(MMatrix("[[7], [8]]"), out));
    EXPECT_EQ(out, MMatrix("[[1, 2, 3, 7], [4, 5, 6, 8]]"));

    MMatrix row("[[1, 2, 3]]");
    // true moves the last column to the front, false the first to the end.
    row.rotateColumns(true);
    EXPECT_EQ(row, MMatrix("[[3, 1, 2]]"));
    row = MMatrix("[[1, 2, 3]]");
    row.rotateColumns(false);
    EXPECT_EQ(row, MMatrix("[[2, 3, 1]]"));

    // A scalar factor on either side multiplies every element.
    EXPECT_EQ(simplified(MExpression(2) * a), MMatrix("[[2, 4, 6], [8, 10, 12]]"));
    EXPECT_EQ(simplified(a * MExpression("x")), MMatrix("[[x, 2x, 3x], [4x, 5x, 6x]]"));
}

TEST(MatrixAlgebra, SimplifierAddsAndMultipliesMatrixNodes)
{
    struct Case
    {
        const char* input;
        const char* matrix; // null: the result is no single matrix
    };
    // Mismatched shapes and any determinant leave something other than a single MatrixNode.
    const Case cases[] = {
        {"[[1, 2], [3, 4]] + [[1, 1], [1, 1]]", "[[2, 3], [4, 5]]"},
        {"[[1, 2], [3, 4]] - [[1, 2], [3, 4]]", "[[0, 0], [0, 0]]"},
        {"[[1, 2], [3, 4]] * [[0, 1], [1, 0]]", "[[2, 1], [4, 3]]"},
        {"[[1, 2]] * [[1], [1]] * [[5]]", "[[15]]"},
        {"3 * [[1, x], [0, 1]]", "[[3, 3x], [0, 3]]"},
        {"[[1, 2], [3, 4]] + [[1, 2, 3], [4, 5, 6]]", nullptr},
        {"[[1, 2]] * [[1, 2]]", nullptr},
        {"0 * [[1, 2]]", "[[0, 0]]"},
        // A determinant is a number: no matrix arithmetic on it.
        {"x * det([[1, 2], [3, 4]])", nullptr},
        {"det([[1, 2], [3, 4]]) + det([[1, 0], [0, 1]])", nullptr},
        {"det([[1, 2], [3, 4]]) * [[1, 0], [0, 1]]", nullptr},
    };
    for (const Case& c : cases) {
        MExpression e(c.input);
        ASSERT_TRUE(e.isWellFormed()) << c.input;
        e.simplifyWith(600);
        if (c.matrix) {
            ASSERT_EQ(e.nodeType(), MExpression::MatrixNode)
                << c.input << " gives " << text(e.plainText());
            EXPECT_EQ(*e.matrix(), MMatrix(c.matrix)) << text(e.plainText());
        } else {
            EXPECT_NE(e.nodeType(), MExpression::MatrixNode)
                << c.input << " gives " << text(e.plainText());
        }
    }
}

TEST(MatrixAlgebra, MatrixOfANode)
{
    MMatrix out("[[9]]");
    // getMatrix copies the node's matrix into out.
    EXPECT_TRUE(MExpression("[[1, 2], [3, x]]").getMatrix(out));
    EXPECT_EQ(out, MMatrix("[[1, 2], [3, x]]"));
    EXPECT_FALSE(MExpression("x + 1").getMatrix(out));
    // A non-matrix node and a MatrixNode without a matrix both fail and leave out as the first
    // call set it.
    EXPECT_FALSE(MExpression(MExpression::MatrixNode, nullptr).getMatrix(out));
    EXPECT_EQ(out, MMatrix("[[1, 2], [3, x]]"));
}

// A matrix on its own has its elements simplified, in the mode's form; the
// light tidy (610) multiplies the matrices of a product too.
TEST(MatrixAlgebra, MatrixNodesAloneAndTheLightTidy)
{
    struct Case
    {
        const char* input;
        int mode;
        const char* expected;
    };
    // Mode 600 expands (x + 1)^2, while 601 keeps the power and factors 2x + 4 into 2 (x + 2).
    const Case cases[] = {
        {"[[1 + 1, x + x], [(x + 1)^2, 2x + 4]]", 600, "[[2, 2x], [xx + 2x + 1, 2x + 4]]"},
        {"[[1 + 1, x + x], [(x + 1)^2, 2x + 4]]", 601, "[[2, 2x], [(x + 1) ^ 2, 2 (x + 2)]]"},
        {"[[1, 2], [3, 4]] * [[0, 1], [1, 0]]", 610, "[[2, 1], [4, 3]]"},
        {"2 * [[1, 2]] * [[1], [1]]", 610, "[[6]]"},
    };
    for (const Case& c : cases) {
        MExpression e(c.input);
        e.simplify(c.mode);
        ASSERT_EQ(e.nodeType(), MExpression::MatrixNode)
            << c.input << " in mode " << c.mode << " gives " << text(e.plainText());
        EXPECT_EQ(text(e.plainText()), c.expected) << c.input << " in mode " << c.mode;
    }
}

// ---- Drawing -----------------------------------------------------------------

TEST(MatrixDrawing, ExtentAndBaseline)
{
    const QFont& font = defaultMathFont();
    const MMatrix odd("[[1, 2], [3, 4], [5, 6]]");
    const MMatrix even("[[1, 2], [3, 4]]");
    CPoint position(100, 200);
    const MExtent e3 = odd.draw(nullptr, position, font, true);
    const MExtent e2 = even.draw(nullptr, position, font, true);
    // Measuring must leave position where it was.
    EXPECT_EQ(position, CPoint(100, 200));
    // Three rows are taller than two.
    EXPECT_GT(e3.height(), e2.height());
    // Odd rows: the middle row's baseline, so the descent is more than the
    // lower half minus the middle row's ascent.
    EXPECT_GT(e3.descent(), e3.height() / 3);
    EXPECT_LT(e3.descent(), e3.height() / 2);
    // Flags change the brackets, not the size.
    MMatrix bars(even);
    bars.isDeterminant = 1;
    bars.printAsAugmentedMatrix = 1;
    // Determinant bars and the augmented bar do not change the extent.
    EXPECT_EQ(bars.draw(nullptr, position, font, true), e2);
    // An empty matrix draws a placeholder of two rows.
    EXPECT_EQ(MMatrix().draw(nullptr, position, font, true).height(),
              MMatrix("[[Invalid], [Matrix]]").draw(nullptr, position, font, true).height());

    expectDrawingMatchesExtent(odd, "odd rows");
    expectDrawingMatchesExtent(bars, "augmented determinant");
}

// The stroked brackets are in a PDF's text too, the left one first, so that
// "X + [-5 -2]" does not read as "X + -5-2".
TEST(MatrixDrawing, PdfTextHoldsTheBrackets)
{
    MMatrix row("[[-5, -2]]");
    // Minus signs are drawn as U+2212, not ASCII hyphens.
    EXPECT_EQ(drawntext::drawnText(row).toStdString(), "[\u22125\u22122]");
    row.isDeterminant = 1;
    EXPECT_EQ(drawntext::drawnText(row).toStdString(), "|\u22125\u22122|");
    // Rows on their own baselines, between the brackets on the matrix's.
    EXPECT_EQ(drawntext::drawnText(MMatrix("[[1], [2]]"), QStringLiteral("/")).toStdString(),
              "[/1/2/]");
}

// ---- Archive -----------------------------------------------------------------

TEST(MatrixArchive, RecordLayoutAndRoundTrip)
{
    MMatrix m("[[1, x], [y^2, 4]]");
    m.isDeterminant = 1;
    m.printAsAugmentedMatrix = 1;
    const QByteArray bytes = storeObject(m);

    // Schema 2, sizes and flag, the elements row by row, then the keyed block.
    QByteArray expected = RecordBytes().i32(2).i32(2).i32(2).i32(1).bytes();
    for (const char* cell : {"1", "x", "y^2", "4"})
        expected += storeValue(MExpression(cell));
    {
        // The expected keyed block holds only printAsAugmentedMatrix. It is built with the same
        // helper and its own archive, so the comparison does not hard-code the helper's byte
        // layout.
        MSerializeHelper keyed;
        keyed.addInt("printAsAugmentedMatrix", 1);
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        CArchive ar(&buffer, CArchive::store);
        keyed.store(ar);
        // Close comes before reading the buffer, so all stored bytes have reached it.
        ar.Close();
        expected += buffer.data();
    }
    EXPECT_EQ(bytes.toHex(), expected.toHex());

    MMatrix back;
    loadObject(bytes, back);
    EXPECT_EQ(back, m);
    EXPECT_EQ(back.printAsAugmentedMatrix, 1);
    // Storing the loaded matrix again reproduces the same bytes.
    EXPECT_EQ(storeObject(back), bytes);

    // Schema 1 ends after the elements and has no augmented flag.
    const QByteArray schema1 =
        RecordBytes().i32(1).i32(1).i32(1).i32(0).bytes() + storeValue(MExpression(5));
    MMatrix old;
    // Preset to 1 so the test sees that loading a schema 1 record resets it to 0.
    old.printAsAugmentedMatrix = 1;
    loadObject(schema1, old);
    EXPECT_EQ(old, MMatrix("[[5]]"));
    EXPECT_EQ(old.printAsAugmentedMatrix, 0);
}

TEST(MatrixArchive, HostileRecordsAreRefusedBeforeAllocating)
{
    struct Case
    {
        const char* label;
        QByteArray bytes;
    };
    // Each header must be refused. That covers a schema above 2, negative rows, sizes whose cell
    // count cannot fit, 10000 cells with no bytes behind them, rows with zero columns and a
    // missing flag.
    const Case cases[] = {
        {"future schema", RecordBytes().i32(3).i32(1).i32(1).i32(0).bytes()},
        {"negative rows", RecordBytes().i32(2).i32(-1).i32(1).i32(0).bytes()},
        {"huge sizes", RecordBytes().i32(2).i32(0x7fffffff).i32(0x7fffffff).i32(0).bytes()},
        {"more cells than bytes", RecordBytes().i32(2).i32(100).i32(100).i32(0).bytes()},
        {"rows without columns", RecordBytes().i32(2).i32(3).i32(0).i32(0).bytes()},
        {"truncated", RecordBytes().i32(2).i32(1).i32(1).bytes()},
    };
    for (const Case& c : cases) {
        MMatrix m;
        EXPECT_THROW(loadObject(c.bytes, m), MException) << c.label;
    }
    // Every prefix of a good record fails cleanly.
    const QByteArray good = storeObject(MMatrix("[[1, 2], [3, x]]"));
    // n runs from the empty record up to one byte short of the whole.
    for (int n = 0; n < good.size(); ++n) {
        MMatrix m;
        EXPECT_THROW(loadObject(good.left(n), m), MException) << n;
    }
}

// ---- Wrong-answer changes ------------------------------------------------------

TEST(MatrixChanges, RandomChangesReachEveryElement)
{
    MExpression negated("[[1, 2], [3, x]]");
    // With 100 every element is negated, and the node stays a matrix.
    negated.randomlyNegateTerms(100);
    ASSERT_EQ(negated.nodeType(), MExpression::MatrixNode);
    EXPECT_EQ(*negated.matrix(), MMatrix("[[-1, -2], [-3, -x]]"));

    MExpression kept("[[1, 2], [3, x]]");
    // These arguments leave every element as it was.
    kept.perturbNumbers(5, 0, false, false);
    EXPECT_EQ(*kept.matrix(), MMatrix("[[1, 2], [3, x]]"));

    // Every perturbed value must stay between 0 and the largest element plus 3.
    const MMatrix nonNegative = MMatrix("[[1, 2], [3, 4]]").perturbedCopy(3, 100, true);
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 2; ++c) {
            double value = -1;
            ASSERT_TRUE(nonNegative.at(r, c)->evaluate(value));
            EXPECT_GE(value, 0);
            EXPECT_LE(value, 4 + 3);
        }
    }

    // A leading -1 factor goes into the elements' terms.
    MExpression absorbed("[[-1*(-2), 1]]");
    // The -1 is absorbed, and the product inside the cell becomes 2.
    EXPECT_TRUE(absorbed.absorbLeadingMinusOne());
    EXPECT_EQ(*absorbed.matrix(), MMatrix("[[2, 1]]"));
}

} // namespace matrix_test
