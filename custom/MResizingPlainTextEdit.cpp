#include "custom/MResizingPlainTextEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

MResizingPlainTextEdit::MResizingPlainTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_lineSpacing = QFontMetrics(font()).lineSpacing();
    m_frameHeight = height() - viewport()->height();
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &MResizingPlainTextEdit::docSizeChanged);
    docSizeChanged();
}

void MResizingPlainTextEdit::setMinimumLines(int lines)
{
    if (lines == m_minimumLines)
        return;
    m_minimumLines = lines;
    docSizeChanged();
}

void MResizingPlainTextEdit::setMaximumLines(int lines)
{
    if (lines == m_maximumLines)
        return;
    m_maximumLines = lines;
    docSizeChanged();
}

void MResizingPlainTextEdit::docSizeChanged()
{
    // The plain text layout measures the document in lines.
    const int documentLines = static_cast<int>(std::lround(document()->size().height()));
    m_lines = std::max(std::min(documentLines, m_maximumLines), m_minimumLines);
    const int hint = static_cast<int>(m_lineSpacing * m_lines + 2 * document()->documentMargin() +
                                      m_frameHeight + 1);
    if (hint != m_hintHeight) {
        m_hintHeight = hint;
        updateGeometry();
    }
}

QSize MResizingPlainTextEdit::sizeHint() const
{
    return QSize(QPlainTextEdit::sizeHint().width(), m_hintHeight);
}

QSize MResizingPlainTextEdit::minimumSizeHint() const
{
    return sizeHint();
}
