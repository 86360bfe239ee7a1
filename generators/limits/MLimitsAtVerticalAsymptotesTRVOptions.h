#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"
#include "object/CString.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Limits at essential discontinuities" after the question
// type (the multiple-choice flag).
struct MLimitsAtVerticalAsymptotesTRVOptionsRecord
{
    static constexpr qint32 kVersion = 2;
    static constexpr int kOneSided = 0;
    static constexpr int kTwoSided = 1;
    static constexpr int kEitherSide = 2;
    static constexpr int kLimitsDoNotExist = 0;
    static constexpr int kLimitsExist = 1;
    static constexpr int kEitherExistence = 2;

    // Fields without a control are kept as stored.
    int reservedOption = 0;
    CString range = CString("5");
    int halfPoints = 0;
    int provideGraph = 0;
    int sideMode = kOneSided;
    int existenceMode = kLimitsDoNotExist;
    int rational = 1;
    int trigonometric = 0;
    int graphOfFunction = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(reservedOption);
        visit(range);
        visit(halfPoints);
        visit(provideGraph);
        visit(sideMode);
        visit(existenceMode);
        visit(rational);
        visit(trigonometric);
        visit(graphOfFunction, MFromVersion{2});
    }
    // Sets of the first version had one graph flag for both graphs.
    void upgradeFrom(qint32 storedVersion);
    // Check boxes 0 or 1; a side or existence mode beyond the buttons reads
    // as the one the questions would take for it (two-sided, either); some
    // function kind (rational) stays; no graph of the function without a
    // graph. The fields without a control stay as they are.
    void normalise();
    bool anyFunction() const;
    bool operator==(const MLimitsAtVerticalAsymptotesTRVOptionsRecord& other) const;
};

// The options dialog of "Limits at essential discontinuities": the
// function kinds, the graphs, the sides of the limit and whether the limits
// exist.
class MLimitsAtVerticalAsymptotesTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MLimitsAtVerticalAsymptotesTRVOptions(QWidget* parent = nullptr);
    ~MLimitsAtVerticalAsymptotesTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MLimitsAtVerticalAsymptotesTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* functionsGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QCheckBox* rationalBox = nullptr;
    QCheckBox* trigBox = nullptr;
    QCheckBox* graphBox = nullptr;
    QCheckBox* functionGraphBox = nullptr;
    QRadioButton* sideButtons[3] = {};
    QRadioButton* existenceButtons[3] = {};

public slots:
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void retranslateUi();
    void updateDependentControls();
    void applyPreset(int sides, int existence, int trigonometric);
};
