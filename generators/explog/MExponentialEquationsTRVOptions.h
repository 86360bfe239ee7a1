#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Exponential equations requiring logarithms" after the
// multiple-choice flag, in the order they are stored.
struct MExponentialEquationsTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // 0 base 10, 1 base e, 2 10 or e, 3 any base.
    int base = 3;
    // 0 rounded to ten-thousandths, 1 exact.
    int precision = 0;
    // Steps inside the exponent (c and d) and outside it (a and k): 0 to 2.
    int stepsInside = 1;
    int stepsOutside = 1;
    int noSolution = 0;
    int integersOnly = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(base);
        visit(precision);
        visit(stepsInside);
        visit(stepsOutside);
        visit(noSolution);
        visit(integersOnly);
    }
    // Values the radio groups do not have take the defaults; exact answers
    // use integers only, as the dialog rules.
    void normalise();
    bool operator==(const MExponentialEquationsTRVOptionsRecord& o) const
    {
        return base == o.base && precision == o.precision && stepsInside == o.stepsInside &&
               stepsOutside == o.stepsOutside && noSolution == o.noSolution &&
               integersOnly == o.integersOnly;
    }
};

// The options dialog of "Exponential equations requiring logarithms".
// Exact answers check and lock "Only use integers in problems".
class MExponentialEquationsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MExponentialEquationsTRVOptions(QWidget* parent = nullptr);
    ~MExponentialEquationsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;
    void updateIntegersOnly();

    MExponentialEquationsTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* baseGroup = nullptr;
    QRadioButton* baseButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    QGroupBox* precisionGroup = nullptr;
    QRadioButton* precisionButtons[2] = {nullptr, nullptr};
    QCheckBox* noSolutionBox = nullptr;
    QCheckBox* integersBox = nullptr;
    QGroupBox* insideGroup = nullptr;
    QRadioButton* insideButtons[3] = {nullptr, nullptr, nullptr};
    QGroupBox* outsideGroup = nullptr;
    QRadioButton* outsideButtons[3] = {nullptr, nullptr, nullptr};

private:
    void retranslateUi();
};
