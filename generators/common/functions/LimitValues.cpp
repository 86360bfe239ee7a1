/*
 * Builds the three limit values (plus and minus infinity and the quotient 1/0) and reads a
 * constant's value, writing out only when evaluation succeeds.
 */
#include "generators/common/functions/LimitValues.h"

#include "Common/numbers/MTerm.h"
#include "Common/numbers/MVariableFactor.h"

MExpression plusInfinity()
{
    return MExpression(MTerm(MSymbol::Infinity, 1, 1));
}

MExpression minusInfinity()
{
    return -plusInfinity();
}

MExpression undefinedLimit()
{
    return MExpression(1) / MExpression(0);
}

bool constantValue(const MExpression& e, double& out)
{
    double value = 0.0;
    if (!e.evaluate(value, 0, 0.0))
        return false;
    out = value;
    return true;
}
