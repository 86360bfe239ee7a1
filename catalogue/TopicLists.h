#pragma once

#include "catalogue/FixedTable.h"

#include <QList>
#include <QString>

struct MTopicEntry;

// The two topic lists of the topic dock, as fixed data: "Suggested Order"
// (the chapter list, in the authors' order) and "Index Order" (the
// alphabetical index, in which one generator may stand under several
// catchwords). Each row pairs a title with the registered class name of the
// generator that makes the topic's question sets; the catalogue names
// generators only by these names and includes none of their headers. A row
// whose class name is empty is a heading or a blank spacer and opens nothing;
// so does a row whose class is not registered (yet).
//
// Titles are the source texts of the translation context "MainWindow"
// (marked with QT_TRANSLATE_NOOP, UTF-8). The shell passes every title
// through MainWindow::tr (no disambiguation, count -1) and the class name to
// CRuntimeClass::FromName through MainWindow::makeTopicItem.
//
// How the shell walks them:
//
//     void MainWindow::buildChapterList()
//     {
//         for (const MTopicRow& row : chapterListRows()) {
//             const QString title = tr(row.title);
//             chapterItems.append(row.level == 0 ? makeTopicItem(title, row.className)
//                                                : makeIndentedTopicItem(title, row.className));
//         }
//     }
//
//     void MainWindow::buildTopicIndex()
//     {
//         appendTopicIndexEntries(topicEntries, [](const char* text) { return tr(text); });
//     }
//
// MainWindow::fillTopicIndex then sorts the entries with sortTopicEntries,
// and each entry's children with sortTopicSubEntries, before it makes the
// rows and deletes the entries (MTopicEntry.h).

struct MTopicRow
{
    // Chapter list: 0 a chapter heading (MainWindow::makeTopicItem), 1 a topic
    // or the blank row that closes a chapter (MainWindow::makeIndentedTopicItem).
    // Index: 0 a top-level entry, 1 a sub-entry of the entry above it.
    int level;
    const char* title;     // "" only for a blank row
    const char* className; // "" for a heading or a blank row
};

// The 136 rows of the chapter list in display order: per chapter its heading,
// its topics and one blank row. The list is shown as it stands, unsorted.
MFixedTable<MTopicRow> chapterListRows();

// The 325 rows of the alphabetical index in creation order: each top-level
// entry followed by its sub-entries. The order shown is the sorted one.
MFixedTable<MTopicRow> topicIndexRows();

// Turns a source title into the displayed one.
using MTitleTranslator = QString (*)(const char* sourceText);

// Appends one new MTopicEntry per top-level row of the index, in creation
// order, with its sub-entries added through MTopicEntry::addChild; every
// title passes through translate. The caller owns the entries.
void appendTopicIndexEntries(QList<MTopicEntry*>& entries, MTitleTranslator translate);
