#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QGroupBox;
class QRadioButton;

// The options of "General sequences" after the multiple-choice flag: what
// the question shows and what it asks.
struct MGeneralSequencesOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    enum Given
    {
        kFirstFiveTerms = 0,
        kExplicitFormula = 1,
        kRecursiveFormula = 2,
    };
    enum Asked
    {
        kKind = 0,
        kFirstFour = 1,
        kNextThree = 2,
        kTenthTerm = 3,
        kExplicit = 4,
        kRecursive = 5,
        kConvergence = 6,
    };

    int given = kFirstFiveTerms;
    // 0 a_n from a_(n-1), 1 a_(n+1) from a_n.
    int recursiveForm = 0;
    int askedFor = kNextThree;

    template <class F> void forEachField(F&& visit)
    {
        visit(given);
        visit(recursiveForm);
        visit(askedFor);
    }
    // Whether the given kind lets the question ask this.
    static bool allows(int given, int askedFor);
    // Values the dialog cannot show take their defaults; a formula shown
    // never asks for a formula or the next three terms (the 10th term
    // instead), five terms shown never ask for the first four (the next
    // three instead).
    void normalise();
    bool operator==(const MGeneralSequencesOptionsRecord& other) const
    {
        return given == other.given && recursiveForm == other.recursiveForm &&
               askedFor == other.askedFor;
    }
};

// The options dialog of "General sequences".
class MGeneralSequencesTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MGeneralSequencesTRVOptions(QWidget* parent = nullptr);
    ~MGeneralSequencesTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    MGeneralSequencesOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* givenGroup = nullptr;
    QRadioButton* givenButtons[3] = {nullptr, nullptr, nullptr};
    QGroupBox* recursiveGroup = nullptr;
    QRadioButton* recursiveButtons[2] = {nullptr, nullptr};
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* askedButtons[7] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

public slots:
    void optionsChanged() override;

private:
    void retranslateUi();
    void updateControls();
};
