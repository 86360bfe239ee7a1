// The short names of the six trigonometric functions, in the order of the
// function codes that generators and the expression builders share.

#include "Common/expression/TrigNames.h"

CString trigFunctionName(int code)
{
    static const char* const kNames[] = {"sin", "cos", "tan", "csc", "sec", "cot"};
    if (code < 0 || code >= int(sizeof(kNames) / sizeof(kNames[0]))) {
        return CString("Error 5722");
    }
    return CString(kNames[code]);
}
