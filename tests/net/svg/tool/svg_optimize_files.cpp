// Optimises each file named on the command line as a math image is
// optimised and prints one line per file: the SHA-256 of the bytes in hex, or
// "error"; with --bytes, the bytes themselves, one image a line. Makes no
// application object: the optimiser needs none.
//
//   svg_optimize_files [--bytes] file.svg...

#include "net/svg/MSvgOptimizer.h"

#include <QCryptographicHash>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    const bool bytesWanted = argc > 1 && QByteArray(argv[1]) == "--bytes";
    for (int i = bytesWanted ? 2 : 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        MSvgOptimizer optimizer(file.readAll());
        optimizer.prepare();
        optimizer.optimize();
        const QByteArray bytes = optimizer.toByteArray(-1);
        if (bytes.isNull())
            std::printf("error\n");
        else if (bytesWanted)
            std::printf("%s\n", bytes.constData());
        else
            std::printf(
                "%s\n",
                QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().constData());
    }
    return 0;
}
