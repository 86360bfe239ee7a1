#pragma once

#include "Common/relations/MSolutionSet.h"
#include "document/MRecordTopic.h"
#include "generators/polynomials/MRationalInequalitiesOptions.h"

// "Rational inequalities": a quotient of linear factors compared with zero,
// or a form the student first rewrites (terms to combine across the
// relation, products to factor). Two to four distinct zeros of numerator and
// denominator, integers from -8 to 8 or, where allowed, positive halves and
// thirds; the answer is read off their sign chart.
class MRationalInequalitiesGenerator
    : public MRecordTopic<MRationalInequalitiesOptionsRecord, MRationalInequalitiesOptions>
{
    M_DECLARE_SERIAL(MRationalInequalitiesGenerator)

public:
    static constexpr int kKindCode = 5017;
    // Passes placing the zeros, and draws of the combining form's
    // coefficient, before the question is drawn anew.
    static constexpr int kMaxDraws = 1000;

    MRationalInequalitiesGenerator();
    ~MRationalInequalitiesGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The answer of the present critical values for the relation and the
    // sign left of them (IntervalAnswers.h).
    MMathList buildIntervalAnswer(int relation, bool startsInside) const;

    // Every zero of numerator and denominator, ascending, with the exponent
    // of its factor; and the zeros of each part, in the order drawn.
    MSolutionSet criticalPoints;
    MSolutionSet numeratorZeros;
    MSolutionSet denominatorZeros;
    // The form of the present question (0 to 8) and its distinct zeros.
    int form = 0;
    int zeroCount = 2;

private:
    // Places the distinct values; false at the draw bound.
    bool drawValues(const MRationalInequalitiesOptionsRecord& options);
    // The two sides; false at the draw bound.
    bool buildSides(MExpression& lhs, MExpression& rhs);

    // The last candidate, kept from pass to pass.
    MExpression m_candidate;
};
