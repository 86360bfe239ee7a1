/*
 * Implements the topic index records. An entry owns the sub-entries that addChild allocates and
 * frees them in its destructor. The sort functions order entries, and separately each entry's
 * children, by a stable, locale-aware comparison of titles.
 */
#include "catalogue/MTopicEntry.h"

#include <algorithm>

MTopicSubEntry::MTopicSubEntry(const QString& title, const CString& className)
    : title(title), className(className)
{
}

MTopicEntry::MTopicEntry(const QString& title, const CString& className)
    : title(title), className(className)
{
}

MTopicEntry::~MTopicEntry()
{
    // The members go after this body in reverse order: the list, then the
    // class name, then the title.
    deleteTopicSubEntries(children.cbegin(), children.cend());
}

void MTopicEntry::addChild(const QString& title, const CString& className)
{
    // The new sub-entry belongs to this entry, and the destructor deletes it through
    // deleteTopicSubEntries.
    children.append(new MTopicSubEntry(title, className));
}

void deleteTopicSubEntries(QList<MTopicSubEntry*>::const_iterator begin,
                           QList<MTopicSubEntry*>::const_iterator end)
{
    for (auto it = begin; it != end; ++it)
        delete *it; // deleting null does nothing
}

bool topicTitleLess(const MTopicEntry* a, const MTopicEntry* b)
{
    // Only a negative result counts as less, so equal titles compare false both ways, which
    // std::stable_sort needs in order to keep their added order.
    return QString::localeAwareCompare(a->title, b->title) < 0;
}

bool topicTitleLess(const MTopicSubEntry* a, const MTopicSubEntry* b)
{
    return QString::localeAwareCompare(a->title, b->title) < 0;
}

void sortTopicEntries(QList<MTopicEntry*>& entries)
{
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const MTopicEntry* a, const MTopicEntry* b) { return topicTitleLess(a, b); });
}

void sortTopicSubEntries(QList<MTopicSubEntry*>& children)
{
    std::stable_sort(
        children.begin(), children.end(),
        [](const MTopicSubEntry* a, const MTopicSubEntry* b) { return topicTitleLess(a, b); });
}
