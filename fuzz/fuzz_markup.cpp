// Reads arbitrary bytes as a question text in the bracketed markup, then uses
// the list as the program would: wraps it, writes it back as markup, reads
// that again, and takes its plain, MathJax, LaTeX and AsciiMath texts (a
// piecewise function's figure reads its markup again for those).

#include "Common/containers/MMathList.h"
#include "object/MLogFile.h"

#include <QGuiApplication>

#include <algorithm>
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

    // The text stops at the first NUL, as a C string does. Typed markup is
    // bounded by the markup limit; what lies beyond it is never read as
    // markup, so the input is cut there.
    const std::string text(reinterpret_cast<const char*>(data),
                           std::min(size, size_t(MMathList::kMaxMarkupLength)));
    MMathList list;
    list.setMarkup(text.c_str(), 4000, nullptr);
    const CString written = list.toMarkup();
    list.plainText();
    list.mathJaxText(2);
    list.markupText(0);
    list.markupText(1);
    list.fingerprint();
    MMathList again;
    again.setMarkup(written, 4000, nullptr);
    again.measure();
    return 0;
}
