#pragma once

#include "object/CString.h"

#include <QList>
#include <QString>

// The records of the alphabetical topic index. The shell's index builder
// creates one MTopicEntry per catchword, sorts the entries and their
// sub-entries by title, turns them into list rows and deletes them; an entry
// lives only while the index rows are made.

// One indented row under an entry: a title and the registered class name of
// the generator it opens.
struct MTopicSubEntry
{
    MTopicSubEntry(const QString& title, const CString& className);

    QString title;     // already translated
    CString className; // a registered class name; never empty in the index
};

// One top-level entry of the index. An empty class name makes it a heading
// that opens nothing. The entry owns its sub-entries.
struct MTopicEntry
{
    MTopicEntry(const QString& title, const CString& className);
    ~MTopicEntry();
    MTopicEntry(const MTopicEntry&) = delete;
    MTopicEntry& operator=(const MTopicEntry&) = delete;

    // Appends a new sub-entry with copies of both.
    void addChild(const QString& title, const CString& className);

    QString title;                   // already translated
    CString className;               // empty for a heading
    QList<MTopicSubEntry*> children; // in the order added; owned
};

// Deletes every sub-entry in [begin, end); null pointers are skipped. The
// list itself is left to the caller.
void deleteTopicSubEntries(QList<MTopicSubEntry*>::const_iterator begin,
                           QList<MTopicSubEntry*>::const_iterator end);

// The index order: the titles under the platform's locale-aware comparison.
// Where titles differ first in a space, in punctuation or in case, the
// locale's rules decide.
bool topicTitleLess(const MTopicEntry* a, const MTopicEntry* b);
bool topicTitleLess(const MTopicSubEntry* a, const MTopicSubEntry* b);

// Stable sorts by topicTitleLess: entries with equal titles keep the order
// in which they were added.
void sortTopicEntries(QList<MTopicEntry*>& entries);
void sortTopicSubEntries(QList<MTopicSubEntry*>& children);
