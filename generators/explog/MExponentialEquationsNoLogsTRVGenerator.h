#pragma once

#include "Common/expression/MExpression.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MRecordTopic.h"
#include "generators/explog/MExponentialEquationsNoLogsTRVOptions.h"

// "Exponential equations not requiring logarithms": both sides are powers of
// one base, written over that base, over a power of it, as plain numbers or
// as a product or quotient of powers; over the common base the exponents
// form a linear equation whose solution set is the answer (all real numbers
// or none in the special cases).
class MExponentialEquationsNoLogsTRVGenerator
    : public MRecordTopic<MExponentialEquationsNoLogsTRVOptionsRecord,
                          MExponentialEquationsNoLogsTRVOptions>
{
    M_DECLARE_SERIAL(MExponentialEquationsNoLogsTRVGenerator)

public:
    static constexpr int kKindCode = 593;
    // Tries of one equation, and redraws of one number, before the question
    // is made again.
    static constexpr int kMaxDraws = 2000;

    MExponentialEquationsNoLogsTRVGenerator();
    ~MExponentialEquationsNoLogsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The question being made.
    MExpression variable;
    MExpression leftSide, rightSide;
    MExpression leftExponent, rightExponent;
    MSolutionSet solutions;
    int base = 2;
    bool needsBaseChange = false;
    bool combinesExponents = false;
    // The exponents counted in the current try.
    int drawCount = 0;
    int firstMagnitude = -99;
    bool magnitudesDiffer = false;

private:
    int drawExponent(bool allowZero);
    MExpression makeSide(bool constant, MExpression& exponentOut);
    MExpression makeCombinedSide(MExpression& exponentOut);
    bool drawEquation();

    MExponentialEquationsNoLogsTRVOptionsRecord m_options;
};
