#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QRadioButton;

// The options of "Mutually exclusive events" after the multiple-choice
// flag.
struct MProbabilityMutuallyExclusiveTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // 0 fractions, 1 decimals.
    qint32 numberFormat = 0;
    // 0 words, 1 set symbols.
    qint32 notation = 0;
    // 0 decide, 1 missing probability of mutually exclusive events, 2 of
    // events that are not.
    qint32 complexity = 0;
    qint32 ruleOr = 1;
    qint32 ruleAnd = 0;
    qint32 ruleConditional = 0;
    qint32 allowComplement = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(numberFormat);
        visit(notation);
        visit(complexity);
        visit(ruleOr);
        visit(ruleAnd);
        visit(ruleConditional);
        visit(allowComplement);
    }
    // The dialog's rules: events that are not mutually exclusive test no
    // rule; otherwise some rule is tested (the addition rule).
    void normalise();
    bool operator==(const MProbabilityMutuallyExclusiveTRVOptionsRecord& other) const;
};

// The options dialog of "Mutually exclusive events".
class MProbabilityMutuallyExclusiveTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MProbabilityMutuallyExclusiveTRVOptions(QWidget* parent = nullptr);
    ~MProbabilityMutuallyExclusiveTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    // The rule boxes: off and disabled for events that are not mutually
    // exclusive, else enabled with the addition rule ticked when none is.
    void updateRuleControls();

    MProbabilityMutuallyExclusiveTRVOptionsRecord record;

    QRadioButton* formatRadios[2] = {};
    QRadioButton* notationRadios[2] = {};
    QRadioButton* complexityRadios[3] = {};
    QCheckBox* addition = nullptr;
    QCheckBox* andBox = nullptr;
    QCheckBox* conditional = nullptr;
    QCheckBox* complement = nullptr;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;
};
