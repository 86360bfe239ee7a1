// The search for a linear times a quadratic factor of a cubic with exact coefficients, and the
// stepping through the factor pairs of an integer that it and the quadratic search share.

#include "Common/expression/MExpression.h"
#include "Common/numbers/MIntegerPolynomial.h"
#include "Common/numbers/MNumber.h"
#include "object/CPtrList.h"
#include "util/core/NumericHelpers.h"

#include <QtGlobal>

#include <climits>

namespace {

// Deletes the MIntegerPolynomial objects of a factor list.
void deleteFactorList(CPtrList& factors)
{
    POSITION pos = factors.GetHeadPosition();
    while (pos != nullptr)
        delete static_cast<MIntegerPolynomial*>(factors.GetNext(pos));
    factors.RemoveAll();
}

MIntegerPolynomial* factorAt(CPtrList& factors, int index)
{
    POSITION pos = factors.GetHeadPosition();
    for (int i = 0; pos != nullptr; ++i) {
        void* item = factors.GetNext(pos);
        if (i == index)
            return static_cast<MIntegerPolynomial*>(item);
    }
    return nullptr;
}

bool isIntegerNumber(const MNumber& n)
{
    return n.isIntegerKind() && n.isReal();
}

// Stepping through the factor pairs of larger numbers costs too much for what it finds in a
// worksheet's polynomials.
constexpr double kPairSearchLimit = 100000.0;

} // namespace

bool nextFactorPair(MNumber& x, MNumber& y)
{
    if (!x.isIntegerKind() || !y.isIntegerKind())
        return false;
    const MNumber product = x * y;
    if (!product.isIntegerKind() || product.isZero())
        return false;
    const qint64 magnitude = qAbs(static_cast<qint64>(product.intValue()));
    const qint64 current = qAbs(static_cast<qint64>(x.intValue()));
    if (magnitude > INT_MAX || current == 0 || magnitude % current != 0)
        return false;

    // Groups in order: positive real, negative real, positive imaginary, negative imaginary.
    int group = (x.isImaginary() ? 2 : 0) + (x.intValue() < 0 ? 1 : 0);
    int a = static_cast<int>(current);
    int b = static_cast<int>(magnitude / current);
    int divisor = 0;
    if (::nextFactorPair(a, b)) {
        divisor = a;
    } else {
        ++group;
        divisor = 1;
    }
    if (group > 3)
        return false;

    const MNumber nextX((group & 1) ? -divisor : divisor, group >= 2);
    MNumber nextY = product / nextX;
    nextY.reduce();
    if (!nextY.isIntegerKind())
        return false;
    x = nextX;
    y = nextY;
    return true;
}

bool factorIntegerCubic(MNumber a, MNumber b, MNumber c, MNumber d, MNumber* p, MNumber* q,
                        MNumber* r, MNumber* s, MNumber* t)
{
    if (!isIntegerNumber(a) || !isIntegerNumber(b) || !isIntegerNumber(c) || !isIntegerNumber(d))
        return factorCubic(a, b, c, d, p, q, r, s, t);
    // With d = 0 the content would hold a power of x and the linear factor would be 0.
    if (d.isZero() || a.isZero())
        return false;

    MIntegerPolynomial polynomial(a.intValue(), b.intValue(), c.intValue(), d.intValue());
    CPtrList contentList;
    CPtrList linearFactors;
    polynomial.extractCommonFactor(contentList);
    polynomial.extractLinearFactors(linearFactors);

    bool found = false;
    if (linearFactors.GetCount() == 1 && polynomial.degree() == 2) {
        const MIntegerPolynomial* linear = factorAt(linearFactors, 0);
        qint64 content = 1;
        if (const MIntegerPolynomial* g = factorAt(contentList, 0))
            content = g->coefficient(0);
        const MNumber px = MNumber::exactInteger(content * linear->coefficient(1));
        const MNumber qx = MNumber::exactInteger(content * linear->coefficient(0));
        if (!px.isUndefined() && !qx.isUndefined()) {
            *p = px;
            *q = qx;
            *r = MNumber(polynomial.coefficient(2));
            *s = MNumber(polynomial.coefficient(1));
            *t = MNumber(polynomial.coefficient(0));
            found = true;
        }
    }
    deleteFactorList(contentList);
    deleteFactorList(linearFactors);
    return found;
}

bool factorCubic(MNumber a, MNumber b, MNumber c, MNumber d, MNumber* p, MNumber* q, MNumber* r,
                 MNumber* s, MNumber* t)
{
    if (isIntegerNumber(a) && isIntegerNumber(b) && isIntegerNumber(c) && isIntegerNumber(d))
        return factorIntegerCubic(a, b, c, d, p, q, r, s, t);
    if (a.isZero() || d.isZero() || qAbs(a.toDouble()) > kPairSearchLimit ||
        qAbs(d.toDouble()) > kPairSearchLimit) {
        return false;
    }

    MNumber outerR(1);
    MNumber outerP = a;
    do {
        MNumber innerQ(1);
        MNumber innerT = d;
        do {
            // s = (b - q r) / p
            MNumber difference = b;
            if (difference.add(-(innerQ * outerR))) {
                const MNumber sValue = difference / outerP;
                MNumber sum = outerP * innerT;
                if (!sValue.isUndefined() && sum.add(innerQ * sValue) && sum == c) {
                    *p = outerP;
                    *q = innerQ;
                    *r = outerR;
                    *s = sValue;
                    *t = innerT;
                    return true;
                }
            }
        } while (nextFactorPair(innerQ, innerT));
    } while (nextFactorPair(outerR, outerP));
    return false;
}
