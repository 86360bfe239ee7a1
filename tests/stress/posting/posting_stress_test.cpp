// The export of a worksheet on every pool thread must give, question for
// question, what one thread gives alone; a run of additional questions keeps
// each question once and numbers them without a gap. CI runs this under
// ThreadSanitizer as well (test.sh), where any unordered access fails it.

#include "document/MAppContext.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "net/assignments/CorvelBytes.h"
#include "net/assignments/export/CorvelExport.h"
#include "net/assignments/export/MExportToCorvelThreadController.h"
#include "net/assignments/export/MExportedQuestion.h"
#include "net/assignments/export/MExportedQuestionSet.h"
#include "net/assignments/posting/MCorvelGenerateAdditionalQuestionsThreadController.h"
#include "object/CObject.h"
#include "support/IsolatedWidgetsTestEnvironment.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QJsonDocument>
#include <QSettings>
#include <QEventLoop>
#include <QTimer>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace posting_stress_test {

namespace {

// Starts the run and waits for its end. The workers emit on their own
// threads, so the end is heard through a queued connection on this one (a
// signal spy is not safe across threads).
template <class Controller, class Signal> bool startAndWait(Controller& controller, Signal signal)
{
    // The loop runs on this thread, and the queued lambda below runs here once the worker's signal
    // reaches it, so it can set ended and quit the loop without a lock.
    QEventLoop loop;
    bool ended = false;
    QObject::connect(
        &controller, signal, &loop,
        [&] {
            ended = true;
            loop.quit();
        },
        Qt::QueuedConnection);
    // After 60 seconds without the end signal the loop quits with ended still false, so the
    // caller's ASSERT fails instead of hanging.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    controller.start();
    if (!ended)
        loop.exec();
    return ended;
}

class PostingStressEnvironment : public IsolatedWidgetsTestEnvironment
{
public:
    // Runs once before any test. The application context is made first. Then a signature key and
    // suffix of the lengths the export expects, made of repeated bytes and base64url encoded, go
    // into the isolated settings store.
    void SetUp() override
    {
        IsolatedWidgetsTestEnvironment::SetUp();
        appContext();
        QSettings settings;
        settings.setValue(corvel::kSignatureKeySetting,
                          corvel::toBase64Url(QByteArray(corvel::kSignatureKeyLength, 'K')));
        settings.setValue(corvel::kSignatureSuffixSetting,
                          corvel::toBase64Url(QByteArray(corvel::kSignatureSuffixLength, 'S')));
    }
};

const auto* const g_environment =
    ::testing::AddGlobalTestEnvironment(new PostingStressEnvironment);

// Fills a set made by name with up to count questions, allowing four tries per wanted question.
// Null questions are skipped and those the set refuses are deleted, so a set can end short.
// Numbering then starts at 1.
std::unique_ptr<MGenerator> filledSet(const char* className, int count)
{
    std::unique_ptr<MGenerator> set(
        dynamic_cast<MGenerator*>(CRuntimeClass::FromName(className)->CreateObject()));
    for (int made = 0; made < count * 4 && set->questionCount() < count; ++made) {
        MQuestion* question = set->produceQuestion();
        if (question && !set->addQuestion(question))
            delete question;
    }
    set->setStartNum(1);
    set->renumber();
    return set;
}

// Compact JSON gives one byte string per set, so pooled and single-thread exports compare exactly.
QByteArray setJson(const MExportedQuestionSet& set)
{
    return QJsonDocument(set.toJson()).toJson(QJsonDocument::Compact);
}

} // namespace

TEST(PostingStressTest, ExportOnEveryThreadEqualsOneThread)
{
    QThreadPool::globalInstance()->setMaxThreadCount(8);
    // A fixed seed makes the three sets the same on every run.
    runtimeSrand(51);
    std::vector<std::unique_ptr<MGenerator>> sets;
    sets.push_back(filledSet("MRightTriTrigRatiosGeneratorTRV", 6));
    sets.push_back(filledSet("MTrigAnglesGeneratorTRV", 8));
    sets.push_back(filledSet("MLawOfCosinesGeneratorTRV", 4));

    // Both exports run under the same symbol mode, so any difference comes from the threading. The
    // mode is turned off again once the pooled run ends.
    setUnicodeSymbolMode(true);
    std::vector<std::unique_ptr<MExportedQuestionSet>> alone;
    for (auto& set : sets) {
        alone.emplace_back(exportGeneratorForCorvel(*set));
        for (int i = 0; i < set->questionCount(); ++i)
            alone.back()->appendQuestion(exportQuestionForCorvel(*set->questionAt(i)));
    }
    std::vector<std::unique_ptr<MExportedQuestionSet>> pooled;
    {
        MExportToCorvelThreadController controller;
        for (auto& set : sets) {
            // Each pooled set starts as the single-thread one did before its questions were
            // appended, and the controller fills it in on the pool.
            pooled.emplace_back(exportGeneratorForCorvel(*set));
            controller.addSet(set.get(), pooled.back().get());
        }
        ASSERT_TRUE(startAndWait(controller, &MExportToCorvelThreadController::finished));
        ASSERT_TRUE(controller.isFinished());
    }
    setUnicodeSymbolMode(false);
    for (size_t i = 0; i < sets.size(); ++i)
        EXPECT_EQ(setJson(*pooled[i]), setJson(*alone[i])) << i;
}

TEST(PostingStressTest, AdditionalQuestionsAreKeptOnceAndNumberedInOrder)
{
    QThreadPool::globalInstance()->setMaxThreadCount(8);
    runtimeSrand(52);
    std::vector<std::unique_ptr<MGenerator>> sets;
    sets.push_back(filledSet("MTrigAnglesGeneratorTRV", 4));
    sets.push_back(filledSet("MDegreesAndRadiansGeneratorTRV", 4));
    std::vector<std::unique_ptr<MExportedQuestionSet>> exported;
    // keys maps each question's key to the numbers given to it, and counter carries the numbering
    // across both sets.
    QHash<QByteArray, QList<int>> keys;
    int counter = 0;
    for (auto& set : sets) {
        exported.emplace_back(exportGeneratorForCorvel(*set));
        for (int i = 0; i < set->questionCount(); ++i)
            exported.back()->appendQuestion(exportQuestionForCorvel(*set->questionAt(i)));
        exported.back()->addQuestionKeys(keys, counter);
    }
    // The distinct keys of the posted questions are the baseline that kept additional questions
    // add to.
    const int posted = keys.size();
    setUnicodeSymbolMode(true);
    {
        MCorvelGenerateAdditionalQuestionsThreadController controller(&keys, true, true);
        controller.setTimeBudget(500);
        for (auto& set : exported)
            controller.addQuestionSet(set.get());
        ASSERT_TRUE(startAndWait(controller, &MGeneratorThreadController::finished));
    }
    setUnicodeSymbolMode(false);
    int kept = 0;
    for (auto& set : exported)
        kept += set->additionalQuestions().size();
    EXPECT_GT(kept, 0);
    // Every kept additional question must add a key of its own: with 8 posted and 5 kept, keys
    // must hold 13.
    EXPECT_EQ(keys.size(), posted + kept);
    std::set<int> numbers;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        // One number per key means no question was numbered twice.
        EXPECT_EQ(it.value().size(), 1);
        for (int n : it.value())
            numbers.insert(n);
    }
    // 1001 ... 1000 + kept, each once.
    EXPECT_EQ(*numbers.rbegin(), 1000 + kept);
    // With one number per key, this count makes every number distinct.
    EXPECT_EQ(static_cast<int>(numbers.size()), posted + kept);
}

} // namespace posting_stress_test
