// Reads arbitrary bytes as stored figure records: an element style, each of
// the nine figure leaves, a shape, a line-segment figure, a polygon, a
// triangle, every named figure and solid and the three-dimensional axes, a
// math item or a math list that may hold figure items, or any object with
// its class tag as a shape's list holds it.
// Whatever was read is used as a page would use it (measured, painted on a
// small image, hashed, compared, copied), and must then save, read back from
// what it saved, and save again to the same bytes.

#include "graphics/elements/MElementStyle.h"
#include "object/CArchive.h"
#include "object/MLogFile.h"
#include "support/figure_samples.h"

#include <QBuffer>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QByteArray save(CObject& object)
{
    return object.serializeToByteArray();
}

[[noreturn]] void fail(const char* what, const QByteArray& bytes, const QByteArray& again = {})
{
    std::fprintf(stderr, "fuzz_figure_records: %s; record written: %s; read back and written: %s\n",
                 what, bytes.toHex().constData(), again.toHex().constData());
    std::abort();
}

// Used, then saved: the bytes must not change by use, and must read back
// into a fresh object of the class that saves them again unchanged.
void useAndCheck(CObject& object)
{
    const QByteArray before = save(object);
    if (auto* figure = dynamic_cast<const MGeometryElement*>(&object))
        useFigure(*figure);
    if (auto* list = dynamic_cast<const MMathList*>(&object))
        useFigureList(*list);
    if (auto* item = dynamic_cast<const MMathObject*>(&object))
        useFigureList(MMathList(*item));
    const QByteArray after = save(object);
    if (after != before)
        fail("using a record changed what it saves", before, after);
    std::unique_ptr<CObject> again(object.GetRuntimeClass()->CreateObject());
    try {
        QByteArray copy(after);
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        again->Serialize(ar);
    } catch (const MException&) {
        fail("a written record does not read back", after);
    }
    const QByteArray second = save(*again);
    if (second != after)
        fail("a record read back saves differently", after, second);
}

const CRuntimeClass* const kClasses[] = {
    RUNTIME_CLASS(MElementStyle),
    RUNTIME_CLASS(MSimpleLineSegment),
    RUNTIME_CLASS(MSimpleCircle),
    RUNTIME_CLASS(MSimpleEllipse),
    RUNTIME_CLASS(MSimpleArc),
    RUNTIME_CLASS(MSimpleBezierFigure),
    RUNTIME_CLASS(MSimplePolygon),
    RUNTIME_CLASS(MSimplePolyLine),
    RUNTIME_CLASS(MLabel),
    RUNTIME_CLASS(MPointElement),
    RUNTIME_CLASS(MShape),
    RUNTIME_CLASS(MLineSegment),
    RUNTIME_CLASS(MPolygon),
    RUNTIME_CLASS(MTriangle),
    RUNTIME_CLASS(MArc),
    RUNTIME_CLASS(MCircle),
    RUNTIME_CLASS(MRectangle),
    RUNTIME_CLASS(MSquare),
    RUNTIME_CLASS(MParallelogram),
    RUNTIME_CLASS(MRhombus),
    RUNTIME_CLASS(MTrapezoid),
    RUNTIME_CLASS(MQuadrilateral),
    RUNTIME_CLASS(MKite),
    RUNTIME_CLASS(MPolyLine),
    RUNTIME_CLASS(MBezierFigure),
    RUNTIME_CLASS(MSpiral),
    RUNTIME_CLASS(MParallelAndTransversal),
    RUNTIME_CLASS(MPrism),
    RUNTIME_CLASS(MPyramid),
    RUNTIME_CLASS(MRectangularPrism),
    RUNTIME_CLASS(MRectangularPyramid),
    RUNTIME_CLASS(MTriangularPrismEx),
    RUNTIME_CLASS(MRectangularPrismEx),
    RUNTIME_CLASS(MPolygonPrismEx),
    RUNTIME_CLASS(MTriangularPyramidEx),
    RUNTIME_CLASS(MRectangularPyramidEx),
    RUNTIME_CLASS(MPolygonPyramidEx),
    RUNTIME_CLASS(MCone),
    RUNTIME_CLASS(MCylinder),
    RUNTIME_CLASS(MSphere),
    RUNTIME_CLASS(M3DGraph),
    RUNTIME_CLASS(MMathObject),
    RUNTIME_CLASS(MMathList),
};
constexpr size_t kClassCount = sizeof(kClasses) / sizeof(kClasses[0]);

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
    const size_t pick = data[0] % (kClassCount + 1);
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<CObject> object;
    try {
        CArchive ar(&buffer, CArchive::load);
        if (pick == kClassCount) {
            // Any object with its class tag, as a shape's children are read.
            object.reset(ar.readObjectChecked(nullptr, true));
        } else {
            object.reset(kClasses[pick]->CreateObject());
            object->Serialize(ar);
        }
    } catch (const MException&) {
        return 0;
    }
    if (object)
        useAndCheck(*object);
    return 0;
}
