#pragma once

#include "object/CString.h"

#include <vector>

// Small scanners over the function-call text syntax (a name, an argument list
// in parentheses, keyword arguments such as to[n] or of[k^2]) and a few
// editing helpers for 8-bit text. None of them keeps state; positions are
// byte indexes from 0 and -1 means "not found" unless a function says
// otherwise. Every scanner stops at the end of its text, whatever the text
// holds.

// The index of the bracket that closes the '(', '[' or '{' at pos, counting
// only that kind of bracket; 0 when pos holds no opening bracket or the text
// ends first.
int findMatchingBracket(const char* text, int pos);

// True when the text starts with '(' and the parenthesis that closes it is
// the last character.
bool isWrappedInParens(const char* text);

// The index of the first target at or after from in text[0, length) that
// lies outside parentheses and square brackets and, when skipQuoted is true,
// outside double-quoted text; -1 when there is none. The scan starts at depth
// 0, so after one hit the next is found by starting just past it.
int findTopLevel(const char* text, int length, char target, int from, bool skipQuoted);

// Every top-level position of target, in order (see findTopLevel).
std::vector<int> topLevelPositions(const char* text, int length, char target, bool skipQuoted);

// True when no ')' or ']' comes before its opening bracket and every '(' and
// '[' is closed by the end of text[0, length).
bool bracketsBalanced(const char* text, int length);

// The index of the first ',' after start that lies outside parentheses,
// square brackets and double quotes; -1 when there is none.
int findTopLevelComma(const CString& text, int start);

// Finds, from index from on and at square-bracket depth 0, the keyword
// (compared without regard to case, as a plain substring), then the first '['
// after it and the ']' that closes it. True with start and end set to the
// two bracket positions; false (start and end untouched) otherwise.
bool findKeywordArgument(const CString& text, const CString& keyword, int& start, int& end,
                         int from);

// findKeywordArgument with an empty keyword: a group that begins exactly at
// from is skipped and the next one is found.
bool findBracketedArgument(const CString& text, int& start, int& end, int from);

// The index of the next blank or line feed at or after from; the text's
// length when there is none.
int findWordEnd(const CString& text, int from);

// In-place editing of a NUL-terminated buffer of capacity bytes. Both refuse
// (return false, buffer untouched) when the buffer holds no terminator within
// its capacity, when pos does not name a character of the text (for
// deletion) or a place from 0 up to the terminator (for insertion), and when
// an insertion would not leave room for the terminator.
bool deleteCharAt(char* buffer, int capacity, int pos);
bool insertCharAt(char* buffer, int capacity, char c, int pos);

// printf-style formatting into a new string.
CString formatCString(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);

// The first characters of text equal prefix: byte for byte, or with the
// toolkit's case-insensitive comparison. False when text is shorter.
bool startsWithText(const CString& text, const CString& prefix, bool caseSensitive);

// Like startsWithText, but without case sensitivity both texts are folded to
// ASCII upper case first.
bool hasPrefix(const CString& text, const CString& prefix, bool caseSensitive);

// The first occurrence of sub at or after start, or -1; without case
// sensitivity both texts are folded to ASCII upper case first.
int findText(const CString& text, const CString& sub, int start, bool caseSensitive);

// A copy with its first character in ASCII upper case.
CString capitalizeFirst(const CString& text);

// h = 3h + c at even indexes and h + c at odd ones, over the bytes taken as
// signed, wrapping in 32 bits. Duplicate questions are told apart by it, so
// its values must not change.
int hashText(const CString& text);

// The function name of a call text such as "sin(x)" (blanks around it are
// ignored); an empty text with err set to the reason when the text is not a
// well-formed call.
CString parseFunctionCallName(const CString& text, CString& err);
