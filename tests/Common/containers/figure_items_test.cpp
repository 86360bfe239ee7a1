// The seams through which the math core holds and reads objects of higher
// layers: figure items (kinds 608, 708, 1208) behind the figure interface,
// and the registered readers of markup tags. This program links no figure
// layer, so a stand-in takes the place of a number line here.

#include "container_support.h"

#include "Common/MFigureItem.h"
#include "Common/containers/MarkupTagReaders.h"
#include "object/CArchive.h"
#include "object/MException.h"

#include <gtest/gtest.h>

#include <memory>

namespace figure_items_test {

namespace {

// A stand-in registered under the number line's class name: a width and a
// flag for the answer colouring.
class StandInLineGraph : public CObject, public MPrintable, public MFigureItem
{
public:
    static CRuntimeClass record;
    static CObject* create() { return new StandInLineGraph; }
    CRuntimeClass* GetRuntimeClass() const override { return &record; }

    explicit StandInLineGraph(qint32 w = 0) : width(w) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << width;
        else
            ar >> width;
    }
    MExtent draw(QPainter*, CPoint&, bool) const override { return MExtent(width, 100, 100); }

    CObject& figureObject() override { return *this; }
    const CObject& figureObject() const override { return *this; }
    const MPrintable& figurePrintable() const override { return *this; }
    MFigureItem* copyFigure() const override { return new StandInLineGraph(width); }
    bool figureEquals(const MFigureItem& other) const override
    {
        const auto* o = dynamic_cast<const StandInLineGraph*>(&other);
        return o && o->width == width;
    }
    MExtent drawInTextLine(QPainter*, CPoint& position, bool measureOnly) const override
    {
        if (!measureOnly)
            position.x += width;
        return MExtent(width, 100, 100);
    }
    void markFigureAsAnswer() override { answer = true; }

    qint32 width;
    bool answer = false;
};
CRuntimeClass StandInLineGraph::record("MLineGraph", "CObject", &StandInLineGraph::create, 1);

// A derived class of the stand-in: an item holds a copy of its base class.
class DerivedLineGraph : public StandInLineGraph
{
public:
    static CRuntimeClass record;
    static CObject* create() { return new DerivedLineGraph; }
    CRuntimeClass* GetRuntimeClass() const override { return &record; }
    using StandInLineGraph::StandInLineGraph;
    void Serialize(CArchive& ar) override
    {
        StandInLineGraph::Serialize(ar);
        qint32 extra = 7;
        if (ar.IsStoring())
            ar << extra;
        else
            ar >> extra;
    }
};
CRuntimeClass DerivedLineGraph::record("DerivedLineGraph", "MLineGraph", &DerivedLineGraph::create,
                                       1);

// Registered under the older graph's name, but no figure.
class NotAFigure : public CObject
{
public:
    static CRuntimeClass record;
    static CObject* create() { return new NotAFigure; }
    CRuntimeClass* GetRuntimeClass() const override { return &record; }
};
CRuntimeClass NotAFigure::record("MGraph", "CObject", &NotAFigure::create, 1);

QByteArray itemRecord(qint32 kind, qint32 body)
{
    return RecordBytes().i32(3).i32(kind).i32(body).i32(0).i32(0).i32(400).i32(0).i32(0).bytes();
}

} // namespace

TEST(FigureItems, AnItemHoldsTheClassItsRecordReadsBack)
{
    EXPECT_STREQ(MMathObject::figureClassName(MMathObject::ShapeKind), "MShape");
    EXPECT_STREQ(MMathObject::figureClassName(MMathObject::GraphKind), "MGraph");
    EXPECT_STREQ(MMathObject::figureClassName(MMathObject::LineGraphKind), "MLineGraph");
    EXPECT_EQ(MMathObject::figureClassName(MMathObject::TextKind), nullptr);

    MMathObject item(MMathObject::LineGraphKind, new DerivedLineGraph(300));
    ASSERT_EQ(item.kind(), MMathObject::LineGraphKind);
    EXPECT_EQ(item.figure()->figureObject().GetRuntimeClass(), &StandInLineGraph::record)
        << "a derived object is held as a copy of the record's class";
    const QByteArray bytes = storeObject(item);
    EXPECT_EQ(bytes, itemRecord(MMathObject::LineGraphKind, 300));
    MMathObject read;
    loadObject(bytes, read);
    EXPECT_TRUE(read == item);
    EXPECT_EQ(storeObject(read), bytes);

    // A kind that holds no such object, or no object, gives an empty item.
    EXPECT_EQ(MMathObject(MMathObject::TextKind, new StandInLineGraph(1)).kind(),
              MMathObject::Empty);
    EXPECT_EQ(MMathObject(MMathObject::ShapeKind, nullptr).kind(), MMathObject::Empty);
}

TEST(FigureItems, TheItemAsksItsObject)
{
    MMathObject item(MMathObject::LineGraphKind, new StandInLineGraph(250));
    EXPECT_EQ(str(item.plainText()), "(LINE GRAPH)");
    EXPECT_EQ(str(item.toMarkup()), "Internal error 76.");
    EXPECT_EQ(str(item.mathJaxText(0)), "Internal error 76.");
    EXPECT_EQ(item.fingerprint(), 708);
    EXPECT_FALSE(item.holdsMath());
    EXPECT_FALSE(item.hasMarkupForm());
    EXPECT_FALSE(item.isEditable());
    EXPECT_FALSE(item.isIllegal());
    EXPECT_FALSE(item.containsGraphic());
    double value = 0;
    EXPECT_FALSE(item.maxValue(value));
    EXPECT_EQ(item.measure().width(), 250);

    const MMathObject copy(item);
    EXPECT_TRUE(copy == item);
    EXPECT_NE(copy.figure(), item.figure()) << "a deep copy";
    EXPECT_FALSE(copy == MMathObject(MMathObject::LineGraphKind, new StandInLineGraph(251)));
    item.setAnswerMode();
    EXPECT_TRUE(static_cast<StandInLineGraph*>(item.figure())->answer);

    MMathList list;
    list.adopt(new MMathObject(copy));
    list.add(textItem(" after"));
    EXPECT_EQ(list.measure().width(), 250 + MMathList(textItem(" after")).measure().width());
}

TEST(FigureItems, ARecordIsReadOnlyIntoAFigureOfItsClass)
{
    // The shape's class is not linked into this program.
    MMathObject kept("kept");
    EXPECT_THROW(loadObject(itemRecord(MMathObject::ShapeKind, 0), kept), MArchiveUnknownClass);
    // The older graph's name is registered by an object that is no figure.
    EXPECT_THROW(loadObject(itemRecord(MMathObject::GraphKind, 0), kept), MArchiveWrongClass);
    // A record cut short.
    EXPECT_THROW(loadObject(itemRecord(MMathObject::LineGraphKind, 5).left(10), kept),
                 MArchiveException);
    EXPECT_EQ(str(kept.plainText()), "kept");
}

namespace {

CString g_order;

bool firstReader(MMathList& list, const CString& tag)
{
    g_order += "1";
    if (trimTag(tag).CompareNoCase("[first]") != 0)
        return false;
    list.add(MMathObject("FIRST"));
    return true;
}

bool secondReader(MMathList& list, const CString& tag)
{
    g_order += "2";
    if (trimTag(tag).Left(7).CompareNoCase("[first") != 0 &&
        trimTag(tag).Left(8).CompareNoCase("[second ") != 0)
        return false;
    // A reader may read markup itself.
    list.parseMarkup("second:" + trimTag(tag).Mid(8, trimTag(tag).GetLength() - 9));
    return true;
}

} // namespace

TEST(FigureItems, RegisteredReadersTakeTagsInOrderBeforeTypedMath)
{
    // Registered out of order, and twice.
    registerMarkupTagReader(kFigureTagOrder, secondReader);
    registerMarkupTagReader(kPiecewiseTagOrder, firstReader);
    registerMarkupTagReader(kPiecewiseTagOrder, firstReader);

    g_order = CString();
    MMathList list;
    list.parseMarkup("a [ First ] b [second [x+1]] c [x+2]");
    EXPECT_EQ(str(g_order), "1121212") << "the tag inside the second is offered too";
    ASSERT_EQ(list.getCount(), 7);
    EXPECT_EQ(str(list.getAt(1)->plainText()), "FIRST");
    EXPECT_EQ(str(list.getAt(3)->plainText()), "second:");
    EXPECT_EQ(list.getAt(4)->kind(), MMathObject::ExpressionKind) << "read by the reader";
    EXPECT_EQ(list.getAt(6)->kind(), MMathObject::ExpressionKind) << "no reader took it";

    // Without the figure layer a figure tag is typed math, never a figure.
    MMathList line;
    line.parseMarkup("[line AB]");
    ASSERT_EQ(line.getCount(), 1);
    EXPECT_NE(line.getAt(0)->kind(), MMathObject::ShapeKind);
}

} // namespace figure_items_test
