// Additional questions: how many each set asks for, which generated
// questions are kept and how they are numbered, and the two dialogs of a
// run that falls short.

#include "posting_support.h"

#include "document/widgets/Section.h"
#include "document/widgets/modal_driver.h"
#include "net/assignments/export/CorvelExport.h"
#include "net/assignments/export/MExportedQuestion.h"
#include "net/assignments/posting/MCorvelGenerateAdditionalFailedDlg.h"
#include "net/assignments/posting/MCorvelGenerateAdditionalQuestionsDialog.h"
#include "net/assignments/posting/MCorvelGenerateAdditionalQuestionsThreadController.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <atomic>

namespace additional_test {

namespace {

using Keys = QHash<QByteArray, QList<int>>;

// The controller with its hook reachable, and a cap on what it keeps so a
// run falls short on purpose.
class ProbeController : public MCorvelGenerateAdditionalQuestionsThreadController
{
public:
    using MCorvelGenerateAdditionalQuestionsThreadController::
        MCorvelGenerateAdditionalQuestionsThreadController;
    // Workers are stopped before the base destructor runs, so none of them can call the
    // acceptQuestion override on a partly destroyed object.
    ~ProbeController() override { stopWorkers(); }

    // Makes the protected hook callable from the test, without workers.
    bool accept(MGenerator* set, MQuestion* question) { return acceptQuestion(set, question); }

    // Atomic because the test's GUI thread raises it between runs while worker calls read it. The
    // default of 1 << 30 (1073741824) never binds in these tests.
    std::atomic<int> keepAtMost{1 << 30};
    // Starts true and is ANDed on every call, so it stays true only if every call ran with Unicode
    // symbol mode on.
    bool sawUnicodeSymbols = true;

protected:
    bool acceptQuestion(MGenerator* set, MQuestion* question) override
    {
        // Called with the controller's mutex held: its counts are not
        // readable here.
        sawUnicodeSymbols = sawUnicodeSymbols && unicodeSymbolMode();
        // Above the cap, the question is deleted here and refused. Only questions the base accepts
        // count toward the cap.
        if (kept >= keepAtMost) {
            delete question;
            return false;
        }
        const bool accepted =
            MCorvelGenerateAdditionalQuestionsThreadController::acceptQuestion(set, question);
        kept += accepted ? 1 : 0;
        return accepted;
    }

private:
    // Read and written only inside acceptQuestion, which runs with the controller's mutex held.
    int kept = 0;
};

// A real topic set with its export holding `count` exported questions.
struct ExportedTopic
{
    // set is declared before exported, so it is built first, and exportGeneratorForCorvel can read
    // it. Questions are then exported one by one in the set's list order.
    ExportedTopic(const char* className, int count)
        : set(topicSet(className, count)), exported(exportGeneratorForCorvel(*set))
    {
        for (int i = 0; i < set->questionCount(); ++i)
            exported->appendQuestion(exportQuestionForCorvel(*set->questionAt(i)));
    }
    std::unique_ptr<MGenerator> set;
    std::unique_ptr<MExportedQuestionSet> exported;
};

} // namespace

// With only additional set, the total is the exported count but at least 5 (0 and 3 give 5, 12
// gives 12). With different set, 7 questions want 21; with both flags, 28.
TEST(AdditionalQuestionsTest, EachSetAsksForAtLeastFive)
{
    struct Case
    {
        bool different, additional;
        int questions, wanted;
    };
    const Case cases[] = {
        {false, true, 0, 5}, {false, true, 3, 5},  {false, true, 12, 12},
        {true, false, 7, 21}, {true, true, 7, 28},
    };
    std::unique_ptr<MGenerator> set = topicSet("MTrigAnglesGeneratorTRV", 0);
    for (const Case& c : cases) {
        // The questions are default-built; the totals depend only on how many there are.
        MExportedQuestionSet exported(set.get());
        for (int i = 0; i < c.questions; ++i)
            exported.appendQuestion(new MExportedQuestion);
        Keys keys;
        MCorvelGenerateAdditionalQuestionsThreadController controller(&keys, c.different,
                                                                      c.additional);
        controller.addQuestionSet(&exported);
        EXPECT_EQ(controller.totalWanted(), c.wanted) << c.questions;
    }
}

TEST(AdditionalQuestionsTest, RepeatsOfAnyQuestionAreRefused)
{
    // A fixed seed makes produceQuestion yield the same questions on every run.
    runtimeSrand(21);
    ExportedTopic topic("MTrigAnglesGeneratorTRV", 3);
    Keys keys;
    int counter = 0;
    // Enters the keys of the 3 posted questions, so keys starts with 3 entries.
    topic.exported->addQuestionKeys(keys, counter);
    ProbeController controller(&keys, false, true);
    controller.addQuestionSet(topic.exported.get());
    MGenerator* set = topic.set.get();

    // A posted question made again.
    auto* again = static_cast<MExpQuestion*>(set->questionAt(1));
    EXPECT_FALSE(controller.accept(set, new MExpQuestion(*again)));
    // A new one is kept and numbered from 1001; made again it is refused.
    MQuestion* fresh = nullptr;
    // Up to 50 tries to produce a question with no equivalent among the posted ones; a rejected
    // attempt is freed by its unique_ptr.
    for (int tries = 0; tries < 50 && !fresh; ++tries) {
        std::unique_ptr<MQuestion> made(set->produceQuestion());
        if (made && !set->containsEquivalent(made.get()))
            fresh = made.release();
    }
    ASSERT_TRUE(fresh);
    // The copy is taken before fresh is handed to the controller.
    auto* copy = new MExpQuestion(*static_cast<MExpQuestion*>(fresh));
    EXPECT_TRUE(controller.accept(set, fresh));
    EXPECT_FALSE(controller.accept(set, copy));
    ASSERT_EQ(topic.exported->additionalQuestions().size(), 1);
    const QByteArray key = topic.exported->questionKey(*topic.exported->additionalQuestions()[0]);
    // The one kept question adds the fourth key, mapped to the number 1001.
    EXPECT_EQ(keys.value(key), (QList<int>{1001}));
    EXPECT_EQ(keys.size(), 4);
}

// Two posted questions with only additional set want 5 more: all 5 are kept, and keys grows from 2
// to 7.
TEST(AdditionalQuestionsTest, AFullRunClosesWithoutTheFailedDialog)
{
    runtimeSrand(22);
    ExportedTopic topic("MTrigAnglesGeneratorTRV", 2);
    Keys keys;
    int counter = 0;
    topic.exported->addQuestionKeys(keys, counter);
    ProbeController controller(&keys, false, true);
    controller.addQuestionSet(topic.exported.get());
    MCorvelGenerateAdditionalQuestionsDialog dialog;
    dialog.setController(&controller);
    ModalDriver driver;
    // Anything but the progress dialog itself would be a failed dialog.
    bool otherDialog = false;
    // Notes any modal widget other than the progress dialog itself.
    driver.then([&](QWidget* widget) {
        otherDialog = otherDialog || widget != &dialog;
        return false;
    });
    // Symbol mode is on only for the run, so sawUnicodeSymbols can show that the workers saw it,
    // and is turned off afterwards so later tests start without it.
    setUnicodeSymbolMode(true);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    setUnicodeSymbolMode(false);
    EXPECT_FALSE(otherDialog);
    EXPECT_EQ(topic.exported->additionalQuestions().size(), 5);
    EXPECT_EQ(keys.size(), 7);
    EXPECT_TRUE(controller.sawUnicodeSymbols);
    EXPECT_TRUE(topic.exported->toJson().contains("AdditionalQuestions"));
}

// Seven questions with only different set want 21. The cap of 3 makes the first run stop at 3,
// leaving 18 missing. Retry raises the cap to 4, so the second run adds one more, leaving 17.
// Cancel then ends the dialog. The keys end at 7 posted plus 4 kept, which is 11.
TEST(AdditionalQuestionsTest, AShortRunKeepsTryingThenCancels)
{
    runtimeSrand(23);
    ExportedTopic topic("MTrigAnglesGeneratorTRV", 7);
    Keys keys;
    int counter = 0;
    topic.exported->addQuestionKeys(keys, counter);
    ProbeController controller(&keys, true, false);
    controller.setTimeBudget(60);
    controller.keepAtMost = 3;
    controller.addQuestionSet(topic.exported.get());
    MCorvelGenerateAdditionalQuestionsDialog dialog;
    dialog.setController(&controller);

    const QString title = QString::fromUtf8(topic.set->description().constData());
    QStringList labels;
    QStringList details;
    bool escapeIgnored = false;
    ModalDriver driver;
    // Builds one driver step. It ignores any widget that is not the failed dialog, records that
    // dialog's texts, checks that neither Escape on it nor reject on the progress dialog closes
    // either one, and then clicks Retry or Cancel.
    auto failedStep = [&](bool keepTrying) {
        return [&, keepTrying](QWidget* widget) {
            auto* failed = qobject_cast<MCorvelGenerateAdditionalFailedDlg*>(widget);
            if (!failed)
                return false;
            labels.append(failed->label()->text());
            details.append(failed->detailsText()->toPlainText());
            QTest::keyClick(failed, Qt::Key_Escape);
            // Assigned rather than ANDed, so the value checked at the end comes from the last
            // step.
            escapeIgnored = failed->isVisible();
            // The progress dialog ignores Escape as well.
            dialog.reject();
            escapeIgnored = escapeIgnored && dialog.isVisible();
            if (keepTrying) {
                // Raised before Retry is clicked, so the next run may keep exactly one more
                // question.
                controller.keepAtMost = 4;
                QTest::mouseClick(failed->buttonBox()->button(QDialogButtonBox::Retry),
                                  Qt::LeftButton);
            } else {
                QTest::mouseClick(failed->buttonBox()->button(QDialogButtonBox::Cancel),
                                  Qt::LeftButton);
            }
            return true;
        };
    };
    driver.then(failedStep(true));
    driver.then(failedStep(false));
    // Cancel on the failed dialog leaves the progress dialog with result 0.
    EXPECT_EQ(dialog.exec(), 0);
    EXPECT_TRUE(driver.done());
    EXPECT_TRUE(escapeIgnored);
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(labels[0], QString("Only 3 of 21 additional questions could be generated."));
    EXPECT_EQ(details[0], QString("%1 -- Missing 18 of 21").arg(title));
    // The counts go on from where they stood.
    EXPECT_EQ(labels[1], QString("Only 4 of 21 additional questions could be generated."));
    EXPECT_EQ(details[1], QString("%1 -- Missing 17 of 21").arg(title));
    // What was kept stays with the set and its numbers in the keys.
    EXPECT_EQ(topic.exported->additionalQuestions().size(), 4);
    EXPECT_EQ(keys.size(), 11);
}

TEST(AdditionalQuestionsTest, ASecondShowStartsNothing)
{
    // One posted question with only additional set wants 5. show() is not modal, so the test waits
    // up to 20000 ms for the run to end.
    runtimeSrand(24);
    ExportedTopic topic("MTrigAnglesGeneratorTRV", 1);
    Keys keys;
    ProbeController controller(&keys, false, true);
    controller.addQuestionSet(topic.exported.get());
    MCorvelGenerateAdditionalQuestionsDialog dialog;
    dialog.setController(&controller);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.result() == QDialog::Accepted; }, 20000));
    const int shown = dialog.progressBar()->value();
    EXPECT_GT(shown, 0);
    // Shown again (as restoring the program does): no second run, the
    // progress stays.
    dialog.show();
    // Gives a second run, if one were started, time to move the progress bar.
    QTest::qWait(20);
    EXPECT_EQ(dialog.progressBar()->value(), shown);
    EXPECT_EQ(controller.acceptedCount(), 5);
    EXPECT_EQ(topic.exported->additionalQuestions().size(), 5);
}

TEST(AdditionalQuestionsTest, TheFailedDialogsTextsAndButtons)
{
    struct Case
    {
        int done, total;
        const char* text;
    };
    // With none generated, the label states that nothing could be made; otherwise it gives the
    // done and total counts.
    for (const Case& c : {Case{0, 10, "Unable to generate any additional questions."},
                          Case{3, 21, "Only 3 of 21 additional questions could be generated."}}) {
        MCorvelGenerateAdditionalFailedDlg dialog;
        dialog.setNumGenerated(c.done, c.total);
        EXPECT_EQ(dialog.label()->text(), QString(c.text));
    }
    struct Button
    {
        QDialogButtonBox::StandardButton which;
        int result;
    };
    // Each button ends exec with its own result: Retry gives 56, Ok gives 1, Cancel gives 0. The
    // warnings show one per line.
    for (const Button& b : {Button{QDialogButtonBox::Retry, 56}, Button{QDialogButtonBox::Ok, 1},
                            Button{QDialogButtonBox::Cancel, 0}}) {
        MCorvelGenerateAdditionalFailedDlg dialog;
        dialog.setWarnings({"A -- Missing 4 of 10", "B -- Missing 1 of 5"});
        EXPECT_EQ(dialog.detailsText()->toPlainText(),
                  QString("A -- Missing 4 of 10\nB -- Missing 1 of 5"));
        EXPECT_EQ(dialog.windowTitle(), QString("Possibilities Exhausted"));
        EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::Retry)->text(),
                  QString("Keep trying..."));
        ModalDriver driver;
        driver.then([&](QWidget* widget) {
            if (widget != &dialog)
                return false;
            QTest::mouseClick(dialog.buttonBox()->button(b.which), Qt::LeftButton);
            return true;
        });
        EXPECT_EQ(dialog.exec(), b.result);
    }
}

} // namespace additional_test
