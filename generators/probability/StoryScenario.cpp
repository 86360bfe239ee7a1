/*
 * Fills story templates whose only placeholder is "%s" with text pieces in order, and counts those
 * placeholders; a drawn story's text is its filled template followed by its tail.
 */
#include "generators/probability/StoryScenario.h"

#include "generators/common/AnswerBuilders.h"

#include <QByteArray>

CString MStoryDraw::text() const
{
    CString text = fillStory(storyTemplate, fills);
    text += tail;
    return text;
}

int storyPlaceholderCount(const char* storyTemplate)
{
    int count = 0;
    for (const char* p = storyTemplate; *p; ++p) {
        if (*p != '%')
            continue;
        // Any other use of '%', such as "%d" or a trailing '%', makes the whole count -1.
        if (p[1] != 's')
            return -1;
        ++count;
        ++p;
    }
    return count;
}

CString fillStory(const char* storyTemplate, const std::vector<CString>& fills)
{
    QByteArray out;
    size_t next = 0;
    for (const char* p = storyTemplate; *p; ++p) {
        // Once the fills run out, each further "%s" is copied as written.
        if (p[0] == '%' && p[1] == 's' && next < fills.size()) {
            out += fills[next++].constData();
            ++p;
            continue;
        }
        out += *p;
    }
    return CString(out.constData());
}

CString storyCount(int n)
{
    return randomNumberText(n, 100);
}
