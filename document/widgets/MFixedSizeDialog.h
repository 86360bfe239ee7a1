#pragma once

#include <QDialog>
#include <QSize>

class QLayout;

// The base of the program's fixed-size dialogs: no context-help button, and
// the platform's fixed-size hint.
class MFixedSizeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MFixedSizeDialog(QWidget* parent = nullptr);
    ~MFixedSizeDialog() override;

public slots:
    // The dialog takes exactly its layout's size hint.
    void setMacFixedSize();

protected:
    // Grows the designed height when the layout needs more at the current
    // width (word-wrapped labels in a larger font or a longer translation),
    // and keeps the dialog from being shrunk below what they need at the
    // designed width.
    void growToLayoutHeight();
};

// Makes `window` at least as large as `box`, the layout that fills it,
// needs, and keeps it so: a window's layout sizes it by its items' minimum
// sizes, which for a word-wrapped label is one line, far less than its text
// needs at the window's width. The height for the width is asked instead,
// and the minimum size keeps the whole text at the narrowest width allowed
// (`leastWidth` or the layout's, whichever is wider), where it wraps into
// the most lines. Called again when the text changes.
void fitWindowToLayout(QWidget* window, QLayout* box, int leastWidth);

// Both sides times the factor, rounded to the nearest integer (halves up).
QSize scaleSize(const QSize& size, double factor);
