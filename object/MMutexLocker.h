#pragma once

// Locking that ThreadSanitizer can follow. The toolkit's mutexes live in the
// distribution's library, which is not instrumented: the sanitizer sees
// neither their lock nor their unlock, so it would report every access made
// under such a mutex as a race. Every lock the project takes goes through
// MMutexLocker (or the two annotations below around a tryLock), which tells
// the sanitizer that an unlock orders what came before it against the next
// lock of the same mutex. In other builds the annotations cost nothing.

#include <QMutex>

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define MT_THREAD_SANITIZER 1
#endif
#endif
#if !defined(MT_THREAD_SANITIZER) && defined(__SANITIZE_THREAD__)
#define MT_THREAD_SANITIZER 1
#endif

#ifdef MT_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

// Call right after a lock of `mutex` succeeded.
inline void annotateLockAcquired(const void* mutex)
{
#ifdef MT_THREAD_SANITIZER
    __tsan_acquire(const_cast<void*>(mutex));
#else
    (void)mutex;
#endif
}

// Call right before `mutex` is unlocked.
inline void annotateLockReleasing(const void* mutex)
{
#ifdef MT_THREAD_SANITIZER
    __tsan_release(const_cast<void*>(mutex));
#else
    (void)mutex;
#endif
}

// Holds a QMutex or QRecursiveMutex for its scope, annotated as above.
template <class Mutex> class MMutexLocker
{
public:
    explicit MMutexLocker(Mutex* mutex) : m_mutex(mutex)
    {
        m_mutex->lock();
        annotateLockAcquired(m_mutex);
    }
    ~MMutexLocker()
    {
        annotateLockReleasing(m_mutex);
        m_mutex->unlock();
    }
    // Waits on the condition (a QWaitCondition), which lets go of the mutex
    // meanwhile and takes it again before returning: annotated as an unlock
    // and a lock.
    template <class Condition> void wait(Condition& condition)
    {
        annotateLockReleasing(m_mutex);
        condition.wait(m_mutex);
        annotateLockAcquired(m_mutex);
    }
    MMutexLocker(const MMutexLocker&) = delete;
    MMutexLocker& operator=(const MMutexLocker&) = delete;

private:
    Mutex* m_mutex;
};
