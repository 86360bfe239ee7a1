#pragma once

#include "catalogue/MTopicEntry.h"
#include "catalogue/TopicLists.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

// What MainWindow::tr does with a title of the topic lists.
inline QString translateTitle(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// One row of "Index Order" as the shell shows it.
struct ShownIndexRow
{
    QString title;
    CString className;
    bool indented;
};

// The rows of "Index Order" in the order MainWindow::fillTopicIndex makes
// them: entries sorted, each followed by its sorted sub-entries.
inline std::vector<ShownIndexRow> shownIndexRows()
{
    QList<MTopicEntry*> entries;
    appendTopicIndexEntries(entries, &translateTitle);
    sortTopicEntries(entries);
    std::vector<ShownIndexRow> rows;
    while (!entries.isEmpty()) {
        MTopicEntry* entry = entries.takeFirst();
        sortTopicSubEntries(entry->children);
        rows.push_back({entry->title, entry->className, false});
        for (const MTopicSubEntry* child : entry->children)
            rows.push_back({child->title, child->className, true});
        delete entry;
    }
    return rows;
}
