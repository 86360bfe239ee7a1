#pragma once

#include "document/widgets/MFixedSizeDialog.h"

class QLabel;
class QPlainTextEdit;
class Section;

// A message with a collapsible "Details" text below it and an OK button:
// for failures whose technical account helps support but would only
// confuse at first sight. The dialog follows the section's height.
class MMessageWithDetailsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    MMessageWithDetailsDlg(const QString& message, const QString& details,
                           const QString& title, QWidget* parent = nullptr);
    ~MMessageWithDetailsDlg() override;

    Section* detailsSection() const { return m_section; }

private:
    QLabel* m_message;
    Section* m_section;
    QPlainTextEdit* m_details;
};
