#pragma once

#include <QString>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <vector>

// Shows the math of typed markup: every outermost bracketed span, brackets
// included, bold and blue, also across lines; a span that does not read
// (the page would print it as typed) bold and red with a wavy underline.
// Spans and their reading come from MMathList::markupTags, the reader the
// page uses, so the two always agree. A block's state is the bracket depth
// still open at its end.
class MMathTextSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit MMathTextSyntaxHighlighter(QTextDocument* document);

    // A span of the document in characters, [begin, end).
    struct Span
    {
        int begin;
        int end;
        bool readable;
    };
    // The outermost spans of a typed text, in characters, as the page's
    // reader finds and reads them (MMathList::markupTags).
    static std::vector<Span> spansOf(const QString& text);
    // The document's spans as highlighted now.
    const std::vector<Span>& spans();

protected:
    void highlightBlock(const QString& text) override;

private:
    void onContentsChanged(int position, int removed, int added);
    // Marks the spans stale unless the line is the one they were read from.
    void checkSpansFor(const QString& blockText, int blockStart);

    QTextCharFormat m_mathFormat;
    QTextCharFormat m_unreadableFormat;
    std::vector<Span> m_spans;
    QString m_spansText;
    bool m_stale = true;
    bool m_mending = false;
};
