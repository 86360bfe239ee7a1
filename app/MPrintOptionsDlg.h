#pragma once

#include "document/widgets/MFixedSizeDialog.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

// "Printing Options": what to print (the assignment, its answers or both),
// the form of the answers, how many versions and how each further version
// varies. The choices but the number of versions and "Save each new version"
// carry over to the next print in the settings group "PrintOptions".
class MPrintOptionsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MPrintOptionsDlg(QWidget* parent = nullptr);
    ~MPrintOptionsDlg() override;

    struct Form
    {
        QVBoxLayout* verticalLayout;
        QComboBox* toPrint;
        QComboBox* ansFormat;
        QFrame* frame;
        QLabel* label;
        QLineEdit* numVersions;
        QGroupBox* variationBox;
        QGridLayout* gridLayout;
        QCheckBox* scrambleChoices;
        QCheckBox* scrambleQuestions;
        QComboBox* scrambleType;
        QCheckBox* regenQuestions;
        QCheckBox* saveVersions;
        QDialogButtonBox* buttonBox;
    };
    const Form& form() const { return *m_form; }

    // 1 to 99; 1 when the field holds no number.
    int numVersions() const;
    // 0 answer sheet, 1 the sheet with odd-numbered questions only, 2
    // answers in context, 3 no answers.
    int answerMode() const;
    bool printAssignment() const;
    bool saveVersions() const;
    // 0x01 regenerate, 0x02 scramble choices, then one of 0x04 within each
    // set, 0x08 by directions, 0x10 across the assignment.
    int variationFlags() const;

public slots:
    void loadOptions();
    void storeOptions();
    void on_toPrint_currentIndexChanged(int index);
    void on_numVersions_textChanged(const QString& text);

private:
    std::unique_ptr<Form> m_form;
};
