/*
 * Keeps one process-wide table of MInkBox values keyed by byte arrays, with every access made
 * under a single mutex.
 */
#include "util/core/InkCache.h"

#include "object/MMutexLocker.h"

#include <QHash>
#include <QMutex>

namespace {

struct Table
{
    QMutex mutex;
    QHash<QByteArray, MInkBox> boxes;
    // The summed size of all stored keys; this is the measure that bounds the table.
    qint64 keyBytes = 0;
};

Table& table()
{
    static Table shared;
    return shared;
}

} // namespace

namespace inkcache {

bool find(const QByteArray& key, MInkBox& box)
{
    // An empty key is never stored, so it can never be found.
    if (key.isEmpty())
        return false;
    Table& t = table();
    const MMutexLocker<QMutex> lock(&t.mutex);
    const auto it = t.boxes.constFind(key);
    if (it == t.boxes.constEnd())
        return false;
    box = it.value();
    return true;
}

void store(const QByteArray& key, const MInkBox& box)
{
    if (key.isEmpty() || key.size() > kMaxKeyBytes)
        return;
    Table& t = table();
    const MMutexLocker<QMutex> lock(&t.mutex);
    // When another key would pass kMaxTableBytes, the whole table is emptied first.
    if (t.keyBytes + key.size() > kMaxTableBytes) {
        t.boxes.clear();
        t.keyBytes = 0;
    }
    // Replacing the box of a key already present adds no key bytes.
    if (!t.boxes.contains(key))
        t.keyBytes += key.size();
    t.boxes.insert(key, box);
}

int size()
{
    Table& t = table();
    const MMutexLocker<QMutex> lock(&t.mutex);
    return t.boxes.size();
}

void clear()
{
    Table& t = table();
    const MMutexLocker<QMutex> lock(&t.mutex);
    t.boxes.clear();
    t.keyBytes = 0;
}

} // namespace inkcache
