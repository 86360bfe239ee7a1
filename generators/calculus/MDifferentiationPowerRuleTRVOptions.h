#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"
#include "object/CString.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Power rule for differentiation" after the question type
// (the multiple-choice flag).
struct MDifferentiationPowerRuleTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // The coefficients lie in -R..R and the exponents reach E; no control
    // sets either text, so a stored one is kept byte for byte.
    CString coefficientRange = CString("9");
    CString exponentRange = CString("9");
    // 0 one term, 1 two, 2 three, 3 one to three at random.
    int complexity = 0;
    // 0 y and dy/dx, 1 f(x) and f'(x), 2 either, per question.
    int notation = 0;
    // 0 the simplified derivative, 1 its second form, 2 both when they
    // differ. No control.
    int answerForm = 0;
    // The directions speak of "the given variable". No control.
    int otherVariables = 0;
    // Term kinds, in the order the draw offers them: see termFlags().
    int integerExponents = 1;
    int negativeExponents = 0;
    int radicalPowers = 0;
    int rationalExponents = 0;
    int reciprocalPowers = 0;
    int constantTerms = 1;
    int letterExponents = 0;
    // Coefficient kinds.
    int integerCoefficients = 1;
    int rationalCoefficients = 0;
    int radicalCoefficients = 0;
    int letterCoefficients = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(coefficientRange);
        visit(exponentRange);
        visit(complexity);
        visit(notation);
        visit(answerForm);
        visit(otherVariables);
        visit(integerExponents);
        visit(negativeExponents);
        visit(radicalPowers);
        visit(rationalExponents);
        visit(reciprocalPowers);
        visit(constantTerms);
        visit(letterExponents);
        visit(integerCoefficients);
        visit(rationalCoefficients);
        visit(radicalCoefficients);
        visit(letterCoefficients);
    }
    // Choices within their groups, flags 0 or 1, some term kind (integer
    // exponents) and some coefficient kind (integers). The texts stay as
    // they are.
    void normalise();
    bool anyTermKind() const;
    bool anyCoefficientKind() const;
    // The largest coefficient and exponent the draws use: the number each
    // text begins with, held to 2..20 so that every kind of term can be
    // drawn (a range below 2 leaves no square-free radicand and no root
    // index, 0 no coefficient at all).
    int coefficientBound() const;
    int exponentBound() const;
    bool operator==(const MDifferentiationPowerRuleTRVOptionsRecord& other) const;
};

// The options dialog of "Power rule for differentiation": the notation, the
// coefficient and term kinds and the number of terms.
class MDifferentiationPowerRuleTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MDifferentiationPowerRuleTRVOptions(QWidget* parent = nullptr);
    ~MDifferentiationPowerRuleTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MDifferentiationPowerRuleTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* notationGroup = nullptr;
    QGroupBox* coefficientsGroup = nullptr;
    QGroupBox* exponentsGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* notationButtons[3] = {};
    QRadioButton* complexityButtons[4] = {};
    QCheckBox* integerCoefficientBox = nullptr;
    QCheckBox* rationalCoefficientBox = nullptr;
    QCheckBox* constantBox = nullptr;
    QCheckBox* integerExponentBox = nullptr;
    QCheckBox* rationalExponentBox = nullptr;

public slots:
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void retranslateUi();
    void updateDependentControls();
    void applyPreset(int complexity, int integerExponents, int rationalExponents,
                     int constantTerms);
};
