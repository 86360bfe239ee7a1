#pragma once

#include "Common/expression/MExpression.h"
#include "object/CString.h"

#include <vector>

// One draw of a word-problem story: its template, the texts that fill its
// "%s" placeholders in order (counts already in words), the probability of
// the story's compound event, and the numbers its question's signature
// takes from the draw.
struct MStoryDraw
{
    const char* storyTemplate = "";
    std::vector<CString> fills;
    MExpression probability;
    // The scenario's own code (its number, or a code of its variant).
    int code = 0;
    int signature[4] = {0, 0, 0, 0};
    // A sentence that follows the filled template as it stands.
    CString tail;
    // Set when the draw gave up within its bound; the question is then made
    // again.
    bool failed = false;

    // The template with its placeholders filled, then the tail.
    CString text() const;
};

// The number of "%s" placeholders in a template; -1 when it holds any other
// percent directive, which a story never fills.
int storyPlaceholderCount(const char* storyTemplate);

// The template with each "%s" replaced by the next fill; a placeholder with
// no fill left stays as it is.
CString fillStory(const char* storyTemplate, const std::vector<CString>& fills);

// A count of a story in English words (one draw, as every count wording
// makes).
CString storyCount(int n);
