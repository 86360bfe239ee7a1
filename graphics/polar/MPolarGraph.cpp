// The polar grid: rings, radii and their labels, the conversion of polar
// points, and the lines and curves added on top (the curve sampling itself
// is in MPolarCurveSampler.cpp).

#include "graphics/polar/MPolarGraph.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MRange.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/relations/MEquation.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleEllipse.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/elements/MSimplePolyLine.h"
#include "graphics/elements/MSimplePolygon.h"
#include "graphics/figures/MPolyLine.h"
#include "graphics/graphs/GraphTicks.h"
#include "graphics/shapes/MLineSegment.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Scanning.h"

#include <QColor>

#include <cmath>
#include <limits>

namespace {

// Used only to turn degrees into radians in polarToDevice.
constexpr double kPi = 3.141592653589793;
// Rings closer than this (device units) are too dense to read.
constexpr double kMinRingSpacing = 150.0;
// The power-of-ten search of the ring unit ends here whatever the size.
constexpr int kMaxPowerOfTen = 18;
// A grid wider than 100 inches is refused: its rings would run into the
// hundreds and its radius past what an int holds soon after.
constexpr double kMaxSizeTwips = 144000.0;
constexpr int kLabelFontSize = -140;
constexpr int kRadiusLineStyle = 0x2200;
// Matches the sampler's curve width, so lines through the pole look like sampled curves.
constexpr int kCurveWidth = 20;

// The grey of the grid's fine lines, lighter for thicker pens.
int gridGrey()
{
    return graphTicks::greyLevel(180.0 / graphTicks::lineThicknessFactor());
}

// An angle label: whole degrees with the degree sign, or the multiple of π
// of the k-th of 24 radii.
MMathList radiusLabelText(int angleUnit, int angle, int k)
{
    MMathList text;
    // Degree labels show the angle itself. Otherwise radius k is 15k degrees, which is built as
    // 2k·pi/24; for example k = 6 gives 12·pi/24, which simplifyWith then tidies.
    if (angleUnit == MPolarGraph::kDegrees) {
        text.add(MMathObject(MExpression(angle)));
        text.add(MMathObject("\u00B0"));
    } else {
        MExpression value = MExpression(k * 2) * MExpression("pi") / MExpression(24);
        value.simplifyWith(600);
        text.add(MMathObject(value));
    }
    text.setFontSize(kLabelFontSize);
    return text;
}

// The exact form of a ring unit: a quotient for the fractional candidates.
MExpression exactUnit(double unit, int denominator)
{
    // Only the fractional candidates pass a denominator above 1; 1/denominator is built as a
    // quotient, so 0.1 shows as a fraction rather than a decimal.
    if (denominator > 1) {
        MExpression q = MExpression(1) / MExpression(denominator);
        q.simplifyWith(600);
        return q;
    }
    // Units from the power-of-ten search can pass the int range; those stay double so int(unit)
    // never overflows.
    if (unit <= double(std::numeric_limits<int>::max()))
        return MExpression(int(unit));
    return MExpression(unit);
}

} // namespace

MPolarGraph::MPolarGraph(const CString& name) : MShape(name) {}

MPolarGraph::MPolarGraph(const MPolarGraph& other) = default;

MPolarGraph::~MPolarGraph() = default;

double MPolarGraph::chooseRingUnit(double halfSize, double R, MExpression* exact,
                                   bool fractionalAllowed)
{
    // p is device units per unit of r, and a unit u leaves u·p between rings. Example: halfSize
    // 1440 and R 10 give p = 144, so 1 gives 144 (too close) and 2 gives 288, which is chosen.
    const double p = halfSize / R;
    auto found = [&](double unit, int denominator) {
        if (exact != nullptr)
            *exact = exactUnit(unit, denominator);
        return unit;
    };
    // Fractions are tried smallest first, so the densest spacing above kMinRingSpacing wins.
    if (fractionalAllowed) {
        for (int denominator : {10, 4, 2}) {
            if (1.0 / denominator * p > kMinRingSpacing)
                return found(1.0 / denominator, denominator);
        }
    }
    for (double unit : {1.0, 2.0, 5.0}) {
        if (unit * p > kMinRingSpacing)
            return found(unit, 1);
    }
    // A size of 0 (or not a number) never reaches the spacing: the search
    // stops at its last power of ten.
    double t = 1.0;
    // Example: p = 10 fails 1, 2 and 5, since 10, 20 and 50 are not above 150. Then t grows to
    // 100, the first power where t·p (1000) reaches 150.
    if (!(p >= kMinRingSpacing)) {
        t = 10.0;
        for (int i = 1; i < kMaxPowerOfTen && !(t * p >= kMinRingSpacing); ++i)
            t *= 10.0;
    }
    double unit = t;
    // Continuing p = 10 and t = 100: t/5 = 20 gives 200 > 150, so the unit is 20. t/4 is tried
    // only above 10, since 10/4 is not a whole number.
    if (t / 5 * p > kMinRingSpacing)
        unit = t / 5;
    else if (t > 10 && t / 4 * p > kMinRingSpacing)
        unit = t / 4;
    else if (t / 2 * p > kMinRingSpacing)
        unit = t / 2;
    return found(std::max(unit, 1.0), 1);
}

void MPolarGraph::buildGrid()
{
    // At least two units (so R ≥ 1) and a size in (0, kMaxSizeTwips]; otherwise nothing is added
    // and m_rMax and m_scale keep their old values.
    if (m_diameterUnits < 2 || !std::isfinite(m_sizeTwips) || m_sizeTwips <= 0.0 ||
        m_sizeTwips > kMaxSizeTwips)
        return;
    const int R = m_diameterUnits / 2;
    const double halfSize = m_sizeTwips * 0.5;
    const double s = halfSize / R;
    double unit = chooseRingUnit(halfSize, R, nullptr, m_fractionalRings);
    // The tolerance keeps R / 0.1 = 29.999... from losing the outermost ring.
    int rings = floorToInt(R / unit + 1e-9);
    if (rings < 1) {
        // The unit is wider than the grid: one ring at the nominal radius.
        unit = R;
        rings = 1;
    }
    // With snapping, the outermost ring bounds r. Example: R = 10 and unit 3 give 3 rings and rMax
    // 9; without snapping rMax is R.
    const int rMax = m_snapToRings ? int(std::trunc(rings * unit)) : R;
    m_rMax = rMax > 0 ? rMax : R;
    m_scale = double(R / m_rMax) * s;

    const int grey = gridGrey();
    if (m_showCircles)
        addCircles(name(), rings, unit, grey);
    if (m_showRadii)
        addRadii(name());
    if (m_showMagnitudeLabels)
        addMagnitudeLabels(rings, unit);
}

void MPolarGraph::addCircles(const CString& ownName, int rings, double unit, int grey)
{
    auto* group = new MShape(ownName + " Circles Group");
    for (int i = 1; i <= rings; ++i) {
        // Ring i has radius i·unit scaled to device units. Example: i = 2, unit 0.5 and m_scale
        // 144 give a diameter of 288.
        const int diameter = roundToInt(2 * i * m_scale * unit);
        auto* ring =
            new MSimpleEllipse(MPoint(0, 0), diameter, diameter, formatCString("r = %g", i * unit));
        ring->style().setQColor(QColor(grey, grey, grey, 255));
        group->addElement(ring);
    }
    addElement(group);
}

void MPolarGraph::addRadii(const CString& ownName)
{
    auto* radii = new MShape(ownName + " Radii Group");
    MShape* labels = nullptr;
    // Radii reach half the grid's size whatever m_rMax is.
    const int length = int(std::trunc(m_sizeTwips * 0.5));
    // 24 radii, one every 15 degrees; only even k, every 30 degrees, get a label.
    for (int k = 0; k < 24; ++k) {
        const int angle = 15 * k;
        MLineSegment* radius = makeRadius(length, angle);
        if (m_showRadiiLabels && k % 2 == 0) {
            const MLabel prototype(radiusLabelText(m_angleUnit, angle, k), MPoint(0, 0), 68,
                                   CString());
            // addEndLabel places the label at the radius's end, and the label is then taken out so
            // it can sit in its own group. The radius's segments and polygons move to the radii
            // group, and the emptied radius is deleted.
            MLabel* placed =
                radius->addEndLabel(prototype, kPlaceCentred, radius->name() + " Label");
            radius->removeElement(placed);
            // The labels group is created only when a label exists, so no empty group is added.
            if (labels == nullptr)
                labels = new MShape(ownName + " Radii Labels Group");
            labels->addElement(placed);
        }
        radius->moveLineSegmentsTo(radii);
        radius->movePolygonsTo(radii);
        delete radius;
    }
    addElement(radii);
    if (labels != nullptr)
        addElement(labels);
}

void MPolarGraph::addMagnitudeLabels(int rings, double unit)
{
    auto* group = new MShape("Magnitude Labels Group");
    for (int i = 1; i <= rings; ++i) {
        MMathList text{MMathObject(MExpression(i * unit))};
        text.setFontSize(kLabelFontSize);
        text.setTextColor(0);
        // Half the rounded diameter (integer division) puts the label on its ring where the ring
        // crosses the 0° radius.
        const MPoint anchor(roundToInt(2 * i * m_scale * unit) / 2, 0);
        auto* label = new MLabel(text, anchor, 12, formatCString("r = %g Label", i * unit));
        label->setTextColor(0);
        group->addElement(label);
    }
    addElement(group);
}

MLineSegment* MPolarGraph::makeRadius(int length, int angle) const
{
    const CString segmentName = formatCString("Angle %i", angle);
    auto* radius = new MLineSegment(MPoint(0, 0), MPoint(length, 0), segmentName);
    radius->rotate(MPoint(0, 0), angle);
    radius->segment()->style().setLineStyle(kRadiusLineStyle);
    int grey = 0;
    int width = 14;
    // The 0° radius is drawn black, extended by 170 and ended with an arrow. 90, 180 and 270 stay
    // black at width 14. The rest are grey at width 12, with extendStart(-100) applied.
    if (angle == 0) {
        radius->extendEnd(170);
        if (MSimplePolygon* arrow = radius->addArrowAtPoint2(1.0, false))
            arrow->setName(segmentName + " Arrow");
    } else if (angle != 90 && angle != 180 && angle != 270) {
        radius->extendStart(-100);
        grey = gridGrey();
        width = 12;
    }
    // 0x010101 * grey repeats the level in each colour byte: 180 gives 0xB4B4B4, and 0 gives
    // black.
    radius->setColor(0x010101 * grey, nullptr, false);
    radius->segment()->style().setWidth(width);
    return radius;
}

MPoint MPolarGraph::polarToDevice(const MPoint& polar) const
{
    // x is r and y is θ in degrees; a negative r lands on the opposite side of the pole, which
    // addLineThroughPole uses for its far end.
    const double theta = polar.y * kPi / 180.0;
    return MPoint(polar.x * std::cos(theta) * m_scale, polar.x * std::sin(theta) * m_scale);
}

MGeometryElement* MPolarGraph::addPointElement(MGeometryElement* element)
{
    if (element == nullptr)
        return nullptr;
    // The element is deleted when the grid is not built, so the call takes ownership either way.
    if (!isBuilt()) {
        delete element;
        return nullptr;
    }
    // The element's positions are read as (r, θ) points and replaced by their device positions.
    mapElementPosition(element, [this](const MPoint& p) { return polarToDevice(p); });
    return addElement(element);
}

MShape* MPolarGraph::addLineThroughPole(double theta0, int color, bool asPolyLineFigure)
{
    // Both ends are m_rMax from the pole, on opposite sides, so the line passes through the pole
    // along θ0.
    const MPoint outer = polarToDevice(MPoint(m_rMax, theta0));
    const MPoint opposite = polarToDevice(MPoint(-m_rMax, theta0));
    auto* curve = new MShape("Curve");
    if (asPolyLineFigure) {
        auto* line = new MPolyLine(CString());
        line->addPoint(outer);
        line->addPoint(opposite);
        line->style().setWidth(kCurveWidth).setLineStyle(0);
        line->applyStyleToElements();
        line->removeCollinearPoints(179.5);
        curve->addElement(line);
    } else {
        auto* line = new MSimplePolyLine(CString());
        line->addPoint(outer);
        line->addPoint(opposite);
        line->style().setWidth(kCurveWidth).setLineStyle(0);
        curve->addElement(line);
    }
    curve->setColor(color, nullptr, false);
    addElement(curve);
    return curve;
}

MShape* MPolarGraph::plotExpression(const MExpression& f, const MRange& theta, bool throughPole,
                                    int color)
{
    if (!isBuilt())
        return nullptr;
    MExpression tidied(f);
    tidied.simplifyLight();
    if (throughPole) {
        double theta0 = 0.0;
        // With throughPole, f is itself the angle θ0 and is evaluated without a variable; if it
        // cannot be evaluated, nothing is drawn.
        if (!tidied.evaluate(theta0))
            return nullptr;
        return addLineThroughPole(theta0, color, false);
    }
    // A θ range that is not finite, or wider than kMaxThetaSpan, draws nothing.
    if (!std::isfinite(theta.low) || !std::isfinite(theta.high) ||
        theta.high - theta.low > kMaxThetaSpan)
        return nullptr;
    // Null from the sectioned sampling means it gave up; the whole-degree sampling then draws the
    // curve instead.
    MShape* result = plotSections(tidied, theta);
    if (result == nullptr)
        result = plotSimple(tidied, theta);
    auto* curve = new MShape("Curve");
    // The sampling's elements move into a new Curve, which is coloured and added; the emptied
    // shape is deleted.
    curve->moveElementsFrom(*result);
    delete result;
    curve->setColor(color, nullptr, false);
    addElement(curve);
    return curve;
}

MShape* MPolarGraph::plotEquation(const MEquation& equation, int color)
{
    if (!isBuilt())
        return nullptr;
    const MExpression theta(MTerm(MSymbol::Theta, 1, 1));
    const MExpression r("r");
    const MExpression left = equation.leftSide();
    const MExpression right = equation.rightSide();

    const MExpression* angle = nullptr;
    MExpression angleExpression;
    // θ = c, tan θ = c and cot θ = c are all lines through the pole; the angle is c itself,
    // atan(c) or acot(c).
    if (left.isEquivalent(makeCot(theta))) {
        angleExpression = makeAcot(right);
        angle = &angleExpression;
    } else if (left.isEquivalent(makeTan(theta))) {
        angleExpression = makeAtan(right);
        angle = &angleExpression;
    } else if (left.isEquivalent(theta)) {
        angle = &right;
    }
    if (angle != nullptr) {
        double theta0 = 0.0;
        if (!angle->evaluate(theta0))
            return nullptr;
        return addLineThroughPole(theta0, color, true);
    }

    const MRange turn(1, 1, 360, 1);
    MShape* curve = nullptr;
    // r² = g draws only r = √g; any other left side draws nothing and returns null. The curve is
    // drawn in 0xFF0000 and then recoloured with color.
    if (left.isEquivalent(r ^ MExpression(2)))
        curve = plotExpression(makeSquareRoot(right), turn, false, 0xFF0000);
    else if (left.isEquivalent(r))
        curve = plotExpression(right, turn, false, 0xFF0000);
    if (curve != nullptr)
        curve->setColor(color, nullptr, false);
    return curve;
}
