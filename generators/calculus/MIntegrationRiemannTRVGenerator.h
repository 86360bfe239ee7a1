#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/calculus/MIntegrationRiemannTRVOptions.h"

// "Approximating area under a curve": a positive linear, quadratic or k/x
// function on an interval of three to five equal subintervals, the area
// approximated by one rule (left, right, midpoint, inscribed, circumscribed
// rectangles or trapezoids), with the exact area on request. Wrong choices
// are perturbed sums.
class MIntegrationRiemannTRVGenerator
    : public MRecordTopic<MIntegrationRiemannTRVOptionsRecord, MIntegrationRiemannTRVOptions>
{
    M_DECLARE_SERIAL(MIntegrationRiemannTRVGenerator)

public:
    static constexpr int kKindCode = 527;
    static constexpr int kGraphSize = 2880;
    static constexpr int kMultipleChoiceSpace = 400;
    static constexpr int kSpaceBelowAnswer = 1000;
    // Draws of one redraw loop before the question is started again.
    static constexpr int kDrawAttempts = 100;
    // Families.
    static constexpr int kQuadratic = 0;
    static constexpr int kRational = 1;
    static constexpr int kLinear = 2;
    // Rule codes of the sum and of the graph's bars: left, right, midpoint,
    // trapezoid, least value, greatest value.
    static int ruleCode(int sumMethod);

    MIntegrationRiemannTRVGenerator();
    ~MIntegrationRiemannTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    static CString directionsFor(const MIntegrationRiemannTRVOptionsRecord& options);

    // The sum of the n terms of width w from a by the rule code, exact and
    // simplified. The least and greatest values of codes 4 and 5 are taken
    // over the whole subinterval: at its ends and, for a quadratic, at a
    // vertex inside it.
    static MExpression riemannSum(const MExpression& x, const MExpression& f, int rule,
                                  const MExpression& a, int n, const MExpression& w);

    // The area under f from a to b as F(b) - F(a), simplified, a
    // difference of logarithms as one; false when it has no value.
    static bool exactAreaOf(const MExpression& F, const MExpression& a, const MExpression& b,
                            MExpression& out);

    // --- the current question, for the tests ---
    int family() const { return m_family; }
    int count() const { return m_count; }
    const MExpression& function() const { return m_function; }
    const MExpression& lower() const { return m_a; }
    const MExpression& upper() const { return m_b; }
    const MExpression& width() const { return m_width; }
    const MExpression& sum() const { return m_sum; }
    const MExpression& exactArea() const { return m_exact; }

private:
    bool drawFunction();
    bool drawInterval(const MIntegrationRiemannTRVOptionsRecord& o);
    MMathList answerList(const MExpression& sum, bool withExact) const;
    void buildGraph(const MIntegrationRiemannTRVOptionsRecord& o);

    int m_family = kQuadratic;
    int m_count = 3;
    bool m_withExact = false;
    MExpression m_function;
    MExpression m_antiderivative;
    MExpression m_a;
    MExpression m_b;
    MExpression m_width;
    MExpression m_sum;
    MExpression m_exact;
};
