#pragma once

#include "object/CString.h"

// The people, units and lists of word problems. Every choice draws on the
// calling thread's runtime generator, so a seeded thread gets the same words
// on every run.

// A random first name with its subject ("he"/"she") and possessive
// ("his"/"her") pronouns.
void randomPersonName(CString& name, CString& subjectPronoun, CString& possessivePronoun);

// A random first name other than the given one (compared byte for byte).
CString randomOtherPersonName(const CString& name);

// One of "cm", "m", "km", "in", "ft", "yd", "mi", equally likely.
CString randomLengthUnit();

// One of the four texts, equally likely.
CString randomOneOfFour(const CString& a, const CString& b, const CString& c, const CString& d);

// "%d" of n, or with a chance of percent in 100 its English words. The draw
// is always made.
CString randomNumberWording(int n, int percent);

// Puts the conjunction (the callers pass "and" or "or") before the last item
// of a comma-separated list: "a, b, c" becomes "a, b, and c", "a, b" becomes
// "a and b"; a text without commas is left alone.
void insertConjunction(CString& text, const CString& conjunction);
