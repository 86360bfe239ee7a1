#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Graphing trig functions" after the multiple-choice flag,
// visited in the order the file stores them (the blank-graph flag sits among
// the requests there).
struct MGraphTrigOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // 0 degrees, 1 radians.
    int radianMode = 0;
    // Which of a, b, c and d in a f(b theta + c) + d may differ from 1, 1,
    // 0 and 0.
    int changeAmplitude = 1;
    int changePeriod = 1;
    int changePhase = 1;
    int changeVertical = 0;
    // b may be negative.
    int allowNegativeFactor = 0;
    int useSin = 1;
    int useCos = 1;
    int useTan = 0;
    int useCsc = 0;
    int useSec = 0;
    int useCot = 0;
    // The student graphs the function; otherwise only the requested
    // properties are asked for.
    int drawGraph = 1;
    int askAmplitude = 0;
    int askPeriod = 0;
    int askPhaseShift = 0;
    int askVerticalShift = 0;
    int askTransformations = 0;
    int askMinMax = 0;
    int askAsymptotes = 0;
    // The question carries a blank graph to draw on.
    int giveBlankGraph = 1;
    // Graph window: 0 mostly positive angles, 1 balanced around 0.
    int domainMode = 0;

    template <class F> void forEachField(F&& visit)
    {
        for (int* field : {&radianMode,
                           &changeAmplitude,
                           &changePeriod,
                           &changePhase,
                           &changeVertical,
                           &allowNegativeFactor,
                           &useSin,
                           &useCos,
                           &useTan,
                           &useCsc,
                           &useSec,
                           &useCot,
                           &drawGraph,
                           &askAmplitude,
                           &askPeriod,
                           &giveBlankGraph,
                           &askPhaseShift,
                           &askVerticalShift,
                           &askTransformations,
                           &askMinMax,
                           &askAsymptotes,
                           &domainMode})
            visit(*field);
    }
    // The flags of the six functions, by function code.
    bool functionEnabled(int code) const;
    // Radio indexes out of range take their defaults, check boxes 0 or 1;
    // then the dialog's rules (applyRules).
    void normalise();
    // The rules the dialog keeps: a function to draw (sine when none), no
    // transformations to describe without a change, something to do (the
    // graph when nothing else), no blank graph without graphing. True when a
    // field changed.
    bool applyRules();
    bool operator==(const MGraphTrigOptionsRecord& other) const;
};

// The options dialog of "Graphing trig functions": the functions, the
// changes from the basic function, the unit and the graph window, and what
// the student does (graph, state properties, describe transformations).
class MGraphTrigOptionsTRV : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MGraphTrigOptionsTRV(QWidget* parent = nullptr);
    ~MGraphTrigOptionsTRV() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;
    // Brings the options and the controls in line with the rules.
    void validateOptions();

    MGraphTrigOptionsRecord record;

    // Sine ... cotangent.
    QCheckBox* functionBoxes[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    // Amplitude, period, phase, vertical.
    QCheckBox* changeBoxes[4] = {nullptr, nullptr, nullptr, nullptr};
    QRadioButton* unitButtons[2] = {nullptr, nullptr};
    QRadioButton* domainButtons[2] = {nullptr, nullptr};
    QCheckBox* negativeBox = nullptr;
    QCheckBox* graphBox = nullptr;
    QCheckBox* blankGraphBox = nullptr;
    QCheckBox* amplitudeBox = nullptr;
    QCheckBox* periodBox = nullptr;
    QCheckBox* phaseShiftBox = nullptr;
    QCheckBox* verticalShiftBox = nullptr;
    QCheckBox* transformationsBox = nullptr;
    QCheckBox* minMaxBox = nullptr;
    QCheckBox* asymptotesBox = nullptr;

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_functionsGroup = nullptr;
    QGroupBox* m_includeGroup = nullptr;
    QGroupBox* m_unitsGroup = nullptr;
    QGroupBox* m_domainGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
