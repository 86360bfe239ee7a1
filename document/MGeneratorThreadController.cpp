/*
 * Runs question generation on the global thread pool. addJob copies each set into a job, and start
 * launches the workers. Each worker loops: it takes a permit from its semaphore, asks nextJob for
 * a free copy, makes one question on that copy outside the lock, and hands the result to
 * questionDone. questionDone runs under the controller's single mutex: it frees the copy, lets the
 * subclass's acceptQuestion take the question, updates the counts, gives up a job whose budget
 * since its last success has run out, and decides whether the worker gets another permit or goes
 * idle. retry and a late success wake idle workers; stopWorkers raises every stop flag and waits
 * on the shared MWorkerGate.
 */
#include "document/MGeneratorThreadController.h"

#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "object/CPtrList.h"
#include "object/MLogFile.h"
#include "object/MMutexLocker.h"
#include "util/core/Random.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QWaitCondition>

#include <exception>

// Workers still inside run. Shared with the workers, so it lives until the
// last of them has let go of it, even after the controller is gone.
class MWorkerGate
{
public:
    void enter()
    {
        MMutexLocker<QMutex> lock(&m_mutex);
        ++m_inside;
    }
    void leave()
    {
        MMutexLocker<QMutex> lock(&m_mutex);
        --m_inside;
        // Every waiter is woken on each leave; waitUntilEmpty rechecks the count itself, so a wake
        // with workers still inside only sends it back to wait.
        m_empty.wakeAll();
    }
    void waitUntilEmpty()
    {
        MMutexLocker<QMutex> lock(&m_mutex);
        while (m_inside > 0)
            lock.wait(m_empty);
    }

private:
    QMutex m_mutex;
    QWaitCondition m_empty;
    int m_inside = 0;
};

namespace {

// The copy's texts as its topic last wrote them.
void takeTexts(MGenerator& staging, const MGenerator& copy)
{
    staging.setDefaultDirections(copy.defaultDirections());
    staging.setDescription(copy.descriptionField());
    staging.setSpaceTrailing(copy.spaceTrailing());
}

} // namespace

// --- worker ---

MGeneratorThread::MGeneratorThread(MGeneratorThreadController* owner, unsigned workerSeed,
                                   std::shared_ptr<MWorkerGate> gate)
    : seed(workerSeed), controller(owner), m_gate(std::move(gate))
{
}

MGeneratorThread::~MGeneratorThread() = default;

void MGeneratorThread::run()
{
    // Paired with start: what the controller set up before handing this
    // worker to the pool comes before its run.
    annotateLockAcquired(this);
    // The seed was drawn by start with runtimeRand, so each worker's thread starts its generator
    // from its own drawn value.
    runtimeSrand(seed);
    for (;;) {
        // Each permit pays for one attempt. A worker given none sleeps here until retry, a revived
        // job or stopWorkers releases one; that happens when nextJob found nothing or questionDone
        // set it idle.
        semaphore.acquire();
        // The flag is checked after the wait, so the permit that stopWorkers releases ends the
        // loop instead of starting another question.
        if (stop.load())
            break;
        MGenerator* copy = controller->nextJob(this);
        // No copy means nextJob has marked this worker idle or the controller is stopping, so the
        // next acquire waits for a fresh permit.
        if (!copy)
            continue;
        MQuestion* question = nullptr;
        try {
            // Runs without the controller's mutex; this worker alone holds the copy until
            // questionDone marks it free.
            question = copy->produceQuestion();
        } catch (const std::exception& e) {
            // A caught std::exception leaves question null, which questionDone counts as a refused
            // attempt.
            applicationLog().add(3, "Making a question failed: %s", e.what());
        }
        // Called with or without a question, so the copy is always handed back and inProgress
        // drops.
        controller->questionDone(this, copy, question);
    }
    // The last touch of anything the controller owns: after this the
    // controller may be gone.
    m_gate->leave();
}

// --- job ---

MGenerationJob::~MGenerationJob()
{
    for (auto it = copies.constBegin(); it != copies.constEnd(); ++it)
        delete it.key();
    delete staging;
}

// --- controller ---

MGeneratorThreadController::MGeneratorThreadController(QObject* parent)
    : QObject(parent), m_gate(std::make_shared<MWorkerGate>())
{
}

MGeneratorThreadController::~MGeneratorThreadController()
{
    stopWorkers();
    // Jobs are deleted only after stopWorkers has returned, when no worker is still inside run.
    qDeleteAll(m_jobs);
}

void MGeneratorThreadController::stopWorkers()
{
    {
        MMutexLocker<QMutex> lock(&m_mutex);
        // A subclass destructor calls this first and the base destructor calls it again; that
        // second call returns here.
        if (m_stopping)
            return;
        m_stopping = true;
        for (MGeneratorThread* worker : qAsConst(m_threads)) {
            worker->stop.store(true);
            // One extra permit per worker, so a worker blocked in acquire wakes, sees stop and
            // leaves run.
            worker->semaphore.release();
        }
    }
    // A worker inside produceQuestion finishes its question first (the
    // restart loop is bounded), hands it back and then sees the stop flag.
    m_gate->waitUntilEmpty();
    // The pool has deleted them.
    MMutexLocker<QMutex> lock(&m_mutex);
    m_threads.clear();
    m_threadStates.clear();
    m_jobOfThread.clear();
}

void MGeneratorThreadController::addJob(MGenerator* set, int wanted)
{
    if (!set || wanted <= 0)
        return;
    auto job = std::make_unique<MGenerationJob>();
    job->set = set;
    job->wanted = wanted;
    // Example: wanted 5 on an 8-thread pool gives 5 working copies, while wanted 20 on a 4-thread
    // pool gives 4, since start never runs more workers than the pool size.
    const int copies = qMin(wanted, QThreadPool::globalInstance()->maxThreadCount());
    // One clone more than copies: the first becomes the staging copy and the rest become the
    // working copies.
    std::unique_ptr<CObList> clones(set->cloneWithoutQuestions(copies + 1));
    while (!clones->IsEmpty()) {
        auto* clone = static_cast<MGenerator*>(clones->RemoveHead());
        if (!job->staging) {
            job->staging = clone;
            continue;
        }
        // The copy read its options with the rest of the set and makes its
        // questions from them: it never gets a dialog, which would cost more
        // than the copy itself.
        job->copies.insert(clone, false);
    }
    // A job with no working copy is dropped: its destructor deletes the staging clone, and wanted
    // is never added to the total.
    if (job->copies.isEmpty())
        return;
    {
        MMutexLocker<QMutex> lock(&m_mutex);
        m_totalWanted += wanted;
        m_jobs.append(job.release());
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MGeneratorThreadController::setTimeBudget(qint64 milliseconds)
{
    MMutexLocker<QMutex> lock(&m_mutex);
    m_timeBudget = milliseconds;
}

qint64 MGeneratorThreadController::timeBudget() const
{
    MMutexLocker<QMutex> lock(&m_mutex);
    return m_timeBudget;
}

int MGeneratorThreadController::totalWanted() const
{
    MMutexLocker<QMutex> lock(&m_mutex);
    return m_totalWanted;
}

int MGeneratorThreadController::acceptedCount() const
{
    MMutexLocker<QMutex> lock(&m_mutex);
    return m_accepted;
}

int MGeneratorThreadController::abandonedCount() const
{
    MMutexLocker<QMutex> lock(&m_mutex);
    return m_abandoned;
}

int MGeneratorThreadController::threadCount() const
{
    MMutexLocker<QMutex> lock(&m_mutex);
    return m_threadCount;
}

int MGeneratorThreadController::runningCount() const
{
    MMutexLocker<QMutex> lock(&m_mutex);
    return m_running;
}

int MGeneratorThreadController::jobCount() const
{
    MMutexLocker<QMutex> lock(&m_mutex);
    return m_jobs.size();
}

int MGeneratorThreadController::copyCount(int job) const
{
    MMutexLocker<QMutex> lock(&m_mutex);
    return job >= 0 && job < m_jobs.size() ? m_jobs.at(job)->copies.size() : 0;
}

QList<int> MGeneratorThreadController::jobCounts(int job) const
{
    MMutexLocker<QMutex> lock(&m_mutex);
    if (job < 0 || job >= m_jobs.size())
        return {};
    const MGenerationJob* j = m_jobs.at(job);
    return {j->wanted, j->accepted, j->refused, j->abandoned};
}

MGenerator* MGeneratorThreadController::stagingFor(const MGenerator* set) const
{
    // The caller holds m_mutex. If a set was added twice, the first job for it wins.
    for (MGenerationJob* job : m_jobs) {
        if (job->set == set)
            return job->staging;
    }
    return nullptr;
}

qint64 MGeneratorThreadController::elapsed() const
{
    // 0 means "not started" in a job, so the first millisecond counts as 1.
    return qMax<qint64>(1, m_timer.elapsed());
}

void MGeneratorThreadController::setRunning(MGeneratorThread* worker)
{
    // The caller holds m_mutex; these two functions are the only places that change m_running and
    // a worker's state.
    m_threadStates.insert(worker, kRunning);
    ++m_running;
}

void MGeneratorThreadController::setIdle(MGeneratorThread* worker)
{
    m_threadStates.insert(worker, kIdle);
    --m_running;
}

int MGeneratorThreadController::start()
{
    MMutexLocker<QMutex> lock(&m_mutex);
    // A second call starts nothing and only reports the total.
    if (m_started)
        return m_totalWanted;
    m_started = true;
    QThreadPool* pool = QThreadPool::globalInstance();
    // Example: 3 wanted in all on an 8-thread pool gives 3 workers; with 0 wanted no worker starts
    // and no signal follows.
    m_threadCount = qMin(m_totalWanted, pool->maxThreadCount());
    for (int i = 0; i < m_threadCount; ++i) {
        auto* worker = new MGeneratorThread(this, unsigned(runtimeRand()), m_gate);
        m_threads.append(worker);
        setRunning(worker);
        // The worker is counted before the pool gets it, so waitUntilEmpty cannot miss one that
        // has not yet reached run.
        m_gate->enter();
        // The pool hands the worker to one of its threads under a lock of
        // its own, which the thread sanitizer does not see: tell it.
        annotateLockReleasing(worker);
        pool->start(worker, 1);
        // This is the first permit. The worker's first nextJob blocks on m_mutex until this
        // function, including the timer start, has finished.
        worker->semaphore.release();
    }
    m_timer.start();
    return m_totalWanted;
}

MGenerator* MGeneratorThreadController::nextJob(MGeneratorThread* worker)
{
    MMutexLocker<QMutex> lock(&m_mutex);
    // Returning null sends the worker back to acquire, where the permit from stopWorkers lets it
    // out.
    if (m_stopping)
        return nullptr;
    for (MGenerationJob* job : qAsConst(m_jobs)) {
        // Jobs are served in the order they were added; exhausted or fully covered jobs are
        // skipped.
        if (job->remaining() <= 0)
            continue;
        // A job whose copies are all held is passed over for the next job.
        for (auto it = job->copies.begin(); it != job->copies.end(); ++it) {
            if (it.value())
                continue;
            ++job->inProgress;
            if (job->lastSuccess == 0)
                job->lastSuccess = elapsed();
            it.value() = true;
            m_jobOfThread.insert(worker, job);
            return it.key();
        }
    }
    // No job has work left, so the worker idles without a permit; the last worker to idle reports
    // the end.
    setIdle(worker);
    if (m_running == 0)
        emit finished(m_accepted, m_totalWanted);
    return nullptr;
}

void MGeneratorThreadController::questionDone(MGeneratorThread* worker, MGenerator* copy,
                                              MQuestion* question)
{
    MMutexLocker<QMutex> lock(&m_mutex);
    if (m_stopping) {
        delete question;
        return;
    }
    MGenerationJob* job = m_jobOfThread.value(worker);
    if (!job) {
        delete question;
        return;
    }
    // The copy becomes free for the next nextJob before any counting.
    job->copies.insert(copy, false);
    --job->inProgress;
    // acceptQuestion owns the question from here whatever it returns; a null question never
    // reaches it.
    const bool success = question && acceptQuestion(job->set, question);
    if (success) {
        ++job->accepted;
        ++m_accepted;
        job->lastSuccess = elapsed();
        takeTexts(*job->staging, *copy);
        // A late success revives a given-up job: its abandoned questions count as open again, and
        // some idle workers are woken. The number woken is the open questions not covered by
        // running workers, capped by the threads not running.
        if (job->exhausted) {
            job->exhausted = false;
            m_abandoned -= job->abandoned;
            job->abandoned = 0;
            // Example: 10 wanted, 3 accepted, none abandoned, 1 running and 4 threads gives min(6,
            // 3) = 3 workers to wake.
            int wake = qMin(m_totalWanted - m_running - m_abandoned - m_accepted,
                            m_threadCount - m_running);
            for (MGeneratorThread* other : qAsConst(m_threads)) {
                if (wake <= 0)
                    break;
                if (m_threadStates.value(other) != kIdle)
                    continue;
                setRunning(other);
                other->semaphore.release();
                --wake;
            }
        }
    } else {
        ++job->refused;
        // Attempts that were already running when the job was given up each add one abandoned as
        // they fail.
        if (job->exhausted) {
            ++job->abandoned;
            ++m_abandoned;
        } else if (elapsed() - job->lastSuccess > m_timeBudget) {
            job->abandoned = job->wanted - job->accepted - job->inProgress;
            m_abandoned += job->abandoned;
            job->exhausted = true;
        }
    }
    // Pacing: no more workers than questions still open.
    if (m_totalWanted - m_abandoned - m_running - m_accepted < 0)
        setIdle(worker);
    else
        worker->semaphore.release();
    // Signals are emitted with the mutex held. A success that leaves no worker running reports
    // finished instead of progress.
    if (success && m_running > 0)
        emit progress(m_accepted, m_totalWanted);
    else if (m_running == 0)
        emit finished(m_accepted, m_totalWanted);
}

void MGeneratorThreadController::retry()
{
    MMutexLocker<QMutex> lock(&m_mutex);
    // The budget grows on each call, from the default 2000 ms to 3000, then 4000.
    m_timeBudget += 1000;
    for (MGenerationJob* job : qAsConst(m_jobs)) {
        if (!job->exhausted)
            continue;
        // 0 restarts the budget clock at the job's next attempt, since nextJob treats 0 as not
        // started.
        job->lastSuccess = 0;
        job->abandoned = 0;
        job->exhausted = false;
    }
    // Only exhausted jobs carry abandoned counts, and all of them were just reset.
    m_abandoned = 0;
    // Example: 4 threads, 10 wanted, 8 accepted and none running wakes min(4, 2) = 2 idle workers.
    int wake = qMin(m_threadCount, m_totalWanted - m_accepted - m_running);
    for (MGeneratorThread* worker : qAsConst(m_threads)) {
        if (wake <= 0)
            break;
        if (m_threadStates.value(worker) != kIdle)
            continue;
        setRunning(worker);
        worker->semaphore.release();
        --wake;
    }
}

// --- regeneration ---

MRegenerateThreadController::MRegenerateThreadController(bool keepFormats)
    : m_keepFormats(keepFormats)
{
}

MRegenerateThreadController::~MRegenerateThreadController()
{
    // The base destructor's own call then returns at once through m_stopping.
    stopWorkers();
}

bool MRegenerateThreadController::acceptQuestion(MGenerator* set, MQuestion* question)
{
    MGenerator* staging = stagingFor(set);
    // Runs on a worker under the controller's mutex. With no staging copy, or when addQuestion
    // refuses, the question is deleted and the attempt counts as refused.
    if (staging && staging->addQuestion(question))
        return true;
    delete question;
    return false;
}

void MRegenerateThreadController::applyResults()
{
    // Held so that no late worker can touch a staging copy while its questions are moved.
    MMutexLocker<QMutex> lock(&mutex());
    for (MGenerationJob* job : jobs()) {
        MGenerator* staging = job->staging;
        // A job with no accepted question leaves its set untouched.
        if (!staging || staging->questionCount() == 0)
            continue;
        MGenerator* set = job->set;
        CObList old;
        // The old questions are kept aside until the formats are applied, then deleted.
        set->takeQuestions(old);
        CObList fresh;
        staging->takeQuestions(fresh);
        while (!fresh.IsEmpty()) {
            auto* q = static_cast<MQuestion*>(fresh.RemoveHead());
            if (!set->addQuestion(q))
                delete q;
        }
        set->setDefaultDirections(staging->defaultDirections());
        set->setDescription(staging->descriptionField());
        set->setSpaceTrailing(staging->spaceTrailing());
        set->shuffleQuestions();
        // With keepFormats the old list supplies each new question's format; otherwise no list is
        // passed.
        set->applyQuestionFormats(m_keepFormats ? &old : nullptr);
        old.deleteAll();
    }
}
