#pragma once

#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/trig/MTrigRatiosAnyOptionsTRV.h"

class MShape;

// "Trig functions of any angle": the exact or rounded value of a function at
// an angle of any size and sign, the value from a point on the terminal
// side, or the five other ratios from one ratio and the sign of the sine or
// cosine. The angle, or the point, is stated in text or drawn in standard
// position on axes.
class MTrigRatiosAnyGeneratorTRV
    : public MRecordTopic<MTrigRatiosAnyOptionsRecord, MTrigRatiosAnyOptionsTRV>
{
    M_DECLARE_SERIAL(MTrigRatiosAnyGeneratorTRV)

public:
    static constexpr int kKindCode = 554;
    // Draws of the values of one question before it is drawn again.
    static constexpr int kMaxDraws = 10000;
    // Points drawn before a question whose coordinates keep overlapping the
    // axes' names is made again.
    static constexpr int kMaxFigureDraws = 200;

    MTrigRatiosAnyGeneratorTRV();
    ~MTrigRatiosAnyGeneratorTRV() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The value of the function at the angle in degrees to four decimals,
    // or "Undefined".
    static MMathList roundedValueText(int code, double degrees);
    // The exact value, or "Undefined".
    static MMathList exactValueText(int code, double degrees);

private:
    bool drawValues(const MTrigRatiosAnyOptionsRecord& options);
    MMathList questionText() const;
    // The angle in standard position: with its measure, or for a point
    // question with the point and its coordinates on the terminal side.
    MShape* diagram() const;
    MMathList answerText(int code, double degrees) const;
    void computeRatios();

    MTrigRatiosAnyOptionsRecord m_options;
    double m_angleDegrees = 0;
    int m_showRadians = 0;
    int m_functionCode = 0;
    MExpression m_pointX;
    MExpression m_pointY;
    MExpression m_ratioValues[6];
    int m_quadrant = 1;
    // 0 the sign of the sine is stated, 1 that of the cosine.
    int m_signFunction = 0;
    MExpression m_legX;
    MExpression m_legY;
    MExpression m_hypotenuse;
};
