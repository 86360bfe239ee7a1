#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Right triangle trig: Finding ratios" after the
// multiple-choice flag.
struct MRightTriTrigRatiosOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // Complexities.
    static constexpr int kAngleMeasure = 0;
    static constexpr int kDiagram = 1;
    static constexpr int kMeasurements = 2;
    static constexpr int kOtherRatio = 3;

    // Sine, cosine, tangent, cosecant, secant, cotangent.
    int ratioEnabled[6] = {1, 1, 1, 1, 1, 1};
    // Angle questions: 0 degrees, 1 radians, 2 either.
    int angleUnits = 0;
    // Diagram and measurement questions: 0 two sides, 1 all three.
    int givenSides = 0;
    int complexity = kDiagram;

    template <class F> void forEachField(F&& visit)
    {
        for (int& enabled : ratioEnabled)
            visit(enabled);
        visit(angleUnits);
        visit(givenSides);
        visit(complexity);
    }
    // Radio indexes out of range take their defaults, check boxes 0 or 1;
    // then the ratios as the dialog keeps them (fixRatios).
    void normalise();
    // At least one ratio, and two for "another ratio" questions: sine is
    // enabled when none is, then sine or else cosine when a second is
    // needed. True when a ratio was enabled.
    bool fixRatios();
    int enabledRatioCount() const;
    bool operator==(const MRightTriTrigRatiosOptionsRecord& other) const;
};

// The options dialog of "Right triangle trig: Finding ratios": the ratios
// to ask for, the units of angle questions, how many sides diagrams and
// measurements give, and the kind of question. The units apply only to
// angle questions and the sides only to diagrams and measurements, so the
// other groups are disabled; the ratios always keep the one or two that the
// kind of question needs.
class MRightTriTrigRatiosOptionsTRV : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MRightTriTrigRatiosOptionsTRV(QWidget* parent = nullptr);
    ~MRightTriTrigRatiosOptionsTRV() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // Brings the controls in line with the options (enabling, the ratios
    // the kind of question needs), then the samples.
    void optionsChanged() override;
    void updateControls();

    MRightTriTrigRatiosOptionsRecord record;

    QCheckBox* ratioBoxes[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    QGroupBox* unitsGroup = nullptr;
    QRadioButton* unitButtons[3] = {nullptr, nullptr, nullptr};
    QGroupBox* givenGroup = nullptr;
    QRadioButton* givenButtons[2] = {nullptr, nullptr};
    QRadioButton* complexityButtons[4] = {nullptr, nullptr, nullptr, nullptr};

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_ratiosGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
