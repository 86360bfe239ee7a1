#pragma once

#include "object/CString.h"

#include <vector>

// The word problems' fixed templates and their fills: "%s" takes a text,
// "%li" a number shown in digits, and "%%" is one percent sign.

// One fill of a template: a text for "%s", a number in digits for "%li".
struct StoryFill
{
    StoryFill(const CString& t) : text(t) {}
    StoryFill(const char* t) : text(t) {}
    StoryFill(long n) : number(n), isNumber(true) {}
    CString text;
    long number = 0;
    bool isNumber = false;
};

// The template with its placeholders filled in order; false (and the empty
// text) when the fills do not match the placeholders in number or kind, or
// the template holds another conversion.
bool fillStoryTemplate(const char* format, const std::vector<StoryFill>& fills, CString& out);

// n in English words ("twelve").
CString numberInWords(int n);
