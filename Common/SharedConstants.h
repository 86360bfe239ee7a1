#pragma once

class MExpression;
class MNumber;
class MTerm;

// Numbers, terms and expressions that the math core compares against and
// copies from, instead of building them again on every call. Each is built
// on its first use (the toolkit-free equivalent of a start-up object: the
// initialisation is thread-safe) and never changes afterwards, so the GUI
// thread and the generation workers read them without a lock.
//
// Drawing or measuring an expression fills its layout cache, which is a
// write: draw a copy, never a shared constant itself.
namespace constants {

// Integer kind, real.
const MNumber& numberZero();
const MNumber& numberOne();
const MNumber& numberMinusOne();
// The integer 1 with the imaginary flag: the number i.
const MNumber& numberI();

// The four numbers above as coefficients without variables, normalized.
const MTerm& termZero();
const MTerm& termOne();
const MTerm& termMinusOne();
const MTerm& termI();

// Integer leaves, simplified, with the default display codes: exactly what
// MExpression(int) gives.
const MExpression& expressionZero();
const MExpression& expressionOne();
const MExpression& expressionTwo();
const MExpression& expressionFour();
const MExpression& expressionTen();
const MExpression& expressionMinusOne();
// The leaf of the term i, not yet simplified: what MExpression(const MTerm&) gives.
const MExpression& expressionI();
// The leaf of Euler's number: the variable e to the first power without a
// subscript, not yet simplified.
const MExpression& expressionE();

} // namespace constants
