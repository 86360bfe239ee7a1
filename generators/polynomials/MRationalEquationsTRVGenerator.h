#pragma once

#include "Common/expression/MExpression.h"
#include "Common/relations/MSolutionSet.h"
#include "document/MRecordTopic.h"
#include "generators/polynomials/MRationalEquationsTRVOptions.h"

// "Rational equations": three rational terms, first ± second = third (or
// the mirror image), whose denominators are built from the factors of one
// common denominator, so that the equation clears to a linear or quadratic
// equation. Values at which a denominator vanishes are no solutions; every
// equation kept has at least one solution.
class MRationalEquationsTRVGenerator
    : public MRecordTopic<MRationalEquationsTRVOptionsRecord, MRationalEquationsTRVOptions>
{
    M_DECLARE_SERIAL(MRationalEquationsTRVGenerator)

public:
    static constexpr int kKindCode = 5010;
    // Equations, or sets of terms, drawn before the question is drawn anew.
    static constexpr int kMaxDraws = 1000;

    MRationalEquationsTRVGenerator();
    ~MRationalEquationsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    // A changed pair of values from the answer's, one or both of them.
    MMathList makeWrongAnswer() override;

    // The present question: its equation and answer.
    MExpression left;
    MExpression right;
    MSolutionSet answer;

private:
    // One draw of each; false to draw the equation again (a bound reached).
    void buildCommonDenominator();
    void buildTerm(int budget, MExpression& numerator, MExpression& cancelled, qint32& out);
    bool buildTerms();
    bool buildEquation();
    MExpression linearFactor(int leadOnePercent, int& lead, int& constant);

    MRationalEquationsTRVOptionsRecord m_options;
    int m_bound = 6;
    MExpression m_x;
    // The common denominator c M O R: its monomial part, its two factors.
    MExpression m_m, m_o, m_r, m_d;
    int m_coefficient = 1;
    int m_factorCount = 1;
    int m_degreeM = 0, m_degreeO = 0, m_degreeR = 0;
    // Each term is N U / D.
    MExpression m_n[3], m_u[3];
    // Values a draw does not write keep those of the question's previous
    // attempt.
    qint32 m_signature[6] = {0, 0, 0, 0, 0, 0};
    // The wrong answers' working values.
    MExpression m_a, m_b;
};
