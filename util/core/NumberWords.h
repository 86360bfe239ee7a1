#pragma once

#include "object/CString.h"

// Numbers as word problems write them: in English words, as the names of
// decimal places, with ordinal suffixes, and with thousands separators.

// The name of the decimal place of a power of ten: "hundred" for 2,
// "ten thousands" for 4 with plural set, "hundredth" for -2,
// "ten-thousandths" for -4 with plural set. "Error 644p" beyond 14 places
// either way.
CString placeValueName(int power, bool plural);

// A text of decimal digits (commas and blanks allowed, at most one decimal
// point) in English words: "one thousand, one", "three and twenty-five
// hundredths". A leading sign is read as the number's absolute value; a text
// with any other character, or with a second point, gives the empty text.
CString numberToWords(const CString& number);

// "st", "nd", "rd" or "th" for n (its absolute value); 11th to 19th, and
// likewise 111th to 119th and so on, take "th".
CString ordinalSuffix(int n);

// "%d" of n, with commas every three digits when group is set.
CString formatInteger(int n, bool group);

// Leading zeros removed (a single "0" before the point stays) and commas
// inserted every three digits before the point: "1234567.891" gives
// "1,234,567.891".
CString groupThousands(const CString& number);

// The minus sign (U+2212) in UTF-8: the sign a negative number is drawn with
// in math, and so the one it takes in text too.
extern const char kMinusSign[];

// The text of a number with its leading hyphen written as the minus sign:
// "-0.5000" gives "−0.5000". Any other text is returned as it stands.
CString withMinusSign(const CString& number);
