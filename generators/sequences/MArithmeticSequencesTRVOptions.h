#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The options of "Arithmetic sequences" after the multiple-choice flag: what
// a question gives, how its formulas are written and the items it asks for.
struct MArithmeticSequencesOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // What each question gives, in the order of the "Given:" list.
    enum Given
    {
        kFirstFourTerms = 0,
        kExplicitFormula = 1,
        kRecursiveFormula = 2,
        kTwoTerms = 3,
        kDifferenceAndFirst = 4,
        kDifferenceAndSecond = 5,
        kDifferenceAndTerm = 6,
    };

    int given = kFirstFourTerms;
    // 0 a_n = a_(n-1) + d, 1 a_(n+1) = a_n + d.
    int recursiveForm = 0;
    // 0 unsimplified, 1 simplified.
    int explicitForm = 1;
    int integersOnly = 1;
    // The question items.
    int stateIfArithmetic = 1;
    int findCommonDifference = 1;
    int findFirstFive = 0;
    int findNextThree = 0;
    int find52nd = 1;
    int findRandomTerm = 0;
    int writeExplicit = 1;
    int writeRecursive = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(given);
        visit(recursiveForm);
        visit(explicitForm);
        visit(integersOnly);
        visit(stateIfArithmetic);
        visit(findCommonDifference);
        visit(findFirstFive);
        visit(findNextThree);
        visit(find52nd);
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
    static bool allowsStateIfArithmetic(int given) { return given == kFirstFourTerms; }
    static bool allowsCommonDifference(int given) { return given <= kTwoTerms; }

    // The number of question items set.
    int itemCount() const;
    // Values the dialog cannot show take their defaults; an item the given
    // kind does not allow is cleared; with no item left, the first allowed
    // of "state if arithmetic", "common difference", "first five terms" is
    // set, so that every question asks for something.
    void normalise();
    bool operator==(const MArithmeticSequencesOptionsRecord& other) const;
};

// The options dialog of "Arithmetic sequences".
class MArithmeticSequencesTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MArithmeticSequencesTRVOptions(QWidget* parent = nullptr);
    ~MArithmeticSequencesTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    MArithmeticSequencesOptionsRecord record;

    QLabel* givenLabel = nullptr;
    QComboBox* givenBox = nullptr;
    QGroupBox* optionsGroup = nullptr;
    QGroupBox* recursiveGroup = nullptr;
    QRadioButton* recursiveButtons[2] = {nullptr, nullptr};
    QGroupBox* explicitGroup = nullptr;
    QRadioButton* explicitButtons[2] = {nullptr, nullptr};
    QCheckBox* integersBox = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QCheckBox* stateBox = nullptr;
    QCheckBox* commonDifferenceBox = nullptr;
    QCheckBox* firstFiveBox = nullptr;
    QCheckBox* nextThreeBox = nullptr;
    QCheckBox* term52Box = nullptr;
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
