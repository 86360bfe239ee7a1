#pragma once

#include "Common/expression/MExpression.h"
#include "Common/relations/MExpressionInterval.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/common/MComplexNumber.h"
#include "generators/sequences/MFunctionsAsInfiniteSeriesOptions.h"

class MGeometryGraph;
class MSolutionSet;

// "Power series": power series of rational functions from the geometric
// series, partial sums of the exponential, sine and cosine series, and
// complex numbers in exponential form with their logarithms and equations.
class MFunctionsAsInfiniteSeriesGenerator
    : public MRecordTopic<MFunctionsAsInfiniteSeriesOptionsRecord,
                          MFunctionsAsInfiniteSeriesOptions>
{
    M_DECLARE_SERIAL(MFunctionsAsInfiniteSeriesGenerator)

public:
    static constexpr int kKindCode = 5020;
    // The narrowest interval of convergence a power series may have.
    static constexpr double kNarrowestInterval = 0.75;

    MFunctionsAsInfiniteSeriesGenerator();
    ~MFunctionsAsInfiniteSeriesGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The partial sums asked for, exactly as the questions compute them
    // before rounding: 1 + x + ... + x^4/24, and the sine or cosine series
    // to the ninth or eighth power of u.
    static double exponentialPartialSum(double x);
    static double trigPartialSum(bool sine, double u);

    // The interval of convergence of the series for p / (q + c x^2), open
    // from -sqrt(U) to sqrt(U); false when 0 is not strictly inside the
    // range of x^2 where |R| < 1 or the interval is narrower than allowed.
    static bool seriesInterval(int p, int q, int c, MExpressionInterval& interval);

    // One factor B^(c z) + v of an equation with its solutions
    // (ln v + i pi + 2 pi i n) / (c ln B), v = -(a constant drawn from the
    // range) and never the base; the constant v goes to `constant` when
    // given. False when no constant other than the base was found.
    static bool makeExponentialFactor(const MExpression& base, MExpression& leftSide,
                                      MExpression& solution, int leastCoefficient,
                                      int greatestCoefficient, int leastConstant,
                                      int greatestConstant, int* constant = nullptr);

private:
    bool buildSeriesQuestion(bool variant);
    bool drawSeriesFunction();
    MGeometryGraph makeSeriesGraph(double scale) const;
    void plotSeries(MGeometryGraph& graph) const;
    MMathList makeSeriesAnswer(bool withGraph) const;
    bool buildExponentialApproximation();
    bool buildTrigApproximation();
    bool buildToExponentialForm(bool variant);
    bool buildFromExponentialForm(bool variant);
    bool buildNegativeLog(bool variant);
    bool buildComplexEquation(bool variant);

    // The question being made.
    MFunctionsAsInfiniteSeriesOptionsRecord m_options;
    bool m_hasWorkShape = false;
    // Power series: g, the ratio R with g = 1 / (1 - R), the series of R^n,
    // its sixth partial sum and where it converges.
    MExpression m_function;
    MExpression m_ratio;
    MExpression m_series;
    MExpression m_partialSum;
    MExpressionInterval m_interval;
    // Partial sums: the argument, the angle and the rounded value.
    double m_argument = 0;
    MExpression m_angle;
    double m_correctValue = 0;
    // Complex numbers: how the answer looks, which its wrong choices share.
    MComplexLook m_answerLook;
};

// "Euler's Formula": complex numbers from rectangular to exponential form.
M_DECLARE_PRESET_SUBKIND(MEulersFormulaGenerator, MFunctionsAsInfiniteSeriesGenerator);
// "Exponents and complex numbers": from exponential to rectangular form.
M_DECLARE_PRESET_SUBKIND(MComplexExponentsGenerator, MFunctionsAsInfiniteSeriesGenerator);
// "Logs and complex numbers": logarithms of negative numbers.
M_DECLARE_PRESET_SUBKIND(MComplexLogsGenerator, MFunctionsAsInfiniteSeriesGenerator);
// "Exponential equations over complex numbers".
M_DECLARE_PRESET_SUBKIND(MExponentialEquationsOverComplexNumbersGenerator,
                         MFunctionsAsInfiniteSeriesGenerator);
