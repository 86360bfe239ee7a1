#pragma once

#include "object/CString.h"

#include <QtGlobal>

// Small tests on texts, helpers for hashing and searching, and the HTML colour of a text span.

// True when some byte of the text occurs twice.
bool hasRepeatedCharacter(const CString& text);

// True when the whole text is one bracketed group: "(a+b)" and "((a))" are, "(a)(b)", "a(b)" and
// "(a" are not. Other kinds of brackets inside are ignored. A null text is not wrapped.
bool isWrappedInParentheses(const char* text);
bool isWrappedInBraces(const char* text);
bool isWrappedInBrackets(const char* text);

// True when every character is an ASCII letter (true for the empty text).
bool isAllLetters(const CString& text);

// True unless the value is infinite or not a number.
bool isFiniteValue(double value);

// The value rotated right by n mod 32 bits (a negative n rotates left).
quint32 rotateRight(quint32 value, int n);

// base to the exponent (taken as its 32-bit pattern) modulo modulus, by square-and-multiply in
// 64 bits. A modulus of 0 gives 0.
quint32 modPow(quint32 base, int exponent, quint32 modulus);

// The smallest or largest of the first count values; 0 when there is no value (count <= 0).
double minOfArray(const double* values, int count);
double maxOfArray(const double* values, int count);

// The index of key in the ascending values, or -1.
int binarySearchInts(const int* values, int count, int key);

// A colour 0x00BBGGRR as the text after "color:" in a style attribute: "red" for pure red, "#RGB"
// when every component is a multiple of 17, else "#RRGGBB".
CString colorToHtml(int colour);
