#pragma once

#include <QPlainTextEdit>

// A plain text field whose height follows its text between a minimum and a
// maximum number of lines (wrapped lines count); beyond the maximum it
// scrolls.
class MResizingPlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MResizingPlainTextEdit(QWidget* parent = nullptr);

    void setMinimumLines(int lines);
    void setMaximumLines(int lines);
    int minimumLines() const { return m_minimumLines; }
    int maximumLines() const { return m_maximumLines; }
    // The lines the field has room for now.
    int lines() const { return m_lines; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void docSizeChanged();

private:
    int m_lineSpacing = 0;
    int m_frameHeight = 0;
    int m_minimumLines = 1;
    int m_maximumLines = 4;
    int m_lines = 0;
    int m_hintHeight = -1;
};
