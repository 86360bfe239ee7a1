// Figures inside math items (kind 1208) and math lists: an item holds a
// plain shape, so its record reads back what it wrote; the item's queries
// ask the figure.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "graphics/elements/MLabel.h"
#include "graphics/elements/MPointElement.h"
#include "graphics/elements/MSimpleLineSegment.h"
#include "graphics/shapes/MLineSegment.h"
#include "graphics/shapes/MTriangle.h"
#include "object/MException.h"
#include "support/object_archive.h"

#include <gtest/gtest.h>

#include <memory>

namespace shape_items_test {

namespace {

// A line-segment figure with an arrow and a label, marked by its markup.
MLineSegment* markedSegment()
{
    auto* figure = new MLineSegment(0, 0, 600, 0, "AB");
    figure->addArrowAtPoint2(0.5, false);
    figure->addElement(new MLabel("AB", MPoint(0, 0), 0x11, ""));
    figure->setName("");
    figure->setManualEditName("[segment AB]");
    figure->setAlignment(3);
    figure->style().setColor(0x00FF00, 100);
    return figure;
}

} // namespace

TEST(ShapeItems, AnItemHoldsAPlainCopyOfADerivedFigure)
{
    const std::unique_ptr<MLineSegment> original(markedSegment());
    for (const MMathObject& item :
         {MMathObject(*original), MMathObject(static_cast<MShape*>(markedSegment()))}) {
        ASSERT_EQ(item.kind(), MMathObject::ShapeKind);
        const MShape* held = item.shape();
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->GetRuntimeClass(), RUNTIME_CLASS(MShape));
        EXPECT_EQ(held->name(), original->name());
        EXPECT_TRUE(held->style().isEqual(original->style()));
        EXPECT_EQ(held->alignment(), 3);
        ASSERT_EQ(held->elementCount(), original->elementCount());
        EXPECT_TRUE(held->isEqual(original.get()));

        // What is written is what is read.
        const QByteArray bytes = storeObject(item);
        MMathObject read;
        loadObject(bytes, read);
        EXPECT_EQ(storeObject(read), bytes);
        EXPECT_TRUE(read == item);
        EXPECT_EQ(read.shape()->elementCount(), held->elementCount());
    }
    // A plain shape is adopted as it is.
    auto* plain = new MShape("plain");
    const MMathObject adopted(plain);
    EXPECT_EQ(adopted.shape(), plain);
}

TEST(ShapeItems, TheItemAnswersFromItsFigure)
{
    MMathObject item(static_cast<MShape*>(markedSegment()));
    EXPECT_STREQ(item.plainText().constData(), "(Shape)");
    EXPECT_EQ(item.fingerprint(), 1208);
    EXPECT_STREQ(item.toMarkup().constData(), "[segment AB]");
    EXPECT_TRUE(item.hasMarkupForm());
    EXPECT_TRUE(item.isEditable());
    EXPECT_FALSE(item.holdsMath());
    EXPECT_TRUE(item.hasMarkupText(0));
    EXPECT_FALSE(item.isIllegal());
    EXPECT_TRUE(item.containsGraphic());
    EXPECT_STREQ(item.markupText(0).constData(), "") << "an item's own markup is its math's";
    EXPECT_NE(item.mathJaxText(0).Find("\\overline{AB}"), -1) << item.mathJaxText(0).constData();
    EXPECT_EQ(item.children(), item.shape()->children());

    // A figure of labels and dots draws no figure.
    auto* labels = new MShape("only labels");
    labels->addElement(new MLabel("x", MPoint(0, 0), 68, ""));
    labels->addElement(new MPointElement(0, 0, ""));
    MMathList list;
    list.add(labels);
    EXPECT_FALSE(list.containsGraphic());
    EXPECT_EQ(list.getShape(), labels);
    list.add(static_cast<MShape*>(markedSegment()));
    EXPECT_TRUE(list.containsGraphic());
    EXPECT_EQ(list.getShape(), nullptr) << "two items";

    // The answer key's red; an open dot's white fill stays.
    auto* dots = new MShape("dots");
    dots->addElement(new MSimpleLineSegment(0, 0, 100, 0, ""));
    auto* open = new MPointElement(0, 0, "");
    open->style().setColor(0xFFFEFE, 128);
    dots->addElement(open);
    MMathObject answer(dots);
    answer.setAnswerMode();
    EXPECT_EQ(dots->elementAt(0)->style().colorBGR(), 0x0000F0);
    EXPECT_EQ(open->style().colorBGR(), 0xFFFEFE);
}

TEST(ShapeItems, AnInlineFigureMeasuresAsItPaints)
{
    MMathList line;
    line.add(MMathObject("x "));
    line.add(static_cast<MShape*>(markedSegment()));
    line.add(MMathObject(" y"));
    const MExtent measured = line.measure();
    const MExtent figure =
        MMathList(MMathObject(*std::unique_ptr<MLineSegment>(markedSegment()))).measure();
    EXPECT_EQ(measured.width(), MMathList(MMathObject("x ")).measure().width() + figure.width() +
                                    MMathList(MMathObject(" y")).measure().width());
    EXPECT_GT(figure.width(), 600);
}

TEST(ShapeItems, ADerivedFigureWrittenByHandIntoAnItemIsHarmless)
{
    // Bytes an item would write if it held the line-segment figure itself:
    // the figure's record ends in a schema word that a plain shape leaves.
    const std::unique_ptr<MLineSegment> figure(markedSegment());
    QByteArray record = RecordBytes().i32(3).i32(MMathObject::ShapeKind).bytes();
    record += storeObject(*figure);
    record += RecordBytes().i32(0).i32(0).i32(400).i32(0).i32(0).bytes();
    // One item, then a text item after it.
    MMathList written;
    written.add(MMathObject("first"));
    written.add(MMathObject("after"));
    QByteArray bytes = storeObject(written);
    const QByteArray firstItem = storeObject(MMathObject("first"));
    const int at = bytes.indexOf(firstItem);
    ASSERT_GT(at, 0);
    bytes.replace(at, firstItem.size(), record);

    MMathList kept;
    kept.add(MMathObject("kept"));
    // The list's bytes go out of step and the list is refused whole.
    EXPECT_FALSE(tryLoadObject(bytes, kept));
    ASSERT_EQ(kept.getCount(), 1);
    EXPECT_STREQ(kept.getAt(0)->plainText().constData(), "kept");
}

} // namespace shape_items_test
