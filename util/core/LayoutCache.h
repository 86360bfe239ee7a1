#pragma once

#include "util/core/MExtent.h"

#include <QFont>
#include <QHash>

#include <atomic>
#include <thread>

// A measured extent with what it was measured under (the key: font, options,
// notation). Drawing fills it from const calls, and pages drawn on several
// threads may share one object, so two threads can measure one object at
// once, each in its own font, while a third copies it. A short spin lock
// guards the key and the extent together: a reader finds either nothing or
// one whole measurement under its own key, never the extent of one
// measurement under the key of another, nor a half-written one. The lock is
// held only to copy the fields, never while measuring, and an empty cache
// (most objects are never drawn) is read and copied without it.
//
// Non-const operations (assignment, invalidation by a change) follow the
// usual rule: nothing else may use the object meanwhile.
template <class Key> class MLayoutCache
{
public:
    MLayoutCache() = default;
    MLayoutCache(const MLayoutCache& other) { other.copyInto(*this); }
    MLayoutCache& operator=(const MLayoutCache& other)
    {
        if (this != &other)
            other.copyInto(*this);
        return *this;
    }

    // The extent measured under `key`, when that is what the cache holds.
    bool find(const Key& key, MExtent& extent) const
    {
        if (!m_valid.load(std::memory_order_acquire))
            return false;
        const Guard guard(*this);
        if (!m_valid.load(std::memory_order_relaxed) || !(m_key == key))
            return false;
        extent = m_extent;
        return true;
    }

    void store(const Key& key, const MExtent& extent) const
    {
        const Guard guard(*this);
        m_key = key;
        m_extent = extent;
        m_valid.store(true, std::memory_order_release);
    }

    void invalidate() const { m_valid.store(false, std::memory_order_release); }

    bool isValid() const { return m_valid.load(std::memory_order_acquire); }

    // The last extent stored, whatever its key; an empty one before any.
    MExtent extent() const
    {
        const Guard guard(*this);
        return m_extent;
    }

    void swap(MLayoutCache& other)
    {
        MLayoutCache mine(*this);
        *this = other;
        other = mine;
    }

private:
    class Guard
    {
    public:
        explicit Guard(const MLayoutCache& cache) : m_flag(cache.m_lock)
        {
            while (m_flag.test_and_set(std::memory_order_acquire))
                std::this_thread::yield();
        }
        ~Guard() { m_flag.clear(std::memory_order_release); }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        std::atomic_flag& m_flag;
    };

    // The target is being assigned to, so no other thread uses it.
    void copyInto(MLayoutCache& target) const
    {
        if (!m_valid.load(std::memory_order_acquire)) {
            target.m_valid.store(false, std::memory_order_relaxed);
            return;
        }
        bool valid;
        {
            const Guard guard(*this);
            valid = m_valid.load(std::memory_order_relaxed);
            target.m_key = m_key;
            target.m_extent = m_extent;
        }
        target.m_valid.store(valid, std::memory_order_release);
    }

    mutable std::atomic_flag m_lock = ATOMIC_FLAG_INIT;
    mutable std::atomic<bool> m_valid{false};
    mutable Key m_key{};
    mutable MExtent m_extent;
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
