#pragma once

class MSolutionSet;

// Two answer sets name the same angles: their values, the general solutions
// (linear in one integer parameter) enumerated over a span that every
// period the topics draw divides (360 times 840 degrees, or 2 pi times 840),
// agree as numbers. So {90 + 360n, 270 + 360n} names the angles of
// {90 + 180n}, and 210 + 180n those of 30 + 180n. False when a value has no
// number.
bool sameAnglesOverCommonPeriod(const MSolutionSet& a, const MSolutionSet& b, bool degrees);
