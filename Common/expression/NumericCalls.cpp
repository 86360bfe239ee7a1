/*
 * Reads numbers from typed text. parseNumericFunctionCall checks the call's name and splits its
 * arguments only to catch errors, then hands the whole text to parseAndApproximate for the values.
 * evaluateExpressionText parses one expression, spreads displayCode over its tree and evaluates
 * it.
 */
#include "Common/expression/NumericCalls.h"

#include "Common/expression/MExpression.h"
#include "object/CStringArray.h"
#include "util/core/ArgumentLists.h"
#include "util/core/Scanning.h"

bool parseNumericFunctionCall(const CString& text, CString& name, std::vector<double>& values,
                              CString& error, int displayCode)
{
    // Cleared first, so every early false leaves values empty and error holding only this call's
    // message.
    values.clear();
    error = "";
    name = parseFunctionCallName(text, error);
    if (name.IsEmpty()) {
        return false;
    }
    // An empty argument has a message of its own; the list reader would only
    // see that no argument is left.
    CStringArray arguments;
    splitCallArguments(text, arguments, error);
    if (!error.IsEmpty()) {
        return false;
    }
    return parseAndApproximate(text, values, error, displayCode);
}

bool evaluateExpressionText(const CString& text, double& value, CString& error, int displayCode)
{
    MExpression expression(static_cast<const char*>(text));
    if (!expression.isLegal()) {
        error.Format("Invalid expression '%s'", static_cast<const char*>(text));
        return false;
    }
    // Set before evaluate, so the value is worked out under that code.
    expression.setDisplayCodeEverywhere(displayCode);
    double result = 0.0;
    if (!expression.evaluate(result)) {
        error.Format("Could not approximate '%s'",
                     static_cast<const char*>(expression.plainText()));
        return false;
    }
    value = result;
    return true;
}
