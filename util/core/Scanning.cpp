/*
 * Stateless scanners over function-call text and small 8-bit text edits. findKeywordArgument and
 * parseFunctionCallName build on the bracket matchers above them. findTopLevel and
 * bracketsBalanced share BracketDepth for counting parentheses and square brackets, and
 * topLevelPositions and findTopLevelComma repeat or narrow findTopLevel. The buffer editors
 * measure through boundedLength so that no move runs past the caller's capacity.
 */
#include "util/core/Scanning.h"

#include "util/core/NumericHelpers.h"

#include <QByteArray>
#include <cstdarg>
#include <cstring>

namespace {

char closingBracketOf(char open)
{
    switch (open) {
    case '(':
        return ')';
    case '[':
        return ']';
    case '{':
        return '}';
    default:
        return 0;
    }
}

// Length of a NUL-terminated text within capacity bytes; -1 when the
// terminator is missing.
int boundedLength(const char* buffer, int capacity)
{
    if (!buffer || capacity <= 0)
        return -1;
    const void* nul = std::memchr(buffer, 0, static_cast<size_t>(capacity));
    if (!nul)
        return -1;
    return static_cast<int>(static_cast<const char*>(nul) - buffer);
}

CString upperAscii(const CString& text)
{
    CString copy(text);
    copy.MakeUpper();
    return copy;
}

} // namespace

// 0 can mean failure because a real closer lies after pos, at index 1 or more. For "f(a(b))" at
// pos 1, depth reaches 2 at index 3 and falls to 0 at 6, the result.
int findMatchingBracket(const char* text, int pos)
{
    if (!text || pos < 0)
        return 0;
    const int length = static_cast<int>(qstrlen(text));
    if (pos >= length)
        return 0;
    const char open = text[pos];
    const char close = closingBracketOf(open);
    if (!close)
        return 0;
    int depth = 1;
    for (int i = pos + 1; i < length; ++i) {
        if (text[i] == open) {
            ++depth;
        } else if (text[i] == close) {
            if (--depth == 0)
                return i;
        }
    }
    return 0;
}

bool isWrappedInParens(const char* text)
{
    if (!text || text[0] != '(')
        return false;
    // Only parentheses count, and the scan returns when depth first falls to 0: in "(a)(b)" that
    // is index 2, where '(' follows, so the result is false.
    int depth = 0;
    for (int i = 0; text[i]; ++i) {
        if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')') {
            if (--depth == 0)
                return text[i + 1] == 0;
        }
    }
    return false;
}

namespace {

// The depth of parentheses and square brackets along a scan.
struct BracketDepth
{
    int parens = 0;
    int brackets = 0;

    void step(char c)
    {
        switch (c) {
        case '(':
            ++parens;
            break;
        case ')':
            --parens;
            break;
        case '[':
            ++brackets;
            break;
        case ']':
            --brackets;
            break;
        default:
            break;
        }
    }
    bool atTop() const { return parens == 0 && brackets == 0; }
    bool closedTooOften() const { return parens < 0 || brackets < 0; }
};

} // namespace

int findTopLevel(const char* text, int length, char target, int from, bool skipQuoted)
{
    bool inQuotes = false;
    BracketDepth depth;
    for (int i = from < 0 ? 0 : from; i < length; ++i) {
        const char c = text[i];
        if (c == '"' && skipQuoted) {
            inQuotes = !inQuotes;
            continue;
        }
        // The target is tested before its own bracket is counted. Excess closers leave the depth
        // below 0, so in "a),b" no comma is top level.
        if (c == target && depth.atTop() && !inQuotes)
            return i;
        depth.step(c);
    }
    return -1;
}

std::vector<int> topLevelPositions(const char* text, int length, char target, bool skipQuoted)
{
    std::vector<int> positions;
    // Each restart begins at depth 0 just past a hit, which itself stood at depth 0.
    for (int i = findTopLevel(text, length, target, 0, skipQuoted); i >= 0;
         i = findTopLevel(text, length, target, i + 1, skipQuoted)) {
        positions.push_back(i);
    }
    return positions;
}

bool bracketsBalanced(const char* text, int length)
{
    BracketDepth depth;
    for (int i = 0; i < length; ++i) {
        depth.step(text[i]);
        // Fails at the first excess closer, so ")(" is unbalanced even though its counts end at 0.
        if (depth.closedTooOften())
            return false;
    }
    return depth.atTop();
}

int findTopLevelComma(const CString& text, int start)
{
    // The scan starts one past start, so passing the previous comma's index finds the next one; a
    // negative start scans from index 0.
    return findTopLevel(text.constData(), text.GetLength(), ',', start < 0 ? 0 : start + 1, true);
}

bool findKeywordArgument(const CString& text, const CString& keyword, int& start, int& end,
                         int from)
{
    const int n = text.GetLength();
    const int k = keyword.GetLength();
    const char* s = text.constData();
    int depth = 0;
    int open = -1;
    // The keyword and a pair of brackets must still fit after i.
    for (int i = from < 0 ? 0 : from; i < n - k - 1; ++i) {
        // Only square brackets are counted here; a stray ']' leaves depth negative, so nothing
        // after it matches.
        if (s[i] == '[')
            ++depth;
        else if (s[i] == ']')
            --depth;
        if (depth != 0)
            continue;
        // With an empty keyword any index at depth 0 matches: a group opening at from keeps depth
        // above 0 until its ']', where the match lands, so the '[' search begins after it. For
        // "to[n]" with keyword "to", open is 2 and close is 4.
        if (k == 0 || qstrnicmp(s + i, keyword.constData(), static_cast<uint>(k)) == 0) {
            open = text.Find('[', i + 1);
            break;
        }
    }
    if (open < 0)
        return false;
    // findMatchingBracket returns an offset from open, and 0 on failure, which makes close equal
    // open and is rejected below.
    const int close = open + findMatchingBracket(s + open, 0);
    if (close <= open)
        return false;
    start = open;
    end = close;
    return true;
}

bool findBracketedArgument(const CString& text, int& start, int& end, int from)
{
    return findKeywordArgument(text, CString(), start, end, from);
}

int findWordEnd(const CString& text, int from)
{
    const int length = text.GetLength();
    const char* s = text.constData();
    for (int i = from < 0 ? 0 : from; i < length; ++i) {
        if (s[i] == ' ' || s[i] == '\n')
            return i;
    }
    return length;
}

bool deleteCharAt(char* buffer, int capacity, int pos)
{
    const int length = boundedLength(buffer, capacity);
    // After these checks the move of length - pos bytes runs from pos + 1 through the terminator:
    // for "abc" and pos 1, "c" and the NUL move to index 1.
    if (length < 0 || pos < 0 || pos >= length)
        return false;
    // Moves the terminator too.
    std::memmove(buffer + pos, buffer + pos + 1, static_cast<size_t>(length - pos));
    return true;
}

bool insertCharAt(char* buffer, int capacity, char c, int pos)
{
    const int length = boundedLength(buffer, capacity);
    // The text, the new character and the terminator need length + 2 bytes, so "abc" in a 4-byte
    // buffer is refused.
    if (length < 0 || pos < 0 || pos > length || length + 2 > capacity)
        return false;
    std::memmove(buffer + pos + 1, buffer + pos, static_cast<size_t>(length - pos + 1));
    buffer[pos] = c;
    return true;
}

CString formatCString(const char* format, ...)
{
    CString result;
    va_list args;
    va_start(args, format);
    result.FormatV(format, args);
    va_end(args);
    return result;
}

bool startsWithText(const CString& text, const CString& prefix, bool caseSensitive)
{
    const int k = prefix.GetLength();
    if (text.GetLength() < k)
        return false;
    if (caseSensitive)
        return std::memcmp(text.constData(), prefix.constData(), static_cast<size_t>(k)) == 0;
    return qstrnicmp(text.constData(), prefix.constData(), static_cast<uint>(k)) == 0;
}

bool hasPrefix(const CString& text, const CString& prefix, bool caseSensitive)
{
    if (caseSensitive)
        return text.Left(prefix.GetLength()) == prefix;
    return upperAscii(text).Left(prefix.GetLength()) == upperAscii(prefix);
}

int findText(const CString& text, const CString& sub, int start, bool caseSensitive)
{
    if (caseSensitive)
        return text.Find(sub.constData(), start);
    return upperAscii(text).Find(upperAscii(sub).constData(), start);
}

CString capitalizeFirst(const CString& text)
{
    CString result(text);
    const char first = result.GetAt(0);
    if (first >= 'a' && first <= 'z')
        result.SetAt(0, static_cast<char>(first - 'a' + 'A'));
    return result;
}

int hashText(const CString& text)
{
    quint32 h = 0;
    const int length = text.GetLength();
    const char* s = text.constData();
    for (int i = 0; i < length; ++i) {
        // Each byte is sign-extended before widening, so 0xE9 adds 0xFFFFFFE9; the sum is kept
        // unsigned so its wrapping is well defined. For "ab": 3·0 + 97 = 97, then 97 + 98 = 195.
        const quint32 c = static_cast<quint32>(static_cast<qint32>(static_cast<signed char>(s[i])));
        h = (i % 2 == 0 ? 3u * h : h) + c;
    }
    return static_cast<qint32>(h);
}

CString parseFunctionCallName(const CString& text, CString& err)
{
    CString t(text);
    t.Trim(' ');
    const int open = t.Find('(');
    if (open < 0) {
        err = "No open paren";
        return CString();
    }
    if (open == 0) {
        err = "No function name";
        return CString();
    }
    if (t.GetAt(t.GetLength() - 1) != ')') {
        err = "Function call must end with ')'";
        return CString();
    }
    // Checks that the '(' at open closes at the last character, which rejects "f(a)+g(b)" although
    // it ends with ')'.
    if (!isWrappedInParens(t.constData() + open)) {
        err = "Last character does not close function call";
        return CString();
    }
    if (!isAsciiLetter(t.GetAt(0))) {
        err = "First character in function name must be a letter";
        return CString();
    }
    const CString name = t.Left(open);
    // Index 0 was checked as a letter above; a blank before '(' survives the trim, so "f (x)" is
    // rejected naming ' '.
    for (int i = 1; i < open; ++i) {
        const char c = name.GetAt(i);
        if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != '_') {
            err.Format("Function name '%s' cannot contain the character '%c'", name.constData(), c);
            return CString();
        }
    }
    return name;
}
