#include "custom/MMathTextSyntaxHighlighter.h"

#include "Common/containers/MMathList.h"
#include "object/CString.h"

#include <QBrush>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>

MMathTextSyntaxHighlighter::MMathTextSyntaxHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    m_mathFormat.setFontWeight(QFont::Bold);
    m_mathFormat.setForeground(QBrush(Qt::blue, Qt::SolidPattern));
    m_unreadableFormat.setFontWeight(QFont::Bold);
    m_unreadableFormat.setForeground(QBrush(Qt::red, Qt::SolidPattern));
    m_unreadableFormat.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    m_unreadableFormat.setUnderlineColor(Qt::red);
    // Told of a change before the highlighter reformats, so that the spans
    // are read afresh first.
    connect(document, &QTextDocument::contentsChange, this, [this] { m_stale = true; });
    setDocument(document);
    // Told after the highlighter has reformatted, to mend the other lines
    // of a span that the change made read differently.
    connect(document, &QTextDocument::contentsChange, this,
            &MMathTextSyntaxHighlighter::onContentsChanged);
}

std::vector<MMathTextSyntaxHighlighter::Span>
MMathTextSyntaxHighlighter::spansOf(const QString& text)
{
    // The reader works on UTF-8 bytes, the text is UTF-16 characters. Tags
    // begin and end at brackets, so only a character's first byte maps.
    const QByteArray bytes = text.toUtf8();
    std::vector<int> characterAt(size_t(bytes.size()) + 1, text.length());
    for (int i = 0, b = 0; i < text.length(); ++i) {
        characterAt[size_t(b)] = i;
        const ushort u = text.at(i).unicode();
        if (u < 0x80) {
            b += 1;
        } else if (u < 0x800) {
            b += 2;
        } else if (text.at(i).isHighSurrogate() && i + 1 < text.length() &&
                   text.at(i + 1).isLowSurrogate()) {
            b += 4;
            ++i;
        } else {
            b += 3;
        }
    }
    std::vector<Span> result;
    for (const MMarkupTag& tag : MMathList::markupTags(CString(bytes.constData()))) {
        result.push_back(
            Span{characterAt[size_t(tag.begin)], characterAt[size_t(tag.end)], tag.readable});
    }
    return result;
}

const std::vector<MMathTextSyntaxHighlighter::Span>& MMathTextSyntaxHighlighter::spans()
{
    if (document() != nullptr && m_stale) {
        m_stale = false;
        m_spansText = document()->toPlainText();
        m_spans = spansOf(m_spansText);
    }
    return m_spans;
}

void MMathTextSyntaxHighlighter::checkSpansFor(const QString& blockText, int blockStart)
{
    // A document without a layout does not report every change: a line
    // that is not the one read, or a length that changed, reads afresh.
    const int length = document() != nullptr ? document()->characterCount() - 1 : 0;
    if (length != m_spansText.length() ||
        m_spansText.midRef(blockStart, blockText.length()) != blockText)
        m_stale = true;
}

void MMathTextSyntaxHighlighter::highlightBlock(const QString& text)
{
    const int blockStart = currentBlock().position();
    const int blockEnd = blockStart + text.length();
    checkSpansFor(text, blockStart);
    for (const Span& span : spans()) {
        if (span.begin >= blockEnd)
            break;
        if (span.end <= blockStart)
            continue;
        const int from = qMax(span.begin, blockStart);
        const int to = qMin(span.end, blockEnd);
        setFormat(from - blockStart, to - from, span.readable ? m_mathFormat : m_unreadableFormat);
    }
    // The bracket depth open at the line's end, counted as the reader
    // counts: "[" opens after an even run of backslashes (a run never
    // crosses a line end), a stray "]" is text.
    const int previous = previousBlockState();
    int depth = previous > 0 ? previous : 0;
    int backslashes = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('[') && backslashes % 2 == 0)
            ++depth;
        else if (c == QLatin1Char(']') && depth > 0)
            --depth;
        backslashes = c == QLatin1Char('\\') ? backslashes + 1 : 0;
    }
    setCurrentBlockState(depth);
}

void MMathTextSyntaxHighlighter::onContentsChanged(int position, int, int added)
{
    // The highlighter has reformatted the changed lines and those whose
    // depth changed; a span over the change may now read differently on
    // its other lines too.
    QTextDocument* doc = document();
    if (doc == nullptr || m_mending)
        return;
    m_mending = true;
    const std::vector<Span> touched = [&] {
        std::vector<Span> result;
        for (const Span& span : spans()) {
            if (span.end >= position && span.begin <= position + added)
                result.push_back(span);
        }
        return result;
    }();
    for (const Span& span : touched) {
        for (QTextBlock block = doc->findBlock(span.begin);
             block.isValid() && block.position() < span.end; block = block.next())
            rehighlightBlock(block);
    }
    m_mending = false;
}
