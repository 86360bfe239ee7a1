#include "document/MOptionsRecord.h"

#include "object/MException.h"

#include <limits>

qint32 readOptionsVersion(CArchive& ar, qint32 newest)
{
    qint32 version = 0;
    ar >> version;
    if (version > newest)
        throwLoadingFutureVersion();
    if (version < 0)
        MArchiveBadValue().raise();
    return version == 0 ? 1 : version;
}

int wholeNumberOfText(const CString& text)
{
    const char* c = text.constData();
    while (*c == ' ' || (*c >= '\t' && *c <= '\r'))
        ++c;
    const bool negative = *c == '-';
    if (*c == '-' || *c == '+')
        ++c;
    // One past the int's range either way is enough to saturate.
    const qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 value = 0;
    for (; *c >= '0' && *c <= '9'; ++c)
        value = qMin(limit, value * 10 + (*c - '0'));
    value = negative ? -value : value;
    return int(qBound(qint64(std::numeric_limits<int>::min()), value,
                      qint64(std::numeric_limits<int>::max())));
}

void keepNumberText(CString& text, int lo, int hi, const CString& fallback)
{
    // An int written out with a sign and leading spaces trimmed is at most
    // 11 characters; allow some spaces around it.
    constexpr int kLongestNumberText = 16;
    const int value = wholeNumberOfText(text);
    if (text.GetLength() > kLongestNumberText || value < lo || value > hi)
        text = fallback;
}
