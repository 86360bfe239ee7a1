// Optimises each file named on the command line as a math image is
// optimised and prints one line per file: the SHA-256 of the bytes in hex, or
// "error". Makes no application object: the optimiser needs none.
//
//   svg_optimize_files file.svg...

#include "net/svg/MSvgOptimizer.h"

#include <QCryptographicHash>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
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
        else
            std::printf("%s\n",
                        QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().constData());
    }
    return 0;
}
