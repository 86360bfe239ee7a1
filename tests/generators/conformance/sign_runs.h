#pragma once

// Two signs in a row where one is meant: "3 + -3i", "x - -2", "+ +". A sum
// whose term carries its own minus is written as a subtraction, so no form a
// question is shown in has such a run: not its plain text, not its LaTeX or
// AsciiMath (as the MathJax export wraps them), not the text a page draws.

#include <QString>

#include <string>
#include <vector>

class MExpQuestion;

// The forms of math a run is looked for in.
enum class SignForm
{
    Plain,     // the plain text, '-' for minus
    Latex,     // LaTeX markup
    AsciiMath, // AsciiMath markup, where "+-" without a blank is the plus-minus sign
    Drawn      // the characters painted on a page, U+2212 for minus
};

// The first run of two signs in `text` written in `form`, as found (for
// instance "+ -"), or empty. Words in markup (\text{...}, quoted AsciiMath)
// and the arrows of limits ("-->", "->") are not sign runs.
QString signRunIn(const QString& text, SignForm form);

// Each run in the question, its key and every choice shown (the answers of a
// free-response question), in every form, as "<part> writes \"<run>\" in its
// <form>: <text>".
std::vector<std::string> signRunsIn(const MExpQuestion& q, bool multipleChoice);
