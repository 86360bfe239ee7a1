#include "Common/numbers/NumberFactorPair.h"

#include "Common/numbers/MNumber.h"
#include "util/core/NumericHelpers.h"

#include <climits>

bool nextNumberFactorPair(MNumber& a, MNumber& b)
{
    if (!a.isIntegerKind() || !b.isIntegerKind())
        return false;
    const MNumber c = a * b;
    qint32 cValue = 0;
    if (!c.isIntegerKind() || c.isZero())
        return false;
    cValue = c.intValue();
    // |c| must be an int for the divisor walk.
    if (cValue == INT_MIN)
        return false;
    const qint32 cAbs = cValue < 0 ? -cValue : cValue;
    const qint32 aValue = a.intValue();
    const qint32 aAbs = aValue < 0 ? -aValue : aValue;

    // Stages: 1 real a > 0, 2 real a < 0, 3 imaginary a > 0, 4 imaginary a < 0.
    int stage = (a.isImaginary() ? 3 : 1) + (aValue < 0 ? 1 : 0);
    int nextAbs = 0;
    if (aAbs == cAbs) {
        if (stage == 4)
            return false; // -|c| i was the last pair
        ++stage;
        nextAbs = 1;
    } else {
        int x = aAbs;
        int y = b.intValue() < 0 ? -b.intValue() : b.intValue();
        if (!nextFactorPair(x, y))
            return false;
        nextAbs = x;
    }

    MNumber nextA((stage == 2 || stage == 4) ? -nextAbs : nextAbs);
    if (stage >= 3)
        nextA.setImaginary();
    a = nextA;
    b = c / a;
    return true;
}
