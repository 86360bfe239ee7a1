// Waiting for the export: the estimate of the time left, when the progress
// dialog is needed, an export without questions, and the dialog that only
// the end of the export closes.

#include "posting_support.h"

#include "net/assignments/export/MExportToCorvelProgressDlg.h"
#include "net/assignments/export/MExportToCorvelThreadController.h"
#include "util/core/MathFonts.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace export_wait_test {

TEST(ExportWaitTest, RemainingTimeIsTheMeanCostOfTheJobsLeft)
{
    struct Case
    {
        qint64 elapsedMs;
        bool done;
        int pending, running, doneCount;
        qint64 remaining;
    };
    // The elapsed time is passed in nanoseconds (100 ms as 100000000). With 2 done in 100 ms, each
    // job costs 50 ms, and the 38 pending or running jobs give 1900. With 3 done in 30 ms, the one
    // job left gives 10. A finished export gives 0.
    const Case cases[] = {
        {100, false, 36, 2, 2, 1900},
        {100, false, 36, 2, 0, 1000},
        {100, true, 36, 2, 2, 0},
        // At least 1 while anything runs.
        {0, false, 0, 1, 5, 1},
        {30, false, 1, 0, 3, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MExportToCorvelThreadController::estimateRemainingMs(
                      c.elapsedMs * 1000000, c.done, c.pending, c.running, c.doneCount),
                  c.remaining)
            << c.elapsedMs << " " << c.pending << " " << c.running << " " << c.doneCount;
    }
}

TEST(ExportWaitTest, TheDialogIsNeededOnlyForExportsProjectedToLast)
{
    struct Case
    {
        const char* name;
        // (elapsed, remaining) readings in order; the clock moves by the
        // sleeps, the readings as given.
        std::vector<std::pair<qint64, qint64>> readings;
        bool dialog;
        std::vector<int> sleeps;
    };
    // A reading at 20 ms waits 80 ms for a 100 ms reading. A projection of 100+300=400 that grows
    // to 150+400=550 has grown by more than 100 ms. The creeping case stays at 550 until
    // 550+40=590 and then reaches 600+30=630, past 600, after ten sleeps of 50 ms.
    const Case cases[] = {
        {"long from the start", {{100, 1900}}, true, {}},
        {"early reading waits for 100 ms", {{20, 1000}, {100, 1900}}, true, {80}},
        {"done within the first 100 ms", {{20, 1000}, {100, 0}}, false, {80}},
        {"short, ends while polled", {{100, 300}, {150, 250}, {200, 0}}, false, {50, 50}},
        {"projection grows by more than 100 ms",
         {{100, 300}, {150, 400}},
         true,
         {50}},
        {"projection creeps past 600 ms",
         {{100, 450}, {150, 400}, {200, 350}, {250, 300}, {300, 250}, {350, 200}, {400, 150},
          {450, 100}, {500, 50}, {550, 40}, {600, 30}},
         true,
         std::vector<int>(10, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        size_t next = 0;
        std::vector<int> sleeps;
        const bool dialog = waitBeforeExportDialog(
            [&] {
                // Once the readings run out, the last one repeats.
                const auto& r = c.readings[std::min(next++, c.readings.size() - 1)];
                return MExportReading{r.first, r.second};
            },
            [&](int ms) { sleeps.push_back(ms); });
        EXPECT_EQ(dialog, c.dialog);
        EXPECT_EQ(sleeps, c.sleeps);
    }
}

TEST(ExportWaitTest, AWorksheetWithoutQuestionsEndsAtOnce)
{
    MExportToCorvelThreadController controller;
    QSignalSpy finished(&controller, &MExportToCorvelThreadController::finished);
    std::unique_ptr<MGenerator> empty = topicSet("MTrigAnglesGeneratorTRV", 0);
    ASSERT_TRUE(empty);
    auto set = std::make_unique<MExportedQuestionSet>(empty.get());
    controller.addSet(empty.get(), set.get());
    // An empty set makes no jobs, so start finishes synchronously and emits finished once, with 0
    // and 0.
    EXPECT_EQ(controller.jobCount(), 0);
    setUnicodeSymbolMode(true);
    controller.start();
    EXPECT_TRUE(controller.isFinished());
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0], (QList<QVariant>{0, 0}));
    EXPECT_EQ(controller.remainingMs(), 0);
    // With nothing running, the wait shows no modal dialog and returns.
    waitForExport(controller, nullptr);
    EXPECT_FALSE(unicodeSymbolMode());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ExportWaitTest, OnlyTheEndOfTheExportClosesTheDialog)
{
    // A controller that is never started: the dialog waits for its signal.
    MExportToCorvelThreadController controller;
    MExportToCorvelProgressDlg dialog(&controller);
    EXPECT_EQ(dialog.label()->text(), QString("Preparing assignment..."));
    // No close button, and Escape or reject are ignored, so only the controller's finished signal
    // can end exec.
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    bool stillOpen = false;
    // Fires 20 ms into exec, while the dialog is modal.
    QTimer::singleShot(20, [&] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        dialog.reject();
        stillOpen = dialog.isVisible();
        dialog.progress(3, 40);
        EXPECT_EQ(dialog.progressBar()->maximum(), 40);
        EXPECT_EQ(dialog.progressBar()->value(), 3);
        // Emitted as a worker does, from another thread.
        QMetaObject::invokeMethod(&controller, [&] { emit controller.finished(40, 40); },
                                  Qt::QueuedConnection);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(dialog.progressBar()->value(), 40);
}

} // namespace export_wait_test
