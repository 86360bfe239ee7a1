#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Graphing logarithmic functions" after the multiple-choice
// flag, in the order the file stores them: the complexity comes last, after
// the check boxes, although the dialog shows it first.
struct MGraphLogsOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kBase10 = 0;
    static constexpr int kBaseE = 1;
    static constexpr int kBase10OrE = 2;
    static constexpr int kAnyBase = 3;
    static constexpr int kGraph = 0;
    static constexpr int kDomainRange = 1;
    static constexpr int kBoth = 2;

    int base = kAnyBase;
    // 0 "y = ...", 1 "f(x) = ...".
    int notation = 0;
    int provideGraph = 1;
    int useCoefficient = 0;
    int fractionalBases = 1;
    int complexity = kBoth;

    template <class F> void forEachField(F&& visit)
    {
        visit(base);
        visit(notation);
        visit(provideGraph);
        visit(useCoefficient);
        visit(fractionalBases);
        visit(complexity);
    }
    // Values out of range take their defaults, check boxes 0 or 1; then the
    // dialog's rules (applyRules).
    void normalise();
    // Domain and range alone give no blank graph; fractional bases come only
    // with any base. True when a field changed.
    bool applyRules();
    bool operator==(const MGraphLogsOptionsRecord& o) const
    {
        return base == o.base && notation == o.notation && provideGraph == o.provideGraph &&
               useCoefficient == o.useCoefficient && fractionalBases == o.fractionalBases &&
               complexity == o.complexity;
    }
};

// The options dialog of "Graphing logarithmic functions": the base, the
// notation, a blank graph, coefficients of x, fractional bases, and what to
// do with the function.
class MGraphLogsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MGraphLogsTRVOptions(QWidget* parent = nullptr);
    ~MGraphLogsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // Domain and range alone clear and grey the blank graph; a base other
    // than "Any base" clears and greys fractional bases.
    void optionsChanged() override;

    MGraphLogsOptionsRecord record;

    QRadioButton* baseButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    QRadioButton* notationButtons[2] = {nullptr, nullptr};
    QCheckBox* provideGraphBox = nullptr;
    QCheckBox* useCoefficientBox = nullptr;
    QCheckBox* fractionalBasesBox = nullptr;
    QRadioButton* complexityButtons[3] = {nullptr, nullptr, nullptr};

private:
    void retranslateUi();
    void enableDependentControls();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_baseGroup = nullptr;
    QGroupBox* m_notationGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
