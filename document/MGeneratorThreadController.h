#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QRunnable>
#include <QSemaphore>

#include <atomic>
#include <memory>

class CObList;
class MGenerator;
class MGeneratorThreadController;
class MQuestion;

// Counts the workers still inside run (MGeneratorThreadController.cpp).
class MWorkerGate;

// One generation worker on the global thread pool (deleted by the pool when
// run returns). It seeds its thread's runtime generator once, then makes one
// question per permit on a copy of a set that no other worker holds, until
// the controller stops it.
class MGeneratorThread : public QRunnable
{
public:
    MGeneratorThread(MGeneratorThreadController* controller, unsigned seed,
                     std::shared_ptr<MWorkerGate> gate);
    ~MGeneratorThread() override;

    void run() override;

    // One permit: one more question to try (or, once stopped, the way out).
    QSemaphore semaphore;
    const unsigned seed;
    std::atomic<bool> stop{false};
    MGeneratorThreadController* const controller;

private:
    std::shared_ptr<MWorkerGate> m_gate;
};

// One question set's share of a generation run. The job owns its copies of
// the set (workers make questions on them) and its staging copy, where
// accepted questions wait for the GUI thread.
struct MGenerationJob
{
    MGenerationJob() = default;
    MGenerationJob(const MGenerationJob&) = delete;
    MGenerationJob& operator=(const MGenerationJob&) = delete;
    ~MGenerationJob();

    // 0 once exhausted, else the questions nobody is working on yet.
    int remaining() const { return exhausted ? 0 : wanted - accepted - inProgress; }

    // The real set; workers never touch it.
    MGenerator* set = nullptr;
    int wanted = 0;
    int inProgress = 0;
    int accepted = 0;
    int refused = 0;
    int abandoned = 0;
    bool exhausted = false;
    // Elapsed time of the last accepted question or of the first attempt;
    // 0 before the first attempt.
    qint64 lastSuccess = 0;
    // Copy -> in use by a worker.
    QHash<MGenerator*, bool> copies;
    // A copy without questions that collects the accepted ones, with the
    // texts (directions, description, trailing space) of the copy that made
    // the last of them.
    MGenerator* staging = nullptr;
};

// Makes questions on the toolkit's global thread pool: one job per question
// set, min(wanted, pool size) workers, and a time budget after which a job
// that produces nothing acceptable is given up, so that generation ends with
// fewer questions and the user may keep trying with a longer budget.
//
// Threads: the GUI thread makes the controller, adds jobs (copying the sets),
// calls start and retry, receives the signals (queued: they are emitted on
// workers) and destroys it. Workers make questions on their copies outside
// the lock; every count, the job list and the jobs are guarded by one mutex,
// and acceptQuestion runs under it. The destructor stops every worker and
// returns only after each has left run.
class MGeneratorThreadController : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRunning = 17;
    static constexpr int kIdle = 13;

    explicit MGeneratorThreadController(QObject* parent = nullptr);
    ~MGeneratorThreadController() override;

    // Before start, on the GUI thread: a job for the set wanting that many
    // questions (ignored for 0 or less), with min(wanted, pool size) copies
    // of the set through the archive: each holds the set's options as the
    // set stores them, and none has an options dialog.
    void addJob(MGenerator* set, int wanted);

    // The time after the last success (or the first attempt) at which a job
    // that keeps failing is given up; 2000 ms, retry adds 1000.
    void setTimeBudget(qint64 milliseconds);
    qint64 timeBudget() const;

    int totalWanted() const;
    int acceptedCount() const;
    int abandonedCount() const;
    int threadCount() const;
    int runningCount() const;
    int jobCount() const;
    // Copies of the set that the job's workers share.
    int copyCount(int job) const;
    // The job's counts, in the order wanted, accepted, refused, abandoned.
    QList<int> jobCounts(int job) const;

signals:
    // (accepted so far, total wanted); emitted on worker threads.
    void progress(int accepted, int total);
    void finished(int accepted, int total);

public slots:
    // Starts min(total wanted, pool size) workers and the timer; returns the
    // total wanted.
    int start();
    // The user's "Keep trying...": one second more of budget, every
    // exhausted job active again, idle workers woken.
    void retry();

protected:
    // Called on a worker with the mutex held, for every question made (never
    // null). `set` is the real set the job was added for; it belongs to the
    // GUI thread and is only a key here. The override takes the question
    // over: true counts it towards the job, false as a failed attempt.
    virtual bool acceptQuestion(MGenerator* set, MQuestion* question) = 0;

    // With the mutex held: the staging copy of the job of that set.
    MGenerator* stagingFor(const MGenerator* set) const;
    // The jobs, for the GUI thread once every worker is idle.
    const QList<MGenerationJob*>& jobs() const { return m_jobs; }
    QMutex& mutex() const { return m_mutex; }

    // Stops every worker and returns once each has left run; later calls do
    // nothing. A subclass calls it first in its destructor: a worker still
    // finishing a question would otherwise call acceptQuestion on an object
    // whose override is already gone.
    void stopWorkers();

private:
    friend class MGeneratorThread;

    // Worker side.
    MGenerator* nextJob(MGeneratorThread* worker);
    void questionDone(MGeneratorThread* worker, MGenerator* copy, MQuestion* question);

    void setRunning(MGeneratorThread* worker);
    void setIdle(MGeneratorThread* worker);
    qint64 elapsed() const;

    int m_totalWanted = 0;
    int m_accepted = 0;
    int m_abandoned = 0;
    int m_threadCount = 0;
    int m_running = 0;
    bool m_started = false;
    bool m_stopping = false;
    QList<MGeneratorThread*> m_threads;
    mutable QMutex m_mutex;
    QList<MGenerationJob*> m_jobs;
    QHash<MGeneratorThread*, int> m_threadStates;
    QElapsedTimer m_timer;
    qint64 m_timeBudget = 2000;
    QHash<MGeneratorThread*, MGenerationJob*> m_jobOfThread;
    std::shared_ptr<MWorkerGate> m_gate;
};

// The controller behind every change of a set's questions (new sets,
// changed options, regenerating one set or all, scaling). Accepted questions
// collect in each job's staging copy; applyResults, on the GUI thread once
// generation has ended, gives them to the real sets.
class MRegenerateThreadController : public MGeneratorThreadController
{
    Q_OBJECT

public:
    // keepFormats: each new question takes the trailing space and answer
    // format of the old question in its place.
    explicit MRegenerateThreadController(bool keepFormats);
    ~MRegenerateThreadController() override;

    // For each set that got at least one new question: its old questions go,
    // the new ones come in shuffled, with the formats (applyQuestionFormats)
    // and the directions, description and trailing space of the copy that
    // made them. A set that got none keeps its questions. GUI thread only.
    void applyResults();

protected:
    bool acceptQuestion(MGenerator* set, MQuestion* question) override;

private:
    bool m_keepFormats;
};
