// The clean-up passes, the group passes and regrouping by estimated savings.

#include "net/svg/SvgNameTable.h"
#include "svg_test_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace svg_structure_test {

namespace {

struct PassCase
{
    const char* name;
    const char* svg;
    // Cases call prepare() or a single pass directly, so each expectation shows that pass alone
    // and no later clean-up.
    std::function<void(MSvgOptimizer&)> pass;
    QString expected;
};

// An unparsable document ends the remaining cases, because ASSERT_TRUE returns from this helper. A
// wrong body only fails that case, labelled by its name, and the loop goes on.
void runPassCases(const std::vector<PassCase>& cases)
{
    for (const PassCase& c : cases) {
        // Each case parses its own optimiser, so no case sees another case's rewrites, and every
        // expectation below shows attributes sorted by name, whatever their order in the input.
        MSvgOptimizer optimizer(c.svg);
        ASSERT_TRUE(optimizer.isValid()) << c.name;
        c.pass(optimizer);
        EXPECT_EQ(compactBody(optimizer), c.expected) << c.name;
    }
}

// The non-breaking space, U+00A0, which the clean-up writes in place of some spaces, as the cases
// below show.
const QString kNbsp(QChar(0x00A0));

TEST(SvgCleanup, ProtectsSpacesAndKeepsXmlSpaceOnlyWhereNeeded)
{
    const struct
    {
        QString text;
        QString protectedText;
        bool keepsXmlSpace;
    } cases[] = {
        {" x", kNbsp + "x", true},
        {"a  b", "a " + kNbsp + "b", true},
        {"a   b", "a " + kNbsp + " b", true},
        {"a b", "a b", false},
        {"a ", "a ", false},
        {"a\tb", "a\tb", false},
    };
    // In a run of spaces every second one becomes non-breaking, so no two ordinary spaces stand
    // together: three spaces come out as space, U+00A0, space. A leading space is replaced too,
    // and xml:space stays in all these cases. A single inner space, a trailing space or a tab is
    // left alone, and the attribute goes.
    for (const auto& c : cases) {
        MSvgOptimizer optimizer(
            ("<svg><g><text xml:space=\"preserve\">" + c.text + "</text></g></svg>").toUtf8());
        optimizer.prepare();
        optimizer.removeNeedlessXmlSpace();
        const QDomElement text = optimizer.document().elementsByTagName("text").at(0).toElement();
        EXPECT_EQ(text.text(), c.protectedText) << c.text.toStdString();
        EXPECT_EQ(text.hasAttribute("xml:space"), c.keepsXmlSpace) << c.text.toStdString();
    }

    // needsPreservedSpace on its own gives true for a leading space, tab or U+00A0, a space before
    // a newline, or U+00A0 before a space. It gives false for the empty text, one inner or
    // trailing space, and a carriage return at the start or after a space.
    const std::pair<QString, bool> needs[] = {
        {"", false},         {" a", true},    {"\ta", true},
        {kNbsp + "a", true}, {"a \nb", true}, {"a" + kNbsp + " b", true},
        {"a \rb", false},    {"\ra", false},  {"a b ", false},
        {"a b", false},
    };
    for (const auto& [text, preserved] : needs)
        EXPECT_EQ(MSvgOptimizer::needsPreservedSpace(text), preserved) << text.toStdString();
}

TEST(SvgCleanup, PrePassAndMetadata)
{
    // prepare() drops an empty text and puts the miter limit 5 on the first top-level group.
    // unifyMiterLimit sets that group's limit to 5 and strips every limit inside it, leaving
    // top-level paths and later groups alone. removeEmptyGroups makes one pass, so an outer group
    // it leaves empty stays. removeRootMetadata drops only the first title, desc and defs, and
    // drops the xlink declaration unless an element uses it.
    runPassCases({
        {"an empty text goes", "<svg><g><text/><text>a</text></g></svg>",
         [](MSvgOptimizer& o) { o.prepare(); },
         "<svg><g stroke-miterlimit=\"5\"><text>a</text></g></svg>"},
        {"one miter limit, on the first top-level group",
         "<svg><path stroke-miterlimit=\"9\"/><g stroke-miterlimit=\"2\"><g "
         "stroke-miterlimit=\"4\">"
         "<path stroke-miterlimit=\"10\"/></g></g><g stroke-miterlimit=\"3\"/></svg>",
         [](MSvgOptimizer& o) { o.unifyMiterLimit(); },
         "<svg><path stroke-miterlimit=\"9\"/><g stroke-miterlimit=\"5\"><g><path/></g></g>"
         "<g stroke-miterlimit=\"3\"/></svg>"},
        {"one pass over empty groups", "<svg><g><g/></g><g/><path/></svg>",
         [](MSvgOptimizer& o) { o.removeEmptyGroups(); }, "<svg><g/><path/></svg>"},
        {"first title, desc and defs only",
         "<svg "
         "xmlns:xlink=\"x\"><title>1</title><title>2</title><desc/><defs/><defs/><path/></svg>",
         [](MSvgOptimizer& o) { o.removeRootMetadata(); },
         "<svg><title>2</title><defs/><path/></svg>"},
        // A drawn image names its picture through the prefix.
        {"xlink kept while used",
         "<svg xmlns:xlink=\"x\"><g><image xlink:href=\"data:,\"/></g></svg>",
         [](MSvgOptimizer& o) { o.removeRootMetadata(); },
         "<svg xmlns:xlink=\"x\"><g><image xlink:href=\"data:,\"/></g></svg>"},
    });
}

// removeUnusedGroupFonts strips font attributes from a group with no text below it; a group whose
// text sits two levels down keeps its size.
TEST(SvgCleanup, DropsAttributesWithoutEffect)
{
    // On an unstroked path the stroke details go, and a path loses its font size. Defaults such as
    // stroke-width 1, fill #000, font-weight 400, xml:space default and vector-effect and
    // transform none go too, and fill-rule goes where fill is none. The text keeps its font size.
    runPassCases({
        {"top level in the flat sequence",
         "<svg><path stroke=\"none\" stroke-width=\"2\" stroke-linecap=\"round\" font-size=\"3\"/>"
         "<path stroke=\"red\" stroke-width=\"1\" fill=\"none\" fill-rule=\"evenodd\" "
         "vector-effect=\"none\" transform=\"none\"/>"
         "<text fill=\"#000\" font-size=\"3\" font-weight=\"400\" "
         "xml:space=\"default\">t</text></svg>",
         [](MSvgOptimizer& o) { o.cleanTopLevelElements(); },
         "<svg><path/><path fill=\"none\" stroke=\"red\"/><text font-size=\"3\">t</text></svg>"},
        {"repeats of what is inherited, grouped",
         "<svg><g fill=\"#000\" stroke-width=\"1\" vector-effect=\"none\" id=\"k\">"
         "<g fill=\"red\"><path fill=\"#000\"/><path fill=\"red\"/></g>"
         "<path fill=\"#000\" stroke-width=\"1\" transform=\"none\"/></g></svg>",
         [](MSvgOptimizer& o) {
             // Every value on the group or below it that equals what it would inherit goes,
             // defaults included. So the outer group loses fill, stroke-width and vector-effect
             // but keeps its id, and a #000 fill under a red group stays.
             MSvgOptimizer::removeRedundantAttributes(
                 o.document().documentElement().firstChildElement("g"));
         },
         "<svg><g id=\"k\"><g fill=\"red\"><path fill=\"#000\"/><path/></g><path/></g></svg>"},
        {"fonts on groups without text",
         "<svg><g font-size=\"2\" font-family=\"A\"><path/></g>"
         "<g font-size=\"2\"><g><text>t</text></g></g></svg>",
         [](MSvgOptimizer& o) { o.removeUnusedGroupFonts(); },
         "<svg><g><path/></g><g font-size=\"2\"><g><text>t</text></g></g></svg>"},
    });
}

// hoistCommonAttributes moves each value shared by all children onto the group, overwriting the
// group's own value, but leaves a shared transform on every child. It moves nothing from a single
// child or from a group holding a text node. unwrapZivodiChildGroups puts a lone child element
// where its group stood, giving it the group's attributes where it has none. A group transform
// over a child's own transform keeps its group.
TEST(SvgGroups, DissolvesJoinsAndLightensGroups)
{
    // ungroup copies a group's attributes onto each child lacking them, the innermost group
    // winning, and keeps text nodes in place. mergeAdjacentGroups joins neighbouring groups with
    // equal attributes, both among the element's following siblings and inside a group. Any
    // element between two equal groups keeps them apart.
    runPassCases({
        {"the child's own value wins",
         "<svg><g transform=\"scale(2)\" fill=\"red\"><path fill=\"blue\"/></g></svg>",
         [](MSvgOptimizer& o) { MSvgOptimizer::ungroup(o.document().documentElement()); },
         "<svg><path fill=\"blue\" transform=\"scale(2)\"/></svg>"},
        {"nested groups, the inner one winning",
         "<svg><path/><g fill=\"red\" stroke=\"blue\"><g fill=\"green\"><path/></g>tail</g></svg>",
         [](MSvgOptimizer& o) { MSvgOptimizer::ungroup(o.document().documentElement()); },
         "<svg><path/><path fill=\"green\" stroke=\"blue\"/>tail</svg>"},
        {"equal neighbours joined, a differing one apart",
         "<svg><g fill=\"red\"><path d=\"1\"/><path d=\"2\"/></g>"
         "<g fill=\"red\"><path d=\"3\"/><path d=\"4\"/><path d=\"5\"/></g>"
         "<g fill=\"blue\"><path d=\"6\"/></g><path/><g fill=\"blue\"><path d=\"7\"/></g></svg>",
         [](MSvgOptimizer& o) { MSvgOptimizer::mergeAdjacentGroups(firstElement(o)); },
         "<svg><g fill=\"red\"><path d=\"1\"/><path d=\"2\"/><path d=\"3\"/><path d=\"4\"/>"
         "<path d=\"5\"/></g><g fill=\"blue\"><path d=\"6\"/></g><path/>"
         "<g fill=\"blue\"><path d=\"7\"/></g></svg>"},
        {"joined below the top level too",
         "<svg><g><g x=\"1\"><path d=\"1\"/></g><g x=\"1\"><path d=\"2\"/></g></g></svg>",
         [](MSvgOptimizer& o) { MSvgOptimizer::mergeAdjacentGroups(firstElement(o)); },
         "<svg><g><g x=\"1\"><path d=\"1\"/><path d=\"2\"/></g></g></svg>"},
        {"what every child shares moves up",
         "<svg><g fill=\"none\"><path fill=\"red\" stroke-width=\"2\" transform=\"scale(2)\"/>"
         "<path fill=\"red\" stroke-width=\"2\" stroke=\"blue\" transform=\"scale(2)\"/>"
         "<path fill=\"red\" stroke-width=\"2\" transform=\"scale(2)\"/></g></svg>",
         [](MSvgOptimizer& o) { MSvgOptimizer::hoistCommonAttributes(firstElement(o)); },
         "<svg><g fill=\"red\" stroke-width=\"2\"><path transform=\"scale(2)\"/>"
         "<path stroke=\"blue\" transform=\"scale(2)\"/><path transform=\"scale(2)\"/></g></svg>"},
        {"nothing moves up from one child or past a text",
         "<svg><g><g><path fill=\"red\"/></g><path fill=\"red\"/>t</g></svg>",
         [](MSvgOptimizer& o) { MSvgOptimizer::hoistCommonAttributes(firstElement(o)); },
         "<svg><g><g><path fill=\"red\"/></g><path fill=\"red\"/>t</g></svg>"},
        {"single children stand where their groups stood",
         "<svg><g fill=\"red\" stroke=\"blue\"><path d=\"1\" stroke=\"green\"/></g>"
         "<g><g fill=\"red\"><path d=\"2\"/></g><path d=\"3\"/></g></svg>",
         [](MSvgOptimizer& o) { o.unwrapZivodiChildGroups(); },
         "<svg><path d=\"1\" fill=\"red\" stroke=\"green\"/><g><path d=\"2\" fill=\"red\"/>"
         "<path d=\"3\"/></g></svg>"},
        // Copying would keep only the child's transform.
        {"a group's transform over a child's own stays",
         "<svg><g transform=\"scale(2)\"><path transform=\"scale(3)\"/></g>"
         "<g transform=\"scale(2)\"><g><path transform=\"scale(3)\"/></g></g>"
         "<g transform=\"scale(2)\"><path/></g></svg>",
         [](MSvgOptimizer& o) { o.unwrapZivodiChildGroups(); },
         "<svg><g transform=\"scale(2)\"><path transform=\"scale(3)\"/></g>"
         "<g transform=\"scale(2)\"><path transform=\"scale(3)\"/></g>"
         "<path transform=\"scale(2)\"/></svg>"},
    });
}

// The estimate, as the worked comments show: each value moved to the group saves the length of its
// name plus its value plus 4, times one less than the elements using it. The same length is lost
// for each element that must then write the default, and 7 for <g></g>. For example, fill="blue"
// on two paths gives (4 + 4 + 4) x 1 - 7 = 5.
TEST(SvgRegroup, GroupsARunWhenTheEstimateSavesBytes)
{
    // Per these cases, a transform the whole run does not share saves nothing, and so does a lone
    // element. Of two values with equal savings, the one met first is grouped and the other stays
    // on its elements.
    const struct
    {
        const char* name;
        const char* svg;
        int saving;
        const char* expected;
    } cases[] = {
        // (4 + 4 + 4) x 1 - 7.
        {"a shared fill", "<svg><path d=\"a\" fill=\"blue\"/><path d=\"b\" fill=\"blue\"/></svg>",
         5, "<svg><g fill=\"blue\"><path d=\"a\"/><path d=\"b\"/></g></svg>"},
        // (12 + 1 + 4) x 1 - (1 + 12 + 4) x 1: nothing.
        {"a width one element relies on",
         "<svg stroke=\"red\"><path d=\"a\" stroke-width=\"2\"/>"
         "<path d=\"b\" stroke-width=\"2\"/><path d=\"c\"/></svg>",
         0,
         "<svg stroke=\"red\"><path d=\"a\" stroke-width=\"2\"/><path d=\"b\" stroke-width=\"2\"/>"
         "<path d=\"c\"/></svg>"},
        // The transform alone saves (8 + 13) x 4 = 84.
        {"one transform on all",
         "<svg><path d=\"a\" transform=\"scale(2)\"/><path d=\"b\" transform=\"scale(2)\"/>"
         "<path d=\"c\" transform=\"scale(2)\"/><path d=\"d\" transform=\"scale(2)\"/>"
         "<path d=\"e\" transform=\"scale(2)\"/></svg>",
         84 - 7,
         "<svg><g transform=\"scale(2)\"><path d=\"a\"/><path d=\"b\"/><path d=\"c\"/>"
         "<path d=\"d\"/><path d=\"e\"/></g></svg>"},
        {"two transforms",
         "<svg><path transform=\"scale(2)\"/><path transform=\"scale(2)\"/>"
         "<path transform=\"scale(3)\"/></svg>",
         0,
         "<svg><path transform=\"scale(2)\"/><path transform=\"scale(2)\"/>"
         "<path transform=\"scale(3)\"/></svg>"},
        {"no siblings", "<svg><path fill=\"blue\"/></svg>", 0, "<svg><path fill=\"blue\"/></svg>"},
        // Equal savings: the value met first.
        {"a tie, first value first",
         "<svg><path d=\"a\" fill=\"#DEF\"/><path d=\"b\" fill=\"#ABC\"/>"
         "<path d=\"c\" fill=\"#DEF\"/><path d=\"d\" fill=\"#ABC\"/></svg>",
         5,
         "<svg><g fill=\"#DEF\"><path d=\"a\"/><path d=\"b\" fill=\"#ABC\"/><path d=\"c\"/>"
         "<path d=\"d\" fill=\"#ABC\"/></g></svg>"},
        {"a tie, the other way round",
         "<svg><path d=\"a\" fill=\"#ABC\"/><path d=\"b\" fill=\"#DEF\"/>"
         "<path d=\"c\" fill=\"#ABC\"/><path d=\"d\" fill=\"#DEF\"/></svg>",
         5,
         "<svg><g fill=\"#ABC\"><path d=\"a\"/><path d=\"b\" fill=\"#DEF\"/><path d=\"c\"/>"
         "<path d=\"d\" fill=\"#DEF\"/></g></svg>"},
        // Unstroked, the last path's width counts for nothing and stays.
        {"stroke details skipped without a stroke",
         "<svg><path d=\"a\" stroke=\"red\" stroke-width=\"2\"/>"
         "<path d=\"b\" stroke=\"red\" stroke-width=\"2\"/>"
         "<path d=\"c\" stroke=\"red\" stroke-width=\"2\"/><path d=\"d\" "
         "stroke-width=\"5\"/></svg>",
         (6 + 3 + 4) * 2 - (4 + 6 + 4) * 1 + (12 + 1 + 4) * 2 - 7,
         "<svg><g stroke=\"red\" stroke-width=\"2\"><path d=\"a\"/><path d=\"b\"/><path d=\"c\"/>"
         "<path d=\"d\" stroke=\"none\" stroke-width=\"5\"/></g></svg>"},
        // A hairline's width is the default it relies on: giving up its own
        // stroke must not make it take the group's width.
        {"a hairline among thick lines",
         "<svg><path d=\"a\" stroke=\"red\" stroke-width=\"9\"/>"
         "<path d=\"b\" stroke=\"red\" stroke-width=\"9\"/>"
         "<path d=\"c\" stroke=\"red\" stroke-width=\"9\"/>"
         "<path d=\"h\" stroke=\"red\" vector-effect=\"non-scaling-stroke\"/></svg>",
         (6 + 3 + 4) * 3 + (12 + 1 + 4) * 2 - (1 + 12 + 4) * 1 - 7,
         "<svg><g stroke=\"red\" stroke-width=\"9\"><path d=\"a\"/><path d=\"b\"/><path d=\"c\"/>"
         "<path d=\"h\" stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"/></g></svg>"},
    };
    // Each case parses twice. Dry, groupRun must return the saving and leave the document as
    // parsed; for real, it must return the same figure and write the group.
    for (const auto& c : cases) {
        MSvgOptimizer dry(c.svg);
        EXPECT_EQ(dry.groupRun(QDomElement(), 0, true), c.saving) << c.name;
        EXPECT_EQ(compactBody(dry), compactBody(MSvgOptimizer(c.svg))) << c.name << ": dry run";
        MSvgOptimizer optimizer(c.svg);
        EXPECT_EQ(optimizer.groupRun(QDomElement(), 0, false), c.saving) << c.name;
        EXPECT_EQ(compactBody(optimizer), c.expected) << c.name;
    }
}

TEST(SvgRegroup, CountsValuesInTableOrderAndFirstSeenOrder)
{
    const MSvgOptimizer optimizer(
        "<svg><path fill=\"#DEF\" transform=\"scale(2)\"/><path fill=\"#ABC\"/>"
        "<text fill=\"#DEF\" font-size=\"3\" stroke=\"red\">t</text></svg>");
    // With 0 all three elements are counted; with 2, as at the end, only the text is.
    const SvgValueCounts counts = MSvgOptimizer::countAttributeValues(firstElement(optimizer), 0);
    // 17 of the table's 19 names are counted: transform first, then fill, with stroke-width last.
    ASSERT_EQ(counts.size(), 17);
    EXPECT_EQ(counts[0].name, "transform");
    EXPECT_EQ(counts[1].name, "fill");
    EXPECT_EQ(counts[16].name, "stroke-width");
    EXPECT_EQ(counts[0].countOf("scale(2)"), 1);
    // Elements without a transform count under its default none, here the second path and the
    // text.
    EXPECT_EQ(counts[0].countOf("none"), 2);
    ASSERT_EQ(counts[1].values.size(), 2);
    // Values keep the order first met, not a sorted one.
    EXPECT_EQ(counts[1].values[0].value, "#DEF");
    EXPECT_EQ(counts[1].values[0].count, 2);
    EXPECT_EQ(counts[1].values[1].value, "#ABC");
    // Returns a copy, or an empty entry when the name is absent, so its counts are then 0.
    const auto byName = [&](const char* name) {
        for (const SvgNameCounts& c : counts) {
            if (c.name == name)
                return c;
        }
        return SvgNameCounts{};
    };
    // Fonts count for the text only; stroke details for the stroked text only.
    EXPECT_EQ(byName("font-size").countOf("3"), 1);
    EXPECT_EQ(byName("font-size").countOf(MSvgOptimizer::inheritedMarker()), 0);
    // The two paths lack a stroke of their own and count as inheriting one. Only the stroked text
    // lacks a width, so the marker counts once for stroke-width.
    EXPECT_EQ(byName("stroke").countOf(MSvgOptimizer::inheritedMarker()), 2);
    EXPECT_EQ(byName("stroke-width").countOf(MSvgOptimizer::inheritedMarker()), 1);
    EXPECT_EQ(MSvgOptimizer::countAttributeValues(firstElement(optimizer), 2)[0].countOf("none"),
              1);
}

TEST(SvgRegroup, SearchStopsAtTheFirstLengthThatSavesNoMore)
{
    // Runs of 2 save 5, of 3 nothing; a run of all five would save 17, but
    // the search never gets there.
    MSvgOptimizer optimizer("<svg><path d=\"a\" fill=\"blue\"/><path d=\"b\" fill=\"blue\"/>"
                            "<path d=\"c\"/><path d=\"d\" fill=\"blue\"/>"
                            "<path d=\"e\" fill=\"blue\"/></svg>");
    // Dry, one run over all five saves 17: fill on four is (4 + 4 + 4) x 3, less 12 for the
    // default fill path c must write, less 7.
    EXPECT_EQ(optimizer.groupRun(QDomElement(), 0, true), 17);
    // A run of three saves nothing, so the search stops there and writes the two runs of two, 5
    // each.
    EXPECT_EQ(optimizer.regroup(QDomElement()), 10);
    EXPECT_EQ(compactBody(optimizer),
              "<svg><g fill=\"blue\"><path d=\"a\"/><path d=\"b\"/></g><path d=\"c\"/>"
              "<g fill=\"blue\"><path d=\"d\"/><path d=\"e\"/></g></svg>");

    // Inside a longer run's new group the search starts again; what it saves
    // there is not added to the outer estimate.
    MSvgOptimizer nested("<svg><g><path d=\"a\" fill=\"blue\" transform=\"scale(2)\"/>"
                         "<path d=\"b\" fill=\"blue\" transform=\"scale(2)\"/>"
                         "<path d=\"c\" transform=\"scale(2)\"/></g></svg>");
    // Only the transform group over all three counts: 2 x (8 + 13) - 7 = 35.
    EXPECT_EQ(nested.regroup(QDomElement()), 2 * (8 + 13) - 7);
    EXPECT_EQ(
        compactBody(nested),
        "<svg><g><g transform=\"scale(2)\"><g fill=\"blue\"><path d=\"a\"/><path d=\"b\"/></g>"
        "<path d=\"c\"/></g></g></svg>");
}

} // namespace

} // namespace svg_structure_test
