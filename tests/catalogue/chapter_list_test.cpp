#include "catalogue/ClassManifest.h"
#include "catalogue/TopicLists.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace chapter_list_test {

namespace {

bool isBlank(const MTopicRow& row)
{
    return row.level == 1 && QByteArray(row.title).isEmpty() && QByteArray(row.className).isEmpty();
}

bool isChapter(const MTopicRow& row)
{
    return row.level == 0 && !QByteArray(row.title).isEmpty() &&
           QByteArray(row.className).isEmpty();
}

bool isTopic(const MTopicRow& row)
{
    return row.level == 1 && !QByteArray(row.title).isEmpty() &&
           !QByteArray(row.className).isEmpty();
}

} // namespace

TEST(ChapterList, RowsInDisplayOrder)
{
    const auto rows = chapterListRows();
    ASSERT_EQ(rows.size(), 136);
    EXPECT_TRUE(isChapter(rows[0]));
    EXPECT_STREQ(rows[0].title, "Functions");
    // Eight topics of the first chapter, then its blank row.
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(isTopic(rows[i])) << i;
    EXPECT_TRUE(isBlank(rows[9]));
    EXPECT_TRUE(isBlank(rows[135]));
}

TEST(ChapterList, EachChapterIsHeadingTopicsAndOneBlankRow)
{
    // The chapters in the authors' order, with how many topics each has.
    const std::vector<std::pair<std::string, int>> chapters = {
        {"Functions", 8},
        {"Power, Polynomial, and Rational Functions", 9},
        {"Exponential and Logarithmic Expressions", 12},
        {"Trigonometry", 17},
        {"Parametric Equations", 2},
        {"Polar Coordinates", 5},
        {"Vectors", 4},
        {"Three-Dimensional Vectors", 4},
        {"Matrices and Systems", 7},
        {"Conic Sections", 9},
        {"Discrete Mathematics", 6},
        {"Probability", 5},
        {"Sequences and Series", 8},
        {"Introduction to Calculus", 12},
    };
    const auto rows = chapterListRows();
    int at = 0;
    for (const auto& [title, topics] : chapters) {
        ASSERT_LT(at, rows.size());
        ASSERT_TRUE(isChapter(rows[at])) << "row " << at;
        EXPECT_EQ(rows[at].title, title);
        for (int i = 1; i <= topics; ++i)
            EXPECT_TRUE(isTopic(rows[at + i])) << title << " topic " << i;
        EXPECT_TRUE(isBlank(rows[at + topics + 1])) << title;
        at += topics + 2;
    }
    EXPECT_EQ(at, rows.size());
}

TEST(ChapterList, EveryTopicOpensItsOwnRegisteredGenerator)
{
    std::set<std::string> classes;
    std::map<std::string, int> titleCount;
    for (const MTopicRow& row : chapterListRows()) {
        if (!isTopic(row))
            continue;
        classes.insert(row.className);
        ++titleCount[row.title];
        // A topic generator of a family: not a sub-kind, not a document class.
        const MClassManifestEntry* entry = findManifestEntry(row.className);
        ASSERT_NE(entry, nullptr) << row.className;
        EXPECT_FALSE(entry->presetSubKind) << row.className;
        EXPECT_GE(int(entry->home), int(MClassHome::Trigonometry)) << row.className;
    }
    EXPECT_EQ(classes.size(), 108u);
    // Titles repeat across chapters, each time with a generator of its own.
    EXPECT_EQ(titleCount["Operations"], 4);
    EXPECT_EQ(titleCount["Inverses"], 2);
    EXPECT_EQ(titleCount["Basics"], 2);
}

TEST(ChapterList, TitlesAreTheirOwnTranslationSources)
{
    // Without an installed translation MainWindow::tr gives the source text;
    // a blank row's empty title stays empty.
    for (const MTopicRow& row : chapterListRows()) {
        const QString shown = QCoreApplication::translate("MainWindow", row.title);
        EXPECT_EQ(shown, QString::fromUtf8(row.title));
        EXPECT_EQ(shown.isEmpty(), isBlank(row));
    }
}

} // namespace chapter_list_test
