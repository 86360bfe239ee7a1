#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Angles and angle measure" after the multiple-choice flag,
// visited in the order the file stores them.
struct MTrigAnglesOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // Units.
    static constexpr int kDegrees = 0;
    static constexpr int kRadians = 1;
    static constexpr int kEither = 2;
    // How the angle is given.
    static constexpr int kFigure = 0;
    static constexpr int kText = 1;
    // Question types.
    static constexpr int kQuadrant = 0;
    static constexpr int kMeasure = 1;
    static constexpr int kSketch = 2;
    static constexpr int kReference = 3;

    int units = kDegrees;
    // Only reference-angle questions choose; the others have their own.
    int given = kFigure;
    int questionType = kMeasure;
    // Angles beyond one turn either way.
    int includeLarge = 1;

    template <class F> void forEachField(F&& visit)
    {
        visit(units);
        visit(given);
        visit(questionType);
        visit(includeLarge);
    }
    // Radio indexes out of range take their defaults, the check box 0 or 1;
    // then the form the question type needs (fixGiven).
    void normalise();
    // A measure to find is shown as a figure; a quadrant or a sketch asks
    // about a measure given in text. True when the field changed.
    bool fixGiven();
    bool operator==(const MTrigAnglesOptionsRecord& other) const
    {
        return units == other.units && given == other.given && questionType == other.questionType &&
               includeLarge == other.includeLarge;
    }
};

// The options dialog of "Angles and angle measure": units, how the angle is
// given (chosen only for reference angles), angles beyond one turn, and the
// kind of question. The quadrant question is not offered here; sets read
// from files may still ask it.
class MTrigAnglesOptionsTRV : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MTrigAnglesOptionsTRV(QWidget* parent = nullptr);
    ~MTrigAnglesOptionsTRV() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // "Given" follows the kind of question, then the samples are made again.
    void optionsChanged() override;

    MTrigAnglesOptionsRecord record;

    QRadioButton* unitButtons[3] = {nullptr, nullptr, nullptr};
    QRadioButton* givenButtons[2] = {nullptr, nullptr};
    QCheckBox* largeBox = nullptr;
    QRadioButton* typeButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    QGroupBox* givenGroup = nullptr;

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_unitsGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
