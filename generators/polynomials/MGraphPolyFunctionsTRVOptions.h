#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;

// The options of "Graphs, real zeros, and end behavior of polynomial
// functions" after the multiple-choice flag, in stored order, each a 32-bit
// flag.
struct MGraphPolyFunctionsTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    int useDegree2 = 0;
    int useDegree3 = 1;
    int useDegree4 = 1;
    int useDegree5 = 0;
    // With graphing: an empty grid to draw on, the answer drawn over it.
    int provideBlankGraph = 1;
    int graphFunction = 1;
    int stateTurns = 0;
    int findZeros = 0;
    int stateCrosses = 0;
    int stateBounces = 0;
    int describeEndBehavior = 0;
    // Without graphing: the question shows the graph.
    int provideFunctionGraph = 0;

    template <class F> void forEachField(F&& visit)
    {
        for (int* field : {&useDegree2, &useDegree3, &useDegree4, &useDegree5, &provideBlankGraph,
                           &graphFunction, &stateTurns, &findZeros, &stateCrosses, &stateBounces,
                           &describeEndBehavior, &provideFunctionGraph})
            visit(*field);
    }
    // The statements asked (0 to 5).
    int statementCount() const
    {
        return stateTurns + findZeros + stateCrosses + stateBounces + describeEndBehavior;
    }
    bool asksZeros() const { return findZeros || stateCrosses || stateBounces; }
    // Every flag 0 or 1, then the dialog's rules (applyRules).
    void normalise();
    // The rules the dialog keeps: a degree (2 when none), something to do
    // (the graph when nothing else), the blank graph only with graphing and
    // the given graph only without. True when a field changed.
    bool applyRules();
    bool operator==(const MGraphPolyFunctionsTRVOptionsRecord& other) const;
};

// The options dialog of the polynomial graphs: the degrees, the graphs given
// and what the student does.
class MGraphPolyFunctionsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MGraphPolyFunctionsTRVOptions(QWidget* parent = nullptr);
    ~MGraphPolyFunctionsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // The rules, the boxes' enabling, then the samples.
    void optionsChanged() override;

    MGraphPolyFunctionsTRVOptionsRecord record;

    // Degrees 2 to 5.
    QCheckBox* degreeBoxes[4] = {nullptr, nullptr, nullptr, nullptr};
    QCheckBox* blankGraphBox = nullptr;
    QCheckBox* functionGraphBox = nullptr;
    QCheckBox* graphBox = nullptr;
    QCheckBox* turnsBox = nullptr;
    QCheckBox* zerosBox = nullptr;
    QCheckBox* crossesBox = nullptr;
    QCheckBox* bouncesBox = nullptr;
    QCheckBox* endBehaviorBox = nullptr;

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_degreesGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
