#pragma once

#include "object/CString.h"

#include <vector>

// Numeric readers of typed text in the function-call syntax: the graph
// commands and the custom-question fields turn calls such as "circle(1, 2,
// sqrt(3))" or a single expression such as "2pi/3" into numbers. They parse
// with the expression parser and evaluate without a variable; every failure
// is reported through error (replacing what it held) and an empty or false
// result. Neither throws.

// The name of the call and the values of its arguments, each argument read
// as an expression, given displayCode on its whole tree (for instance the
// angle unit 90 or 91) and evaluated. False with values empty, count 0 and
// error set when the call is malformed (the messages of
// parseFunctionCallName), when an argument is empty ("Two commas with
// nothing between them"), when there is none ("Function parameter
// required"), or when an argument does not parse ("Invalid expression '%s'")
// or has no value ("Could not approximate %s").
bool parseNumericFunctionCall(const CString& text, CString& name, std::vector<double>& values,
                              CString& error, int displayCode);

// The value of one expression text with displayCode on its whole tree. False
// with error set to "Invalid expression '%s'" (the text) when it does not
// parse, or "Could not approximate '%s'" (the expression's plain text) when
// it has no value.
bool evaluateExpressionText(const CString& text, double& value, CString& error, int displayCode);
