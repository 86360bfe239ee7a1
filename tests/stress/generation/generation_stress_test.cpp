// Question sets of several topics are regenerated on the thread pool while
// the GUI thread goes on with its own work on the open document: it edits a
// set and makes one of its questions again, changes the paper and columns
// that the workers lay questions out by, takes undo snapshots, undoes and
// redoes, saves, and draws a page. Every set must end with the questions
// wanted, each legal and unlike the others, and the saved file must read
// back. CI runs this under ThreadSanitizer as well (test.sh), where any
// unordered access to state the workers share with the GUI thread (the
// controller, the title-case tables, the option bytes, the fonts, the page
// values, the log) fails it even when the results come out right.

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MGeneratorThreadController.h"
#include "document/MQuestion.h"
#include "document/MUndoRedoWindow.h"
#include "object/CObject.h"
#include "object/MLogFile.h"
#include "support/CapturingReporter.h"
#include "support/IsolatedWidgetsTestEnvironment.h"
#include "util/core/Random.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace generation_stress_test {

namespace {

// The undo window is a main window; the log, the settings store and the
// document's messages stay with the test.
CapturingReporter g_reporter;
const auto* const g_environment =
    ::testing::AddGlobalTestEnvironment(new IsolatedWidgetsTestEnvironment(&g_reporter));

// Topics with figures, graphs and plain expressions.
const char* const kRegenerated[] = {"MLawOfSinesGeneratorTRV", "MGraphTrigGeneratorTRV",
                                    "MRightTriTrigRatiosGeneratorTRV"};
const char* const kEdited = "MDegreesAndRadiansGeneratorTRV";
constexpr int kQuestions = 6;
constexpr int kRounds = 2;

std::unique_ptr<MGenerator> makeSet(const char* className)
{
    CRuntimeClass* record = CRuntimeClass::FromName(CString(className));
    EXPECT_NE(record, nullptr) << className;
    if (!record)
        return nullptr;
    std::unique_ptr<CObject> made(record->CreateObject());
    auto* set = dynamic_cast<MGenerator*>(made.get());
    EXPECT_NE(set, nullptr) << className;
    if (!set)
        return nullptr;
    made.release();
    return std::unique_ptr<MGenerator>(set);
}

// One step of the GUI thread's own work on the open document while the
// workers run.
void guiStep(int step, MDocument& document, MUndoRedoWindow& undo, const QString& path)
{
    MGenerator* own = document.setAt(0);
    switch (step % 8) {
    case 0:
        // A new question in place of the first, made on this thread.
        if (own->questionCount() > 0)
            own->regenerateQuestion(own->questionAt(0));
        break;
    case 1:
        own->setDirections(CString(step % 16 == 1 ? "Convert each one." : "Convert."));
        own->adjustSpaceTrailing(step % 16 == 1 ? 60 : -60);
        undo.saveUndoState();
        break;
    case 2:
        // The page values the workers lay questions out by.
        document.setNumColumns(document.numColumns() == 1 ? 2 : 1);
        document.setOrientation(document.orientation() == 0 ? 1 : 0);
        undo.saveUndoState();
        break;
    case 3:
        undo.onUndo();
        break;
    case 4:
        undo.onRedo();
        break;
    case 5:
        EXPECT_TRUE(document.saveToFile(path));
        break;
    case 6: {
        QImage page(400, 520, QImage::Format_ARGB32_Premultiplied);
        page.fill(Qt::white);
        QPainter painter(&page);
        document.renderPage(&painter, 1);
        break;
    }
    default:
        document.renumber();
        break;
    }
}

} // namespace

TEST(GenerationStress, SetsRegenerateOnThePoolWhileTheGuiThreadEditsUndoesAndSaves)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int poolSize = pool->maxThreadCount();
    pool->setMaxThreadCount(4);
    runtimeSrand(3);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("stress.wks");

    // The open document is the GUI thread's: one set of its own.
    MDocument& document = appContext().document();
    document.reset();
    std::unique_ptr<MGenerator> own = makeSet(kEdited);
    ASSERT_NE(own, nullptr);
    for (int i = 0; i < 4; ++i) {
        MQuestion* q = own->produceQuestion();
        ASSERT_NE(q, nullptr);
        if (!own->addQuestion(q))
            delete q;
    }
    document.appendSet(own.release());
    document.renumber();
    MUndoRedoWindow undo(nullptr, &document);
    undo.resetUndo();

    // The sets the pool regenerates.
    std::vector<std::unique_ptr<MGenerator>> sets;
    for (const char* name : kRegenerated) {
        sets.push_back(makeSet(name));
        ASSERT_NE(sets.back(), nullptr);
    }

    int steps = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        MRegenerateThreadController controller(round % 2 == 0);
        for (const auto& set : sets)
            controller.addJob(set.get(), kQuestions);
        controller.start();
        QElapsedTimer clock;
        clock.start();
        // The controller's signals are not followed: its counts, read under
        // its lock, tell when every worker has gone idle.
        while (controller.runningCount() > 0 && clock.elapsed() < 300000) {
            guiStep(steps++, document, undo, path);
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(controller.runningCount(), 0) << "generation did not end";
        EXPECT_EQ(controller.acceptedCount(), kQuestions * int(sets.size()));
        controller.applyResults();
    }
    EXPECT_GT(steps, 8) << "the GUI thread did little while the workers ran";

    for (const auto& set : sets) {
        SCOPED_TRACE(set->GetRuntimeClass()->className().constData());
        ASSERT_EQ(set->questionCount(), kQuestions);
        for (int i = 0; i < kQuestions; ++i) {
            const MQuestion* q = set->questionAt(i);
            EXPECT_FALSE(q->isIllegal()) << i;
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(q->sameSignature(*set->questionAt(j))) << i << " " << j;
        }
    }
    // The last file saved while the workers ran reads back whole.
    MDocument reread;
    EXPECT_TRUE(reread.loadFromFile(path));
    EXPECT_EQ(reread.setCount(), 1);
    EXPECT_GT(reread.questionCount(), 0);

    document.reset();
    pool->setMaxThreadCount(poolSize);
}

} // namespace generation_stress_test
