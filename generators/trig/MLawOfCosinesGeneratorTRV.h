#pragma once

#include "document/MRecordTopic.h"
#include "generators/trig/MLawOfCosinesOptionsTRV.h"
#include "object/CString.h"

#include <memory>

class MShape;

// "The Law of Cosines": an oblique triangle from two sides and the included
// angle or from three sides; find the third side, an angle, or every missing
// measurement, to the nearest tenth. In the text format with special cases,
// three sides may form no triangle. Shown as a labelled figure or a line of
// text.
//
// The vertices are 0, 1, 2; angle i is the angle at vertex i, and side i
// joins vertex i and vertex i + 1, so it lies opposite vertex i + 2.
class MLawOfCosinesGeneratorTRV
    : public MRecordTopic<MLawOfCosinesOptionsRecord, MLawOfCosinesOptionsTRV>
{
    M_DECLARE_SERIAL(MLawOfCosinesGeneratorTRV)

public:
    static constexpr int kKindCode = 557;
    // Draws of one triangle, and rounds of drawing and laying out a
    // question, before the question is built again.
    static constexpr int kMaxDraws = 20000;
    static constexpr int kMaxRounds = 200;
    // The case code of three sides that form no triangle.
    static constexpr int kNoTriangleCode = -100;
    // Given kinds.
    static constexpr int kGivenSAS = 0;
    static constexpr int kGivenSSS = 1;

    struct CosinesTriangle
    {
        double angle[3] = {0, 0, 0};
        double side[3] = {0, 0, 0};
        // kGivenSAS (sides 2 and 0 with angle 0) or kGivenSSS.
        int givenKind = -1;
        // The asked side or angle; -1 when everything missing is asked.
        int askedIndex = -1;
        // The stated sides break the triangle inequality; `validSide` holds
        // the sides of the triangle they were made from.
        bool noTriangle = false;
        double validSide[3] = {0, 0, 0};
        // Signature ints 1 to 4: the case code and three hundredfold values.
        int caseCode = 0;
        int key[3] = {0, 0, 0};
    };

    MLawOfCosinesGeneratorTRV();
    ~MLawOfCosinesGeneratorTRV() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The case code of a question: 111, 121 and 129 for side-angle-side
    // data, 220 to 222 and 229 for three sides (the asked angle's index in
    // the ones).
    static int caseCode(int givenKind, int complexity, int askedIndex);
    // Draws of the triangle, sides from 6 to maxSide (tenths now and then
    // when decimalMode is 1, else whole, with whole computed values), every
    // angle at least 15 degrees and the ways of computing them agreeing
    // within 0.2 once rounded. False when none was found within the bound.
    static bool drawSAS(int complexity, int decimalMode, int maxSide, CosinesTriangle& t);
    static bool drawSSS(int complexity, int decimalMode, int maxSide, CosinesTriangle& t);
    // drawSSS, then one side lengthened past the sum of the other two.
    static bool drawNoTriangleSSS(int complexity, int decimalMode, int maxSide, CosinesTriangle& t);
    // No two angles within 1 degree of each other.
    static bool anglesDistinct(const CosinesTriangle& t);

private:
    CString sideText(double value) const;
    MMathList sideStatement(int i, double value) const;
    MMathList angleStatement(int i, double value) const;
    MMathList questionText(const CosinesTriangle& t) const;
    MMathList diagramQuestionText(const CosinesTriangle& t) const;
    MMathList answerText(const CosinesTriangle& t) const;
    // The work figure; answerFigure receives the answer's labels.
    std::unique_ptr<MShape> buildFigure(const CosinesTriangle& t,
                                        std::unique_ptr<MShape>& answerFigure) const;
    // A wrong value of side or angle i that keeps its rank among the three.
    double wrongValue(const double values[3], int i, double defaultLower) const;

    MLawOfCosinesOptionsRecord m_options;
    CosinesTriangle m_triangle;
    // 0 whole numbers only, 1 tenths allowed.
    int m_decimalMode = 0;
    char m_vertexLetters[4] = "ABC";
    char m_sideLetters[4] = "cab";
    // Empty, or the unit of every length of the question.
    CString m_unitText;
};
