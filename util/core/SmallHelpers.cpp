/*
 * Standalone helpers: bracket-wrapping tests built on one depth scan, character-class tests, bit
 * rotation, modular powers with a division-free path for one fixed modulus, array extremes and
 * search, and colour formatting.
 */
#include "util/core/SmallHelpers.h"

#include <cmath>

namespace {

bool isWrappedIn(const char* text, char open, char close)
{
    if (text == nullptr || text[0] != open)
        return false;
    int depth = 1;
    for (const char* p = text + 1; *p != '\0'; ++p) {
        // The first group closed before the end of the text.
        if (depth == 0)
            return false;
        if (*p == open)
            ++depth;
        else if (*p == close)
            --depth;
    }
    // Depth reaches 0 here only when the last character closed the first group, since an earlier
    // close would have returned above; "(a" ends at depth 1.
    return depth == 0;
}

} // namespace

bool hasRepeatedCharacter(const CString& text)
{
    const int length = text.GetLength();
    // Compares every pair, so texts of 0 or 1 characters give false.
    for (int i = 0; i + 1 < length; ++i) {
        for (int j = i + 1; j < length; ++j) {
            if (text.GetAt(i) == text.GetAt(j))
                return true;
        }
    }
    return false;
}

bool isWrappedInParentheses(const char* text)
{
    return isWrappedIn(text, '(', ')');
}

bool isWrappedInBraces(const char* text)
{
    return isWrappedIn(text, '{', '}');
}

bool isWrappedInBrackets(const char* text)
{
    return isWrappedIn(text, '[', ']');
}

bool isAllLetters(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text.GetAt(i);
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    }
    return true;
}

bool isFiniteValue(double value)
{
    return std::isfinite(value);
}

quint32 rotateRight(quint32 value, int n)
{
    const unsigned shift = static_cast<unsigned>(n) & 31u;
    // A zero shift returns early because value << 32 is undefined; masking makes n = -1 a right
    // rotation by 31, that is, a left rotation by 1.
    if (shift == 0)
        return value;
    return (value >> shift) | (value << (32u - shift));
}

namespace {

// x mod 2^32 - 5 without a division: 2^32 is 5 modulo it, so the high word
// folds into the low one, twice, and one subtraction finishes.
inline quint64 reduceHashModulus(quint64 x)
{
    constexpr quint64 m = 4294967291u;
    x = (x >> 32) * 5u + (x & 0xFFFFFFFFu);
    // The first fold leaves x below 6·2^32 and the second below 2^32 + 30, which is under twice
    // the modulus, so one subtraction suffices.
    x = (x >> 32) * 5u + (x & 0xFFFFFFFFu);
    return x >= m ? x - m : x;
}

// Square-and-multiply with `reduce` taking a product below modulus^2 to its
// remainder.
template <typename Reduce>
quint32 powerBySquaring(quint32 base, quint32 exponent, quint32 modulus, Reduce reduce)
{
    quint64 b = base % modulus;
    // Products stay below modulus², which is under 2^64. Returning b early makes base 0 with
    // exponent 0 give 0.
    if (b == 0 || b == 1)
        return static_cast<quint32>(b);
    quint64 result = 1;
    for (quint32 e = exponent; e != 0; e >>= 1) {
        if (e & 1u)
            result = reduce(result * b);
        b = reduce(b * b);
    }
    return static_cast<quint32>(result);
}

} // namespace

quint32 modPow(quint32 base, int exponent, quint32 modulus)
{
    if (modulus == 0)
        return 0;
    // A negative exponent becomes its bit pattern: -1 acts as 4294967295.
    const auto e = static_cast<quint32>(exponent);
    // The expression hashes' modulus: a hash of a tree takes two powers a
    // term, and the divisions were most of a power's cost.
    if (modulus == 4294967291u)
        return powerBySquaring(base, e, modulus, reduceHashModulus);
    return powerBySquaring(base, e, modulus, [modulus](quint64 x) { return x % modulus; });
}

double minOfArray(const double* values, int count)
{
    if (values == nullptr || count <= 0)
        return 0;
    double m = values[0];
    for (int i = 1; i < count; ++i) {
        if (values[i] < m)
            m = values[i];
    }
    return m;
}

double maxOfArray(const double* values, int count)
{
    if (values == nullptr || count <= 0)
        return 0;
    double m = values[0];
    for (int i = 1; i < count; ++i) {
        if (values[i] > m)
            m = values[i];
    }
    return m;
}

int binarySearchInts(const int* values, int count, int key)
{
    if (values == nullptr)
        return -1;
    int lo = 0;
    int hi = count - 1;
    while (lo <= hi) {
        // lo + (hi - lo) / 2 avoids the overflow of lo + hi; a count of 0 or less leaves hi below
        // lo and gives -1.
        const int mid = lo + (hi - lo) / 2;
        if (values[mid] == key)
            return mid;
        if (values[mid] < key)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

CString colorToHtml(int colour)
{
    // 255 is 0x0000FF, red alone. Otherwise 0x00336699 has r = 0x99 = 9·17, g = 6·17 and b = 3·17,
    // giving "#963"; bits above 24 are ignored.
    if (colour == 255)
        return CString("red");
    const int r = colour & 0xFF;
    const int g = (colour >> 8) & 0xFF;
    const int b = (colour >> 16) & 0xFF;
    CString text;
    if (r % 17 == 0 && g % 17 == 0 && b % 17 == 0)
        text.Format("#%X%X%X", r / 17, g / 17, b / 17);
    else
        text.Format("#%02X%02X%02X", r, g, b);
    return text;
}
