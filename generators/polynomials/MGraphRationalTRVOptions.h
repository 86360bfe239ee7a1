#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Graphs of rational functions" after the multiple-choice
// flag, in stored order, each a 32-bit value.
struct MGraphRationalTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // 0 a / (x - h) + k, 1 general rational functions.
    int complexity = 1;
    int graphFunction = 1;
    int findDiscontinuities = 0;
    int findHoles = 1;
    int findHorizontalAsymptote = 1;
    int findIntercepts = 1;
    int findDomain = 0;
    int describeVerticalAsymptotes = 0;
    int findEndBehaviorAsymptote = 0;
    // With graphing: an empty grid to draw on, the answer drawn over it.
    int provideBlankGraph = 1;
    // Without graphing: the question shows the graph.
    int provideFunctionGraph = 0;

    template <class F> void forEachField(F&& visit)
    {
        for (int* field : {&complexity, &graphFunction, &findDiscontinuities, &findHoles,
                           &findHorizontalAsymptote, &findIntercepts, &findDomain,
                           &describeVerticalAsymptotes, &findEndBehaviorAsymptote,
                           &provideBlankGraph, &provideFunctionGraph})
            visit(*field);
    }
    // The weight of the asked properties (0 to 11): it sizes the answer.
    int answerWeight() const
    {
        return findDiscontinuities + findHoles + findHorizontalAsymptote + 2 * findIntercepts +
               2 * findDomain + 2 * describeVerticalAsymptotes + 2 * findEndBehaviorAsymptote;
    }
    // Every flag 0 or 1, the complexity 0 or 1, then the dialog's rules.
    void normalise();
    // Something to do (the graph when nothing else), the blank graph only
    // with graphing and the given graph only without. True when a field
    // changed.
    bool applyRules();
    bool operator==(const MGraphRationalTRVOptionsRecord& other) const;
};

// The options dialog of the rational graphs: simple or general functions,
// the graphs given and what the student does.
class MGraphRationalTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MGraphRationalTRVOptions(QWidget* parent = nullptr);
    ~MGraphRationalTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // The rules, the boxes' enabling, then the samples.
    void optionsChanged() override;

    MGraphRationalTRVOptionsRecord record;

    QRadioButton* complexityButtons[2] = {nullptr, nullptr};
    // Graph, then the seven properties in stored order.
    QCheckBox* taskBoxes[8] = {};
    QCheckBox* blankGraphBox = nullptr;
    QCheckBox* functionGraphBox = nullptr;

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
