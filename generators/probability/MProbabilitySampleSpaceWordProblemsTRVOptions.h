#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QRadioButton;

// The options of "Sample spaces and The Fundamental Counting Principle"
// after the multiple-choice flag.
struct MProbabilitySampleSpaceWordProblemsTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // 0 one stage, 1 two stages, 2 many stages.
    qint32 stages = 0;
    // 0 represent the sample space, 1 find the number of possible outcomes.
    qint32 complexity = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(stages);
        visit(complexity);
    }
    // The dialog's rule: many stages list no sample space, so they are
    // always counted.
    void normalise();
    bool operator==(const MProbabilitySampleSpaceWordProblemsTRVOptionsRecord& other) const;
};

// The options dialog of "Sample spaces and The Fundamental Counting
// Principle".
class MProbabilitySampleSpaceWordProblemsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MProbabilitySampleSpaceWordProblemsTRVOptions(QWidget* parent = nullptr);
    ~MProbabilitySampleSpaceWordProblemsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MProbabilitySampleSpaceWordProblemsTRVOptionsRecord record;

    QRadioButton* stageRadios[3] = {};
    QRadioButton* complexityRadios[2] = {};

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // "Many" checks the counting button and disables "Represent the sample
    // space"; one or two stages enable it again and keep the choice.
    void optionsChanged() override;
};
