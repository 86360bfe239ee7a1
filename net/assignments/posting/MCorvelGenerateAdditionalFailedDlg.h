#pragma once

#include "document/widgets/MFixedSizeDialog.h"

#include <QStringList>

class QAbstractButton;
class QDialogButtonBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class Section;

// "Possibilities Exhausted": some sets fell short of their additional
// questions. "Keep trying..." (result 56), OK (1) or Cancel (0), and under
// "Details" the sets still short. Only the buttons end it.
class MCorvelGenerateAdditionalFailedDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    static constexpr int kKeepTrying = 56;

    explicit MCorvelGenerateAdditionalFailedDlg(QWidget* parent = nullptr);
    ~MCorvelGenerateAdditionalFailedDlg() override;

    QLabel* label() const { return m_label; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }
    Section* details() const { return m_details; }
    QPlainTextEdit* detailsText() const { return m_detailsText; }
    const QStringList& warnings() const { return m_warnings; }

public slots:
    void accept() override;
    void reject() override;
    void setNumGenerated(int done, int total);
    void setWarnings(const QStringList& warnings);
    void buttonClicked(QAbstractButton* button);

private:
    QLabel* m_label;
    QDialogButtonBox* m_buttonBox;
    Section* m_details;
    QPlainTextEdit* m_detailsText;
    QStringList m_warnings;
};
