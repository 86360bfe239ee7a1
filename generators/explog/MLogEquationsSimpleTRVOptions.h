#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The options of "Logarithmic equations, simple" after the multiple-choice
// flag, in the order they are stored.
struct MLogEquationsSimpleTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kLinear = 0;
    static constexpr int kQuadratic = 1;
    static constexpr int kMultiStep = 2;

    // 0 base 10, 1 base e, 2 10 or e, 3 any base.
    int base = 3;
    // 0 rounded to ten-thousandths, 1 exact.
    int precision = 1;
    int complexity = kLinear;
    // Steps of multi-step problems inside and outside the log: 0 to 2.
    int stepsInside = 1;
    int stepsOutside = 1;
    int extraneous = 1;
    int integersOnly = 1;

    template <class F> void forEachField(F&& visit)
    {
        visit(base);
        visit(precision);
        visit(complexity);
        visit(stepsInside);
        visit(stepsOutside);
        visit(extraneous);
        visit(integersOnly);
    }
    // Values the radio groups do not have take the defaults; then the
    // dialog's rules (updateControls).
    void normalise();
    // Exact answers and quadratic problems use integers only; quadratic
    // problems are exact; multi-step problems have no extraneous solution.
    void applyRules();
    bool operator==(const MLogEquationsSimpleTRVOptionsRecord& o) const
    {
        return base == o.base && precision == o.precision && complexity == o.complexity &&
               stepsInside == o.stepsInside && stepsOutside == o.stepsOutside &&
               extraneous == o.extraneous && integersOnly == o.integersOnly;
    }
};

// The options dialog of "Logarithmic equations, simple".
class MLogEquationsSimpleTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MLogEquationsSimpleTRVOptions(QWidget* parent = nullptr);
    ~MLogEquationsSimpleTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;
    void updateControls();

    MLogEquationsSimpleTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* baseGroup = nullptr;
    QRadioButton* baseButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    QGroupBox* precisionGroup = nullptr;
    QRadioButton* precisionButtons[2] = {nullptr, nullptr};
    QCheckBox* extraneousBox = nullptr;
    QCheckBox* integersBox = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* complexityButtons[3] = {nullptr, nullptr, nullptr};
    QLabel* insideLabel = nullptr;
    QLabel* outsideLabel = nullptr;
    QRadioButton* insideButtons[3] = {nullptr, nullptr, nullptr};
    QRadioButton* outsideButtons[3] = {nullptr, nullptr, nullptr};

private:
    void retranslateUi();
};
