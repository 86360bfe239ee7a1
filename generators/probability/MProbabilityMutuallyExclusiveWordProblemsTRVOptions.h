#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QRadioButton;

// The options of "Mutually exclusive events, word problems" after the
// multiple-choice flag.
struct MProbabilityMutuallyExclusiveWordProblemsTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // 0 mutually exclusive, 1 not, 2 either.
    qint32 events = 2;
    // 0 decide, 1 the probability, 2 both.
    qint32 complexity = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(events);
        visit(complexity);
    }
    // The dialog's rules: a value no radio shows takes the default (a
    // complexity without a radio would give questions without answers).
    void normalise();
    bool operator==(const MProbabilityMutuallyExclusiveWordProblemsTRVOptionsRecord& other) const;
};

// The options dialog of "Mutually exclusive events, word problems".
class MProbabilityMutuallyExclusiveWordProblemsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MProbabilityMutuallyExclusiveWordProblemsTRVOptions(QWidget* parent = nullptr);
    ~MProbabilityMutuallyExclusiveWordProblemsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MProbabilityMutuallyExclusiveWordProblemsTRVOptionsRecord record;

    QRadioButton* eventRadios[3] = {};
    QRadioButton* complexityRadios[3] = {};

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
};
