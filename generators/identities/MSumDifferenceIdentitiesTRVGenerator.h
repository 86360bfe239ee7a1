#pragma once

#include "Common/expression/MExpression.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/identities/MSumDifferenceIdentitiesTRVOptions.h"

// The expanded angle sum (sign 1) or difference (sign -1) formula of sine
// (function 0), cosine (1) or tangent (2) at alpha and beta, unsimplified;
// the integer 0 for any other function.
MExpression sumDifferenceExpansion(int sign, int function, const MExpression& alpha,
                                   const MExpression& beta);

// "Sum and Difference Identities": exact values at sums and differences of
// special angles, expanded formulas to evaluate or simplify, functions of
// sums of inverse functions written algebraically, and identities such as
// sin(90° + θ) = cos θ verified in four lines.
class MSumDifferenceIdentitiesTRVGenerator
    : public MRecordTopic<MSumDifferenceOptionsRecord, MSumDifferenceIdentitiesTRVOptions>
{
    M_DECLARE_SERIAL(MSumDifferenceIdentitiesTRVGenerator)

public:
    static constexpr int kKindCode = 559;
    // Draws of one condition before the question is made again.
    static constexpr int kMaxDraws = 10000;
    // Attempts at a misapplied formula with a value that is no integer.
    static constexpr int kMaxWrongFormulaAttempts = 200;
    // The font size of a derivation's lines (1/20 point).
    static constexpr int kDerivationFontSize = 190;

    MSumDifferenceIdentitiesTRVGenerator();
    ~MSumDifferenceIdentitiesTRVGenerator() override;

    void buildQuestion(bool variant) override;
    // Each free-response question keeps the room its own answer takes.
    int spaceTrailingFor(const MQuestion& question, int space) const override
    {
        return roomForOwnAnswer(question, space);
    }
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The exact value of the function at an odd multiple of 15 degrees.
    static MMathList exactValueList(int degrees, int function);
    // A value of the sum or difference formula misapplied to a and b (in
    // degrees); empty when no attempt gave a value that is no integer.
    static MMathList wrongFormulaList(int a, int b, int function);

    // --- the draw of the last question, for tests ---
    int angleUnit = MExpression::AngleDegrees;
    int sign = 1;
    int functionIndex = 0;
    MExpression variable;
    MExpression firstOperand;
    MExpression secondOperand;
    MExpression leftSide;
    MExpression expansionLine;
    MExpression valueLine;
    MExpression rightSide;
    MExpression factors[4];
    MExpression displayFactors[4];

    // Test hook: a verification question of the function and sign at the
    // special angle a (degrees) and theta, in the unit, the angle first
    // unless thetaFirst.
    void makeVerifyQuestionForTest(int unit, int function, int questionSign, int a,
                                   bool thetaFirst);
    const MMathList& answerForTest() const { return answerContent; }

private:
    void makeNumericAngleQuestion(bool variant);
    void makeNumericExpressionQuestion(bool variant);
    void makeSimplifyQuestion(bool variant);
    void makeTrigToAlgebraQuestion(bool variant);
    void makeVerifyQuestion();
    // Fills the verification from the operands already set.
    void buildVerification();

    static MExpression randomSpecialArgument(int kind);
    static MExpression randomAlgebraicArgument();
    MExpression angleDisplayForm(const MExpression& e) const;
    void setFactors(int factorSign, int function, const MExpression& first,
                    const MExpression& second);
    void evaluateFactors(bool corrupt);
    void buildExpansionLines(int factorSign, int function, bool wrongPairing, bool corrupt);
    MMathList derivation() const;

    MSumDifferenceOptionsRecord m_options;
};

M_DECLARE_PRESET_SUBKIND(MSumDifferenceIdentitiesTrigProofsGenerator,
                         MSumDifferenceIdentitiesTRVGenerator);
