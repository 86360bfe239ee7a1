#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/calculus/MIntegrationIndefiniteTRVOptions.h"

#include <vector>

// "Indefinite integrals": the integral of a sum of one to three power terms
// in x, built backwards (the antiderivative's terms are drawn and the
// integrand is their derivative), answered with the antiderivative + C. The
// wrong choices are the antiderivative differentiated with the typical
// errors of the power rule (the derivative's error codes from 301 on).
class MIntegrationIndefiniteTRVGenerator
    : public MRecordTopic<MIntegrationIndefiniteTRVOptionsRecord, MIntegrationIndefiniteTRVOptions>
{
    M_DECLARE_SERIAL(MIntegrationIndefiniteTRVGenerator)

public:
    static constexpr int kKindCode = 529;
    static constexpr int kSpaceBelowAnswer = 1000;
    static constexpr int kMultipleChoiceSpace = 400;
    // Term draws for one function, and whole functions for one question
    // (combining may refuse a function).
    static constexpr int kTermDraws = 100;
    static constexpr int kFunctionDraws = 20;
    static constexpr int kRefusalsInARow = 25;
    static constexpr int kMaxRounds = 40;
    static constexpr int kMaxBuilds = 60;
    static constexpr int kFirstErrorCode = 301;
    static constexpr int kLastErrorCode = 399;

    MIntegrationIndefiniteTRVGenerator();
    ~MIntegrationIndefiniteTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The antiderivative a differentiated with the error code and
    // simplified as the wrong choices show it; false when not well formed.
    static bool wrongDerivative(const MExpression& a, int code, MExpression& out);
    // A choice: a + C ("C" alone when a is 0).
    static MMathList choiceFor(const MExpression& a);

    // --- the current question, for the tests ---
    const MExpression& antiderivativeValue() const { return m_antiderivative; }
    const MExpression& integrand() const { return m_integrand; }
    int termCount() const { return m_termCount; }
    bool combined() const { return m_combined; }
    const std::vector<MExpression>& wrongDerivatives() const { return m_wrong; }

private:
    // One draw of the whole function; false when it is refused.
    bool drawFunction(const MIntegrationIndefiniteTRVOptionsRecord& o);

    MExpression m_antiderivative;
    MExpression m_integrand;
    int m_termCount = 0;
    bool m_combined = false;
    int m_nextCode = kFirstErrorCode;
    std::vector<MExpression> m_wrong;
};
