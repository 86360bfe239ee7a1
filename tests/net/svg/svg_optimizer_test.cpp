// The optimiser as its caller sees it: the writer's exact bytes, the choice
// between the flat and the grouped sequence, and input that is no image.

#include "svg_test_support.h"

#include "support/cpu_time.h"

#include <gtest/gtest.h>

#include <memory>

namespace svg_optimizer_test {

namespace {

// The declaration the writer puts before the root, with single quotes, whatever declaration the
// input had; the tests below prepend it to every expected body.
const QByteArray kDeclaration("<?xml version='1.0' encoding='UTF-8'?>");

// Sorting is by byte value, so "Zeta" comes before "height" because 'Z' (0x5A) is below 'h'
// (0x68); the whitespace text between the input's elements is also expected to vanish.
TEST(SvgWriter, WritesDeclarationThenRootWithSortedAttributes)
{
    MSvgOptimizer optimizer("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" "
                            "version=\"1.2\" viewBox=\"0 0 1 1\" "
                            "height=\"5\" Zeta=\"1\">\n<path d=\"M0,0 L1,1\"/>\n</svg>\n");
    // An indent of -1 asks for output with no line breaks at all.
    EXPECT_EQ(optimizer.toByteArray(-1),
              kDeclaration + "<svg Zeta=\"1\" height=\"5\" version=\"1.2\" viewBox=\"0 0 1 1\" "
                             "width=\"10\" xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0,0 "
                             "L1,1\"/></svg>");
}

// Only &amp;, &lt; and, inside a double-quoted value, &quot; stay escaped; &gt; becomes '>'
// everywhere, an apostrophe in the value is left bare, and &quot; in text becomes a plain quote.
TEST(SvgWriter, EscapesOnlyWhatEndsAValueOrStartsMarkup)
{
    MSvgOptimizer optimizer("<svg><text a=\"1&amp;2&lt;3&quot;4&gt;5'6\">x &amp; y &lt; z &gt; "
                            "&quot;q&quot;</text></svg>");
    EXPECT_EQ(compactBody(optimizer),
              "<svg><text a=\"1&amp;2&lt;3&quot;4>5'6\">x &amp; y &lt; z > \"q\"</text></svg>");
}

TEST(SvgWriter, IndentBreaksLinesButNeverInsideText)
{
    const QByteArray svg = "<svg><g><text>ab</text><path/></g></svg>";
    // Each indent is traced through the same input: -1 joins everything, 0 puts each tag on its
    // own line without spaces, and 2 adds two spaces per level; a text element and its content
    // always stay on one line.
    const struct
    {
        int indent;
        QByteArray body;
    } cases[] = {
        {-1, "<svg><g><text>ab</text><path/></g></svg>"},
        {0, "\n<svg>\n<g>\n<text>ab</text>\n<path/>\n</g>\n</svg>"},
        {2, "\n<svg>\n  <g>\n    <text>ab</text>\n    <path/>\n  </g>\n</svg>"},
    };
    for (const auto& c : cases) {
        MSvgOptimizer optimizer(svg);
        EXPECT_EQ(optimizer.toByteArray(c.indent), kDeclaration + c.body) << c.indent;
    }
}

// Comments are simply left out, but a CDATA section keeps the writer off its usual form.
TEST(SvgWriter, DropsCommentsAndFallsBackOnCdata)
{
    MSvgOptimizer commented("<svg><!-- drawn by hand --><path/></svg>");
    EXPECT_EQ(compactBody(commented), "<svg><path/></svg>");

    MSvgOptimizer cdata("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>"
                        "<svg><text><![CDATA[a<b]]></text></svg>");
    // Only properties of the bytes are checked: the section survives verbatim, the input's
    // standalone attribute is gone, and the output does not begin with the usual declaration
    // followed by the root.
    const QByteArray bytes = cdata.toByteArray(-1);
    EXPECT_TRUE(bytes.contains("<![CDATA[a<b]]>")) << bytes.constData();
    EXPECT_FALSE(bytes.contains("standalone")) << bytes.constData();
    EXPECT_FALSE(bytes.startsWith(kDeclaration + "<svg")) << bytes.constData();
}

// Null bytes are expected even after every setter and pass has run, so none of those calls may
// bring an image into being from failed input.
TEST(SvgOptimizer, InputThatIsNoImageIsAnErrorNeverAnEmptyImage)
{
    const QByteArray generator = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<g fill=\"none\">\n"
                                 "<path d=\"M0,0 L1,1\"/>\n</g>\n</svg>\n";
    // Thirty-odd levels beyond the depth limit, under an svg root; this case reports no parser
    // position, like the refusals in the next test.
    QByteArray deep;
    for (int i = 0; i < MSvgOptimizer::kMaxDepth + 2; ++i)
        deep += "<g>";
    deep += "<path/>";
    for (int i = 0; i < MSvgOptimizer::kMaxDepth + 2; ++i)
        deep += "</g>";
    const struct
    {
        const char* name;
        QByteArray svg;
        // True only where the XML reader itself stopped at a place in the text; empty input, a
        // lone declaration, too deep a tree and a root a pass removes all fail with an error line
        // of 0 or less allowed.
        bool parserPlace;
    } cases[] = {
        {"empty", QByteArray(), false},
        {"not XML", "this is no image", true},
        {"truncated", generator.left(generator.size() / 2), true},
        {"unclosed element", "<svg><g></svg>", true},
        {"declaration only", "<?xml version=\"1.0\"?>", false},
        {"nested too deeply", "<svg>" + deep + "</svg>", false},
        // Parses, but the root itself is an empty group and goes.
        {"root removed by a pass", "<g/>", false},
    };
    for (const auto& c : cases) {
        MSvgOptimizer optimizer(c.svg);
        optimizer.prepare();
        optimizer.optimize();
        optimizer.setSize(QSize(10, 10));
        optimizer.setViewBox(QRect(0, 0, 10, 10));
        const QByteArray bytes = optimizer.toByteArray(-1);
        EXPECT_TRUE(bytes.isNull()) << c.name << ": " << bytes.constData();
        EXPECT_FALSE(optimizer.isValid()) << c.name;
        EXPECT_FALSE(optimizer.errorMessage().isEmpty()) << c.name;
        if (c.parserPlace) {
            EXPECT_GT(optimizer.errorLine(), 0) << c.name;
        }
    }
    // A well-formed image still gives output, so the cases above fail for their shape and not for
    // the sequence of calls.
    EXPECT_FALSE(optimizedSvg(generator).isNull());
}

// Shapes the parser or the passes would take seconds (or the stack) over are
// refused from a count before any parsing: no parser position is given, and
// each answer comes at once (the unbounded reading took over ten seconds for
// the deepest and widest of these; the bound is this thread's processor
// time, which a busy machine does not stretch).
TEST(SvgOptimizer, HostileShapesAreRefusedBeforeParsing)
{
    // Builds depth groups around one path, so the tree has depth + 1 levels and no svg root.
    auto nested = [](int depth) {
        QByteArray svg;
        for (int i = 0; i < depth; ++i)
            svg += "<g fill=\"red\">";
        svg += "<path d=\"M0,0L1,1\"/>";
        for (int i = 0; i < depth; ++i)
            svg += "</g>";
        return svg;
    };
    // A single path carrying count attributes; since kMaxAttributes + 1 is refused and
    // kMaxAttributes - 1 accepted, the boundary lies between those two counts.
    auto attributes = [](int count) {
        QByteArray svg = "<svg><path";
        for (int i = 0; i < count; ++i)
            svg += " a" + QByteArray::number(i) + "=\"1\"";
        return svg + "/></svg>";
    };
    // u"<svg><path/></svg>" has 18 UTF-16 units, hence 36 bytes, without the terminating zero.
    const QByteArray utf16(reinterpret_cast<const char*>(u"<svg><path/></svg>"), 36);
    const struct
    {
        const char* name;
        QByteArray svg;
        const char* reason;
    } cases[] = {
        {"nested 20000 deep", nested(20000), "nested"},
        {"nested one too deep", nested(MSvgOptimizer::kMaxDepth), "nested"},
        {"10000 attributes", attributes(10000), "attributes"},
        {"one attribute too many", attributes(MSvgOptimizer::kMaxAttributes + 1), "attributes"},
        {"one element too many",
         "<svg>" + QByteArray("<a/>").repeated(MSvgOptimizer::kMaxElements) + "</svg>",
         "elements"},
        {"entities", "<!DOCTYPE svg [<!ENTITY e \"<g/><g/>\">]><svg>&e;</svg>", "document type"},
        {"UTF-16", utf16, "UTF-8"},
        {"another encoding", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><svg/>", "UTF-8"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MSvgOptimizer> optimizer;
        QByteArray written;
        // The measured span includes construction, so the refusal has to cost little processor
        // time wherever in this sequence it happens.
        const double ms = cpuTime::threadMsOf([&] {
            optimizer = std::make_unique<MSvgOptimizer>(c.svg);
            optimizer->prepare();
            optimizer->optimize();
            written = optimizer->toByteArray(-1);
        });
        EXPECT_TRUE(written.isNull()) << c.name;
        EXPECT_LT(ms, 2000) << c.name;
        EXPECT_TRUE(optimizer->errorMessage().contains(c.reason))
            << c.name << ": " << optimizer->errorMessage().toStdString();
        EXPECT_EQ(optimizer->errorLine(), 0) << c.name;
    }

    // At the limits, and with markup-like bytes where the counting must not
    // see markup, the image is read as before.
    const struct
    {
        const char* name;
        QByteArray svg;
    } accepted[] = {
        {"nested as deep as allowed", "<svg>" + nested(MSvgOptimizer::kMaxDepth - 2) + "</svg>"},
        {"as many attributes as allowed", attributes(MSvgOptimizer::kMaxAttributes - 1)},
        {"as many elements as allowed",
         "<svg>" + QByteArray("<a/>").repeated(MSvgOptimizer::kMaxElements - 1) + "</svg>"},
        {"markup in values, text, comments and CDATA",
         "<?xml version='1.0' encoding='utf-8'?><svg a='x=\"/>\"' b=\"/\"><!-- <g a=1> -->"
         "<text>1 > 0<![CDATA[<g><g>==]]></text><?pi <g>?></svg>"},
    };
    // Validity is checked straight after construction, without prepare or optimize.
    for (const auto& c : accepted) {
        MSvgOptimizer optimizer(c.svg);
        EXPECT_TRUE(optimizer.isValid()) << c.name << ": " << optimizer.errorMessage().toStdString();
    }
}

// Unit-bearing sizes such as "200mm" are replaced by bare integers.
TEST(SvgOptimizer, SetsSizeAndViewBoxAsIntegers)
{
    MSvgOptimizer optimizer("<svg width=\"200mm\" height=\"100mm\"/>");
    optimizer.setSize(QSize(46, 31));
    // QRect built from two corners includes both, so the width is 23 - (-22) + 1 = 46 and the
    // height 3 - (-27) + 1 = 31, the numbers the viewBox and size show.
    optimizer.setViewBox(QRect(QPoint(-22, -27), QPoint(23, 3)));
    EXPECT_EQ(compactBody(optimizer),
              "<svg height=\"31\" viewBox=\"-22 -27 46 31\" width=\"46\"/>");
}

// The three answers together decide whether the flat sequence may be used; each case below changes
// one of them.
TEST(SvgOptimizer, ChoosesTheFlatSequenceOnlyWhenGroupsCanBeDissolvedExactly)
{
    const struct
    {
        const char* name;
        const char* svg;
        // False for vector-effect, xml:space or an id on a group, so only attributes a child may
        // inherit leave this true.
        bool inheritedOnly;
        // A path's transform="none" under a scaled group still counts as not nested, whereas a
        // group's transform under the root's does not.
        bool notNested;
        // Loose text or a comment directly inside a group makes this false.
        bool onlyElements;
    } cases[] = {
        {"as the generator writes",
         "<svg><g fill=\"none\" stroke=\"#000\"><g transform=\"scale(2)\" stroke-width=\"3\">"
         "<path transform=\"none\" d=\"M0,0 L1,1\"/></g></g></svg>",
         true, true, true},
        {"a group with vector-effect", "<svg><g vector-effect=\"none\"><path/></g></svg>", false,
         true, true},
        {"a group with xml:space", "<svg><g xml:space=\"preserve\"><path/></g></svg>", false, true,
         true},
        {"a group with an unknown name", "<svg><g id=\"a\"><path/></g></svg>", false, true, true},
        {"a transform below a transform",
         "<svg><g transform=\"scale(2)\"><path transform=\"scale(3)\"/></g></svg>", true, false,
         true},
        {"a transform on the root over a group's",
         "<svg transform=\"scale(2)\"><g transform=\"scale(3)\"><path/></g></svg>", true, false,
         true},
        {"text directly in a group", "<svg><g>loose<path/></g></svg>", true, true, false},
        {"a comment in a group", "<svg><g><!-- c --><path/></g></svg>", true, true, false},
    };
    for (const auto& c : cases) {
        // The three answers can be read from a const optimizer straight after construction.
        const MSvgOptimizer optimizer(c.svg);
        EXPECT_EQ(optimizer.groupsHoldOnlyInheritedAttributes(), c.inheritedOnly) << c.name;
        EXPECT_EQ(optimizer.transformsNotNested(), c.notNested) << c.name;
        EXPECT_EQ(optimizer.groupsHoldOnlyElements(), c.onlyElements) << c.name;
    }
}

// What the generator writes for two red lines and a text, through the whole
// sequence: the bytes a caller hashes.
TEST(SvgOptimizer, GeneratorOutputGivesTheseExactBytes)
{
    const QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"  "
        "version=\"1.2\" baseProfile=\"tiny\">\n<title>Qt SVG Document</title>\n"
        "<desc>Generated with Qt</desc>\n<defs>\n</defs>\n"
        "<g fill=\"none\" stroke=\"black\" stroke-width=\"1\" fill-rule=\"evenodd\" "
        "stroke-linecap=\"square\" stroke-linejoin=\"bevel\" >\n\n"
        "<g fill=\"none\" stroke=\"#ff0000\" stroke-opacity=\"1\" stroke-width=\"2\" "
        "stroke-linecap=\"square\" stroke-linejoin=\"bevel\" "
        "transform=\"matrix(0.0666667,0,0,0.0666667,0,0)\"\n"
        "font-family=\"Liberation Serif\" font-size=\"16\" font-weight=\"400\" "
        "font-style=\"normal\" \n>\n"
        "<polyline fill=\"none\" vector-effect=\"none\" points=\"0,0 150,0 \" />\n"
        "<polyline fill=\"none\" vector-effect=\"none\" points=\"0,45 150,60 \" />\n</g>\n\n"
        "<g fill=\"#000000\" fill-opacity=\"1\" stroke=\"none\" stroke-width=\"1\" "
        "stroke-linecap=\"square\" stroke-linejoin=\"bevel\" "
        "transform=\"matrix(0.0666667,0,0,0.0666667,0,0)\"\n"
        "font-family=\"Liberation Serif\" font-size=\"16\" font-weight=\"400\" "
        "font-style=\"normal\" \n>\n"
        "<text fill=\"#000000\" fill-opacity=\"1\" stroke=\"none\" xml:space=\"preserve\" "
        "x=\"0\" y=\"300\" font-family=\"Liberation Serif\" font-size=\"200\" "
        "font-weight=\"400\" font-style=\"normal\" \n >x  y</text>\n</g>\n</g>\n</svg>\n";
    // This is the full caller sequence: prepare, optimize, then size and view box, then writing.
    MSvgOptimizer optimizer(svg);
    optimizer.prepare();
    optimizer.optimize();
    optimizer.setSize(QSize(12, 23));
    // The matrix with equal diagonal entries and zero offsets comes out as scale(.0666667),
    // "#ff0000" as "red", and the second point of the first line, which keeps y at 0, as H150.
    optimizer.setViewBox(QRect(-2, -2, 12, 23));
    // Groups dissolved, colours and the scale shortened, defaults and the
    // metadata dropped, the two lines' data joined, the doubled space kept
    // with a no-break space, and one group for the transform all share.
    EXPECT_EQ(
        optimizer.toByteArray(-1),
        kDeclaration +
            "<svg baseProfile=\"tiny\" height=\"23\" version=\"1.2\" viewBox=\"-2 -2 12 23\" "
            "width=\"12\" xmlns=\"http://www.w3.org/2000/svg\"><g transform=\"scale(.0666667)\">"
            "<path d=\"M0,0H150M0,45L150,60\" fill=\"none\" stroke=\"red\" "
            "stroke-linecap=\"square\" stroke-linejoin=\"bevel\" stroke-miterlimit=\"5\" "
            "stroke-width=\"2\"/><text fill-rule=\"evenodd\" font-family=\"Liberation Serif\" "
            "font-size=\"200\" x=\"0\" xml:space=\"preserve\" y=\"300\">x "
            "\xC2\xA0y</text></g></svg>");
}

} // namespace

} // namespace svg_optimizer_test
