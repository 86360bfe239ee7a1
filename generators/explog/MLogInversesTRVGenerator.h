#pragma once

#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/explog/MLogInversesTRVOptions.h"

// "Logarithms and exponents as inverses": the inverse of
// y = a * log_b(c * u^n + d) + k, a chain of one to six steps around a
// logarithm, where the variable x is u (usually), the exponent n or the
// base b; or, with the exponential given, the logarithm whose inverse it
// is. The wrong choices are the answers of other functions drawn alike.
class MLogInversesTRVGenerator
    : public MRecordTopic<MLogInversesOptionsRecord, MLogInversesTRVOptions>
{
    M_DECLARE_SERIAL(MLogInversesTRVGenerator)

public:
    static constexpr int kKindCode = 586;
    // Redraws of a step or of the variable's place before the question is
    // made again.
    static constexpr int kMaxDraws = 1000;

    MLogInversesTRVGenerator();
    ~MLogInversesTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // a * log_b(c * u^n + d) + k, the neutral parts left out, not simplified.
    static MExpression buildLogFunction(MExpression a, MExpression b, MExpression k,
                                        MExpression c, MExpression n, MExpression d,
                                        MExpression u);
    // Its inverse, solved for whichever of u, n and b is the variable; the
    // whole simplified when `simplifyWhole`.
    static MExpression buildInverseFunction(MExpression a, MExpression b, MExpression k,
                                            MExpression c, MExpression n, MExpression d,
                                            MExpression u, bool simplifyWhole);

    // The function drawn last.
    MExpression m_outerFactor;
    MExpression m_base;
    MExpression m_outerShift;
    MExpression m_innerFactor;
    MExpression m_power;
    MExpression m_innerShift;
    MExpression m_core;
    int m_bOuterFactorUsed = 0;
    int m_bOuterShiftUsed = 0;
    int m_bInnerFactorUsed = 0;
    int m_bPowerUsed = 0;
    int m_bInnerShiftUsed = 0;

private:
    // A new function whose logarithm is defined somewhere; false at a draw
    // bound.
    bool drawParameters();
    // One draw of a function, defined or not.
    bool drawFunction();
    // Whether the logarithm's argument c * u^n + d is positive for some x.
    bool innerPartPositiveSomewhere() const;
    // One step not yet present; false at a draw bound.
    bool addStep();
    MMathList makeQuestionContent() const;
    MMathList makeAnswer() const;

    MLogInversesOptionsRecord m_options;
};
