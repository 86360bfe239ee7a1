#pragma once

#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/matrices/MPartialFractionsOptions.h"

// "Partial fraction decomposition": a rational function in x built backwards
// from a random decomposition (an optional whole-number part and two to four
// fractions with whole-number numerators over distinct linear factors, x,
// irreducible quadratics and their powers), whose decomposition is asked.
// Wrong choices keep the denominators with other numerators, then come from
// other functions of the same shape.
class MPartialFractionsGenerator
    : public MRecordTopic<MPartialFractionsOptionsRecord, MPartialFractionsOptions>
{
    M_DECLARE_SERIAL(MPartialFractionsGenerator)

public:
    static constexpr int kKindCode = 5019;
    static constexpr int kMaxTerms = 4;
    // Numerator draws tested before the problem is made again.
    static constexpr int kNumeratorDraws = 25;
    // Draws of one factor before the problem is made again.
    static constexpr int kFactorDraws = 1000;

    MPartialFractionsGenerator();
    ~MPartialFractionsGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The largest number allowed in the combined numerator: 40, 150, 500
    // for two, three, four fractions.
    static int numeratorLimit(int termCount);
    // The description for the allowed counts of fractions.
    static CString descriptionFor(const MPartialFractionsOptionsRecord& options);

private:
    void chooseFactors();
    MExpression randomLinearFactor();
    MExpression randomQuadraticFactor();
    // f, f^2, ... f^k as consecutive denominators.
    void appendPowers(const MExpression& f, int k);
    void appendFactorX();
    bool isDenominator(const MExpression& f) const;
    MExpression decompositionSum() const;
    void drawNumerators(bool redrawPolynomial);
    MExpression questionExpression() const;

    MPartialFractionsOptionsRecord m_options;
    int m_termCount = 2;
    bool m_makeProper = true;
    bool m_useRepeated = false;
    bool m_useIrreducible = false;
    MExpression m_denominators[kMaxTerms];
    int m_entryCount = 0;
    int m_numerators[kMaxTerms] = {1, 1, 1, 1};
    int m_polynomialPart = 0;
    MExpression m_decomposition;
};
