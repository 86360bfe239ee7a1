// Reads arbitrary bytes as a typed expression text, then uses the tree as the
// program would: its plain, editable and markup texts, evaluation at a few
// points, reading its editable text back, simplification, differentiation and
// solving. The seeds in fuzz/seeds are the shapes that once took seconds,
// gigabytes or forever.

#include "Common/expression/MExpression.h"
#include "Common/expression/MWorkBudget.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MSolutionSet.h"
#include "object/MLogFile.h"

#include <QGuiApplication>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        applicationLog().setMinimumLevel(4);
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;

    // The text stops at the first NUL, as a C string does.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const MExpression e(text.c_str());
    e.plainText();
    e.readableText();
    e.markupText(0);
    e.markupText(1);
    e.hash();
    double value = 0.0;
    for (const double x : {-2.5, 0.0, 1.0, 3.0})
        e.evaluate(value, 'x', x);
    e.largestNumber(value);
    const CString editable = e.editableText(false);
    const MExpression again(static_cast<const char*>(editable));
    again.plainText();

    // The work on typed text is bounded: simplification, differentiation and
    // solving end within their budget whatever the text, with the right
    // result, the tree as it came or a refusal. A small budget keeps every
    // input quick.
    const MWorkBudget::DefaultSteps budget(20000);
    for (const int mode : {600, 604}) {
        MExpression simplified(e);
        simplified.simplify(mode);
    }
    MExpression derivative(e);
    if (derivative.differentiate(0, 0)) {
        derivative.simplify(600);
    }
    MSolutionSet solutions;
    MEquation(e, MExpression(0)).solve(solutions, nullptr, true);
    return 0;
}
