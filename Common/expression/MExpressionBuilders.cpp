// The arithmetic operators and the builders of the node types. None of them
// simplifies: each builds exactly the shape asked for from copies of its
// operands, so the author of a question decides what the student sees.

#include "Common/SharedConstants.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MIntegerPolynomial.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MVariableFactor.h"
#include "util/core/NumericHelpers.h"

#include <utility>

// When termCount is 1 the node stays a term and takes the lowest-power nonzero coefficient;
// otherwise it becomes a Sum with one term child per nonzero coefficient. For example, 3x^2 - 5
// with ascending false gives children 3x^2 then -5, and with ascending true gives -5 then 3x^2.
MExpression::MExpression(const MIntegerPolynomial& polynomial, char variable, bool ascending)
{
    // Starts as the term 0, simplified (the default node).
    const int count = polynomial.termCount();
    // A polynomial with no terms leaves the default node untouched.
    if (count <= 0) {
        return;
    }
    // Power 0 yields a bare number term without a variable factor. For example, (4, 0) gives 4 and
    // (4, 3) gives 4 times the variable to the third. The coefficient is cast to qint32 before it
    // builds the MNumber.
    auto termOfPower = [variable](int coefficient, int power) {
        const MNumber number{qint32(coefficient)};
        return power > 0 ? MTerm(number, MVariableFactor(variable, power)) : MTerm(number);
    };
    const int degree = polynomial.degree();
    // Only m_term is replaced here; the node type and state stay the defaults. If no coefficient
    // up to the degree is nonzero, the term stays 0.
    if (count == 1) {
        for (int k = 0; k <= degree; ++k) {
            const int c = polynomial.coefficient(unsigned(k));
            if (c != 0) {
                m_term = termOfPower(c, k);
                break;
            }
        }
        return;
    }
    // The Sum itself keeps the default state; only its children are marked below.
    m_nodeType = Sum;
    m_children.reserve(count);
    // step always runs 0..degree, and k maps it to a power. In descending order with degree 2,
    // steps 0, 1, 2 visit powers 2, 1, 0.
    for (int step = 0; step <= degree; ++step) {
        const int k = ascending ? step : degree - step;
        const int c = polynomial.coefficient(unsigned(k));
        // Zero coefficients are skipped, so the Sum never holds 0 children and its child count can
        // fall below degree + 1.
        if (c == 0) {
            continue;
        }
        // Each child is created as an owned heap node, appended, and marked Simplified.
        auto* child = new MExpression(termOfPower(c, k));
        child->m_state = Simplified;
        m_children.append(child);
    }
}

// Both operands are copied into the new node, which owns them. Nothing is flattened: (a + b) + c
// nests one Sum inside another.
MExpression MExpression::operator+(const MExpression& other) const
{
    return MExpression(Sum, new MExpression(*this), new MExpression(other));
}

// A difference is a Sum whose second child is Product(-1, other). For example, x - 3 becomes
// Sum(x, Product(-1, 3)).
MExpression MExpression::operator-(const MExpression& other) const
{
    return MExpression(Sum, new MExpression(*this),
                       new MExpression(Product, new MExpression(-1), new MExpression(other)));
}

// Negation is a Product with -1 as the first factor, not a negative number.
MExpression MExpression::operator-() const
{
    return MExpression(Product, new MExpression(-1), new MExpression(*this));
}

MExpression MExpression::operator*(const MExpression& other) const
{
    return MExpression(Product, new MExpression(*this), new MExpression(other));
}

// This node is the first child (numerator) and other the second (denominator).
MExpression MExpression::operator/(const MExpression& other) const
{
    return MExpression(Quotient, new MExpression(*this), new MExpression(other));
}

// This node is the first child (base) and other the second (exponent).
MExpression MExpression::operator^(const MExpression& other) const
{
    return MExpression(Power, new MExpression(*this), new MExpression(other));
}

namespace {

// The node of the type over the two operands, both taken over; a copied
// operand is copied before the call, so it may lie inside the other. A
// difference is a sum with the second operand times -1.
MExpression joined(int nodeType, MExpression&& a, MExpression&& b, bool subtract = false)
{
    // The second operand is built first so that subtraction can wrap only it in Product(-1, ...).
    auto* second = new MExpression(std::move(b));
    if (subtract) {
        second = new MExpression(MExpression::Product, new MExpression(-1), second);
    }
    return MExpression(nodeType, new MExpression(std::move(a)), second);
}

} // namespace

// Gives each operator overloads for every mix of rvalue and const lvalue operands. Two lvalues
// fall through to the member operators above, and any lvalue is copied into a temporary before
// joined takes it over.
#define MT_MOVING_OPERATOR(op, type, subtract)                                                     \
    MExpression operator op(MExpression&& a, const MExpression& b)                                 \
    {                                                                                              \
        return joined(type, std::move(a), MExpression(b), subtract);                               \
    }                                                                                              \
    MExpression operator op(const MExpression& a, MExpression&& b)                                 \
    {                                                                                              \
        return joined(type, MExpression(a), std::move(b), subtract);                               \
    }                                                                                              \
    MExpression operator op(MExpression&& a, MExpression&& b)                                      \
    {                                                                                              \
        return joined(type, std::move(a), std::move(b), subtract);                                 \
    }

// The '-' row passes subtract true, so it yields the same Sum(a, Product(-1, b)) shape as the
// member operator.
MT_MOVING_OPERATOR(+, MExpression::Sum, false)
MT_MOVING_OPERATOR(-, MExpression::Sum, true)
MT_MOVING_OPERATOR(*, MExpression::Product, false)
MT_MOVING_OPERATOR(/, MExpression::Quotient, false)
MT_MOVING_OPERATOR(^, MExpression::Power, false)

#undef MT_MOVING_OPERATOR

MExpression operator-(MExpression&& a)
{
    // Same shape as the member unary minus, but it moves the operand instead of copying it.
    return MExpression(MExpression::Product, new MExpression(-1), new MExpression(std::move(a)));
}

// The result must be built in full before takeFrom, because it holds a copy of *this; moving first
// would copy an emptied node.
MExpression& MExpression::operator+=(const MExpression& other)
{
    MExpression result = *this + other;
    takeFrom(result);
    return *this;
}

MExpression& MExpression::operator-=(const MExpression& other)
{
    MExpression result = *this - other;
    takeFrom(result);
    return *this;
}

// Like += and -=, this nests the old node as the first child of a new Quotient.
MExpression& MExpression::operator/=(const MExpression& other)
{
    MExpression result = *this / other;
    takeFrom(result);
    return *this;
}

MExpression& MExpression::operator^=(const MExpression& other)
{
    MExpression result = *this ^ other;
    takeFrom(result);
    return *this;
}

// Unlike the other compound operators, this one appends to an existing Product instead of nesting.
// Two *= calls on a Product therefore leave one flat list of factors.
MExpression& MExpression::operator*=(const MExpression& other)
{
    // Copied first: other may be this node or lie inside it.
    auto* factor = new MExpression(other);
    // A node that is not a Product moves its whole content into a new first child. For example,
    // the term x times 2 becomes Product(x, 2).
    if (m_nodeType != Product) {
        auto* first = new MExpression();
        first->takeFrom(*this);
        m_nodeType = Product;
        m_children.append(first);
    }
    m_children.append(factor);
    // Every change to the tree is followed by markUnsimplified.
    markUnsimplified();
    return *this;
}

// The -1 goes through *=, so a Product simply gains -1 as its last factor before simplify runs.
// The return value is whatever simplify returns.
int MExpression::negateAndSimplify(int mode, MSimplifyOptions* options)
{
    *this *= MExpression(-1);
    return simplify(mode, options);
}

// Gives -1, 0 or 1 from the numeric value. It also returns 0 when evaluation fails, so callers
// must read ok to tell a failure from zero. ok may be null.
int MExpression::numericSign(int* ok) const
{
    double value = 0.0;
    if (!evaluate(value, 0, 0.0)) {
        if (ok) {
            *ok = 0;
        }
        return 0;
    }
    if (ok) {
        *ok = 1;
    }
    // Values within the nearlyEqual tolerance of 0 count as zero and are not given a sign.
    if (nearlyEqual(value, 0.0, 4)) {
        return 0;
    }
    return value < 0 ? -1 : 1;
}

// ---- Builders of the node types -------------------------------------------

MExpression makeFunctionNode(int nodeType, const MExpression& argument)
{
    // The single child is a copy, so the argument stays owned by the caller.
    return MExpression(nodeType, new MExpression(argument));
}

MExpression makeBinaryNode(int nodeType, const MExpression& a, const MExpression& b)
{
    // Children keep the order given: a first, b second.
    return MExpression(nodeType, new MExpression(a), new MExpression(b));
}

MExpression makeAbs(const MExpression& argument)
{
    return makeFunctionNode(MExpression::AbsoluteValue, argument);
}

MExpression makeSin(const MExpression& argument)
{
    return makeFunctionNode(MExpression::Sine, argument);
}

MExpression makeCos(const MExpression& argument)
{
    return makeFunctionNode(MExpression::Cosine, argument);
}

MExpression makeTan(const MExpression& argument)
{
    return makeFunctionNode(MExpression::Tangent, argument);
}

MExpression makeSec(const MExpression& argument)
{
    return makeFunctionNode(MExpression::Secant, argument);
}

MExpression makeCsc(const MExpression& argument)
{
    return makeFunctionNode(MExpression::Cosecant, argument);
}

MExpression makeCot(const MExpression& argument)
{
    return makeFunctionNode(MExpression::Cotangent, argument);
}

MExpression makeAsin(const MExpression& argument)
{
    return makeFunctionNode(MExpression::InverseSine, argument);
}

MExpression makeAcos(const MExpression& argument)
{
    return makeFunctionNode(MExpression::InverseCosine, argument);
}

MExpression makeAtan(const MExpression& argument)
{
    return makeFunctionNode(MExpression::InverseTangent, argument);
}

MExpression makeAsec(const MExpression& argument)
{
    return makeFunctionNode(MExpression::InverseSecant, argument);
}

MExpression makeAcsc(const MExpression& argument)
{
    return makeFunctionNode(MExpression::InverseCosecant, argument);
}

MExpression makeAcot(const MExpression& argument)
{
    return makeFunctionNode(MExpression::InverseCotangent, argument);
}

MExpression makeGreatestInteger(const MExpression& argument)
{
    return makeFunctionNode(MExpression::GreatestInteger, argument);
}

MExpression makeNorm(const MExpression& argument)
{
    return makeFunctionNode(MExpression::Norm, argument);
}

MExpression makeRoot(const MExpression& index, const MExpression& radicand)
{
    return makeBinaryNode(MExpression::Root, index, radicand);
}

MExpression makeSquareRoot(const MExpression& radicand)
{
    // The index 2 is stored explicitly as the first child, in the same layout as makeRoot.
    return makeRoot(MExpression(2), radicand);
}

MExpression makeLog(const MExpression& base, const MExpression& argument)
{
    return makeBinaryNode(MExpression::Logarithm, base, argument);
}

MExpression makeNaturalLog(const MExpression& argument)
{
    // The base child is constants::expressionE(), so a natural log is a Logarithm node like any
    // other.
    return makeLog(constants::expressionE(), argument);
}

MExpression makePermutations(const MExpression& n, const MExpression& r)
{
    return makeBinaryNode(MExpression::Permutations, n, r);
}

MExpression makeCombinations(const MExpression& n, const MExpression& r)
{
    return makeBinaryNode(MExpression::Combinations, n, r);
}

MExpression makeTrigByIndex(int which, const MExpression& argument)
{
    // Accepts either a compact index 0..5 or the node type constant itself. In the compact order 3
    // is cosecant and 4 is secant. The case labels compile only because the node type values
    // differ from 0..5. Any other value yields the term 0.
    switch (which) {
    case 0:
    case MExpression::Sine:
        return makeSin(argument);
    case 1:
    case MExpression::Cosine:
        return makeCos(argument);
    case 2:
    case MExpression::Tangent:
        return makeTan(argument);
    case 3:
    case MExpression::Cosecant:
        return makeCsc(argument);
    case 4:
    case MExpression::Secant:
        return makeSec(argument);
    case 5:
    case MExpression::Cotangent:
        return makeCot(argument);
    default:
        return MExpression(0);
    }
}

MExpression makeInverseTrigByIndex(int which, const MExpression& argument)
{
    // Same two kinds of selector and the same compact order as makeTrigByIndex, mapped to the
    // inverse functions.
    switch (which) {
    case 0:
    case MExpression::InverseSine:
        return makeAsin(argument);
    case 1:
    case MExpression::InverseCosine:
        return makeAcos(argument);
    case 2:
    case MExpression::InverseTangent:
        return makeAtan(argument);
    case 3:
    case MExpression::InverseCosecant:
        return makeAcsc(argument);
    case 4:
    case MExpression::InverseSecant:
        return makeAsec(argument);
    case 5:
    case MExpression::InverseCotangent:
        return makeAcot(argument);
    default:
        return MExpression(0);
    }
}

MExpression makeLimit(const MExpression& variable, const MExpression& approachValue,
                      const MExpression& body, int side)
{
    // Children are variable, approach value and body. A side child is added only for -1 or 1, so a
    // two-sided limit has 3 children and a one-sided one has 4. This is why the archive stores a
    // child count for Limit.
    MExpression limit = makeBinaryNode(MExpression::Limit, variable, approachValue);
    limit.childArray().append(new MExpression(body));
    if (side == -1 || side == 1) {
        limit.childArray().append(new MExpression(side));
    }
    return limit;
}

MExpression makeComposition(const MExpression& f, const MExpression& g)
{
    return makeBinaryNode(MExpression::Composition, f, g);
}

MExpression makeLeibnizDerivative(const MExpression& function, const MExpression& variable,
                                  int order)
{
    // The int order is wrapped as a term node and passed to the expression overload.
    return makeLeibnizDerivative(function, variable, MExpression(order));
}

MExpression makeLeibnizDerivative(const MExpression& function, const MExpression& variable,
                                  const MExpression& order)
{
    // Child order is order, function, variable, giving the three children the archive expects for
    // LeibnizDerivative.
    MExpression node = makeBinaryNode(MExpression::LeibnizDerivative, order, function);
    node.childArray().append(new MExpression(variable));
    return node;
}

MExpression makeLagrangeDerivative(const MExpression& function, const MExpression& argument,
                                   int order)
{
    return makeLagrangeDerivative(function, argument, MExpression(order));
}

MExpression makeLagrangeDerivative(const MExpression& function, const MExpression& argument,
                                   const MExpression& order)
{
    MExpression node = makeBinaryNode(MExpression::PrimeDerivative, order, function);
    // The argument child is left out when it is equivalent to 0, so a PrimeDerivative has 2 or 3
    // children.
    if (!argument.isEquivalent(MExpression(0))) {
        node.childArray().append(new MExpression(argument));
    }
    return node;
}

namespace {

// An operand without any variable (the imaginary unit is not one).
bool isConstantOperand(const MExpression& e)
{
    return !e.hasCountedVariable(false, false);
}

} // namespace

MExpression multiplyFolding(const MExpression& a, const MExpression& b)
{
    // When both operands contain variables, no equivalence tests run and a plain Product is built.
    const bool aConstant = isConstantOperand(a);
    const bool bConstant = isConstantOperand(b);
    if (!aConstant && !bConstant) {
        return a * b;
    }
    const MExpression zero(0);
    // A zero constant on either side makes the whole result 0. For example, x times 0 gives 0.
    if ((aConstant && a.isEquivalent(zero)) || (bConstant && b.isEquivalent(zero))) {
        return zero;
    }
    const MExpression one(1);
    // bIsOne is computed before the test on a, so 1 * 1 yields a single 1 rather than b.
    const bool bIsOne = bConstant && b.isEquivalent(one);
    if (aConstant && a.isEquivalent(one)) {
        return bIsOne ? one : b;
    }
    if (bIsOne) {
        return a;
    }
    return a * b;
}

MExpression addFolding(const MExpression& a, const MExpression& b)
{
    const MExpression zero(0);
    const bool bIsZero = isConstantOperand(b) && b.isEquivalent(zero);
    // A constant zero operand is dropped. For example, 0 + x gives x, and 0 + 0 gives a single 0.
    if (isConstantOperand(a) && a.isEquivalent(zero)) {
        return bIsZero ? zero : b;
    }
    if (bIsZero) {
        return a;
    }
    return a + b;
}

bool swapAndMatchSigns(MExpression& a, MExpression& b, int mode)
{
    int ok = 0;
    // Both signs are read before the swap. If either operand cannot be evaluated, the function
    // returns false and leaves both untouched.
    const int signA = a.numericSign(&ok);
    if (!ok) {
        return false;
    }
    const int signB = b.numericSign(&ok);
    if (!ok) {
        return false;
    }
    swapExpressions(a, b);
    // Both operands are negated and simplified only when their signs are strictly opposite; a zero
    // on either side skips this. For example, a = 3 and b = -2 are swapped to -2 and 3, then each
    // is multiplied by -1.
    if (signA != 0 && signB != 0 && signA != signB) {
        a *= MExpression(-1);
        b *= MExpression(-1);
        a.simplify(mode, nullptr);
        b.simplify(mode, nullptr);
    }
    return true;
}
