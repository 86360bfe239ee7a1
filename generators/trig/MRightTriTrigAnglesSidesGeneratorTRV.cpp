/*
 * Generates right-triangle trigonometry questions: find an acute angle, find a side, or solve the
 * whole triangle. buildQuestion reads the options, picks the letters and a unit, and draws a
 * triangle into m_triangle through drawTriangle and the two construction helpers. It then builds
 * the answer, then either a labelled figure or a sentence of givens, and then a signature from the
 * asked index, the complexity and the given values. makeWrongAnswer changes a copy of m_triangle's
 * unknowns, and updateDirections reads m_complexity and m_diagram, so both depend on buildQuestion
 * having run first. A failed draw or overlapping labels set restart instead.
 */
#include "generators/trig/MRightTriTrigAnglesSidesGeneratorTRV.h"

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "document/MExpQuestion.h"
#include "generators/common/AnswerBuilders.h"
#include "generators/common/ChoiceFormat.h"
#include "generators/common/MeasureStatements.h"
#include "generators/common/RandomValues.h"
#include "generators/trig/TriangleFigures.h"
#include "graphics/elements/MLabel.h"
#include "graphics/notation/NotationFigures.h"
#include "graphics/shapes/MTriangle.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"
#include "util/core/Vocabulary.h"

#include <cmath>

namespace {

using Triangle = MRightTriTrigAnglesSidesGeneratorTRV::RightTriangle;

constexpr double kDegreesPerRadian = 180.0 / M_PI;
constexpr int kThetaSize = 160;

double tenth(double x)
{
    return roundToFraction(x, 10);
}

// A side length up to maxSide: tenths from 2.0 one time in five, else a
// whole number from 2.
double sideDraw(int maxSide)
{
    if (randomChance(20))
        return randomInt(20, 10 * maxSide) / 10.0;
    return randomInt(2, maxSide);
}

// An acute angle: tenths from 15.0 to 75.0 now and then, else whole degrees
// from 20 to 75.
double angleDraw()
{
    if (randomChance(15))
        return randomInt(150, 750) / 10.0;
    return randomInt(20, 75);
}

CString formatted(const char* format, double value)
{
    CString text;
    text.Format(format, value);
    return text;
}

CString degreesText(double value)
{
    return formatAngleValue(value, true);
}

// The three constructions from an acute angle and one side: `given` is the
// stated side, the other two follow through the ratios; only triangles whose
// rounded sides agree with the Pythagorean relation at tenths are kept.
bool drawAngleAndSide(int given, int maxSide, Triangle& t)
{
    for (int draw = 0; draw < MRightTriTrigAnglesSidesGeneratorTRV::kMaxDraws; ++draw) {
        // A is the acute angle opposite side a; B is its complement, rounded.
        double& A = t.angle[0];
        A = angleDraw();
        t.angle[1] = tenth(90 - A);
        // The stated angle is drawn independently of the side, so the given angle may be either A
        // or B.
        const int stated = randomChance(50) ? 0 : 1;
        t.angleGiven[stated] = 1;
        t.angleGiven[1 - stated] = 0;
        const double radians = A / kDegreesPerRadian;
        double* s = t.side;
        s[given] = sideDraw(maxSide);
        t.sideGiven[given] = 1;
        double check = 0;
        // Side b is adjacent to A, so c = b / cos A and a = b tan A, and a must equal the rounded
        // Pythagorean leg. With A = 45 and b = 10, c rounds to 14.1 and a to 10.0, but sqrt(14.1²
        // − 10²) rounds to 9.9, so the draw is repeated.
        if (given == 1) {
            s[2] = tenth(s[1] / std::cos(radians));
            s[0] = tenth(s[1] * std::tan(radians));
            check = tenth(std::sqrt(s[2] * s[2] - s[1] * s[1]));
            if (s[0] == check)
                return true;
        } else if (given == 0) {
            s[2] = tenth(s[0] / std::sin(radians));
            s[1] = tenth(s[0] / std::tan(radians));
            check = tenth(std::sqrt(s[2] * s[2] - s[0] * s[0]));
            if (s[1] == check)
                return true;
        } else {
            // When only c is given, a = c sin A and b = c cos A.
            s[0] = tenth(s[2] * std::sin(radians));
            s[1] = tenth(s[2] * std::cos(radians));
            check = tenth(std::sqrt(s[2] * s[2] - s[0] * s[0]));
            if (s[1] == check)
                return true;
        }
    }
    // After kMaxDraws misses, t holds the last rejected draw; drawTriangle resets it before any
    // further try.
    return false;
}

bool drawTwoSides(int maxSide, Triangle& t)
{
    double* s = t.side;
    // Half the time both legs are given, and A = atan(a / b) because a is opposite A and b is
    // adjacent to it. Legs 3 and 4 give A = 36.9 and c = 5.0.
    if (randomInt(1, 2) == 1) {
        s[0] = sideDraw(maxSide);
        s[1] = sideDraw(maxSide);
        t.sideGiven[0] = t.sideGiven[1] = 1;
        t.angle[0] = tenth(std::atan(s[0] / s[1]) * kDegreesPerRadian);
        s[2] = tenth(std::hypot(s[0], s[1]));
    } else {
        double x = 0;
        int draw = 0;
        for (; draw < MRightTriTrigAnglesSidesGeneratorTRV::kMaxDraws; ++draw) {
            x = sideDraw(maxSide);
            s[2] = sideDraw(maxSide);
            // The hypotenuse must exceed the leg by at least 1, which keeps the computed leg above
            // zero.
            if (s[2] >= x + 1)
                break;
        }
        if (draw == MRightTriTrigAnglesSidesGeneratorTRV::kMaxDraws)
            return false;
        t.sideGiven[2] = 1;
        const int leg = randomChance(50) ? 1 : 0;
        s[leg] = x;
        t.sideGiven[leg] = 1;
        s[1 - leg] = tenth(std::sqrt(s[2] * s[2] - x * x));
        // A given b is adjacent to A and needs acos; a given a is opposite A and needs asin. With
        // c = 5 and a = 3, A = 36.9 and b = 4.0.
        t.angle[0] =
            tenth((leg == 1 ? std::acos(x / s[2]) : std::asin(x / s[2])) * kDegreesPerRadian);
    }
    t.angle[1] = tenth(90 - t.angle[0]);
    return true;
}

} // namespace

M_IMPLEMENT_SERIAL(MRightTriTrigAnglesSidesGeneratorTRV, CObject, 1)

MRightTriTrigAnglesSidesGeneratorTRV::MRightTriTrigAnglesSidesGeneratorTRV()
{
    kindCode = kKindCode;
    setDefaultDirections("DIRECTIONS NOT SET");
    setDescription("DESCRIPTION NOT SET");
}

MRightTriTrigAnglesSidesGeneratorTRV::~MRightTriTrigAnglesSidesGeneratorTRV() = default;

bool MRightTriTrigAnglesSidesGeneratorTRV::drawTriangle(int complexity, int maxSide,
                                                        RightTriangle& t)
{
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        // Each attempt starts from an empty triangle, so the given flags of a failed attempt
        // cannot leak into the next one.
        t = RightTriangle();
        bool drawn = false;
        // Angle questions always take two sides; solving questions take them one time in four.
        if (complexity == MRightTriTrigAnglesSidesOptionsRecord::kFindAngle ||
            (complexity == MRightTriTrigAnglesSidesOptionsRecord::kSolve && randomChance(25))) {
            drawn = drawTwoSides(maxSide, t);
        } else {
            // Each construction sets askedIndex to a side it did not state: a given b asks for a
            // or c, a given c asks for a or b, and a given a asks for b or c.
            switch (randomInt(1, 3)) {
            case 1:
                drawn = drawAngleAndSide(1, maxSide, t);
                t.askedIndex = randomChance(50) ? 0 : 2;
                break;
            case 2:
                drawn = drawAngleAndSide(2, maxSide, t);
                t.askedIndex = randomInt(0, 1);
                break;
            default:
                drawn = drawAngleAndSide(0, maxSide, t);
                t.askedIndex = randomInt(1, 2);
                break;
            }
        }
        // The angle-and-side constructions keep A between 15 and 75, so these bounds can only
        // reject two-side triangles, such as legs 2 and 20, which give A = 5.7.
        if (drawn && t.angle[0] >= 15 && t.angle[1] >= 15)
            return true;
    }
    return false;
}

CString MRightTriTrigAnglesSidesGeneratorTRV::sideText(double value) const
{
    // %g drops trailing zeros, so 10.0 prints as 10 and 12.5 as 12.5; a space and the unit follow
    // when a unit is set.
    const CString number = formatted("%g", value);
    return m_unitText.IsEmpty() ? number : number + " " + m_unitText;
}

MShape*
MRightTriTrigAnglesSidesGeneratorTRV::buildFigure(const RightTriangle& t,
                                                  std::unique_ptr<MShape>& answerFigure) const
{
    // Vertex 1 carries A, vertex 2 B and vertex 3 the right angle; polygon
    // side 1 (from vertex 1 to 2) is c, side 2 is a and side 3 is b, the
    // side the triangle is built on.
    auto figure = std::make_unique<MTriangle>(t.side[1], t.angle[0], t.angle[1],
                                              MTriangle::SideAndTwoAngles, CString());
    figure->scale(4000);
    // Lays a randomly chosen polygon side flat, so the triangle's orientation varies between
    // questions.
    figure->makeSideHorizontal(randomInt(1, 3));
    figure->shrinkToFit(1000000, 1400, 1800);
    figure->addRightAngleBracket(3, 1.0, 255);
    // The letters come from m_vertexLetters, so in a swapped question the vertex of A is named B.
    figure->addVertexLabels(m_vertexLetters, CString(), 9, 30);

    // Maps the side indices a, b, c to polygon sides 2, 3, 1, following the layout above; for
    // example the hypotenuse c, index 2, is polygon side 1.
    const int polygonSide[3] = {2, 3, 1};
    // Angle index i, A or B, sits at vertex i + 1.
    auto angleLabel = [&figure](int i, const MLabel& label) {
        return figure->addAngleLabel(i + 1, label, 0, 40.0, 0x41, false);
    };
    auto sideLabel = [&figure, &polygonSide](int i, const MLabel& label) {
        return figure->addSideLabel(polygonSide[i], label, 0.0, 40, false);
    };
    auto valueLabel = [](const CString& text) {
        return MLabel(text, MPoint(0, 0), 0x44, CString());
    };
    for (int i = 0; i < 2; ++i)
        if (t.angleGiven[i])
            angleLabel(i, valueLabel(degreesText(t.angle[i])));
    for (int i = 0; i < 3; ++i)
        if (t.sideGiven[i])
            sideLabel(i, valueLabel(sideText(t.side[i])));

    // Angle questions mark A with theta and side questions mark the asked side with x; solving
    // questions instead label each unknown with its value.
    if (m_complexity == MRightTriTrigAnglesSidesOptionsRecord::kFindAngle) {
        MMathObject theta{MExpression("theta")};
        theta.setFontSize(kThetaSize);
        angleLabel(0, MLabel(theta, MPoint(0, 0), 0x44, CString()));
    } else if (m_complexity == MRightTriTrigAnglesSidesOptionsRecord::kFindSide) {
        sideLabel(t.askedIndex, valueLabel("x"));
    } else {
        // The unknowns' labels are placed on the triangle, then moved to
        // the answer figure, which is drawn over the triangle in red.
        answerFigure = std::make_unique<MShape>();
        // Steps over all five measurements: i 0 and 1 are A and B, and i 2 to 4 are sides a to c,
        // so i = 4 gives k = 2, the hypotenuse.
        for (int i = 0; i < 5; ++i) {
            const bool isAngle = i < 2;
            const int k = isAngle ? i : i - 2;
            if (isAngle ? t.angleGiven[k] : t.sideGiven[k])
                continue;
            MLabel* placed = isAngle ? angleLabel(k, valueLabel(degreesText(t.angle[k])))
                                     : sideLabel(k, valueLabel(sideText(t.side[k])));
            // Only labels that were placed and then removed from the triangle move, so no label
            // ends up in both figures.
            if (placed && figure->removeElement(placed))
                answerFigure->addElement(placed);
        }
        answerFigure->setColor(0x0000FF, nullptr, true);
    }

    flipFiguresByChance(*figure, answerFigure.get(), 20);
    return figure.release();
}

MMathList MRightTriTrigAnglesSidesGeneratorTRV::questionText(const RightTriangle& t) const
{
    MMathList givens[5];
    int count = 0;
    for (int i = 0; i < 2; ++i)
        if (t.angleGiven[i])
            givens[count++] =
                angleMeasureStatementForLetter(m_vertexLetters[i], t.angle[i], true, true);
    for (int i = 0; i < 3; ++i)
        if (t.sideGiven[i])
            givens[count++] = measureStatementForLetter(m_sideLetters[i], t.side[i], m_unitText);

    MMathList list;
    // A solving question is only its list of givens, without the "Find ... if" frame.
    if (m_complexity != MRightTriTrigAnglesSidesOptionsRecord::kSolve) {
        list.add(MMathObject("Find "));
        if (m_complexity == MRightTriTrigAnglesSidesOptionsRecord::kFindAngle) {
            // Angle questions always ask for A, whose vertex letter is B when the letters are
            // swapped.
            list.append(makeAngleNameList(CString(m_vertexLetters[0]), true));
        } else {
            list.add(MMathObject(MExpression(CString(m_sideLetters[t.askedIndex]))));
        }
        list.add(MMathObject(" if "));
    }
    list.append(joinMathLists(givens, count, 0, true));
    return list;
}

MMathList MRightTriTrigAnglesSidesGeneratorTRV::answerText(const RightTriangle& t) const
{
    // Angle and side questions answer with one value; solving questions list every measurement
    // that was not given, in the order A, B, a, b, c.
    if (m_complexity == MRightTriTrigAnglesSidesOptionsRecord::kFindAngle)
        return MMathList(MMathObject(degreesText(t.angle[0])));
    if (m_complexity == MRightTriTrigAnglesSidesOptionsRecord::kFindSide)
        return MMathList(MMathObject(sideText(t.side[t.askedIndex])));
    MMathList unknowns[5];
    int count = 0;
    for (int i = 0; i < 2; ++i)
        if (!t.angleGiven[i])
            unknowns[count++] =
                angleMeasureStatementForLetter(m_vertexLetters[i], t.angle[i], true, true);
    for (int i = 0; i < 3; ++i)
        if (!t.sideGiven[i])
            unknowns[count++] = measureStatementForLetter(m_sideLetters[i], t.side[i], m_unitText);
    return joinMathLists(unknowns, count, 0, false);
}

double MRightTriTrigAnglesSidesGeneratorTRV::wrongSideValue(const RightTriangle& t, int i,
                                                            int count) const
{
    // Bounds that keep the hypotenuse the longest side and the legs in
    // their order.
    const double longer = std::max(t.side[0], t.side[1]);
    const double shorter = std::min(t.side[0], t.side[1]);
    double lower = 0;
    double upper = 0;
    // A wrong hypotenuse stays above the longer leg, a wrong longer leg stays between the shorter
    // leg and the hypotenuse, and a wrong shorter leg stays below the longer leg. For legs 3 and 4
    // with c = 5, a wrong c exceeds 4, a wrong b lies from 3 to 5 and a wrong a from 0.1 to 4.
    if (i == 2) {
        lower = longer;
        upper = 10000;
    } else if (t.side[i] == longer) {
        lower = shorter;
        upper = t.side[2];
    } else {
        lower = 0;
        upper = longer;
    }
    lower = std::max(lower, 0.1);
    return randomDistractorValue(t.side[i], 0.2, 0.1, 0.3, lower, upper, 0.1, count);
}

void MRightTriTrigAnglesSidesGeneratorTRV::buildQuestion(bool)
{
    const MRightTriTrigAnglesSidesOptionsRecord options = activeOptions();
    m_complexity = options.complexity;
    // m_diagram is 1 exactly when diagramFormat is 0.
    m_diagram = options.diagramFormat == 0 ? 1 : 0;

    const bool swapped = randomChance(50);
    // Only A and B trade letters, together with a and b, so each side still faces its angle's
    // letter and C stays the right angle that the directions name.
    qstrcpy(m_vertexLetters, swapped ? "BAC" : "ABC");
    qstrcpy(m_sideLetters, swapped ? "bac" : "abc");
    m_unitText = options.includeUnits ? randomLengthUnit() : CString();

    // A failed draw leaves the question unbuilt and asks for a restart.
    if (!drawTriangle(m_complexity,
                      MRightTriTrigAnglesSidesOptionsRecord::maxSideLength(options.sizeOfNumbers),
                      m_triangle)) {
        restart = true;
        return;
    }
    const RightTriangle& t = m_triangle;
    answerContent = answerText(t);
    if (m_diagram) {
        std::unique_ptr<MShape> answerFigure;
        std::unique_ptr<MShape> figure(buildFigure(t, answerFigure));
        // Labels that overlap make the triangle be drawn again.
        MExpQuestion* q = currentQuestion();
        // A missing current question also restarts the build.
        if (!q || figureLabelsOverlap(*figure, answerFigure.get())) {
            restart = true;
            return;
        }
        // The triangle of a solving question is its work figure, with the
        // unknowns in red over it in the key; otherwise the question is the
        // triangle, marked with what to find.
        if (m_complexity == MRightTriTrigAnglesSidesOptionsRecord::kSolve)
            giveWorkFigures(*q, std::move(figure), std::move(answerFigure));
        else
            appendFigureItem(questionContent, *figure);
    } else {
        questionContent = questionText(t);
    }

    // The first entry combines askedIndex and complexity: askedIndex 2 with complexity 1 gives 12.
    signature[0] = t.askedIndex + 10 * m_complexity;
    int next = 1;
    // The givens come in the order a, A, b, B, c, and at most five of them fill signature[1] to
    // signature[5].
    const struct
    {
        bool given;
        int index;
        double value;
    } parts[5] = {{t.sideGiven[0] != 0, 0, t.side[0]},
                  {t.angleGiven[0] != 0, 0, t.angle[0]},
                  {t.sideGiven[1] != 0, 1, t.side[1]},
                  {t.angleGiven[1] != 0, 1, t.angle[1]},
                  {t.sideGiven[2] != 0, 2, t.side[2]}};
    // Each given becomes 1000 × index + its value in tenths, so b = 12.5 gives 1125 and A = 36.9
    // gives 369.
    for (const auto& part : parts)
        if (part.given && next < 6)
            signature[next++] = 1000 * part.index + roundToInt(10 * part.value);
}

void MRightTriTrigAnglesSidesGeneratorTRV::updateDirections()
{
    struct Texts
    {
        const char* description;
        const char* diagramPrompt;
        const char* diagramDirections;
        const char* textPrompt;
        const char* textDirections;
    };
    // The angle questions' diagram prompt says "x" though the figure marks
    // the angle with theta; the text is kept as teachers know it.
    static const Texts texts[3] = {
        {"Right Triangle Trig - Finding Angles", "Solve for x: ",
         "Find the measure of each angle indicated.  Round to the nearest tenth.", "",
         "In each problem, angle C is a right angle.  Find the angle indicated to the nearest "
         "tenth."},
        {"Right Triangle Trig - Finding Sides", "Solve for x: ",
         "Find the measure of each side indicated.  Round to the nearest tenth.", "",
         "In each problem, angle C is a right angle.  Find the side indicated to the nearest "
         "tenth."},
        {"Right Triangle Trig - Solving Triangles",
         "Solve: ", "Solve each triangle.  Round answers to the nearest tenth.", "Solve: ",
         "In each problem, angle C is a right angle.  Solve each triangle rounding answers to the "
         "nearest tenth."},
    };
    const Texts& t = texts[qBound(0, m_complexity, 2)];
    setDescription(t.description);
    setDefaultDirections(m_diagram ? t.diagramDirections : t.textDirections);
    if (MExpQuestion* q = currentQuestion())
        q->setPrompt(m_diagram ? t.diagramPrompt : t.textPrompt);
}

MMathList MRightTriTrigAnglesSidesGeneratorTRV::makeWrongAnswer()
{
    // Works on a copy, so m_triangle and the answer built from it stay unchanged.
    RightTriangle t = m_triangle;
    if (m_complexity == MRightTriTrigAnglesSidesOptionsRecord::kFindAngle) {
        // A wrong angle stays between 15 and 75, the range that drawTriangle's final check
        // accepts.
        t.angle[0] = randomDistractorValue(t.angle[0], 0.4, 0.1, 0.3, 15, 75, 0, 4);
    } else if (m_complexity == MRightTriTrigAnglesSidesOptionsRecord::kFindSide) {
        t.side[t.askedIndex] = wrongSideValue(t, t.askedIndex, 4);
    } else {
        // When two sides were given, both angles are unknown and always change; otherwise they
        // change only rarely. B follows A, so the pair still sums to 90.
        const bool angleGiven = t.angleGiven[0] || t.angleGiven[1];
        if (!angleGiven || randomChance(5)) {
            t.angle[0] = randomDistractorValue(t.angle[0], 0.4, 0.1, 0.1, 15, 75, 0, 4);
            t.angle[1] = tenth(90 - t.angle[0]);
        }
        // With an angle given, each unknown side changes with even odds; with no angle given, this
        // happens only rarely.
        if (angleGiven || randomChance(3))
            for (int i = 0; i < 3; ++i)
                if (!t.sideGiven[i] && randomChance(50))
                    t.side[i] = wrongSideValue(t, i, 2);
    }
    // The altered copy is formatted by answerText, the same way as the true answer, and is passed
    // along with answerContent.
    return measurementsLikeAnswer(answerText(t), answerContent);
}
