#pragma once

// Reading a conic question back, independently of the conic classes: the
// shown equation evaluated at points gives the six coefficients of
// A x² + B x + C y² + D y + E + F xy = 0, completing the squares gives
// the centre and the squared semi-axes; the answer's lines give their
// points and values; a graph's drawn ellipse its centre and axes in graph
// units.

#include "Common/MMathObject.h"
#include "Common/composite/MOrderedPair.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/relations/MApproximation.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "graphics/elements/MElementStyle.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MSimpleEllipse.h"
#include "graphics/plane/MGeometryGraph.h"
#include "graphics/shapes/MShape.h"

#include <cmath>
#include <optional>
#include <vector>

namespace conic_test {

struct Quadratic
{
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};

inline std::optional<double> sideAt(const MExpression& side, int x, int y, char first = 'x',
                                    char second = 'y')
{
    MExpression copy(side);
    copy.substitute(first, MExpression(x), 0);
    copy.substitute(second, MExpression(y), 0);
    double v = 0;
    if (!copy.evaluate(v) || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// lhs - rhs at (x, y).
inline std::optional<double> valueAt(const MEquation& eq, int x, int y, char first = 'x',
                                     char second = 'y')
{
    const auto l = sideAt(eq.lhs(), x, y, first, second);
    const auto r = sideAt(eq.rhs(), x, y, first, second);
    if (!l || !r)
        return std::nullopt;
    return *l - *r;
}

// lhs - rhs at a point of any coordinates (for lines through a centre of
// half units).
inline std::optional<double> valueAtPoint(const MEquation& eq, double x, double y)
{
    double l = 0;
    double r = 0;
    for (int side = 0; side < 2; ++side) {
        MExpression copy(side == 0 ? eq.lhs() : eq.rhs());
        copy.substitute('x', MExpression(x), 0);
        copy.substitute('y', MExpression(y), 0);
        double v = 0;
        if (!copy.evaluate(v) || !std::isfinite(v))
            return std::nullopt;
        (side == 0 ? l : r) = v;
    }
    return l - r;
}

// The coefficients, checked to describe the equation at a further point.
inline std::optional<Quadratic> coefficientsOf(const MEquation& eq, char first = 'x',
                                               char second = 'y')
{
    const auto f00 = valueAt(eq, 0, 0, first, second);
    const auto f10 = valueAt(eq, 1, 0, first, second);
    const auto fm10 = valueAt(eq, -1, 0, first, second);
    const auto f01 = valueAt(eq, 0, 1, first, second);
    const auto f0m1 = valueAt(eq, 0, -1, first, second);
    const auto f11 = valueAt(eq, 1, 1, first, second);
    const auto f23 = valueAt(eq, 2, -3, first, second);
    if (!f00 || !f10 || !fm10 || !f01 || !f0m1 || !f11 || !f23)
        return std::nullopt;
    Quadratic q;
    q.e = *f00;
    q.a = (*f10 + *fm10) / 2 - q.e;
    q.b = (*f10 - *fm10) / 2;
    q.c = (*f01 + *f0m1) / 2 - q.e;
    q.d = (*f01 - *f0m1) / 2;
    q.f = *f11 - q.a - q.b - q.c - q.d - q.e;
    const double check = 4 * q.a + 2 * q.b + 9 * q.c - 3 * q.d + q.e - 6 * q.f;
    if (std::fabs(check - *f23) > 1e-6 * (1 + std::fabs(check)))
        return std::nullopt;
    return q;
}

// q at (x, y).
inline double evaluate(const Quadratic& q, double x, double y)
{
    return q.a * x * x + q.b * x + q.c * y * y + q.d * y + q.e + q.f * x * y;
}

// The equation in the coordinates of axes turned by the angle
// counter-clockwise (x = u c - v s, y = u s + v c), by evaluating the
// original at the turned points and reading the coefficients back.
inline Quadratic rotatedNumerically(const Quadratic& q, double degrees)
{
    const double t = degrees * M_PI / 180;
    const double c = std::cos(t);
    const double s = std::sin(t);
    const auto g = [&](double u, double v) { return evaluate(q, u * c - v * s, u * s + v * c); };
    Quadratic r;
    r.e = g(0, 0);
    r.a = (g(1, 0) + g(-1, 0)) / 2 - r.e;
    r.b = (g(1, 0) - g(-1, 0)) / 2;
    r.c = (g(0, 1) + g(0, -1)) / 2 - r.e;
    r.d = (g(0, 1) - g(0, -1)) / 2;
    r.f = g(1, 1) - r.a - r.b - r.c - r.d - r.e;
    return r;
}

// The two equations agree up to a non-zero factor.
inline bool proportional(const Quadratic& p, const Quadratic& q, double tolerance = 1e-6)
{
    const double a[6] = {p.a, p.b, p.c, p.d, p.e, p.f};
    const double b[6] = {q.a, q.b, q.c, q.d, q.e, q.f};
    int lead = 0;
    for (int i = 1; i < 6; ++i)
        if (std::fabs(a[i]) > std::fabs(a[lead]))
            lead = i;
    if (std::fabs(a[lead]) < 1e-12 || std::fabs(b[lead]) < 1e-12)
        return false;
    const double k = b[lead] / a[lead];
    for (int i = 0; i < 6; ++i)
        if (std::fabs(a[i] * k - b[i]) > tolerance * (1 + std::fabs(b[i])))
            return false;
    return true;
}

// Completed squares of an axis-parallel conic: A (x - h)² + C (y - k)² = R,
// as (x - h)² / (R / A) + (y - k)² / (R / C) = 1.
struct Completed
{
    double h = 0, k = 0;
    // R / A and R / C: the signed squared semi-axes along x and y.
    double xSquare = 0, ySquare = 0;
};

inline Completed completeSquares(const Quadratic& q)
{
    Completed c;
    c.h = -q.b / (2 * q.a);
    c.k = -q.d / (2 * q.c);
    const double r = q.a * c.h * c.h + q.c * c.k * c.k - q.e;
    c.xSquare = r / q.a;
    c.ySquare = r / q.c;
    return c;
}

inline bool near(double a, double b, double tolerance = 1e-3)
{
    return std::fabs(a - b) <= tolerance;
}

inline bool sameValues(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!near(a[i], b[i], 1e-6))
            return false;
    return true;
}

inline std::optional<double> finiteValueOf(const MExpression& e)
{
    double v = 0;
    if (!e.evaluate(v) || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// One line of an answer block: its text, the pairs and the expressions it
// shows, in order.
struct Line
{
    QString text;
    std::vector<std::pair<double, double>> points;
    std::vector<double> values;
    std::vector<MEquation> equations;
};

inline void readItems(const MMathList& line, Line& out)
{
    for (int i = 0; i < line.getCount(); ++i) {
        const MMathObject* item = line.getAt(i);
        if (const MVerticalList* nested = item->verticalList()) {
            // Two points stacked beside a graph.
            for (int k = 0; k < nested->getCount(); ++k)
                if (const MMathList* part = nested->line(k))
                    readItems(*part, out);
        } else if (const MOrderedPair* p = item->orderedPair()) {
            const auto x = finiteValueOf(p->x);
            const auto y = finiteValueOf(p->y);
            out.points.emplace_back(x ? *x : NAN, y ? *y : NAN);
        } else if (const MExpression* e = item->expression()) {
            const auto v = finiteValueOf(*e);
            out.values.push_back(v ? *v : NAN);
        } else if (const MEquation* eq = item->equation()) {
            out.equations.push_back(*eq);
        } else if (const MApproximation* approx = item->approximation()) {
            if (const auto v = finiteValueOf(approx->lhs()))
                out.values.push_back(*v);
            if (const auto v = finiteValueOf(approx->rhs()))
                out.values.push_back(*v);
        }
    }
}

inline Line readLine(const MMathList& line)
{
    Line out;
    out.text = line.plainText().toQString();
    readItems(line, out);
    return out;
}

// The lines of a block (a list holding a vertical list, or a label's text).
inline std::vector<Line> readBlock(const MMathList& block)
{
    MMathList copy(block);
    std::vector<Line> lines;
    const int n = copy.lineCount();
    for (int i = 0; i < n; ++i)
        if (MMathList* line = copy.line(i))
            lines.push_back(readLine(*line));
    return lines;
}

template <class T> void collect(const MShape& shape, std::vector<const T*>& out)
{
    for (int i = 0; i < shape.elementCount(); ++i) {
        const MGeometryElement* e = shape.elementAt(i);
        if (const auto* t = dynamic_cast<const T*>(e))
            out.push_back(t);
        if (const auto* s = dynamic_cast<const MShape*>(e))
            collect(*s, out);
    }
}

// The labels of a graph that hold a found property ("Center: " ...), not
// the axes' numbers and names.
inline std::vector<const MLabel*> blockLabels(const MShape& graph)
{
    std::vector<const MLabel*> all;
    collect(graph, all);
    std::vector<const MLabel*> blocks;
    for (const MLabel* label : all) {
        bool found = false;
        for (const Line& line : readBlock(label->text()))
            found = found || line.text.contains(':');
        if (found)
            blocks.push_back(label);
    }
    return blocks;
}

// A plane like the answers' small graphs (-8..8, 1872 units), to read
// their figures' device units as graph units.
inline MGeometryGraph answerPlane(double size = 1872)
{
    return MGeometryGraph(-8, 8, -8, 8, size, size, 1, 1, 1, 1, CString(), 1, 1, 0);
}

// Centre and semi-axes along x and y, in graph units, of an ellipse drawn in
// device units on the graph.
struct DrawnEllipse
{
    double h = 0, k = 0, a = 0, b = 0;
};

inline DrawnEllipse inGraphUnits(const MGeometryGraph& graph, const MSimpleEllipse& e)
{
    MPoint centre = e.center();
    graph.deviceToGraphPoint(centre);
    MPoint right(e.center().x + e.width() / 2, e.center().y + e.height() / 2);
    graph.deviceToGraphPoint(right);
    DrawnEllipse d;
    d.h = centre.x;
    d.k = centre.y;
    d.a = std::fabs(right.x - centre.x);
    d.b = std::fabs(right.y - centre.y);
    return d;
}

} // namespace conic_test
