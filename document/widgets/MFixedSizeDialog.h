#pragma once

#include <QDialog>
#include <QSize>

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
    // width (word-wrapped labels in a larger font or a longer translation).
    void growToLayoutHeight();
};

// Both sides times the factor, rounded to the nearest integer (halves up).
QSize scaleSize(const QSize& size, double factor);
