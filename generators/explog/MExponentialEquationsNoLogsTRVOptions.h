#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Exponential equations not requiring logarithms" after the
// multiple-choice flag.
struct MExponentialEquationsNoLogsTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // "Requires changing bases..." and "Require combining exponents...": 0
    // never, 1 sometimes, 2 always.
    int baseChange = 1;
    int combineExponents = 0;
    int negativeExponents = 1;
    int specialCases = 1;

    template <class F> void forEachField(F&& visit)
    {
        visit(baseChange);
        visit(combineExponents);
        visit(negativeExponents);
        visit(specialCases);
    }
    // Values the radio groups do not have take the defaults.
    void normalise();
    bool operator==(const MExponentialEquationsNoLogsTRVOptionsRecord& o) const
    {
        return baseChange == o.baseChange && combineExponents == o.combineExponents &&
               negativeExponents == o.negativeExponents && specialCases == o.specialCases;
    }
};

// The options dialog of "Exponential equations not requiring logarithms".
// It keeps the base's optionsChanged: no control depends on another.
class MExponentialEquationsNoLogsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MExponentialEquationsNoLogsTRVOptions(QWidget* parent = nullptr);
    ~MExponentialEquationsNoLogsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    MExponentialEquationsNoLogsTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QCheckBox* negativeBox = nullptr;
    QCheckBox* specialBox = nullptr;
    QGroupBox* baseChangeGroup = nullptr;
    QRadioButton* baseChangeButtons[3] = {nullptr, nullptr, nullptr};
    QGroupBox* combineGroup = nullptr;
    QRadioButton* combineButtons[3] = {nullptr, nullptr, nullptr};

private:
    void retranslateUi();
};
