#pragma once

#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/trig/MRightTriTrigRatiosOptionsTRV.h"

class MShape;

// "Right triangle trig: Finding ratios": a ratio of an acute angle to four
// decimals, or the exact ratio of a right triangle given as a diagram, by
// its sides, or by the value of another ratio.
//
// The triangle: legs a (opposite the angle asked about, A or theta) and b,
// hypotenuse c, the right angle at C; its sides are whole numbers or exact
// radicals, none with a number above 25.
class MRightTriTrigRatiosGeneratorTRV
    : public MRecordTopic<MRightTriTrigRatiosOptionsRecord, MRightTriTrigRatiosOptionsTRV>
{
    M_DECLARE_SERIAL(MRightTriTrigRatiosGeneratorTRV)

public:
    static constexpr int kKindCode = 552;
    // Draws of one triangle before the question is drawn again.
    static constexpr int kMaxTriangleDraws = 10000;
    // The largest number a side may show.
    static constexpr double kMaxSideNumber = 25;

    MRightTriTrigRatiosGeneratorTRV();
    ~MRightTriTrigRatiosGeneratorTRV() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // Draws exact sides for the complexity (diagrams keep both acute angles
    // within 15 to 75 degrees); false when no triangle was found within the
    // bound.
    static bool drawExactTriangle(int complexity, MExpression& a, MExpression& b, MExpression& c);
    // Legs x and y of a right triangle pass: every side's largest number at
    // most 25 (legs 24 and 7 with hypotenuse 25 do, legs 20 and 21 with 29
    // do not).
    static bool sidesWithinLimit(const MExpression& a, const MExpression& b, const MExpression& c);

    // The value of the ratio at the angle to four decimals ("%.4f" of the
    // value rounded to ten-thousandths), or "Undefined".
    static MMathList ratioValueText(int code, double degrees);

private:
    // The figure of a diagram question: the triangle with its right-angle
    // bracket, theta at A and the shown sides' lengths, turned and flipped
    // at random.
    MShape* buildRatioFigure() const;

    MExpression m_angleExpression;
    double m_angleDegrees = 0;
    int m_useRadians = 0;
    int m_ratioCode = 0;
    int m_otherRatioCode = 1;
    MExpression m_answerExpression;
    MExpression m_sideA;
    MExpression m_sideB;
    MExpression m_sideC;
    // 0 all shown, 1 b left out, 2 a left out, 3 c left out.
    int m_hiddenSide = 0;
    int m_complexity = 1;
};
