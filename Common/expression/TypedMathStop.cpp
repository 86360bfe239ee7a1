#include "Common/expression/TypedMathStop.h"

#include <cstring>
#include <vector>

namespace {

bool isTypedBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Letters, digits, the decimal point, the subscript mark and the prime: the
// characters of a term.
bool isTermCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '_' || c == '\'';
}

bool isRelationCharacter(char c)
{
    return c == '<' || c == '>' || c == '=' || c == '~';
}

// The relation signs typed math knows; any other run of relation characters
// ("==", "<<") is for the reader to refuse.
bool isKnownRelation(const char* run, int length)
{
    static const char* const kSigns[] = {"=",  "<",  ">",  "<=", ">=", "=<",
                                         "=>", "<>", "~=", "=~", "!="};
    for (const char* sign : kSigns) {
        if (int(std::strlen(sign)) == length && std::strncmp(sign, run, size_t(length)) == 0)
            return true;
    }
    return false;
}

// The index of the double quote that closes the one at open, -1 when none.
int closingQuoteOf(const char* s, int end, int open)
{
    for (int i = open + 1; i < end; ++i) {
        if (s[i] == '"')
            return i;
    }
    return -1;
}

// The index of the ']' that closes the '[' at open, nested square brackets
// and quoted text passed over; -1 when none.
int closingSquareOf(const char* s, int end, int open)
{
    int depth = 0;
    for (int i = open; i < end; ++i) {
        if (s[i] == '"') {
            const int close = closingQuoteOf(s, end, i);
            if (close < 0)
                return -1;
            i = close;
        } else if (s[i] == '[') {
            ++depth;
        } else if (s[i] == ']' && --depth == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

int TypedMathStop::firstIndex() const
{
    if (kind == None)
        return unknown;
    if (unknown < 0)
        return index;
    return unknown < index ? unknown : index;
}

TypedMathStop findTypedMathStop(const CString& text)
{
    TypedMathStop stop;
    const char* s = text.constData();
    int begin = 0;
    int end = text.GetLength();
    while (begin < end && isTypedBlank(s[begin]))
        ++begin;
    while (end > begin && isTypedBlank(s[end - 1]))
        --end;
    if (begin == end)
        return stop;
    // Square brackets around the whole line are markup, as the reader takes
    // them.
    if (s[begin] == '[' && closingSquareOf(s, end, begin) == end - 1) {
        ++begin;
        --end;
    }

    auto stopAt = [&stop](TypedMathStop::Kind kind, int index) {
        stop.kind = kind;
        stop.index = index;
        return stop;
    };
    std::vector<int> opens;
    // An operand must come next: at the start, after an operator, a sign, a
    // comma or '('.
    bool expectOperand = true;
    bool anything = false;
    int i = begin;
    while (i < end) {
        const char c = s[i];
        if (isTypedBlank(c)) {
            ++i;
            continue;
        }
        anything = true;
        if (c == '"' || c == '[') {
            const int close = c == '"' ? closingQuoteOf(s, end, i) : closingSquareOf(s, end, i);
            if (close < 0) {
                stop.opener = i;
                return stopAt(TypedMathStop::Unclosed, end);
            }
            expectOperand = false;
            i = close + 1;
        } else if (c == '(') {
            opens.push_back(i);
            expectOperand = true;
            ++i;
        } else if (c == ')') {
            if (opens.empty())
                return stopAt(TypedMathStop::UnmatchedClose, i);
            if (expectOperand)
                return stopAt(TypedMathStop::MissingOperand, i);
            opens.pop_back();
            expectOperand = false;
            ++i;
        } else if (c == ',') {
            if (expectOperand)
                return stopAt(TypedMathStop::MissingOperand, i);
            expectOperand = true;
            ++i;
        } else if (c == '+' || c == '-') {
            // A sign where an operand is due, an operator after one: either
            // way an operand must follow.
            expectOperand = true;
            ++i;
        } else if (c == '*' || c == '/' || c == '^') {
            if (expectOperand)
                return stopAt(TypedMathStop::MissingOperandBefore, i);
            expectOperand = true;
            ++i;
        } else if (isRelationCharacter(c) || (c == '!' && i + 1 < end && s[i + 1] == '=')) {
            int runEnd = i + 1;
            while (runEnd < end && isRelationCharacter(s[runEnd]))
                ++runEnd;
            if (expectOperand)
                return stopAt(TypedMathStop::MissingOperandBefore, i);
            if (stop.unknown < 0 && !isKnownRelation(s + i, runEnd - i))
                stop.unknown = i;
            expectOperand = true;
            i = runEnd;
        } else {
            if (stop.unknown < 0 && !isTermCharacter(c))
                stop.unknown = i;
            expectOperand = false;
            ++i;
        }
    }
    if (!anything)
        return stop;
    if (!opens.empty()) {
        stop.opener = opens.back();
        return stopAt(TypedMathStop::Unclosed, end);
    }
    if (expectOperand)
        return stopAt(TypedMathStop::MissingOperand, end);
    return stop;
}
