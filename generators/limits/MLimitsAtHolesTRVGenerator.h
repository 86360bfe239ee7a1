#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/limits/MLimitsAtHolesTRVOptions.h"
#include "graphics/piecewise/MPiecewiseFunction.h"

// "Limits at removable discontinuities": the two-sided limit of a function
// at a hole, from one of seven families: a two-piece function whose value
// at the point differs from its limit, a common linear factor, a radical to
// rationalize, a complex fraction, and trigonometric quotients at 0.
class MLimitsAtHolesTRVGenerator
    : public MRecordTopic<MLimitsAtHolesTRVOptionsRecord, MLimitsAtHolesTRVOptions>
{
    M_DECLARE_SERIAL(MLimitsAtHolesTRVGenerator)

public:
    static constexpr int kKindCode = 519;
    static constexpr int kGraphSize = 2880;
    static constexpr int kFreeResponseSpace = 1300;
    static constexpr int kMultipleChoiceSpace = 400;
    static constexpr int kDrawAttempts = 100;

    MLimitsAtHolesTRVGenerator();
    ~MLimitsAtHolesTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // An integer of -R..R other than 0, and one of 1..R, R the range of the
    // options in use (3 to 7).
    int randomNonZeroInRange() const;
    int randomPositiveInRange() const;

    // --- the current question, for the tests ---
    int kind() const { return m_kind; }
    int subForm() const { return m_subForm; }
    const MExpression& point() const { return m_point; }
    const MExpression& body() const { return m_body; }
    const MExpression& limitValue() const { return m_limit; }
    const MPiecewiseFunction& pieces() const { return m_pieces; }

private:
    bool buildFamily(int family, const MLimitsAtHolesTRVOptionsRecord& o);
    bool buildPiecewise(const MLimitsAtHolesTRVOptionsRecord& o);
    bool buildRational(const MLimitsAtHolesTRVOptionsRecord& o);
    bool buildRadicals(const MLimitsAtHolesTRVOptionsRecord& o);
    bool buildComplexFraction();
    void buildTrig();
    bool buildTrigScaled();
    bool buildTrigCombined();
    MExpression halvedMaybe(const MExpression& a, const MLimitsAtHolesTRVOptionsRecord& o) const;
    void buildGraph(const MLimitsAtHolesTRVOptionsRecord& o);

    int m_kind = 0;
    int m_subForm = 0;
    int m_variant = 0;
    MExpression m_point;
    MExpression m_body;
    MExpression m_limit;
    MExpression m_plotBody;
    MPiecewiseFunction m_pieces;
};
