#pragma once

#include <QDialog>

struct MDataExchange;

// The base of the options dialogs: a dialog whose option values live in plain
// member variables and reach the controls through the data exchange
// (MDataExchange.h). Accepting the dialog saves the controls into the
// variables before its modal run returns; rejecting saves nothing. A dialog
// that ends with another result saves explicitly before it closes.
class MMFCDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MMFCDialog(QWidget* parent = nullptr);
    ~MMFCDialog() override;

    // Runs DoDataExchange in one direction: true saves the controls into the
    // variables, false loads the variables into the controls.
    virtual void UpdateData(bool save);
    // Empty here; a dialog's override calls it first, then one exchange
    // function per bound control.
    virtual void DoDataExchange(MDataExchange* dx);

protected slots:
    void onAccepted();
};
