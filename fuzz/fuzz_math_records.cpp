// Reads arbitrary bytes as stored math records (numbers, terms, expressions,
// tagged math objects, math lists), the way a document body holds them, then
// uses what it read as a page would: text, markup, measuring, writing again.
// The first byte picks the record.

#include "Common/MExpression.h"
#include "Common/MMathList.h"
#include "Common/MMathObject.h"
#include "Common/MNumber.h"
#include "Common/MTerm.h"
#include "object/CArchive.h"
#include "object/MLogFile.h"

#include <QBuffer>
#include <QGuiApplication>
#include <memory>

namespace {

void use(const MPrintable& p)
{
    p.markupText(0);
    p.markupText(1);
    p.measure();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        applicationLog().setMinimumLevel(4);
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    if (size == 0)
        return 0;
    const int which = data[0] % 5;
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    try {
        switch (which) {
        case 0: {
            MNumber n;
            ar >> n;
            use(n);
            break;
        }
        case 1: {
            MTerm term;
            ar >> term;
            term.normalize();
            term.plainText();
            use(term);
            break;
        }
        case 2: {
            MExpression e;
            ar >> e;
            e.plainText();
            use(e);
            break;
        }
        case 3:
        case 4: {
            std::unique_ptr<CObject> object(ar.readObjectChecked(
                which == 3 ? RUNTIME_CLASS(MMathObject) : RUNTIME_CLASS(MMathList), true));
            if (auto* p = dynamic_cast<MPrintable*>(object.get()))
                use(*p);
            if (object)
                object->serializeToByteArray();
            break;
        }
        }
    } catch (const MException&) {
    }
    return 0;
}
