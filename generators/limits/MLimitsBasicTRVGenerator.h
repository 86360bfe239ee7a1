#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/limits/MLimitsBasicTRVOptions.h"

// "Limits by direct evaluation": the two-sided limit of a function defined
// and continuous at the approach value, so that substituting gives the
// limit: a constant, a line, a quadratic or cubic, a cube or square root of
// a line, a rational function or a trigonometric one. Wrong choices are
// other values of the same kind.
class MLimitsBasicTRVGenerator
    : public MRecordTopic<MLimitsBasicTRVOptionsRecord, MLimitsBasicTRVOptions>
{
    M_DECLARE_SERIAL(MLimitsBasicTRVGenerator)

public:
    static constexpr int kKindCode = 517;
    static constexpr int kGraphSize = 2880;
    static constexpr int kFreeResponseSpace = 1300;
    static constexpr int kMultipleChoiceSpace = 400;
    // Draws of one redraw loop before the question is started again.
    static constexpr int kDrawAttempts = 100;
    // Kinds: the six options in order, and the square-root radical.
    static constexpr int kConstant = 0;
    static constexpr int kLinear = 1;
    static constexpr int kPolynomial = 2;
    static constexpr int kCubeRoot = 3;
    static constexpr int kRational = 4;
    static constexpr int kTrig = 5;
    static constexpr int kSquareRoot = 13;

    MLimitsBasicTRVGenerator();
    ~MLimitsBasicTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    static CString directionsFor(const MLimitsBasicTRVOptionsRecord& options);

    // --- the current question, for the tests ---
    int kind() const { return m_kind; }
    const MExpression& function() const { return m_function; }
    const MExpression& approach() const { return m_approach; }
    const MExpression& limitValue() const { return m_limit; }

private:
    // f and L of the kind at a new approach value; false when a draw gave
    // up.
    bool drawFunction(const MLimitsBasicTRVOptionsRecord& o);
    void buildGraph(const MLimitsBasicTRVOptionsRecord& o);

    int m_kind = 0;
    int m_degree = 0;
    MExpression m_function;
    MExpression m_approach;
    MExpression m_limit;
};
