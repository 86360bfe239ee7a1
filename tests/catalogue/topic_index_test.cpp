/*
 * Checks the topic index built by appendTopicIndexEntries, both as built and unsorted and as shown
 * after sorting. BuiltIndex holds the unsorted entries for tests of structure and counts, while
 * shownIndexRows from catalogue_support gives the sorted rows, each entry followed by its indented
 * sub-entries. The helpers titlesUnder and indexOf read those rows so the sort tests can compare
 * positions. Counts and class uses are also checked against chapterListRows and the class
 * manifest, so adding or moving a topic means updating the pinned numbers here.
 */
#include "catalogue/ClassManifest.h"
#include "catalogue/MTopicEntry.h"
#include "catalogue/TopicLists.h"

#include "catalogue_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace topic_index_test {

namespace {

// The index as MainWindow::buildTopicIndex leaves it, before sorting.
struct BuiltIndex
{
    // Fills the list with titles passed through translateTitle and leaves it unsorted, so the
    // order below is the order of appending.
    BuiltIndex() { appendTopicIndexEntries(entries, &translateTitle); }
    // The entries are owned raw pointers; copying is disabled so no two BuiltIndex objects can
    // delete the same entries.
    ~BuiltIndex() { qDeleteAll(entries); }
    BuiltIndex(const BuiltIndex&) = delete;
    BuiltIndex& operator=(const BuiltIndex&) = delete;

    // Linear search that returns the first entry with the title, or null when there is none;
    // top-level titles are unique, so the first match is the only one.
    const MTopicEntry* find(const QString& title) const
    {
        for (const MTopicEntry* entry : entries) {
            if (entry->title == title)
                return entry;
        }
        return nullptr;
    }

    QList<MTopicEntry*> entries;
};

// Finds the first top-level row with the heading and collects the indented rows after it up to the
// next top-level row. For rows Area, (Heron's Formula), (Of triangles using trig), Basics, the
// result for "Area" is the two indented titles. A missing heading or one with no sub-entries gives
// an empty list.
std::vector<QString> titlesUnder(const std::vector<ShownIndexRow>& rows, const QString& heading)
{
    std::vector<QString> titles;
    auto it = std::find_if(rows.begin(), rows.end(), [&](const ShownIndexRow& row) {
        return !row.indented && row.title == heading;
    });
    if (it == rows.end())
        return titles;
    for (++it; it != rows.end() && it->indented; ++it)
        titles.push_back(it->title);
    return titles;
}

int indexOf(const std::vector<QString>& titles, const QString& title)
{
    auto it = std::find(titles.begin(), titles.end(), title);
    // Gives -1 for a title that is absent, otherwise its position.
    return it == titles.end() ? -1 : int(it - titles.begin());
}

} // namespace

TEST(TopicIndex, EntriesHeadingsAndSubEntries)
{
    BuiltIndex index;
    ASSERT_EQ(index.entries.size(), 81);
    int headings = 0, topics = 0, topicsWithChildren = 0, children = 0;
    int largest = 0;
    std::set<QString> topTitles;
    for (const MTopicEntry* entry : index.entries) {
        const int count = entry->children.size();
        children += count;
        largest = std::max(largest, count);
        EXPECT_TRUE(topTitles.insert(entry->title).second) << entry->title.toStdString();
        // An entry without a class is a heading, which exists only to hold sub-entries.
        if (entry->className.IsEmpty()) {
            ++headings;
            EXPECT_GE(count, 1) << entry->title.toStdString();
        } else if (count == 0) {
            ++topics;
        } else {
            ++topicsWithChildren;
        }
        std::set<QString> childTitles;
        for (const MTopicSubEntry* child : entry->children) {
            EXPECT_FALSE(child->className.IsEmpty()) << child->title.toStdString();
            EXPECT_TRUE(childTitles.insert(child->title).second)
                << entry->title.toStdString() << " / " << child->title.toStdString();
        }
    }
    EXPECT_EQ(headings, 43);
    EXPECT_EQ(topics, 36);
    // The two topics that have sub-entries are the laws of cosines and sines, as the next test
    // shows.
    EXPECT_EQ(topicsWithChildren, 2);
    EXPECT_EQ(children, 244);
    // 81 entries and 244 sub-entries give 325, the size of topicIndexRows, so each entry and each
    // sub-entry is one row there.
    EXPECT_EQ(index.entries.size() + children, 325);
    EXPECT_EQ(topicIndexRows().size(), 325);
    EXPECT_EQ(largest, 23);
    EXPECT_EQ(index.find("Trigonometry")->children.size(), 23);
    EXPECT_EQ(index.find("Vectors")->children.size(), 21);
    EXPECT_EQ(index.find("Polynomial functions")->children.size(), 17);
}

TEST(TopicIndex, LawsOfSinesAndCosinesAreTopicsWithSubEntries)
{
    BuiltIndex index;
    const MTopicEntry* cosines = index.find("Law of Cosines");
    ASSERT_NE(cosines, nullptr);
    EXPECT_EQ(cosines->className, "MLawOfCosinesGeneratorTRV");
    ASSERT_EQ(cosines->children.size(), 3);
    // Unsorted, the sub-entries keep the order in which they were appended.
    EXPECT_EQ(cosines->children[0]->title, "Finding angles and sides");
    EXPECT_EQ(cosines->children[1]->title, "Finding area");
    EXPECT_EQ(cosines->children[2]->title, "Heron's Formula");
    const MTopicEntry* sines = index.find("Law of Sines");
    ASSERT_NE(sines, nullptr);
    EXPECT_EQ(sines->className, "MLawOfSinesGeneratorTRV");
    EXPECT_EQ(sines->children.size(), 2);
}

TEST(TopicIndex, ClassesItNames)
{
    std::map<std::string, int> uses;
    std::map<std::string, int> subTitleUses;
    for (const MTopicRow& row : topicIndexRows()) {
        if (*row.className)
            ++uses[row.className];
        // Level 1 rows are sub-entries; their titles repeat under different headings.
        if (row.level == 1)
            ++subTitleUses[row.title];
    }
    EXPECT_EQ(uses.size(), 164u);

    // Every chapter-list topic but four (Cramer's Rule, and three parents
    // that the index offers only through their preset sub-kinds), every
    // preset sub-kind, and the custom questions.
    std::set<std::string> chapterClasses;
    for (const MTopicRow& row : chapterListRows()) {
        if (*row.className)
            chapterClasses.insert(row.className);
    }
    std::set<std::string> missing;
    for (const std::string& name : chapterClasses) {
        if (!uses.count(name))
            missing.insert(name);
    }
    EXPECT_EQ(missing,
              (std::set<std::string>{"MCramersRuleTRVGenerator", "MPolarComplexNumbersGenerator",
                                     "MVectorBasicsGenerator", "MVectorDiagramGenerator"}));
    int subKinds = 0;
    for (const MClassManifestEntry& entry : classManifest()) {
        if (entry.presetSubKind) {
            ++subKinds;
            EXPECT_TRUE(uses.count(entry.name)) << entry.name;
        }
    }
    EXPECT_EQ(subKinds, 59);
    EXPECT_EQ(uses.count("MCustomQuestionGenerator"), 1u);
    // 108 chapter-list classes less the 4 missing, plus 59 sub-kinds, plus the custom questions,
    // give the 164 classes counted above.
    EXPECT_EQ(int(uses.size()), int(chapterClasses.size() - missing.size()) + subKinds + 1);

    // One class can open several rows; four of these six are the polar curves checked last.
    EXPECT_EQ(uses["MPolarGraphingGenerator"], 6);
    EXPECT_EQ(uses["MHeronsFormulaGeneratorTRV"], 5);
    EXPECT_EQ(uses["MPolarComplexNumbersPowerGenerator"], 4);
    EXPECT_EQ(uses["MPropertiesParabolaTRVGenerator"], 4);
    EXPECT_EQ(uses["MCofunctionOddEvenIdentitiesGenerator"], 4);
    EXPECT_EQ(subTitleUses["Graphing"], 7);
    EXPECT_EQ(subTitleUses["Complex numbers"], 5);
}

TEST(TopicIndex, TitlesAreAsciiButOne)
{
    for (const MTopicRow& row : topicIndexRows()) {
        const QString title = translateTitle(row.title);
        const bool ascii =
            std::all_of(title.begin(), title.end(), [](QChar c) { return c.unicode() < 0x80; });
        // Exactly one title has a character outside ASCII, and it is the escaped title that the
        // last test also finds.
        EXPECT_EQ(ascii, title != QString::fromUtf8("Lima\xC3\xA7ons")) << row.title;
    }
}

TEST(TopicIndex, SortedRowsKeepEachEntryWithItsSubEntries)
{
    // Sorted as the shell shows it: entries by title, each followed by its own sorted sub-entries.
    const std::vector<ShownIndexRow> rows = shownIndexRows();
    ASSERT_EQ(rows.size(), 325u);
    std::vector<QString> top;
    for (const ShownIndexRow& row : rows) {
        if (!row.indented)
            top.push_back(row.title);
    }
    ASSERT_EQ(top.size(), 81u);

    // The moves the sort makes in every locale.
    EXPECT_LT(indexOf(top, "Induction"), indexOf(top, "Integrals, indefinite"));
    EXPECT_LT(indexOf(top, "Inequalities"), indexOf(top, "Integrals, indefinite"));

    const auto area = titlesUnder(rows, "Area");
    EXPECT_EQ(area, (std::vector<QString>{"Heron's Formula", "Of triangles using trig"}));

    const auto complex = titlesUnder(rows, "Complex numbers");
    // The two titles part at their second letter, u against x, so no locale can reorder them.
    EXPECT_LT(indexOf(complex, "Euler's Formula"), indexOf(complex, "Exponential form"));

    const auto trig = titlesUnder(rows, "Trigonometry");
    const int inverse = indexOf(trig, "Inverse trig functions");
    ASSERT_GE(inverse, 0);
    // Guards the two lookups that follow so that they stay inside the list.
    ASSERT_LT(inverse + 2, int(trig.size()));
    // The laws appear under Trigonometry as sub-entries as well as at the top level.
    EXPECT_EQ(trig[size_t(inverse) + 1], "Law of Cosines");
    EXPECT_EQ(trig[size_t(inverse) + 2], "Law of Sines");
    EXPECT_LT(indexOf(trig, "Sum and Difference Identities"),
              indexOf(trig, "Sum-to-Product Identities"));

    const auto vectors = titlesUnder(rows, "Vectors");
    // The digit comes before the letter t in the locale comparison, so 3D sorts first.
    EXPECT_LT(indexOf(vectors, "In 3D space"), indexOf(vectors, "In the coordinate plane"));

    // The law rows carry their own class and keep their sub-entries.
    auto cosines = std::find_if(rows.begin(), rows.end(), [](const ShownIndexRow& row) {
        // Matches only the top-level row, since "Law of Cosines" is also a sub-entry under
        // Trigonometry.
        return !row.indented && row.title == "Law of Cosines";
    });
    ASSERT_NE(cosines, rows.end());
    EXPECT_EQ(cosines->className, "MLawOfCosinesGeneratorTRV");
    EXPECT_EQ(
        titlesUnder(rows, "Law of Cosines"),
        (std::vector<QString>{"Finding angles and sides", "Finding area", "Heron's Formula"}));
}

TEST(TopicIndex, FourPolarCurvesOpenTheSameGenerator)
{
    BuiltIndex index;
    for (const char* title : {"Lemniscates", "Roses", "Spirals"}) {
        const MTopicEntry* entry = index.find(title);
        ASSERT_NE(entry, nullptr) << title;
        EXPECT_EQ(entry->className, "MPolarGraphingGenerator");
        // These curves are plain topics: a class of their own and no sub-entries.
        EXPECT_TRUE(entry->children.isEmpty());
    }
    // The escaped title has to be found as UTF-8, which the comparison of QString titles needs.
    const MTopicEntry* limacons = index.find(QString::fromUtf8("Lima\xC3\xA7ons"));
    ASSERT_NE(limacons, nullptr);
    EXPECT_EQ(limacons->className, "MPolarGraphingGenerator");
}

} // namespace topic_index_test
