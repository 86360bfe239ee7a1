#pragma once

#include "object/CString.h"

#include <QList>
#include <QMutex>

#include <atomic>
#include <functional>
#include <thread>

class MGenerator;
class MQuestion;

// One pass of an options dialog's sample questions, made on a thread of its
// own from a copy of the set that holds the options being tried, so that the
// dialog stays responsive however long the topic takes: a combination of
// options that no question satisfies runs the restart loop to its bounds.
//
// The dialog takes the samples as they come (take), on its own thread. When
// the options change meanwhile it cancels the pass, which ends at the topic's
// next build; samples not taken are deleted with the pass.
class MSampleRun
{
public:
    struct Sample
    {
        int index = 0;
        // Null when the topic found no question within its bounds.
        MQuestion* question = nullptr;
    };

    // Starts making `count` samples on `copy`, which the pass takes over,
    // with the thread's random generator seeded by `seed`. `notify` runs on
    // the pass's thread after each sample and once at the end; it may only
    // post to the caller's thread.
    MSampleRun(MGenerator* copy, int count, unsigned seed, std::function<void()> notify);
    // Cancels the pass, waits for its thread (at most one build of the
    // topic) and deletes the samples not taken.
    ~MSampleRun();
    MSampleRun(const MSampleRun&) = delete;
    MSampleRun& operator=(const MSampleRun&) = delete;

    // Any thread: the pass ends at the topic's next build or sample.
    void cancel();
    bool cancelled() const { return m_cancel.load(); }
    // The samples made since the last call, in order; the caller owns them.
    QList<Sample> take();
    // Every sample was made or the pass was cancelled; the copy's texts are
    // in and the thread does nothing more.
    bool finished() const;
    // The copy's directions and description as its topic last wrote them
    // (the samples' options decide them); valid once finished.
    CString directions() const;
    CString description() const;

private:
    void run(MGenerator* copy, int count, unsigned seed);

    std::atomic<bool> m_cancel{false};
    mutable QMutex m_mutex;
    QList<Sample> m_made;
    bool m_finished = false;
    CString m_directions;
    CString m_description;
    std::function<void()> m_notify;
    // Last: started once everything above is in place.
    std::thread m_thread;
};
