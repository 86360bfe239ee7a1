// Runs arbitrary bytes through the whole sequence a math image goes through:
// parse, prepare, optimise, size and view box, and both forms of the writer.
// Bytes that are no image must end in the error, never in an image.

#include "net/svg/MSvgOptimizer.h"
#include "object/MLogFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        applicationLog().setMinimumLevel(4);
        return true;
    }();
    (void)quiet;

    const QByteArray svg(reinterpret_cast<const char*>(data), int(size));
    MSvgOptimizer optimizer(svg);
    optimizer.prepare();
    optimizer.optimize();
    optimizer.setSize(QSize(40, 30));
    optimizer.setViewBox(QRect(-2, -2, 40, 30));
    const QByteArray compact = optimizer.toByteArray(-1);
    const QByteArray indented = optimizer.toByteArray(2);
    if (compact.isNull() != !optimizer.isValid() || indented.isNull() != compact.isNull())
        std::abort();
    if (!optimizer.isValid() && optimizer.errorMessage().isEmpty())
        std::abort();
    return 0;
}
