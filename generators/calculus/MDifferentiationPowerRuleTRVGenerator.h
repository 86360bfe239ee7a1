#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/calculus/MDifferentiationPowerRuleTRVOptions.h"

#include <vector>

// "Power rule for differentiation": the derivative of a sum of one to three
// power terms in x, written y = ... or f(x) = .... The wrong choices are the
// derivative taken again with the typical errors of the power rule (the
// derivative's error codes from 301 on).
class MDifferentiationPowerRuleTRVGenerator
    : public MRecordTopic<MDifferentiationPowerRuleTRVOptionsRecord,
                          MDifferentiationPowerRuleTRVOptions>
{
    M_DECLARE_SERIAL(MDifferentiationPowerRuleTRVGenerator)

public:
    static constexpr int kKindCode = 526;
    static constexpr int kFreeResponseSpace = 1500;
    static constexpr int kTwoFormsSpace = 2500;
    static constexpr int kMultipleChoiceSpace = 400;
    // Term draws for one function.
    static constexpr int kTermDraws = 100;
    // The error codes that make wrong derivatives; past the last the
    // derivative is the true one, so the question is drawn again instead.
    static constexpr int kFirstErrorCode = 301;
    static constexpr int kLastErrorCode = 399;

    MDifferentiationPowerRuleTRVGenerator();
    ~MDifferentiationPowerRuleTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    static CString directionsFor(const MDifferentiationPowerRuleTRVOptionsRecord& options);

    // --- the current question, for the tests ---
    const MExpression& function() const { return m_function; }
    const MExpression& derivativeValue() const { return m_derivative; }
    bool lagrange() const { return m_lagrange; }
    int termCount() const { return m_termCount; }
    // The wrong derivatives offered so far, in order.
    const std::vector<MExpression>& wrongDerivatives() const { return m_wrong; }

    // The choice showing the derivative d: its equation, and with answer
    // form 2 a second line when the answer has one.
    MMathList choiceFor(const MExpression& d) const;

private:
    bool drawFunction(const MDifferentiationPowerRuleTRVOptionsRecord& o);

    MDifferentiationPowerRuleTRVOptionsRecord m_options;
    MExpression m_function;
    MExpression m_derivative;
    bool m_lagrange = false;
    bool m_answerHasSecondLine = false;
    int m_termCount = 0;
    int m_nextCode = kFirstErrorCode;
    std::vector<MExpression> m_wrong;
};
