#include "util/core/ArgumentLists.h"

#include "object/CStringArray.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Scanning.h"

#include <QByteArray>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

bool isEmailLocalChar(char c)
{
    return isAsciiLetter(c) || isAsciiDigit(c) || c == '.' || c == '_' || c == '-';
}

bool isEmailDomainChar(char c)
{
    return isAsciiLetter(c) || isAsciiDigit(c) || c == '.' || c == '-';
}

} // namespace

void splitCallArguments(const CString& text, CStringArray& args, CString& error)
{
    error = CString();
    args.RemoveAll();
    CString t(text);
    t.Trim(' ');
    int d = t.Find('(');
    if (d < 0)
        return;
    const int e = t.GetLength() - 1;
    do {
        int f = findTopLevelComma(t, d);
        if (f < 0)
            f = e;
        if (f - d < 2) {
            error = "Two commas with nothing between them";
            args.RemoveAll();
            return;
        }
        args.Add(t.Mid(d + 1, f - d - 1));
        d = f;
    } while (d < e);
}

bool hasOnlyExpressionChars(const CString& text)
{
    static const char allowed[] = " \"()*+,-./<=>[]^_";
    const int length = text.GetLength();
    const char* s = text.constData();
    for (int i = 0; i < length; ++i) {
        const char c = s[i];
        if (isAsciiLetter(c) || isAsciiDigit(c))
            continue;
        if (c == 0 || !std::strchr(allowed, c))
            return false;
    }
    return true;
}

bool isBalancedBrackets(const CString& text)
{
    int parens = 0;
    int brackets = 0;
    const int length = text.GetLength();
    const char* s = text.constData();
    for (int i = 0; i < length; ++i) {
        switch (s[i]) {
        case '(':
            ++parens;
            break;
        case ')':
            if (--parens < 0)
                return false;
            break;
        case '[':
            ++brackets;
            break;
        case ']':
            if (--brackets < 0)
                return false;
            break;
        default:
            break;
        }
    }
    return parens == 0 && brackets == 0 && hasOnlyExpressionChars(text);
}

void extractEmailAddresses(CString text, CStringArray& addresses)
{
    addresses.RemoveAll();
    // Each "@" is taken out of the text as it is met, with the address around
    // it when it is a valid one, so the next "@" sees the text as it stands
    // then. The text before the input position is kept in `kept`, together
    // with the length of the run of address characters that ends it, so no
    // character is scanned more than a few times.
    const char* in = text.constData();
    const int n = text.GetLength();
    QByteArray kept;
    kept.reserve(n);
    int localRun = 0;
    int pos = 0;
    while (pos < n) {
        const char c = in[pos];
        if (c != '@') {
            kept.append(c);
            localRun = isEmailLocalChar(c) ? localRun + 1 : 0;
            ++pos;
            continue;
        }
        int domainEnd = pos + 1;
        while (domainEnd < n && isEmailDomainChar(in[domainEnd]))
            ++domainEnd;
        const int localStart = kept.size() - localRun;
        QByteArray local = kept.mid(localStart);
        QByteArray domain(in + pos + 1, domainEnd - pos - 1);
        if (!local.isEmpty() && !domain.isEmpty()) {
            int leadingDots = 0;
            while (leadingDots < local.size() && local.at(leadingDots) == '.')
                ++leadingDots;
            int trailingDots = 0;
            while (trailingDots < domain.size() &&
                   domain.at(domain.size() - 1 - trailingDots) == '.')
                ++trailingDots;
            local = local.mid(leadingDots);
            domain.chop(trailingDots);
            const bool localOk = !local.isEmpty() && !local.contains("..") && !local.endsWith('.');
            const bool domainOk =
                domain.size() > 2 && !domain.contains("..") && domain.indexOf('.') > 0;
            if (localOk && domainOk) {
                addresses.Add(
                    CString((local + '@' + domain).constData(), local.size() + 1 + domain.size()));
                // The dots dropped from either end stay in the text.
                kept.truncate(localStart + leadingDots);
                localRun = leadingDots;
                pos = domainEnd - trailingDots;
                continue;
            }
        }
        ++pos; // only the "@" goes
    }
    text = CString(kept.constData(), kept.size());
}

bool isPerfectSquare(int x)
{
    if (x < 0)
        return false;
    const qint64 r = static_cast<qint64>(std::sqrt(static_cast<double>(x)));
    return r * r == x;
}

int reduceByGcd(int& a, int& b)
{
    // gcd is positive, or INT_MIN when both are INT_MIN; either divides
    // both without overflow.
    const int g = gcd(a, b);
    a /= g;
    b /= g;
    return g;
}

double powInt(double x, int n)
{
    // |n| in unsigned arithmetic, so that the smallest int has one too.
    unsigned e = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    double result = 1.0;
    double base = x;
    while (e) {
        if (e & 1u)
            result *= base;
        e >>= 1;
        if (e)
            base *= base;
    }
    return n < 0 ? 1.0 / result : result;
}

int nextPrime(int n)
{
    if (n < 2)
        return 2;
    if (n == 2)
        return 3;
    if (n == 3)
        return 5;
    if (n == 5)
        return 7;
    for (qint64 candidate = (n % 2 == 0) ? qint64(n) + 1 : qint64(n) + 2;
         candidate <= std::numeric_limits<int>::max(); candidate += 2) {
        if (isPrime(static_cast<int>(candidate)))
            return static_cast<int>(candidate);
    }
    return 0;
}

void sortIntsDescending(int* values, int count)
{
    if (!values || count < 2)
        return;
    std::qsort(values, static_cast<size_t>(count), sizeof(int), compareIntsDescending);
}
