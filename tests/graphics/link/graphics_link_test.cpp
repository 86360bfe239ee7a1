// A program that links the figure layer but names none of its symbols, as
// the document layer's programs do: the classes of the graph items are
// created by name and the markup tag readers are registered, or documents
// and question texts would read differently there.

#include "Common/MFigureItem.h"
#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "object/CObject.h"
#include "support/object_archive.h"

#include <gtest/gtest.h>

#include <memory>

namespace graphics_link_test {

TEST(GraphicsLink, GraphItemsAreCreatedByName)
{
    for (int kind : {MMathObject::GraphKind, MMathObject::LineGraphKind, MMathObject::ShapeKind}) {
        const char* name = MMathObject::figureClassName(kind);
        SCOPED_TRACE(name);
        const CRuntimeClass* record = CRuntimeClass::FromName(name);
        ASSERT_NE(record, nullptr) << "the figure layer's registrations were dropped";
        std::unique_ptr<CObject> object(record->CreateObject());
        auto* figure = dynamic_cast<MFigureItem*>(object.get());
        ASSERT_NE(figure, nullptr);
        object.release();
        const MMathObject item(kind, figure);
        ASSERT_EQ(item.kind(), kind);
        const QByteArray bytes = storeObject(item);
        MMathObject back;
        ASSERT_TRUE(tryLoadObject(bytes, back));
        EXPECT_EQ(back.kind(), kind);
        EXPECT_EQ(storeObject(back), bytes);
    }
}

TEST(GraphicsLink, MarkupTagReadersAreRegistered)
{
    struct Case
    {
        const char* markup;
        const char* written;
    };
    const Case cases[] = {
        {"[piecewise [ 1 ] if [x < 0]]", "[piecewise function [ 1 ] if [x < 0]]"},
        {"[segment AB]", "[segment AB]"},
    };
    for (const Case& c : cases) {
        MMathList list;
        list.setMarkup(c.markup, 8640, nullptr);
        ASSERT_EQ(list.getCount(), 1) << c.markup;
        EXPECT_EQ(list.getAt(0)->kind(), MMathObject::ShapeKind) << c.markup;
        EXPECT_EQ(list.toMarkup(), c.written);
    }
}

} // namespace graphics_link_test
