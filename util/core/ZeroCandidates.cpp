#include "util/core/ZeroCandidates.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

// The positive divisors of n > 0 in increasing order, found up to the square
// root (counting up to n / 2 would take a billion steps for large values).
std::vector<qint64> positiveDivisors(qint64 n)
{
    std::vector<qint64> low;
    std::vector<qint64> high;
    for (qint64 i = 1; i * i <= n; ++i) {
        if (n % i == 0) {
            low.push_back(i);
            if (i != n / i) {
                high.push_back(n / i);
            }
        }
    }
    low.insert(low.end(), high.rbegin(), high.rend());
    return low;
}

qint64 absolute(int n)
{
    return n < 0 ? -static_cast<qint64>(n) : static_cast<qint64>(n);
}

} // namespace

bool divisibleEitherWay(int a, int b)
{
    if (a == 0 || b == 0) {
        return false;
    }
    const qint64 x = absolute(a);
    const qint64 y = absolute(b);
    return x % y == 0 || y % x == 0;
}

int divisorCount(int n)
{
    if (n == 0) {
        return 0;
    }
    return static_cast<int>(positiveDivisors(absolute(n)).size());
}

int countRationalCandidates(int leading, int constant)
{
    if (constant == 0) {
        return 1;
    }
    if (leading == 0) {
        return 0;
    }
    const std::vector<qint64> qs = positiveDivisors(absolute(leading));
    const std::vector<qint64> ps = positiveDivisors(absolute(constant));
    // A candidate is kept by its value rounded to thousandths; two rounded
    // values are distinct exactly when their thousandths differ, so an
    // ordered set of those integers replaces the pairwise comparison.
    std::set<qint64> kept;
    for (qint64 q : qs) {
        for (qint64 p : ps) {
            const qint64 whole = p / q;
            const double fraction = static_cast<double>(p % q) / static_cast<double>(q);
            const qint64 thousandths =
                static_cast<qint64>(std::floor(fraction * 1000.0 + 0.500001));
            kept.insert(whole * 1000 + thousandths);
        }
    }
    const qint64 count = 2 * static_cast<qint64>(kept.size());
    return count > 2147483647 ? 2147483647 : static_cast<int>(count);
}
