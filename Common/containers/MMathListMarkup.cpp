// Reading the bracketed markup in which teachers type questions.

#include "Common/containers/MMathList.h"

#include "Common/MMathObject.h"

#include <memory>

namespace {

// Text outside tags shows an escaped bracket as the bracket itself.
CString unescapeText(const CString& text)
{
    CString result(text);
    result.Replace("\\[", "[");
    return result;
}

} // namespace

bool MMathList::setMarkup(const CString& text, int width, QPainter* painter)
{
    clear();
    const bool read = parseMarkup(text);
    wrapToWidth(width, painter);
    invalidateLayout(true);
    return read;
}

bool MMathList::parseMarkup(const CString& source)
{
    if (source.GetLength() > kMaxMarkupLength) {
        // Typed text is bounded: past the limit no tag is read, and the text
        // stays as it was typed, for the teacher to see and shorten.
        adopt(new MMathObject(source));
        m_measured = false;
        return false;
    }
    CString text(source);
    text.Replace("\r\n", "\n");
    const int n = text.GetLength();
    int depth = 0;
    int start = 0;
    for (int i = 0; i < n; ++i) {
        const char c = text.GetAt(i);
        if (c == '[' && (i == 0 || text.GetAt(i - 1) != '\\')) {
            ++depth;
            if (depth == 1 && i > start) {
                adopt(new MMathObject(unescapeText(text.Mid(start, i - start))));
                start = i;
            }
        } else if (c == ']') {
            --depth;
            if (depth == 0) {
                parseTag(text.Mid(start, i - start + 1));
                start = i + 1;
            } else if (depth < 0) {
                depth = 0;
            }
        }
    }
    if (start < n) {
        const CString rest = text.Mid(start);
        if (depth > 0) {
            parseTag(rest);
        } else {
            adopt(new MMathObject(unescapeText(rest)));
        }
    }
    m_measured = false;
    return true;
}

void MMathList::parseTag(const CString& tag)
{
    // Figure names (lines, rays, segments, arcs, angles, circles, triangles,
    // the congruence sign) and piecewise functions are read by their own
    // subsystems; until those exist such a tag reads as typed math.
    auto item = std::make_unique<MMathObject>();
    item->setFromText(tag);
    adopt(item.release());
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
