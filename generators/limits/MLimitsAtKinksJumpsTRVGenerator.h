#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/limits/MLimitsAtKinksJumpsTRVOptions.h"
#include "graphics/piecewise/MPiecewiseFunction.h"

// "Limits at kinks and jumps": a one-sided or two-sided limit at a point
// where an absolute value, a greatest integer, a two-piece function or an
// exponential quotient jumps (the two-sided limit does not exist) or has a
// kink (it does).
class MLimitsAtKinksJumpsTRVGenerator
    : public MRecordTopic<MLimitsAtKinksJumpsTRVOptionsRecord, MLimitsAtKinksJumpsTRVOptions>
{
    M_DECLARE_SERIAL(MLimitsAtKinksJumpsTRVGenerator)

public:
    static constexpr int kKindCode = 518;
    static constexpr int kGraphSize = 2880;
    static constexpr int kFreeResponseSpace = 1300;
    static constexpr int kMultipleChoiceSpace = 400;
    static constexpr int kDrawAttempts = 100;
    static constexpr int kAbsoluteValue = 0;
    static constexpr int kGreatestInteger = 1;
    static constexpr int kPiecewise = 2;
    static constexpr int kExponential = 4;

    MLimitsAtKinksJumpsTRVGenerator();
    ~MLimitsAtKinksJumpsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The text of a limit that does not exist.
    static const char* doesNotExist() { return "Does not exist."; }
    // v as a math object, or "Does not exist." when v is not well formed.
    static MMathList limitAnswer(const MExpression& v);

    // --- the current question, for the tests ---
    int kind() const { return m_kind; }
    int side() const { return m_side; }
    const MExpression& point() const { return m_point; }
    const MExpression& function() const { return m_function; }
    const MPiecewiseFunction& pieces() const { return m_pieces; }
    const MExpression& limitValue() const { return m_limit; }

private:
    bool buildAbsoluteValue(const MLimitsAtKinksJumpsTRVOptionsRecord& o);
    bool buildGreatestInteger();
    bool buildPiecewise(const MLimitsAtKinksJumpsTRVOptionsRecord& o);
    void buildExponential();
    void buildGraph(const MLimitsAtKinksJumpsTRVOptionsRecord& o);

    int m_kind = 0;
    int m_side = 0;
    int m_candidate = 0;
    MExpression m_point;
    MExpression m_function;
    MExpression m_limit;
    MExpression m_left;
    MExpression m_right;
    MPiecewiseFunction m_pieces;
};
