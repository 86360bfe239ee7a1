#pragma once

#include "object/CString.h"

// A question set's description in title case: every word capitalised except
// minor words after the first, and mathematical names and abbreviations in
// their fixed forms ("The Quadratic Formula", "nPr", "X-Intercepts",
// "SA + V"). Word boundaries are the characters " ()[]{},./:-". Safe on any
// thread.
CString titleCaseDescription(const CString& description);
