#pragma once

#include "document/MRecordTopic.h"
#include "generators/trig/MLawOfSinesOptionsTRV.h"
#include "object/CString.h"

#include <memory>

class MShape;
class MTriangle;

// "The Law of Sines": three measurements of an oblique triangle, as a
// labelled figure or a line of text, and one of four tasks: how many
// triangles two sides and an angle opposite one of them allow (the
// ambiguous case), a missing side, a missing angle, or every missing
// measurement. Drawn values are whole numbers; computed ones are rounded to
// tenths.
//
// Vertices are 0, 1, 2 with angle i at vertex i; side i joins vertex i and
// vertex i + 1 (indices mod 3), so side i lies opposite vertex i + 2 and
// is named by that vertex's lower-case letter.
class MLawOfSinesGeneratorTRV : public MRecordTopic<MLawOfSinesOptionsRecord, MLawOfSinesOptionsTRV>
{
    M_DECLARE_SERIAL(MLawOfSinesGeneratorTRV)

public:
    static constexpr int kKindCode = 556;
    // Draws of one kind of triangle, rounds of the whole triangle (draw,
    // givens, content, acceptance and label overlap) and attempts at one
    // wrong answer, before the question is built again.
    static constexpr int kMaxDraws = 5000;
    static constexpr int kMaxRounds = 500;
    static constexpr int kMaxWrongAttempts = 500;
    // Wrong-answer candidates of a question after which they may stray
    // further from the true values.
    static constexpr int kWidenAfter = 100;

    // Case codes of the signature: the form of the stated measurements.
    static constexpr int kAngleSideAngle = 1;
    static constexpr int kAngleAngleSide = 2;
    static constexpr int kSideSideAngle = 3;

    // The measurements of one question.
    struct SinesTriangle
    {
        // 0 (no triangle), 1 or 2 (the ambiguous case).
        int count = 1;
        double angle[3] = {0, 0, 0};
        double side[3] = {0, 0, 0};
        // The second triangle of the ambiguous case.
        double secondAngle[3] = {0, 0, 0};
        double secondSide[3] = {0, 0, 0};
        int angleGiven[3] = {0, 0, 0};
        int sideGiven[3] = {0, 0, 0};
        // The vertex of the asked angle or the index of the asked side; -1
        // when the question asks for neither.
        int askedIndex = -1;
        // The stated measurements imply another number of triangles than
        // was drawn.
        bool inconsistent = false;
        // Signature ints 1 to 4: the case code and three values x 100.
        int caseCode = 0;
        int key[3] = {0, 0, 0};
    };

    MLawOfSinesGeneratorTRV();
    ~MLawOfSinesGeneratorTRV() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The triangles that angle A, a side adjacent to it and the side
    // opposite it form: 0, 1 or 2.
    static int countTriangles(double angle, double adjacent, double opposite);
    // A random vertex whose angle, side i (adjacent) and side i + 1
    // (opposite) fix exactly one triangle; vertex 0 when none does.
    static int pickUniqueSsaVertex(const double angle[3], const double side[3]);

    // The draws, with sides up to maxSide; false when none was found
    // within the bound. No triangle: angle 0 with side 0 adjacent and side
    // 1 opposite that form none. One triangle: two sides and the angle
    // between them, the rest rounded to tenths (whole, with wholeNumbers).
    // Two triangles: an acute angle 0, side 0 adjacent and a shorter side 1
    // opposite, longer than the height.
    static bool drawNoTriangle(int maxSide, SinesTriangle& t);
    static bool drawOneTriangle(int maxSide, bool wholeNumbers, SinesTriangle& t);
    static bool drawTwoTriangles(int maxSide, SinesTriangle& t);
    // Refuses triangles with two angles within one degree (in either
    // triangle), two triangles whose corresponding angles differ by less than
    // a degree without being equal, and, for a figure, angles below 10.
    static bool isAcceptable(const SinesTriangle& t, bool diagram);
    // Whether every value the answer of the complexity shows, and every
    // stated measurement, is what the stated measurements give when
    // computed directly, at the tenths shown: from each three of them that
    // fix the triangle (a fourth, extra one must agree with the other
    // three). The key's values come of rounded intermediate values, which
    // can leave a last digit another than the direct one.
    static bool keyFollowsFromStatedParts(const SinesTriangle& t, int complexity);

private:
    // Marks the stated measurements and the asked one, solving the rest
    // from what is stated, and writes the signature's values: one triangle
    // by one of the three forms (two angles and the side between them or
    // across from one, or two sides and an angle across from one), other
    // counts (and counting questions) by side-side-angle data.
    void chooseGivenParts(SinesTriangle& t) const;
    void giveAngleSideAngle(SinesTriangle& t) const;
    void giveAngleAngleSide(SinesTriangle& t) const;
    void giveSideSideAngle(SinesTriangle& t) const;
    void giveSpecialCase(SinesTriangle& t) const;
    bool drawFor(int count, SinesTriangle& t) const;
    CString sideText(double value) const;
    MMathList questionText(const SinesTriangle& t) const;
    // The figure and the labels of the answer (null when none is asked).
    std::unique_ptr<MTriangle> buildFigure(const SinesTriangle& t,
                                           std::unique_ptr<MShape>& answerFigure) const;
    CString sideName(int i) const;
    MMathList solvedParts(const double angle[3], const double side[3],
                          const SinesTriangle& t) const;
    MMathList answerFor(const SinesTriangle& t) const;
    // Invented triangles for the wrong answers of data that form none.
    bool prepareDistractors();
    bool changeForWrongAnswer(SinesTriangle& t, double step, bool widen) const;

    MLawOfSinesOptionsRecord m_options;
    SinesTriangle m_triangle;
    // The values the wrong answers start from.
    SinesTriangle m_wrongBase;
    bool m_decimalMode = false;
    CString m_unitText;
    char m_vertexLetters[4] = "ABC";
    char m_sideLetters[4] = "cab";
};
