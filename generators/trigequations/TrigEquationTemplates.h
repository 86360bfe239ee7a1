#pragma once

#include "Common/expression/MExpression.h"

#include <vector>

// The factor templates from which the trig-equation topics draw, all in the
// variable theta.
//
// A selector names the functions a list holds: 0 sin, 1 cos, 2 tan, 3 csc,
// 4 sec, 5 cot alone; -1 all six; -2 sin, cos, tan; -3 sec, csc, cot. A list
// holds its functions' entries in the order sin, cos, tan, sec, csc, cot. An
// unknown selector gives an empty list.

// The squared forms a f(theta)^2 - b whose roots are special angles (22 in
// all).
std::vector<MExpression> trigSquareTemplates(int selector);
// Linear factors a f(theta) + b whose zero is a special value (68 in all):
// each function's forms with a plus sign first, then with a minus sign.
std::vector<MExpression> trigLinearTemplates(int selector);
// The bare functions sin theta ... cot theta.
std::vector<MExpression> trigFunctionsOfTheta(int selector);

// The function codes (0 sin ... 5 cot) a selector names, in list order.
std::vector<int> trigTemplateFunctions(int selector);

// The expression theta.
MExpression thetaExpression();

// A term like one of the source's: an integer from -5 to 5 (never 0) when
// the source has a plain term as a direct child, and k times the first
// node (or power) of each trigonometric function in it, k from -3 to 3
// (never 0); one of those candidates drawn uniformly. Every candidate's
// number is drawn. The integer 0 when the source offers none.
MExpression randomLikeTerm(const MExpression& source);
