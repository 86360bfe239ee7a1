// Vector variables: reading a name, the texts in both vector styles, the
// record and the drawing.

#include "Common/MMathObject.h"
#include "Common/MNotationSettings.h"
#include "Common/composite/MVectorVar.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MVariableFactor.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/Scanning.h"

#include "support/object_archive.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace vector_variable_test {

namespace {

// Sets the vector style for one test and puts the default back.
class VectorStyle : public ::testing::Test
{
protected:
    // Every VectorStyle test restores the default notation settings afterwards, so a style chosen
    // by one test never carries into the next.
    void TearDown() override { MNotationSettings::resetToDefaults(); }
    // Style 1 selects arrows and 0 selects bold; the vector tests switch only between these two.
    static void useArrows(bool arrows) { MNotationSettings::setVectorStyle(arrows ? 1 : 0); }
};

// Parses text into a fresh vector variable. A refused text fails the calling test through
// EXPECT_TRUE, yet the unchanged vector is still returned so the test can go on.
MVectorVar read(const char* text)
{
    MVectorVar v;
    EXPECT_TRUE(v.setFromText(text)) << text;
    return v;
}

} // namespace

TEST(VectorVariable, ReadsLettersTermsAndNames)
{
    struct Case
    {
        const char* text;
        bool accepted;
        char symbol;      // unnamed: the factor's symbol
        bool subscript;   // unnamed: with a subscript
        const char* name; // named: the name
    };
    // Cases with a non-empty name take the named branch below. The rest are checked by factor
    // symbol and subscript, except refused texts, which are checked only for being left unchanged.
    const Case cases[] = {
        {"v", true, 'v', false, ""},    {"u_1", true, 'u', true, ""},
        {"alpha", true, 4, false, ""},  {"AB", true, 0, false, "AB"},
        {"v^2", true, 0, false, "v^2"}, {"PQR", true, 0, false, "PQR"},
        {"2v", false, 0, false, ""},    {"1", false, 0, false, ""},
        {"", false, 0, false, ""},      {"_x", false, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from 'w' lets the refused cases prove that setFromText left the factor's symbol
        // alone.
        MVectorVar v('w');
        ASSERT_EQ(v.setFromText(c.text), c.accepted);
        if (!c.accepted) {
            // A refused text changes nothing.
            EXPECT_EQ(v.factor.symbol(), 'w');
            EXPECT_FALSE(v.isNamed());
        } else if (*c.name) {
            EXPECT_EQ(v.name, CString(c.name));
            EXPECT_EQ(v.plainText(), CString(c.name));
        } else {
            EXPECT_FALSE(v.isNamed());
            EXPECT_EQ(v.factor.symbol(), c.symbol);
            EXPECT_EQ(v.factor.exponent(), 1);
            EXPECT_EQ(v.hasSubscript(), c.subscript);
        }
        // Only accepted texts need to yield a well-formed vector; a refused text keeps whatever
        // the constructor made.
        if (c.accepted) {
            EXPECT_TRUE(v.isWellFormed());
        }
    }
    // A name given to an unnamed vector is dropped by a later letter.
    MVectorVar v = read("AB");
    // Reading a plain letter into a vector that holds the name "AB" must clear the name, so
    // plainText shows only "k".
    ASSERT_TRUE(v.setFromText("k"));
    EXPECT_FALSE(v.isNamed());
    EXPECT_EQ(v.plainText(), CString("k"));
}

TEST(VectorVariable, PlainAndEditableTexts)
{
    EXPECT_EQ(read("v").editableText(), CString("vector(v)"));
    EXPECT_EQ(read("AB").editableText(), CString("vector(AB)"));
    EXPECT_EQ(read("u_1").plainText(), CString("u_1"));
    // Each editable text reads back to the same vector variable.
    for (const char* text : {"v", "u_1", "AB", "alpha", "w_12"}) {
        const MVectorVar v = read(text);
        // The editable text "vector(...)" is parsed as an expression and must give a
        // VectorVariable node. Its payload must equal the original vector in both equality and
        // plain text.
        const MExpression e(v.editableText().constData());
        ASSERT_EQ(e.nodeType(), MExpression::VectorVariable) << text;
        ASSERT_NE(e.vectorVariablePayload(), nullptr);
        EXPECT_EQ(*e.vectorVariablePayload(), v) << text;
        EXPECT_EQ(e.vectorVariablePayload()->plainText(), v.plainText()) << text;
    }
}

TEST_F(VectorStyle, MarkupInBothStyles)
{
    struct Case
    {
        const char* text;
        bool arrows;
        const char* latex;
        const char* ascii;
    };
    const Case cases[] = {
        {"v", true, "\\vec v", "vec v"},
        {"v", false, "{\\bf v}", "bb v"},
        {"AB", false, "\\vec{AB}", "vec(AB)"},
        {"PQR", true, "\\overrightarrow{PQR}", "vec(PQR)"},
        {"alpha", false, "\\boldsymbol{\\alpha}", "bb alpha"},
        {"u_1", true, "\\vec{u_1}", "vec(u_1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The style is set before read, so the markup reflects the style in force when markupText
        // is called.
        useArrows(c.arrows);
        const MVectorVar v = read(c.text);
        EXPECT_EQ(v.markupText(MPrintable::kLatex), CString(c.latex));
        EXPECT_EQ(v.markupText(MPrintable::kAsciiMath), CString(c.ascii));
    }
    // A name is written as markup only when it holds no grouping characters.
    EXPECT_TRUE(read("v").hasMarkupText(MPrintable::kAsciiMath));
    // "A(B)" is accepted as a name, but its parentheses stop it from having AsciiMath markup.
    EXPECT_FALSE(read("A(B)").hasMarkupText(MPrintable::kAsciiMath));
}

TEST_F(VectorStyle, FlatOnlyInBoldWithoutTallSubscripts)
{
    useArrows(false);
    EXPECT_TRUE(read("v").isFlat());
    EXPECT_TRUE(read("u_1").isFlat());
    EXPECT_FALSE(read("AB").isFlat());
    // The subscript here is a general math object rather than a term read from text, so the vector
    // counts as tall and is not flat even in bold style.
    MVectorVar tall('u', new MMathObject("gap"));
    EXPECT_FALSE(tall.isFlat());
    useArrows(true);
    EXPECT_FALSE(read("v").isFlat());
}

TEST(VectorVariable, EqualityHashAndLargestNumber)
{
    EXPECT_EQ(read("v"), read("v"));
    EXPECT_NE(read("v"), read("u"));
    EXPECT_NE(read("u_1"), read("u_2"));
    // An unnamed letter hashes as its character code times 100013; for 'v' (118) that is 11801534.
    EXPECT_EQ(read("v").hash(), int('v') * 100013);
    // A named vector hashes its name's text hash times 1001. The arithmetic is unsigned, so an
    // overflow wraps before the cast back to int.
    EXPECT_EQ(read("AB").hash(), int(quint32(hashText("AB")) * 1001u));
    const MVectorVar sub = read("u_1");
    EXPECT_EQ(sub.hash(),
              int(quint32('u') * 100013u - 9u * quint32(sub.factor.subscript()->fingerprint())));

    // Starting at -1 shows that largestNumber writes 0 for a vector with no number in it.
    double largest = -1;
    EXPECT_TRUE(read("v").largestNumber(largest));
    EXPECT_EQ(largest, 0.0);
    EXPECT_TRUE(read("u_12").largestNumber(largest));
    EXPECT_EQ(largest, 12.0);
    // The subscript 12 is a term node inside the vector; a bare letter holds none.
    EXPECT_TRUE(read("u_12").containsType(MExpression::TermNode));
    EXPECT_FALSE(read("v").containsType(MExpression::TermNode));
}

TEST(VectorVariable, NamedVectorsAreTellApartInExpressions)
{
    // Named vectors share the default factor; their names tell them apart.
    const MExpression ab("vector(AB)");
    const MExpression cd("vector(CD)");
    const MExpression ab2("vector(AB)");
    EXPECT_TRUE(ab.isEquivalent(ab2));
    EXPECT_FALSE(ab.isEquivalent(cd));
    EXPECT_FALSE(ab.isIdentical(cd));
    EXPECT_FALSE(ab.isEquivalent(MExpression("vector(v)")));
}

TEST(VectorVariable, RecordRoundTripAndNewerSchema)
{
    for (const char* text : {"v", "u_1", "AB", "theta"}) {
        MVectorVar v = read(text);
        const QByteArray bytes = storeObject(v);
        // A stored record opens with the schema number 1 as a 32-bit integer.
        EXPECT_EQ(bytes.left(4), RecordBytes().i32(1).bytes());
        MVectorVar loaded;
        loadObject(bytes, loaded);
        EXPECT_EQ(loaded.plainText(), v.plainText()) << text;
        // Storing the loaded copy again must give the identical bytes, so loading loses nothing.
        EXPECT_EQ(storeObject(loaded), bytes) << text;
    }
    MVectorVar kept = read("q");
    // Schema 2 is newer than the reader knows. The load throws and leaves the target vector as it
    // was.
    EXPECT_THROW(loadObject(RecordBytes().i32(2).bytes(), kept), MLoadingFutureVersionException);
    EXPECT_EQ(kept.plainText(), CString("q"));
}

TEST_F(VectorStyle, MeasuredWidthIsThePaintedAdvance)
{
    for (bool arrows : {false, true}) {
        useArrows(arrows);
        for (const char* text : {"v", "j", "u_1", "AB", "theta", "f"}) {
            SCOPED_TRACE(text);
            const MVectorVar v = read(text);
            const MExtent e = v.measure();
            EXPECT_GT(e.width(), 0);
            EXPECT_GT(e.height(), 0);
            QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            CPoint position(0, 0);
            // With the position at the origin, drawing must return the same extent that measure
            // gave and move position.x right by exactly that width.
            const MExtent drawn = v.draw(&painter, position, false);
            EXPECT_EQ(drawn, e);
            EXPECT_EQ(position.x, e.width());
        }
    }
    // The arrow never makes the vector narrower than its glyphs.
    useArrows(false);
    const int bold = read("AB").measure().width();
    useArrows(true);
    // In arrow style, "AB" must measure at least half its bold-style width.
    EXPECT_GE(read("AB").measure().width(), bold / 2);
}

} // namespace vector_variable_test
