#pragma once

#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/explog/MEvaluateLogsTRVOptions.h"

// "Evaluating logarithms": log_b(x) evaluated exactly (an integer, a
// fraction or "Undefined") from a base and a power of it, or approximated to
// the nearest thousandth with a calculator for a base 10, e or a whole
// number.
class MEvaluateLogsTRVGenerator
    : public MRecordTopic<MEvaluateLogsOptionsRecord, MEvaluateLogsTRVOptions>
{
    M_DECLARE_SERIAL(MEvaluateLogsTRVGenerator)

public:
    static constexpr int kKindCode = 585;
    // Draws of an exact wrong value that keep coming out undefined before
    // the question is made again.
    static constexpr int kMaxDraws = 1000;

    MEvaluateLogsTRVGenerator();
    ~MEvaluateLogsTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The logarithm drawn last: log_b(x) = v; v is the value of the
    // unspoiled logarithm when the answer is "Undefined".
    MExpression base;
    MExpression value;
    MExpression argument;
    bool undefinedAnswer = false;

private:
    // Draws b, v, x and the undefined flag; false at a draw bound.
    bool drawLogParameters();
    // A choice of the value: an approximation to the thousandth with every
    // place written, an exact value as the expression.
    MMathList valueList(const MExpression& v) const;

    MEvaluateLogsOptionsRecord m_options;
};
