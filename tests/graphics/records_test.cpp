// The records of every figure class: a built figure saves, loads and saves
// again to the same bytes; a stored figure is read the way a document holds
// it (with its class tag). Every prefix is refused with an MException; a
// damaged byte is refused or gives a figure that is usable and saves and
// reads back; the hostile shapes of the issue list stay harmless.

#include "object/CArchive.h"
#include "object/MException.h"
#include "support/figure_samples.h"
#include "support/object_archive.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace records_test {

namespace {

// A fresh object of the record's class, read from the bytes written by its
// Serialize (without class tag).
std::unique_ptr<CObject> readInto(const CRuntimeClass* cls, const QByteArray& bytes)
{
    // CreateObject gives a default object of the class, and loadObject fills it from the record;
    // loadObject throws on bad input, as the later EXPECT_THROW checks rely on.
    std::unique_ptr<CObject> object(cls->CreateObject());
    loadObject(bytes, *object);
    return object;
}

// WriteObject writes the class tag before the record, unlike storeObject; the archive is closed
// before the buffer's bytes are taken.
QByteArray tagged(const CObject* object)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    ar.WriteObject(object);
    ar.Close();
    return buffer.data();
}

// The bytes are copied so the buffer gets its own array, and the object returned is of whatever
// class the tag names.
std::unique_ptr<CObject> readTagged(const QByteArray& bytes)
{
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    std::unique_ptr<CObject> object(ar.readObjectChecked(nullptr, true));
    ar.Close();
    return object;
}

// A point record is an i32 of 1 followed by x and y as raw 8-byte doubles, 20 bytes in all.
QByteArray pointRecord(double x, double y)
{
    QByteArray bytes = RecordBytes().i32(1).bytes();
    bytes.append(reinterpret_cast<const char*>(&x), 8);
    bytes.append(reinterpret_cast<const char*>(&y), 8);
    return bytes;
}

} // namespace

TEST(FigureRecords, TheSegmentRecordByteForByte)
{
    const MSimpleLineSegment segment(1.5, -2, 300, 0.25, "");
    QByteArray expected = RecordBytes().i32(1).i8(0).bytes(); // element part, empty name
    expected += RecordBytes().i32(2).i32(0).i32(10).i32(0x2000).i32(255).bytes();
    expected += RecordBytes().i32(1).bytes();
    expected += pointRecord(1.5, -2);
    expected += pointRecord(300, 0.25);
    // 69 = element part 5 (i32 + empty name byte) + style part 20 + 4 + two points of 20 each.
    ASSERT_EQ(expected.size(), 69);
    EXPECT_EQ(storeObject(segment), expected);
}

TEST(FigureRecords, EveryClassRoundTripsByteForByte)
{
    for (const auto& figure : sampleFigures()) {
        SCOPED_TRACE(figure->GetRuntimeClass()->className().constData());
        const QByteArray first = storeObject(*figure);
        // The stored bytes are read back into a fresh object of the same class and saved again;
        // the second save must match the first exactly.
        const std::unique_ptr<CObject> again = readInto(figure->GetRuntimeClass(), first);
        EXPECT_EQ(storeObject(*again), first);
        const auto* element = dynamic_cast<const MGeometryElement*>(again.get());
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->hashKey(), figure->hashKey());
        // Shapes are compared with isEqual and leaf figures with isEqualLeaf, after the hash-key
        // check.
        if (const MShape* shape = figure->asShape())
            EXPECT_TRUE(shape->isEqual(element->asShape()));
        else
            EXPECT_TRUE(figure->isEqualLeaf(*element));

        // With the class tag, as a list of a document holds it.
        const std::unique_ptr<CObject> read = readTagged(tagged(figure.get()));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetRuntimeClass(), figure->GetRuntimeClass());
        EXPECT_EQ(storeObject(*read), first);
    }
    // A style record on its own must also round-trip byte for byte.
    MElementStyle style(0x123456, 17, 0x1103);
    EXPECT_EQ(storeObject(*readInto(style.GetRuntimeClass(), storeObject(style))),
              storeObject(style));
}

TEST(FigureRecords, EveryPrefixIsRefused)
{
    for (const auto& figure : sampleFigures()) {
        SCOPED_TRACE(figure->GetRuntimeClass()->className().constData());
        const QByteArray bytes = storeObject(*figure);
        // n runs from 0 to size - 1, so every strict prefix, including the empty one, must be
        // refused.
        for (int n = 0; n < bytes.size(); ++n) {
            std::unique_ptr<CObject> object(figure->GetRuntimeClass()->CreateObject());
            ASSERT_FALSE(tryLoadObject(bytes.left(n), *object)) << "prefix of " << n;
        }
    }
}

TEST(FigureRecords, DamagedBytesAreRefusedOrHarmless)
{
    int loaded = 0;
    int refused = 0;
    for (const auto& figure : sampleFigures()) {
        SCOPED_TRACE(figure->GetRuntimeClass()->className().constData());
        const QByteArray bytes = storeObject(*figure);
        // Every byte of a small record, an even spread over a large one (the
        // fuzz target covers the rest).
        const int step = bytes.size() / 300 + 1;
        for (int i = 0; i < bytes.size(); i += step) {
            {
                QByteArray damaged = bytes;
                // Flips all eight bits of one byte.
                damaged[i] = char(~damaged[i]);
                std::unique_ptr<CObject> object(figure->GetRuntimeClass()->CreateObject());
                if (!tryLoadObject(damaged, *object)) {
                    ++refused;
                    continue;
                }
                ++loaded;
                const auto* element = dynamic_cast<const MGeometryElement*>(object.get());
                ASSERT_NE(element, nullptr);
                // The record is saved before useFigure, so using a figure loaded from damaged
                // bytes must not change what it saves.
                const QByteArray saved = storeObject(*object);
                useFigure(*element);
                ASSERT_EQ(storeObject(*object), saved) << "using changed byte " << i;
                std::unique_ptr<CObject> again(figure->GetRuntimeClass()->CreateObject());
                ASSERT_TRUE(tryLoadObject(saved, *again)) << "byte " << i;
                ASSERT_EQ(storeObject(*again), saved) << "byte " << i;
            }
        }
    }
    // Both counts must be non-zero, so the sweep exercises both the refusal path and the load
    // path.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
}

TEST(FigureRecords, ALabelInFirstPlaceIsNoSegment)
{
    // Stores a line segment whose first child is a label, with the real segment second. The read
    // object must report no segment, add no arrows, have length 0 and save back unchanged.
    MLineSegment hostile("");
    hostile.addElement(new MLabel("x", MPoint(0, 0), 68, ""));
    hostile.addElement(new MSimpleLineSegment(0, 0, 10, 10, "second"));
    const QByteArray bytes = storeObject(hostile);
    MLineSegment read;
    ASSERT_TRUE(tryLoadObject(bytes, read));
    EXPECT_EQ(read.segment(), nullptr);
    EXPECT_EQ(read.addArrows(1, true), nullptr);
    EXPECT_EQ(read.length(), 0);
    useFigure(read);
    EXPECT_EQ(storeObject(read), bytes);
}

TEST(FigureRecords, PolygonsNeedTheirSides)
{
    const MTriangle triangle(3, 4, 5, 1, "T");
    const QByteArray bytes = storeObject(triangle);
    // The vertex count closes the record.
    auto withCount = [&](qint32 n) {
        QByteArray b = bytes;
        // The last four bytes, the vertex count, are overwritten with n.
        b.replace(b.size() - 4, 4, RecordBytes().i32(n).bytes());
        return b;
    };
    MTriangle read;
    EXPECT_TRUE(tryLoadObject(withCount(2), read));
    EXPECT_EQ(read.vertexCount(), 2);
    // Counts above 3, negative counts and the i32 minimum are refused. The triangle keeps its name
    // and its 3 vertices, so a failed load leaves the target as it was.
    for (qint32 bad : {5, 4, -1, std::numeric_limits<qint32>::min()}) {
        MTriangle refused(3, 4, 5, 1, "kept");
        EXPECT_THROW(loadObject(withCount(bad), refused), MArchiveException) << bad;
        EXPECT_STREQ(refused.name().constData(), "kept");
        EXPECT_EQ(refused.vertexCount(), 3);
    }
    // Sides that are not line-segment figures.
    MPolygon fake("fake");
    fake.addElement(new MSimpleLineSegment(0, 0, 1, 1, ""));
    QByteArray fakeBytes = storeObject(fake);
    // The count is set to 1 to match the single side, so the refusal comes only from the class of
    // that side.
    fakeBytes.replace(fakeBytes.size() - 4, 4, RecordBytes().i32(1).bytes());
    MPolygon polygon;
    EXPECT_THROW(loadObject(fakeBytes, polygon), MArchiveWrongClass);
}

TEST(FigureRecords, OnlyFigureElementsAreChildren)
{
    // A point is an archived object, but not a figure element.
    MShape shape("s");
    shape.addElement(new MSimpleLineSegment(0, 0, 1, 1, ""));
    QByteArray bytes = storeObject(shape);
    const QByteArray segment = tagged(shape.elementAt(0));
    MPoint point(1, 2);
    const QByteArray pointBytes = tagged(&point);
    // Finds the child's tagged bytes inside the shape record and swaps in a tagged point; the
    // position must be past the start for the replacement to hit a child.
    const int at = bytes.indexOf(segment);
    ASSERT_GT(at, 0);
    bytes.replace(at, segment.size(), pointBytes);
    MShape read("kept");
    EXPECT_THROW(loadObject(bytes, read), MArchiveWrongClass);
    EXPECT_STREQ(read.name().constData(), "kept");
}

TEST(FigureRecords, DeepShapesAreRefused)
{
    // Builds a chain of depth nested shapes with one point element at the bottom; the returned
    // pointer owns the whole chain.
    auto nest = [](int depth) {
        auto* outer = new MShape("0");
        MShape* at = outer;
        for (int i = 1; i < depth; ++i)
            at = static_cast<MShape*>(at->addElement(new MShape("n")));
        at->addElement(new MPointElement(1, 1, "bottom"));
        return std::unique_ptr<MShape>(outer);
    };
    MShape read;
    // Depth 100 loads, and the chain still has its single leaf.
    EXPECT_TRUE(tryLoadObject(storeObject(*nest(100)), read));
    EXPECT_EQ(read.leafCount(), 1);
    // Reading would refuse it, so saving does.
    EXPECT_THROW(storeObject(*nest(300)), MArchiveTooDeepToSave);
    // The depth counter must be back at 0 after the throw, so later archive work starts from zero
    // depth.
    EXPECT_EQ(MArchiveDepthGuard::currentDepth(), 0);
    EXPECT_EQ(read.leafCount(), 1);
}

TEST(FigureRecords, FarAndBrokenCoordinatesStayHarmless)
{
    const double far = 1e12;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The values are 1e12 on each side, 1e148 and NaN; only NaN must give no extent and zero size,
    // but every figure must save and load back to the same bytes.
    for (double v : {far, -far, 1e148, nan}) {
        SCOPED_TRACE(v);
        std::vector<std::unique_ptr<MGeometryElement>> figures;
        figures.emplace_back(new MSimpleLineSegment(0, 0, v, v, ""));
        figures.emplace_back(new MSimpleCircle(v, 0, v, ""));
        figures.emplace_back(new MSimpleEllipse(MPoint(v, 0), v, v, ""));
        figures.emplace_back(new MSimpleArc(MPoint(0, v), v, 0, 90, "", false));
        auto* arc = new MSimpleArc(MPoint(0, 0), 100, 0, 90, "", false);
        // Only the end angle is broken here, while the centre and radius stay ordinary.
        arc->endAngle = v;
        figures.emplace_back(arc);
        auto* bezier = new MSimpleBezierFigure("");
        bezier->appendSegment(MPoint(0, 0), MPoint(v, v), MPoint(-v, v), MPoint(v, 0));
        figures.emplace_back(bezier);
        auto* polygon = new MSimplePolygon(1, "");
        polygon->addPoint(MPoint(0, 0));
        polygon->addPoint(MPoint(v, 0));
        polygon->addPoint(MPoint(0, v));
        figures.emplace_back(polygon);
        figures.emplace_back(new MPointElement(v, v, ""));
        figures.emplace_back(new MLabel("far", MPoint(v, v), 68, ""));
        figures.emplace_back(new MLineSegment(0, 0, v, 1, "far"));
        for (const auto& figure : figures) {
            // Dotted and wide: the toolkit would dash a far figure forever.
            figure->style().setLineStyle(2).setWidth(32767);
            useFigure(*figure);
            int minX, maxX, minY, maxY;
            // Whatever extent results, the figure must then save and load back exactly, below.
            const bool measured = figure->getExtent(0, 0, minX, maxX, minY, maxY, true);
            if (std::isnan(v)) {
                // Not finite: no extent, nothing painted, saved back unchanged.
                EXPECT_FALSE(measured) << figure->GetRuntimeClass()->className().constData();
                EXPECT_EQ(figure->getSize(), CSize(0, 0));
            }
            const QByteArray bytes = storeObject(*figure);
            std::unique_ptr<CObject> again(figure->GetRuntimeClass()->CreateObject());
            ASSERT_TRUE(tryLoadObject(bytes, *again));
            EXPECT_EQ(storeObject(*again), bytes);
        }
    }
}

TEST(FigureRecords, AListOfFigureItemsSavesAndLoadsByteForByte)
{
    const MMathList list = sampleFigureList();
    const QByteArray bytes = storeObject(list);
    MMathList read;
    loadObject(bytes, read);
    EXPECT_EQ(storeObject(read), bytes);
    EXPECT_TRUE(read == list);
    ASSERT_EQ(read.getCount(), list.getCount());
    for (int i = 0; i < read.getCount(); ++i) {
        const MMathObject* item = read.getAt(i);
        // Each shape item must come back as exactly MShape, not as a subclass.
        if (item->kind() == MMathObject::ShapeKind) {
            EXPECT_EQ(item->shape()->GetRuntimeClass(), RUNTIME_CLASS(MShape)) << i;
        }
    }
    // Every prefix is refused and leaves the list as it was.
    const int step = bytes.size() / 400 + 1;
    for (int n = 0; n < bytes.size(); n += step) {
        MMathList kept;
        kept.add(MMathObject("kept"));
        ASSERT_FALSE(tryLoadObject(bytes.left(n), kept)) << n;
        // A refused prefix must leave the existing single item in place.
        ASSERT_EQ(kept.getCount(), 1);
    }
}

} // namespace records_test
