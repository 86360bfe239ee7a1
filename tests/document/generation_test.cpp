// Generation on the thread pool: workers and copies, the order of jobs, the
// time budget and keeping on trying, late successes, the staging copies
// that the GUI thread applies, and the controller's end while workers run.

#include "document_support.h"
#include "framework_topics.h"
#include "test_topic.h"

#include "document/MGeneratorThreadController.h"
#include "document/MPreferences.h"
#include "util/core/Random.h"

#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QThreadPool>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace generation_test {

namespace {

// Follows a controller's signals on the GUI thread (so they arrive queued,
// as the progress dialog gets them).
class Listener : public QObject
{
public:
    explicit Listener(MGeneratorThreadController& controller)
    {
        connect(&controller, &MGeneratorThreadController::progress, this,
                [this](int done, int total) {
                    progress.append({done, total});
                });
        connect(&controller, &MGeneratorThreadController::finished, this,
                [this](int done, int total) {
                    finished.append({done, total});
                    m_loop.quit();
                });
    }

    // Runs the event loop until the next `finished` (false after the time).
    bool waitForFinished(int milliseconds = 20000)
    {
        const int before = finished.size();
        QTimer timeout;
        timeout.setSingleShot(true);
        connect(&timeout, &QTimer::timeout, &m_loop, &QEventLoop::quit);
        timeout.start(milliseconds);
        m_loop.exec();
        return finished.size() > before;
    }

    QList<QPair<int, int>> progress;
    QList<QPair<int, int>> finished;

private:
    QEventLoop m_loop;
};

QPair<int, int> pair(int a, int b)
{
    return {a, b};
}

class GenerationTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_threads = QThreadPool::globalInstance()->maxThreadCount();
        QThreadPool::globalInstance()->setMaxThreadCount(8);
        MPoolTestGenerator::resetSupply();
        runtimeSrand(5);
    }
    void TearDown() override
    {
        QThreadPool::globalInstance()->setMaxThreadCount(m_threads);
        MPoolTestGenerator::resetSupply();
        DocumentTest::TearDown();
    }

private:
    int m_threads = 0;
};

} // namespace

TEST_F(GenerationTest, ThreeWantedStartThreeWorkersOnThreeCopies)
{
    MPoolTestGenerator set;
    set.addQuestion(makeTestQuestion(1));
    MRegenerateThreadController controller(false);
    Listener listener(controller);
    controller.addJob(&set, 3);
    EXPECT_EQ(controller.jobCount(), 1);
    EXPECT_EQ(controller.copyCount(0), 3);
    EXPECT_EQ(controller.start(), 3);
    EXPECT_EQ(controller.threadCount(), 3);
    ASSERT_TRUE(listener.waitForFinished());
    EXPECT_EQ(listener.finished.last(), pair(3, 3));
    for (const auto& p : listener.progress) {
        EXPECT_LE(p.first, p.second);
        EXPECT_EQ(p.second, 3);
    }
    // The set is untouched until the results are applied.
    EXPECT_EQ(set.questionCount(), 1);
    controller.applyResults();
    EXPECT_EQ(set.questionCount(), 3);
    EXPECT_EQ(controller.jobCounts(0), QList<int>({3, 3, 0, 0}));
}

TEST_F(GenerationTest, JobsAreServedInOrder)
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    MPoolTestGenerator first;
    first.tag = 1;
    MPoolTestGenerator second;
    second.tag = 2;
    MRegenerateThreadController controller(false);
    Listener listener(controller);
    controller.addJob(&first, 3);
    controller.addJob(&second, 2);
    EXPECT_EQ(controller.start(), 5);
    ASSERT_TRUE(listener.waitForFinished());
    EXPECT_EQ(listener.finished.last(), pair(5, 5));
    EXPECT_EQ(MPoolTestGenerator::callLog, QList<int>({1, 1, 1, 2, 2}));
    controller.applyResults();
    EXPECT_EQ(first.questionCount(), 3);
    EXPECT_EQ(second.questionCount(), 2);
}

TEST_F(GenerationTest, ExhaustionEndsShortAndRetryKeepsTrying)
{
    MPoolTestGenerator::distinct = 2;
    MPoolTestGenerator set;
    MRegenerateThreadController controller(false);
    controller.setTimeBudget(40);
    Listener listener(controller);
    controller.addJob(&set, 5);
    controller.start();
    ASSERT_TRUE(listener.waitForFinished());
    EXPECT_EQ(listener.finished.last(), pair(2, 5));
    EXPECT_EQ(controller.abandonedCount(), 3);
    EXPECT_EQ(controller.runningCount(), 0);
    const QList<int> counts = controller.jobCounts(0);
    EXPECT_EQ(counts.at(1), 2);
    EXPECT_GT(counts.at(2), 0);
    EXPECT_EQ(counts.at(3), 3);

    // Keep trying: a second more, and now there are enough questions.
    MPoolTestGenerator::distinct = 0;
    controller.retry();
    EXPECT_EQ(controller.timeBudget(), 1040);
    ASSERT_TRUE(listener.waitForFinished());
    EXPECT_EQ(listener.finished.last(), pair(5, 5));
    EXPECT_EQ(controller.abandonedCount(), 0);
    controller.applyResults();
    EXPECT_EQ(set.questionCount(), 5);
}

TEST_F(GenerationTest, ALateSuccessWakesTheIdleWorkers)
{
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    MPoolTestGenerator::slowFirstMs = 300;
    MPoolTestGenerator::delayMs = 20;
    MPoolTestGenerator set;
    MRegenerateThreadController controller(false);
    controller.setTimeBudget(40);
    Listener listener(controller);
    controller.addJob(&set, 4);
    controller.start();
    ASSERT_TRUE(listener.waitForFinished());
    EXPECT_EQ(listener.finished.last(), pair(4, 4));
    EXPECT_EQ(listener.finished.size(), 1);
    // The worker that had gone idle made questions again.
    EXPECT_EQ(MPoolTestGenerator::threadsAfterFirst.size(), 2);
    EXPECT_EQ(controller.abandonedCount(), 0);
}

TEST_F(GenerationTest, NothingWantedStartsNothing)
{
    MPoolTestGenerator set;
    MRegenerateThreadController controller(false);
    Listener listener(controller);
    controller.addJob(&set, 0);
    controller.addJob(&set, -3);
    EXPECT_EQ(controller.jobCount(), 0);
    EXPECT_EQ(controller.start(), 0);
    EXPECT_EQ(controller.threadCount(), 0);
    EXPECT_FALSE(listener.waitForFinished(100));
    controller.applyResults();
    EXPECT_EQ(set.questionCount(), 0);
}

TEST_F(GenerationTest, NoAcceptedQuestionLeavesTheOldOnes)
{
    MPoolTestGenerator::makeNothing = true;
    MPoolTestGenerator set;
    set.addQuestion(makeTestQuestion(3));
    MRegenerateThreadController controller(false);
    controller.setTimeBudget(20);
    Listener listener(controller);
    controller.addJob(&set, 2);
    controller.start();
    ASSERT_TRUE(listener.waitForFinished());
    EXPECT_EQ(listener.finished.last(), pair(0, 2));
    controller.applyResults();
    ASSERT_EQ(set.questionCount(), 1);
    EXPECT_EQ(set.questionAt(0)->signature()[1], 3);
}

TEST_F(GenerationTest, TheSetTakesTheTextsAndFormatsOfItsNewQuestions)
{
    // Without its dialog the set gets the texts its topic writes.
    MLoopTestGenerator set;
    set.setDefaultDirections("");
    set.setDescription("");
    set.setSpaceTrailing(300);
    set.setAnswersRevealed(true);
    for (int i = 0; i < 3; ++i) {
        auto* q = makeTestQuestion(10 + i, 0,
                                   i == 1 ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
        q->setSpaceTrailing(100 * (i + 1));
        set.addQuestion(q);
    }
    MRegenerateThreadController controller(true);
    Listener listener(controller);
    controller.addJob(&set, 4);
    controller.start();
    ASSERT_TRUE(listener.waitForFinished());
    controller.applyResults();
    ASSERT_EQ(set.questionCount(), 4);
    EXPECT_EQ(set.defaultDirections(), CString("Evaluate."));
    EXPECT_EQ(set.descriptionField(), CString("Restart Loop Test"));
    // Kept formats: the new question in an old one's place takes its
    // spacing and format; past them the set's spacing.
    const int spaces[] = {100, 200, 300, 300};
    const int formats[] = {MQuestion::kFreeResponse, MQuestion::kMultipleChoice,
                           MQuestion::kFreeResponse, MQuestion::kFreeResponse};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(set.questionAt(i)->spaceTrailing(), spaces[i]);
        EXPECT_EQ(set.questionAt(i)->answerFormat(), formats[i]);
        EXPECT_TRUE(set.questionAt(i)->answersShown());
        EXPECT_EQ(set.questionAt(i)->signature()[0], 4242);
    }

    // Without kept formats every question takes the set's spacing.
    MRegenerateThreadController again(false);
    Listener second(again);
    again.addJob(&set, 2);
    again.start();
    ASSERT_TRUE(second.waitForFinished());
    again.applyResults();
    ASSERT_EQ(set.questionCount(), 2);
    EXPECT_EQ(set.questionAt(0)->spaceTrailing(), 300);
    EXPECT_EQ(set.questionAt(1)->spaceTrailing(), 300);
}

// A worker's copy is the set read back through the archive: it makes its
// questions from the options the set stores, whether they are its own
// fields or a record, and it gets no options dialog.
TEST_F(GenerationTest, WorkerCopiesCarryTheStoredOptionsWithoutADialog)
{
    MOptionsTestGenerator withDialog;
    MOptionsTestDialog* dialog = withDialog.dialog();
    ASSERT_NE(dialog, nullptr);
    dialog->sizeValue = 1;
    dialog->negatives = 0;
    dialog->answerFormatIndex = 0;
    withDialog.dialogToOptions();
    MTestTopicGenerator ownFields;
    ownFields.firstAddend = 40;
    MOptionsTestGenerator::builtWithDialog = 0;

    MRegenerateThreadController controller(false);
    Listener listener(controller);
    controller.addJob(&withDialog, 6);
    controller.addJob(&ownFields, 4);
    controller.start();
    ASSERT_TRUE(listener.waitForFinished());
    controller.applyResults();
    EXPECT_EQ(MOptionsTestGenerator::builtWithDialog, 0);
    ASSERT_EQ(withDialog.questionCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const MQuestion* q = withDialog.questionAt(i);
        // Size 1: a from 1 to 10, never negated; free response.
        EXPECT_GE(q->signature()[1], 1);
        EXPECT_LE(q->signature()[1], 10);
        EXPECT_EQ(q->answerFormat(), MQuestion::kFreeResponse);
    }
    ASSERT_EQ(ownFields.questionCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(ownFields.questionAt(i)->signature()[1], 40);
}

// Regenerates a set of the live document again and again while a timer lays
// the document out and paints its first page; every other controller is
// destroyed while its workers are still at work.
TEST_F(GenerationTest, StressRegeneratingWhileThePagesArePainted)
{
    MPoolTestGenerator::delayMs = 1;
    MDocument& document = appContext().document();
    auto* set = new MPoolTestGenerator;
    for (int i = 0; i < 6; ++i)
        set->addQuestion(makeTestQuestion(i + 1));
    document.appendSet(set);
    document.renumber();

    QImage page(400, 520, QImage::Format_ARGB32_Premultiplied);
    int paints = 0;
    QTimer painter;
    QObject::connect(&painter, &QTimer::timeout, [&] {
        page.fill(Qt::white);
        QPainter p(&page);
        document.renderPage(&p, 1);
        document.measureLength(false, false);
        ++paints;
    });
    painter.start(1);

    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        auto controller = std::make_unique<MRegenerateThreadController>(round % 3 == 0);
        Listener listener(*controller);
        controller->addJob(set, 8);
        controller->start();
        if (round % 2 == 1) {
            // Leave while the workers are busy: the destructor waits for
            // them. It goes before the listener, so that no worker signals
            // a listener that is being destroyed.
            QEventLoop loop;
            QTimer::singleShot(4, &loop, &QEventLoop::quit);
            loop.exec();
            controller.reset();
            continue;
        }
        ASSERT_TRUE(listener.waitForFinished());
        EXPECT_EQ(listener.finished.last(), pair(8, 8));
        controller->applyResults();
        document.renumber();
        EXPECT_EQ(set->questionCount(), 8);
        controller.reset();
    }
    painter.stop();
    EXPECT_GT(paints, 0);
}

} // namespace generation_test
