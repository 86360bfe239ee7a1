// The figure-name tags of the question markup, their round trip, and the
// LaTeX and AsciiMath of a figure name.

#include "Common/containers/MVerticalList.h"
#include "graphics/elements/MLabel.h"
#include "graphics/notation/FigureTags.h"
#include "graphics/notation/NotationFigures.h"
#include "graphics/shapes/MShape.h"
#include "support/object_archive.h"

#include <gtest/gtest.h>

#include <string>

namespace figure_tags_test {

namespace {

CString markupOf(const MShape& s)
{
    return s.manualEditText();
}

// parseMarkup takes no width, so each single tag below should give a one-item list.
MMathList parsed(const char* text)
{
    MMathList list;
    list.parseMarkup(text);
    return list;
}

} // namespace

TEST(FigureTags, EachTagAndItsName)
{
    struct Case
    {
        const char* tag;
        const char* markup; // "" when the tag is no figure
    };
    // Tag names ignore case and surplus blanks: m and measure become measure of, and l becomes
    // length of. A line break inside the name is dropped and a nested tag is kept. A tag with no
    // name, or only blanks, is no figure.
    const Case cases[] = {
        {"[line AB]", "[line AB]"},
        {"[ LINE  AB ]", "[line AB]"},
        {"[line ]", ""},
        {"[line]", ""},
        {"[ray CD]", "[ray CD]"},
        {"[segment EF]", "[segment EF]"},
        {"[measure of segment EF]", "[measure of segment EF]"},
        {"[Measure Segment EF]", "[measure of segment EF]"},
        {"[m segment EF]", "[measure of segment EF]"},
        {"[arc GH]", "[arc GH]"},
        {"[m arc ABC]", "[measure of arc ABC]"},
        {"[measure arc GH]", "[measure of arc GH]"},
        {"[length of arc AB]", "[length of arc AB]"},
        {"[l arc AB]", "[length of arc AB]"},
        {"[angle ABC]", "[angle ABC]"},
        {"[m angle ABC]", "[measure of angle ABC]"},
        {"[measure of angle ABC]", "[measure of angle ABC]"},
        {"[circle O]", "[circle O]"},
        {"[triangle ABC]", "[triangle ABC]"},
        {"[triangle A\nBC]", "[triangle ABC]"},
        {"[line [ray AB]]", "[line [ray AB]]"},
        {"[segment    ]", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const MMathList list = parsed(c.tag);
        ASSERT_EQ(list.getCount(), 1);
        const MShape* figure = list.getAt(0)->shape();
        // An empty expected markup means the tag still yields one item, but one with no shape.
        if (*c.markup == 0) {
            EXPECT_EQ(figure, nullptr);
            continue;
        }
        ASSERT_NE(figure, nullptr);
        EXPECT_STREQ(markupOf(*figure).constData(), c.markup);
    }
    // The congruence sign in its three forms; two blanks are no form.
    for (const char* tag : {"[Congruent]", "[congruent to]", "[ is congruent to ]"}) {
        const MMathList list = parsed(tag);
        ASSERT_EQ(list.getCount(), 1) << tag;
        EXPECT_NE(list.getAt(0)->shape(), nullptr) << tag;
    }
    const MMathList twoBlanks = parsed("[congruent  to]");
    EXPECT_EQ(twoBlanks.getAt(0)->shape(), nullptr);

    // The readers decline other tags and append nothing.
    MMathList list;
    // Each reader returns false for a keyword it does not own and appends nothing; the circle
    // reader accepts its own tag and appends one item.
    EXPECT_FALSE(parseLineTag(list, "[ray AB]"));
    EXPECT_FALSE(parseArcTag(list, "[angle AB]"));
    EXPECT_FALSE(parseCongruentTag(list, "[line AB]"));
    EXPECT_EQ(list.getCount(), 0);
    EXPECT_TRUE(parseCircleTag(list, "[circle P]"));
    EXPECT_EQ(list.getCount(), 1);
}

TEST(FigureTags, QuestionTextsRoundTrip)
{
    // The texts mix figure tags with a plain bracketed expression, a CRLF line end, escaped
    // brackets and a nested tag. Writing the parsed list and parsing it again must give an equal
    // list and the same markup.
    const char* texts[] = {
        "Name [line AB], [ray CD] and [segment EF] on the figure.",
        "Find [m arc ABC] if [measure of angle ABC] is 40 and [length of arc AB] is 3.",
        ("Is [triangle ABC] [congruent] [triangle DEF]? Explain with [circle O] and "
         "[angle XYZ]."),
        "[measure of segment PQ] = [2x+1]\r\nand [arc PQ] ends at \\[Q].",
        "[line [ray AB]] and [segment A\\[B]",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        MMathList first;
        first.setMarkup(text, 4000, nullptr);
        const CString written = first.toMarkup();
        MMathList second;
        second.setMarkup(written, 4000, nullptr);
        EXPECT_TRUE(first == second) << written.constData();
        EXPECT_STREQ(second.toMarkup().constData(), written.constData());
        // What is saved is read back byte for byte.
        const QByteArray bytes = storeObject(second);
        MMathList read;
        loadObject(bytes, read);
        EXPECT_EQ(storeObject(read), bytes);
    }
}

TEST(FigureTags, WrappingKeepsAFigureWhole)
{
    MMathList list;
    // A width of 1500 forces more than one line, and the figure must still turn up as exactly one
    // item on one of them.
    list.setMarkup("The name [line ABCDEFGH] stands whole in a narrow line.", 1500, nullptr);
    int figures = 0;
    for (int i = 0; i < list.lineCount(); ++i) {
        const MMathList* line = list.line(i);
        for (int k = 0; k < line->getCount(); ++k)
            figures += line->getAt(k)->shape() != nullptr ? 1 : 0;
    }
    EXPECT_GT(list.lineCount(), 1);
    EXPECT_EQ(figures, 1);
}

TEST(FigureNameMarkup, LatexAndAsciiMath)
{
    struct Case
    {
        const char* name;
        const char* latex;
        const char* ascii;
    };
    // Mode 0 gives LaTeX and mode 1 AsciiMath, and a one-letter name drops the braces. An unknown
    // keyword, an empty name, two tags in one name or a name without the prefix give nothing. Some
    // figures have LaTeX but no AsciiMath.
    const Case cases[] = {
        {"ManualEdit=[segment AB]", "\\overline{AB}", "bar(AB)"},
        {"ManualEdit=[segment A]", "\\overline A", "barA"},
        {"ManualEdit=[Line AB]", "\\overleftrightarrow{AB}", "oversetharr(AB)"},
        {"manualedit=[LINE AB]", "\\overleftrightarrow{AB}", "oversetharr(AB)"},
        {"ManualEdit=[ray PQ]", "\\overrightarrow{PQ}", "vec(PQ)"},
        {"ManualEdit=[arc AB]", "\\overarc{AB}", ""},
        {"ManualEdit=[triangle ABC]", "\\triangle ABC", ""},
        {"ManualEdit=[angle ABC]", "\\angle ABC", "/_ABC"},
        {"ManualEdit=[circle O]", "\\circledot O", ""},
        {"ManualEdit=[measure of segment PQ]", "PQ", "PQ"},
        {"ManualEdit=[measure of arc AB]", "m\\overarc{AB}", ""},
        {"ManualEdit=[length of arc AB]", "l\\overarc{AB}", ""},
        {"ManualEdit=[measure of angle B]", "m\\angle B", "m/_B"},
        {"ManualEdit=[angle]", "", ""},
        {"ManualEdit=[angle ]", "", ""},
        {"ManualEdit=", "", ""},
        {"ManualEdit=[line AB][ray CD]", "", ""},
        {"ManualEdit=[polygon AB]", "", ""},
        {"Figure", "", ""},
        {"ManualEdit=[piecewise [ 1 ] if [x < 0], [ x ] if [x >= 0]]",
         "\\begin{cases}1,&x\\lt0\\\\x,&x\\ge0\\end{cases}", "{(1text(,),xlt0),(xtext(,),x>=0):}"},
        {"ManualEdit=[PIECEWISE FUNCTION if [x < 0] [ 1 ]]", "\\begin{cases}1,&x\\lt0\\end{cases}",
         "{(1text(,),xlt0):}"},
        {"ManualEdit=[piecewise [ 1 ]]", "", ""},
        {"ManualEdit=[piecewise]", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MShape figure;
        figure.setName(c.name);
        const CString latex = figure.markupText(0);
        const CString ascii = figure.markupText(1);
        EXPECT_STREQ(latex.constData(), c.latex);
        EXPECT_STREQ(ascii.constData(), c.ascii);
        // Mode 2 reports text exactly when the LaTeX is non-empty, and mode 1 exactly when the
        // AsciiMath is.
        EXPECT_EQ(figure.hasMarkupText(0), *c.latex != 0);
        EXPECT_EQ(figure.hasMarkupText(2), *c.latex != 0);
        EXPECT_EQ(figure.hasMarkupText(1), *c.ascii != 0);
    }
    // The prefix and the keyword ignore case; the name keeps its letters.
    MShape figure;
    // setManualEditName drops the trailing blank and adds the prefix. An empty argument leaves the
    // name as it was, and a bare prefix with nothing after it does not count as manually edited.
    figure.setManualEditName("[segment AB] ");
    EXPECT_STREQ(figure.name().constData(), "ManualEdit=[segment AB]");
    EXPECT_TRUE(figure.isManuallyEdited());
    figure.setManualEditName("");
    EXPECT_STREQ(figure.name().constData(), "ManualEdit=[segment AB]");
    MShape bare;
    bare.setName("ManualEdit=");
    EXPECT_FALSE(bare.isManuallyEdited());
}

} // namespace figure_tags_test
