#pragma once

#include "util/core/MExtent.h"

#include <QFont>
#include <QHash>

#include <atomic>
#include <cstddef>
#include <cstring>
#include <thread>
#include <type_traits>

// A measured extent with what it was measured under (the key: font, options,
// notation). Drawing fills it from const calls, and pages drawn on several
// threads may share one object, so two threads can measure one object at
// once, each in its own font, while a third copies it.
//
// The cache is an atomic snapshot: the key, the extent and a valid flag are
// kept in atomic words with a version that is odd while a writer fills them.
// A reader copies the words and keeps the copy only if the version was even
// and unchanged around it, so it finds either nothing or one whole
// measurement under its own key, never the extent of one measurement under
// the key of another, nor a half-written one. Readers never write, so
// threads that measure a shared object do not contend for it; a writer that
// finds another writer at work leaves the cache to it.
template <class Key> class MLayoutCache
{
public:
    MLayoutCache() = default;
    // A copy made while a writer is at work starts empty, which is always
    // right. Most objects are never measured: an empty cache copies as no
    // work at all.
    MLayoutCache(const MLayoutCache& other)
    {
        Entry entry;
        if (other.holdsEntry() && other.read(entry) && entry.valid)
            write(entry, true);
    }
    // The target is being assigned to, so no other thread uses it.
    MLayoutCache& operator=(const MLayoutCache& other)
    {
        if (this == &other)
            return *this;
        // Simplification assigns terms over and over, almost all of them
        // never measured: two empty caches assign as no work at all.
        Entry entry;
        if (other.holdsEntry() && other.read(entry) && entry.valid)
            write(entry, true);
        else if (holdsEntry())
            write(Entry(), true);
        return *this;
    }

    // The extent measured under `key`, when that is what the cache holds.
    bool find(const Key& key, MExtent& extent) const
    {
        Entry entry;
        if (!read(entry) || !entry.valid || !(entry.key == key))
            return false;
        extent = entry.extent;
        return true;
    }

    void store(const Key& key, const MExtent& extent) const
    {
        Entry entry;
        entry.valid = true;
        entry.key = key;
        entry.extent = extent;
        write(entry, false);
    }

    void invalidate() const
    {
        // Most changes are to objects that were never measured.
        if (holdsEntry())
            write(Entry(), true);
    }

    bool isValid() const
    {
        Entry entry;
        readSettled(entry);
        return entry.valid;
    }

    // The last extent stored, whatever its key; an empty one before any.
    MExtent extent() const
    {
        Entry entry;
        readSettled(entry);
        return entry.extent;
    }

    void swap(MLayoutCache& other)
    {
        MLayoutCache mine(*this);
        *this = other;
        other = mine;
    }

private:
    struct Entry
    {
        bool valid = false;
        Key key{};
        MExtent extent;
    };
    static_assert(std::is_trivially_copyable<Entry>::value, "an entry is copied word by word");
    static constexpr size_t kWords = (sizeof(Entry) + sizeof(quint32) - 1) / sizeof(quint32);

    // A valid entry is held, or a writer is at work. The flag leads the
    // words, so one word tells.
    bool holdsEntry() const
    {
        static_assert(offsetof(Entry, valid) == 0, "the flag is the first byte of the words");
        if ((m_version.load(std::memory_order_relaxed) & 1u) != 0)
            return true;
        const quint32 first = m_words[0].load(std::memory_order_relaxed);
        bool valid;
        std::memcpy(&valid, &first, sizeof valid);
        return valid;
    }

    // A consistent copy of the words; false when a writer was at work.
    bool read(Entry& entry) const
    {
        const quint32 before = m_version.load(std::memory_order_acquire);
        if ((before & 1u) != 0)
            return false;
        quint32 words[kWords];
        for (size_t i = 0; i < kWords; ++i)
            words[i] = m_words[i].load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (m_version.load(std::memory_order_relaxed) != before)
            return false;
        std::memcpy(static_cast<void*>(&entry), words, sizeof(Entry));
        return true;
    }

    void readSettled(Entry& entry) const
    {
        while (!read(entry))
            std::this_thread::yield();
    }

    // Writes the entry unless another writer is at work; `always` waits for
    // that writer instead (an invalidation must not be lost).
    void write(const Entry& entry, bool always) const
    {
        quint32 version = m_version.load(std::memory_order_relaxed);
        for (;;) {
            if ((version & 1u) == 0 &&
                m_version.compare_exchange_strong(version, version + 1, std::memory_order_acquire,
                                                  std::memory_order_relaxed))
                break;
            if (!always)
                return;
            std::this_thread::yield();
            version = m_version.load(std::memory_order_relaxed);
        }
        // A reader that sees any word written below sees the odd version
        // too (the fences pair through the words).
        std::atomic_thread_fence(std::memory_order_release);
        quint32 words[kWords] = {};
        std::memcpy(words, static_cast<const void*>(&entry), sizeof(Entry));
        for (size_t i = 0; i < kWords; ++i)
            m_words[i].store(words[i], std::memory_order_relaxed);
        m_version.store(version + 2, std::memory_order_release);
    }

    mutable std::atomic<quint32> m_version{0};
    mutable std::atomic<quint32> m_words[kWords] = {};
};

// What a layout takes from its font, as a key of a layout cache: font objects
// themselves may not be shared between threads.
struct MFontLayoutKey
{
    int pixelSize = 0;
    int weight = 0;
    uint familyHash = 0;
    bool italic = false;

    static MFontLayoutKey of(const QFont& font)
    {
        return {font.pixelSize(), font.weight(), qHash(font.family()), font.italic()};
    }
    bool operator==(const MFontLayoutKey& other) const
    {
        return pixelSize == other.pixelSize && weight == other.weight &&
               familyHash == other.familyHash && italic == other.italic;
    }
};
