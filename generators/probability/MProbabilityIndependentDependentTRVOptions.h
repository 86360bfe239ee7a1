#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QRadioButton;

// The options of "Independent and dependent events" after the
// multiple-choice flag.
struct MProbabilityIndependentDependentTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // 0 fractions, 1 decimals.
    qint32 numberFormat = 0;
    // 0 words, 1 set symbols.
    qint32 notation = 0;
    // 0 decide independence, 1 missing probability of independent events, 2
    // of dependent events.
    qint32 complexity = 0;
    qint32 ruleMultiplication = 1;
    qint32 ruleConditional = 0;
    qint32 allowComplement = 0;
    qint32 allowUnion = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(numberFormat);
        visit(notation);
        visit(complexity);
        visit(ruleMultiplication);
        visit(ruleConditional);
        visit(allowComplement);
        visit(allowUnion);
    }
    // The dialog's rules: dependent events test no rule of independence;
    // otherwise some rule is tested (the multiplication rule).
    void normalise();
    bool operator==(const MProbabilityIndependentDependentTRVOptionsRecord& other) const;
};

// The options dialog of "Independent and dependent events".
class MProbabilityIndependentDependentTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MProbabilityIndependentDependentTRVOptions(QWidget* parent = nullptr);
    ~MProbabilityIndependentDependentTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    // The rule boxes: off and disabled for dependent events, else enabled
    // with the multiplication rule ticked when neither is.
    void updateRuleControls();

    MProbabilityIndependentDependentTRVOptionsRecord record;

    QRadioButton* formatRadios[2] = {};
    QRadioButton* notationRadios[2] = {};
    QRadioButton* complexityRadios[3] = {};
    QCheckBox* multiplication = nullptr;
    QCheckBox* conditional = nullptr;
    QCheckBox* complement = nullptr;
    QCheckBox* unionBox = nullptr;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;
};
