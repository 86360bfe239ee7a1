/*
 * Fills a story template in one pass over its characters: plain text is copied, "%%" gives one
 * percent sign, and "%s" and "%li" take the next fill, which must be of the matching kind. Any
 * mismatch, leftover fill or other directive fails with the empty text.
 */
#include "generators/probability/StoryTemplate.h"

#include "util/core/NumberWords.h"

#include <QByteArray>

bool fillStoryTemplate(const char* format, const std::vector<StoryFill>& fills, CString& out)
{
    out = CString();
    if (!format)
        return false;
    size_t next = 0;
    QByteArray text;
    for (const char* c = format; *c; ++c) {
        if (*c != '%') {
            text += *c;
            continue;
        }
        if (c[1] == '%') {
            text += '%';
            ++c;
        } else if (c[1] == 's') {
            if (next >= fills.size() || fills[next].isNumber)
                return false;
            text += fills[next++].text.constData();
            ++c;
        } else if (c[1] == 'l' && c[2] == 'i') {
            if (next >= fills.size() || !fills[next].isNumber)
                return false;
            text += QByteArray::number(qlonglong(fills[next++].number));
            c += 2;
        } else {
            // A lone trailing '%' also ends here, since c[1] is then the terminator.
            return false;
        }
    }
    if (next != fills.size())
        return false;
    out = text.constData();
    return true;
}

CString numberInWords(int n)
{
    CString digits;
    digits.Format("%d", n);
    return numberToWords(digits);
}
