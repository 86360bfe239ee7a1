#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Inverse trig functions" after the multiple-choice flag,
// in stored order: four one-byte flags, the function order, the complexity
// and one more flag.
struct MInverseTrigFunctionsOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // The question forms.
    enum Complexity : int
    {
        EvaluateSimple = 0,
        GraphInverse = 1,
        EvaluateComposition = 2,
        GraphComposition = 3,
        RewriteComposition = 4,
    };
    // Where the inverse stands in a composition.
    enum Order : int
    {
        InverseInside = 0,
        InverseOutside = 1,
        EitherSide = 2,
    };

    bool includeInverseReciprocalFx = false;
    bool provideBlankGraph = true;
    bool stateDomainRangeSimple = false;
    bool stateDomainRangeComposition = false;
    int functionOrder = EitherSide;
    int complexity = EvaluateComposition;
    bool avoidComposingInverses = true;

    template <class F> void forEachField(F&& visit)
    {
        visit(includeInverseReciprocalFx);
        visit(provideBlankGraph);
        visit(stateDomainRangeSimple);
        visit(stateDomainRangeComposition);
        visit(functionOrder);
        visit(complexity);
        visit(avoidComposingInverses);
    }
    // The dialog's rules: the complexity and the order within their
    // buttons, the order inside for a rewrite. (The blank graph, which only
    // the graph forms read, is left as stored.)
    void normalise();
    bool operator==(const MInverseTrigFunctionsOptionsRecord& other) const;
    // The largest inverse-function code drawn: 5 with the reciprocal
    // inverses, else 2 (arcsin, arccos, arctan).
    int inverseCodeBound() const { return includeInverseReciprocalFx ? 5 : 2; }
};

// The options dialog of the inverse trig functions: the function order,
// three check boxes and the five question forms with their domain and
// range boxes.
class MInverseTrigFunctionsOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MInverseTrigFunctionsOptions(QWidget* parent = nullptr);
    ~MInverseTrigFunctionsOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // Enables what the chosen form uses, clears the blank graph outside
    // the graph forms and forces the order inside for a rewrite, then
    // remakes the samples.
    void optionsChanged() override;

    MInverseTrigFunctionsOptionsRecord record;

    QRadioButton* orderButtons[3] = {nullptr, nullptr, nullptr};
    QRadioButton* complexityButtons[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    QCheckBox* reciprocalBox = nullptr;
    QCheckBox* blankGraphBox = nullptr;
    QCheckBox* avoidInversesBox = nullptr;
    QCheckBox* domainRangeSimpleBox = nullptr;
    QCheckBox* domainRangeCompositionBox = nullptr;
    QGroupBox* functionOrderGroup = nullptr;

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
    QButtonGroup* m_complexityButtons = nullptr;
};
