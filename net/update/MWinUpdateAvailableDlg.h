#pragma once

#include "document/widgets/MFixedSizeDialog.h"

#include <memory>

class QCheckBox;
class QDialogButtonBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

struct MWinUpdateAvailableDlgForm
{
    QVBoxLayout* verticalLayout;
    QHBoxLayout* horizontalLayout;
    QLabel* newVersion;
    QLabel* details;
    QLabel* currentVersion;
    QCheckBox* stopAutoChecks;
    QDialogButtonBox* buttonBox;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// Tells that a newer version exists, offers "Update Now" (the update
// wizard) and turning the automatic check off. The check box's choice is
// kept whichever button closes the dialog.
class MWinUpdateAvailableDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MWinUpdateAvailableDlg(QWidget* parent);
    ~MWinUpdateAvailableDlg() override;

    void setVersion(const QString& versionText);
    MWinUpdateAvailableDlgForm* form() const { return ui.get(); }

public slots:
    void on_details_linkActivated(const QString& link);

private:
    std::unique_ptr<MWinUpdateAvailableDlgForm> ui;
};
