#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QRunnable>
#include <QWaitCondition>

class MExportedQuestion;
class MExportedQuestionSet;
class MGenerator;
class MQuestion;

// One question to export and, once done, its export.
struct MExportToCorvelJob
{
    MExportedQuestionSet* set = nullptr;
    MQuestion* question = nullptr;
    // The question's set holds the teacher's own questions.
    bool fromCustomSet = false;
    MExportedQuestion* result = nullptr;
};

// Exports a worksheet's questions on the toolkit's global thread pool, one
// job per question, and hands the results to their sets in question-number
// order once the last worker has stopped.
//
// Threads: the GUI thread adds the sets and starts; workers take jobs through
// nextJob. Every member is guarded by one mutex; progress and finished are
// emitted on workers with it held (receivers get them queued). The sets may
// be read once isFinished is true. The destructor waits for the workers.
class MExportToCorvelThreadController : public QObject
{
    Q_OBJECT

public:
    explicit MExportToCorvelThreadController(QObject* parent = nullptr);
    ~MExportToCorvelThreadController() override;

    // Before start: one job per question of the generator, in its order.
    void addSet(MGenerator* generator, MExportedQuestionSet* set);
    int jobCount() const;

    // For workers: hands back a finished job (or null) and takes the next
    // one; null tells the worker to stop.
    MExportToCorvelJob* nextJob(MExportToCorvelJob* done);

    // Drops the jobs not yet taken and returns once every worker has
    // stopped; the sets then hold what was exported.
    void cancelAndWait();

    bool hasStarted() const;
    bool isFinished() const;
    qint64 elapsedMs() const;
    // The time still needed, estimated from the mean cost of a finished job;
    // 0 once done, 1000 before any job is done.
    qint64 remainingMs() const;

    // Every pending job and each worker's current one at the mean cost of a
    // finished job, at least 1 ms.
    static qint64 estimateRemainingMs(qint64 elapsedNs, bool done, int pending, int running,
                                      int doneCount);

signals:
    void progress(int done, int total);
    void finished(int done, int total);

public slots:
    // min(jobs, pool size) workers at priority 1. Without a job the export is
    // done at once: finished(0, 0).
    void start();

private:
    // With the mutex held: the results to their sets, by question number.
    void handOver();

    mutable QMutex m_mutex;
    QWaitCondition m_workersStopped;
    QList<MExportToCorvelJob*> m_pendingJobs;
    QList<MExportToCorvelJob*> m_doneJobs;
    bool m_isDone = false;
    bool m_started = false;
    QElapsedTimer m_timer;
    int m_runningWorkers = 0;
};

// The pool task: exports one job after another until none is left. The
// pool deletes it.
class MExportToCorvelThread : public QRunnable
{
public:
    explicit MExportToCorvelThread(MExportToCorvelThreadController* controller);
    void run() override;

private:
    MExportToCorvelThreadController* m_controller;
};
