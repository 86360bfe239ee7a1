// Seeded random equations of every family the solver handles: each reported
// solution is real and satisfies the equation, and for polynomials, base-e
// exponentials, equations quadratic in b^x and absolute values of quadratics
// every real root that a sign change on a fine grid reveals is in the set.

#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace solver_property_test {

namespace {

struct Generated
{
    std::string text;
    // Every real root that a sign change reveals must be in the set.
    bool complete = false;
};

std::string format(const char* pattern, int a = 0, int b = 0, int c = 0, int d = 0)
{
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, pattern, a, b, c, d);
    return buffer;
}

int nonZero(int lo, int hi)
{
    return randomInt(lo, hi, true);
}

Generated randomEquation(int family)
{
    switch (family) {
    case 0: { // linear, both sides
        const int a = nonZero(-9, 9);
        int c = randomInt(-9, 9);
        if (c == a) {
            c = a + 1;
        }
        // One draw a statement: the order of a call's arguments is the compiler's choice.
        const int b = randomInt(-20, 20);
        const int d = randomInt(-20, 20);
        return {format("%d x + %d = %d x + %d", a, b, c, d), true};
    }
    case 1: { // quadratic with integer roots, scaled
        const int k = nonZero(-4, 4);
        const int r1 = randomInt(-9, 9);
        const int r2 = randomInt(-9, 9);
        return {format("%d x^2 + %d x + %d = 0", k, -k * (r1 + r2), k * r1 * r2), true};
    }
    case 2: { // quadratic with irrational roots: x^2 + b x + c, b^2 - 4c > 0
        const int b = randomInt(-9, 9);
        const int c = randomInt(-30, (b * b - 1) / 4);
        return {format("x^2 + %d x + %d = 0", b, c), true};
    }
    case 3: { // cubic with three integer roots
        const int r1 = randomInt(-6, 6);
        const int r2 = randomInt(-6, 6);
        const int r3 = randomInt(-6, 6);
        return {format("x^3 + %d x^2 + %d x + %d = 0", -(r1 + r2 + r3), r1 * r2 + r1 * r3 + r2 * r3,
                       -r1 * r2 * r3),
                true};
    }
    case 4: { // radical, with and without an extraneous candidate
        if (randomChance(50)) {
            const int a = nonZero(1, 5);
            const int b = randomInt(-10, 10);
            const int c = randomInt(0, 9);
            return {format("root(2, %d x + %d) = %d", a, b, c)};
        }
        const int a = randomInt(-5, 12);
        const int b = randomInt(-6, 6);
        return {format("root(2, x + %d) = x + %d", a, b)};
    }
    case 5: { // exponential
        const int base = randomInt(2, 5);
        const int shift = randomInt(-4, 4);
        const int power = randomInt(0, 4);
        return {format("%d^(x + %d) = %d", base, shift, static_cast<int>(std::pow(base, power)))};
    }
    case 6: { // absolute value
        const int a = nonZero(-5, 5);
        const int b = randomInt(-10, 10);
        const int c = randomInt(-3, 12);
        return {format("abs(%d x + %d) = %d", a, b, c)};
    }
    case 8: { // base e: a e^(b x + c) = d, any sign of d
        const int a = nonZero(-4, 4);
        const int b = nonZero(-3, 3);
        const int c = randomInt(-4, 4);
        const int d = nonZero(-20, 20);
        return {format("%d e^(%d x + %d) = %d", a, b, c, d), true};
    }
    case 9: { // base e with a constant on the side of the power
        const int a = nonZero(1, 5);
        const int b = randomInt(-9, 9);
        const int c = randomInt(-9, 20);
        return {format("%d e^x + %d = %d", a, b, c), true};
    }
    case 10: { // absolute value of a quadratic: never a non-real answer
        const int b = randomInt(-6, 6);
        const int c = randomInt(-9, 9);
        const int d = randomInt(0, 12);
        return {format("abs(x^2 + %d x + %d) = %d", b, c, d), true};
    }
    case 11: { // quadratic in e^x: e^(2x) + b e^x + c = 0, roots u of any sign or none
        const int b = randomInt(-12, 12);
        const int c = nonZero(-20, 20);
        return {format("e^(2x) + %d e^x + %d = 0", b, c), true};
    }
    case 12: { // quadratic in 2^x or 3^x with roots u = p, q of any sign, as (b^x)^2 or b^(2x)
        const int base = randomInt(2, 3);
        const int p = nonZero(-9, 9);
        const int q = nonZero(-9, 9);
        const char* pattern = randomChance(50) ? "%d^(2x) + %d*%d^x + %d = 0"
                                               : "(%d^x)^2 + %d*%d^x + %d = 0";
        return {format(pattern, base, -(p + q), base, p * q), true};
    }
    default: { // rational
        const int a = nonZero(-9, 9);
        const int b = randomInt(-9, 9);
        const int c = nonZero(-5, 5);
        return {format("%d/(x + %d) = %d", a, b, c)};
    }
    }
}

// |lhs - rhs| at x, relative to the sides' size.
bool satisfies(const MEquation& equation, double x)
{
    double l = 0.0;
    double r = 0.0;
    if (!equation.lhs().evaluate(l, 'x', x) || !equation.rhs().evaluate(r, 'x', x)) {
        return false;
    }
    return std::fabs(l - r) <= 1e-7 * std::max(1.0, std::max(std::fabs(l), std::fabs(r)));
}

// Real roots of f = lhs - rhs where f changes sign between grid points,
// refined by bisection.
std::vector<double> signChangeRoots(const MEquation& equation)
{
    const MExpression f = equation.lhs() - equation.rhs();
    std::vector<double> roots;
    const double step = 0.01;
    double previousX = -40.0;
    double previous = 0.0;
    bool havePrevious = f.evaluate(previous, 'x', previousX);
    for (int i = 1; i <= 8000; ++i) {
        const double x = -40.0 + i * step;
        double v = 0.0;
        if (!f.evaluate(v, 'x', x)) {
            havePrevious = false;
            continue;
        }
        if (v == 0.0) {
            roots.push_back(x);
        } else if (havePrevious && previous != 0.0 && (previous < 0.0) != (v < 0.0)) {
            double lo = previousX;
            double hi = x;
            double flo = previous;
            for (int k = 0; k < 80; ++k) {
                const double mid = 0.5 * (lo + hi);
                double fm = 0.0;
                f.evaluate(fm, 'x', mid);
                if ((fm < 0.0) == (flo < 0.0)) {
                    lo = mid;
                    flo = fm;
                } else {
                    hi = mid;
                }
            }
            roots.push_back(0.5 * (lo + hi));
        }
        previousX = x;
        previous = v;
        havePrevious = true;
    }
    return roots;
}

} // namespace

TEST(SolverProperty, RandomEquationsSolveToTrueRootsAndMissNone)
{
    runtimeSrand(20261213);
    const int kFamilies = 13;
    const int kPerFamily = 45; // 585 equations
    int checkedRoots = 0;
    for (int family = 0; family < kFamilies; ++family) {
        for (int n = 0; n < kPerFamily; ++n) {
            const Generated g = randomEquation(family);
            const MEquation equation(g.text.c_str());
            ASSERT_FALSE(equation.isIllegal()) << g.text;
            MSolutionSet out;
            ASSERT_TRUE(equation.solve(out, nullptr, true)) << g.text;
            ASSERT_EQ(out.getKind(), MSolutionSet::Listed) << g.text;
            std::vector<double> values;
            for (int i = 0; i < out.getCount(); ++i) {
                MExpression v;
                out.getSolution(i, v);
                double x = 0.0;
                if (!v.evaluate(x)) {
                    ADD_FAILURE() << g.text << ": " << v.plainText().constData() << " has no value";
                    continue;
                }
                EXPECT_TRUE(satisfies(equation, x))
                    << g.text << ": " << v.plainText().constData() << " = " << x;
                values.push_back(x);
            }
            if (!g.complete) {
                continue;
            }
            for (double root : signChangeRoots(equation)) {
                bool found = false;
                for (double v : values) {
                    found = found || std::fabs(v - root) < 1e-6;
                }
                EXPECT_TRUE(found) << g.text << ": root " << root << " missing from "
                                   << out.plainText().constData();
                ++checkedRoots;
            }
        }
    }
    EXPECT_GT(checkedRoots, 300);
}

} // namespace solver_property_test
