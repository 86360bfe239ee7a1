#pragma once

// Reading the typed forms of the evaluation, integral and summation
// notations ("eval [..] from [..] to [..]", "integral of [..] ...",
// "sum from [..] to [..] of [..]") and writing their bounds back as markup.

#include "object/CString.h"

class MMathList;

// The text with outer white space trimmed and one pair of enclosing square
// brackets taken off; the inside is not trimmed again.
CString withoutEnclosingBrackets(const char* text);

// True when the text begins with the lower-case prefix, in any case.
bool startsWithNoCase(const CString& text, const char* prefix);

// The text strictly inside the bracket that follows the keyword.
bool keywordArgument(const CString& text, const char* keyword, CString& out);

// A bound argument is markup: the readable text writes a bound's own bracket
// markup inside the argument's brackets. Typed math without brackets
// (from [x = 1]) is read as the one tag it stands for. The caller owns the
// list.
MMathList* boundFromText(const CString& text);

// A bound's markup in the format, taken at the default font size; empty for
// no bound.
CString boundMarkup(const MMathList* bound, int format);
