#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QRadioButton;

// The options of "Independent and dependent events, word problems" after
// the multiple-choice flag.
struct MProbabilityIndependenceWordProblemsTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // 0 independent, 1 dependent, 2 either.
    qint32 eventType = 2;
    // 0 two events, 1 more than two, 2 either.
    qint32 numEvents = 0;
    // 0 decide independence, 1 the probability, 2 both.
    qint32 complexity = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(eventType);
        visit(numEvents);
        visit(complexity);
    }
    // The dialog's rules: a value no radio shows takes the default (a
    // complexity without a radio would give questions without answers).
    void normalise();
    bool operator==(const MProbabilityIndependenceWordProblemsTRVOptionsRecord& other) const;
};

// The options dialog of "Independent and dependent events, word problems".
class MProbabilityIndependenceWordProblemsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MProbabilityIndependenceWordProblemsTRVOptions(QWidget* parent = nullptr);
    ~MProbabilityIndependenceWordProblemsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MProbabilityIndependenceWordProblemsTRVOptionsRecord record;

    QRadioButton* eventRadios[3] = {};
    QRadioButton* numberRadios[3] = {};
    QRadioButton* complexityRadios[3] = {};

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
};
