#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

#include <initializer_list>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;

// The options of "Limits at infinity" after the question type (the
// multiple-choice flag).
struct MLimitsAtInfinityTRVOptionsRecord
{
    static constexpr qint32 kVersion = 2;
    static constexpr int kFamilies = 9;

    // Kept as stored; no control sets it and no question reads it.
    int reservedOption = 0;
    int provideGraph = 0;
    // Families with a finite limit.
    int rationalLimit = 1;
    int radicalQuotientLimit = 0;
    int logExpLimit = 0;
    int trigLimit = 0;
    // Families that grow without bound.
    int polynomialInfinite = 1;
    int rationalInfinite = 1;
    int logExpInfinite = 0;
    int trigInfinite = 0;
    // The family without a limit.
    int trigOscillates = 0;
    int graphOfFunction = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(reservedOption);
        visit(provideGraph);
        visit(rationalLimit);
        visit(radicalQuotientLimit);
        visit(logExpLimit);
        visit(trigLimit);
        visit(polynomialInfinite);
        visit(rationalInfinite);
        visit(logExpInfinite);
        visit(trigInfinite);
        visit(trigOscillates);
        visit(graphOfFunction, MFromVersion{2});
    }
    // Sets of the first version had one graph flag for both graphs.
    void upgradeFrom(qint32 storedVersion);
    // The check boxes 0 or 1, some family on (the rational one with a
    // limit), no graph of the function without a graph. reservedOption
    // stays as it is.
    void normalise();
    // The nine family flags, family 0 first.
    void familyFlags(int (&flags)[kFamilies]) const;
    bool anyFamily() const;
    bool operator==(const MLimitsAtInfinityTRVOptionsRecord& other) const;
};

// The options dialog of "Limits at infinity": the graphs and the nine
// problem families in three groups (has a limit, goes to plus or minus
// infinity, oscillates).
class MLimitsAtInfinityTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MLimitsAtInfinityTRVOptions(QWidget* parent = nullptr);
    ~MLimitsAtInfinityTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MLimitsAtInfinityTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QCheckBox* graphBox = nullptr;
    QCheckBox* functionGraphBox = nullptr;
    QLabel* limitLabel = nullptr;
    QLabel* infiniteLabel = nullptr;
    QLabel* oscillatesLabel = nullptr;
    QFrame* line = nullptr;
    QCheckBox* rationalLimitBox = nullptr;
    QCheckBox* quotientLimitBox = nullptr;
    QCheckBox* logExpLimitBox = nullptr;
    QCheckBox* trigLimitBox = nullptr;
    QCheckBox* polynomialInfiniteBox = nullptr;
    QCheckBox* rationalInfiniteBox = nullptr;
    QCheckBox* logExpInfiniteBox = nullptr;
    QCheckBox* trigInfiniteBox = nullptr;
    QCheckBox* trigOscillatesBox = nullptr;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
    void updateDependentControls();
    void applyPreset(std::initializer_list<int> families);
};
