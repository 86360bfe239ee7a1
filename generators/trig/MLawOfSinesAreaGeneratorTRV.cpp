/*
 * Builds one area question at a time: buildQuestion picks an allowed case from the options, names
 * the triangle, and has drawCase fill m_triangle by repeated random draws until the stated values
 * fix one triangle whose rounded area a student can reproduce. The triangle then becomes a
 * labelled figure or a line of text, and its area, to the nearest tenth, becomes the answer.
 * makeWrongAnswer reads the same m_triangle and answerContent, so it depends on buildQuestion
 * having run first. Each draw helper fills the sides, angles, given flags, area and key of the
 * AreaTriangle it is passed.
 */
#include "generators/trig/MLawOfSinesAreaGeneratorTRV.h"

#include "Common/MMathObject.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/ChoiceFormat.h"
#include "generators/common/MeasureStatements.h"
#include "generators/common/RandomValues.h"
#include "generators/common/TriangleSolving.h"
#include "generators/trig/TriangleFigures.h"
#include "graphics/elements/MLabel.h"
#include "graphics/notation/NotationFigures.h"
#include "graphics/shapes/MTriangle.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"
#include "util/core/Vocabulary.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using Triangle = MLawOfSinesAreaGeneratorTRV::AreaTriangle;

double tenth(double x)
{
    return roundToFraction(x, 10);
}

double sinDegrees(double degrees)
{
    return std::sin(degrees * M_PI / 180);
}

// A length from 4 to the largest: tenths one time in five, else whole.
double lengthDraw(int maxSide)
{
    return randomScaledValue(4, maxSide, true, 20, 1);
}

// Keys are whole hundredths, so 12.3 becomes 1230 and 47 degrees becomes 4700.
int hundredths(double x)
{
    return roundToInt(100 * x);
}

// True only for angles strictly between 85 and 95, so with whole degrees 86 to 94; the draws that
// call it reject such angles.
bool nearRight(double angle)
{
    return std::fabs(angle - 90) < 5;
}

void give(Triangle& t, std::initializer_list<int> angles, std::initializer_list<int> sides)
{
    for (int i : angles)
        t.angleGiven[i] = 1;
    for (int i : sides)
        t.sideGiven[i] = 1;
}

// The area is the one a student finds from the stated values alone,
// carrying every digit: the rounded lengths the laws of sines give may make
// the half-products agree on another tenth, and an area halfway between two
// tenths rounds either way by how it was computed.
bool areaFollowsFromStatedParts(const Triangle& t)
{
    TriangleParts parts;
    std::copy(t.angle, t.angle + 3, parts.angle);
    std::copy(t.side, t.side + 3, parts.side);
    TriangleParts exact[2];
    // The stated values must fix exactly one triangle; none, or two as side-side-angle data may
    // give, rejects the draw.
    if (solveFromStatedParts(parts, t.angleGiven, t.sideGiven, exact) != 1)
        return false;
    // Sides 0 and 1 meet at vertex 1.
    return showsExactTenth(t.area, 0.5 * exact[0].side[0] * exact[0].side[1] *
                                       sinDegrees(exact[0].angle[1]));
}

// Draws three sides until they form a triangle whose smallest angle is at least 15 degrees and
// whose area survives the stated-values check; false after kMaxDraws tries.
bool drawSSS(int maxSide, Triangle& t)
{
    double* s = t.side;
    for (int draw = 0; draw < MLawOfSinesAreaGeneratorTRV::kMaxDraws; ++draw) {
        for (double& side : t.side)
            side = lengthDraw(maxSide);
        if (s[0] >= s[1] + s[2] || s[1] >= s[0] + s[2] || s[2] >= s[0] + s[1])
            continue;
        // The angles opposite s2 (A), s3 (B) and s1 (C).
        solveTriangleSSS(s[1], s[2], s[0], t.angle[1], t.angle[2], t.angle[0], 10);
        if (*std::min_element(t.angle, t.angle + 3) < 15)
            continue;
        // Heron's formula with the semi-perimeter: sides 5, 6, 7 give p = 9 and sqrt(9 * 4 * 3 *
        // 2) = 14.697, stored as 14.7.
        const double p = (s[0] + s[1] + s[2]) / 2;
        t.area = tenth(std::sqrt(p * (p - s[0]) * (p - s[1]) * (p - s[2])));
        give(t, {}, {0, 1, 2});
        if (!areaFollowsFromStatedParts(t))
            continue;
        // The sorted side lengths make the key, so the same three sides drawn in any order give
        // one key.
        int k[3] = {hundredths(s[0]), hundredths(s[1]), hundredths(s[2])};
        sortTriple(k[0], k[1], k[2]);
        std::copy(k, k + 3, t.key);
        return true;
    }
    return false;
}

// A is the angle between s3 and s1 at vertex 1, so the area is half their product times sin A.
bool drawSAS(int maxSide, Triangle& t)
{
    double* s = t.side;
    double* a = t.angle;
    for (int draw = 0; draw < MLawOfSinesAreaGeneratorTRV::kMaxDraws; ++draw) {
        s[2] = lengthDraw(maxSide);
        a[0] = randomInt(15, 150);
        s[0] = lengthDraw(maxSide);
        // s2 opposite A; B opposite s3, C opposite s1.
        solveTriangleSAS(s[2], a[0], s[0], a[1], s[1], a[2], 0);
        // Besides the 15-degree floor for the solved angles, a given angle near 90 is refused.
        if (a[1] < 15 || a[2] < 15 || nearRight(a[0]))
            continue;
        t.area = tenth(0.5 * s[2] * s[0] * sinDegrees(a[0]));
        give(t, {0}, {0, 2});
        if (!areaFollowsFromStatedParts(t))
            continue;
        // The two sides are sorted and the included angle stays last, so swapping which side is s1
        // and which is s3 keeps the key.
        int k0 = hundredths(s[2]);
        int k1 = hundredths(s[0]);
        sortPair(k0, k1);
        t.key[0] = k0;
        t.key[1] = k1;
        t.key[2] = hundredths(a[0]);
        return true;
    }
    return false;
}

bool drawTwoAngles(int caseKind, int maxSide, Triangle& t)
{
    double* s = t.side;
    double* a = t.angle;
    for (int draw = 0; draw < MLawOfSinesAreaGeneratorTRV::kMaxDraws; ++draw) {
        // The upper bound 165 - A leaves C at least 15: A = 100 allows B from 15 to 65, so C is 15
        // to 65.
        a[0] = randomInt(15, 150);
        a[1] = randomInt(15, 165 - int(a[0]));
        if (nearRight(a[0]) || nearRight(a[1]))
            continue;
        if (caseKind == MLawOfSinesAreaOptionsRecord::kAAS) {
            // s2 lies opposite A.
            s[1] = lengthDraw(maxSide);
            solveTriangleAAS(a[0], a[1], s[1], s[0], s[2], a[2], 10);
        } else {
            // s1 lies between A and B.
            s[0] = lengthDraw(maxSide);
            solveTriangleASA(a[0], s[0], a[1], s[1], a[2], s[2], 10);
            // Only the angle-side-angle branch rejects a solved side under 3.
            if (s[1] < 3 || s[2] < 3)
                continue;
        }
        // Solved sides are rounded, so the three vertex products may round to different tenths;
        // any spread rejects the draw.
        if (MLawOfSinesAreaGeneratorTRV::areaSpread(t) > 0)
            continue;
        t.area = tenth(0.5 * s[1] * s[0] * sinDegrees(a[1]));
        if (caseKind == MLawOfSinesAreaOptionsRecord::kAAS)
            give(t, {0, 1}, {1});
        else
            give(t, {0, 1}, {0});
        if (!areaFollowsFromStatedParts(t))
            continue;
        int k0 = hundredths(a[0]);
        int k1 = hundredths(a[1]);
        // Angle-side-angle sorts the two angles, since they sit symmetrically at the ends of the
        // given side s1; angle-angle-side keeps A and B in order because the side lies opposite A
        // only.
        if (caseKind == MLawOfSinesAreaOptionsRecord::kAAS) {
            t.key[2] = hundredths(s[1]);
        } else {
            sortPair(k0, k1);
            t.key[2] = hundredths(s[0]);
        }
        t.key[0] = k0;
        t.key[1] = k1;
        return true;
    }
    return false;
}

bool drawSSA(int maxSide, Triangle& t)
{
    double* s = t.side;
    double* a = t.angle;
    for (int draw = 0; draw < MLawOfSinesAreaGeneratorTRV::kMaxDraws; ++draw) {
        a[0] = randomInt(15, 150);
        s[0] = lengthDraw(maxSide);
        s[1] = lengthDraw(maxSide);
        // A opposite s2, s1 the other side: C opposite s1, B and s3 follow;
        // data that fix no triangle or two are refused.
        if (!solveTriangleSSA(a[0], s[0], s[1], a[1], a[2], s[2], 10))
            continue;
        // Same rounding check and 15-degree floor as the other cases, applied to the solved angles
        // B and C.
        if (MLawOfSinesAreaGeneratorTRV::areaSpread(t) > 0 || a[1] < 15 || a[2] < 15)
            continue;
        t.area = tenth(0.5 * s[0] * s[1] * sinDegrees(a[1]));
        give(t, {0}, {0, 1});
        if (!areaFollowsFromStatedParts(t))
            continue;
        t.key[0] = hundredths(a[0]);
        t.key[1] = hundredths(s[0]);
        t.key[2] = hundredths(s[1]);
        return true;
    }
    return false;
}

} // namespace

M_IMPLEMENT_SERIAL(MLawOfSinesAreaGeneratorTRV, CObject, 1)

MLawOfSinesAreaGeneratorTRV::MLawOfSinesAreaGeneratorTRV()
{
    kindCode = kKindCode;
    setDefaultDirections("Find the area of each triangle to the nearest tenth.");
    setDescription("Finding Area with the Laws of Sines and Cosines");
}

MLawOfSinesAreaGeneratorTRV::~MLawOfSinesAreaGeneratorTRV() = default;

// Each half-product uses the two sides that meet at a vertex: s1 and s3 at A, s1 and s2 at B, s2
// and s3 at C. Areas 14.7, 14.7 and 14.8 give a spread of about 0.1.
double MLawOfSinesAreaGeneratorTRV::areaSpread(const AreaTriangle& t)
{
    const double* s = t.side;
    const double* a = t.angle;
    const double areas[3] = {tenth(0.5 * s[0] * s[2] * sinDegrees(a[0])),
                             tenth(0.5 * s[0] * s[1] * sinDegrees(a[1])),
                             tenth(0.5 * s[1] * s[2] * sinDegrees(a[2]))};
    const auto range = std::minmax_element(areas, areas + 3);
    return *range.second - *range.first;
}

bool MLawOfSinesAreaGeneratorTRV::drawCase(int caseKind, int maxSide, AreaTriangle& t)
{
    // Clears the given flags and key, since each draw helper sets only the flags of its own case.
    t = AreaTriangle();
    t.caseKind = caseKind;
    switch (caseKind) {
    case MLawOfSinesAreaOptionsRecord::kSSS:
        return drawSSS(maxSide, t);
    case MLawOfSinesAreaOptionsRecord::kSAS:
        return drawSAS(maxSide, t);
    case MLawOfSinesAreaOptionsRecord::kAAS:
    case MLawOfSinesAreaOptionsRecord::kASA:
        return drawTwoAngles(caseKind, maxSide, t);
    case MLawOfSinesAreaOptionsRecord::kSSA:
        return drawSSA(maxSide, t);
    // An unknown case finds no triangle.
    default:
        return false;
    }
}

// %g drops trailing zeros, so an area of 14.0 prints as 14 and 14.7 as 14.7.
CString MLawOfSinesAreaGeneratorTRV::areaText(double value) const
{
    CString text;
    if (m_includeUnits)
        text.Format("%g %s\xC2\xB2", value, m_unitText.constData());
    else
        text.Format("%g units\xC2\xB2", value);
    return text;
}

MShape* MLawOfSinesAreaGeneratorTRV::buildFigure(const AreaTriangle& t) const
{
    const double* s = t.side;
    const double* a = t.angle;
    // Side-side-angle data are drawn as three sides because the third side is already solved. Only
    // the given angles and sides get labels; the caller owns the returned shape.
    std::unique_ptr<MTriangle> figure;
    switch (t.caseKind) {
    case MLawOfSinesAreaOptionsRecord::kSAS:
        figure = std::make_unique<MTriangle>(s[2], a[0], s[0], MTriangle::TwoSidesAndAngle,
                                             CString("SAS"));
        break;
    case MLawOfSinesAreaOptionsRecord::kAAS:
    case MLawOfSinesAreaOptionsRecord::kASA:
        figure = std::make_unique<MTriangle>(
            s[2], a[0], a[1], MTriangle::SideAndTwoAngles,
            CString(t.caseKind == MLawOfSinesAreaOptionsRecord::kAAS ? "AAS" : "ASA"));
        break;
    default:
        figure = std::make_unique<MTriangle>(
            s[2], s[0], s[1], MTriangle::ThreeSides,
            CString(t.caseKind == MLawOfSinesAreaOptionsRecord::kSSS ? "SSS" : "SSA"));
        break;
    }
    figure->scaleToWidth(6000);
    figure->makeSideHorizontal(randomInt(1, 3));
    figure->shrinkToFit(1500000, 1728, 1728);
    figure->addVertexLabels(m_vertexLetters, CString(), 9, 30);
    for (int i = 0; i < 3; ++i) {
        if (!t.angleGiven[i])
            continue;
        CString shown;
        shown.Format("%g\xC2\xB0", a[i]);
        figure->addAngleLabel(i + 1, MLabel(shown, MPoint(0, 0), 0x44, CString()), 0, 30.0, 0x41,
                              false);
    }
    for (int i = 0; i < 3; ++i) {
        if (!t.sideGiven[i])
            continue;
        CString shown;
        if (m_includeUnits)
            shown.Format("%g %s", s[i], m_unitText.constData());
        else
            shown.Format("%g", s[i]);
        figure->addSideLabel(i + 1, MLabel(shown, MPoint(0, 0), 0x44, CString()), 0.0, 40, false);
    }
    figure->randomOrientation(50, 0, 1);
    return figure.release();
}

MMathList MLawOfSinesAreaGeneratorTRV::questionText(const AreaTriangle& t) const
{
    MMathList givens[3];
    int count = 0;
    // Given angles are listed first, then given sides, at most three statements in all.
    for (int i = 0; i < 3 && count < 3; ++i)
        if (t.angleGiven[i])
            givens[count++] =
                angleMeasureStatementForLetter(m_vertexLetters[i], t.angle[i], true, true);
    for (int i = 0; i < 3 && count < 3; ++i)
        if (t.sideGiven[i])
            givens[count++] = measureStatementForLetter(m_sideLetters[i], t.side[i], m_unitText);
    MMathList list;
    if (!activeOptions().simpleName) {
        list.add(MMathObject("In "));
        list.append(makeTriangleNameList(CString(m_vertexLetters)));
        list.add(MMathObject(", "));
    }
    list.append(joinMathLists(givens, count, 0, true));
    return list;
}

void MLawOfSinesAreaGeneratorTRV::buildQuestion(bool)
{
    const MLawOfSinesAreaOptionsRecord options = activeOptions();
    m_includeUnits = options.includeUnits;
    m_unitText = options.includeUnits ? randomLengthUnit() : CString();

    // fixCases keeps at least one flag set, so count is at least 1 and the draw below has a range.
    int cases[MLawOfSinesAreaOptionsRecord::kCaseCount];
    int count = 0;
    for (int i = 0; i < MLawOfSinesAreaOptionsRecord::kCaseCount; ++i)
        if (options.given[i])
            cases[count++] = i;
    // When only one case is allowed, updateDirections names it in the description.
    m_onlyCase = count == 1 ? cases[0] : -1;
    const int caseKind = cases[randomInt(0, count - 1)];

    if (options.simpleName) {
        qstrcpy(m_vertexLetters, "ABC");
        // With the fixed name, the side letters start as c, a, b so that s1 is c opposite C, s2 is
        // a opposite A and s3 is b opposite B; rotateTriangleNames then turns both names together.
        qstrcpy(m_sideLetters, "cab");
        rotateTriangleNames(m_sideLetters, m_vertexLetters);
    } else {
        randomTriangleNames(m_sideLetters, m_vertexLetters);
    }

    // A failed draw or overlapping labels set restart and leave the question unbuilt.
    if (!drawCase(caseKind, MLawOfSinesAreaOptionsRecord::maxSideLength(options.sizeOfNumbers),
                  m_triangle)) {
        restart = true;
        return;
    }
    const AreaTriangle& t = m_triangle;
    if (options.diagramFormat == 0) {
        const std::unique_ptr<MShape> figure(buildFigure(t));
        // Labels that overlap make the triangle be drawn again.
        if (figureLabelsOverlap(*figure, nullptr)) {
            restart = true;
            return;
        }
        appendFigureItem(questionContent, *figure);
    } else {
        questionContent = questionText(t);
    }
    answerContent = MMathList(MMathObject(areaText(t.area)));
    // The three keys and the case kind fill the first four signature ints.
    std::copy(t.key, t.key + 3, signature);
    signature[3] = t.caseKind;
}

void MLawOfSinesAreaGeneratorTRV::updateDirections()
{
    static const char* const suffixes[MLawOfSinesAreaOptionsRecord::kCaseCount] = {
        " - Given SSS", " - Given SAS", " - Given AAS", " - Given ASA", " - Given SSA"};
    CString description = "Laws of Sines and Cosines - Area of Triangles";
    if (m_onlyCase >= 0 && m_onlyCase < MLawOfSinesAreaOptionsRecord::kCaseCount)
        description += suffixes[m_onlyCase];
    setDescription(description);
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt("Find the area to the nearest tenth: ");
}

MMathList MLawOfSinesAreaGeneratorTRV::makeWrongAnswer()
{
    const AreaTriangle& t = m_triangle;
    for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
        double v = 0;
        // For side-angle-side, half the wrong answers mimic a slip in the area formula: any two
        // sides, possibly the same one twice, any angle, the cosine 40% of the time and no half
        // 30% of the time.
        if (t.caseKind == MLawOfSinesAreaOptionsRecord::kSAS && randomChance(50)) {
            // A mistaken product: other sides, the cosine, or no half.
            const int i = randomInt(0, 2);
            const int j = randomInt(0, 2);
            const int k = randomInt(0, 2);
            const double radians = t.angle[k] * M_PI / 180;
            v = t.side[i] * t.side[j] * (randomChance(60) ? std::sin(radians) : std::cos(radians));
            if (randomChance(70))
                v *= 0.5;
            v = tenth(v);
        } else {
            v = randomDistractorValue(t.area, 0.5, 0.1, 0.2, 0, 1e10, 0, 4);
        }
        // A negative cosine product or a zero value is discarded and another attempt made; after
        // kMaxDraws attempts the question restarts.
        if (v > 0)
            return measurementsLikeAnswer(MMathList(MMathObject(areaText(v))), answerContent);
    }
    restart = true;
    return MMathList();
}

// The preset asks for three sides or side-angle-side data, drawn as a figure with units and a
// randomly named triangle.
M_IMPLEMENT_PRESET_SUBKIND(MHeronsFormulaGeneratorTRV, MLawOfSinesAreaGeneratorTRV)
{
    record.sizeOfNumbers = 3;
    record.diagramFormat = 0;
    record.includeUnits = 1;
    record.simpleName = 0;
    const int cases[MLawOfSinesAreaOptionsRecord::kCaseCount] = {1, 1, 0, 0, 0};
    std::copy(cases, cases + MLawOfSinesAreaOptionsRecord::kCaseCount, record.given);
}
