#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// The options of "Properties of logarithms" after the multiple-choice flag,
// in the order the file stores them.
struct MLogPropertiesOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kMaxLevel = 3;
    static constexpr int kBase10 = 0;
    static constexpr int kBaseE = 1;
    static constexpr int kBase10OrE = 2;
    static constexpr int kAnyBase = 3;
    static constexpr int kNumeric = 0;
    static constexpr int kAlgebraic = 1;
    static constexpr int kEither = 2;
    static constexpr int kExpand = 0;
    static constexpr int kCondense = 1;

    // The template level, from "Simple" (0) to "Complicated" (3).
    int numParts = 2;
    int base = kAnyBase;
    int type = kEither;
    int complexity = kExpand;

    template <class F> void forEachField(F&& visit)
    {
        visit(numParts);
        visit(base);
        visit(type);
        visit(complexity);
    }
    // Values out of range take their defaults: a level the templates lack
    // would leave the logarithm unbuilt.
    void normalise();
    bool operator==(const MLogPropertiesOptionsRecord& o) const
    {
        return numParts == o.numParts && base == o.base && type == o.type &&
               complexity == o.complexity;
    }
};

// The options dialog of "Properties of logarithms": the template level, the
// base, numbers or letters, and expanding or condensing.
class MLogPropertiesTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MLogPropertiesTRVOptions(QWidget* parent = nullptr);
    ~MLogPropertiesTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // No control depends on another: the samples are made again.
    void optionsChanged() override;

    MLogPropertiesOptionsRecord record;

    QSlider* levelSlider = nullptr;
    QRadioButton* baseButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    QRadioButton* typeButtons[3] = {nullptr, nullptr, nullptr};
    QRadioButton* complexityButtons[2] = {nullptr, nullptr};

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QLabel* m_simpleLabel = nullptr;
    QLabel* m_complicatedLabel = nullptr;
    QGroupBox* m_baseGroup = nullptr;
    QGroupBox* m_typeGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
