#pragma once

// What the sequence tests share: seeds, exact rationals read back from the
// questions, and runs of terms tested for constant differences or ratios.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"

#include "support/property_seeds.h"

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>

// An exact rational with 64-bit parts (the values of these topics are far
// smaller), always reduced, denominator positive.
struct Rational
{
    long long num = 0;
    long long den = 1;

    Rational() = default;
    Rational(long long n, long long d = 1) : num(n), den(d) { reduce(); }
    void reduce()
    {
        if (den < 0) {
            num = -num;
            den = -den;
        }
        const long long g = std::gcd(num < 0 ? -num : num, den);
        if (g > 1) {
            num /= g;
            den /= g;
        }
    }
    friend Rational operator+(Rational a, Rational b) { return {a.num * b.den + b.num * a.den, a.den * b.den}; }
    friend Rational operator-(Rational a, Rational b) { return {a.num * b.den - b.num * a.den, a.den * b.den}; }
    friend Rational operator*(Rational a, Rational b) { return {a.num * b.num, a.den * b.den}; }
    friend Rational operator/(Rational a, Rational b) { return {a.num * b.den, a.den * b.num}; }
    friend bool operator==(Rational a, Rational b) { return a.num == b.num && a.den == b.den; }
    friend bool operator!=(Rational a, Rational b) { return !(a == b); }
    bool isInteger() const { return den == 1; }
    std::string str() const
    {
        return den == 1 ? std::to_string(num) : std::to_string(num) + "/" + std::to_string(den);
    }
};

// The exact value of an expression that is one number (integer, fraction or
// decimal of up to six places); nothing for anything else.
inline std::optional<Rational> exactValue(const MExpression& e)
{
    MExpression copy = e;
    copy.simplify(600);
    double value = 0;
    if (!copy.isLegal() || !copy.evaluate(value) || !std::isfinite(value))
        return std::nullopt;
    const MNumber n = copy.term().coefficient();
    if (copy.nodeType() == e.nodeType() && n.isFraction() && copy.isConstantTerm(false, false)) {
        const Rational r(n.numerator().toDouble(), n.denominator().toDouble());
        if (std::fabs(double(r.num) / double(r.den) - value) < 1e-9 * (1 + std::fabs(value)))
            return r;
    }
    // Integers and decimals: six places at most.
    const double scaled = std::round(value * 1e6);
    if (std::fabs(scaled - value * 1e6) > 1e-3 * (1 + std::fabs(value)))
        return std::nullopt;
    return Rational((long long)scaled, 1000000);
}

inline std::optional<Rational> exactValue(const MMathList& list)
{
    const MExpression* e = list.getCount() == 1 ? list.getExpression() : nullptr;
    if (!e)
        return std::nullopt;
    return exactValue(*e);
}

inline std::string joinedTerms(const MExpression* terms, int count)
{
    std::string joined;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            joined += ", ";
        joined += terms[i].plainText().constData();
    }
    return joined;
}

inline bool isArithmeticRun(const MExpression* terms, int count)
{
    std::optional<Rational> previous = exactValue(terms[0]);
    std::optional<Rational> step;
    for (int i = 1; i < count; ++i) {
        const std::optional<Rational> next = exactValue(terms[i]);
        if (!previous || !next)
            return false;
        const Rational d = *next - *previous;
        if (step && *step != d)
            return false;
        step = d;
        previous = next;
    }
    return true;
}

inline bool isGeometricRun(const MExpression* terms, int count)
{
    std::optional<Rational> previous = exactValue(terms[0]);
    std::optional<Rational> ratio;
    for (int i = 1; i < count; ++i) {
        const std::optional<Rational> next = exactValue(terms[i]);
        if (!previous || !next || previous->num == 0)
            return false;
        const Rational r = *next / *previous;
        if (ratio && *ratio != r)
            return false;
        ratio = r;
        previous = next;
    }
    return true;
}
