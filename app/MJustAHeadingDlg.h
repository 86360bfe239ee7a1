#pragma once

#include "document/widgets/MFixedSizeDialog.h"

#include <memory>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QVBoxLayout;

// "Not a Topic": shown when the teacher activates a heading of the topic
// list while the preference "WarnOnHeadingClick" is on. Accepting it with
// "Don't show this again" checked turns the warning off (and saves the
// preferences); closing it otherwise changes nothing.
class MJustAHeadingDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MJustAHeadingDlg(QWidget* parent = nullptr);
    ~MJustAHeadingDlg() override;

    struct Form
    {
        QVBoxLayout* verticalLayout;
        QLabel* label;
        QCheckBox* dontShowAgain;
        QDialogButtonBox* buttonBox;
    };
    const Form& form() const { return *m_form; }

public slots:
    void on_MJustAHeadingDlg_accepted();

private:
    std::unique_ptr<Form> m_form;
};
