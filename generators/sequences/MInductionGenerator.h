#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/sequences/MInductionOptions.h"

class MVerticalList;

// "Mathematical induction": a summation formula, a divisibility statement
// or an inequality for every positive integer n, answered by the whole
// proof or by the statements P_1, P_k and P_(k+1). Always free response.
class MInductionGenerator : public MRecordTopic<MInductionOptionsRecord, MInductionOptions>
{
    M_DECLARE_SERIAL(MInductionGenerator)

public:
    static constexpr int kKindCode = 540;

    MInductionGenerator();
    ~MInductionGenerator() override;

    // Proofs are written out: the set stays free response.
    void setAnswerFormat(int format) override;
    void dialogToOptions() override;
    void Serialize(CArchive& ar) override;

    void buildQuestion(bool variant) override;
    // The set's room follows the last proof made; each question keeps at
    // least the room its own proof takes on the teacher's copy.
    int spaceTrailingFor(const MQuestion& question, int space) const override
    {
        return roomForOwnAnswer(question, space);
    }
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // --- the statement families, drawn or with given integers ---
    // Summations: E(1) + ... + E(n) = F(n).
    void makeLinearSum();
    void makeQuadraticSum();
    void makeOddSquaresSum();
    void makeGeometricSum();
    void buildLinearSum(int a, int b);
    void buildQuadraticSum(int a);
    void buildOddSquaresSum(int a);
    void buildGeometricSum(int a, int b, int c);
    // Divisibility: D divides E(n).
    void makePowerFactor();
    void makeQuadraticDivisibility();
    void makeCubicDivisibility();
    void makePowerDifference();
    void buildPowerFactor(int a, int b);
    void buildQuadraticDivisibility(int a, int b, int d);
    void buildCubicDivisibility(int a, int b, int d);
    void buildPowerDifference(int a, int b);
    // a^n >= b n.
    void makeInequality();
    void buildInequality(int a, int b);

    // Clears the working state for a statement written as a proof or as
    // its steps.
    void startStatement(bool proof);
    // The answer from the working lists, by the kind of statement.
    void layoutAnswer(int statementType, const MInductionOptionsRecord& steps);

    // --- the statement being made ---
    bool proofLayout = true;
    int valueA = 0;
    int valueB = 0;
    int valueC = 0;
    int valueD = 0;
    MExpression termExpression;
    MExpression closedForm;
    MMathList statementLine;
    MMathList anchorStep;
    MMathList hypothesisStep;
    MMathList inductiveStep;
    MMathList inductiveWork;
    MMathList conclusionLine;
    MMathList question;
    MMathList answer;

private:
    void writeSummationSteps();
    void writeDivisibilitySteps(const MExpression& divisor, bool cleanSubstitutions,
                                bool factorWording);
    // The derivation column of a summation (line spacing 42, each line
    // cleaned of zeros and ones).
    void setSummationWork(const std::vector<MExpression>& lines);
    // Appends the derivation of a divisibility proof (the first line as
    // built, the others cleaned).
    void appendDivisibilityWork(const std::vector<MExpression>& lines);
    // The bare statement in its wording, as the question of a proof.
    void setDivisibilityQuestion(const MExpression& divisor, const MExpression& e,
                                 bool factorWording);
    void makeStatement(int statementType);

    MExpression m_symbolPn;
    MExpression m_symbolP1;
    MExpression m_symbolPk;
    MExpression m_symbolPk1;
};
