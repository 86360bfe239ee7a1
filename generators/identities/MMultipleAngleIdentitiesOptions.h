#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Multiple-Angle Identities" after the multiple-choice
// flag, visited in the order the file stores them.
struct MMultipleAngleOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // Units.
    static constexpr int kDegrees = 0;
    static constexpr int kRadians = 1;
    static constexpr int kEither = 2;
    // Multiplier.
    static constexpr int kDoubleAngle = 0;
    static constexpr int kHalfAngle = 1;
    // Complexity.
    static constexpr int kExactValue = 0;
    static constexpr int kGivenRatio = 1;
    static constexpr int kVerifyEasy = 2;
    static constexpr int kVerifyMedium = 3;
    static constexpr int kVerifyHard = 4;

    bool sine = true;
    bool cosine = true;
    bool tangent = true;
    int units = kDegrees;
    int multiplier = kEither;
    int complexity = kGivenRatio;

    template <class F> void forEachField(F&& visit)
    {
        visit(sine);
        visit(cosine);
        visit(tangent);
        visit(units);
        visit(multiplier);
        visit(complexity);
    }
    // Indexes outside their groups take their defaults; with no function
    // on, sine is.
    void normalise();
    bool isVerification() const { return complexity >= kVerifyEasy; }
    bool operator==(const MMultipleAngleOptionsRecord& other) const
    {
        return sine == other.sine && cosine == other.cosine && tangent == other.tangent &&
               units == other.units && multiplier == other.multiplier &&
               complexity == other.complexity;
    }
};

// The options dialog of "Multiple-Angle Identities": units, functions,
// double- or half-angle, and the kind of question.
class MMultipleAngleIdentitiesOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MMultipleAngleIdentitiesOptions(QWidget* parent = nullptr);
    ~MMultipleAngleIdentitiesOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // Sine comes back on when every function is off; units for the kinds
    // with angles, the multiplier for given ratios; a verification asks
    // every function, one sample, free response. Then the samples are made
    // again.
    void optionsChanged() override;

    MMultipleAngleOptionsRecord record;

    QCheckBox* functionBoxes[3] = {nullptr, nullptr, nullptr};
    QRadioButton* unitButtons[3] = {nullptr, nullptr, nullptr};
    QRadioButton* multiplierButtons[3] = {nullptr, nullptr, nullptr};
    QRadioButton* complexityButtons[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    QGroupBox* unitsGroup = nullptr;
    QGroupBox* functionsGroup = nullptr;
    QGroupBox* multiplierGroup = nullptr;

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
