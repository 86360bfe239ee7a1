// Reads arbitrary bytes as a keyed list, and writes back what it read.

#include "fixtures.h"
#include "object/MLogFile.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The log level is set once, by a static initialiser that runs on the first input only.
    static const bool quiet = [] {
        applicationLog().setMinimumLevel(4);
        return true;
    }();
    (void)quiet;
    // The whole input is the archive body, which the archive reads through a read-only buffer.
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    MSerializeHelper helper;
    try {
        // Only a list that loads is stored again, into a fresh buffer; an MException from loading
        // or storing ends the input quietly.
        if (helper.load(ar)) {
            QBuffer out;
            out.open(QIODevice::ReadWrite);
            CArchive writer(&out, CArchive::store);
            helper.store(writer);
        }
    } catch (const MException&) {
    }
    return 0;
}
