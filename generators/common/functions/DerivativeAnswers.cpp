/*
 * Builds the one-equation answer to a first-derivative question: the left side is written in the
 * chosen notation and set equal to the given derivative.
 */
#include "generators/common/functions/DerivativeAnswers.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/relations/MEquation.h"

#include <utility>

bool addDerivativeAnswer(int code, int primeNotation, CString functionName, MExpression variable,
                         MExpression derivative, MExpression point, MMathList* answer)
{
    Q_UNUSED(point);
    if (code != 0 || !answer)
        return false;
    const MExpression function(functionName.constData());
    // Prime notation evaluates the first Lagrange derivative of the function at the variable; zero
    // gives the Leibniz form over the same variable.
    const MExpression left =
        primeNotation != 0
            ? makeEvaluation(makeLagrangeDerivative(function, variable, 1), variable, 1)
            : makeLeibnizDerivative(function, variable, 1);
    MMathList list{MMathObject(MEquation(left, derivative))};
    *answer = std::move(list);
    return true;
}
