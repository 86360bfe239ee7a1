#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;

// The options of "Geometric series" after the multiple-choice flag: one
// problem kind for the whole set, and for the first four how the series is
// given.
struct MGeometricSeriesOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    enum Kind
    {
        kEvaluateFinite = 0,
        kNumberOfTerms = 1,
        kConvergence = 2,
        kEvaluateInfinite = 3,
        kRatioFromSum = 4,
    };
    enum FiniteGiven
    {
        kRelatedSequence = 0,
        kFiniteSigma = 1,
        kFirstLastRatio = 2,
        kFirstLastRatioCount = 3,
        kFirstRatioCount = 4,
        kFiniteBeginning = 5,
    };
    enum LengthGiven
    {
        kLengthFirstRatio = 0,
        kLengthBeginning = 1,
        kLengthSigma = 2,
    };
    // Kinds 2 and 3 alike.
    enum InfiniteGiven
    {
        kInfiniteFirstRatio = 0,
        kInfiniteBeginning = 1,
        kInfiniteSigma = 2,
    };

    int seriesKind = kEvaluateFinite;
    int finiteGiven = kFiniteBeginning;
    int lengthGiven = kLengthFirstRatio;
    int convergeGiven = kInfiniteBeginning;
    int infiniteGiven = kInfiniteSigma;
    int integersOnly = 1;

    template <class F> void forEachField(F&& visit)
    {
        visit(seriesKind);
        visit(finiteGiven);
        visit(lengthGiven);
        visit(convergeGiven);
        visit(infiniteGiven);
        visit(integersOnly);
    }
    // Whether "Series of integers only" applies to the kind.
    static bool allowsIntegersOnly(int kind) { return kind <= kNumberOfTerms; }
    // Values the dialog cannot show take their defaults; the infinite kinds
    // clear "integers only", as the dialog does.
    void normalise();
    bool operator==(const MGeometricSeriesOptionsRecord& other) const;
};

// The options dialog of "Geometric series".
class MGeometricSeriesTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MGeometricSeriesTRVOptions(QWidget* parent = nullptr);
    ~MGeometricSeriesTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    MGeometricSeriesOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QCheckBox* integersBox = nullptr;
    QGroupBox* complexityGroup = nullptr;
    // The kinds in radio order, and the combo boxes of the first four.
    QRadioButton* kindButtons[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    QComboBox* givenCombos[4] = {nullptr, nullptr, nullptr, nullptr};

public slots:
    void optionsChanged() override;

private:
    void retranslateUi();
};
