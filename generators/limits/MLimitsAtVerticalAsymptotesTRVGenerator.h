#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/limits/MLimitsAtVerticalAsymptotesTRVOptions.h"

// "Limits at essential discontinuities": a one-sided or two-sided limit of a
// rational or trigonometric function where it is undefined: mostly at a
// vertical asymptote (an infinity, or "Does not exist." when the sides
// part), and, as distractors, at a hole, where the limit exists.
class MLimitsAtVerticalAsymptotesTRVGenerator
    : public MRecordTopic<MLimitsAtVerticalAsymptotesTRVOptionsRecord,
                          MLimitsAtVerticalAsymptotesTRVOptions>
{
    M_DECLARE_SERIAL(MLimitsAtVerticalAsymptotesTRVGenerator)

public:
    static constexpr int kKindCode = 520;
    static constexpr int kGraphSize = 2880;
    static constexpr int kFreeResponseSpace = 1300;
    static constexpr int kMultipleChoiceSpace = 400;
    static constexpr int kDrawAttempts = 100;

    // The kinds of function, in the order their chances are tried.
    enum Kind
    {
        kHole = 0,
        kReciprocal,
        kDoublePole,
        kSimplePole,
        kTwoPoles,
        kLinearQuotient,
        kQuadraticQuotient,
        kTrigonometric
    };

    MLimitsAtVerticalAsymptotesTRVGenerator();
    ~MLimitsAtVerticalAsymptotesTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // --- the current question, for the tests ---
    int kind() const { return m_kind; }
    int side() const { return m_side; }
    // The linear quotient's horizontal asymptote b (0 for the others).
    int horizontalAsymptote() const { return m_asymptote; }
    const MExpression& point() const { return m_point; }
    const MExpression& function() const { return m_function; }
    const MExpression& limitValue() const { return m_limit; }
    // The graph window of the question: x from, x to, y from, y to (all 0
    // without a graph). The question keeps the graphs as plain shapes.
    const int (&graphWindow() const)[4] { return m_window; }

private:
    bool buildRational(const MLimitsAtVerticalAsymptotesTRVOptionsRecord& o, bool exists);
    void buildGraph(const MLimitsAtVerticalAsymptotesTRVOptionsRecord& o);

    int m_kind = kHole;
    int m_side = 0;
    int m_asymptote = 0;
    int m_candidate = 0;
    int m_window[4] = {0, 0, 0, 0};
    MExpression m_point;
    MExpression m_function;
    MExpression m_limit;
};
