#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/calculus/MRatesOfChangeOptions.h"
#include "generators/calculus/RatesOfChange.h"

// "Average rates of change": a quadratic or plus or minus 1 / (x - a), and
// either an interval, over which the student finds the average rate of
// change, or two points of the graph, through which the student finds the
// secant line. Wrong choices scale the right slope; wrong lines pass
// through the first point.
class MDifferentiationSecantsTRVGenerator
    : public MRecordTopic<MDifferentiationSecantsTRVOptionsRecord,
                          MDifferentiationSecantsTRVOptions>
{
    M_DECLARE_SERIAL(MDifferentiationSecantsTRVGenerator)

public:
    static constexpr int kKindCode = 523;
    static constexpr int kMultipleChoiceSpace = 400;
    static constexpr int kSpaceBelowAnswer = 1000;
    static constexpr int kLineCurve = 0x0505F0;
    static constexpr int kLineMarks = 0x0000FF;
    // An interval of a quadratic ends below this.
    static constexpr int kQuadraticEnd = 5;

    MDifferentiationSecantsTRVGenerator();
    ~MDifferentiationSecantsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    static CString directionsFor(const MDifferentiationInstROCTRVOptionsRecord& o);

    // --- the current question, for the tests ---
    const MRatesFunction& function() const { return m_function; }
    // t, the interval's start.
    const MExpression& xValue() const { return m_t; }
    const MExpression& step() const { return m_step; }
    const MExpression& slope() const { return m_slope; }
    bool lineMode() const { return m_lineMode; }

private:
    // The interval [t, t + s] inside the graph window; false when the draws
    // gave up.
    bool drawInterval();

    MRatesFunction m_function;
    MExpression m_t;
    MExpression m_step;
    MExpression m_ft;
    MExpression m_slope;
    bool m_lineMode = false;
};
