// Rewrites between vector notations (component vectors and the unit vectors
// i, j, k), and the sigma notation and closed form of a sum of powers.

#include "Common/composite/MExpVector.h"
#include "Common/composite/MSummation.h"
#include "Common/composite/MVectorVar.h"
#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/relations/MEquation.h"

#include <utility>
#include <vector>

// ---- Unit vectors -----------------------------------------------------------

bool MExpression::vectorsToUnitVectorForm(bool flattenAfter)
{
    bool changed = false;
    for (int i = 0; i < m_children.count(); ++i) {
        // Children are not flattened on their own; only this node is.
        changed = m_children.at(i)->vectorsToUnitVectorForm(false) || changed;
    }
    if (const MExpVector2D* v = vector2DPayload()) {
        MExpression form = v->toUnitVectorForm();
        takeFrom(form);
        markUnsimplified();
        changed = true;
    } else if (const MExpVector3D* v = vector3DPayload()) {
        MExpression form = v->toUnitVectorForm();
        takeFrom(form);
        markUnsimplified();
        changed = true;
    }
    if (changed) {
        markUnsimplified();
        if (flattenAfter) {
            flatten();
        }
    }
    return changed;
}

void MExpression::unitVectorsToComponents2D()
{
    replaceFactor(makeVectorVariable('i'), makeVector2D(MExpression(1), MExpression(0)));
    replaceFactor(makeVectorVariable('j'), makeVector2D(MExpression(0), MExpression(1)));
}

void MExpression::unitVectorsToComponents3D()
{
    const MExpression zero(0);
    const MExpression one(1);
    replaceFactor(makeVectorVariable('i'), makeVector3D(one, zero, zero));
    replaceFactor(makeVectorVariable('j'), makeVector3D(zero, one, zero));
    replaceFactor(makeVectorVariable('k'), makeVector3D(zero, zero, one));
}

bool MExpression::toVector2D(MExpVector2D& out) const
{
    MExpression copy(*this);
    copy.unitVectorsToComponents2D();
    copy.simplify(600);
    const MExpVector2D* vector = copy.vector2DPayload();
    if (vector == nullptr) {
        return false;
    }
    out = *vector;
    return true;
}

bool MExpression::toVector3D(MExpVector3D& out) const
{
    MExpression copy(*this);
    copy.unitVectorsToComponents3D();
    copy.simplify(600);
    const MExpVector3D* vector = copy.vector3DPayload();
    if (vector == nullptr) {
        return false;
    }
    out = *vector;
    return true;
}

bool MExpression::normalizeUnitVectorForm()
{
    // Read in three dimensions when k appears, else in two; a component
    // vector of three (2 <1, 0, 3>) is read in three all the same.
    MExpression form;
    MExpVector3D space;
    MExpVector2D plane;
    const bool hasK = containsFactor(makeVectorVariable('k'));
    if (hasK && toVector3D(space)) {
        form = space.toUnitVectorForm();
    } else if (!hasK && toVector2D(plane)) {
        form = plane.toUnitVectorForm();
    } else if (!hasK && treeContainsType(Vector3D) && toVector3D(space)) {
        form = space.toUnitVectorForm();
    } else {
        return false;
    }
    takeFrom(form);
    markUnsimplified();
    return true;
}

// ---- Sums of powers -----------------------------------------------------------

namespace {

MExpression product(const MExpression& a, const MExpression& b)
{
    return MExpression(MExpression::Product, new MExpression(a), new MExpression(b));
}

MExpression quotient(const MExpression& a, const MExpression& b)
{
    return MExpression(MExpression::Quotient, new MExpression(a), new MExpression(b));
}

MExpression power(const MExpression& base, int exponent)
{
    return MExpression(MExpression::Power, new MExpression(base), new MExpression(exponent));
}

// The coefficient of a term as a number expression; 1 for anything else.
MExpression coefficientOf(const MExpression& e)
{
    if (e.nodeType() != MExpression::TermNode) {
        return MExpression(1);
    }
    const MNumber c = e.term().coefficient();
    qint32 whole = 0;
    if (c.toInteger(whole)) {
        return MExpression(int(whole));
    }
    // A coefficient that is not whole is kept exactly.
    return MExpression(c);
}

// The summation from k = 1 to n of the body, and the closed form of that sum
// for the power p; false for a power other than 0 to 3.
bool powerSum(int p, const MExpression& k, const MExpression& n, MExpression& sigma,
              MExpression& closed)
{
    const MExpression one(1);
    const MExpression nPlusOne = n + one;
    MExpression body;
    switch (p) {
    case 0:
        body = one;
        closed = n;
        break;
    case 1:
        body = k;
        closed = quotient(product(n, nPlusOne), MExpression(2));
        break;
    case 2: {
        body = power(k, 2);
        MExpression factors = product(n, nPlusOne);
        factors *= product(MExpression(2), n) + one;
        closed = quotient(factors, MExpression(6));
        break;
    }
    case 3:
        body = power(k, 3);
        closed = quotient(product(power(n, 2), power(nPlusOne, 2)), MExpression(4));
        break;
    default:
        return false;
    }
    sigma = MExpression(MSummation(MEquation(k, one), n, body));
    return true;
}

} // namespace

bool MExpression::sumOfPowersForms(MExpression& notation, MExpression& closedForm) const
{
    const MExpression k("k");
    const MExpression n("n");
    // Each addend is read as a term or a quotient of terms: a summand typed
    // as 3k^2/n^3 parses as a product of powers, which the standard pass
    // turns into that shape. The addends are simplified one by one, so that
    // they are not put over a common denominator.
    std::vector<MExpression> addends;
    if (m_nodeType == Sum) {
        for (int i = 0; i < m_children.count(); ++i) {
            addends.push_back(*m_children.at(i));
        }
    } else {
        addends.push_back(*this);
    }
    bool first = true;
    for (MExpression& addend : addends) {
        addend.simplify(600);
        MExpression factor;
        int p = 0;
        if (addend.m_nodeType == Quotient && addend.childCount() == 2) {
            const MExpression& top = *addend.child(0);
            const MExpression& bottom = *addend.child(1);
            p = top.degree(true, true);
            // The whole denominator, not only its power of n: a coefficient
            // there (2n^2) belongs to the factor as well.
            factor = quotient(coefficientOf(top), bottom);
            factor.simplify(600);
        } else {
            p = addend.degree(true, true);
            factor = coefficientOf(addend);
        }
        MExpression sigma;
        MExpression closed;
        if (!powerSum(p, k, n, sigma, closed)) {
            return false;
        }
        MExpression sigmaPart = product(factor, sigma);
        MExpression closedPart = product(factor, closed);
        if (first) {
            notation = std::move(sigmaPart);
            closedForm = std::move(closedPart);
            first = false;
        } else {
            notation += sigmaPart;
            closedForm += closedPart;
        }
    }
    return true;
}
