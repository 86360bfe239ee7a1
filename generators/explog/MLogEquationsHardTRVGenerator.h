#pragma once

#include "Common/expression/MExpression.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MRecordTopic.h"
#include "generators/explog/MLogEquationsHardTRVOptions.h"

// "Logarithmic equations, hard": two logarithms of one base combined by the
// product or quotient rule into a linear, a simple rational or a quadratic
// equation. Some problems carry an extraneous root, at which a logarithm of
// the given equation is undefined; the answer is the set of valid roots.
class MLogEquationsHardTRVGenerator
    : public MRecordTopic<MLogEquationsHardTRVOptionsRecord, MLogEquationsHardTRVOptions>
{
    M_DECLARE_SERIAL(MLogEquationsHardTRVGenerator)

public:
    static constexpr int kKindCode = 597;
    static constexpr int kLinearFamily = 0;
    static constexpr int kRationalFamily = 1;
    static constexpr int kQuadraticFamily = 2;
    // Redraws of one equation, family or number before the question is made
    // again.
    static constexpr int kMaxDraws = 2000;

    MLogEquationsHardTRVGenerator();
    ~MLogEquationsHardTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // (x − p)(x − q) = N with the roots r1 = p + u (valid) and r2 = p − v
    // (x − p < 0 there), u·v = N, u <= v: u = N and v = 1 for a prime N,
    // otherwise u a random proper divisor. False at the draw bound.
    static bool splitFactorPair(int n, int p, int& q, int& r1, int& r2);

    // The question being made.
    int family = kLinearFamily;
    MExpression base;
    MExpression leftSide, rightSide;
    MSolutionSet solutions;
    MSolutionSet extraneousSolutions;
    // The answer as shown.
    MSolutionSet answer;

private:
    MExpression drawNumber(int lo, int hi, bool nonZero, bool notOne);
    // m·x + k; without build only m and k are drawn.
    MExpression makeLinearArgument(MExpression& m, MExpression& k, bool build = true);
    void drawLogValue(MExpression& t, MExpression& a);
    MExpression drawNonPowerArgument();
    void drawTwoConstants(MExpression& p, MExpression& q);
    void buildLinearFamily();
    void buildRationalFamily();
    void buildQuadraticFamily();
    void buildQuadraticWithExtraneous();
    void buildFamily();
    bool removeExtraneous();
    MMathList answerList(MSolutionSet set) const;
    void addSpecialChoices();

    MLogEquationsHardTRVOptionsRecord m_options;
    MExpression m_x;
    bool m_wantExtraneous = false;
    bool m_answerHasTwo = false;
    bool m_answerIrrational = false;
};
