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
    // What the frame and margins add around the text area. The viewport is
    // placed inside the frame only at the first layout, so the difference
    // of the two heights means nothing yet: the frame and the margins give
    // it.
    const QMargins margins = contentsMargins();
    m_frameHeight = std::max(2 * frameWidth(), margins.top() + margins.bottom());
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
    // The toolkit counts the document's bottom margin against the last line,
    // so a field sized to its lines would show a scroll bar it cannot use:
    // one is offered only once the text outgrows the field.
    setVerticalScrollBarPolicy(documentLines > m_maximumLines ? Qt::ScrollBarAsNeeded
                                                              : Qt::ScrollBarAlwaysOff);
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
