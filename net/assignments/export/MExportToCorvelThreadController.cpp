/*
 * Runs the export of each question of a worksheet on the global thread pool. The GUI thread fills
 * the pending list with addSet and calls start once. Each worker then loops in nextJob, handing
 * back its finished job and taking the next, until the list is empty. The worker that stops last
 * hands every result to its set in question-number order, marks the export done, emits finished
 * and wakes cancelAndWait. The lists, counts, flags and timer are touched only under the one
 * mutex.
 */
#include "net/assignments/export/MExportToCorvelThreadController.h"

#include "document/CustomQuestionSet.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "object/MMutexLocker.h"
#include "net/assignments/export/CorvelExport.h"
#include "net/assignments/export/MExportedQuestion.h"
#include "net/assignments/export/MExportedQuestionSet.h"
#include "util/core/NumericHelpers.h"

#include <QHash>
#include <QThreadPool>

#include <algorithm>

MExportToCorvelThreadController::MExportToCorvelThreadController(QObject* parent)
    : QObject(parent)
{
}

MExportToCorvelThreadController::~MExportToCorvelThreadController()
{
    // Workers keep a pointer to this controller, so all of them must have stopped before it is
    // destroyed.
    cancelAndWait();
    MMutexLocker<QMutex> locker(&m_mutex);
    // The results went to the sets (or, when nothing was started, were never
    // made).
    qDeleteAll(m_doneJobs);
    m_doneJobs.clear();
}

void MExportToCorvelThreadController::cancelAndWait()
{
    MMutexLocker<QMutex> locker(&m_mutex);
    // Workers finish the job they hold and find nothing more.
    qDeleteAll(m_pendingJobs);
    m_pendingJobs.clear();
    // wait releases the mutex while asleep so the workers' final nextJob calls can run, and the
    // last of them wakes this. Before start the count is 0 and this returns at once.
    while (m_runningWorkers > 0)
        locker.wait(m_workersStopped);
}

void MExportToCorvelThreadController::addSet(MGenerator* generator, MExportedQuestionSet* set)
{
    const bool custom = isCustomQuestionSet(generator);
    MMutexLocker<QMutex> locker(&m_mutex);
    for (int i = 0; i < generator->questionCount(); ++i) {
        auto* job = new MExportToCorvelJob;
        job->set = set;
        job->question = generator->questionAt(i);
        job->fromCustomSet = custom;
        m_pendingJobs.append(job);
    }
}

int MExportToCorvelThreadController::jobCount() const
{
    MMutexLocker<QMutex> locker(&m_mutex);
    // A job a worker holds is in neither list, so this is the full count only before start or
    // after the end.
    return m_pendingJobs.size() + m_doneJobs.size();
}

void MExportToCorvelThreadController::start()
{
    MMutexLocker<QMutex> locker(&m_mutex);
    if (m_started)
        return;
    m_started = true;
    m_timer.start();
    const int workers =
        std::min(m_pendingJobs.size(), QThreadPool::globalInstance()->maxThreadCount());
    for (int i = 0; i < workers; ++i) {
        QThreadPool::globalInstance()->start(new MExportToCorvelThread(this), 1);
        // The mutex is held here, so a worker that starts at once blocks in nextJob until every
        // worker is counted; none can see the count reach 0 early.
        ++m_runningWorkers;
    }
    if (workers == 0) {
        // Nothing to export: no worker would ever say so.
        m_isDone = true;
        emit finished(0, 0);
    }
}

MExportToCorvelJob* MExportToCorvelThreadController::nextJob(MExportToCorvelJob* done)
{
    MMutexLocker<QMutex> locker(&m_mutex);
    if (done)
        m_doneJobs.append(done);
    MExportToCorvelJob* next = nullptr;
    if (m_pendingJobs.isEmpty())
        --m_runningWorkers;
    else
        next = m_pendingJobs.takeFirst();
    const int total = m_pendingJobs.size() + m_runningWorkers + m_doneJobs.size();
    // The last worker has stopped. With 3 jobs all done, pending is 0 and running is 0, so total
    // is 3 and finished(3, 3) is emitted.
    if (m_runningWorkers <= 0) {
        handOver();
        m_isDone = true;
        emit finished(total, total);
        m_workersStopped.wakeAll();
    } else {
        emit progress(m_doneJobs.size(), total);
    }
    return next;
}

void MExportToCorvelThreadController::handOver()
{
    // Completion order must never show in the export.
    QList<MExportToCorvelJob*> ordered = m_doneJobs;
    // A sorted copy, so m_doneJobs still lists every job for the destructor to delete.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const MExportToCorvelJob* a, const MExportToCorvelJob* b) {
                         return a->question->number() < b->question->number();
                     });
    // Sets in the order of their first job: each set's own list is what
    // counts.
    for (MExportToCorvelJob* job : ordered) {
        if (job->result) {
            job->set->appendQuestion(job->result);
            // The set owns the export now; the job no longer points to it.
            job->result = nullptr;
        }
    }
}

bool MExportToCorvelThreadController::hasStarted() const
{
    MMutexLocker<QMutex> locker(&m_mutex);
    return m_started;
}

bool MExportToCorvelThreadController::isFinished() const
{
    MMutexLocker<QMutex> locker(&m_mutex);
    return m_isDone;
}

qint64 MExportToCorvelThreadController::elapsedMs() const
{
    MMutexLocker<QMutex> locker(&m_mutex);
    return m_timer.isValid() ? m_timer.elapsed() : 0;
}

qint64 MExportToCorvelThreadController::remainingMs() const
{
    MMutexLocker<QMutex> locker(&m_mutex);
    const qint64 elapsedNs = m_timer.isValid() ? m_timer.nsecsElapsed() : 0;
    return estimateRemainingMs(elapsedNs, m_isDone, m_pendingJobs.size(), m_runningWorkers,
                               m_doneJobs.size());
}

qint64 MExportToCorvelThreadController::estimateRemainingMs(qint64 elapsedNs, bool done,
                                                            int pending, int running,
                                                            int doneCount)
{
    if (done)
        return 0;
    if (doneCount <= 0)
        return 1000;
    const double estimate = static_cast<double>(elapsedNs) / (doneCount * 1000000.0) *
                            (pending + running);
    // Example: 2 s elapsed with 4 jobs done gives 500 ms a job, and 6 pending plus 2 running give
    // 4000 ms. The 1 ms floor keeps a running export from reading as done, which is what 0 means
    // to waitBeforeExportDialog.
    return std::max<qint64>(1, roundToInt(estimate));
}

MExportToCorvelThread::MExportToCorvelThread(MExportToCorvelThreadController* controller)
    : m_controller(controller)
{
}

void MExportToCorvelThread::run()
{
    MExportToCorvelJob* job = nullptr;
    // Each call hands back the job just exported and takes the next one; the first call passes
    // null.
    while ((job = m_controller->nextJob(job)) != nullptr) {
        job->result = exportQuestionForCorvel(*job->question);
        if (job->fromCustomSet)
            job->result->setModifiedByUser(true);
    }
}
