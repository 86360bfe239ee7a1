#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Trig functions of any angle" after the multiple-choice
// flag, visited in the order the file stores them.
struct MTrigRatiosAnyOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // Complexities.
    static constexpr int kExact = 0;
    static constexpr int kRounded = 1;
    static constexpr int kPoint = 2;
    static constexpr int kOneRatio = 3;

    // 0 degrees, 1 radians, 2 either.
    int angleUnits = 0;
    // 0 a figure, 1 text.
    int diagramFormat = 0;
    int complexity = kExact;
    // Sine, cosine, tangent, cosecant, secant, cotangent.
    int useFunction[6] = {1, 1, 1, 1, 1, 1};
    int onlyPositive = 0;
    int lessThanOneRotation = 0;

    template <class F> void forEachField(F&& visit)
    {
        for (int& use : useFunction)
            visit(use);
        visit(angleUnits);
        visit(diagramFormat);
        visit(complexity);
        visit(lessThanOneRotation);
        visit(onlyPositive);
    }
    // Radio indexes out of range take their defaults, check boxes 0 or 1;
    // then the functions as the dialog keeps them (fixFunctions).
    void normalise();
    // One ratio given: all six functions and the text form; otherwise at
    // least one function (sine when none). True when a field changed.
    bool fixFunctions();
    bool operator==(const MTrigRatiosAnyOptionsRecord& other) const;
};

// The options dialog of "Trig functions of any angle": the functions, the
// units, figure or text, positive angles and angles within one turn, and
// the kind of question. Questions that give one ratio ask for all the
// others in text, so the functions and the form are fixed for them.
class MTrigRatiosAnyOptionsTRV : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MTrigRatiosAnyOptionsTRV(QWidget* parent = nullptr);
    ~MTrigRatiosAnyOptionsTRV() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;
    // Brings the controls in line with the options.
    void validateOptions();

    MTrigRatiosAnyOptionsRecord record;

    QCheckBox* functionBoxes[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    QRadioButton* unitButtons[3] = {nullptr, nullptr, nullptr};
    QRadioButton* formatButtons[2] = {nullptr, nullptr};
    QCheckBox* positiveBox = nullptr;
    QCheckBox* smallBox = nullptr;
    QRadioButton* complexityButtons[4] = {nullptr, nullptr, nullptr, nullptr};

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_ratiosGroup = nullptr;
    QGroupBox* m_unitsGroup = nullptr;
    QGroupBox* m_givenGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
