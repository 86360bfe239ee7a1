// Reads arbitrary bytes as an archived object, as opening a document does.

#include "fixtures.h"
#include "object/MLogFile.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        applicationLog().setMinimumLevel(4);
        return true;
    }();
    (void)quiet;
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Objects stay alive as long as the archive: later references may point back at them.
    CObList read;
    {
        CArchive ar(&buffer, CArchive::load);
        try {
            for (int i = 0; i < 4; ++i) {
                CObject* object = ar.readObjectChecked(nullptr, true);
                if (!object)
                    break;
                read.AddTail(object);
                // What was read must write again.
                object->serializeToByteArray();
            }
        } catch (const MException&) {
        }
    }
    read.deleteAll();
    return 0;
}
