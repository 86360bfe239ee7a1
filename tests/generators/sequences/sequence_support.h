#pragma once

// What the sequence tests share: seeds, exact rationals read back from the
// questions, and runs of terms tested for constant differences or ratios.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"

#include "support/property_seeds.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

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
    friend Rational operator+(Rational a, Rational b)
    {
        return {a.num * b.den + b.num * a.den, a.den * b.den};
    }
    friend Rational operator-(Rational a, Rational b)
    {
        return {a.num * b.den - b.num * a.den, a.den * b.den};
    }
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

// Exact arithmetic on rationals that refuses to overflow.
inline std::optional<Rational> checkedSum(Rational a, Rational b, bool subtract)
{
    long long left = 0, right = 0, num = 0, den = 0;
    if (__builtin_mul_overflow(a.num, b.den, &left) ||
        __builtin_mul_overflow(b.num, a.den, &right) ||
        (subtract ? __builtin_sub_overflow(left, right, &num)
                  : __builtin_add_overflow(left, right, &num)) ||
        __builtin_mul_overflow(a.den, b.den, &den))
        return std::nullopt;
    return Rational(num, den);
}

inline std::optional<Rational> checkedProduct(Rational a, Rational b)
{
    long long num = 0, den = 0;
    if (__builtin_mul_overflow(a.num, b.num, &num) || __builtin_mul_overflow(a.den, b.den, &den))
        return std::nullopt;
    return Rational(num, den);
}

// The simplest fraction that a decimal the program printed stands for: its
// continued fraction to the first convergent within the printed precision
// (a repeating decimal such as -0.0666666666667 is -1/15).
inline std::optional<Rational> printedFraction(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e12)
        return std::nullopt;
    long long p0 = 1, q0 = 0, p1 = (long long)std::floor(value), q1 = 1;
    double rest = value - std::floor(value);
    for (int step = 0; step < 40; ++step) {
        if (std::fabs(double(p1) / double(q1) - value) <= 1e-11 * std::max(1.0, std::fabs(value)))
            return Rational(p1, q1);
        if (rest < 1e-15)
            break;
        const double inverse = 1.0 / rest;
        const long long a = (long long)std::floor(inverse);
        rest = inverse - double(a);
        const long long p2 = a * p1 + p0;
        const long long q2 = a * q1 + q0;
        if (q2 > 1000000000LL)
            break;
        p0 = p1;
        q0 = q1;
        p1 = p2;
        q1 = q2;
    }
    return std::nullopt;
}

// A coefficient as a rational: whole numbers and fractions as they stand, a
// decimal as the fraction it was printed from.
inline std::optional<Rational> exactNumber(const MNumber& n)
{
    if (n.isUndefined() || n.isImaginary())
        return std::nullopt;
    qint32 whole = 0;
    if (n.isIntegerKind())
        return n.toInteger(whole) ? std::optional<Rational>(Rational(whole)) : std::nullopt;
    if (n.isFraction()) {
        qint32 num = 0, den = 0;
        if (!n.numerator().toInteger(num) || !n.denominator().toInteger(den) || den == 0)
            return std::nullopt;
        return Rational(num, den);
    }
    return printedFraction(n.toDouble());
}

// The exact value of a tree of sums, products, quotients and whole powers of
// constants; nothing for anything else (a variable, a root, pi, a value too
// large for 64-bit parts).
inline std::optional<Rational> exactTreeValue(const MExpression& e)
{
    switch (e.nodeType()) {
    case MExpression::TermNode:
        if (e.term().hasVariables(true))
            return std::nullopt;
        return exactNumber(e.term().coefficient());
    case MExpression::Sum:
    case MExpression::Product: {
        std::optional<Rational> total =
            Rational(e.nodeType() == MExpression::Sum ? 0 : 1);
        for (int i = 0; i < e.childCount() && total; ++i) {
            const std::optional<Rational> next = exactTreeValue(*e.child(i));
            if (!next)
                return std::nullopt;
            total = e.nodeType() == MExpression::Sum ? checkedSum(*total, *next, false)
                                                      : checkedProduct(*total, *next);
        }
        return total;
    }
    case MExpression::Quotient: {
        if (e.childCount() != 2)
            return std::nullopt;
        const std::optional<Rational> num = exactTreeValue(*e.child(0));
        const std::optional<Rational> den = exactTreeValue(*e.child(1));
        if (!num || !den || den->num == 0)
            return std::nullopt;
        return checkedProduct(*num, Rational(den->den, den->num));
    }
    case MExpression::Power: {
        if (e.childCount() != 2)
            return std::nullopt;
        const std::optional<Rational> base = exactTreeValue(*e.child(0));
        const std::optional<Rational> exponent = exactTreeValue(*e.child(1));
        if (!base || !exponent || !exponent->isInteger() || std::llabs(exponent->num) > 64 ||
            (base->num == 0 && exponent->num < 0))
            return std::nullopt;
        const Rational factor =
            exponent->num < 0 ? Rational(base->den, base->num) : *base;
        std::optional<Rational> power = Rational(1);
        for (long long i = 0; i < std::llabs(exponent->num) && power; ++i)
            power = checkedProduct(*power, factor);
        return power;
    }
    default:
        return std::nullopt;
    }
}

// The exact value of an expression without variables; nothing for anything
// else. The expression as shown first, then its simplified form (which
// folds what the tree above does not read, a root of a perfect square, say).
inline std::optional<Rational> exactValue(const MExpression& e)
{
    if (const std::optional<Rational> shown = exactTreeValue(e))
        return shown;
    MExpression copy = e;
    copy.simplify(600);
    if (!copy.isLegal())
        return std::nullopt;
    return exactTreeValue(copy);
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

#include "Common/containers/MVerticalList.h"
#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"
#include "Common/relations/MEquation.h"
#include "object/CObject.h"
#include "support/object_archive.h"

#include <QByteArray>
#include <QtEndian>
#include <initializer_list>
#include <memory>

// The integer subscript of a term a_k (the letter to `letter`), or nothing.
inline std::optional<int> termIndex(const MExpression& e, char* letter = nullptr)
{
    MVariableFactor factor;
    if (!e.term().highestPowerFactor(factor, false) || !factor.subscript())
        return std::nullopt;
    const MExpression* sub = factor.subscript()->expression();
    int index = 0;
    if (!sub || !sub->getIntegerValue(index))
        return std::nullopt;
    if (letter)
        *letter = factor.symbol();
    return index;
}

// The value of an expression in n at n = value, exactly.
inline std::optional<Rational> valueAt(const MExpression& e, int n, char symbol = 'n')
{
    MExpression copy = e;
    copy.substitute(symbol, MExpression(n), 1);
    return exactValue(copy);
}

// The one vertical list a list holds, or null.
inline const MVerticalList* onlyVerticalList(const MMathList& list)
{
    return list.getCount() == 1 ? list.getAt(0)->verticalList() : nullptr;
}

// The items of a list that are expressions, in order.
inline std::vector<MExpression> expressionItems(const MMathList& list)
{
    std::vector<MExpression> items;
    for (int i = 0; i < list.getCount(); ++i)
        if (const MExpression* e = list.getAt(i)->expression())
            items.push_back(*e);
    return items;
}

// The equations of a list, in order.
inline std::vector<MEquation> equationItems(const MMathList& list)
{
    std::vector<MEquation> items;
    for (int i = 0; i < list.getCount(); ++i)
        if (const MEquation* e = list.getAt(i)->equation())
            items.push_back(*e);
    return items;
}

// The text of a list's first item when it is one.
inline std::string leadingText(const MMathList& list)
{
    if (list.getCount() == 0 || !list.getAt(0)->text())
        return std::string();
    return list.getAt(0)->text()->constData();
}

// A list as text, vertical lists line by line in braces.
inline std::string shownText(const MMathList& list)
{
    std::string text;
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (const MVerticalList* lines = item->verticalList()) {
            text += "{";
            for (int n = 0; n < lines->getCount(); ++n)
                text += (n ? " / " : "") + shownText(*lines->line(n));
            text += "}";
        } else {
            MMathList one(*item);
            text += one.plainText().constData();
        }
    }
    return text;
}

// The right side of a recursive formula (a_n = R(a_(n-1), n) or
// a_(n+1) = R(a_n, n)) read back as an expression in p, the previous term,
// and n: from its text, so that no part of the formula's own arithmetic is
// reused.
inline std::optional<MExpression> recursiveStep(const MEquation& formula)
{
    std::string text = formula.rightSide().editableText(false).constData();
    const char* tokens[] = {"a_[ n - 1 ]", "a_n"};
    bool found = false;
    for (const char* token : tokens) {
        for (size_t at = text.find(token); at != std::string::npos; at = text.find(token)) {
            const bool product =
                at > 0 && (std::isalnum((unsigned char)text[at - 1]) || text[at - 1] == ')');
            text.replace(at, std::string(token).size(), product ? "*(p)" : "(p)");
            found = true;
        }
    }
    MExpression step(text.c_str());
    if (!found || !step.isLegal())
        return std::nullopt;
    return step;
}

// The next term from the previous one and the index n of the formula's
// right side.
inline std::optional<Rational> nextTerm(const MExpression& step, const Rational& previous, int n)
{
    MExpression e = step;
    e.substitute('p', MExpression(MNumber::exactFraction(previous.num, previous.den)), 1);
    e.substitute('n', MExpression(n), 1);
    return exactValue(e);
}

// Whether the left side is a_(n+1) (the forward form).
inline bool isForwardForm(const MEquation& formula)
{
    return std::string(formula.leftSide().editableText(false).constData()) != "a_n";
}
