#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"
#include "object/CString.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Limits at kinks and jumps" after the question type (the
// multiple-choice flag).
struct MLimitsAtKinksJumpsTRVOptionsRecord
{
    static constexpr qint32 kVersion = 2;
    static constexpr int kOneSided = 0;
    static constexpr int kTwoSided = 1;
    static constexpr int kEitherSide = 2;
    static constexpr int kJumps = 0;
    static constexpr int kKinks = 1;
    static constexpr int kJumpsOrKinks = 2;

    // No control sets it; kept as stored.
    int m_nSpare = 0;
    // No control either; every preset writes "5".
    CString m_strRange = CString("5");
    int m_bHalfValues = 0;
    int m_bBlankGraph = 0;
    int m_nLimitSides = kOneSided;
    int m_nJumpOrKink = kJumps;
    int m_bAbsoluteValue = 1;
    int m_bGreatestInteger = 1;
    int m_bPiecewise = 1;
    int m_bExponential = 0;
    int m_bFunctionGraph = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(m_nSpare);
        visit(m_strRange);
        visit(m_bHalfValues);
        visit(m_bBlankGraph);
        visit(m_nLimitSides);
        visit(m_nJumpOrKink);
        visit(m_bAbsoluteValue);
        visit(m_bGreatestInteger);
        visit(m_bPiecewise);
        visit(m_bExponential);
        visit(m_bFunctionGraph, MFromVersion{2});
    }
    // Sets of the first version had one graph flag for both graphs.
    void upgradeFrom(qint32 storedVersion);
    // Check boxes 0 or 1, radio indexes among their buttons, the dialog's
    // rules: kinks alone keep the greatest integer and the exponential off,
    // some function (piecewise) stays, no function graph without the blank
    // one. The range text stays as it is.
    void normalise();
    bool anyFunction() const;
    bool operator==(const MLimitsAtKinksJumpsTRVOptionsRecord& other) const;
};

// The options dialog of "Limits at kinks and jumps": the functions, the
// graphs, the sides of the limit and jumps or kinks.
class MLimitsAtKinksJumpsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MLimitsAtKinksJumpsTRVOptions(QWidget* parent = nullptr);
    ~MLimitsAtKinksJumpsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MLimitsAtKinksJumpsTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* functionsGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QCheckBox* piecewiseBox = nullptr;
    QCheckBox* greatestIntegerBox = nullptr;
    QCheckBox* absoluteValueBox = nullptr;
    QCheckBox* exponentialBox = nullptr;
    QCheckBox* blankGraphBox = nullptr;
    QCheckBox* functionGraphBox = nullptr;
    QRadioButton* sideButtons[3] = {};
    QRadioButton* jumpKinkButtons[3] = {};

public slots:
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void retranslateUi();
    void validateOptions();
    void applyPreset(int sides, int jumpOrKink);
};
