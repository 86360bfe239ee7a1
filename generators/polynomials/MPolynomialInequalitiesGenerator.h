#pragma once

#include "Common/relations/MSolutionSet.h"
#include "document/MRecordTopic.h"
#include "generators/polynomials/MPolynomialInequalitiesOptions.h"

// "Polynomial inequalities": a product of random linear factors compared
// with zero, shown factored, multiplied out, or multiplied out with the same
// terms added to both sides. The answer is read off the sign chart of the
// factors' zeros as a union of intervals and points.
class MPolynomialInequalitiesGenerator
    : public MRecordTopic<MPolynomialInequalitiesOptionsRecord, MPolynomialInequalitiesOptions>
{
    M_DECLARE_SERIAL(MPolynomialInequalitiesGenerator)

public:
    static constexpr int kKindCode = 5016;
    // Factors drawn for one question before it is drawn anew (a repeated
    // zero is drawn again when multiplicities are off).
    static constexpr int kMaxFactorDraws = 1000;

    MPolynomialInequalitiesGenerator();
    ~MPolynomialInequalitiesGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The answer of the present question's critical points for the relation
    // and the sign left of them.
    MMathList buildIntervalAnswer(int relation, bool startsInside) const;

    // The distinct zeros of the present polynomial, ascending, with their
    // multiplicities.
    MSolutionSet criticalPoints;
    // The degree of the present polynomial.
    int degree = 2;
};
