#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// The options of "Evaluating logarithms" after the multiple-choice flag, in
// the order the file stores them.
struct MEvaluateLogsOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kExact = 0;
    static constexpr int kApproximate = 1;
    static constexpr int kBase10 = 0;
    static constexpr int kBaseE = 1;
    static constexpr int kBase10OrE = 2;
    static constexpr int kAnyBase = 3;
    static constexpr int kMaxRange = 13;

    int complexity = kExact;
    int includeUndefined = 0;
    // Only approximate questions choose their base.
    int baseChoice = kAnyBase;
    // The slider position; largestNumber gives the number it stands for.
    int numRange = 4;
    int allowFractions = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(complexity);
        visit(includeUndefined);
        visit(baseChoice);
        visit(numRange);
        visit(allowFractions);
    }
    // Indexes and the slider out of range take their defaults, check boxes 0
    // or 1; exact questions take any base, as the dialog forces.
    void normalise();
    bool operator==(const MEvaluateLogsOptionsRecord& o) const
    {
        return complexity == o.complexity && includeUndefined == o.includeUndefined &&
               baseChoice == o.baseChoice && numRange == o.numRange &&
               allowFractions == o.allowFractions;
    }
};

// The largest number of a slider position: 0 -> 3 up to 12 -> 15, 13 -> 20;
// any other position gives 13.
int largestNumber(int sliderPosition);

// The options dialog of "Evaluating logarithms": the size of the numbers,
// the base of approximate questions, undefined expressions, fractional
// answers, and exact or approximate values.
class MEvaluateLogsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MEvaluateLogsTRVOptions(QWidget* parent = nullptr);
    ~MEvaluateLogsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // The range label follows the slider; exact questions take any base
    // (the base buttons greyed), approximate ones grey the fractions box
    // and keep its value.
    void optionsChanged() override;

    MEvaluateLogsOptionsRecord record;

    QSlider* rangeSlider = nullptr;
    QLabel* rangeLabel = nullptr;
    QRadioButton* baseButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    QGroupBox* baseGroup = nullptr;
    QCheckBox* undefinedBox = nullptr;
    QCheckBox* fractionsBox = nullptr;
    QRadioButton* complexityButtons[2] = {nullptr, nullptr};

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QLabel* m_sizeCaption = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
