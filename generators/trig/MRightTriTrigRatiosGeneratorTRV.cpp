/*
 * Generates right-triangle ratio questions. buildQuestion reads the active options, draws an angle
 * for angle-measure questions, picks one or two enabled ratio codes and draws exact sides with
 * drawExactTriangle. It then builds the question and answer for one of four complexities and
 * records its choices in signature. updateDirections picks texts by the stored complexity.
 * makeWrongAnswer reuses the stored angle and sides, so it depends on buildQuestion having run.
 * When no triangle is found, restart is set and nothing is built.
 */
#include "generators/trig/MRightTriTrigRatiosGeneratorTRV.h"

#include "Common/MMathObject.h"
#include "Common/expression/TrigNames.h"
#include "Common/expression/TrigValues.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/trig/TriangleFigures.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/shapes/MTriangle.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>
#include <memory>

namespace {

// Font size of every label drawn on the figure.
constexpr int kLabelSize = 160;

MMathList textList(const CString& text)
{
    return MMathList(MMathObject(text));
}

// Builds a root of index 2 of the radicand and simplifies it.
MExpression squareRoot(const MExpression& radicand)
{
    MExpression root = makeRoot(MExpression(2), radicand);
    root.simplifyWith(600);
    return root;
}

// A side that fails to evaluate counts as not whole, which makes the triangle count as radical.
bool isWholeSide(const MExpression& side)
{
    double value = 0;
    return side.evaluate(value) && isNearlyInteger(value, 4);
}

// A failed evaluation gives NaN, so a test such as va > 0 is false and the draw is rejected.
double valueOf(const MExpression& e)
{
    double value = 0;
    return e.evaluate(value) ? value : std::nan("");
}

MMathObject labelItem(const MExpression& e)
{
    MMathObject item(e);
    item.setFontSize(kLabelSize);
    return item;
}

// "a = 3" for a side of the triangle.
MMathList sideEquation(const char* letter, const MExpression& side)
{
    return MMathList(MMathObject(MEquation(MExpression(letter), side)));
}

} // namespace

M_IMPLEMENT_SERIAL(MRightTriTrigRatiosGeneratorTRV, CObject, 1)

MRightTriTrigRatiosGeneratorTRV::MRightTriTrigRatiosGeneratorTRV()
    : m_angleExpression(0), m_answerExpression(0), m_sideA(3), m_sideB(4), m_sideC(5)
{
    // updateDirections overwrites these texts for each complexity.
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MRightTriTrigRatiosGeneratorTRV::~MRightTriTrigRatiosGeneratorTRV() = default;

bool MRightTriTrigRatiosGeneratorTRV::sidesWithinLimit(const MExpression& a, const MExpression& b,
                                                       const MExpression& c)
{
    // A side fails when it is not legal, reports no largest number, or that number is above
    // kMaxSideNumber.
    for (const MExpression* side : {&a, &b, &c}) {
        double largest = 0;
        if (!side->isLegal() || !side->largestNumber(largest) || largest > kMaxSideNumber)
            return false;
    }
    return true;
}

bool MRightTriTrigRatiosGeneratorTRV::drawExactTriangle(int complexity, MExpression& a,
                                                        MExpression& b, MExpression& c)
{
    // Both choices are made once, before the loop, so every retry looks for the same kind of
    // triangle; 40% of questions want a radical side.
    const bool wantRadical = randomChance(40);
    const bool twoLegs = randomChance(50);
    for (int draw = 0; draw < kMaxTriangleDraws; ++draw) {
        const int x = randomInt(2, 25);
        const int y = randomInt(2, 25);
        MExpression sideA(x);
        MExpression sideB;
        MExpression sideC;
        if (twoLegs) {
            sideB = MExpression(y);
            // Both legs given; for x = 3, y = 4 the hypotenuse is the root of 25, which evaluates
            // to 5 and is whole.
            sideC = squareRoot(MExpression(x * x + y * y));
        } else {
            // x a leg, y the hypotenuse.
            if (x >= y || std::sqrt(double(y * y - x * x)) < 2)
                continue;
            sideC = MExpression(y);
            sideB = squareRoot(MExpression(y * y - x * x));
        }
        // Swapping lets the drawn leg x end up as either a or b.
        if (randomChance(50))
            std::swap(sideA, sideB);
        for (MExpression* side : {&sideA, &sideB, &sideC})
            side->simplifyWith(600);
        const double va = valueOf(sideA);
        const double vb = valueOf(sideB);
        if (!(va > 0 && vb > 0))
            continue;
        if (complexity == MRightTriTrigRatiosOptionsRecord::kDiagram) {
            // The angle at A is atan(a / b) in degrees: legs 3 and 4 give about 36.87 and pass,
            // legs 2 and 24 give about 4.76 and are rejected. The other acute angle is 90 minus
            // this one, so one range checks both.
            const double angle = std::atan(va / vb) * 180 / M_PI;
            if (angle < 15 || angle > 75)
                continue;
        }
        // A triangle is radical when any side is not whole; it must match the kind chosen before
        // the loop.
        const bool radical = !isWholeSide(sideA) || !isWholeSide(sideB) || !isWholeSide(sideC);
        if (radical != wantRadical)
            continue;
        if (!sidesWithinLimit(sideA, sideB, sideC))
            continue;
        // The outputs are written only on success; after kMaxTriangleDraws misses they are left
        // unchanged.
        a = sideA;
        b = sideB;
        c = sideC;
        return true;
    }
    return false;
}

MMathList MRightTriTrigRatiosGeneratorTRV::ratioValueText(int code, double degrees)
{
    double value = 0;
    // When no value is found the answer reads "Undefined" instead of a number.
    if (!approximateTrigValue(code, &value, degrees, true))
        return textList("Undefined");
    // Rounds to ten-thousandths, then prints four decimals, so a value of 0.5 reads "0.5000".
    return textList(CString(QByteArray::number(roundToFraction(value, 10000), 'f', 4).constData()));
}

MShape* MRightTriTrigRatiosGeneratorTRV::buildRatioFigure() const
{
    auto triangle = std::make_unique<MTriangle>(valueOf(m_sideB), valueOf(m_sideC),
                                                valueOf(m_sideA), MTriangle::ThreeSides, CString());
    triangle->scaleToWidth(1800);
    triangle->shrinkToFit(1000000, 1400, 1800);
    triangle->addRightAngleBracket(3, 1.0, 255);
    triangle->addAngleLabel(1,
                            MLabel(labelItem(MExpression("theta")), MPoint(0, 0), 0x44, CString()),
                            1, 0.0, 60, false);
    // Polygon sides 1, 2, 3 are c, a, b.
    const struct
    {
        int polygonSide;
        const MExpression* length;
        int hiddenWhen;
    } sides[3] = {{1, &m_sideC, 3}, {2, &m_sideA, 2}, {3, &m_sideB, 1}};
    for (const auto& side : sides) {
        if (m_hiddenSide == side.hiddenWhen)
            continue;
        triangle->addSideLabel(side.polygonSide,
                               MLabel(labelItem(*side.length), MPoint(0, 0), 0x44, CString()), 0.0,
                               40, false);
    }
    // A random side is made horizontal, then optional flips about the horizontal and vertical axes
    // vary where the right angle appears.
    triangle->makeSideHorizontal(randomInt(1, 3));
    if (randomChance(50))
        triangle->reflect(MSimpleLineSegment(0, 0, 1000, 0, CString()));
    if (randomChance(50))
        triangle->reflect(MSimpleLineSegment(0, 0, 0, 1000, CString()));
    // The caller owns the figure; buildQuestion holds it in a unique_ptr.
    return triangle.release();
}

void MRightTriTrigRatiosGeneratorTRV::buildQuestion(bool)
{
    // A dialog's values pass its own rules here too: a question needs one
    // ratio, two for "another ratio".
    const MRightTriTrigRatiosOptionsRecord options = activeOptions();
    m_complexity = options.complexity;

    if (m_complexity == MRightTriTrigRatiosOptionsRecord::kAngleMeasure) {
        // "Either" (2) picks radians half the time; 0 or 1 are used as they stand.
        m_useRadians = options.angleUnits == 2 ? (randomChance(50) ? 1 : 0) : options.angleUnits;
        // 40% of angles are any whole degree from 2 to 88, 30% a multiple of 5 from 5 to 85, 30% a
        // multiple of 10 from 10 to 80.
        if (randomChance(40))
            m_angleDegrees = randomInt(2, 88);
        else if (randomChance(50))
            m_angleDegrees = 5 * randomInt(1, 17);
        else
            m_angleDegrees = 10 * randomInt(1, 8);
        m_angleExpression = m_useRadians ? degreesToRadianExpression(m_angleDegrees)
                                         : MExpression(roundToInt(m_angleDegrees));
        signature[4] = m_useRadians;
        // The angle is kept in tenths of a degree, so 35 degrees gives 350.
        signature[5] = roundToInt(10 * m_angleDegrees);
    }

    // The enabled codes are shuffled; the other ratio equals the first when only one is enabled.
    int codes[6];
    int count = 0;
    for (int code = 0; code < 6; ++code)
        if (options.ratioEnabled[code])
            codes[count++] = code;
    shuffleInts(codes, count);
    m_ratioCode = codes[0];
    m_otherRatioCode = count > 1 ? codes[1] : codes[0];

    // Without a triangle the question is abandoned before any content is built.
    if (!drawExactTriangle(m_complexity, m_sideA, m_sideB, m_sideC)) {
        restart = true;
        return;
    }
    // All three sides (1) hides none; otherwise one of the three codes is hidden at random.
    m_hiddenSide = options.givenSides == 1 ? 0 : randomInt(1, 3);

    const CString name = trigFunctionName(m_ratioCode);
    const MExpression theta("theta");
    // The exact ratio from the sides; angle questions answer with the decimal text instead.
    m_answerExpression = trigRatioFromSides(m_ratioCode, m_sideA, m_sideB, m_sideC);
    switch (m_complexity) {
    case MRightTriTrigRatiosOptionsRecord::kAngleMeasure:
        questionContent = textList(name + " ");
        // The flag is true only for angles in degrees.
        questionContent.append(angleWithDegreeSign(m_angleExpression, !m_useRadians));
        answerContent = ratioValueText(m_ratioCode, m_angleDegrees);
        break;
    case MRightTriTrigRatiosOptionsRecord::kDiagram: {
        questionContent = textList(name + " ");
        questionContent.add(MMathObject(theta));
        const std::unique_ptr<MShape> figure(buildRatioFigure());
        // The figure is freed when this block ends, after it has been appended.
        appendFigureItem(questionContent, *figure);
        answerContent = MMathList(MMathObject(m_answerExpression));
        break;
    }
    case MRightTriTrigRatiosOptionsRecord::kMeasurements: {
        questionContent = textList("Find ");
        questionContent.append(textList(name + " "));
        questionContent.add(MMathObject(MExpression("A")));
        questionContent.add(MMathObject(" if "));
        MMathList shown[3];
        int n = 0;
        // Code 2 omits a, 1 omits b and 3 omits c, so two or three equations are joined.
        if (m_hiddenSide != 2)
            shown[n++] = sideEquation("a", m_sideA);
        if (m_hiddenSide != 1)
            shown[n++] = sideEquation("b", m_sideB);
        if (m_hiddenSide != 3)
            shown[n++] = sideEquation("c", m_sideC);
        questionContent.append(joinMathLists(shown, n, 0, true));
        answerContent = MMathList(MMathObject(m_answerExpression));
        break;
    }
    default: {
        questionContent = textList("Find " + name + " ");
        questionContent.add(MMathObject(theta));
        questionContent.add(MMathObject(" if "));
        // One equation whose left side is the function of theta, so that its
        // markup and every export read "sin θ = 11/21", not "θ = 11/21".
        questionContent.add(MMathObject(
            MEquation(makeTrigByIndex(m_otherRatioCode, theta),
                      trigRatioFromSides(m_otherRatioCode, m_sideA, m_sideB, m_sideC))));
        answerContent = MMathList(MMathObject(m_answerExpression));
        break;
    }
    }

    signature[0] = m_ratioCode;
    if (m_complexity == MRightTriTrigRatiosOptionsRecord::kDiagram ||
        m_complexity == MRightTriTrigRatiosOptionsRecord::kMeasurements) {
        signature[1] = m_hiddenSide;
        // Rows 0 to 2 list the shown sides for m_hiddenSide 0 to 2; code 3 uses hiddenC. The loop
        // stops at nullptr, storing two hashes when a side is hidden and three otherwise.
        const MExpression* shownSides[3][3] = {{&m_sideA, &m_sideB, &m_sideC},
                                               {&m_sideA, &m_sideC, nullptr},
                                               {&m_sideB, &m_sideC, nullptr}};
        const MExpression* const hiddenC[3] = {&m_sideA, &m_sideB, nullptr};
        const MExpression* const* order = m_hiddenSide == 3 ? hiddenC : shownSides[m_hiddenSide];
        for (int i = 0; i < 3 && order[i]; ++i)
            signature[2 + i] = int(order[i]->hash());
    } else if (m_complexity == MRightTriTrigRatiosOptionsRecord::kOtherRatio) {
        // Other-ratio questions are recorded by the ratio pair and the answer's hash.
        signature[1] = m_otherRatioCode;
        signature[2] = int(m_answerExpression.hash());
    }
}

void MRightTriTrigRatiosGeneratorTRV::updateDirections()
{
    struct Texts
    {
        const char* prompt;
        const char* directions;
        const char* description;
    };
    static const Texts texts[4] = {
        {"Evaluate. Round to four decimals places: ",
         "Find the value of each.  Round your answers to the nearest ten-thousandth.",
         "Right Triangle Trig - Finding Ratios Given Angle Measures"},
        {"Find the ratio indicated: ", "Find the value of the trig function indicated.",
         "Right Triangle Trig - Finding Ratios Given Diagrams"},
        {"Find the ratio indicated.  In triangle ABC, angle C is a right angle: ",
         "In each triangle ABC, angle C is a right angle.  Find the value of the trig function "
         "indicated.",
         "Right Triangle Trig - Finding Ratios Given Triangle Measurements"},
        {"Find the ratio indicated: ", "Find the value of the trig function indicated.",
         "Right Triangle Trig - Finding Ratios Given Other Ratios"},
    };
    // The complexity is clamped to 0 to 3 so the table index is always in range.
    const Texts& t = texts[qBound(0, m_complexity, 3)];
    setDefaultDirections(t.directions);
    setDescription(t.description);
    // The prompt is set only when a current question exists.
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(t.prompt);
}

MMathList MRightTriTrigRatiosGeneratorTRV::makeWrongAnswer()
{
    if (m_complexity == MRightTriTrigRatiosOptionsRecord::kAngleMeasure) {
        // Every ratio is defined at angles of 1 to 89 degrees.
        if (randomChance(90))
            return ratioValueText(randomInt(0, 5), m_angleDegrees);
        const int ratio = randomInt(0, 5);
        const int degrees = randomInt(1, 89);
        return ratioValueText(ratio, degrees);
    }
    // 80% use a random ratio of the same triangle; the rest draw a new triangle, and a failed draw
    // sets restart and gives an empty list.
    if (randomChance(80))
        return MMathList(
            MMathObject(trigRatioFromSides(randomInt(0, 5), m_sideA, m_sideB, m_sideC)));
    MExpression a;
    MExpression b;
    MExpression c;
    if (!drawExactTriangle(m_complexity, a, b, c)) {
        restart = true;
        return MMathList();
    }
    return MMathList(MMathObject(trigRatioFromSides(randomInt(0, 5), a, b, c)));
}
