// The LaTeX and AsciiMath of a figure name. A notation figure keeps the
// bracket markup it was made from as its manual-edit text ("[segment AB]");
// exporting a question turns that back into text.

#include "graphics/piecewise/MPiecewiseFunction.h"
#include "graphics/shapes/MShape.h"
#include "util/core/MathText.h"

namespace {

// The text is one bracket group: it opens with "[" and its brackets first
// balance at its last character ("[a][b]" is two groups, "[a [b] c]" one).
bool isBracketGroup(const CString& text)
{
    const int n = text.GetLength();
    if (n < 2 || text.GetAt(0) != '[')
        return false;
    int depth = 0;
    for (int i = 0; i < n; ++i) {
        const char c = text.GetAt(i);
        if (c == '[')
            ++depth;
        else if (c == ']')
            --depth;
        if (depth == 0)
            return i == n - 1;
    }
    return false;
}

// ASCII capitals lowered; every other byte kept.
CString asciiLower(const CString& text)
{
    CString lower(text);
    for (int i = 0; i < lower.GetLength(); ++i) {
        const char c = lower.GetAt(i);
        if (c >= 'A' && c <= 'Z')
            lower.SetAt(i, char(c - 'A' + 'a'));
    }
    return lower;
}

// N itself when it is one character, else in parentheses (AsciiMath).
CString grouped(const CString& name)
{
    return name.GetLength() == 1 ? name : "(" + name + ")";
}

enum class Argument
{
    Braced,   // LaTeX: braced unless one group; AsciiMath: grouped
    Plain,    // the name as it stands
    NameOnly, // the name alone, no command
    Piecewise // the whole text read as a piecewise function
};

struct NameForm
{
    const char* prefix; // of the lowered inner text, with its blank
    const char* latex;
    const char* ascii; // null: no AsciiMath form
    Argument argument;
};

// Tested in this order: the first prefix that matches decides.
const NameForm kForms[] = {
    {"line ", "\\overleftrightarrow", "oversetharr", Argument::Braced},
    {"ray ", "\\overrightarrow", "vec", Argument::Braced},
    {"segment ", "\\overline", "bar", Argument::Braced},
    {"arc ", "\\overarc", nullptr, Argument::Braced},
    {"triangle ", "\\triangle", nullptr, Argument::Plain},
    {"angle ", "\\angle", "/_", Argument::Plain},
    {"circle ", "\\circledot", nullptr, Argument::Plain},
    {"measure of segment ", "", "", Argument::NameOnly},
    {"measure of arc ", "m\\overarc", nullptr, Argument::Braced},
    {"length of arc ", "l\\overarc", nullptr, Argument::Braced},
    {"measure of angle ", "m\\angle", "m/_", Argument::Plain},
    {"piecewise", nullptr, nullptr, Argument::Piecewise},
};

// The function's LaTeX or AsciiMath when the text reads as one whose every
// piece and condition has that form; else empty.
CString piecewiseText(const CString& text, int format)
{
    MPiecewiseFunction function;
    if (!function.parse(text) || !function.hasMarkupText(format))
        return CString();
    return function.markupText(format);
}

} // namespace

CString MShape::markupText(int format) const
{
    const CString text = manualEditText();
    if (!isBracketGroup(text))
        return CString();
    const CString inner = text.Mid(1, text.GetLength() - 2);
    const CString key = asciiLower(inner);
    const bool ascii = format != 0;
    for (const NameForm& form : kForms) {
        const CString prefix(form.prefix);
        if (key.Left(prefix.GetLength()) != prefix)
            continue;
        if (form.argument == Argument::Piecewise)
            return piecewiseText(inner, format);
        const CString name = italicText(ascii ? 1 : 0, inner.Mid(prefix.GetLength()));
        if (name.IsEmpty())
            return CString();
        if (form.argument == Argument::NameOnly)
            return name;
        if (ascii && form.ascii == nullptr)
            return CString();
        const int f = ascii ? 1 : 0;
        const CString command(ascii ? form.ascii : form.latex);
        if (form.argument == Argument::Plain)
            return joinMathText(f, command, name);
        return joinMathText(f, command, ascii ? grouped(name) : latexGroup(name));
    }
    return CString();
}
