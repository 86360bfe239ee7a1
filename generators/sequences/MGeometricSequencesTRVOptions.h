#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The options of "Geometric sequences" after the multiple-choice flag: what
// a question gives, how its formulas are written and the items it asks for.
struct MGeometricSequencesOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // What each question gives, in the order of the "Given:" list.
    enum Given
    {
        kFirstFourTerms = 0,
        kExplicitFormula = 1,
        kRecursiveFormula = 2,
        kTwoTerms = 3,
        kRatioAndFirst = 4,
        kRatioAndSecond = 5,
        kRatioAndTerm = 6,
    };

    int given = kFirstFourTerms;
    // 0 a_n = a_(n-1) + d, 1 a_(n+1) = a_n + d.
    int recursiveForm = 0;
    int integersOnly = 1;
    // The question items.
    int stateIfGeometric = 1;
    int findCommonRatio = 1;
    int findFirstFive = 0;
    int findNextThree = 0;
    int findEighthTerm = 1;
    int findRandomTerm = 0;
    int writeExplicit = 1;
    int writeRecursive = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(given);
        visit(recursiveForm);
        visit(integersOnly);
        visit(stateIfGeometric);
        visit(findCommonRatio);
        visit(findFirstFive);
        visit(findNextThree);
        visit(findEighthTerm);
        visit(findRandomTerm);
        visit(writeExplicit);
        visit(writeRecursive);
    }

    // Which items the given kind allows (a sequence given by its explicit
    // formula cannot ask for it, and so on).
    static bool allowsNextThree(int given);
    static bool allowsFirstFive(int given) { return given != kFirstFourTerms; }
    static bool allowsExplicit(int given) { return given != kExplicitFormula; }
    static bool allowsRecursive(int given) { return given != kRecursiveFormula; }
    static bool allowsStateIfGeometric(int given) { return given == kFirstFourTerms; }
    static bool allowsCommonRatio(int given) { return given <= kTwoTerms; }

    // The number of question items set.
    int itemCount() const;
    // Values the dialog cannot show take their defaults; an item the given
    // kind does not allow is cleared; with no item left, the first allowed
    // of "state if geometric", "common ratio", "first five terms" is
    // set, so that every question asks for something.
    void normalise();
    bool operator==(const MGeometricSequencesOptionsRecord& other) const;
};

// The options dialog of "Geometric sequences".
class MGeometricSequencesTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MGeometricSequencesTRVOptions(QWidget* parent = nullptr);
    ~MGeometricSequencesTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    MGeometricSequencesOptionsRecord record;

    QLabel* givenLabel = nullptr;
    QComboBox* givenBox = nullptr;
    QGroupBox* optionsGroup = nullptr;
    QGroupBox* recursiveGroup = nullptr;
    QRadioButton* recursiveButtons[2] = {nullptr, nullptr};
    QCheckBox* integersBox = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QCheckBox* stateBox = nullptr;
    QCheckBox* commonRatioBox = nullptr;
    QCheckBox* firstFiveBox = nullptr;
    QCheckBox* nextThreeBox = nullptr;
    QCheckBox* term8Box = nullptr;
    QCheckBox* randomTermBox = nullptr;
    QCheckBox* explicitBox = nullptr;
    QCheckBox* recursiveBox = nullptr;

public slots:
    void optionsChanged() override;

private:
    void retranslateUi();
    // The items the given kind rules out are disabled and unchecked.
    void updateControls();
};
