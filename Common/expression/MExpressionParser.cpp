// The text constructor of expressions.
//
// For now a text is read as one leaf: a term in the term syntax (with its
// subscripts), optionally inside parentheses. Operators, function calls and
// bracketed special objects belong to the full parser, which comes with the
// rest of the expression layer; until then such texts give an illegal node.

#include "Common/MExpression.h"
#include "util/core/ArgumentLists.h"
#include "util/core/Scanning.h"

#include <cstring>

namespace {

// The text without the blanks that stand outside square brackets and double
// quotes.
CString withoutLooseBlanks(const CString& text)
{
    CString result;
    int bracketDepth = 0;
    bool quoted = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '[') {
            ++bracketDepth;
        } else if (!quoted && c == ']' && bracketDepth > 0) {
            --bracketDepth;
        }
        if (c == ' ' && !quoted && bracketDepth == 0) {
            continue;
        }
        result += c;
    }
    return result;
}

// True when the text holds something only the full parser reads: an
// operator, a parenthesis or a subtraction at the top level (outside
// brackets and quotes), or a bracketed special object.
bool needsFullParser(const CString& text)
{
    if (text.GetLength() > 0 && text[0] == '[') {
        return true;
    }
    int bracketDepth = 0;
    bool quoted = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (quoted) {
            continue;
        }
        if (c == '[') {
            ++bracketDepth;
        } else if (c == ']') {
            --bracketDepth;
        } else if (bracketDepth == 0) {
            if (std::strchr("+*/^(),=<>", c) || (c == '-' && i > 0)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

void MExpression::parseText(const char* text)
{
    if (!text || !*text) {
        // The empty text is the term 0, simplified.
        return;
    }
    m_state = NotSimplified;
    const CString source(text);
    if (!isBalancedBrackets(source)) {
        m_nodeType = Illegal;
        return;
    }
    CString leaf = withoutLooseBlanks(source);
    while (isWrappedInParens(leaf)) {
        leaf = leaf.Mid(1, leaf.GetLength() - 2);
    }
    if (leaf.IsEmpty()) {
        // "()" reads as an empty side, the term 0.
        return;
    }
    MTerm term;
    if (needsFullParser(leaf) || !term.parse(leaf)) {
        m_nodeType = Illegal;
        return;
    }
    m_term = std::move(term);
}
