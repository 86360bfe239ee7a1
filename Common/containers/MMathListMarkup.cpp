// Reading the bracketed markup in which teachers type questions, and the
// escaping of plain text that writing it needs.

#include "Common/containers/MMathList.h"

#include "Common/MMathObject.h"
#include "Common/containers/MarkupTagReaders.h"

#include <memory>
#include <vector>

namespace {

// The number of backslashes directly before index i.
int backslashesBefore(const CString& text, int i)
{
    int k = 0;
    while (i - 1 - k >= 0 && text.GetAt(i - 1 - k) == '\\') {
        ++k;
    }
    return k;
}

// The text with every run of backslashes (possibly empty) before a character
// rewritten as `count`(run, character) backslashes; the character 0 stands
// for the end of the text.
template <typename Count> CString rewriteBackslashRuns(const CString& text, Count count)
{
    CString result;
    int run = 0;
    for (int i = 0; i <= text.GetLength(); ++i) {
        const char c = i < text.GetLength() ? text.GetAt(i) : '\0';
        if (c == '\\') {
            ++run;
            continue;
        }
        for (int k = count(run, c); k > 0; --k) {
            result += '\\';
        }
        run = 0;
        if (c != '\0') {
            result += c;
        }
    }
    return result;
}

// Text outside tags, the inverse of escapeMarkupText: a run of backslashes
// before a bracket stands for half as many, and when the run is odd the
// bracket is an ordinary character (\[ shows [); before a tag, two
// backslashes stand for one. Other backslashes are text as they stand.
CString unescapeText(const CString& text, bool beforeTag)
{
    return rewriteBackslashRuns(text, [beforeTag](int run, char next) {
        return next == '[' || (next == '\0' && beforeTag) ? run / 2 : run;
    });
}

} // namespace

CString escapeMarkupText(const CString& text)
{
    // Before a bracket a run of backslashes is written twice over, and one
    // more escapes the bracket.
    return rewriteBackslashRuns(text,
                                [](int run, char next) { return next == '[' ? 2 * run + 1 : run; });
}

bool MMathList::setMarkup(const CString& text, int width, QPainter* painter)
{
    clear();
    const bool read = parseMarkup(text);
    wrapToWidth(width, painter);
    invalidateLayout(true);
    return read;
}

namespace {

// The one walk over markup that finds its outermost tags: onText(begin, end,
// beforeTag) for a run of text outside tags, onTag(begin, end) for a tag,
// brackets included (an unclosed tag runs to the end). A "[" opens only
// after an even run of backslashes; a stray "]" is text.
template <typename OnText, typename OnTag>
void scanMarkup(const CString& text, OnText onText, OnTag onTag)
{
    const int n = text.GetLength();
    int depth = 0;
    int start = 0;
    for (int i = 0; i < n; ++i) {
        const char c = text.GetAt(i);
        if (c == '[' && backslashesBefore(text, i) % 2 == 0) {
            ++depth;
            if (depth == 1 && i > start) {
                onText(start, i, true);
                start = i;
            }
        } else if (c == ']') {
            --depth;
            if (depth == 0) {
                onTag(start, i + 1);
                start = i + 1;
            } else if (depth < 0) {
                depth = 0;
            }
        }
    }
    if (start < n) {
        if (depth > 0) {
            onTag(start, n);
        } else {
            onText(start, n, false);
        }
    }
}

} // namespace

bool MMathList::parseMarkup(const CString& source)
{
    if (source.GetLength() > kMaxMarkupLength) {
        // Typed text is bounded: past the limit no tag is read, and the text
        // stays as it was typed, for the teacher to see and shorten.
        adopt(new MMathObject(source));
        m_layout.invalidate();
        return false;
    }
    CString text(source);
    text.Replace("\r\n", "\n");
    scanMarkup(
        text,
        [&](int begin, int end, bool beforeTag) {
            adopt(new MMathObject(unescapeText(text.Mid(begin, end - begin), beforeTag)));
        },
        [&](int begin, int end) { parseTag(text.Mid(begin, end - begin)); });
    m_layout.invalidate();
    return true;
}

std::vector<MMarkupTag> MMathList::markupTags(const CString& text)
{
    std::vector<MMarkupTag> tags;
    if (text.GetLength() > kMaxMarkupLength) {
        tags.push_back(MMarkupTag{0, text.GetLength(), false});
        return tags;
    }
    scanMarkup(
        text, [](int, int, bool) {},
        [&](int begin, int end) {
            // Read as parseMarkup reads it, line ends as it sees them.
            CString tag = text.Mid(begin, end - begin);
            tag.Replace("\r\n", "\n");
            MMathList scratch;
            const bool readable = scratch.parseTag(tag);
            tags.push_back(MMarkupTag{begin, end, readable});
        });
    return tags;
}

bool MMathList::parseTag(const CString& tag)
{
    const int before = getCount();
    // Figure names (lines, rays, segments, arcs, angles, circles, triangles,
    // the congruence sign) and piecewise functions are read by the layers
    // that build them, through the registered readers.
    if (!readTagWithRegisteredReaders(*this, tag)) {
        auto item = std::make_unique<MMathObject>();
        item->setFromText(tag);
        adopt(item.release());
    }
    for (int i = before; i < getCount(); ++i) {
        if (getAt(i)->isUnreadableText()) {
            return false;
        }
    }
    return true;
}

CString trimTag(const CString& tag)
{
    CString result(tag);
    result.Trim(' ');
    const int n = result.GetLength();
    if (n > 2 && result.GetAt(0) == '[' && result.GetAt(n - 1) == ']') {
        CString inner = result.Mid(1, n - 2);
        inner.Trim(' ');
        result = "[" + inner + "]";
    }
    return result;
}

void stripTagBrackets(CString& tag)
{
    tag.Trim(' ');
    const int n = tag.GetLength();
    if (n >= 2 && tag.GetAt(0) == '[' && tag.GetAt(n - 1) == ']') {
        tag = tag.Mid(1, n - 2);
    }
    tag.Trim(' ');
}
