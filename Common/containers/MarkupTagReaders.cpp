#include "Common/containers/MarkupTagReaders.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

struct Entry
{
    int order;
    MarkupTagReader reader;
};

// Constant-initialised, so registrations from any static initialiser find it
// ready; the list itself is made on the first registration.
std::mutex g_lock;

std::vector<Entry>& entries()
{
    static std::vector<Entry> list;
    return list;
}

} // namespace

void registerMarkupTagReader(int order, MarkupTagReader reader)
{
    if (!reader)
        return;
    std::lock_guard<std::mutex> guard(g_lock);
    std::vector<Entry>& list = entries();
    for (const Entry& e : list) {
        if (e.reader == reader)
            return;
    }
    // After every entry of the same or a lower order: equal orders keep the
    // order of registration.
    const auto at = std::upper_bound(list.begin(), list.end(), order,
                                     [](int o, const Entry& e) { return o < e.order; });
    list.insert(at, Entry{order, reader});
}

bool readTagWithRegisteredReaders(MMathList& list, const CString& tag)
{
    // A snapshot, so that a reader may read markup (and so reach here) again
    // without holding the lock.
    std::vector<Entry> readers;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        readers = entries();
    }
    for (const Entry& e : readers) {
        if (e.reader(list, tag))
            return true;
    }
    return false;
}
