#include "catalogue/MTopicEntry.h"

#include <gtest/gtest.h>

#include <memory>

namespace topic_entry_test {

TEST(TopicEntry, OwnsItsSubEntries)
{
    // Run under the leak checker: deleting the entry frees every sub-entry.
    auto entry = std::make_unique<MTopicEntry>("Area", CString());
    entry->addChild("Of triangles using trig", "MLawOfSinesAreaGeneratorTRV");
    entry->addChild("Heron's Formula", "MHeronsFormulaGeneratorTRV");
    ASSERT_EQ(entry->children.size(), 2);
    EXPECT_EQ(entry->children[1]->title, "Heron's Formula");
    EXPECT_EQ(entry->children[1]->className, "MHeronsFormulaGeneratorTRV");
    entry.reset();

    MTopicEntry leaf("Continuity", "MContinuityTRGenerator");
    EXPECT_TRUE(leaf.children.isEmpty());
}

TEST(TopicEntry, DeletingSubEntriesSkipsNulls)
{
    // Run under the address and leak checkers: each real sub-entry is freed
    // once, a null is passed over, and the list is left to its owner.
    QList<MTopicSubEntry*> children = {new MTopicSubEntry("a", "A"), nullptr,
                                       new MTopicSubEntry("b", "B")};
    const QList<MTopicSubEntry*> before = children;
    deleteTopicSubEntries(children.cbegin(), children.cend());
    EXPECT_EQ(children, before);
    children.clear();

    // Only the given range goes.
    QList<MTopicSubEntry*> some = {new MTopicSubEntry("c", "C"), new MTopicSubEntry("d", "D")};
    deleteTopicSubEntries(some.cbegin() + 1, some.cend());
    ASSERT_NE(some.first(), nullptr);
    EXPECT_EQ(some.first()->title, "c");
    deleteTopicSubEntries(some.cbegin(), some.cbegin() + 1);

    // An entry holding a null among its sub-entries still frees the others.
    auto entry = std::make_unique<MTopicEntry>("Heading", CString());
    entry->children.append(nullptr);
    entry->addChild("child", "MChild");
    ASSERT_EQ(entry->children.size(), 2);
    EXPECT_EQ(entry->children.at(1)->className, "MChild");
    entry.reset();
}

TEST(TopicEntry, TitleOrderIsStrictAndStable)
{
    MTopicEntry self("Vectors", CString());
    EXPECT_FALSE(topicTitleLess(&self, &self));
    MTopicSubEntry child("Graphing", "MGraph");
    EXPECT_FALSE(topicTitleLess(&child, &child));

    // Equal titles keep the order in which they were added.
    QList<MTopicEntry*> entries = {
        new MTopicEntry("Series", "MSecond"), new MTopicEntry("Graphing", "MFirst"),
        new MTopicEntry("Series", "MThird"), new MTopicEntry("Angles", CString()),
        new MTopicEntry("Series", "MFourth")};
    sortTopicEntries(entries);
    QStringList titles;
    QList<CString> seriesOrder;
    for (const MTopicEntry* entry : entries) {
        titles << entry->title;
        if (entry->title == "Series")
            seriesOrder << entry->className;
    }
    EXPECT_EQ(titles, (QStringList{"Angles", "Graphing", "Series", "Series", "Series"}));
    EXPECT_EQ(seriesOrder, (QList<CString>{"MSecond", "MThird", "MFourth"}));
    qDeleteAll(entries);

    MTopicEntry parent("Roots", CString());
    parent.addChild("Of unity", "MB");
    parent.addChild("Complex numbers", "MA");
    parent.addChild("Of unity", "MC");
    sortTopicSubEntries(parent.children);
    EXPECT_EQ(parent.children[0]->className, "MA");
    EXPECT_EQ(parent.children[1]->className, "MB");
    EXPECT_EQ(parent.children[2]->className, "MC");
}

} // namespace topic_entry_test
