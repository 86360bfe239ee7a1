// Opens arbitrary bytes as a document file, the way the program opens a file
// a teacher picked: the older layouts first, then the current one. The first
// byte chooses the form of the rest: even, a whole file; odd, a document
// body that is compressed and framed here first, so that the fuzzer reaches
// the body behind the file's checksum.
//
// A document that opens is used as the page view would use it (measured,
// page 1 drawn, hit-tested) and saved; what it saved must open again and
// save the same bytes. Then every set makes a question from the options it
// read, which must end (the topics of this build are linked).

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MPreferences.h"
#include "document/MQuestion.h"
#include "object/CArchive.h"
#include "object/MLogFile.h"
#include "util/core/TwipsPainter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace {

// The document's messages are expected here; nothing is shown.
class QuietReporter : public MDocumentReporter
{
public:
    void warning(const QString&, const QString&) override {}
    void readOnlyNotice() override {}
};

QByteArray framed(const QByteArray& body)
{
    const QByteArray compressed = qCompress(body);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    ar << MDocument::kMagic1 << MDocument::kMagic2 << MDocument::kMagic3 << MDocument::kMagic4
       << MDocument::kFileVersion << quint32(2)
       << quint16(qChecksum(compressed.constData(), uint(compressed.size())))
       << qint32(compressed.size());
    ar.Write(compressed.constData(), compressed.size());
    ar.Close();
    return buffer.data();
}

bool open(MDocument& document, const QByteArray& bytes)
{
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    return document.loadFromDevice(&buffer);
}

void use(MDocument& document)
{
    document.measureLength(true, false);
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    setupTwipsPainter(&painter, 0, 0.05);
    document.renderPage(&painter, 1);
    painter.end();
    CRect rect;
    MQuestion* question = nullptr;
    document.questionAt(1, CPoint(2000, -2000), &rect, &question);
    document.headingHit(1, CPoint(1000, -800), &rect);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        applicationLog().setMinimumLevel(4);
        auto* application = new QGuiApplication(argc, argv);
        static QuietReporter reporter;
        appContext().setReporter(&reporter);
        return application;
    }();
    (void)app;
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const QByteArray file = (data[0] & 1) ? framed(rest) : rest;

    MDocument document;
    document.reset();
    if (!open(document, file))
        return 0;
    use(document);
    const QByteArray saved = document.toByteArray();
    MDocument again;
    again.reset();
    if (!open(again, saved)) {
        std::fprintf(stderr, "a saved document does not open again\n");
        std::abort();
    }
    if (again.toByteArray() != saved) {
        std::fprintf(stderr, "a saved document saves differently once reopened\n");
        std::abort();
    }
    for (int i = 0; i < again.setCount(); ++i)
        delete again.setAt(i)->produceQuestion();
    return 0;
}
