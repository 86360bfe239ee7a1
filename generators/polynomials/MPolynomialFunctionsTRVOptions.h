#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"
#include "object/CString.h"

#include <QtGlobal>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The options of "Complex zeros and The Fundamental Theorem of Algebra"
// after the multiple-choice flag, in stored order (the interval part is
// stored before the factoring level).
struct MPolynomialFunctionsTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    int basicFactoring = 1;
    int quadraticFormula = 1;
    int grouping = 0;
    int quadraticForm = 1;
    int sumDifferenceOfCubes = 1;
    int guessingRationalRoots = 1;
    // 0 Easy, 1 Medium, 2 Hard.
    int difficulty = 1;
    // 0 f(x) = p, 1 y = p, 2 p = 0.
    int poseAs = 0;
    int giveFactored = 0;
    int provideOne = 0;
    // 0 a zero, 1 a factor, 2 an x-intercept.
    int givenKind = 0;
    CString givenNumberKind = defaultGivenNumberKind();
    int stateComplexCount = 0;
    int statePossibleReal = 0;
    int statePossibleImaginary = 0;
    int stateSignCounts = 0;
    int statePossibleRational = 0;
    int factorCompletely = 0;
    int findZeros = 1;
    // 0 all zeros, 1 the rational ones.
    int findKind = 0;
    CString maxDegree = defaultMaxDegree();
    CString minDegree = defaultMinDegree();
    int stateBound = 0;
    // 0 linear and irreducible quadratic factors, 1 linear factors.
    int factorLevel = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(basicFactoring);
        visit(quadraticFormula);
        visit(grouping);
        visit(quadraticForm);
        visit(sumDifferenceOfCubes);
        visit(guessingRationalRoots);
        visit(difficulty);
        visit(poseAs);
        visit(giveFactored);
        visit(provideOne);
        visit(givenKind);
        visit(givenNumberKind);
        visit(stateComplexCount);
        visit(statePossibleReal);
        visit(statePossibleImaginary);
        visit(stateSignCounts);
        visit(statePossibleRational);
        visit(factorCompletely);
        visit(findZeros);
        visit(findKind);
        visit(maxDegree);
        visit(minDegree);
        visit(stateBound);
        visit(factorLevel);
    }

    // The default texts, through the toolkit's translation.
    static CString defaultGivenNumberKind();
    static CString defaultMaxDegree();
    static CString defaultMinDegree();
    // The three kinds of given number, as the dialog lists them.
    static const char* const kGivenNumberKinds[3];

    // 2 for Hard, else 1: how many rational linear factors a guess may find.
    int difficultyLevel() const { return difficulty == 2 ? 2 : 1; }
    // The degrees the skills can build (14 at most).
    bool isDegreeReachable(int d) const;
    // The degree range the dialog offers for the skills.
    void degreeRange(int& smallest, int& largest) const;
    int partCount() const;

    // Values no control shows take their defaults; texts outside the
    // dialog's items take theirs; the dialog's rules hold (applyRules).
    void normalise();
    // Factored form asks neither factoring nor a given value; some skill and
    // some part are on; an x-intercept is rational and no equation has one;
    // the degrees lie in the skills' range, the smallest not above the
    // largest.
    void applyRules();

    bool operator==(const MPolynomialFunctionsTRVOptionsRecord& other) const;
};

// The options dialog of "Complex zeros and The Fundamental Theorem of
// Algebra".
class MPolynomialFunctionsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MPolynomialFunctionsTRVOptions(QWidget* parent = nullptr);
    ~MPolynomialFunctionsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    MPolynomialFunctionsTRVOptionsRecord record;

    QCheckBox* skillBoxes[6] = {};
    QComboBox* difficultyBox = nullptr;
    QRadioButton* poseButtons[3] = {};
    QCheckBox* giveFactoredBox = nullptr;
    QComboBox* minDegreeBox = nullptr;
    QComboBox* maxDegreeBox = nullptr;
    QCheckBox* provideOneBox = nullptr;
    QComboBox* givenTypeBox = nullptr;
    QComboBox* givenNumberBox = nullptr;
    // Complex count, real, imaginary, signs, rational, interval.
    QCheckBox* stateBoxes[6] = {};
    QCheckBox* factorBox = nullptr;
    QComboBox* factorLevelBox = nullptr;
    QCheckBox* solveBox = nullptr;
    QComboBox* typeToFindBox = nullptr;

public slots:
    void optionsChanged() override;
    void OnCbnSelChangeMinDegree();
    void OnCbnSelChangeMaxDegree();

private:
    void retranslateUi();
    // The rules and the wording shown on the controls.
    void updateControls();
    void fillDegrees(int from, int to);

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_skillsGroup = nullptr;
    QGroupBox* m_poseGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
    QLabel* m_difficultyLabel = nullptr;
    QLabel* m_minLabel = nullptr;
    QLabel* m_maxLabel = nullptr;
    QLabel* m_thatIsLabel = nullptr;
    QLabel* m_stateLabel = nullptr;
    QLabel* m_andLabel = nullptr;
};
