#pragma once

// Solving trigonometric equations numerically, apart from the solver: the
// roots of lhs - rhs found by sampling an interval for sign changes and for
// touching zeros, each refined. What the tests compare the solver's and the
// topics' answers with.

#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"

#include "support/root_runs.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

const double kScanPi = std::acos(-1.0);

// The value of lhs - rhs at x of the only variable; nullopt where a side
// does not evaluate.
struct SidesAt
{
    const MExpression& lhs;
    const MExpression& rhs;
    std::optional<double> operator()(double x) const
    {
        double l = 0;
        double r = 0;
        if (!lhs.evaluateAt(x, l, 0) || !rhs.evaluateAt(x, r, 0))
            return std::nullopt;
        if (!std::isfinite(l) || !std::isfinite(r))
            return std::nullopt;
        return l - r;
    }
    // The size against which a difference counts as zero.
    double scaleAt(double x) const
    {
        double l = 0;
        double r = 0;
        lhs.evaluateAt(x, l, 0);
        rhs.evaluateAt(x, r, 0);
        return std::max({1.0, std::fabs(l), std::fabs(r)});
    }
};

// Some tangent, secant, cosecant or cotangent of the tree is (nearly)
// without value at x: a point where the equation has no value, though the
// product around it may tend to 0, as tan x (csc x - 1) at 90 degrees.
inline bool nearPole(const MExpression& e, double x)
{
    for (int i = 0; i < e.childCount(); ++i)
        if (nearPole(*e.child(i), x))
            return true;
    const int type = e.nodeType();
    if (type < MExpression::Tangent || type > MExpression::Cotangent)
        return false;
    double v = 0;
    return !e.evaluateAt(x, v, 0) || std::fabs(v) > 1e5;
}

// The roots of lhs = rhs in [lo, hi) (lo included, hi excluded), sampled at
// `step`: a sign change between two points where both sides evaluate,
// bisected, is a root when the difference there is nearly 0 (a pole also
// changes sign); a local minimum of |lhs - rhs| that golden-section search
// brings to nearly 0 is a touching root. Sorted, without repeats.
inline std::vector<double> scanRoots(const MExpression& lhs, const MExpression& rhs, double lo,
                                     double hi, double step)
{
    const SidesAt g{lhs, rhs};
    const int n = int(std::ceil((hi - lo) / step));
    std::vector<std::optional<double>> v(size_t(n) + 1);
    for (int i = 0; i <= n; ++i)
        v[size_t(i)] = g(lo + i * step);
    std::vector<double> roots;
    auto nearlyZeroAt = [&](double x) {
        if (nearPole(lhs, x) || nearPole(rhs, x))
            return false;
        const std::optional<double> at = g(x);
        return at && std::fabs(*at) < 1e-7 * g.scaleAt(x);
    };
    for (int i = 0; i < n; ++i) {
        const double x0 = lo + i * step;
        const double x1 = x0 + step;
        const auto& a = v[size_t(i)];
        const auto& b = v[size_t(i) + 1];
        if (!a || !b)
            continue;
        if (*a == 0) {
            roots.push_back(x0);
            continue;
        }
        if ((*a < 0) != (*b < 0) && *b != 0) {
            double l = x0;
            double r = x1;
            bool leftNegative = *a < 0;
            bool broken = false;
            for (int k = 0; k < 80; ++k) {
                const double m = (l + r) / 2;
                const std::optional<double> at = g(m);
                if (!at) {
                    broken = true;
                    break;
                }
                if ((*at < 0) == leftNegative)
                    l = m;
                else
                    r = m;
            }
            const double root = (l + r) / 2;
            if (!broken && nearlyZeroAt(root))
                roots.push_back(root);
            continue;
        }
        // A touching zero: |g| smallest at this sample among its neighbours.
        if (i == 0 || !v[size_t(i) - 1])
            continue;
        const double here = std::fabs(*a);
        if (here > std::fabs(*v[size_t(i) - 1]) || here > std::fabs(*b))
            continue;
        if ((*v[size_t(i) - 1] < 0) != (*a < 0))
            continue;
        double l = x0 - step;
        double r = x1;
        const double phi = (std::sqrt(5.0) - 1) / 2;
        bool broken = false;
        for (int k = 0; k < 100 && !broken; ++k) {
            const double m1 = r - phi * (r - l);
            const double m2 = l + phi * (r - l);
            const std::optional<double> f1 = g(m1);
            const std::optional<double> f2 = g(m2);
            if (!f1 || !f2) {
                broken = true;
                break;
            }
            if (std::fabs(*f1) < std::fabs(*f2))
                r = m2;
            else
                l = m1;
        }
        const double root = (l + r) / 2;
        if (!broken && nearlyZeroAt(root) && root >= lo && root < hi)
            roots.push_back(root);
    }
    // One root may be found several times a step or so apart, a flat one
    // (a double root) on both sides of its place: roots that follow each
    // other within two steps are one, at the middle of the run.
    std::vector<double> unique = rootRuns(std::move(roots), [step](double previous, double next) {
        return next - previous <= 2 * step;
    });
    // A root at the excluded upper end that the scan reached from below.
    while (!unique.empty() && unique.back() >= hi - 1e-6 * std::max(1.0, std::fabs(hi)))
        unique.pop_back();
    return unique;
}

// The values of a listed set, evaluated; nullopt when one has no value.
inline std::optional<std::vector<double>> setValues(const MSolutionSet& set)
{
    std::vector<double> values;
    for (int i = 0; i < set.getCount(); ++i) {
        MExpression e;
        set.getSolution(i, e);
        // A degree sign marks the unit; the value is the number.
        e.removeDegreeSigns();
        double v = 0;
        if (!e.evaluate(v))
            return std::nullopt;
        values.push_back(v);
    }
    std::sort(values.begin(), values.end());
    return values;
}

// The values of the general solutions of a set (each linear in one integer
// parameter, or a constant) inside [lo, hi), the parameter running over
// every value that lands there; nullopt when one does not evaluate.
inline std::optional<std::vector<double>> expandedValues(const MSolutionSet& set, double lo,
                                                         double hi)
{
    std::vector<double> values;
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(hi));
    for (int i = 0; i < set.getCount(); ++i) {
        MExpression e;
        set.getSolution(i, e);
        e.removeDegreeSigns();
        const char letter = e.zivodiVariable();
        double v0 = 0;
        double v1 = 0;
        if (!(letter ? e.evaluate(v0, letter, 0) && e.evaluate(v1, letter, 1) : e.evaluate(v0)))
            return std::nullopt;
        const double period = letter ? v1 - v0 : 0;
        if (letter && std::fabs(period) < 1e-9)
            return std::nullopt;
        const int first = letter ? int(std::floor((lo - v0) / std::fabs(period))) - 1 : 0;
        const int last = letter ? int(std::ceil((hi - v0) / std::fabs(period))) + 1 : 0;
        for (int k = first; k <= last; ++k) {
            double v = v0;
            if (letter && !e.evaluate(v, letter, period > 0 ? k : -k))
                return std::nullopt;
            if (v >= lo - tolerance && v < hi - tolerance)
                values.push_back(std::max(v, lo));
        }
    }
    std::sort(values.begin(), values.end());
    std::vector<double> unique;
    for (double v : values)
        if (unique.empty() || std::fabs(v - unique.back()) > 1e-7 * std::max(1.0, std::fabs(v)))
            unique.push_back(v);
    return unique;
}

// Two sorted lists of roots agree within the tolerance.
inline bool sameRoots(const std::vector<double>& a, const std::vector<double>& b, double tolerance)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > tolerance)
            return false;
    return true;
}

inline QString rootsText(const std::vector<double>& roots)
{
    QStringList texts;
    for (double r : roots)
        texts << QString::number(r, 'g', 10);
    return "{" + texts.join(", ") + "}";
}
