#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/calculus/MRatesOfChangeOptions.h"
#include "generators/calculus/RatesOfChange.h"

// "Instantaneous rates of change": a quadratic or plus or minus 1 / (x - a),
// and either a value of x, where the student finds the rate of change, or a
// point of the graph, where the student finds the tangent line. Wrong
// choices scale the right slope.
class MDifferentiationInstROCTRVGenerator
    : public MRecordTopic<MDifferentiationInstROCTRVOptionsRecord,
                          MDifferentiationInstROCTRVOptions>
{
    M_DECLARE_SERIAL(MDifferentiationInstROCTRVGenerator)

public:
    static constexpr int kKindCode = 522;
    static constexpr int kMultipleChoiceSpace = 400;
    static constexpr int kSpaceBelowAnswer = 1000;
    static constexpr int kLineCurve = 0x0F0FC8;
    static constexpr int kLineMarks = 0x0505F0;

    MDifferentiationInstROCTRVGenerator();
    ~MDifferentiationInstROCTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    static CString directionsFor(const MDifferentiationInstROCTRVOptionsRecord& o);

    // --- the current question, for the tests ---
    const MRatesFunction& function() const { return m_function; }
    // t, where the rate or line is asked.
    const MExpression& xValue() const { return m_t; }
    const MExpression& step() const { return m_step; }
    const MExpression& slope() const { return m_slope; }
    bool lineMode() const { return m_lineMode; }

private:
    // t and its step, inside the graph window; false when the draws gave up.
    bool drawPoint();

    MRatesFunction m_function;
    MExpression m_t;
    MExpression m_step;
    MExpression m_ft;
    MExpression m_slope;
    bool m_lineMode = false;
};
