/*
 * Rewrites fractional powers in an expression tree as roots, working bottom-up. rewrite first
 * recurses into every child, then checks the node itself. When the node is a two-child power whose
 * exponent fractionExponent reads as p/q in lowest terms with q above 1, the node becomes makeRoot
 * of q and the base raised to p. integerTerm reads the two integers when the exponent is written
 * as a quotient.
 */
#include "Common/expression/FractionalPowersAsRoots.h"

#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"

#include <QtGlobal>

#include <numeric>

namespace {

// Deeper trees than the reader accepts are left alone below this depth.
constexpr int kMaxDepth = 256;

// An integer constant term: its value.
bool integerTerm(const MExpression& e, qint64& value)
{
    if (e.nodeType() != MExpression::TermNode || !e.term().isConstant(false, false))
        return false;
    const MNumber c = e.term().coefficient();
    if (!c.isIntegerKind() || !c.isReal())
        return false;
    value = c.intValue();
    return true;
}

// The exponent as p/q with q > 1.
bool fractionExponent(const MExpression& e, qint64& p, qint64& q)
{
    if (e.nodeType() == MExpression::TermNode) {
        if (!e.term().isConstant(false, false))
            return false;
        const MNumber c = e.term().coefficient();
        if (!c.isFraction() || !c.isReal())
            return false;
        p = c.numerator().intValue();
        q = c.denominator().intValue();
    } else if (e.nodeType() == MExpression::Quotient && e.childCount() == 2) {
        if (!integerTerm(*e.child(0), p) || !integerTerm(*e.child(1), q))
            return false;
    } else {
        return false;
    }
    // The sign moves to the numerator, so 3/(-2) becomes -3/2 and q stays positive for the gcd and
    // the q > 1 test.
    if (q < 0) {
        p = -p;
        q = -q;
    }
    if (p == 0 || q == 0)
        return false;
    // In lowest terms: 4/2 is the whole exponent 2, not a square root.
    const qint64 common = std::gcd(p < 0 ? -p : p, q);
    p /= common;
    q /= common;
    return q > 1;
}

void rewrite(MExpression& e, int depth)
{
    if (depth >= kMaxDepth)
        return;
    // Children are rewritten before their parent, so a fractional power inside the base is already
    // a root when the parent is examined.
    for (int i = 0; i < e.childCount(); ++i)
        if (MExpression* child = e.child(i))
            rewrite(*child, depth + 1);
    if (e.nodeType() != MExpression::Power || e.childCount() != 2)
        return;
    qint64 p = 0;
    qint64 q = 0;
    if (!fractionExponent(*e.child(1), p, q))
        return;
    // The base is copied out before e is assigned, because that assignment replaces the node that
    // owns the child.
    const MExpression base = *e.child(0);
    const MExpression radicand = p == 1 ? base : (base ^ MExpression(int(p)));
    e = makeRoot(MExpression(int(q)), radicand);
}

} // namespace

void rewriteFractionalPowersAsRoots(MExpression& expression)
{
    rewrite(expression, 0);
}
