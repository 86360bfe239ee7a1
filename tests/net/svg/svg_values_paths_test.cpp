// The name table and its lookups, colours and transforms, and path data.

#include "net/svg/SvgNameTable.h"
#include "svg_test_support.h"

#include <gtest/gtest.h>

namespace svg_values_paths_test {

namespace {

TEST(SvgNameTable, HoldsTheNineteenPropertiesBeforeAnyStartUp)
{
    // Nothing here starts the application: the table builds on first use.
    const auto& table = svgNameTable();
    ASSERT_EQ(table.size(), 19);
    ASSERT_EQ(svgNameEntries().size(), 19u);
    EXPECT_EQ(svgNameEntries().front().name, "fill");
    EXPECT_EQ(svgNameEntries().back().name, "xml:space");
    // Defaults as the lookups return them; font-family's default is the literal text <Depends>,
    // which inheritedValue also returns.
    const struct
    {
        const char* name;
        const char* defaultValue;
        bool inherited;
    } cases[] = {
        {"fill", "#000", true},           {"font-family", "<Depends>", true},
        {"stroke", "none", true},         {"stroke-miterlimit", "4", true},
        {"stroke-width", "1", true},      {"transform", "none", false},
        {"vector-effect", "none", false}, {"xml:space", "default", false},
    };
    for (const auto& c : cases) {
        const SvgNameEntry* entry = svgNameEntry(c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->defaultValue, c.defaultValue) << c.name;
        EXPECT_EQ(entry->inherited, c.inherited) << c.name;
    }
    // Names match exactly: an unlisted name and a differently capitalised one both give nullptr.
    EXPECT_EQ(svgNameEntry("opacity"), nullptr);
    EXPECT_EQ(svgNameEntry("Fill"), nullptr);
    // Checked again after the lookups, so a miss must not add an entry.
    EXPECT_EQ(table.size(), 19) << "a lookup inserted";
}

TEST(SvgNameTable, LookupsReadAncestorsAndCompareExactly)
{
    // own sets a fill under a red group of width 3; unstroked sets stroke none; bare stands at the
    // top; deep sits two groups below a blue stroke and fill none.
    const MSvgOptimizer optimizer(
        "<svg><g fill=\"red\" stroke-width=\"3\"><path id=\"own\" fill=\"blue\"/>"
        "<path id=\"unstroked\" stroke=\"none\"/></g><path id=\"bare\"/>"
        "<g stroke=\"blue\" fill=\"none\"><g><path id=\"deep\"/></g></g>text<text/></svg>");
    QDomElement own, unstroked, bare, deep;
    // Each path is filed by its id, and any id but the first three lands in deep.
    for (QDomElement& e : elementsNamed(optimizer.document(), "path")) {
        const QString id = e.attribute("id");
        (id == "own" ? own : id == "unstroked" ? unstroked : id == "bare" ? bare : deep) = e;
    }
    // The element's own value is never consulted.
    EXPECT_EQ(inheritedValue(own, "fill"), "red");
    EXPECT_EQ(inheritedValue(own, "stroke-width"), "3");
    // With no ancestor setting a name, the table's default comes back.
    EXPECT_EQ(inheritedValue(bare, "stroke-width"), "1");
    EXPECT_EQ(inheritedValue(bare, "font-family"), "<Depends>");
    // Ancestors are read at any distance: deep's stroke comes from two levels up.
    EXPECT_EQ(inheritedValue(deep, "stroke"), "blue");

    // These read the element's own value first: unstroked is unstroked by itself. bare is
    // unstroked and filled only through the defaults, none and #000.
    EXPECT_TRUE(MSvgOptimizer::isStrokeNone(bare));
    EXPECT_FALSE(MSvgOptimizer::isFillNone(bare));
    EXPECT_TRUE(MSvgOptimizer::isStrokeNone(unstroked));
    EXPECT_FALSE(MSvgOptimizer::isStrokeNone(deep));
    EXPECT_TRUE(MSvgOptimizer::isFillNone(deep));

    const QDomElement root = optimizer.document().documentElement();
    // Only other element siblings count: the root's four element children give 3, and the text
    // node is not counted. deep is alone in its group.
    EXPECT_EQ(siblingElementCount(bare), 3);
    EXPECT_EQ(siblingElementCount(deep), 0);
    // containsTextElement looks below the element, so a text element itself gives false while
    // isTextElement gives true.
    EXPECT_TRUE(containsTextElement(root));
    EXPECT_FALSE(containsTextElement(root.firstChildElement("g")));
    EXPECT_FALSE(containsTextElement(root.lastChildElement("text")));
    EXPECT_TRUE(isTextElement(root.lastChildElement("text")));
}

TEST(SvgNameTable, SameAttributesCountsTheExceptedNameToo)
{
    const struct
    {
        const char* a;
        const char* b;
        const char* except;
        bool same;
    } cases[] = {
        {"<path d=\"1\" fill=\"red\"/>", "<path d=\"2\" fill=\"red\"/>", "d", true},
        {"<path d=\"1\" fill=\"red\"/>", "<path d=\"2\" fill=\"red\"/>", "", false},
        {"<path d=\"1\" fill=\"red\"/>", "<path fill=\"red\"/>", "d", false},
        {"<path fill=\"red\"/>", "<path d=\"1\" fill=\"red\"/>", "d", false},
        {"<path fill=\"red\" stroke=\"1\"/>", "<path fill=\"red\" stroke=\"1.0\"/>", "", false},
        {"<path fill=\"none\"/>", "<path fill=\"None\"/>", "", false},
        {"<g/>", "<path/>", "", true},
    };
    // Names and exact text values are compared, tag names are not. The excepted name's value is
    // ignored, but it must be present on both elements. Nothing is normalised, so 1 and 1.0, or
    // none and None, differ.
    for (const auto& c : cases) {
        QDomDocument a, b;
        ASSERT_TRUE(a.setContent(QByteArray(c.a)));
        ASSERT_TRUE(b.setContent(QByteArray(c.b)));
        EXPECT_EQ(sameAttributes(a.documentElement(), b.documentElement(), c.except), c.same)
            << c.a << " " << c.b;
    }
}

TEST(SvgValues, ShortensColours)
{
    // black in any case becomes #000. Six digits in pairs become three upper-case digits, unless
    // the name red is shorter. #aabbcd, white, none, a url, a five-digit value and the empty text
    // stay.
    const std::pair<const char*, const char*> cases[] = {
        {"black", "#000"},
        {"Black", "#000"},
        {"#000000", "#000"},
        {"#000", "#000"},
        {"#ff0000", "red"},
        {"#f00", "red"},
        {"#FF0000", "red"},
        {"#ffffff", "#FFF"},
        {"#aabbcc", "#ABC"},
        {"#aabbcd", "#aabbcd"},
        {"white", "white"},
        {"none", "none"},
        {"url(#grad1)", "url(#grad1)"},
        {"#aabbc", "#aabbc"},
        {"", ""},
    };
    for (const auto& [colour, shortened] : cases)
        EXPECT_EQ(MSvgOptimizer::shortenColor(colour), shortened) << colour;

    MSvgOptimizer optimizer("<svg><g stroke=\"#ff0000\" fill=\"Black\" color=\"#ffffff\">"
                            "<path fill=\"#aabbcc\"/></g></svg>");
    // Applied to the root, this rewrites fill and stroke at every depth but leaves color as it
    // was.
    MSvgOptimizer::shortenColors(optimizer.document().documentElement());
    EXPECT_EQ(
        compactBody(optimizer),
        "<svg><g color=\"#ffffff\" fill=\"#000\" stroke=\"red\"><path fill=\"#ABC\"/></g></svg>");
}

TEST(SvgValues, TurnsPureScaleMatricesIntoScales)
{
    // Only a matrix with zero off-diagonal terms and zero translation becomes a scale, with one
    // factor when both are equal. Each number loses its leading zero but keeps its digits. 1e-14
    // counts as zero, 0.000001 does not. A following transform, a missing number, a missing
    // bracket, a capitalised name or a non-number leaves the text unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"matrix(1,0,0,1,0,0)", "scale(1)"},
        {"matrix(0.5, 0, 0, 0.5, 0, 0)", "scale(.5)"},
        {"matrix(-0.25,0,0,0.5,0,0)", "scale(-.25,.5)"},
        {"matrix(2,0,0,3,0,0)", "scale(2,3)"},
        {"matrix(0.0666667,0,0,0.0666667,0,0)", "scale(.0666667)"},
        {"matrix(1,1e-14,0,1,0,0)", "scale(1)"},
        {"matrix(1,0.000001,0,1,0,0)", "matrix(1,0.000001,0,1,0,0)"},
        {"matrix(1, 0, 0, 1, 10, 20)", "matrix(1, 0, 0, 1, 10, 20)"},
        {"matrix(1,0,0,1,0,0) rotate(5)", "matrix(1,0,0,1,0,0) rotate(5)"},
        {"translate(10,20)", "translate(10,20)"},
        {"matrix(1,,0,1,0,0)", "matrix(1,,0,1,0,0)"},
        {"matrix(1,0,0,1,0)", "matrix(1,0,0,1,0)"},
        {"matrix(1,0,0,1,0,0", "matrix(1,0,0,1,0,0"},
        {"Matrix(1,0,0,1,0,0)", "Matrix(1,0,0,1,0,0)"},
        {"matrix(a,0,0,1,0,0)", "matrix(a,0,0,1,0,0)"},
    };
    for (const auto& [transform, simplified] : cases)
        EXPECT_EQ(MSvgOptimizer::simplifyTransform(transform), simplified) << transform;
}

TEST(SvgPathData, WritesTheShortestCommands)
{
    const struct
    {
        const char* data;
        bool closing;
        // Whether a last point equal to the start may become z.
        const char* optimized;
    } cases[] = {
        {"M10,20 L30,20 L30,40", true, "M10,20H30V40"},
        {"M100,100 L101,101", true, "M100,100l1,1"},
        {"M100,100 L99,99", true, "M100,100l-1-1"},
        {"M100,100 L99,99 L98,98 L97,97", true, "M100,100l-1-1-1-1l-1-1"},
        {"M0,0 L10,10 L0,0", true, "M0,0L10,10z"},
        {"M0,0 L10,10 L0,0", false, "M0,0L10,10L0,0"},
        {"M10,10 C11,11 12,12 13,13", true, "M10,10c1,1 2,2 3,3"},
        {"M0,0 C1,1 2,2 3,3", true, "M0,0C1,1 2,2 3,3"},
        {"M10,10 L10.5,10", true, "M10,10h0.5"},
        {"M5,-5 L-300,-400", true, "M5-5-300-400"},
        {"M0,0 L0.0000001,5000", true, "M0,0l1e-07,5000"},
        {"M1000,1000 C999,999 998,998 997,997", true, "M1000,1000c-1-1-2-2-3-3"},
        {"M0,0 C100,-100 200,-200 300,-300", true, "M0,0C100-100 200-200 300-300"},
        // Not what the rewriting handles: unchanged.
        {"M1e3,0 L5,5", true, "M1e3,0 L5,5"},
        {"M0,0 A5,5 0 0 1 10,10", true, "M0,0 A5,5 0 0 1 10,10"},
        {"M0,0 H10 V10", true, "M0,0 H10 V10"},
        {"M0,0 L1,1 Z", true, "M0,0 L1,1 Z"},
        {"M0,0 L1,1 M2,2 L3,3", true, "M0,0 L1,1 M2,2 L3,3"},
        {"M0,0 l1,1", true, "M0,0 l1,1"},
        {"M10,10", true, "M10,10"},
        {"", true, ""},
        // Damaged numbers keep the data as it was.
        {"M0,0 L5", true, "M0,0 L5"},
        {"M0,0 L1,2,3", true, "M0,0 L1,2,3"},
        {"M0,0 C1,1 2,2", true, "M0,0 C1,1 2,2"},
        {"M0,0 Lx,1", true, "M0,0 Lx,1"},
        {"M0 0 L1,1", true, "M0 0 L1,1"},
    };
    // After M10,20, L30,20 keeps y and becomes H30. After M100,100, l1,1 is shorter than L101,101.
    // A minus sign separates numbers, and the lineto after M needs no letter. Input with
    // exponents, arcs, H, V, Z, several movetos, relative commands, space-separated pairs or
    // damaged numbers comes back unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(MSvgOptimizer::optimizePathData(c.data, c.closing), c.optimized) << c.data;
}

TEST(SvgPathData, SplitsCommandsAndConvertsPolylines)
{
    // Commands split at their letters, the trailing space dropped.
    EXPECT_EQ(MSvgOptimizer::splitPathCommands("M1,2 L3,4 C5,6 7,8 9,10 "),
              QStringList({"M1,2", "L3,4", "C5,6 7,8 9,10"}));
    EXPECT_EQ(MSvgOptimizer::pointsToPathData(" 10,10 20,10  20,20 "), "M10,10 L20,10 L L20,20");
    // The data is optimised but never closed: the return to 0,0 stays L0,0.
    EXPECT_EQ(MSvgOptimizer::polylineToPathData("10,10 20,10 20,20 "), "M10,10H20V20");
    EXPECT_EQ(MSvgOptimizer::polylineToPathData("0,0 10,10 0,0"), "M0,0L10,10L0,0");

    MSvgOptimizer optimizer("<svg><polyline fill=\"none\" points=\"0,0 10,10 0,0 \"/>"
                            "<path d=\"M0,0 L10,10 L0,0\"/><path/></svg>");
    // In this order the path's own return to its start becomes z. The polyline, converted
    // afterwards, keeps L0,0 and becomes a path whose points are replaced by d.
    optimizer.optimizePaths();
    optimizer.convertPolylines();
    EXPECT_EQ(compactBody(optimizer), "<svg><path d=\"M0,0L10,10L0,0\" fill=\"none\"/>"
                                      "<path d=\"M0,0L10,10z\"/><path d=\"\"/></svg>");
}

TEST(SvgPathData, JoinsOnlyPathsWhoseJoinDrawsTheSame)
{
    const char* stroked = "fill=\"none\" stroke=\"red\"";
    // A path's data joins its neighbour's only when the two are equal apart from d, stand side by
    // side, are neither closed nor filled, and are opaque (an explicit stroke-opacity of 1
    // passes). They also need no arc, no relative moveto and no non-scaling stroke. They must lie
    // beyond the stroke's reach of each other, counting control points.
    const struct
    {
        const char* name;
        QString body;
        QString merged;
    } cases[] = {
        {"three stroked paths",
         QString(
             "<path d=\"M0,0L1,1\" %1/><path d=\"M20,20L21,21\" %1/><path d=\"M40,40L41,41\" %1/>")
             .arg(stroked),
         QString("<path d=\"M0,0L1,1M20,20L21,21M40,40L41,41\" %1/>").arg(stroked)},
        {"a text between",
         QString("<path d=\"M0,0L1,1\" %1/><text>t</text><path d=\"M20,20L21,21\" %1/>")
             .arg(stroked),
         ""},
        {"other attributes",
         "<path d=\"M0,0L1,1\" fill=\"none\" stroke=\"red\"/>"
         "<path d=\"M20,20L21,21\" fill=\"none\" stroke=\"blue\"/>",
         ""},
        {"closed data",
         QString("<path d=\"M0,0L1,1z\" %1/><path d=\"M20,20L21,21\" %1/>").arg(stroked), ""},
        {"closed data second",
         QString("<path d=\"M0,0L1,1\" %1/><path d=\"M20,20L21,21Z\" %1/>").arg(stroked), ""},
        // Written even-odd, two filled paths would punch a hole where they
        // overlap.
        {"filled", "<path d=\"M0,0L1,1\" fill=\"red\"/><path d=\"M20,20L21,21\" fill=\"red\"/>",
         ""},
        {"filled by default", "<path d=\"M0,0L1,1\"/><path d=\"M20,20L21,21\"/>", ""},
        {"translucent stroke",
         QString("<path d=\"M0,0L1,1\" %1 stroke-opacity=\"0.5\"/>"
                 "<path d=\"M20,20L21,21\" %1 stroke-opacity=\"0.5\"/>")
             .arg(stroked),
         ""},
        {"translucent element",
         "<path d=\"M0,0L1,1\" fill=\"none\" opacity=\".5\" stroke=\"red\"/>"
         "<path d=\"M20,20L21,21\" fill=\"none\" opacity=\".5\" stroke=\"red\"/>",
         ""},
        {"opaque written out",
         QString("<path d=\"M0,0L1,1\" %1 stroke-opacity=\"1\"/>"
                 "<path d=\"M20,20L21,21\" %1 stroke-opacity=\"1\"/>")
             .arg(stroked),
         QString("<path d=\"M0,0L1,1M20,20L21,21\" %1 stroke-opacity=\"1\"/>").arg(stroked)},
        // Painted one by one, the antialiased edges of lines that meet are
        // painted twice; the stroke's reach (its width times the miter limit)
        // counts.
        {"overlapping lines",
         QString("<path d=\"M0,0L10,10\" %1/><path d=\"M0,10L10,0\" %1/>").arg(stroked), ""},
        {"within a wide stroke's reach",
         "<path d=\"M0,0H10\" fill=\"none\" stroke=\"red\" stroke-width=\"3\"/>"
         "<path d=\"M0,20H10\" fill=\"none\" stroke=\"red\" stroke-width=\"3\"/>",
         ""},
        {"a curve's control points count",
         QString("<path d=\"M0,0c0,30 10,30 10,0\" %1/><path d=\"M0,20H10\" %1/>").arg(stroked),
         ""},
        {"beyond the reach",
         QString("<path d=\"M0,0c0,10 10,10 10,0\" %1/><path d=\"M0,20H10\" %1/>").arg(stroked),
         QString("<path d=\"M0,0c0,10 10,10 10,0M0,20H10\" %1/>").arg(stroked)},
        {"a non-scaling stroke",
         "<path d=\"M0,0H10\" fill=\"none\" stroke=\"red\" vector-effect=\"non-scaling-stroke\"/>"
         "<path d=\"M0,90H10\" fill=\"none\" stroke=\"red\" vector-effect=\"non-scaling-stroke\"/>",
         ""},
        {"an arc",
         QString("<path d=\"M0,0A5,5 0 0 1 9,9\" %1/><path d=\"M90,90H99\" %1/>").arg(stroked), ""},
        // Relative to the end of the first path's data once joined.
        {"relative moveto",
         QString("<path d=\"M0,0L1,1\" %1/><path d=\"m20,20l1,1\" %1/>").arg(stroked), ""},
    };
    for (const auto& c : cases) {
        const QString svg = "<svg>" + c.body + "</svg>";
        MSvgOptimizer optimizer(svg.toUtf8());
        // Started at the root's first element, the pass covers its siblings and reaches into
        // groups at every depth.
        MSvgOptimizer::mergeAdjacentPaths(firstElement(optimizer));
        // An empty merged text means the body must come back exactly as written.
        EXPECT_EQ(compactBody(optimizer),
                  "<svg>" + (c.merged.isEmpty() ? c.body : c.merged) + "</svg>")
            << c.name;
    }

    // Reached inside groups, at every depth.
    MSvgOptimizer grouped(QString("<svg><path d=\"M9,9L8,8\"/><g><g><path d=\"M0,0L1,1\" %1/>"
                                  "<path d=\"M20,20L21,21\" %1/></g></g></svg>")
                              .arg(stroked)
                              .toUtf8());
    MSvgOptimizer::mergeAdjacentPaths(firstElement(grouped));
    EXPECT_EQ(
        compactBody(grouped),
        QString(
            "<svg><path d=\"M9,9L8,8\"/><g><g><path d=\"M0,0L1,1M20,20L21,21\" %1/></g></g></svg>")
            .arg(stroked));
}

} // namespace

} // namespace svg_values_paths_test
