#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Product-to-Sum Identities" after the multiple-choice flag,
// visited in the order the file stores them.
struct MProductToSumOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // Units.
    static constexpr int kDegrees = 0;
    static constexpr int kRadians = 1;
    static constexpr int kEither = 2;
    // Angles.
    static constexpr int kNumeric = 0;
    static constexpr int kAlgebraic = 1;
    // Complexity.
    static constexpr int kProductToSum = 0;
    static constexpr int kSumToProduct = 1;
    static constexpr int kExactValue = 2;

    bool positiveArgumentsOnly = true;
    int units = kEither;
    int angles = kEither;
    int complexity = kProductToSum;

    template <class F> void forEachField(F&& visit)
    {
        visit(positiveArgumentsOnly);
        visit(units);
        visit(angles);
        visit(complexity);
    }
    // Indexes outside their groups take their defaults.
    void normalise();
    // What the dialog shows for these values: the units only matter for
    // exact values (degrees otherwise), and exact values take numeric
    // angles and keep negative arguments. True when a field changed.
    bool applyDialogRules();
    bool operator==(const MProductToSumOptionsRecord& other) const
    {
        return positiveArgumentsOnly == other.positiveArgumentsOnly && units == other.units &&
               angles == other.angles && complexity == other.complexity;
    }
};

// The options dialog of "Product-to-Sum Identities": units, the kind of
// angles, positive arguments in the answer, and the kind of question.
class MProductToSumIdentitiesOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MProductToSumIdentitiesOptions(QWidget* parent = nullptr);
    ~MProductToSumIdentitiesOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // Exact values take numeric angles in any unit; the other kinds take
    // degrees. Then the samples are made again.
    void optionsChanged() override;

    MProductToSumOptionsRecord record;

    QRadioButton* unitButtons[3] = {nullptr, nullptr, nullptr};
    QRadioButton* angleButtons[3] = {nullptr, nullptr, nullptr};
    QCheckBox* positiveBox = nullptr;
    QRadioButton* complexityButtons[3] = {nullptr, nullptr, nullptr};
    QGroupBox* unitsGroup = nullptr;
    QGroupBox* anglesGroup = nullptr;

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
