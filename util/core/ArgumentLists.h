#pragma once

#include "object/CString.h"

class CStringArray;

// Splitting of a call's argument list, the character and bracket tests run
// before an expression or matrix text is parsed, the e-mail addresses of a
// text, and a handful of integer helpers.

// The arguments of a call text such as "f(1,g(2,3))", split at the commas
// outside parentheses, square brackets and double quotes, without the
// enclosing parentheses. An empty argument (also "f()") sets error to "Two
// commas with nothing between them" and leaves no arguments; a text without
// "(" gives no arguments and no error.
void splitCallArguments(const CString& text, CStringArray& args, CString& error);

// Every character is an ASCII letter or digit, a blank, a double quote, or
// one of ( ) * + , - . / < = > [ ] ^ _.
bool hasOnlyExpressionChars(const CString& text);

// Parentheses and square brackets each balance (counted independently, never
// closing before they open) and hasOnlyExpressionChars holds.
bool isBalancedBrackets(const CString& text);

// Clears addresses, then moves every well-formed e-mail address out of the
// text into it, in order of appearance.
void extractEmailAddresses(CString text, CStringArray& addresses);

// x is the square of an integer (0 is; negative numbers are not).
bool isPerfectSquare(int x);

// Divides both by their greatest common divisor (1 when either is 0) and
// returns it.
int reduceByGcd(int& a, int& b);

// x to the integer power n by repeated squaring; 1 for n = 0.
double powInt(double x, int n);

// The smallest prime above n (2 for n below 2); 0 when n is at or above the
// largest 32-bit prime, 2147483647, so that no int prime lies above it.
int nextPrime(int n);

// Sorts the first count values in place, largest first.
void sortIntsDescending(int* values, int count);
