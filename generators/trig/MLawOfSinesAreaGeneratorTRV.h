#pragma once

#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/trig/MLawOfSinesAreaOptionsTRV.h"
#include "object/CString.h"

class MShape;
class MTriangle;

// "Area and Laws of Sines and Cosines": the area of a triangle to the
// nearest tenth from three sides (Heron's formula), two sides and the
// included angle, two angles and a side, or two sides and an angle opposite
// one of them that fix one triangle; as a labelled figure or a line of text.
//
// The triangle's vertices are 1, 2, 3 with angles A, B, C; side i joins
// vertex i and vertex i + 1, so s1 lies opposite C, s2 opposite A and s3
// opposite B.
class MLawOfSinesAreaGeneratorTRV
    : public MRecordTopic<MLawOfSinesAreaOptionsRecord, MLawOfSinesAreaOptionsTRV>
{
    M_DECLARE_SERIAL(MLawOfSinesAreaGeneratorTRV)

public:
    static constexpr int kKindCode = 558;
    // Draws of one case before the question is built again.
    static constexpr int kMaxDraws = 5000;

    struct AreaTriangle
    {
        double angle[3] = {0, 0, 0};
        double side[3] = {0, 0, 0};
        int angleGiven[3] = {0, 0, 0};
        int sideGiven[3] = {0, 0, 0};
        // Rounded to tenths.
        double area = 0;
        int caseKind = 0;
        // Signature ints 1 to 3.
        int key[3] = {0, 0, 0};
    };

    MLawOfSinesAreaGeneratorTRV();
    ~MLawOfSinesAreaGeneratorTRV() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // A triangle of the case with drawn lengths up to maxSide; false when
    // none was found within the bound.
    static bool drawCase(int caseKind, int maxSide, AreaTriangle& t);
    // The largest minus the smallest of the three half-products of two
    // sides and their included angle, each rounded to tenths: 0 when the
    // rounded measurements give one area from every vertex.
    static double areaSpread(const AreaTriangle& t);

private:
    CString areaText(double value) const;
    MShape* buildFigure(const AreaTriangle& t) const;
    MMathList questionText(const AreaTriangle& t) const;

    AreaTriangle m_triangle;
    int m_includeUnits = 1;
    int m_onlyCase = -1;
    CString m_unitText;
    char m_vertexLetters[4] = "ABC";
    char m_sideLetters[4] = "cab";
};

M_DECLARE_PRESET_SUBKIND(MHeronsFormulaGeneratorTRV, MLawOfSinesAreaGeneratorTRV);
