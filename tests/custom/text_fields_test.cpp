/*
 * Checks the syntax highlighter that colours bracketed spans in typed text, and the plain text
 * field that sizes itself by its line count. The highlighter's result is read back from each
 * block's layout formats and turned into one mark per character. Its block state carries the open
 * bracket depth from line to line, so an edit on a later line must recolour earlier lines of the
 * same span. The field's height follows its visible line count, wrapped lines included, within its
 * minimum and maximum.
 */
#include "custom/MMathTextSyntaxHighlighter.h"
#include "custom/MResizingPlainTextEdit.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <string>

namespace text_fields_test {

namespace {

// One character per position of the whole text: 'm' for math that reads,
// 'x' for a bracketed text that does not (it would print as typed), '.' for
// plain, '\n' kept.
std::string highlighted(const QString& text)
{
    QTextDocument document;
    MMathTextSyntaxHighlighter highlighter(&document);
    document.setPlainText(text);
    highlighter.rehighlight();
    std::string marks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            marks += '\n';
        // block.length() counts the block separator, so one less gives the characters of the line.
        // Every position starts as plain.
        std::string line(static_cast<size_t>(block.length() - 1), '.');
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            // Only bold ranges can mark a span. Blue means the span reads; red with a wave
            // underline means it does not; any other bold range leaves '.'.
            if (range.format.fontWeight() != QFont::Bold)
                continue;
            const bool reads = range.format.foreground().color() == QColor(Qt::blue);
            const bool unreadable = range.format.foreground().color() == QColor(Qt::red) &&
                                    range.format.underlineStyle() ==
                                        QTextCharFormat::WaveUnderline;
            for (int i = range.start; i < range.start + range.length; ++i) {
                if (reads || unreadable)
                    line[static_cast<size_t>(i)] = reads ? 'm' : 'x';
            }
        }
        marks += line;
    }
    return marks;
}

TEST(MathHighlighter, ColoursEachOutermostBracketedSpan)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* marks;
    };
    // An escaped "\[" opens nothing, but "\]" still closes, and two backslashes escape each other
    // so the bracket after them opens. A stray "]" is skipped, and an unclosed span runs to the
    // end of the text as math. Only the outermost span is marked, over every line it covers.
    const Case cases[] = {
        {"equation inside words", "Solve [x+1=2] now", "......mmmmmmm...."},
        {"nested, not math", "a [b [c] d] e", "..xxxxxxxxx.."},
        {"escaped opening", "\\[word]", "......."},
        {"escaped closing still closes", "[a\\]b]", "xxxx.."},
        {"even run of backslashes opens", "\\\\[x]", "..mmm"},
        {"unbalanced parentheses", "simplify [(x^2-9)/(x-3]", ".........xxxxxxxxxxxxxx"},
        {"balanced parentheses", "simplify [(x^2-9)/(x-3)]", ".........mmmmmmmmmmmmmmm"},
        {"an equation with a list", "[theta = pi/3, 2pi/3]", "xxxxxxxxxxxxxxxxxxxxx"},
        {"one reads, one does not", "[x^2] and [(x-3]", "mmmmm.....xxxxxx"},
        {"stray closing", "] [x]", "..mmm"},
        {"unclosed", "ab [x + ", "...mmmmm"},
        {"across lines", "one [a\nmiddle\nb] two", "....mm\nmmmmmm\nmm...."},
        {"plain", "no math", "......."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(highlighted(QString::fromUtf8(c.text)), c.marks) << c.name;
    }
}

TEST(MathHighlighter, AnEditChangesTheWholeSpanOverSeveralLines)
{
    // The highlighter reformats from the edited line on; the first line of
    // the span must follow when the span stops reading.
    QPlainTextEdit field;
    QTextDocument& document = *field.document();
    // The highlighter is parented to the document, so it is deleted along with the field.
    auto* highlighter = new MMathTextSyntaxHighlighter(&document);
    field.setPlainText("[x +\n1]");
    highlighter->rehighlight();
    auto firstLineBlue = [&document] {
        for (const QTextLayout::FormatRange& range : document.begin().layout()->formats()) {
            if (range.start == 0)
                return range.format.foreground().color() == QColor(Qt::blue);
        }
        return false;
    };
    EXPECT_TRUE(firstLineBlue());
    // The cursor starts at the beginning of the last line, so the inserted "(" leaves "[x +" and
    // "(1]", whose parentheses no longer balance.
    QTextCursor cursor(document.lastBlock());
    cursor.insertText("(");
    EXPECT_FALSE(firstLineBlue()) << document.toPlainText().toStdString();
    // Removing the "(" gives back a span that reads, and the first line turns blue again.
    cursor.deletePreviousChar();
    EXPECT_TRUE(firstLineBlue());
}

TEST(MathHighlighter, BlockStateIsTheOpenDepth)
{
    QTextDocument document;
    MMathTextSyntaxHighlighter highlighter(&document);
    // The depth counts brackets still open at each line's end: 2 after "[[a", 1 after "]". The
    // three closing brackets stop at 0 rather than going below it.
    document.setPlainText("[[a\n]\n]]]");
    highlighter.rehighlight();
    QTextBlock block = document.begin();
    EXPECT_EQ(block.userState(), 2);
    block = block.next();
    EXPECT_EQ(block.userState(), 1);
    block = block.next();
    EXPECT_EQ(block.userState(), 0) << "a stray closing bracket leaves depth 0";
}

TEST(ResizingTextEdit, GrowsBetweenItsLineLimits)
{
    MResizingPlainTextEdit defaults;
    // By default the field shows 1 to 4 lines, so six lines of text show as 4.
    EXPECT_EQ(defaults.lines(), 1);
    const int oneLine = defaults.sizeHint().height();
    defaults.setPlainText("1\n2\n3\n4\n5\n6");
    EXPECT_EQ(defaults.lines(), 4);
    const int lineSpacing = QFontMetrics(defaults.font()).lineSpacing();
    // Each line past the first adds one font line spacing to the hint, so 4 lines are 3 spacings
    // taller than 1.
    EXPECT_EQ(defaults.sizeHint().height() - oneLine, 3 * lineSpacing);
    // The hint and the minimum agree and the vertical policy is fixed, so layouts keep exactly
    // this height.
    EXPECT_EQ(defaults.minimumSizeHint(), defaults.sizeHint());
    EXPECT_EQ(defaults.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    MResizingPlainTextEdit question;
    question.setMinimumLines(5);
    question.setMaximumLines(8);
    EXPECT_EQ(question.lines(), 5);
    QString text = "line 1";
    for (int n = 2; n <= 12; ++n) {
        text += QString("\nline %1").arg(n);
        question.setPlainText(text);
        // The line count follows the text but stays within 5 to 8, for texts of 2 up to 12 lines.
        EXPECT_EQ(question.lines(), qBound(5, n, 8)) << n;
    }
    EXPECT_EQ(question.sizeHint().height() - oneLine, 7 * lineSpacing);

    // Wrapped lines count as lines.
    MResizingPlainTextEdit wrapped;
    // The field is shown at 120 px wide so the text is laid out and wraps. Forty words then take
    // more than one line, still capped at the default 4.
    wrapped.resize(120, wrapped.sizeHint().height());
    wrapped.show();
    wrapped.setPlainText(QString("word ").repeated(40));
    EXPECT_GT(wrapped.lines(), 1);
    EXPECT_LE(wrapped.lines(), 4);
}

} // namespace

} // namespace text_fields_test
