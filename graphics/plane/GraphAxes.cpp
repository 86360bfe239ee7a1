// A plane's own elements: the two axes with their arrowheads and names, the
// grid lines and the scale numbers, and the choice of the step between them.

#include "graphics/plane/GraphAxes.h"

#include "Common/MMathObject.h"
#include "Common/MNotationSettings.h"
#include "Common/containers/MFancyText.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/shapes/MLineSegment.h"
#include "util/core/NumericHelpers.h"

#include <cmath>

namespace {

// How far an axis reaches past the window where it has an arrowhead, and the
// shortest step of a grid, in layout units.
constexpr double kAxisOvershoot = 170.0;
constexpr double kShortestStep = 170.0;
// Doublings and decades tried for long steps: far beyond any window a
// 32-bit range allows on a sane size, and an end when the size is 0 or
// not a number.
constexpr int kMaxLongStepTries = 64;
// A grid or row of scale numbers is left out when it would need more lines
// than this: only an absurd size (thousands of inches) asks for that.
constexpr double kMaxGridLines = 2000.0;

constexpr int kStrongGrey = 100;
constexpr int kLightGrey = 210;
constexpr int kTextGrey = 60;
constexpr int kGridWidth = 8;
constexpr int kAxisWidth = 14;
constexpr int kScaleFontSize = -140;

// The step's length on the axis.
double stepLength(double step, double deviceLength, double range)
{
    return step * deviceLength / range;
}

void numberStep(double deviceLength, double range, MExpression& step, int integerStepsOnly)
{
    auto fits = [&](double t) { return stepLength(t, deviceLength, range) > kShortestStep; };
    step = MExpression(0);
    if (integerStepsOnly == 0) {
        for (int n : {10, 4, 2}) {
            if (fits(1.0 / n)) {
                step = MExpression(1) / MExpression(n);
                break;
            }
        }
    }
    if (step.isEquivalent(MExpression(0))) {
        for (int n : {1, 2, 5}) {
            if (fits(n)) {
                step = MExpression(n);
                break;
            }
        }
    }
    if (step.isNotEquivalent(MExpression(0)))
        return;
    double u = 10;
    for (int i = 0; i < kMaxLongStepTries && stepLength(u, deviceLength, range) < kShortestStep;
         ++i)
        u *= 10;
    double t = u;
    if (fits(u / 5))
        t = u / 5;
    else if (u > 10 && fits(u / 4))
        t = u / 4;
    else if (fits(u / 2))
        t = u / 2;
    if (t < 1)
        t = 1;
    step = MExpression(t);
}

double degreeStep(double deviceLength, double range, MExpression& step)
{
    for (int t : {1, 2, 5, 10, 15, 30, 45, 90, 180, 360}) {
        if (stepLength(t, deviceLength, range) > kShortestStep) {
            step = MExpression(t);
            return t;
        }
    }
    double t = 720;
    for (int i = 0; i < kMaxLongStepTries && stepLength(t, deviceLength, range) < kShortestStep;
         ++i)
        t *= 2;
    step = MExpression(t);
    return t;
}

void radianStep(double deviceLength, double range, MExpression& step)
{
    const MExpression pi("pi");
    for (int n : {12, 8, 4, 2, 1}) {
        if (stepLength(M_PI / n, deviceLength, range) > kShortestStep) {
            step = n == 1 ? pi : pi / MExpression(n);
            return;
        }
    }
    double k = 2;
    for (int i = 0;
         i < kMaxLongStepTries && stepLength(k * M_PI, deviceLength, range) < kShortestStep; ++i)
        k *= 2;
    step = MExpression(k) * pi;
}

// A scale number as it is shown: simplified, and rounded to hundredths
// unless the axis is in radians (where it stays a multiple of pi).
MExpression scaleValue(MExpression value, int unitKind)
{
    value.simplifyWith(600);
    value.pullConstantDenominators(false);
    if (unitKind != MGeometryGraph::Radians)
        value.replaceByRoundedValue(100);
    return value;
}

// The text of a scale number as scaleValue shows it: 7 points, with the
// degree sign on a degree axis.
MMathList scaleText(const MExpression& shown, int unitKind, int colour)
{
    MMathList text{MMathObject(shown)};
    if (unitKind == MGeometryGraph::Degrees)
        text.add(MMathObject("\u00B0"));
    text.setFontSize(kScaleFontSize);
    text.setTextColor(colour);
    return text;
}

// The number of multiples of step between lo and hi is small enough to draw.
bool fewLines(double lo, double hi, double step)
{
    const double count = hi / step - lo / step;
    return std::isfinite(count) && count <= kMaxGridLines;
}

} // namespace

int graphGrey(double v, double lineThickness)
{
    const double factor = std::isfinite(lineThickness) && lineThickness > 0 ? lineThickness : 1.0;
    const int g = qBound(0, roundToInt(v / factor), 255);
    return g | (g << 8) | (g << 16);
}

double chooseScaleStep(double deviceLength, double range, MExpression& step, int unitKind,
                       int integerStepsOnly)
{
    switch (unitKind) {
    case MGeometryGraph::Degrees:
        return degreeStep(deviceLength, range, step);
    case MGeometryGraph::Radians:
        radianStep(deviceLength, range, step);
        break;
    case MGeometryGraph::PlainNumbers:
        numberStep(deviceLength, range, step, integerStepsOnly);
        break;
    default:
        return 1;
    }
    step.simplifyWith(600);
    step.pullConstantDenominators(false);
    double value = 1;
    step.evaluate(value);
    return value;
}

void MGeometryGraph::buildAxesAndGrid(int labelAxes, int drawGrid, int squareAspectRatio,
                                      int labelScale, int xUnitKind, int yUnitKind,
                                      int integerStepsOnly)
{
    m_xUnitKind = xUnitKind;
    m_yUnitKind = yUnitKind;
    double sx = 0, sy = 0;
    if (!scales(sx, sy))
        return;
    const double thickness = MNotationSettings::lineThickness();
    const int strongGrey = graphGrey(kStrongGrey, thickness);
    const int lightGrey = graphGrey(kLightGrey, thickness);
    const int textGrey = graphGrey(kTextGrey, thickness);

    if (squareAspectRatio != 0) {
        if (sy < sx)
            m_deviceWidth = double(xSpan()) * sy;
        else if (sx < sy)
            m_deviceHeight = sx * double(ySpan());
        scales(sx, sy);
    }

    // The window's edges on either side of the origin, signed, so that a
    // window that does not hold 0 keeps its grid inside it.
    const double left = -double(m_xMin) * sx;
    const double right = double(m_xMax) * sx;
    const double bottom = -double(m_yMin) * sy;
    const double top = double(m_yMax) * sy;

    const MElementStyle axisStyle(0, kAxisWidth, 0);
    auto makeAxis = [&](const MPoint& from, const MPoint& to, bool arrowAtStart,
                        const char* suffix) {
        auto* axis = new MLineSegment(from, to, name() + suffix);
        axis->addArrowAtPoint2(1.0, false);
        if (arrowAtStart)
            axis->addArrowAtPoint1(1.0, false);
        axis->style().assign(axisStyle);
        axis->applyStyleToElements();
        return axis;
    };
    MLineSegment* xAxis = makeAxis(MPoint(left > 0 ? -(left + kAxisOvershoot) : 0, 0),
                                   MPoint(right + kAxisOvershoot, 0), left > 0, " X-Axis");
    insertElementAt(0, xAxis);
    MLineSegment* yAxis = makeAxis(MPoint(0, bottom > 0 ? -(bottom + kAxisOvershoot) : 0),
                                   MPoint(0, top + kAxisOvershoot), bottom > 0, " Y-Axis");
    insertElementAt(1, yAxis);

    if (labelAxes != 0) {
        auto axisName = [](const CString& variable) {
            const MFancyText text(variable, 2, 8, "Times New Roman", 0);
            return MLabel(MMathObject(text), MPoint(0, 0), 0x44, CString());
        };
        xAxis->addLabel(axisName(m_xVariable), false, 1.0, 0.0, MShape::kPlaceOffDiagonal,
                        name() + " X-Axis Label", false);
        // The y axis's name sits near its top end; its place along the axis
        // follows the graph's width, as it always has.
        yAxis->addLabel(axisName(m_yVariable), false,
                        (m_deviceWidth + 462.5) / (m_deviceWidth + 500), 50.0,
                        MShape::kPlaceOffDiagonal, name() + " Y-Axis Label", false);
    }

    MExpression stepX, stepY;
    const double xStep =
        chooseScaleStep(m_deviceWidth, double(xSpan()), stepX, m_xUnitKind, integerStepsOnly);
    const double yStep =
        chooseScaleStep(m_deviceHeight, double(ySpan()), stepY, m_yUnitKind, integerStepsOnly);
    if (drawGrid != 0) {
        addGridLines(true, xStep, sx, sy, left, right, bottom, top, strongGrey, lightGrey);
        addGridLines(false, yStep, sx, sy, left, right, bottom, top, strongGrey, lightGrey);
    }
    if (labelScale != 0) {
        addScaleLabels(true, xStep, stepX, sx, sy, textGrey);
        addScaleLabels(false, yStep, stepY, sx, sy, textGrey);
    }
}

void MGeometryGraph::addGridLines(bool vertical, double step, double sx, double sy, double left,
                                  double right, double bottom, double top, int strongGrey,
                                  int lightGrey)
{
    const double lo = vertical ? m_xMin : m_yMin;
    const double hi = vertical ? m_xMax : m_yMax;
    if (!(step > 0) || !fewLines(lo, hi, step))
        return;
    const MElementStyle strong(strongGrey, kGridWidth, 0);
    const MElementStyle light(lightGrey, kGridWidth, 0);
    const qint64 last = floorToInt(hi / step);
    for (qint64 i = ceilToInt(lo / step); i <= last; ++i) {
        if (i == 0)
            continue;
        const double v = double(i) * step;
        CString lineName;
        MSimpleLineSegment* line = nullptr;
        if (vertical) {
            lineName.Format("%s x = %g", name().constData(), v);
            line = new MSimpleLineSegment(v * sx, -bottom, v * sx, top, lineName);
        } else {
            lineName.Format("%s y = %g", name().constData(), v);
            line = new MSimpleLineSegment(-left, v * sy, right, v * sy, lineName);
        }
        line->style().assign(isNearlyInteger(v, 400) ? strong : light);
        addElement(line);
    }
}

void MGeometryGraph::addScaleLabels(bool xAxis, double step, const MExpression& stepExpression,
                                    double sx, double sy, int textGrey)
{
    const double lo = xAxis ? m_xMin : m_yMin;
    const double hi = xAxis ? m_xMax : m_yMax;
    const int unitKind = xAxis ? m_xUnitKind : m_yUnitKind;
    if (!(step > 0) || !fewLines(lo, hi, step))
        return;
    // Every step, every 2nd or (across) every 4th, as the widest number
    // needs room.
    const MExtent a = scaleText(scaleValue(-stepExpression, unitKind), unitKind, 0).measure();
    const MExpression firstValue = stepExpression * MExpression(ceilToInt(lo / step));
    const MExtent b = scaleText(scaleValue(firstValue, unitKind), unitKind, 0).measure();
    const double room = step * (xAxis ? sx : sy);
    int k = 1;
    if (xAxis) {
        const double z = qMax(a.width(), b.width());
        if (2 * room < z + 80)
            k = 4;
        else if (z + 60 > room)
            k = 2;
    } else {
        const double z = qMax(a.height(), b.height());
        if (z + 60 > room)
            k = 2;
    }
    const qint64 first = qint64(k) * ceilToInt(lo / (step * k));
    const qint64 last = qint64(k) * floorToInt(hi / (step * k));
    for (qint64 m = first; m <= last; m += k) {
        if (m == 0)
            continue;
        const MExpression value = scaleValue(stepExpression * MExpression(double(m)), unitKind);
        const MMathList text = scaleText(value, unitKind, textGrey);
        CString labelName;
        const char axisLetter = xAxis ? 'x' : 'y';
        labelName.Format("%s %c = %s Label", name().constData(), axisLetter,
                         value.plainText().constData());
        const double at = double(m) * step;
        const MPoint anchor = xAxis ? MPoint(at * sx, -7.0) : MPoint(-7.0, at * sy);
        addElement(new MLabel(text, anchor, xAxis ? 0x0C : 0x42, labelName));
    }
}
