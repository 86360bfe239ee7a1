// Reads arbitrary bytes as stored figure records: an element style, each of
// the nine figure leaves, a shape, a line-segment figure, a polygon, a
// triangle, every named figure and solid and the three-dimensional axes, a
// coordinate plane, the older function graph and its features, the number
// line, a conic section of each kind (asked for its values and drawn on a
// square graph), a polar grid with its curves (stored as the shape it is;
// seeds polar_grid_*), a math item or a math list that may hold figure
// items, or
// any object with its class tag as a shape's list holds it; or as a
// teacher's stored graph line or list of them, which is then drawn on a
// plane. Whatever was read is used as a page would use it (measured, painted
// on a small image, hashed, compared, copied), and must then save, read back
// from what it saved, and save again to the same bytes.

#include "graphics/elements/MElementStyle.h"
#include "graphics/graphs/MGraph.h"
#include "graphics/graphs/MGraphFeature.h"
#include "graphics/graphs/MLineGraph.h"
#include "graphics/plane/MUserGraphElement.h"
#include "object/CArchive.h"
#include "object/MLogFile.h"
#include "support/conic_use.h"
#include "support/figure_samples.h"
#include "support/object_archive.h"

#include <QBuffer>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>

namespace {

QByteArray save(CObject& object)
{
    return object.serializeToByteArray();
}

// What a page does with the older graphs it read: measure and paint them in a
// line of text.
void usePrintable(const MPrintable& printable)
{
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    setupTwipsPainter(&painter, 0, 0.05);
    CPoint position(0, -200);
    printable.draw(&painter, position, true);
    printable.draw(&painter, position, false);
    printable.children();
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
    if (auto* conic = dynamic_cast<const MConicSection*>(&object))
        useConic(*conic);
    else if (auto* figure = dynamic_cast<const MGeometryElement*>(&object))
        useFigure(*figure);
    else if (auto* list = dynamic_cast<const MMathList*>(&object))
        useFigureList(*list);
    else if (auto* item = dynamic_cast<const MMathObject*>(&object))
        useFigureList(MMathList(*item));
    else if (auto* printable = dynamic_cast<const MPrintable*>(&object))
        usePrintable(*printable);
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
    RUNTIME_CLASS(MGeometryGraph),
    RUNTIME_CLASS(MGraph),
    RUNTIME_CLASS(MGraphFunction),
    RUNTIME_CLASS(MVerticalLine),
    RUNTIME_CLASS(MGraphPoint),
    RUNTIME_CLASS(MLineGraph),
    RUNTIME_CLASS(MParabola),
    RUNTIME_CLASS(MHyperbola),
    RUNTIME_CLASS(MEllipse),
    RUNTIME_CLASS(MConicCircle),
};
constexpr size_t kClassCount = sizeof(kClasses) / sizeof(kClasses[0]);

// The stored lines of a teacher's graph: read, saved the same, drawn on a
// plane that then saves and reads back.
template <class T> void readGraphLines(const QByteArray& bytes)
{
    T lines;
    if (!tryLoadObject(bytes, lines))
        return;
    const QByteArray written = storeObject(lines);
    T again;
    if (!tryLoadObject(written, again))
        fail("stored graph lines do not read back", written);
    if (storeObject(again) != written)
        fail("stored graph lines read back save differently", written, storeObject(again));
    MGeometryGraph plane(-10, 10, -10, 10, 1440, 1440, 0, 0, 0, 0, CString(), 1, 1, 0);
    if constexpr (std::is_same_v<T, MUserGraphElementList>) {
        // A handful of lines is what a teacher's graph holds.
        for (int i = 0; i < qMin(lines.count(), 4); ++i)
            plane.drawUserGraphElement(lines.elementAt(i), nullptr);
    } else {
        plane.drawUserGraphElement(&lines, nullptr);
    }
    useAndCheck(plane);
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
    const size_t pick = data[0] % (kClassCount + 3);
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    if (pick == kClassCount + 1) {
        readGraphLines<MUserGraphElement>(bytes);
        return 0;
    }
    if (pick == kClassCount + 2) {
        readGraphLines<MUserGraphElementList>(bytes);
        return 0;
    }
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
