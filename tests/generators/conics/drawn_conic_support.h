#pragma once

// Reading a drawn conic back from a graph as a question or choice holds it
// (a plain shape copy of the plane, without its window): the scale and the
// window from the grid lines, which carry their own values in their names
// ("x = 3"), then points sampled along every curve drawn on it (the Bezier
// chains of parabolas and hyperbolas, the exact ellipses of circles and
// ellipses), in graph units. A conic is then checked against the points by
// each point's distance to it, |F| / |grad F| to first order.

#include "generators/conics/conic_support.h"

#include "graphics/elements/MGeometryElement.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleBezierFigure.h"
#include "graphics/elements/MSimpleEllipse.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MShape.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace drawn_conic {

// Layout units per graph unit, and the window read from the grid.
struct Plane
{
    double sx = 0, sy = 0;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};

// The plane of a graph's copy from its grid lines: a vertical line named
// "x = v" stands at v sx and spans the window's height, a horizontal one
// "y = v" at v sy across its width. Null when there are no lines of either
// kind or two lines disagree on the scale.
inline std::optional<Plane> planeOf(const MShape& graph)
{
    static const QRegularExpression named(QStringLiteral("(^| )([xy]) = (-?[0-9.eE+-]+)$"));
    std::vector<double> xs, ys;
    Plane plane;
    bool haveX = false, haveY = false;
    for (int i = 0; i < graph.elementCount(); ++i) {
        const auto* line = dynamic_cast<const MSimpleLineSegment*>(graph.elementAt(i));
        if (!line)
            continue;
        const auto match = named.match(line->name().toQString());
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const double v = match.captured(3).toDouble(&ok);
        if (!ok || v == 0)
            continue;
        if (match.captured(2) == "x") {
            xs.push_back(line->point1.x / v);
            plane.yMin = std::min(line->point1.y, line->point2.y);
            plane.yMax = std::max(line->point1.y, line->point2.y);
            haveX = true;
        } else {
            ys.push_back(line->point1.y / v);
            plane.xMin = std::min(line->point1.x, line->point2.x);
            plane.xMax = std::max(line->point1.x, line->point2.x);
            haveY = true;
        }
    }
    if (!haveX || !haveY)
        return std::nullopt;
    for (const auto* scales : {&xs, &ys})
        for (double s : *scales)
            if (!(s > 0) || std::fabs(s - scales->front()) > 1e-9 * s)
                return std::nullopt;
    plane.sx = xs.front();
    plane.sy = ys.front();
    plane.xMin /= plane.sx;
    plane.xMax /= plane.sx;
    plane.yMin /= plane.sy;
    plane.yMax /= plane.sy;
    return plane;
}

// The -r..r plane of a given size, for a drawing whose grid was taken away
// (the red overlay of an answer key).
inline Plane squarePlane(double size, int range)
{
    Plane p;
    p.sx = p.sy = size / (2.0 * range);
    p.xMin = p.yMin = -range;
    p.xMax = p.yMax = range;
    return p;
}

struct Point
{
    double x = 0, y = 0;
    // On the curve as drawn by construction: a Bezier chain's node or a
    // point of an exact ellipse (inner points of a chain may only be near
    // the curve it approximates).
    bool exact = false;
};

// One drawn curve: a Bezier chain or an ellipse, as sampled points.
struct Curve
{
    std::vector<Point> points;
    bool ellipse = false;
};

inline void collectCurves(const MShape& shape, const Plane& plane, std::vector<Curve>& out)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (const auto* chain = dynamic_cast<const MSimpleBezierFigure*>(e)) {
            Curve curve;
            for (int k = 0; k < chain->segmentCount(); ++k) {
                MPoint p0, c1, c2, p3;
                if (!chain->getSegment(k, p0, c1, c2, p3))
                    continue;
                for (int n = k == 0 ? 0 : 1; n <= 8; ++n) {
                    const double t = n / 8.0;
                    const double u = 1 - t;
                    const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t,
                                 b3 = t * t * t;
                    Point p;
                    p.x = (b0 * p0.x + b1 * c1.x + b2 * c2.x + b3 * p3.x) / plane.sx;
                    p.y = (b0 * p0.y + b1 * c1.y + b2 * c2.y + b3 * p3.y) / plane.sy;
                    p.exact = n == 0 || n == 8;
                    curve.points.push_back(p);
                }
            }
            out.push_back(curve);
        } else if (const auto* ellipse = dynamic_cast<const MSimpleEllipse*>(e)) {
            Curve curve;
            curve.ellipse = true;
            const MPoint c = ellipse->center();
            for (int n = 0; n < 24; ++n) {
                const double t = n * M_PI / 12;
                Point p;
                p.x = (c.x + ellipse->width() / 2 * std::cos(t)) / plane.sx;
                p.y = (c.y + ellipse->height() / 2 * std::sin(t)) / plane.sy;
                p.exact = true;
                curve.points.push_back(p);
            }
            out.push_back(curve);
        } else if (const auto* nested = dynamic_cast<const MShape*>(e)) {
            collectCurves(*nested, plane, out);
        }
    }
}

// Every curve drawn on the graph, in graph units.
inline std::vector<Curve> curvesOn(const MShape& graph, const Plane& plane)
{
    std::vector<Curve> curves;
    collectCurves(graph, plane, curves);
    return curves;
}

// The distance of (x, y) from the conic, to first order.
inline double distance(const Conic& c, double x, double y)
{
    const double f = c[0] * x * x + c[1] * x * y + c[2] * y * y + c[3] * x + c[4] * y + c[5];
    const double gx = 2 * c[0] * x + c[1] * y + c[3];
    const double gy = c[1] * x + 2 * c[2] * y + c[4];
    const double g = std::hypot(gx, gy);
    if (g < 1e-12)
        return std::fabs(f) < 1e-9 ? 0 : INFINITY;
    return std::fabs(f) / g;
}

// How far the points stray from the conic: the largest distance of the
// exact points, and of all points.
struct Fit
{
    double exact = 0, all = 0;
    int count = 0;
};

inline Fit fitOf(const std::vector<Curve>& curves, const Conic& c)
{
    Fit fit;
    for (const Curve& curve : curves) {
        for (const Point& p : curve.points) {
            const double d = distance(c, p.x, p.y);
            fit.all = std::max(fit.all, d);
            if (p.exact)
                fit.exact = std::max(fit.exact, d);
            ++fit.count;
        }
    }
    return fit;
}

// Drawn exactly where the nodes are, and within a thousandth of a unit
// along the chains between them.
inline bool drawnIs(const std::vector<Curve>& curves, const Conic& c)
{
    const Fit fit = fitOf(curves, c);
    return fit.count > 0 && fit.exact < 1e-6 && fit.all < 1e-3;
}

// Some point of the drawing lies off the conic by more than a drawing's
// error.
inline bool drawnIsNot(const std::vector<Curve>& curves, const Conic& c)
{
    const Fit fit = fitOf(curves, c);
    return fit.count > 0 && fit.all > 1e-3;
}

// Every sampled point lies in the window (to a hair).
inline bool insideWindow(const std::vector<Curve>& curves, const Plane& p)
{
    for (const Curve& curve : curves)
        for (const Point& q : curve.points)
            if (q.x < p.xMin - 1e-6 || q.x > p.xMax + 1e-6 || q.y < p.yMin - 1e-6 ||
                q.y > p.yMax + 1e-6)
                return false;
    return true;
}

// Every chain starts and ends on the window's edge: a curve that runs off
// the graph is drawn to its border, not stopped short inside it.
inline bool chainsReachTheEdge(const std::vector<Curve>& curves, const Plane& p)
{
    const auto onEdge = [&](const Point& q) {
        return std::fabs(q.x - p.xMin) < 1e-6 || std::fabs(q.x - p.xMax) < 1e-6 ||
               std::fabs(q.y - p.yMin) < 1e-6 || std::fabs(q.y - p.yMax) < 1e-6;
    };
    for (const Curve& curve : curves)
        if (!curve.ellipse && !curve.points.empty() &&
            (!onEdge(curve.points.front()) || !onEdge(curve.points.back())))
            return false;
    return true;
}

// The one figure of a list read back: its plane from the grid and its
// curves. Empty curves when there is no figure or no grid to read.
struct Drawing
{
    Plane plane;
    std::vector<Curve> curves;
};

inline std::optional<Drawing> drawingIn(const MMathList& list)
{
    const MShape* graph = figureInText(list);
    if (!graph)
        return std::nullopt;
    const auto plane = planeOf(*graph);
    if (!plane)
        return std::nullopt;
    return Drawing{*plane, curvesOn(*graph, *plane)};
}

// The figure of a list draws `count` curves, all inside its window and all
// on the conic.
inline testing::AssertionResult draws(const MMathList& list, const Conic& conic, size_t count)
{
    const auto drawing = drawingIn(list);
    if (!drawing)
        return testing::AssertionFailure() << "no graph with a readable grid";
    if (drawing->curves.size() != count)
        return testing::AssertionFailure() << drawing->curves.size() << " curves drawn";
    if (!insideWindow(drawing->curves, drawing->plane))
        return testing::AssertionFailure() << "a curve leaves the window";
    if (!chainsReachTheEdge(drawing->curves, drawing->plane))
        return testing::AssertionFailure() << "a curve stops short of the window's edge";
    const Fit fit = fitOf(drawing->curves, conic);
    if (!drawnIs(drawing->curves, conic))
        return testing::AssertionFailure()
               << "drawn off the conic by " << fit.all << " (nodes " << fit.exact << ")";
    return testing::AssertionSuccess();
}

// The figure of a list draws something clearly off the conic.
inline testing::AssertionResult drawsNot(const MMathList& list, const Conic& conic)
{
    const auto drawing = drawingIn(list);
    if (!drawing)
        return testing::AssertionFailure() << "no graph with a readable grid";
    if (!drawnIsNot(drawing->curves, conic))
        return testing::AssertionFailure() << "the drawing lies on the conic";
    return testing::AssertionSuccess();
}

// The marks on a graph in graph units: its dots, and its lines other than
// the axes as x = c (vertical) or y = c.
struct Marks
{
    std::vector<std::pair<double, double>> dots;
    std::vector<std::pair<bool, double>> lines;
};

inline void collectMarks(const MShape& shape, const Plane& plane, Marks& out)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (const auto* dot = dynamic_cast<const MPointElement*>(e)) {
            out.dots.emplace_back(dot->center.x / plane.sx, dot->center.y / plane.sy);
        } else if (const auto* line = dynamic_cast<const MLineSegment*>(e)) {
            if (line->name().toQString().contains("-Axis"))
                continue;
            const MPoint a = line->point1();
            const MPoint b = line->point2();
            if (std::fabs(a.x - b.x) < 1e-9)
                out.lines.emplace_back(true, a.x / plane.sx);
            else if (std::fabs(a.y - b.y) < 1e-9)
                out.lines.emplace_back(false, a.y / plane.sy);
            else
                out.lines.emplace_back(false, NAN);
        } else if (const auto* nested = dynamic_cast<const MShape*>(e)) {
            collectMarks(*nested, plane, out);
        }
    }
}

// The block of found properties beside a graph: a label of the graph's own
// whose text is one vertical list.
inline const MLabel* blockBeside(const MShape& graph)
{
    for (int i = 0; i < graph.elementCount(); ++i)
        if (const auto* label = dynamic_cast<const MLabel*>(graph.elementAt(i)))
            if (label->text().getCount() == 1 && label->text().getAt(0)->verticalList())
                return label;
    return nullptr;
}

// The parabola through the points of one drawn curve, y = a x² + b x + c or
// x = a y² + b y + c, from its ends and middle, checked at every point.
inline std::optional<Conic> parabolaThrough(const Curve& curve)
{
    if (curve.points.size() < 3)
        return std::nullopt;
    const Point& p = curve.points.front();
    const Point& q = curve.points[curve.points.size() / 2];
    const Point& r = curve.points.back();
    for (int vertical = 1; vertical >= 0; --vertical) {
        const auto u = [&](const Point& t) { return vertical ? t.x : t.y; };
        const auto w = [&](const Point& t) { return vertical ? t.y : t.x; };
        // Newton's divided differences.
        const double d1 = (w(q) - w(p)) / (u(q) - u(p));
        const double d2 = (w(r) - w(q)) / (u(r) - u(q));
        const double a = (d2 - d1) / (u(r) - u(p));
        const double b = d1 - a * (u(p) + u(q));
        const double c = w(p) - a * u(p) * u(p) - b * u(p);
        if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || std::fabs(a) < 1e-9)
            continue;
        bool fits = true;
        for (const Point& t : curve.points)
            fits = fits && std::fabs(a * u(t) * u(t) + b * u(t) + c - w(t)) < 1e-6;
        if (fits)
            return vertical ? Conic{a, 0, 0, b, -1, c} : Conic{0, 0, a, -1, b, c};
    }
    return std::nullopt;
}

} // namespace drawn_conic
