#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// The options of "Logarithms and exponents as inverses" after the
// multiple-choice flag, in the order the file stores them.
struct MLogInversesOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kBase10 = 0;
    static constexpr int kBaseE = 1;
    static constexpr int kBase10OrE = 2;
    static constexpr int kAnyBase = 3;
    // What the question gives.
    static constexpr int kGivenLog = 0;
    static constexpr int kGivenExponential = 1;
    static constexpr int kMaxSteps = 6;
    // With the exponential given only the three inner steps are drawn.
    static constexpr int kMaxStepsExponential = 4;

    int numParts = 2;
    int base = kAnyBase;
    int complexity = kGivenLog;

    template <class F> void forEachField(F&& visit)
    {
        visit(numParts);
        visit(base);
        visit(complexity);
    }
    // Values out of range take their defaults; then the slider's limit for
    // the exponential given.
    void normalise();
    // The step limit of the complexity; true when numParts changed.
    bool limitNumParts();
    bool operator==(const MLogInversesOptionsRecord& o) const
    {
        return numParts == o.numParts && base == o.base && complexity == o.complexity;
    }
};

// The options dialog of "Logarithms and exponents as inverses": the number
// of steps, the base, and which of the two functions the question gives.
class MLogInversesTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MLogInversesTRVOptions(QWidget* parent = nullptr);
    ~MLogInversesTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // The slider runs 1 to 6 with the logarithm given, 1 to 4 with the
    // exponential given.
    void optionsChanged() override;
    void limitNumParts();

    MLogInversesOptionsRecord record;

    QSlider* stepsSlider = nullptr;
    QRadioButton* baseButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    QRadioButton* complexityButtons[2] = {nullptr, nullptr};

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QLabel* m_simpleLabel = nullptr;
    QLabel* m_complicatedLabel = nullptr;
    QGroupBox* m_baseGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
