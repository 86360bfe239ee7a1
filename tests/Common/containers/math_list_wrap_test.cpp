/*
 * Checks how MMathList::wrapToWidth breaks a list of text, styled-text and math items into lines,
 * and how MMathObject's splitAtWidth, splitAtNewlines and widthBelow support that wrapping. Every
 * width limit is derived from MMathList::measure, and expected results are built from those same
 * measurements, so the assertions do not depend on particular font metrics. Content is compared as
 * word lists split on blanks and line feeds, which checks order however many pieces a wrap
 * produces. Pieces returned by splits come back as raw pointers, and each test wraps them in
 * unique_ptr at once.
 */
#include "container_support.h"

#include "Common/containers/MFancyText.h"
#include "Common/containers/MVerticalList.h"
#include "Common/containers/WrapCounters.h"
#include "Common/expression/MExpression.h"
#include "support/printable_ink_check.h"

#include <gtest/gtest.h>

#include <QRegExp>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace math_list_wrap_test {

namespace {

int widthOf(const MMathObject& item)
{
    // Measures one item on its own. Every limit passed to wrapping or splitting is built from
    // this, so limits follow the font rather than fixed numbers.
    return MMathList::measure(item, nullptr).width();
}

int widthOf(const char* text)
{
    // Builds a temporary plain-text item so that a limit can be written as "the width of this
    // text".
    return widthOf(MMathObject(text));
}

std::vector<std::string> wordsIn(const CString& text)
{
    std::vector<std::string> words;
    // Blanks and line feeds both separate words, and empty parts are skipped, so "a  b\n" gives
    // {"a", "b"}. A piece holding only a blank or a line feed adds no words, which is why word
    // lists match whatever breaks were made.
    for (const QString& w : text.toQString().split(QRegExp("[ \n]"), Qt::SkipEmptyParts)) {
        words.push_back(w.toStdString());
    }
    return words;
}

// The words of every piece of every line, in order.
std::vector<std::string> wordsOf(MMathList& list)
{
    std::vector<std::string> words;
    // A wrapped line may hold several pieces, so words are gathered piece by piece, line by line.
    for (const MMathList* line : linesOf(list)) {
        for (int i = 0; i < line->getCount(); ++i) {
            for (const std::string& w : wordsIn(line->getAt(i)->plainText())) {
                words.push_back(w);
            }
        }
    }
    return words;
}

TEST(MathListWrapTest, EdgeCasesOfLineBreaking)
{
    // Three words, a width that holds the first two only.
    MMathList three(textItem("alpha beta gamma"));
    // The 10 of slack keeps the first two words inside the width, and the test expects "gamma" to
    // move to a second line.
    three.wrapToWidth(widthOf("alpha beta") + 10, nullptr);
    ASSERT_EQ(three.lineCount(), 2);
    EXPECT_EQ(str(three.line(0)->plainText()), "alpha beta");
    EXPECT_EQ(str(three.line(1)->plainText()), "gamma") << "the blank at the break is dropped";

    // Two blanks after a full stop: both go at the break.
    MMathList sentences(textItem("One dog.  Two cats"));
    // The limit is the first sentence's width plus a little, and neither of the two blanks may
    // begin the second line.
    sentences.wrapToWidth(widthOf("One dog.") + 10, nullptr);
    ASSERT_EQ(sentences.lineCount(), 2);
    EXPECT_EQ(str(sentences.line(0)->plainText()), "One dog.");
    EXPECT_EQ(str(sentences.line(1)->plainText()), "Two cats");

    MMathList trailing(textItem("short\n"));
    // 10000 is wide enough that only line feeds could break these short texts.
    trailing.wrapToWidth(10000, nullptr);
    EXPECT_EQ(trailing.lineCount(), 1) << "a trailing line feed adds no line";
    EXPECT_EQ(str(trailing.plainText()), "short");

    MMathList twoFeeds(textItem("top\n\nbottom"));
    twoFeeds.wrapToWidth(10000, nullptr);
    ASSERT_EQ(twoFeeds.lineCount(), 3);
    // This is the line between the two feeds.
    EXPECT_EQ(str(twoFeeds.line(1)->plainText()), " ") << "an empty line holds one blank";
    EXPECT_EQ(str(twoFeeds.line(2)->plainText()), "bottom");

    MMathList wide(textItem("a extraordinarily b"));
    wide.wrapToWidth(widthOf("extraordinar"), nullptr);
    ASSERT_EQ(wide.lineCount(), 3);
    EXPECT_EQ(str(wide.line(1)->plainText()), "extraordinarily")
        << "a word wider than the width stands alone";

    MMathList empty;
    empty.wrapToWidth(100, nullptr);
    // An empty list stays empty rather than gaining an empty line.
    EXPECT_EQ(empty.getCount(), 0);

    MMathList emptyTexts;
    emptyTexts.add(textItem(""));
    emptyTexts.add(textItem("", 255));
    emptyTexts.wrapToWidth(100, nullptr);
    // Both empty items are kept as they are, neither merged nor dropped.
    EXPECT_EQ(emptyTexts.getCount(), 2) << "only empty texts: nothing to wrap";
    EXPECT_EQ(str(emptyTexts.plainText()), "");

    MMathList fits;
    fits.add(textItem("one "));
    fits.add(MMathObject(MExpression("x+1"), 1));
    // One text and one expression that fit together stay as the same two items, so a wrap that
    // needs no break does not regroup them.
    fits.wrapToWidth(100000, nullptr);
    EXPECT_EQ(fits.lineCount(), 1);
    EXPECT_EQ(fits.getCount(), 2) << "a list that fits keeps its items";
}

// A question text of mixed pieces: plain words, a red answer, a bold word,
// styled text and math, with line feeds.
MMathList mixedList()
{
    MMathList list;
    list.add(textItem("Find the value of the expression below when "));
    list.add(MMathObject(MExpression("x-3"), 1));
    list.add(textItem(" and give the answer "));
    list.add(textItem("seventeen twenty", 255));
    list.add(textItem(" in words.\nThen check "));
    list.add(textItem("carefully", 0, 700));
    // The MFancyText arguments are read back later as text, style(), a size, family() and
    // colour().
    list.add(MMathObject(MFancyText(" styled tail words", 2, 14, "Arial", 0x00AA00)));
    list.add(MMathObject(MExpression("(x^2+1)/(x-1)"), 1));
    return list;
}

TEST(MathListWrapTest, LinesFitOrderAndAttributesSurviveAtSeveralWidths)
{
    const MMathList original = mixedList();
    // wordsOf takes a non-const list, so a copy is needed.
    MMathList unwrapped = original;
    const std::vector<std::string> allWords = wordsOf(unwrapped);
    // Which colour and weight each word of a text item had.
    std::map<std::string, std::pair<int, int>> style;
    // Only plain text items go into the map, since math and styled items have no text(). If a word
    // appeared in two items, the later item would win, so every shared word here carries the same
    // attributes.
    for (int i = 0; i < original.getCount(); ++i) {
        const MMathObject* item = original.getAt(i);
        if (!item->text()) {
            continue;
        }
        for (const std::string& w : wordsIn(item->plainText())) {
            style[w] = {item->textColor(), item->fontWeight()};
        }
    }

    // The widths run from narrow to wide, so the same list is broken at many different points.
    for (int width : {1200, 2000, 3000, 5000, 9000}) {
        SCOPED_TRACE(width);
        MMathList list = original;
        list.wrapToWidth(width, nullptr);
        EXPECT_EQ(wordsOf(list), allWords) << "pieces keep their order";
        for (const MMathList* line : linesOf(list)) {
            int sum = 0;
            for (int i = 0; i < line->getCount(); ++i) {
                const MMathObject* piece = line->getAt(i);
                // Each piece is measured on its own, to compare with the whole line below.
                sum += widthOf(*piece);
                if (piece->text()) {
                    for (const std::string& w : wordsIn(piece->plainText())) {
                        ASSERT_TRUE(style.count(w)) << w;
                        EXPECT_EQ(piece->textColor(), style[w].first) << w;
                        EXPECT_EQ(piece->fontWeight(), style[w].second) << w;
                    }
                }
                if (const MFancyText* fancy = piece->fancyText()) {
                    EXPECT_EQ(fancy->colour(), 0x00AA00);
                    EXPECT_EQ(fancy->family(), CString("Arial"));
                }
            }
            // A line's width must equal the sum of its pieces' widths, so laying pieces side by
            // side adds no spacing.
            EXPECT_EQ(line->measure().width(), sum);
            // A single piece may be wider than the width (an unbreakable word or the math), so fit
            // is checked only for lines of two or more pieces.
            if (line->getCount() > 1) {
                EXPECT_LE(sum, width) << "a line of several pieces fits the width";
            }
        }
        expectDrawingMatchesExtent(list, "wrapped list");
    }
}

TEST(MathListWrapTest, SplitAtWidthTable)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* widthText; // the width is this text's width + 5
        bool force;
        bool ok;
        const char* first;
        const char* rest; // nullptr: none
    };
    // force lets a first word wider than the limit be cut off on its own. Without force, such a
    // word gives false with both outputs null. A null rest means the whole text fit.
    const Case cases[] = {
        {"fits whole", "one two", "one two three", false, true, "one two", nullptr},
        {"breaks after two words", "one two three", "one two", false, true, "one two", "three"},
        {"first word too wide", "enormously wide", "enor", false, false, nullptr, nullptr},
        {"forced break after it", "enormously wide", "enor", true, true, "enormously", "wide"},
        {"forced on one word", "enormously", "enor", true, true, "enormously", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MMathObject item(c.text);
        item.setTextColor(255);
        MMathObject* first = nullptr;
        MMathObject* rest = nullptr;
        // Every limit is a reference text's width plus 5 of slack.
        const bool ok = item.splitAtWidth(widthOf(c.widthText) + 5, first, rest, c.force);
        // The caller owns whatever splitAtWidth hands back, so both pointers are owned before any
        // ASSERT can leave the loop.
        std::unique_ptr<MMathObject> ownFirst(first);
        std::unique_ptr<MMathObject> ownRest(rest);
        EXPECT_EQ(ok, c.ok);
        if (!c.first) {
            EXPECT_EQ(first, nullptr);
            EXPECT_EQ(rest, nullptr);
            continue;
        }
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(str(first->plainText()), c.first);
        // The colour set before splitting must carry over to both halves.
        EXPECT_EQ(first->textColor(), 255);
        if (c.rest) {
            ASSERT_NE(rest, nullptr);
            EXPECT_EQ(str(rest->plainText()), c.rest);
            EXPECT_EQ(rest->textColor(), 255);
        } else {
            EXPECT_EQ(rest, nullptr);
        }
    }

    MMathObject math(MExpression("x^2+2x+1"), 1);
    MMathObject* first = nullptr;
    MMathObject* rest = nullptr;
    // An expression yields false even with force, and first stays null.
    EXPECT_FALSE(math.splitAtWidth(10, first, rest, true)) << "math is never split";
    EXPECT_EQ(first, nullptr);

    MMathObject styled(MFancyText("bold words here", 1, 12, "Times New Roman", 0x0000FF));
    // The reference is measured with colour 0, so the test relies on colour not changing width.
    // The first half must keep the original's colour and style.
    ASSERT_TRUE(styled.splitAtWidth(
        widthOf(MMathObject(MFancyText("bold words", 1, 12, "Times New Roman", 0))) + 5, first,
        rest, false));
    std::unique_ptr<MMathObject> f(first);
    std::unique_ptr<MMathObject> r(rest);
    ASSERT_TRUE(first->fancyText() && rest && rest->fancyText());
    EXPECT_EQ(str(first->fancyText()->text()), "bold words");
    EXPECT_EQ(first->fancyText()->colour(), 0x0000FF);
    EXPECT_EQ(first->fancyText()->style(), 1);
}

// The break found at each width is after the longest run of words from the
// start that fits: at the width of every run, one below and one above, in
// plain and styled text (a word beyond ASCII among them).
TEST(MathListWrapTest, SplitAtWidthFindsTheLongestRunThatFits)
{
    const CString text = "A long sentence of words, some short and some considerably longer "
                         "than the others, with caf\xc3\xa9 and i and W in it to wrap";
    const MMathObject plain(text.constData());
    const MMathObject styled(MFancyText(text, 1, 14, "Times New Roman", 0));
    for (const MMathObject* item : {&plain, &styled}) {
        auto piece = [item](const CString& words) {
            return item->fancyText() ? MMathObject(MFancyText(words, 1, 14, "Times New Roman", 0))
                                     : MMathObject(words.constData());
        };
        std::vector<int> ends;
        // Each blank's index marks the end of a run of whole words, so text.Left(e) is that run
        // without its trailing blank.
        for (int i = 1; i < text.GetLength(); ++i) {
            if (text.GetAt(i) == ' ')
                ends.push_back(i);
        }
        for (std::size_t k = 0; k < ends.size(); ++k) {
            // Each run is tried at one below, at, and one above its own width, which are the
            // points where the expected break changes.
            const int runWidth = widthOf(piece(text.Left(ends[k])));
            for (int width : {runWidth - 1, runWidth, runWidth + 1}) {
                // The reference: the words one by one while their run fits.
                int expected = 0;
                // Run widths grow with e, so the first run too wide ends the search. For example,
                // a width between the widths of "A long" and "A long sentence" gives expected = 6.
                for (int e : ends) {
                    if (widthOf(piece(text.Left(e))) > width)
                        break;
                    expected = e;
                }
                SCOPED_TRACE(testing::Message() << "width " << width);
                MMathObject* first = nullptr;
                MMathObject* rest = nullptr;
                const bool ok = item->splitAtWidth(width, first, rest, false);
                std::unique_ptr<MMathObject> ownFirst(first);
                std::unique_ptr<MMathObject> ownRest(rest);
                // expected 0 means even the first word does not fit, and without force
                // splitAtWidth must then refuse.
                ASSERT_EQ(ok, expected > 0);
                if (!ok)
                    continue;
                // Every tested width is below the full text's width, because the last run still
                // lacks "wrap", so a rest must always exist.
                ASSERT_TRUE(first && rest);
                const CString firstText =
                    first->fancyText() ? first->fancyText()->text() : first->plainText();
                // The first half must be exactly the run, with the blank at the break left out of
                // it.
                EXPECT_EQ(str(firstText), str(text.Left(expected)));
            }
        }
    }
}

// Wrapping cuts a long text where it lies: the texts it shapes and the
// pieces it makes hold a few times the text's own bytes, a few shaped lines
// for each line made, so even the longest text a teacher may type wraps in
// milliseconds. (Cutting a copy of the rest after every line made this
// quadratic.) Plain, styled and accented text, a line feed among it.
TEST(MathListWrapTest, WrappingALongTextCostsInProportionToIt)
{
    const int width = 8000; // directions on Letter paper
    // Builds a text of exactly the requested byte count from a word, a letter cycling through the
    // alphabet, and a blank, or a line feed after every 500th word. The resize cuts the last word
    // short.
    auto words = [](int bytes, const char* word) {
        std::string text;
        for (int i = 0; int(text.size()) < bytes; ++i) {
            text += word;
            text += char('a' + (i * 7) % 26);
            text += i % 500 == 499 ? '\n' : ' ';
        }
        text.resize(size_t(bytes));
        return text;
    };
    struct Case
    {
        const char* name;
        std::function<MMathObject(const std::string&)> item;
        const char* word;
    };
    const Case cases[] = {
        {"plain", [](const std::string& t) { return MMathObject(t.c_str()); }, "words "},
        {"styled",
         [](const std::string& t) {
             return MMathObject(MFancyText(t.c_str(), 1, 14, "Times New Roman", 0));
         },
         "words "},
        {"accented", [](const std::string& t) { return MMathObject(t.c_str()); },
         "\xce\xb8\xce\xb5\xcf\x89 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Index 0 holds the quarter-length text and index 1 the full-length one.
        WrapCounters costs[2];
        int lines[2] = {0, 0};
        const int lengths[2] = {MMathList::kMaxMarkupLength / 4, MMathList::kMaxMarkupLength};
        for (int k = 0; k < 2; ++k) {
            const std::string text = words(lengths[k], c.word);
            MMathList list(c.item(text));
            // The counters are reset just before wrapping, so they count only the wrap and not the
            // list's construction.
            resetWrapCounters();
            list.wrapToWidth(width, nullptr);
            costs[k] = wrapCounters();
            lines[k] = list.lineCount();
            const qint64 n = lengths[k];
            // More than one line per 200 bytes shows the text really broke into many lines, which
            // makes the per-line bound below meaningful.
            EXPECT_GT(lines[k], n / 200);
            // Measurements are bounded by lines made (six per line plus six), not by the text's
            // length.
            EXPECT_LE(costs[k].measurements, 6 * qint64(lines[k]) + 6);
            // Bytes measured stay within six times the text's bytes, and bytes copied within three
            // times.
            EXPECT_LE(costs[k].measuredBytes, 6 * n);
            EXPECT_LE(costs[k].copiedBytes, 3 * n);
            // Nothing is lost: the words and line feeds, in order.
            EXPECT_EQ(wordsOf(list).size(), wordsIn(CString(text.c_str())).size());
        }
        // Four times the text, four times the work.
        EXPECT_LE(costs[1].measuredBytes, 5 * costs[0].measuredBytes);
        // The texts differ fourfold, and the bound allows fivefold. Growth with the square of the
        // length would be about sixteenfold and fail.
        EXPECT_LE(costs[1].copiedBytes, 5 * costs[0].copiedBytes);
    }
}

TEST(MathListWrapTest, SplitAtNewlinesKeepsPiecesAndAttributes)
{
    // The two line feeds become pieces of their own, and every piece keeps the colour and weight
    // set on the source.
    MMathObject text("a\n\nb");
    text.setTextColor(255);
    text.setFontWeight(700);
    MMathList out;
    text.splitAtNewlines(out);
    ASSERT_EQ(out.getCount(), 4);
    const char* expected[] = {"a", "\n", "\n", "b"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(str(out.getAt(i)->plainText()), expected[i]);
        EXPECT_EQ(out.getAt(i)->textColor(), 255);
        EXPECT_EQ(out.getAt(i)->fontWeight(), 700);
    }
    MMathList whole;
    // An expression has no line feeds to split at and is passed on whole, as one expression item.
    MMathObject(MExpression("x+1"), 1).splitAtNewlines(whole);
    ASSERT_EQ(whole.getCount(), 1);
    EXPECT_NE(whole.getAt(0)->expression(), nullptr);
}

} // namespace

// widthBelow may answer from the letters' advances without shaping: its
// answer must still be the exact width below the limit and never below the
// limit for a text that does not fit, whatever kerning and ligatures do.
TEST(MathListWrapTest, WidthBelowIsExactBelowTheLimitAndNeverLowAbove)
{
    const char* texts[] = {"AVAVAVAVAVAVAVAV To To To Ty Ty Ty", "fifififi ffl ffi office affluent",
                           "caf\xc3\xa9 \xce\xb8\xce\xb8\xce\xb8 na\xc3\xafve", "W",
                           "i i i i i i i"};
    for (const char* text : texts) {
        const MMathObject plain(text);
        const MMathObject styled(MFancyText(text, 1, 14, "Times New Roman", 0));
        for (const MMathObject* item : {&plain, &styled}) {
            const int exact = widthOf(*item);
            // The limits run from 1 to twice the exact width, with one on each side of it.
            for (int limit : {1, exact / 4, exact / 2, exact - 1, exact, exact + 1, 2 * exact}) {
                SCOPED_TRACE(testing::Message() << text << " limit " << limit);
                const int answer = item->widthBelow(limit, nullptr);
                // Only a text that fits strictly below the limit must get its exact width. When
                // exact equals the limit or exceeds it, any answer at or above the limit passes.
                if (exact < limit)
                    EXPECT_EQ(answer, exact);
                else
                    EXPECT_GE(answer, limit);
            }
        }
    }
}

} // namespace math_list_wrap_test
