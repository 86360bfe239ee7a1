/*
 * Compares two expressions by their constant values or by their order keys. Each helper evaluates
 * or keys both sides separately and combines the results, and writes nothing back into a or b.
 */
#include "generators/common/functions/NumericComparisons.h"

#include "util/core/NumericHelpers.h"

namespace {

// Both values as constants; false when either has none.
bool valuesOf(const MExpression& a, const MExpression& b, double& va, double& vb)
{
    return a.evaluate(va, 0, 0.0) && b.evaluate(vb, 0, 0.0);
}

double orderKeyOf(const MExpression& e, char letter)
{
    double key = 0.0;
    e.orderKey(key, 0, letter);
    return key;
}

bool keysAgree(const MExpression& a, const MExpression& b, char letter)
{
    return nearlyEqual(orderKeyOf(a, letter), orderKeyOf(b, letter), 4);
}

} // namespace

bool isNumericallyLess(const MExpression& a, const MExpression& b)
{
    // Equivalent expressions are reported as neither less nor greater before anything is
    // evaluated.
    if (a.isEquivalent(b))
        return false;
    double va = 0.0;
    double vb = 0.0;
    return valuesOf(a, b, va, vb) && va < vb;
}

bool isNumericallyGreater(const MExpression& a, const MExpression& b)
{
    if (a.isEquivalent(b))
        return false;
    double va = 0.0;
    double vb = 0.0;
    return valuesOf(a, b, va, vb) && va > vb;
}

bool orderKeysNearlyEqual(const MExpression& a, const MExpression& b, char letter1, char letter2)
{
    // A '0' in either letter overrides the other, so ('0', 'x') compares only the keys over every
    // letter.
    if (letter1 == '0' || letter2 == '0')
        return keysAgree(a, b, '0');
    return keysAgree(a, b, letter1) && keysAgree(a, b, letter2);
}
