/*
 * Runs one sample pass on a std::thread. The thread owns the copied set, appends each sample to
 * m_made under m_mutex and calls notify, then stores the copy's texts and sets m_finished. The
 * dialog's thread drains m_made with take and reads the texts. The destructor cancels and joins,
 * so every member the thread touches outlives it.
 */
#include "document/widgets/MSampleRun.h"

#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/MRestartGenerator.h"
#include "object/MLogFile.h"
#include "object/MMutexLocker.h"
#include "util/core/Random.h"

#include <exception>
#include <memory>

MSampleRun::MSampleRun(MGenerator* copy, int count, unsigned seed, std::function<void()> notify)
    : m_notify(std::move(notify))
{
    m_thread = std::thread([this, copy, count, seed] { run(copy, count, seed); });
}

MSampleRun::~MSampleRun()
{
    cancel();
    if (m_thread.joinable())
        m_thread.join();
    // Samples that were never taken are still owned here.
    for (const Sample& sample : qAsConst(m_made))
        delete sample.question;
}

void MSampleRun::cancel()
{
    m_cancel.store(true);
}

void MSampleRun::run(MGenerator* copyTaken, int count, unsigned seed)
{
    // Owned by this thread from here on, so it is deleted here, before finished is set.
    std::unique_ptr<MGenerator> copy(copyTaken);
    runtimeSrand(seed);
    // Only a restart-loop set gets the stop flag, so cancel can cut a long build short; other sets
    // stop only between samples.
    if (auto* loop = dynamic_cast<MRestartGenerator*>(copy.get()))
        loop->setStopFlag(&m_cancel);
    for (int i = 0; i < count && !m_cancel.load(); ++i) {
        MQuestion* question = nullptr;
        try {
            question = copy->produceQuestion();
        } catch (const std::exception& e) {
            applicationLog().add(3, "Making a sample question failed: %s", e.what());
        }
        {
            MMutexLocker<QMutex> lock(&m_mutex);
            // A failed build still adds its index with a null question, which empties that slot in
            // the preview.
            m_made.append({i, question});
        }
        if (m_notify)
            m_notify();
    }
    const CString directions = copy->defaultDirections();
    const CString description = copy->descriptionField();
    copy.reset();
    {
        MMutexLocker<QMutex> lock(&m_mutex);
        m_directions = directions;
        m_description = description;
        m_finished = true;
    }
    if (m_notify)
        m_notify();
}

QList<MSampleRun::Sample> MSampleRun::take()
{
    MMutexLocker<QMutex> lock(&m_mutex);
    QList<Sample> taken;
    taken.swap(m_made);
    return taken;
}

bool MSampleRun::finished() const
{
    MMutexLocker<QMutex> lock(&m_mutex);
    return m_finished;
}

CString MSampleRun::directions() const
{
    MMutexLocker<QMutex> lock(&m_mutex);
    return m_directions;
}

CString MSampleRun::description() const
{
    MMutexLocker<QMutex> lock(&m_mutex);
    return m_description;
}
