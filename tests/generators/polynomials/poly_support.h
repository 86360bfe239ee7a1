#pragma once

// What the polynomial tests share: option bytes, and polynomials read back
// from a question's expressions and redone in plain integer arithmetic,
// independently of the library's polynomial class.

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MIntegerPolynomial.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "object/CObject.h"

#include "support/object_archive.h"
#include "support/property_seeds.h"

#include <QByteArray>
#include <QtEndian>

#include <cmath>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

// Coefficients from x^0 up; no trailing zeros (the zero polynomial is empty).
using Poly = std::vector<long long>;

inline Poly trimmed(Poly p)
{
    while (!p.empty() && p.back() == 0)
        p.pop_back();
    return p;
}

inline int degreeOf(const Poly& p)
{
    return int(p.size()) - 1;
}

inline Poly plus(const Poly& a, const Poly& b)
{
    Poly sum(std::max(a.size(), b.size()), 0);
    for (size_t i = 0; i < a.size(); ++i)
        sum[i] += a[i];
    for (size_t i = 0; i < b.size(); ++i)
        sum[i] += b[i];
    return trimmed(sum);
}

inline Poly times(const Poly& a, const Poly& b)
{
    if (a.empty() || b.empty())
        return {};
    Poly product(a.size() + b.size() - 1, 0);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            product[i + j] += a[i] * b[j];
    return trimmed(product);
}

inline long long valueAt(const Poly& p, long long x)
{
    long long v = 0;
    for (size_t i = p.size(); i-- > 0;)
        v = v * x + p[i];
    return v;
}

// The pseudo-remainder of a by b (b not zero): zero exactly when b divides a
// over the rationals.
inline Poly pseudoRemainder(Poly a, const Poly& b)
{
    const long long lead = b.back();
    while (!a.empty() && a.size() >= b.size()) {
        const long long top = a.back();
        const size_t shift = a.size() - b.size();
        for (long long& c : a)
            c *= lead;
        for (size_t j = 0; j < b.size(); ++j)
            a[shift + j] -= top * b[j];
        a = trimmed(a);
    }
    return a;
}

// A polynomial expression in x read back as coefficients (through the
// library's reader of sums of terms); nullopt when it is none.
inline std::optional<Poly> polyOf(const MExpression& e)
{
    const MIntegerPolynomial p(e, 1);
    if (!p.isValid())
        return std::nullopt;
    Poly out;
    for (int k = 0; k <= p.degree(); ++k)
        out.push_back(p.coefficient(unsigned(k)));
    return trimmed(out);
}

// The real zeros of p from lo to hi: its sign changes on a fine grid (the
// zeros of odd multiplicity) and the zeros the library's numeric root finder
// reaches from the same grid (those of even multiplicity as well), sorted.
std::vector<double> realZerosOf(const Poly& p, double lo, double hi);

inline QByteArray flags(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(v));
    return bytes;
}

// The whole number of an expression with an integer value.
inline std::optional<long long> integerOf(const MExpression* e)
{
    double value = 0;
    if (!e || !e->evaluate(value) || value != std::floor(value))
        return std::nullopt;
    return (long long)value;
}

// The upper-bound test by synthetic division by x - k (k >= 0): no negative
// number in the bottom row.
inline bool passesUpperTest(const Poly& p, long long k)
{
    if (k < 0 || p.empty())
        return false;
    long long v = p.back();
    for (size_t i = p.size() - 1; i-- > 0;) {
        v = v * k + p[i];
        if (v < 0)
            return false;
    }
    return true;
}

// The lower-bound test (k <= 0): the bottom row alternates in sign, 0
// counting as either sign.
inline bool passesLowerTest(const Poly& p, long long k)
{
    if (k > 0 || p.empty())
        return false;
    long long v = p.back();
    int sign = v > 0 ? 1 : -1;
    for (size_t i = p.size() - 1; i-- > 0;) {
        v = v * k + p[i];
        sign = -sign;
        if ((sign > 0 && v < 0) || (sign < 0 && v > 0))
            return false;
    }
    return true;
}

// Where p changes sign on a fine grid from lo to hi (the odd-multiplicity
// real zeros, to the grid's step).
inline std::vector<double> signChanges(const Poly& p, double lo, double hi, double step = 0.001)
{
    std::vector<double> found;
    const auto at = [&p](double x) {
        double v = 0;
        for (size_t i = p.size(); i-- > 0;)
            v = v * x + double(p[i]);
        return v;
    };
    double previous = at(lo);
    for (double x = lo + step; x <= hi; x += step) {
        const double v = at(x);
        if (v == 0 || (previous < 0) != (v < 0))
            found.push_back(x);
        previous = v;
    }
    return found;
}

inline std::vector<double> realZerosOf(const Poly& p, double lo, double hi)
{
    std::vector<double> zeros = signChanges(p, lo, hi);
    MIntegerPolynomial q(int(p.size()));
    for (size_t i = 0; i < p.size(); ++i)
        q.setCoefficient(unsigned(i), int(p[i]));
    MSolutionSet found;
    if (MExpression(q, 'x', false).numericRoots(found, lo, hi, 0.0001, 0.01, 5.0)) {
        for (int i = 0; i < found.getCount(); ++i) {
            MExpression zero;
            double value = 0;
            if (found.getSolution(i, zero) && zero.evaluate(value))
                zeros.push_back(value);
        }
    }
    std::sort(zeros.begin(), zeros.end());
    return zeros;
}
