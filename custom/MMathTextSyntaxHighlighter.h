#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// Shows the math of typed markup: every outermost bracketed span, brackets
// included, bold and blue, also across lines. A block's state is the bracket
// depth still open at its end.
class MMathTextSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit MMathTextSyntaxHighlighter(QTextDocument* document);

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat m_mathFormat;
};
