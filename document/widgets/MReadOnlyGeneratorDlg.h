#pragma once

#include "document/widgets/MFixedSizeDialog.h"
#include "document/widgets/MQueryOptions.h"

class QCheckBox;

// The "options" of a read-only question set: a notice that its questions
// cannot be regenerated here, with an OK button. It makes no samples.
class MReadOnlyGeneratorDlg : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MReadOnlyGeneratorDlg(QWidget* parent = nullptr);
    ~MReadOnlyGeneratorDlg() override;

    void initialUpdate() override;
};

// "Read-Only Questions": shown when an opened document keeps sets that
// cannot be regenerated here. Its "Don't show this again" box starts ticked;
// accepting writes the choice to the preferences.
class MReadOnlyGeneratorWarningDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MReadOnlyGeneratorWarningDlg(QWidget* parent = nullptr);
    ~MReadOnlyGeneratorWarningDlg() override;

    QCheckBox* dontShowAgain() const { return m_dontShow; }

public slots:
    void on_MReadOnlyGeneratorWarningDlg_accepted();

private:
    QCheckBox* m_dontShow;
};
