#pragma once

// What the matrix topics' tests share: reading a question's matrices back
// as whole numbers, independently of how the topic built them.

#include "generators/trig/trig_support.h"

#include "Common/composite/MMatrix.h"

#include <QString>

#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <vector>

using IntMatrix = std::vector<std::vector<long long>>;

// The entries of a matrix that holds only whole numbers; nullopt otherwise.
inline std::optional<IntMatrix> wholeEntries(const MMatrix& m)
{
    IntMatrix out(size_t(m.rows()), std::vector<long long>(size_t(m.columns())));
    for (int r = 1; r <= m.rows(); ++r) {
        for (int c = 1; c <= m.columns(); ++c) {
            double v = 0;
            const MExpression* e = m.at(r, c);
            if (!e || !e->evaluate(v) || v != std::trunc(v))
                return std::nullopt;
            out[size_t(r - 1)][size_t(c - 1)] = static_cast<long long>(v);
        }
    }
    return out;
}

// The one matrix a list holds as its only expression, or null.
inline const MMatrix* matrixOf(const MMathList& list)
{
    const MExpression* e = list.getCount() == 1 ? list.getExpression() : nullptr;
    return e ? e->matrix() : nullptr;
}

// The determinant by cofactor expansion along the first row.
inline long long cofactorDeterminant(const IntMatrix& m)
{
    const size_t n = m.size();
    if (n == 1)
        return m[0][0];
    long long sum = 0;
    for (size_t j = 0; j < n; ++j) {
        IntMatrix minor;
        for (size_t r = 1; r < n; ++r) {
            std::vector<long long> row;
            for (size_t c = 0; c < n; ++c)
                if (c != j)
                    row.push_back(m[r][c]);
            minor.push_back(row);
        }
        const long long term = m[0][j] * cofactorDeterminant(minor);
        sum += j % 2 == 0 ? term : -term;
    }
    return sum;
}

// An exact fraction of 64-bit whole numbers, the denominator positive.
struct Fraction
{
    long long n = 0;
    long long d = 1;

    Fraction(long long numerator = 0, long long denominator = 1) : n(numerator), d(denominator)
    {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        const long long g = std::gcd(n < 0 ? -n : n, d);
        if (g > 1) {
            n /= g;
            d /= g;
        }
    }
    Fraction operator+(const Fraction& o) const { return Fraction(n * o.d + o.n * d, d * o.d); }
    Fraction operator-(const Fraction& o) const { return Fraction(n * o.d - o.n * d, d * o.d); }
    Fraction operator*(const Fraction& o) const { return Fraction(n * o.n, d * o.d); }
    Fraction operator/(const Fraction& o) const { return Fraction(n * o.d, d * o.n); }
    bool isZero() const { return n == 0; }
    double value() const { return double(n) / double(d); }
};

using FractionMatrix = std::vector<std::vector<Fraction>>;

// Gauss-Jordan elimination in place; the rank of the first `columns`
// columns.
inline int reduceRows(FractionMatrix& m, size_t columns)
{
    size_t pivotRow = 0;
    for (size_t c = 0; c < columns && pivotRow < m.size(); ++c) {
        size_t r = pivotRow;
        while (r < m.size() && m[r][c].isZero())
            ++r;
        if (r == m.size())
            continue;
        std::swap(m[r], m[pivotRow]);
        const Fraction pivot = m[pivotRow][c];
        for (Fraction& e : m[pivotRow])
            e = e / pivot;
        for (size_t other = 0; other < m.size(); ++other) {
            if (other == pivotRow || m[other][c].isZero())
                continue;
            const Fraction k = m[other][c];
            for (size_t j = 0; j < m[other].size(); ++j)
                m[other][j] = m[other][j] - k * m[pivotRow][j];
        }
        ++pivotRow;
    }
    return int(pivotRow);
}

// The rank of a matrix of fractions.
inline int rankOf(FractionMatrix m)
{
    return m.empty() ? 0 : reduceRows(m, m[0].size());
}

// Questions' signatures against the questions they stand for. A signature is
// a handful of hashes, so two different questions may share one (the
// worksheet then takes the second for a repeat and draws again); the same
// question must always give the same signature, and sharing must stay rare.
class SignatureLedger
{
public:
    // Records one question; false when the same text came with another
    // signature before.
    bool record(const std::vector<int>& signature, const QString& text)
    {
        ++m_count;
        const auto byText = m_byText.emplace(text, signature).first;
        const auto bySignature = m_bySignature.emplace(signature, text).first;
        if (bySignature->second != text)
            ++m_shared;
        return byText->second == signature;
    }
    // Questions whose signature an earlier, different question had.
    int shared() const { return m_shared; }
    // The signature still tells nearly every question apart: at most one in
    // ten shares its signature (sharing grows with the number of questions
    // drawn; a few thousand share about one in fifty).
    bool sharingIsRare() const { return m_shared * 10 <= m_count; }

private:
    std::map<QString, std::vector<int>> m_byText;
    std::map<std::vector<int>, QString> m_bySignature;
    int m_count = 0;
    int m_shared = 0;
};
