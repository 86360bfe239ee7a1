#pragma once

#include "document/widgets/MFixedSizeDialog.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QDialogButtonBox;
class QIntValidator;
class QLabel;
class QLineEdit;
class QRadioButton;

// "Change Assignment Length": the total number of questions the worksheet
// is scaled to. OK is enabled only for a number within the limits; once a
// number below the minimum has been typed the minimum is shown.
class MQueryNumQuestionsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MQueryNumQuestionsDlg(QWidget* parent = nullptr);
    ~MQueryNumQuestionsDlg() override;

    // The limits, and the current total shown selected.
    void setValues(int minimum, int current, int maximum);
    // The typed number; 0 when it is not one.
    int value() const;

    QLineEdit* numQuestions() const { return m_numQuestions; }
    QLabel* errorMessage() const { return m_errorMsg; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

public slots:
    void on_numQuestions_textChanged(const QString& text);

private:
    QLabel* m_label;
    QLineEdit* m_numQuestions;
    QLabel* m_errorMsg;
    QDialogButtonBox* m_buttonBox;
    QIntValidator* m_validator;
    bool m_showMinimum = false;
};

// "Assignment Length": the worksheet cannot be as short as wanted. Ends with
// 911 (round up to whole pages), 910 (keep the shortest length) or 0.
class MQueryLengthDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    static constexpr int kRoundUp = 911;
    static constexpr int kKeepShortest = 910;

    explicit MQueryLengthDlg(QWidget* parent = nullptr);
    ~MQueryLengthDlg() override;

    void setPageCounts(double shortest, int roundedUp);

    QLabel* label() const { return m_label; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

public slots:
    void onButtonClicked(QAbstractButton* button);

private:
    QLabel* m_label;
    QDialogButtonBox* m_buttonBox;
};

// "Merge Method": group similar topics together, or place the worksheets
// end to end, optionally remembered.
class MQueryMergeBehaviorDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MQueryMergeBehaviorDlg(QWidget* parent = nullptr);
    ~MQueryMergeBehaviorDlg() override;

    // 1 for end to end, else 0.
    int appendChosen() const;
    // The "MergeMethod" preference: 2 (keep asking) unless "Always do it this
    // way" is ticked, else appendChosen.
    int methodToRemember() const;

    QRadioButton* organizeButton() const { return m_organize; }
    QRadioButton* appendButton() const { return m_append; }
    QCheckBox* rememberBox() const { return m_remember; }

private:
    QRadioButton* m_organize;
    QRadioButton* m_append;
    QButtonGroup* m_buttonGroup;
    QCheckBox* m_remember;
};
