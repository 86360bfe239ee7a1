#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/calculus/MIntegrationAreaByLimitsTRVOptions.h"

#include <vector>

// "Area under a curve by limit of sums": c x, c x^2 or x^3 (a constant
// added on request) on [a, b], as a sum from k = 1 to n to evaluate in
// closed form, the limit of that sum as n goes to infinity, or the area
// under the curve by the limit of the upper (right endpoints) or lower (left
// endpoints) sum. Wrong choices are scaled sums or perturbed areas.
class MIntegrationAreaByLimitsTRVGenerator
    : public MRecordTopic<MIntegrationAreaByLimitsTRVOptionsRecord,
                          MIntegrationAreaByLimitsTRVOptions>
{
    M_DECLARE_SERIAL(MIntegrationAreaByLimitsTRVGenerator)

public:
    static constexpr int kKindCode = 528;
    static constexpr int kGraphSize = 2880;
    static constexpr int kMultipleChoiceSpace = 400;
    static constexpr int kSpaceBelowAnswer = 1000;
    static constexpr int kWorkBlanks = 90;
    // Draws of one redraw loop before the question is started again.
    static constexpr int kDrawAttempts = 100;

    MIntegrationAreaByLimitsTRVGenerator();
    ~MIntegrationAreaByLimitsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    static CString directionsFor(const MIntegrationAreaByLimitsTRVOptionsRecord& options);

    // --- the current question, for the tests ---
    int problemType() const { return m_type; }
    const MExpression& function() const { return m_function; }
    const MExpression& lower() const { return m_a; }
    const MExpression& upper() const { return m_b; }
    // The summand as simplified, and the sum's closed form in n.
    const MExpression& summand() const { return m_summand; }
    const MExpression& closedForm() const { return m_closed; }
    const MExpression& exactArea() const { return m_exact; }

private:
    bool drawInterval(const MIntegrationAreaByLimitsTRVOptionsRecord& o);
    MMathList choiceList(const MMathList& last) const;
    void buildGraph(const MIntegrationAreaByLimitsTRVOptionsRecord& o);

    int m_type = 0;
    bool m_showWork = false;
    MExpression m_function;
    MExpression m_a;
    MExpression m_b;
    MExpression m_summand;
    MExpression m_closed;
    MExpression m_exact;
    // The answer's lines before its last, repeated in every wrong choice.
    std::vector<MMathList> m_working;
};
