#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Logarithmic equations, hard" after the multiple-choice
// flag, in the order they are stored (not the dialog's order).
struct MLogEquationsHardTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // 0 base 10, 1 base e, 2 10 or e, 3 any base.
    int base = 3;
    // 0 rounded to ten-thousandths, 1 exact.
    int precision = 1;
    int extraneous = 1;
    int integersOnly = 1;
    // Steps inside the logs: 0 none, 1 some, 2 many, 3 don't care.
    int stepsInside = 1;
    // The kinds of equation the properties lead to.
    int linear = 1;
    int rational = 1;
    int quadratic = 1;

    template <class F> void forEachField(F&& visit)
    {
        visit(base);
        visit(precision);
        visit(extraneous);
        visit(integersOnly);
        visit(stepsInside);
        visit(linear);
        visit(rational);
        visit(quadratic);
    }
    // Values the radio groups do not have take the defaults; then the
    // dialog's rules (applyRules).
    void normalise();
    // At least one kind (linear when none); integers only for exact answers
    // or without linear problems; without linear problems some steps; no
    // extraneous roots without rational or quadratic problems.
    void applyRules();
    bool operator==(const MLogEquationsHardTRVOptionsRecord& o) const
    {
        return base == o.base && precision == o.precision && extraneous == o.extraneous &&
               integersOnly == o.integersOnly && stepsInside == o.stepsInside &&
               linear == o.linear && rational == o.rational && quadratic == o.quadratic;
    }
};

// The options dialog of "Logarithmic equations, hard".
class MLogEquationsHardTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MLogEquationsHardTRVOptions(QWidget* parent = nullptr);
    ~MLogEquationsHardTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;
    void updateControls();

    MLogEquationsHardTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* baseGroup = nullptr;
    QRadioButton* baseButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    QGroupBox* precisionGroup = nullptr;
    QRadioButton* precisionButtons[2] = {nullptr, nullptr};
    QGroupBox* stepsGroup = nullptr;
    QRadioButton* stepsButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    QCheckBox* extraneousBox = nullptr;
    QCheckBox* integersBox = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QCheckBox* linearBox = nullptr;
    QCheckBox* rationalBox = nullptr;
    QCheckBox* quadraticBox = nullptr;

private:
    void retranslateUi();
};
