/*
 * Implements MVersion. compare orders versions part by part, and toNumber packs the first three
 * parts into one int. parse fills all four parts from dotted text, and print writes them back with
 * two-digit minor parts.
 */
#include "object/MVersion.h"

#include <climits>
#include <cstdlib>

void MVersion::set(int a, int b, int c, int d)
{
    m_parts[0] = a;
    m_parts[1] = b;
    m_parts[2] = c;
    m_parts[3] = d;
}

int MVersion::compare(const MVersion& other) const
{
    // The first unequal part decides: 2.5 against 2.52 stops at part 1, where 5 < 52, and gives
    // -1.
    for (int i = 0; i < 4; ++i) {
        if (m_parts[i] != other.m_parts[i])
            return m_parts[i] < other.m_parts[i] ? -1 : 1;
    }
    return 0;
}

bool MVersion::isZero() const
{
    return m_parts[0] == 0 && m_parts[1] == 0 && m_parts[2] == 0 && m_parts[3] == 0;
}

int MVersion::toNumber() const
{
    // Computed wide: a stored version is outside input and may be huge.
    qint64 n = qint64(m_parts[0]) * 10000 + qint64(m_parts[1]) * 100 + m_parts[2];
    return int(qBound<qint64>(INT_MIN, n, INT_MAX));
}

namespace {

// atoi's reading without its undefined overflow: leading blanks, a sign,
// digits up to the first other character; out-of-range values saturate.
int readInt(const CString& token)
{
    const char* p = token.constData();
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    qint64 value = 0;
    while (*p >= '0' && *p <= '9') {
        // The cap of INT_MAX + 1 keeps value*10 far inside qint64 and lets "-2147483648" negate to
        // exactly INT_MIN.
        value = qMin<qint64>(value * 10 + (*p++ - '0'), qint64(INT_MAX) + 1);
    }
    value = negative ? -value : value;
    return int(qBound<qint64>(INT_MIN, value, INT_MAX));
}

} // namespace

bool MVersion::parse(CString text)
{
    if (text.IsEmpty())
        return false;
    // ".5" becomes "0.5", so the major part reads as 0.
    if (text.startsWith("."))
        text = "0" + text;
    CString tokens[4];
    int position = 0;
    // Tokenize sets position negative at the end, leaving later tokens empty; readInt reads an
    // empty token as 0, so "3.1" gives 3.1.0.0.
    for (int i = 0; i < 4 && position >= 0; ++i)
        tokens[i] = text.Tokenize(".", position);
    // Refused text returns before any part is written, so the old version stays.
    if (tokens[0].IsEmpty())
        return false;
    for (int i = 0; i < 4; ++i)
        m_parts[i] = readInt(tokens[i]);
    return true;
}

CString MVersion::print(int minParts) const
{
    int significant = m_parts[3] ? 4 : m_parts[2] ? 3 : m_parts[1] ? 2 : 1;
    int n = qMax(significant, minParts);
    CString s;
    switch (n) {
    case 1:
        s.Format("%i", m_parts[0]);
        break;
    case 2:
        s.Format("%i.%02i", m_parts[0], m_parts[1]);
        break;
    case 3:
        s.Format("%i.%02i.%02i", m_parts[0], m_parts[1], m_parts[2]);
        break;
    case 4:
        s.Format("%i.%02i.%02i.%02i", m_parts[0], m_parts[1], m_parts[2], m_parts[3]);
        break;
    // Reached only when minParts is above 4, since n is at least 1.
    default:
        s.Format("Error MVersion::print(%i) (%i, %i, %i, %i)", minParts, m_parts[0], m_parts[1],
                 m_parts[2], m_parts[3]);
        break;
    }
    return s;
}
