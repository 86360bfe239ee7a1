#pragma once

#include "document/MRecordTopic.h"
#include "generators/trig/MRightTriTrigAnglesSidesOptionsTRV.h"
#include "object/CString.h"

#include <memory>

class MShape;

// "Right triangle trig: Finding angles and sides": a right triangle with the
// right angle at C, as a labelled diagram or a sentence of givens; find an
// acute angle from two sides, a side from an acute angle and a side, or
// solve the whole triangle. Every computed value is rounded to tenths.
class MRightTriTrigAnglesSidesGeneratorTRV
    : public MRecordTopic<MRightTriTrigAnglesSidesOptionsRecord, MRightTriTrigAnglesSidesOptionsTRV>
{
    M_DECLARE_SERIAL(MRightTriTrigAnglesSidesGeneratorTRV)

public:
    static constexpr int kKindCode = 553;
    // Draws of one construction, and of whole triangles, before the
    // question is built again.
    static constexpr int kMaxDraws = 2000;

    // The values of one triangle: legs a and b, hypotenuse c; A opposite a
    // and B opposite b, in degrees (C is 90).
    struct RightTriangle
    {
        double side[3] = {0, 0, 0};
        double angle[2] = {0, 0};
        int sideGiven[3] = {0, 0, 0};
        int angleGiven[2] = {0, 0};
        // Angle questions: 0 (A); side questions: 0, 1 or 2 (a, b, c).
        int askedIndex = 0;
    };

    MRightTriTrigAnglesSidesGeneratorTRV();
    ~MRightTriTrigAnglesSidesGeneratorTRV() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // A triangle for the complexity with sides up to maxSide and both acute
    // angles at least 15 degrees: two legs or a leg and the hypotenuse for
    // angle questions, an acute angle and a side for side questions, either
    // for solving (a quarter of them two sides). False when no triangle was
    // found within the bound.
    static bool drawTriangle(int complexity, int maxSide, RightTriangle& t);

private:
    CString sideText(double value) const;
    MShape* buildFigure(const RightTriangle& t, std::unique_ptr<MShape>& answerFigure) const;
    MMathList questionText(const RightTriangle& t) const;
    MMathList answerText(const RightTriangle& t) const;
    double wrongSideValue(const RightTriangle& t, int i, int count) const;

    RightTriangle m_triangle;
    int m_complexity = 0;
    int m_diagram = 1;
    // The letters of the vertices of A, B and the right angle, and of the
    // sides opposite them: "ABC" and "abc", or "BAC" and "bac".
    char m_vertexLetters[4] = "ABC";
    char m_sideLetters[4] = "abc";
    // Empty, or the unit of every side of the question.
    CString m_unitText;
};
