#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"
#include "object/CString.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;

// The options of "Limits at removable discontinuities" after the question
// type (the multiple-choice flag).
struct MLimitsAtHolesTRVOptionsRecord
{
    static constexpr qint32 kVersion = 2;

    // Fields without a control are kept as stored.
    int reservedOption = 0;
    CString range = CString("5");
    int halfPoints = 0;
    int trigByFunction = 0;
    int provideGraph = 0;
    int piecewise = 0;
    int rational = 1;
    int radicals = 0;
    int complexFraction = 0;
    int trigonometric = 0;
    int trigScaled = 0;
    int trigCombined = 0;
    int graphOfFunction = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(reservedOption);
        visit(range);
        visit(halfPoints);
        visit(trigByFunction);
        visit(provideGraph);
        visit(piecewise);
        visit(rational);
        visit(radicals);
        visit(complexFraction);
        visit(trigonometric);
        visit(trigScaled);
        visit(trigCombined);
        visit(graphOfFunction, MFromVersion{2});
    }
    // Sets of the first version had one graph flag for both graphs.
    void upgradeFrom(qint32 storedVersion);
    // The check boxes 0 or 1, some family box on (Rational), no graph of
    // the function without a graph. The fields without a control stay as
    // they are.
    void normalise();
    bool anyBoxFamily() const;
    bool operator==(const MLimitsAtHolesTRVOptionsRecord& other) const;
};

// The options dialog of "Limits at removable discontinuities": the graphs
// and the problem families.
class MLimitsAtHolesTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MLimitsAtHolesTRVOptions(QWidget* parent = nullptr);
    ~MLimitsAtHolesTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MLimitsAtHolesTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QCheckBox* graphBox = nullptr;
    QCheckBox* functionGraphBox = nullptr;
    QCheckBox* piecewiseBox = nullptr;
    QCheckBox* rationalBox = nullptr;
    QCheckBox* complexFractionBox = nullptr;
    QCheckBox* radicalsBox = nullptr;
    QCheckBox* trigBox = nullptr;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
    void updateDependentControls();
    void applyPreset(int rational, int radicals, int complexFraction, int trigonometric);
};
