#pragma once

#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/explog/MExponentialEquationsTRVOptions.h"

// "Exponential equations requiring logarithms": a·b^(c·v + d) + k = f,
// solved as v = (log_b((f − k)/a) − d)/c, exact or rounded to
// ten-thousandths, or "No solution." when (f − k)/a is not positive.
class MExponentialEquationsTRVGenerator
    : public MRecordTopic<MExponentialEquationsTRVOptionsRecord, MExponentialEquationsTRVOptions>
{
    M_DECLARE_SERIAL(MExponentialEquationsTRVGenerator)

public:
    static constexpr int kKindCode = 595;
    // Redraws of one number before the question is made again.
    static constexpr int kMaxDraws = 1000;

    MExponentialEquationsTRVGenerator();
    ~MExponentialEquationsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The numbers of one equation a·b^(c·v + d) + k = f.
    struct Parameters
    {
        MExpression a{1}, b{0}, k{0}, f{0}, c{1}, d{0};
    };

    // An exact wrong answer from permuted numbers: log_base(|(f − k)/a|) − d,
    // over c, with the saved base where |b| cannot be a base (0 or 1).
    static MExpression wrongExactSolution(const Parameters& p, const MExpression& savedBase);

    // The question's numbers, as drawn.
    Parameters problem;
    MExpression variable;
    bool noSolution = false;
    // The value of the correct answer (0 without a solution).
    double answerValue = 0;

private:
    MExpression drawNumber(int lo, int hi, bool nonZero, bool notOne);
    void drawParameters();
    MMathList questionList() const;
    // (log_b((f − k)/a) − d)/c, rounded or simplified; value receives its
    // value.
    MExpression solutionExpression(const Parameters& p, double& value) const;
    // A choice of a solution: rounded ones as decimals to the ten-thousandth
    // with every place written, exact ones as the expression.
    MMathList solutionList(const MExpression& solution, double value) const;
    void addSpecialChoices();

    MExponentialEquationsTRVOptionsRecord m_options;
    // The numbers the exact wrong answers permute, each starting from the
    // arrangement the previous one left.
    Parameters m_wrong;
    MExpression m_savedBase;
};
