#pragma once

class MExpression;

// Rewrites the tree in place, bottom-up: every power whose exponent is a
// fraction p/q (a fraction coefficient or a quotient of two integers, taken
// in lowest terms, q above 1) becomes the q-th root of the base to the p (of the base itself
// when p is 1), so x^(3/2) is shown as the square root of x^3. Other powers
// and every other node stay as they are. Trees deeper than the parser's
// nesting limit are rewritten down to that depth only.
void rewriteFractionalPowersAsRoots(MExpression& expression);
