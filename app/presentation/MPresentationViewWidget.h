#pragma once

#include "object/CString.h"

#include <QWidget>

class MQuestion;

// One question area of the presentation view: the set's directions across
// the top, the question below them, large, and on request lines for working
// below it (and beside it when there is room). It draws whatever question the
// view hands it and owns none.
class MPresentationViewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MPresentationViewWidget(QWidget* parent = nullptr);

    MQuestion* question() const { return m_pQuestion; }
    int zoom() const { return m_nZoom; }
    bool printNumber() const { return m_bPrintNumber; }
    const CString& directions() const { return m_strDirections; }
    bool linesShown() const { return m_bShowLines; }
    bool answersShown() const { return m_bShowAnswers; }

    // Work lines: the first lies this far below the printed question, the
    // next ones this far apart (layout units).
    static constexpr int kFirstLineGap = 410;
    static constexpr int kLineSpacing = 650;
    // Whether lines also run beside a question of that printed height and
    // width in an area that wide (layout units).
    static bool hasSideLines(int printedHeight, int printedWidth, int areaWidth);

public slots:
    // Each schedules a repaint only when the value really changes.
    void setQuestion(MQuestion* question);
    void setPrintNumber(bool print);
    void setDirections(const CString& directions);
    void setZoom(int zoom);
    void showLines(bool show);
    void showAnswers(bool show);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MQuestion* m_pQuestion = nullptr;
    int m_nZoom = 100;
    bool m_bPrintNumber = true;
    CString m_strDirections;
    bool m_bShowLines = false;
    bool m_bShowAnswers = false;
};
