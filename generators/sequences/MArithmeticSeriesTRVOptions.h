/*
 * Declares the series options record, with its enums of kinds and givens and the defaults of its
 * fields, and the dialog that edits one record through its widgets.
 */
#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;

// The options of "Arithmetic series" after the multiple-choice flag.
struct MArithmeticSeriesOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // The values of questionKind.
    enum Kind
    {
        kEvaluate = 0,
        kNumberOfTerms = 1,
    };
    // What an evaluate question gives.
    enum EvaluateGiven
    {
        kRelatedSequence = 0,
        kEvaluateSigma = 1,
        kEvaluateEndTerms = 2,
        kEvaluateFirstAndDifference = 3,
        kEvaluateBeginning = 4,
    };
    // What a number-of-terms question gives.
    enum LengthGiven
    {
        // Unlike EvaluateGiven, sigma notation comes last; each enum follows the order of its
        // combo in the dialog, whose index is stored as the value.
        kLengthEndTerms = 0,
        kLengthFirstAndDifference = 1,
        kLengthBeginning = 2,
        kLengthSigma = 3,
    };

    // The defaults ask to evaluate a series of integers from its related sequence, with sigma
    // notation starting at 1.
    int questionKind = kEvaluate;
    int evaluateGiven = kRelatedSequence;
    int lengthGiven = kLengthEndTerms;
    int integersOnly = 1;
    int sigmaStartsAtOne = 1;

    // Visits every field in a fixed order; a new field needs a visit here and a comparison in
    // operator==.
    template <class F> void forEachField(F&& visit)
    {
        visit(questionKind);
        visit(evaluateGiven);
        visit(lengthGiven);
        visit(integersOnly);
        visit(sigmaStartsAtOne);
    }
    // Values the dialog cannot show take their defaults.
    void normalise();
    // Equal only when all five fields match.
    bool operator==(const MArithmeticSeriesOptionsRecord& other) const
    {
        return questionKind == other.questionKind && evaluateGiven == other.evaluateGiven &&
               lengthGiven == other.lengthGiven && integersOnly == other.integersOnly &&
               sigmaStartsAtOne == other.sigmaStartsAtOne;
    }
};

// The options dialog of "Arithmetic series".
class MArithmeticSeriesTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MArithmeticSeriesTRVOptions(QWidget* parent = nullptr);
    ~MArithmeticSeriesTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    // The values the widgets show; DoDataExchange copies between the two.
    MArithmeticSeriesOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QCheckBox* integersBox = nullptr;
    QCheckBox* startBox = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* evaluateButton = nullptr;
    QRadioButton* lengthButton = nullptr;
    QComboBox* evaluateCombo = nullptr;
    QComboBox* lengthCombo = nullptr;

public slots:
    void optionsChanged() override;

private:
    void retranslateUi();
};
