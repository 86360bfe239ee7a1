#pragma once

#include "Common/expression/MExpression.h"
#include "Common/numbers/MIntegerPolynomial.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/polynomials/MDividePolyTRVOptions.h"

// "Dividing polynomial functions": whether d(x) is a factor of f(x), or the
// division of f(x) by d(x) in fraction or polynomial form. Every problem is
// built backwards from a divisor, a quotient and a remainder, so that the
// division comes out in integers and the dividend stays within 5 s.
class MDividePolyTRVGenerator
    : public MRecordTopic<MDividePolyTRVOptionsRecord, MDividePolyTRVOptions>
{
    M_DECLARE_SERIAL(MDividePolyTRVGenerator)

public:
    static constexpr int kKindCode = 5012;
    // Tries at a dividend within the bound and pattern, and at a degree pair
    // or divisor pattern, before the question starts again.
    static constexpr int kMaxDividendTries = 100;
    static constexpr int kMaxDraws = 1000;

    MDividePolyTRVGenerator();
    ~MDividePolyTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The size s of numbers of the options in use.
    int numberSize() const;

    // The last build's polynomials (tests read them back).
    const MIntegerPolynomial& dividendPolynomial() const { return m_dividend; }
    const MIntegerPolynomial& divisorPolynomial() const { return m_divisor; }
    const MIntegerPolynomial& quotientPolynomial() const { return m_quotient; }
    const MIntegerPolynomial& remainderPolynomial() const { return m_remainder; }

private:
    bool drawDivisor(int s);
    void drawRemainder(int s);
    void drawQuotient(int s);
    MMathList makeAnswerList() const;
    void addDivisionWrongAnswers(int s);

    MDividePolyTRVOptionsRecord m_options;
    int dividendDegree = 0;
    int divisorDegree = 0;
    int remainderDegree = 0;
    bool divisorMissingPowers = false;
    bool dividendMissingPowers = false;
    bool divisorMonic = false;
    MIntegerPolynomial m_dividend;
    MIntegerPolynomial m_divisor;
    MIntegerPolynomial m_quotient;
    MIntegerPolynomial m_remainder;
    // As shown: the dividend and divisor in the question's term order.
    MExpression dividend;
    MExpression divisor;
};

M_DECLARE_PRESET_SUBKIND(MSyntheticDivisionTRVGenerator, MDividePolyTRVGenerator);
