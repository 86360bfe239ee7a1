/*
 * Builds one projectile-motion question from the active options. buildQuestion draws a launch
 * angle, then a scene that fixes the object, the units and the height and speed ranges, then the
 * numbers themselves. It forms x(t), y(t) and y(x) as expressions and works out the flight time,
 * range, peak time and peak height. It then gathers the asked parts into question lines and a list
 * of answers, and when a sketch is asked it draws the path with drawTrajectory onto answer graphs.
 * m_flight and m_scene hold the last build, and a variant build keeps m_scene.
 */
#include "generators/polar/MParametricWordProblemsGenerator.h"

#include "Common/MMathObject.h"
#include "Common/composite/MVector.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MRange.h"
#include "Common/relations/MEquation.h"
#include "document/MExpQuestion.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/plane/MGeometryGraph.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Random.h"

#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MParametricWordProblemsGenerator, CObject, 1)

namespace {

constexpr int kCurveColour = 0xaa0000;
constexpr int kRed = 0x0000ff;
constexpr double kPi = 3.141592653589793;

// The chained chances give 30 about three draws in ten and split the rest between 45 and 60.
int easyAngle()
{
    if (randomChance(30))
        return 30;
    if (randomChance(50))
        return 45;
    return 60;
}

// Each result is drawn by randomInt(31, 84) and is not a multiple of 5, so it never equals an easy
// angle; the fallback 31 also meets that rule.
int hardAngle()
{
    int angle = 31;
    // Nine in ten draws are not multiples of 5; the bound only guards it.
    for (int tries = 0; tries < 1000; ++tries) {
        angle = randomInt(31, 84);
        if (angle % 5 != 0)
            return angle;
    }
    return 31;
}

MMathList textList(const CString& text)
{
    return MMathList(MMathObject(text));
}

// The value to hundredths, always written with two decimals, then its unit:
// 12.8 written "12.8" beside "3.14" and "7.05" would single out its choice.
MMathList valueWithUnit(double value, const char* unit)
{
    CString text;
    text.Format("%.2f%s", roundToFraction(value, 100), unit);
    return textList(text);
}

} // namespace

MParametricWordProblemsGenerator::MParametricWordProblemsGenerator()
{
    kindCode = kKindCode;
    choiceMode = 1;
    setDefaultDirections("");
    setDescription("Projectile Motion");
}

MParametricWordProblemsGenerator::~MParametricWordProblemsGenerator() = default;

// The index is the part's position among the asked parts, not its item number, so asking only
// items 1 and 4 gives i) and ii).
MMathList MParametricWordProblemsGenerator::partLabel(int index)
{
    static const char* const labels[6] = {"i) ", "ii) ", "iii) ", "iv) ", "v) ", "vi) "};
    if (index < 0 || index > 5)
        return MMathList();
    return textList(labels[index]);
}

// Plots y(x) in the curve colour. When the options ask, it then marks points every s seconds, each
// labelled with its t, and puts arrowheads between the marks.
void MParametricWordProblemsGenerator::drawTrajectory(MGeometryGraph& graph,
                                                      const MExpression& yOfX, const MRange& xRange,
                                                      const MExpression& xOfT,
                                                      const MExpression& yOfT, double tMin,
                                                      double tMax) const
{
    const MParametricWordProblemsOptionsRecord o = activeOptions();
    if (MShape* curve =
            graph.plotFunction(yOfX, kCurveColour, kCurveColour, 1, 1, 1, 1, 0.01, &xRange))
        curve->movePolygonsTo(nullptr);
    // The step is a sixth of the span, snapped to 0.1, 0.25 or 0.5, or else rounded to a whole
    // number. For T = 2.22, s0 = 0.37 gives s = 0.5, so marks fall at t = 0, 0.5, …, 2.0, and dt =
    // 0.125 picks the neighbours used for the local direction.
    const double s0 = (tMax - tMin) / 6;
    double s = 0;
    if (s0 < 0.1)
        s = 0.1;
    else if (s0 < 0.25)
        s = 0.25;
    else if (s0 < 0.5)
        s = 0.5;
    else
        s = roundToInt(s0);
    const double dt = s / 4;
    // False when either coordinate cannot be evaluated; callers then skip that mark or arrow.
    auto at = [&](double t, double& x, double& y) {
        return xOfT.evaluateAt(t, x, 't') && yOfT.evaluateAt(t, y, 't');
    };
    if (o.indicateT) {
        // Bounded: s is at least 0.1 and the span is a flight of seconds.
        for (double t = tMin; t <= tMax + 1e-9; t += s) {
            double x = 0, y = 0, xp = 0, yp = 0, xm = 0, ym = 0;
            if (!at(t, x, y))
                continue;
            // The chord from t − dt to t + dt stands in for the tangent; if a neighbour fails, the
            // label direction falls back to straight up.
            const bool neighbours = at(t + dt, xp, yp) && at(t - dt, xm, ym);
            MPointElement* point = graph.addPoint(MPoint(x, y));
            if (!point)
                continue;
            point->style().setColor(kCurveColour, 255);
            MMathList text(
                MMathObject(MEquation(MExpression("t"), MExpression(roundToFraction(t, 100)))));
            text.setFontSize(140);
            text.setTextColor(kCurveColour);
            MVector d(xp - xm, yp - ym);
            if (!neighbours)
                d = MVector(0, 1);
            // This is the cross product of the chord with the step from the point to its later
            // neighbour, and its sign shows which way the path turns there. The label direction is
            // the chord turned a quarter turn, clockwise or counter-clockwise by that sign.
            const double bend = (xp - xm) * (yp - y) - (yp - ym) * (xp - x);
            d = bend > 0 ? d.rotated(-90) : d.rotated(90);
            const MLabel prototype(text, MPoint(0, 0), 0x44, CString());
            graph.addLabel(prototype, point->center, d, 50, MShape::kPlaceOffDiagonal, CString());
        }
    }
    // Arrows sit halfway between marks, and the loop stops one step short of tMax. With s = 0.5
    // and T = 2.22, t runs from 0 to 1.5, giving arrows at 0.25, 0.75, 1.25 and 1.75, each along
    // the chord so it points toward increasing t.
    if (o.indicateD && tMax - s > tMin) {
        for (double t = tMin; t < tMax - s; t += s) {
            const double u = t + s / 2;
            double x = 0, y = 0, xp = 0, yp = 0, xm = 0, ym = 0;
            if (!at(u, x, y) || !at(u + dt, xp, yp) || !at(u - dt, xm, ym))
                continue;
            CString name;
            name.Format("Direction arrow %d", int(t));
            MSimplePolygon* head = graph.makeArrowhead(graph.graphToDevicePointCopy(MPoint(x, y)),
                                                       MVector(xp - xm, yp - ym), 1.0, name);
            head->style().setColor(kCurveColour, 255);
        }
    }
}

void MParametricWordProblemsGenerator::buildQuestion(bool variant)
{
    const MParametricWordProblemsOptionsRecord o = activeOptions();
    Flight& f = m_flight;
    // Clears every quantity of the previous build; h stays 0 wherever the scene draws none.
    f = Flight();
    if (o.launchAngle == 0)
        f.theta = easyAngle();
    else if (o.launchAngle == 1)
        f.theta = hardAngle();
    else
        f.theta = randomChance(50) ? easyAngle() : hardAngle();
    // A variant keeps the question's scene and draws only a new angle, height and speed. Height
    // option 0 draws scenes 10 to 15, whose rows give no height, and option 1 draws scenes 0 to 5,
    // which give one.
    if (!variant) {
        if (o.initialHeight == 0)
            m_scene = randomInt(10, 15);
        else if (o.initialHeight == 1)
            m_scene = randomInt(0, 5);
        else
            m_scene = randomChance(50) ? randomInt(10, 15) : randomInt(0, 5);
    }
    // Even scenes are metric and odd ones US, and row = scene / 2 picks the ranges and the object.
    // For example, scene 13 is US, row 6: a soccer ball at 45 to 75 ft/s from the ground.
    const bool metric = m_scene % 2 == 0;
    f.g = metric ? 9.8 : 32.17;
    const int row = m_scene / 2;
    // Heights and speeds by scene pair: metric low, high, then US.
    struct Scene
    {
        int heightLo, heightHi, usHeightLo, usHeightHi;
        int speedLo, speedHi, usSpeedLo, usSpeedHi;
    };
    static const Scene kScenes[8] = {
        {2, 3, 5, 7, 15, 25, 45, 75},      {2, 3, 5, 7, 15, 25, 45, 75},
        {10, 15, 30, 45, 30, 40, 90, 120}, {0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0},          {0, 0, 0, 0, 40, 50, 120, 150},
        {0, 0, 0, 0, 15, 25, 45, 75},      {0, 0, 0, 0, 2, 3, 6, 9},
    };
    const Scene& sc = kScenes[row];
    if (m_scene < 10)
        f.h =
            metric ? randomInt(sc.heightLo, sc.heightHi) : randomInt(sc.usHeightLo, sc.usHeightHi);
    f.v = metric ? randomInt(sc.speedLo, sc.speedHi) : randomInt(sc.usSpeedLo, sc.usSpeedHi);
    const char* speedUnit = metric ? " m/s" : " ft/s";
    const char* distanceUnit = metric ? " m" : " ft";
    CString object;
    CString sentence;
    // Only rows 0 to 2 state a height in the sentence, since h is only drawn for scenes below 10.
    switch (row) {
    case 0:
        // Chances of 25, then 33 of the remaining three quarters, then half of the rest make each
        // ball about one draw in four.
        if (randomChance(25))
            object = "baseball";
        else if (randomChance(33))
            object = "softball";
        else if (randomChance(50))
            object = "football";
        else
            object = "snowball";
        sentence.Format("A %s is thrown at an angle of %.0f\xC2\xB0 with an initial speed of "
                        "%.0f%s and an initial height of %.0f%s.",
                        object.constData(), f.theta, f.v, speedUnit, f.h, distanceUnit);
        break;
    case 1:
        object = "tennis ball";
        sentence.Format("A %s leaves a racquet at an angle of %.0f\xC2\xB0 with an initial speed "
                        "of %.0f%s and an initial height of %.0f%s.",
                        object.constData(), f.theta, f.v, speedUnit, f.h, distanceUnit);
        break;
    case 2:
        object = "cannon ball";
        sentence.Format("A %s is fired across a flat field at an angle of %.0f\xC2\xB0 with an "
                        "initial speed of %.0f%s and an initial height of %.0f%s.",
                        object.constData(), f.theta, f.v, speedUnit, f.h, distanceUnit);
        break;
    case 5:
        object = "golf ball";
        sentence.Format("A %s is struck across a flat fairway at an angle of %.0f\xC2\xB0 with "
                        "an initial speed of %.0f%s.",
                        object.constData(), f.theta, f.v, speedUnit);
        break;
    case 6:
        object = "soccer ball";
        sentence.Format("A %s is kicked across a field at an angle of %.0f\xC2\xB0 with an "
                        "initial speed of %.0f%s.",
                        object.constData(), f.theta, f.v, speedUnit);
        break;
    default:
        if (randomChance(33))
            object = "rabbit";
        else if (randomChance(50))
            object = "cricket";
        else
            object = "frog";
        sentence.Format("A %s jumps across the floor at an angle of %.0f\xC2\xB0 with an "
                        "initial speed of %.0f%s.",
                        object.constData(), f.theta, f.v, speedUnit);
        break;
    }
    // Keys in US units are worked with 32.17 rather than the rounder 32, and
    // keys of either kind differ in the hundredths with another g, so the
    // problem names the one it uses.
    sentence += metric ? "  Use g = 9.8 m/s\xC2\xB2." : "  Use g = 32.17 ft/s\xC2\xB2.";

    const MExpression t("t");
    const MExpression X("x");
    const MExpression theta(f.theta);
    const MExpression v(f.v);
    const MExpression g(f.g);
    const MExpression h(f.h);
    const MExpression half = MExpression(1) / MExpression(2);
    // Substituting t = x / (v cos θ) into y(t) gives the y(x) below, which is the curve the sketch
    // plots.
    MExpression xOfT = (v * makeCos(theta)) * t;
    MExpression yOfT = (-(half * g)) * (t ^ MExpression(2)) + (v * makeSin(theta)) * t + h;
    xOfT.simplify(603);
    yOfT.simplify(603);
    const MExpression yOfX =
        X * makeTan(theta) - (half * g) * ((X / (v * makeCos(theta))) ^ MExpression(2)) + h;

    // The peak comes at vy / g, and T is the positive root of h + vy t − g t²/2 = 0. Example: θ =
    // 30, v = 20 m/s, h = 2 gives vy = 10, tPeak ≈ 1.02, T ≈ 1.02 + √(1.04 + 0.41) ≈ 2.22, R ≈
    // 17.32 × 2.22 ≈ 38.5 and H ≈ 7.10.
    const double vy = f.v * std::sin(f.theta * kPi / 180);
    f.tPeak = vy / f.g;
    f.T = f.tPeak + std::sqrt(f.tPeak * f.tPeak + 2 * f.h / f.g);
    // R and H are read from the simplified expressions; if an evaluation fails, the value is left
    // at 0.
    if (!xOfT.evaluateAt(f.T, f.R, 't'))
        f.R = 0;
    if (!yOfT.evaluateAt(f.tPeak, f.H, 't'))
        f.H = 0;
    // Sets the side of the square graph: 10% past the range, or 1.2 times the peak if that is
    // larger. The example gives max(ceilToInt(42.4), 8.5).
    f.extent = std::max(double(ceilToInt(1.1 * f.R)), 1.2 * f.H);

    // Same order as the option boxes and the switch below; item 5, the sketch, has no text answer.
    const bool asked[6] = {o.findParametricEquations,   o.determineTimeInAir,
                           o.determineDistanceTraveled, o.determineTimeUntilMaxHeight,
                           o.determineMaxHeight,        o.sketchCurve};
    const int n = o.askedCount();
    MMathList parts;
    MMathList answers;
    int position = 0;
    for (int item = 0; item < 6; ++item) {
        if (!asked[item])
            continue;
        MMathList question;
        MMathList answer;
        // A single part takes no label and is later joined to the end of the scene sentence.
        if (n > 1) {
            question.append(partLabel(position));
            if (item != 5)
                answer.append(partLabel(position));
        }
        switch (item) {
        case 0:
            question.add(
                MMathObject(CString("Write a set of parametric equations for the motion of the ") +
                            object + "."));
            answer.add(MMathObject(MEquation(X, xOfT)));
            answer.add(MMathObject(CString(",  ")));
            answer.add(MMathObject(MEquation(MExpression("y"), yOfT)));
            break;
        case 1:
            question.add(
                MMathObject(CString("Determine how long the ") + object + " was in the air."));
            answer.append(valueWithUnit(f.T, " s"));
            break;
        case 2:
            question.add(
                MMathObject(CString("Determine how far the ") + object + " traveled in the air."));
            answer.append(valueWithUnit(f.R, distanceUnit));
            break;
        case 3:
            question.add(MMathObject(CString("Determine when the ") + object +
                                     " reached its maximum height."));
            answer.append(valueWithUnit(f.tPeak, " s"));
            break;
        case 4:
            question.add(MMathObject(CString("Determine the maximum height reached by the ") +
                                     object + "."));
            answer.append(valueWithUnit(f.H, distanceUnit));
            break;
        default:
            question.add(MMathObject(CString("Sketch the graph of the parametric equations.")));
            break;
        }
        // Question parts go one line per position; answers go one line each in the order added,
        // with the sketch skipped.
        for (int i = 0; i < question.getCount(); ++i)
            parts.addToLine(position, *question.getAt(i));
        if (item != 5) {
            const int line = answers.lineCount();
            for (int i = 0; i < answer.getCount(); ++i)
                answers.addToLine(line, *answer.getAt(i));
        }
        ++position;
    }

    // The answer always gets the small graph, with the path and the text answers beside it. With
    // provideGraph, the question also gets a blank grid, and an answer overlay draws the path on
    // it. Each graph spans 0 to top on both axes.
    if (o.sketchCurve) {
        const int top = int(f.extent);
        const MRange xRange(0, 1, f.extent, 1);
        MExpQuestion* q = currentQuestion();
        if (o.provideGraph && q) {
            auto work = std::make_unique<MGeometryGraph>(0, top, 0, top, 2880, 2880,
                                                         CString("Parametric Graph"));
            work->buildAxesAndGrid(1, 1, 1, 1, 1, 1, 0);
            q->setWorkShape(work.release());
            auto overlay = std::make_unique<MGeometryGraph>(0, top, 0, top, 2880, 2880,
                                                            CString("Parametric Graph Answer"));
            drawTrajectory(*overlay, yOfX, xRange, xOfT, yOfT, 0, f.T);
            MMathList text = answers;
            text.setFontSize(240);
            auto* label = new MLabel(text, MPoint(3280, 2880), MVector(0, 0), CString());
            label->setAnchor(0);
            overlay->addElement(label);
            overlay->setColor(kRed, nullptr, true);
            q->setAnswerShape(overlay.release());
        }
        auto small = std::make_unique<MGeometryGraph>(0, top, 0, top, 1872, 1872,
                                                      CString("Parametric Graph Small Answer"));
        small->buildAxesAndGrid(1, 1, 1, 1, 1, 1, 0);
        drawTrajectory(*small, yOfX, xRange, xOfT, yOfT, 0, f.T);
        MMathList text = answers;
        text.setFontSize(240);
        auto* label = new MLabel(text, MPoint(2202, 1872), MVector(0, 0), CString());
        label->setAnchor(0);
        small->addElement(label);
        small->alignToTextLine(240);
        answerContent.add(small.release());
    } else {
        answerContent.append(answers);
    }

    MMathList scene{MMathObject(sentence)};
    // One part is wrapped together with the sentence; several parts follow the wrapped sentence on
    // their own lines.
    if (n == 1) {
        scene.add(MMathObject(CString("  ")));
        if (const MMathList* first = parts.line(0))
            scene.append(*first);
        scene.wrapToWidth(8640, nullptr);
        questionContent.append(scene);
    } else {
        scene.wrapToWidth(8640, nullptr);
        questionContent.append(scene);
        for (int i = 0; i < parts.lineCount(); ++i)
            if (const MMathList* line = parts.line(i))
                questionContent.appendLine(*line);
    }

    // Sets the working space outside multiple choice: 500 under a printed grid, 3000 to sketch by
    // hand, otherwise 500 per part plus 300, so three parts get 1800.
    if (!activeMultipleChoice()) {
        if (o.provideGraph)
            setSpaceTrailing(500);
        else if (o.sketchCurve)
            setSpaceTrailing(3000);
        else
            setSpaceTrailing(500 * n + 300);
    }
    // Speed and height are stored in hundredths and the angle as a whole number, after the scene.
    signature[0] = m_scene;
    signature[1] = int(100 * f.v);
    signature[2] = int(100 * f.h);
    signature[3] = int(f.theta);
}

void MParametricWordProblemsGenerator::updateDirections()
{
    setDefaultDirections("");
    setDescription("Projectile Motion");
}
