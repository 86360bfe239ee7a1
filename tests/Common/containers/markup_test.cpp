/*
 * Checks how MMathList turns markup into items and writes it back. Plain text and bracketed tags
 * become text, expression, equation or styled-text items, and toMarkup must write markup that
 * parses to an equal list and to identical markup again. Tests read a shared corpus file through
 * corpus(), parse with parsed() or setMarkup, and compare item kinds, plain text and written
 * markup. Further cases cover backslash escapes, the length bound past which nothing is read,
 * malformed and deeply nested input that must not fail, and markupTags, which reports for each
 * outermost tag whether it reads as math.
 */
#include "container_support.h"

#include "Common/containers/MFancyText.h"
#include "Common/expression/MExpression.h"

#include <gtest/gtest.h>

#include <QFile>

#include <string>
#include <vector>

namespace markup_test {

namespace {

// Reads the corpus from the test data directory, one markup text per line. A missing or unreadable
// file yields an empty vector: CorpusRoundTrips then fails its count check, while
// MalformedMarkupNeverFails loops zero times.
std::vector<std::string> corpus()
{
    std::vector<std::string> texts;
    QFile file(MT_TEST_DATA "/markup_corpus.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return texts;
    }
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        // Chops every trailing line feed and carriage return, so a line ending in CR LF loses both
        // before the blank and comment checks.
        while (line.endsWith('\n') || line.endsWith('\r')) {
            line.chop(1);
        }
        // Blank lines and lines starting with '#' are skipped, so the corpus file can hold its own
        // comments.
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        // The two characters backslash and n stand for a line feed, so one file line can hold a
        // multi-line text: a\nb becomes a, a line feed, then b.
        line.replace("\\n", "\n");
        texts.push_back(line.toStdString());
    }
    return texts;
}

// Parses into a fresh list and returns it by value, so each case starts from no items.
MMathList parsed(const char* text)
{
    MMathList list;
    list.parseMarkup(text);
    return list;
}

TEST(MarkupTest, TextAndTagsBecomeItems)
{
    struct Case
    {
        const char* markup;
        std::vector<int> kinds;
        std::vector<const char*> plain; // "" skips the check
    };
    // Each case lists the expected item kinds in order. A kind of -1 leaves that item's kind
    // unchecked, as for the nested brackets, and an empty plain text skips the text check. A
    // backslash before a bracket, or a lone closer, keeps the bracket as text, and an unclosed tag
    // still becomes math.
    const Case cases[] = {
        {"no brackets here", {MMathObject::TextKind}, {"no brackets here"}},
        {"\\[x]", {MMathObject::TextKind}, {"[x]"}},
        {"a ] b", {MMathObject::TextKind}, {"a ] b"}},
        {"[x+1][x-1]", {MMathObject::ExpressionKind, MMathObject::ExpressionKind}, {"", ""}},
        {"Find [2x] now",
         {MMathObject::TextKind, MMathObject::ExpressionKind, MMathObject::TextKind},
         {"Find ", "", " now"}},
        {"open [x + ", {MMathObject::TextKind, MMathObject::ExpressionKind}, {"open ", ""}},
        {"[[1, 2], [3, 4]] end", {-1, MMathObject::TextKind}, {"", " end"}},
        {"[$$$]", {MMathObject::FancyTextKind}, {"[$$$]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const MMathList list = parsed(c.markup);
        // The count is asserted first because the loop below indexes kinds and plain by item
        // position and would run past the vectors if the list had more items.
        ASSERT_EQ(list.getCount(), int(c.kinds.size()));
        for (int i = 0; i < list.getCount(); ++i) {
            if (c.kinds[i] >= 0) {
                EXPECT_EQ(list.getAt(i)->kind(), c.kinds[i]) << i;
            }
            if (*c.plain[i]) {
                EXPECT_EQ(str(list.getAt(i)->plainText()), c.plain[i]) << i;
            }
        }
    }
    // A tag that reads as nothing is shown as typed, highlighted.
    const MMathList bad = parsed("[$$$]");
    // fancyText must be non-null before it is dereferenced. The typed text is kept as a
    // styled-text item whose style is the highlight.
    ASSERT_NE(bad.getAt(0)->fancyText(), nullptr);
    EXPECT_TRUE(bad.getAt(0)->fancyText()->isHighlightStyle());
}

TEST(MarkupTest, TagHelpers)
{
    // trimTag drops spaces outside and just inside the brackets but keeps case and inner spacing,
    // so '  [  Line AB ]  ' gives '[Line AB]'.
    EXPECT_EQ(str(trimTag("  [  Line AB ]  ")), "[Line AB]");
    EXPECT_EQ(str(trimTag("[line ]")), "[line]");
    EXPECT_EQ(str(trimTag("[]")), "[]");
    CString tag = " [ m arc ABC ] ";
    // stripTagBrackets trims and removes both brackets in place. A text with no brackets is left
    // as it was.
    stripTagBrackets(tag);
    EXPECT_EQ(str(tag), "m arc ABC");
    CString bare = "no brackets";
    stripTagBrackets(bare);
    EXPECT_EQ(str(bare), "no brackets");
}

TEST(MarkupTest, SetMarkupWrapsAndBreaksAtLineFeeds)
{
    MMathList list;
    // A width of 100000 is wide enough that nothing wraps, so the two lines come only from the CR
    // LF. The second line holds text, the [x^2] math and text: three items.
    list.setMarkup("first line\r\nsecond [x^2] line", 100000, nullptr);
    ASSERT_EQ(list.lineCount(), 2);
    EXPECT_EQ(str(list.line(0)->plainText()), "first line");
    EXPECT_EQ(list.line(1)->getCount(), 3);
    // Setting empty markup replaces the earlier content rather than adding to it, leaving no
    // items.
    list.setMarkup("", 100000, nullptr);
    EXPECT_EQ(list.getCount(), 0);
}

TEST(MarkupTest, CorpusRoundTrips)
{
    const std::vector<std::string> texts = corpus();
    // Requiring at least 20 texts catches a missing or cut-short corpus file, which corpus()
    // reports as an empty vector.
    ASSERT_GE(texts.size(), 20u);
    // Each text is tried at a narrow width of 3000 and a wide one of 100000, so the round trip
    // must hold both with and without wrapping into lines.
    for (int width : {3000, 100000}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            MMathList first;
            first.setMarkup(text.c_str(), width, nullptr);
            const CString written = first.toMarkup();
            MMathList second;
            second.setMarkup(written, width, nullptr);
            // The first written form is the fixed point, not the corpus text. Reading it must give
            // an equal list, and writing that list must give the same markup.
            EXPECT_TRUE(first == second) << str(written);
            EXPECT_EQ(str(second.toMarkup()), str(written));
        }
    }
}

// What a tag reads as writes markup that reads back. An equation whose sides
// each read, but whose markup would be longer than the parser takes, stays
// the typed text (highlighted), as malformed math does.
TEST(MarkupTest, ATagReadsAsMathOnlyWhenItsMarkupReadsBack)
{
    // side(n) is n copies of 2x+ followed by 1, so side(2) is 2x+2x+1, 3n+1 characters long.
    const auto side = [](int terms) {
        std::string text;
        for (int i = 0; i < terms; ++i)
            text += "2x+";
        return text + "1";
    };
    // 700 terms give sides of 2101 characters each, and the written equation must fit within
    // kMaxParseTextLength. With 2500 terms (7501 characters a side), the item must not read as an
    // equation.
    const int limit = MExpression::kMaxParseTextLength;
    for (int terms : {700, 2500}) {
        SCOPED_TRACE(terms);
        MMathObject item;
        const std::string typed = side(terms) + " = " + side(terms);
        item.setFromText(CString(typed.c_str()));
        const CString written = item.toMarkup();
        if (terms == 700) {
            EXPECT_EQ(item.kind(), MMathObject::EquationKind);
            EXPECT_LE(written.GetLength(), limit);
        } else {
            EXPECT_NE(item.kind(), MMathObject::EquationKind);
        }
        // Whatever kind the item took, reading its written markup back must give the same kind and
        // the same markup, so the highlighted-text form round-trips too.
        MMathObject back;
        back.setFromText(written);
        EXPECT_EQ(back.kind(), item.kind());
        EXPECT_EQ(str(back.toMarkup()), str(written));
    }
}

// Lists of texts with backslashes and brackets next to math: what toMarkup
// writes reads back to the same items.
TEST(MarkupTest, BackslashesBeforeBracketsRoundTrip)
{
    // A leading '$' marks an item added as an expression from the rest of the string; any other
    // string is a text item. Each backslash is doubled in C++ source, so the first text ends in a
    // single backslash.
    const std::vector<std::vector<std::string>> lists = {
        {"text ends in a backslash\\", "$x+1"},
        {"two\\\\", "$x"},
        {"a \\[bracket", "$x"},
        {"ends\\", "[starts with a bracket"},
        {"ends\\", "\\[backslash and bracket"},
        {"back\\slash", "$2x", " and \\"},
        {"\\", "$y", "\\\\[", "$z"},
    };
    for (const std::vector<std::string>& items : lists) {
        // Two texts in a row read back as one: for them the text is compared.
        bool adjacentTexts = false;
        for (size_t i = 1; i < items.size(); ++i) {
            // Two texts in a row read back as one merged text, so list equality cannot hold for
            // them. {ends\, [starts with a bracket} has adjacent texts; {two\\, $x} does not.
            adjacentTexts = adjacentTexts || (items[i - 1][0] != '$' && items[i][0] != '$');
        }
        MMathList list;
        std::string label;
        for (const std::string& item : items) {
            if (item[0] == '$') {
                list.add(MMathObject(MExpression(item.c_str() + 1), 1));
            } else {
                list.add(textItem(item.c_str()));
            }
            label += item + " | ";
        }
        SCOPED_TRACE(label);
        const CString written = list.toMarkup();
        MMathList read;
        read.parseMarkup(written);
        EXPECT_EQ(str(read.plainText()), str(list.plainText())) << str(written);
        // Equality is required only when no two texts were adjacent. The plain text and the
        // rewritten markup are checked in every case.
        EXPECT_TRUE(adjacentTexts || read == list) << str(written);
        EXPECT_EQ(str(read.toMarkup()), str(written));
    }
    // Typed markup keeps its meaning: one backslash escapes a bracket, a
    // backslash elsewhere is text.
    MMathList typed;
    // Here \[ escapes the bracket, so [b] is text, and the backslash before d stays text. Only [x]
    // becomes math, giving one text item and one expression.
    typed.parseMarkup("a \\[b] c\\d [x]");
    ASSERT_EQ(typed.getCount(), 2);
    EXPECT_EQ(str(typed.plainText()).substr(0, 10), "a [b] c\\d ");
}

TEST(MarkupTest, MalformedMarkupNeverFails)
{
    // Every prefix of every corpus text reads without a crash and without
    // losing text: whatever is read writes back as markup.
    for (const std::string& text : corpus()) {
        // n runs up to text.size() inclusive, so the empty prefix and the whole text are both
        // parsed, and tags and escapes are cut at every position.
        for (size_t n = 0; n <= text.size(); ++n) {
            const std::string prefix = text.substr(0, n);
            MMathList list;
            list.parseMarkup(prefix.c_str());
            // The written markup is discarded: the check is only that writing completes after any
            // parse.
            list.toMarkup();
        }
    }
    // Deep nesting, unbalanced both ways, unknown tags.
    const std::string deep = std::string(10240, '[') + "x" + std::string(10240, ']');
    const std::string open(10240, '[');
    const std::string close(10240, ']');
    for (const std::string& text : {deep, open, close, std::string("[frobnicate the widget]"),
                                    std::string("]][[x]"), std::string("\\[[\\]")}) {
        MMathList list;
        list.setMarkup(text.c_str(), 5000, nullptr);
        // Each of these inputs still yields at least one item, so none is dropped outright.
        EXPECT_GE(list.getCount(), 1);
    }
    // With no opener before them, every closing bracket is plain text, so the list's plain text is
    // the input unchanged.
    EXPECT_EQ(str(parsed(close.c_str()).plainText()), close) << "stray closers are text";
}

TEST(MarkupTest, TheTagsThatDoNotReadAreTheOnesPrintedAsTyped)
{
    struct Case
    {
        const char* name;
        const char* text;
        std::vector<bool> reads; // per outermost tag
    };
    // Each case gives the expected readable flag for each outermost tag in order. An escaped
    // bracket opens no tag, and an unclosed tag runs to the end of the text.
    const Case cases[] = {
        {"unbalanced parentheses", "simplify [(x^2-9)/(x-3]", {false}},
        {"balanced parentheses", "simplify [(x^2-9)/(x-3)]", {true}},
        {"an equation with a list", "[theta = pi/3, 2pi/3]", {false}},
        {"two tags, the second unreadable", "[x^2] and [(x-3]", {true, false}},
        {"escaped bracket is text", "\\[(x-3] and [y]", {true}},
        {"unclosed, runs to the end", "a [(b", {false}},
        {"no tags", "plain words ] here", {}},
    };
    for (const Case& c : cases) {
        const CString text(c.text);
        // markupTags works on the text alone, reporting each outermost tag's begin and end offsets
        // and whether it reads as math, apart from parsing the page.
        const std::vector<MMarkupTag> tags = MMathList::markupTags(text);
        ASSERT_EQ(tags.size(), c.reads.size()) << c.name;
        MMathList page;
        page.parseMarkup(text);
        int unreadableItems = 0;
        for (int i = 0; i < page.getCount(); ++i)
            unreadableItems += page.getAt(i)->isUnreadableText() ? 1 : 0;
        // Each unreadable tag must show as exactly one unreadable-text item on the page, and no
        // other item may be unreadable, so the two counts must match.
        int unreadableTags = 0;
        for (size_t i = 0; i < tags.size(); ++i) {
            EXPECT_EQ(tags[i].readable, c.reads[i]) << c.name << " tag " << i;
            EXPECT_EQ(text.GetAt(tags[i].begin), '[') << c.name;
            unreadableTags += tags[i].readable ? 0 : 1;
            if (!tags[i].readable) {
                // What the page shows for it is the tag as typed.
                bool shown = false;
                // end is exclusive: Mid from begin with length end minus begin gives the tag as
                // typed, brackets included. That text must equal the plain text of some unreadable
                // item.
                const CString typed = text.Mid(tags[i].begin, tags[i].end - tags[i].begin);
                for (int k = 0; k < page.getCount(); ++k)
                    shown = shown || (page.getAt(k)->isUnreadableText() &&
                                      page.getAt(k)->plainText() == typed);
                EXPECT_TRUE(shown) << c.name;
            }
        }
        EXPECT_EQ(unreadableItems, unreadableTags) << c.name;
    }
    // Past the length bound nothing is read: the whole text is one span.
    const CString huge(std::string(MMathList::kMaxMarkupLength + 1, 'a').c_str());
    const std::vector<MMarkupTag> all = MMathList::markupTags(huge);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_FALSE(all[0].readable);
    EXPECT_EQ(all[0].end, huge.GetLength());
}

} // namespace

} // namespace markup_test
