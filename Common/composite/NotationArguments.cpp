/*
 * Reads the bracketed typed forms of notations and writes their bounds back. It trims text and
 * removes enclosing brackets, tests prefixes in any case, takes the text between a keyword's
 * brackets, and turns bound markup into an MMathList owned by the caller and back.
 */
#include "Common/composite/NotationArguments.h"

#include "Common/containers/MMathList.h"
#include "util/core/Scanning.h"

#include <cstring>
#include <memory>

namespace {

constexpr int kTidyMode = 605;
constexpr int kWrapWidth = 8640;

} // namespace

CString withoutEnclosingBrackets(const char* text)
{
    CString work(text);
    work.Trim(' ');
    if (work.GetLength() >= 2 && work[0] == '[' && work[work.GetLength() - 1] == ']') {
        work = work.Mid(1, work.GetLength() - 2);
    }
    return work;
}

bool startsWithNoCase(const CString& text, const char* prefix)
{
    CString head = text.Left(int(std::strlen(prefix)));
    head.MakeLower();
    return head == prefix;
}

bool keywordArgument(const CString& text, const char* keyword, CString& out)
{
    int start = 0;
    int end = 0;
    if (!findKeywordArgument(text, keyword, start, end, 0)) {
        return false;
    }
    // start and end are the bracket positions, so the offsets drop both brackets: brackets at 5
    // and 9 give the three characters 6 to 8.
    out = text.Mid(start + 1, end - start - 1);
    return true;
}

MMathList* boundFromText(const CString& text)
{
    auto list = std::make_unique<MMathList>();
    CString markup(text);
    markup.Trim(' ');
    // Text that does not open with a bracket is wrapped in one, so setMarkup reads it as a single
    // tag.
    if (markup.IsEmpty() || markup[0] != '[') {
        markup = "[" + markup + "]";
    }
    list->setMarkup(markup, kWrapWidth, nullptr);
    list->simplify(kTidyMode);
    return list.release();
}

CString boundMarkup(const MMathList* bound, int format)
{
    if (!bound) {
        return CString();
    }
    // The font size is reset on a copy, so the stored bound keeps its own size.
    MMathList copy(*bound);
    copy.setFontSize(0);
    return copy.markupText(format);
}
