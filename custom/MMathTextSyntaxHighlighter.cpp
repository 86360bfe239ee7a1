#include "custom/MMathTextSyntaxHighlighter.h"

#include <QBrush>
#include <QFont>

MMathTextSyntaxHighlighter::MMathTextSyntaxHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    m_mathFormat.setFontWeight(QFont::Bold);
    m_mathFormat.setForeground(QBrush(Qt::blue, Qt::SolidPattern));
}

void MMathTextSyntaxHighlighter::highlightBlock(const QString& text)
{
    const int previous = previousBlockState();
    int depth = previous > 0 ? previous : 0;
    int start = 0;
    const int length = text.length();
    for (int i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        // "\[" is a literal bracket in the markup; only the character just
        // before a "[" is looked at, so "\]" still closes.
        if (c == QLatin1Char('[') && (i == 0 || text.at(i - 1) != QLatin1Char('\\'))) {
            if (depth == 0)
                start = i;
            ++depth;
        } else if (c == QLatin1Char(']')) {
            --depth;
            if (depth == 0)
                setFormat(start, i - start + 1, m_mathFormat);
            else if (depth < 0)
                depth = 0;
        }
    }
    if (depth > 0)
        setFormat(start, length - start, m_mathFormat);
    setCurrentBlockState(depth);
}
