// Vectors given by components, and vectors inside expressions: texts, the
// algebra, the rewrites between notations, the passes of the simplifier and
// the records of the payload nodes.

#include "Common/MMathObject.h"
#include "Common/MNotationSettings.h"
#include "Common/composite/MExpVector.h"
#include "Common/composite/MVectorVar.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "object/MException.h"

#include "support/value_archive.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

namespace vector_expression_test {

namespace {

// Parses text into an expression; it is shorthand for the tables below.
MExpression ex(const char* text)
{
    return MExpression(text);
}

// Simplifies with the argument 600 used throughout these tests and returns the plain text of the
// result.
CString simplified(const char* text)
{
    MExpression e(text);
    e.simplify(600);
    return e.plainText();
}

// Every component equivalent to the expression read from its text.
void expectComponents(const MExpVectorBase& v, std::initializer_list<const char*> texts)
{
    // Components are numbered from 1. The ASSERT ends the helper when the dimension differs, so
    // component(i) is never asked for an index beyond it.
    ASSERT_EQ(v.dimension(), int(texts.size()));
    int i = 1;
    for (const char* text : texts) {
        // isEquivalent lets a component such as 2 + x match the expected text "x + 2".
        EXPECT_TRUE(v.component(i).isEquivalent(MExpression(text)))
            << "component " << i << ": " << v.component(i).plainText().constData() << " is not "
            << text;
        ++i;
    }
}

} // namespace

TEST(ComponentVector, TextsOfParsedVectors)
{
    struct Case
    {
        const char* text;
        int nodeType;
        const char* plain;
        const char* editable;
        const char* latex;
        const char* ascii;
    };
    // Two components parse to Vector2D, three to Vector3D, and a single name to VectorVariable.
    // Plain text uses angle brackets, LaTeX uses \langle and AsciiMath uses (: :), and a variable
    // shows in bold. A fraction component stretches the LaTeX brackets.
    const Case cases[] = {
        {"vector(1, 2)", MExpression::Vector2D, "<1, 2>", "vector(1, 2)", "\\langle1,2\\rangle",
         "(:1,2:)"},
        {"vector(x, 2x, -3)", MExpression::Vector3D, "<x, 2x, -3>", "vector(x, 2x, -3)",
         "\\langle x,2x,-3\\rangle", "(:x,2x,-3:)"},
        {"vector(1/2, y)", MExpression::Vector2D, "<1 / 2, y>", "vector(1 / 2, y)",
         "\\left\\langle\\frac12,y\\right\\rangle", "(:1/2,y:)"},
        {"vector(v)", MExpression::VectorVariable, "v", "vector(v)", "{\\bf v}", "bb v"},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE tags every failure with the text of the case.
        SCOPED_TRACE(c.text);
        const MExpression e(c.text);
        EXPECT_EQ(e.nodeType(), c.nodeType);
        EXPECT_TRUE(e.isWellFormed());
        EXPECT_EQ(e.plainText(), CString(c.plain));
        EXPECT_EQ(e.editableText(false), CString(c.editable));
        EXPECT_EQ(e.markupText(MPrintable::kLatex), CString(c.latex));
        EXPECT_EQ(e.markupText(MPrintable::kAsciiMath), CString(c.ascii));
        // The editable text reads back to an identical node.
        EXPECT_TRUE(MExpression(e.editableText(false).constData()).isIdentical(e));
    }
    // Other argument counts and unreadable names are not vectors.
    for (const char* bad : {"vector(1, 2, 3, 4)", "vector(2v)", "vector(1)", "vector()"}) {
        // Four arguments, a non-name such as 2v, a lone number and an empty argument list all fail
        // to parse as well-formed.
        EXPECT_FALSE(MExpression(bad).isWellFormed()) << bad;
    }
}

TEST(ComponentVector, EveryPrefixOfAVectorTextReadsCleanly)
{
    for (const char* text : {"vector(u_\"a b\", 2)", "norm(vector(1, vector(v), 3))",
                             "vector(vector(1, 2), x)", "3vector(i)-vector(AB)"}) {
        // These texts include a quoted subscript name, nested vectors, norm and vector sums.
        const CString whole(text);
        for (int n = 0; n <= whole.GetLength(); ++n) {
            // Every prefix is parsed, from the empty one up to the whole text.
            const MExpression e(whole.Left(n).constData());
            // Either a usable tree or a clean failure; both write texts.
            e.plainText();
            e.markupText(MPrintable::kLatex);
            if (e.isWellFormed()) {
                EXPECT_TRUE(MExpression(e.editableText(false).constData()).isWellFormed())
                    << whole.Left(n).constData();
            }
        }
    }
}

TEST(ComponentVector, ArithmeticOfVectors)
{
    const MExpVector2D a(ex("1"), ex("2"));
    const MExpVector2D b(ex("3"), ex("x"));
    // The operators combine components pairwise without simplifying them. simplifyComponents then
    // turns (1 + 3, 2 + x) into (4, x + 2).
    MExpVector2D sum = a + b;
    sum.simplifyComponents(600);
    expectComponents(sum, {"4", "x + 2"});
    MExpVector2D difference = a - b;
    difference.simplifyComponents(600);
    expectComponents(difference, {"-2", "2 - x"});
    // A scalar multiplies each component from either side: 3·(1, 2) = (3, 6) and (1, 2)·y = (y,
    // 2y).
    MExpVector2D scaled = ex("3") * a;
    scaled.simplifyComponents(600);
    expectComponents(scaled, {"3", "6"});
    MExpVector2D times = a * ex("y");
    times.simplifyComponents(600);
    expectComponents(times, {"y", "2y"});

    // Components of another size leave 0 components, without an error.
    MExpVector2D mixed = a;
    // Adding a 3D vector to a 2D one sets both components to 0 and raises no error.
    mixed += MExpVector3D(ex("1"), ex("1"), ex("1"));
    EXPECT_EQ(mixed.plainText(), CString("<0, 0>"));

    const MExpVector3D i(ex("1"), ex("0"), ex("0"));
    const MExpVector3D j(ex("0"), ex("1"), ex("0"));
    // i × j = k and j × i = -k.
    EXPECT_EQ(i.crossProduct(j).plainText(), CString("<0, 0, 1>"));
    EXPECT_EQ(j.crossProduct(i).plainText(), CString("<0, 0, -1>"));
    const MExpVector3D u(ex("1"), ex("2"), ex("3"));
    const MExpVector3D w(ex("4"), ex("5"), ex("6"));
    // (1, 2, 3) × (4, 5, 6) = (2·6 - 3·5, 3·4 - 1·6, 1·5 - 2·4) = (-3, 6, -3).
    MExpVector3D cross = u.crossProduct(w);
    cross.simplifyComponents(600);
    EXPECT_EQ(cross.plainText(), CString("<-3, 6, -3>"));
}

TEST(ComponentVector, MagnitudeUnitAndNumericValue)
{
    const MExpVector2D v(ex("3"), ex("4"));
    // The magnitude of (3, 4) evaluates to 5 numerically and also simplifies to the integer 5.
    MExpression m = v.magnitude();
    double value = 0;
    ASSERT_TRUE(m.evaluate(value));
    EXPECT_DOUBLE_EQ(value, 5.0);
    m.simplify(600);
    EXPECT_TRUE(m.equalsInteger(5));
    // The unit vector divides each component by the magnitude and keeps the fractions: 3/5 and
    // 4/5. For (2, 1, 2) the magnitude is 3.
    EXPECT_EQ(v.unit().plainText(), CString("<3 / 5, 4 / 5>"));

    const MExpVector3D w(ex("2"), ex("1"), ex("2"));
    EXPECT_EQ(w.unit().plainText(), CString("<2 / 3, 1 / 3, 2 / 3>"));

    bool ok = false;
    // numericValue sets ok and returns the values when every component evaluates to a number.
    const MVector n = MExpVector2D(ex("sqrt(4)"), ex("-1/2")).numericValue(&ok);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(n.x, 2.0);
    EXPECT_DOUBLE_EQ(n.y, -0.5);
    // With x as a component, numericValue clears ok and returns (0, 0).
    const MVector none = MExpVector2D(ex("x"), ex("1")).numericValue(&ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(none, MVector(0, 0));

    // The direction as text: rounded, in [0, 360), with a degree sign.
    EXPECT_EQ(MExpVector2D(ex("0"), ex("-2")).directionText().plainText(),
              MMathList(MMathObject(MExpression("270").withDegreeSigns())).plainText());
    // directionText yields a single object at font size 240 that carries degree signs. For (0, -2)
    // the angle is -90°, which is shown as 270.
    const MMathList direction = MExpVector2D(ex("1"), ex("2")).directionText();
    ASSERT_EQ(direction.getCount(), 1);
    MExpression shown = *direction.getAt(0)->expression();
    EXPECT_TRUE(shown.removeDegreeSigns());
    double angle = 0;
    ASSERT_TRUE(shown.evaluate(angle));
    // For (1, 2) the angle is atan2(2, 1) ≈ 63.4349°, which is shown rounded to 63.43.
    EXPECT_DOUBLE_EQ(angle, 63.43);
    EXPECT_EQ(direction.getAt(0)->fontSize(), 240);
    // Along the positive x axis the direction is 0°, not a bare 0.
    EXPECT_EQ(MExpVector2D(ex("5"), ex("0")).directionText().plainText(), CString("0DEGREES"));

    // The terminal point follows the values; a component without one gives 0.
    EXPECT_EQ(MExpVector2D(ex("3"), ex("x")).terminalPoint, MPoint(3, 0));
    // The initial point is at the origin by default.
    EXPECT_EQ(MExpVector2D(ex("3"), ex("x")).initialPoint, MPoint(0, 0));
}

TEST(ComponentVector, NormOfAVector)
{
    double value = 0;
    // The norm of a component vector evaluates to a number; the norm of a vector variable does
    // not.
    ASSERT_TRUE(ex("norm(vector(3, 4))").evaluate(value));
    EXPECT_DOUBLE_EQ(value, 5.0);
    EXPECT_FALSE(ex("norm(vector(v))").evaluate(value));
    // Simplification reduces norms of numeric vectors to integers, including a scaled one:
    // norm(2·(3, 4)) = norm((6, 8)) = 10.
    EXPECT_EQ(simplified("norm(vector(3, 4))"), CString("5"));
    EXPECT_EQ(simplified("norm(vector(1, 2, 2))"), CString("3"));
    EXPECT_EQ(simplified("norm(2*vector(3, 4))"), CString("10"));

    MExpression n = ex("norm(vector(1, 1))");
    // normToMagnitude rewrites a norm of a component vector as a Root node. For a vector variable
    // it returns false and leaves the Norm node in place.
    EXPECT_TRUE(n.normToMagnitude());
    EXPECT_EQ(n.nodeType(), MExpression::Root);
    MExpression other = ex("norm(vector(v))");
    EXPECT_FALSE(other.normToMagnitude());
    EXPECT_EQ(other.nodeType(), MExpression::Norm);
}

TEST(ComponentVector, SumAndProductPassesCombineVectors)
{
    struct Case
    {
        const char* text;
        const char* simplified;
    };
    // The simplifier adds vectors of the same dimension component by component and distributes
    // scalar factors into them. A difference of equal vectors stays a vector (0, 0).
    const Case cases[] = {
        {"vector(1, 2) + vector(3, 4)", "vector(4, 6)"},
        {"vector(1, 2, 3) + vector(x, 0, -3)", "vector(x + 1, 2, 0)"},
        {"2*vector(3, 4)", "vector(6, 8)"},
        {"vector(1, -1)*x", "vector(x, -x)"},
        {"vector(1, 2) + 3*vector(1, 0)", "vector(4, 2)"},
        {"vector(1, 2) - vector(1, 2)", "vector(0, 0)"},
    };
    for (const Case& c : cases) {
        MExpression e(c.text);
        e.simplify(600);
        const MExpression expected(c.simplified);
        // The node types must agree before the two payloads are compared.
        ASSERT_EQ(e.nodeType(), expected.nodeType()) << c.text;
        EXPECT_EQ(*e.vectorPayload(), *expected.vectorPayload()) << c.text;
    }
    // Vectors of different dimensions are left apart.
    EXPECT_EQ(simplified("vector(1, 2) + vector(1, 2, 3)"), CString("<1, 2> + <1, 2, 3>"));
}

TEST(ComponentVector, LeadingMinusOneReachesTheComponents)
{
    // The first component is the product -1 · (-2x).
    const MExpression negated = MExpression(-1) * ex("-2x");
    MExpression v = makeVector2D(negated, ex("1"));
    // absorbLeadingMinusOne reaches inside the vector. The first component must become equivalent
    // to 2x and must no longer be a product led by -1.
    ASSERT_TRUE(v.absorbLeadingMinusOne());
    EXPECT_TRUE(v.vectorPayload()->component(1).isEquivalent(ex("2x")));
    EXPECT_FALSE(v.vectorPayload()->component(1).treeContainsType(MExpression::Product) &&
                 v.vectorPayload()->component(1).child(0)->equalsInteger(-1));
    EXPECT_FALSE(makeVector2D(ex("x"), ex("1")).absorbLeadingMinusOne());
}

TEST(ComponentVector, UnitVectorForms)
{
    MExpression e = ex("2*vector(3, 4)");
    // Component vectors are rewritten as sums of scaled i and j unit vectors, and the outer factor
    // 2 stays in place.
    ASSERT_TRUE(e.vectorsToUnitVectorForm(true));
    EXPECT_EQ(e.editableText(false), CString("2 ((3 * vector(i)) + (4 * vector(j)))"));
    MExpression plain = ex("x + 1");
    const QByteArray before = storeValue(plain);
    // An expression with no vectors returns false, and its stored bytes must be unchanged.
    EXPECT_FALSE(plain.vectorsToUnitVectorForm(true));
    EXPECT_EQ(storeValue(plain), before);

    // Components equal to 0 leave their unit vector out.
    EXPECT_EQ(MExpVector3D(ex("0"), ex("2"), ex("0")).toUnitVectorForm().plainText(),
              CString("2 * j"));
    // A coefficient of 1 is dropped, and so is a unit vector whose component is 0.
    EXPECT_EQ(MExpVector2D(ex("1"), ex("0")).toUnitVectorForm().plainText(), CString("i"));

    MExpVector2D v2(ex("9"), ex("9"));
    // toVector2D reads a sum of scaled i and j back into components.
    ASSERT_TRUE(ex("3vector(i) + 4vector(j)").toVector2D(v2));
    EXPECT_EQ(v2.plainText(), CString("<3, 4>"));
    MExpVector2D untouched(ex("9"), ex("9"));
    // An extra constant term makes toVector2D fail, and the target keeps (9, 9).
    EXPECT_FALSE(ex("3vector(i) + 4vector(j) + 5").toVector2D(untouched));
    EXPECT_EQ(untouched.plainText(), CString("<9, 9>"));
    MExpVector3D v3;
    // A unit vector missing from the sum gives a 0 component: i - 2k gives (1, 0, -2).
    ASSERT_TRUE(ex("vector(i) - 2vector(k)").toVector3D(v3));
    EXPECT_EQ(v3.plainText(), CString("<1, 0, -2>"));

    // From components to unit vectors and back.
    MExpression round = ex("vector(5, -7)");
    // Converting to unit vectors and back must restore the components 5 and -7.
    round.vectorsToUnitVectorForm(true);
    ASSERT_TRUE(round.toVector2D(v2));
    EXPECT_EQ(v2.plainText(), CString("<5, -7>"));
}

TEST(ComponentVector, UnitVectorNormalForm)
{
    struct Case
    {
        const char* input;
        const char* form; // null: not read as a vector, left unchanged
    };
    // Coefficients are collected per unit vector, so 2i + j + 3i becomes 5i + j. Component vectors
    // are converted first, and a zero coefficient drops its term, as j does in 2·(1, 0, 3). A null
    // form means the call returns false.
    const Case cases[] = {
        {"2vector(i) + vector(j) + 3vector(i)", "(5 * i) + j"},
        {"vector(i) - 2vector(k) + vector(k)", "i + (-1 * k)"},
        {"vector(1, 2) + vector(3, 4)", "(4 * i) + (6 * j)"},
        {"2 * vector(1, 0, 3)", "(2 * i) + (6 * k)"},
        {"vector(i) + 5", nullptr},
        {"x + 1", nullptr},
    };
    for (const Case& c : cases) {
        MExpression e = ex(c.input);
        const QByteArray before = storeValue(e);
        // The return value must be true exactly when a form is expected. When it is false, the
        // stored bytes must show the expression untouched.
        EXPECT_EQ(e.normalizeUnitVectorForm(), c.form != nullptr) << c.input;
        if (c.form) {
            EXPECT_EQ(e.plainText(), CString(c.form)) << c.input;
        } else {
            EXPECT_EQ(storeValue(e), before) << c.input;
        }
    }
}

TEST(ComponentVector, SumsOfPowers)
{
    struct Case
    {
        const char* summand;
        double valueAtThree; // the sum from k = 1 to 3
    };
    // Each value is the sum for k = 1 to 3 with n = 3, using Σk = 6, Σk² = 14 and Σk³ = 36. For
    // example, 3k²/n³ gives 3·14/27, and k/2 gives 6/2 = 3.
    const Case cases[] = {
        {"3k^2/n^3", 3.0 * 14 / 27},
        {"3k^2/n^3 + 2k/n^2 + 5", 3.0 * 14 / 27 + 2.0 * 6 / 9 + 15},
        {"k^3/(2n^4) - 1/n", 36.0 / 162 - 1},
        {"k/2", 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summand);
        MExpression notation;
        MExpression closed;
        // sumOfPowersForms produces a summation notation and a closed form. The closed form is
        // evaluated with n set to 3.
        ASSERT_TRUE(ex(c.summand).sumOfPowersForms(notation, closed));
        EXPECT_TRUE(notation.containsType(MExpression::SummationNode));
        double value = 0;
        ASSERT_TRUE(closed.evaluate(value, 'n', 3));
        EXPECT_NEAR(value, c.valueAtThree, 1e-12);
    }
    MExpression notation;
    MExpression closed;
    ASSERT_TRUE(ex("3k^2/n^3").sumOfPowersForms(notation, closed));
    // The factor in n is moved in front of the sum, leaving the sum of k² alone.
    EXPECT_EQ(notation.markupText(MPrintable::kLatex),
              CString("\\frac3{n^3}\\cdot\\sum_{k=1}^nk^2"));
    // A fourth power is refused.
    EXPECT_FALSE(ex("k^4").sumOfPowersForms(notation, closed));
}

TEST(VectorPayloads, ExpressionsHoldingEachPayloadSaveAndLoadByteForByte)
{
    // The texts cover each payload kind: a variable, a subscripted name, a two-letter name, 2D and
    // 3D components, a sum mixing vectors and a norm.
    for (const char* text :
         {"vector(v)", "vector(u_1)", "vector(AB)", "vector(1/2, sqrt(x))", "vector(x, 2, -3)",
          "2*vector(1, 2) + vector(i)", "norm(vector(3, 4, 5))"}) {
        SCOPED_TRACE(text);
        const MExpression e(text);
        ASSERT_TRUE(e.isWellFormed());
        // An expression is stored, loaded and stored again.
        const QByteArray bytes = storeValue(e);
        MExpression loaded;
        loadValue(bytes, loaded);
        // The loaded tree must be identical, hash the same and store to the same bytes, and a copy
        // of it must stay identical.
        EXPECT_TRUE(loaded.isIdentical(e));
        EXPECT_EQ(loaded.hash(), e.hash());
        EXPECT_EQ(storeValue(loaded), bytes);
        EXPECT_TRUE(MExpression(loaded).isIdentical(e));
    }
}

TEST(VectorPayloads, LoadedVectorsStartAtTheOrigin)
{
    MExpVector2D v(ex("3"), ex("4"));
    // Moving the initial point does not move the terminal point, which stays at the components (3,
    // 4).
    v.initialPoint = MPoint(1, 1);
    ASSERT_EQ(v.terminalPoint, MPoint(3, 4));
    const QByteArray bytes = storeValue(MExpression(v));
    MExpression loaded;
    loadValue(bytes, loaded);
    ASSERT_NE(loaded.vector2DPayload(), nullptr);
    // After loading, both points read (0, 0) even though the components are still 3 and 4.
    EXPECT_EQ(loaded.vector2DPayload()->initialPoint, MPoint(0, 0));
    EXPECT_EQ(loaded.vector2DPayload()->terminalPoint, MPoint(0, 0));
}

TEST(VectorPayloads, DamagedRecordsAreRefused)
{
    // A component matrix that is not n x 1 does not make a vector.
    const QByteArray two = storeValue(ex("vector(1, 2)"));
    const QByteArray three = storeValue(ex("vector(1, 2, 3)"));
    QByteArray swapped = two;
    // The node type field follows the marker, the version and five codes.
    const int typeOffset = 4 * 7;
    ASSERT_EQ(swapped.mid(typeOffset, 4), RecordBytes().i32(MExpression::Vector2D).bytes());
    // Relabelling the 2D record as Vector3D leaves it with a two-component matrix, and loading it
    // must throw.
    swapped.replace(typeOffset, 4, RecordBytes().i32(MExpression::Vector3D).bytes());
    MExpression target(7);
    EXPECT_THROW(loadValue(swapped, target), MException);
    for (const QByteArray& bytes : {two, three, storeValue(ex("vector(AB)"))}) {
        // Every strict prefix of each record, from 1 byte up to one byte short, must fail to load.
        // tryLoadValue reports each failure by returning false.
        for (int cut = 1; cut < bytes.size(); ++cut) {
            MExpression e;
            EXPECT_FALSE(tryLoadValue(bytes.left(cut), e)) << cut;
        }
    }
}

TEST(VectorPayloads, DrawingMeasuresWhatItPaints)
{
    for (const char* text :
         {"vector(1, 2)", "vector(1/2, x^2, 3)", "vector(v)", "2*vector(3, 4) + vector(AB)"}) {
        SCOPED_TRACE(text);
        const MExpression e(text);
        const MExtent measured = e.measure();
        EXPECT_GT(measured.width(), 0);
        // The white image serves only as a paint surface.
        QImage image(800, 400, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        CPoint position(0, 0);
        // draw must return the same extent that measure gave and must advance position.x by
        // exactly its width.
        const MExtent drawn = e.draw(&painter, position, false);
        EXPECT_EQ(drawn, measured);
        EXPECT_EQ(position.x, measured.width());
    }
    // A changed vector style reaches a measurement taken before.
    const MExpression v("vector(AB) + vector(v)");
    const MExtent bold = v.measure();
    // The vector style is a global setting. It is reset before the check, so a failure cannot
    // leave the changed style in place for later tests.
    MNotationSettings::setVectorStyle(1);
    const MExtent arrows = v.measure();
    MNotationSettings::resetToDefaults();
    // Measuring again after the style change must give a different extent from the earlier
    // measurement.
    EXPECT_NE(bold, arrows);
}

} // namespace vector_expression_test
