#pragma once

#include "object/CString.h"

#include <QList>
#include <QStringList>

// The glue of the LaTeX and AsciiMath texts that math objects write for
// MathJax: escaping plain text for an HTML page, the tests that decide
// whether a piece needs braces or parentheses, relation signs and text
// commands, and the joining of two pieces so that they do not fuse into
// another token. A format of 1 means AsciiMath; 0, and any other value,
// LaTeX.

// Plain text made safe inside an HTML page that MathJax scans: & < > are
// entities, a backquote becomes "'", "\(" and "\)" are broken by an empty
// comment, and runs of blanks keep their width.
CString escapeHtmlForMathJax(const CString& text);

// Plain text (escaped) as a text command: "text(...)" in AsciiMath,
// "\text a", "\text5" or "\text{...}" in LaTeX.
CString textCommand(int format, const CString& text);

// A label in italic math: a name of ASCII letters as it stands in LaTeX and
// with its letters kept apart in AsciiMath; other text in "\textit{...}" for
// LaTeX when it holds no grouping characters; otherwise the empty text.
CString italicText(int format, const CString& text);

// The sign of an inequality relation code (40 <, 50 >, 60 <=, 70 >=, 100 not
// equal); the empty text for any other code.
CString relationSymbolText(int format, int relation);

// An exponent or index number: "7", or "{12}" for anything that is not a
// single digit (negative numbers included).
CString bracedNumber(int n);

// The LaTeX text in braces, unless it is one brace group already, shorter
// than two characters, or a lone symbol command such as "\alpha".
CString latexGroup(const CString& text);

// True when a LaTeX text is one unit and needs no braces as a superscript,
// a subscript or a command's argument: one digit, letter or sign, a brace
// group, or a symbol command ("\alpha"). A command with arguments ("\sqrt2",
// "\frac12") is not one: TeX would take the command alone.
bool isZivodiMathToken(const CString& latex);

// The AsciiMath operand test: true when the text can stand as an operand
// without parentheses. Powers and subscripts count only when allowed.
bool isAsciiMathAtom(const CString& text, bool allowSubscript, bool allowPower);

// True when an AsciiMath text is a one-argument function applied to a simple
// argument, as "sin x", "sqrt(2)", "ln 10" or "sin cos x".
bool isFunctionApplication(const CString& text);

// The text holds no grouping characters of the format: no parentheses in
// AsciiMath; no braces and no "\(" or "\)" in LaTeX.
bool isUngroupedText(int format, const CString& text);

// The text is a plain decimal number such as "12", "3.5" or ".5" (with
// allowSign, also "-3.5"); not "" and not "5.".
bool isPlainNumberText(const CString& text, bool allowSign);

// The index of the first c outside parentheses; -1 when there is none, or
// when a ")" closes more than was opened before it.
int findTopLevelChar(const CString& text, char c);

// a followed by b, with one blank between them only where they would
// otherwise fuse: in AsciiMath a digit followed by a digit or ".", or an
// AsciiMath symbol name spanning the seam ("s" and "in" would read "sin");
// in LaTeX a command name followed by a letter ("\alpha x").
CString joinMathText(int format, const CString& a, const CString& b);
CString joinMathText3(int format, const CString& a, const CString& b, const CString& c);
CString joinMathText4(int format, const CString& a, const CString& b, const CString& c,
                      const CString& d);
CString joinMathText5(int format, const CString& a, const CString& b, const CString& c,
                      const CString& d, const CString& e);
CString joinMathText6(int format, const CString& a, const CString& b, const CString& c,
                      const CString& d, const CString& e, const CString& f);

// The AsciiMath symbol names, shortest first. The list is built once, on the
// first call of either function from any thread, and only read afterwards;
// start-up calls buildAsciiMathSymbolList so that no worker pays for it.
void buildAsciiMathSymbolList();
const QStringList& asciiMathSymbolList();

// The smallest or largest element; -99 for an empty list.
double minOfList(const QList<double>& values);
double maxOfList(const QList<double>& values);
