// The framework's other dialogs driven offscreen: the progress dialog and
// its "Possibilities Exhausted" question, editing a set with "Edit &&
// Continue", the length, count and merge questions, the heading dialog and
// the read-only notices.

#include "document_support.h"
#include "framework_topics.h"
#include "modal_driver.h"

#include "document/MGeneratorThreadController.h"
#include "document/MPreferences.h"
#include "document/widgets/MGenerateProgress.h"
#include "document/widgets/MHeadingOptions.h"
#include "document/widgets/MHeadingWidget.h"
#include "document/widgets/MLengthDialogs.h"
#include "document/widgets/MReadOnlyGeneratorDlg.h"
#include "util/core/Random.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QtMath>
#include <gtest/gtest.h>

namespace framework_dialogs_test {

namespace {

// Fixture that resets the shared test-generator state before each test: the pool supply, the
// options generator's impossible flag and the runtime random state. This keeps one test's
// leftovers from changing what the next one generates.
class FrameworkDialogsTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // The supply is static, shared by every MPoolTestGenerator, so it is reset here rather
        // than per instance.
        MPoolTestGenerator::resetSupply();
        MOptionsTestGenerator::impossible = false;
        // A fixed seed, so each test starts from the same random state whatever ran before it.
        runtimeSrand(3);
    }
    void TearDown() override
    {
        // Reset again before the base teardown, so the static supply does not carry over into a
        // test from another fixture.
        MPoolTestGenerator::resetSupply();
        DocumentTest::TearDown();
    }
};

// qobject_cast gives null for a widget of another type, which is how each driver step below
// declines a modal dialog that is not the one it waits for.
template <class T> T* as(QWidget* widget)
{
    return qobject_cast<T*>(widget);
}

// Returns null when the box has no such standard button, so a case naming a missing button would
// fail on the click.
QPushButton* boxButton(QDialogButtonBox* box, QDialogButtonBox::StandardButton which)
{
    return box->button(which);
}

} // namespace

// The counter shows the question being made (done + 1) but never more than the total: (9, 10)
// shows "#10", (10, 10) still shows "#10", and (0, 0) shows "#0". The bar holds the done count, 9.
TEST_F(FrameworkDialogsTest, TheProgressDialogCannotBeCancelled)
{
    MPoolTestGenerator set;
    MRegenerateThreadController controller(true);
    controller.addJob(&set, 10);
    // Built on a controller that is not running; only the onProgress calls below drive it.
    MGenerateProgress progress(&controller, nullptr, false);
    progress.onProgress(9, 10);
    EXPECT_EQ(progress.label()->text(), QString("Generating question #10 of 10..."));
    EXPECT_EQ(progress.progressBar()->value(), 9);
    progress.onProgress(10, 10);
    EXPECT_EQ(progress.label()->text(), QString("Generating question #10 of 10..."));
    progress.onProgress(0, 0);
    EXPECT_EQ(progress.label()->text(), QString("Generating question #0 of 0..."));

    // Escape does not close it; the end of generation does.
    ModalDriver driver;
    // Records whether the dialog was still visible right after Escape, checked before generation
    // could close it.
    bool escaped = false;
    driver.then([&](QWidget* widget) {
        if (!as<MGenerateProgress>(widget))
            return false;
        QTest::keyClick(widget, Qt::Key_Escape);
        escaped = widget->isVisible();
        return true;
    });
    // Each question is slowed by 20 so the dialog stays open long enough for the driver's 5 ms
    // poll to find it.
    MPoolTestGenerator::delayMs = 20;
    // A fresh controller does the real run; the first one only fed the label checks.
    MRegenerateThreadController running(true);
    running.addJob(&set, 10);
    runGeneration(running, false);
    EXPECT_TRUE(escaped);
    // The step ran, which proves the progress dialog was shown modally.
    EXPECT_TRUE(driver.done());
    // All 10 questions were made, so Escape did not stop generation.
    EXPECT_EQ(set.questionCount(), 10);
}

TEST_F(FrameworkDialogsTest, PossibilitiesExhaustedButtons)
{
    struct Case
    {
        const char* name;
        int result;
    };
    // Each case pairs a way out with the exec result it must give: "Keep trying" returns 56, OK
    // returns 1, and Escape returns 0, so callers can tell all three apart.
    for (const Case& c : {Case{"retry", 56}, Case{"ok", 1}, Case{"escape", 0}}) {
        SCOPED_TRACE(c.name);
        MRegenerateFailedDlg dialog;
        // The count given here is the number shown in the label, as in "Only 3 unique".
        dialog.setNumGenerated(3);
        EXPECT_EQ(dialog.windowTitle(), QString("Possibilities Exhausted"));
        EXPECT_TRUE(dialog.label()->text().startsWith("Only 3 unique question(s) could be"));
        EXPECT_EQ(dialog.retryButton()->text(), QString("Keep trying..."));
        ModalDriver driver;
        // Matches only this instance by address, so a dialog left over from an earlier case cannot
        // be answered by mistake.
        driver.then([&](QWidget* widget) {
            if (widget != &dialog)
                return false;
            if (QString(c.name) == "retry")
                QTest::mouseClick(dialog.retryButton(), Qt::LeftButton);
            else if (QString(c.name) == "ok")
                QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
            return true;
        });
        // exec blocks until the driver's timer step closes the dialog.
        EXPECT_EQ(dialog.exec(), c.result);
    }
}

TEST_F(FrameworkDialogsTest, KeepTryingRunsAgainUntilTheSetIsFull)
{
    struct Case
    {
        const char* name;
        bool keepTrying;
        int questions;
    };
    for (const Case& c : {Case{"keep trying", true, 4}, Case{"give up", false, 1}}) {
        SCOPED_TRACE(c.name);
        // Reset for each case, because the previous case's generation consumed supply.
        MPoolTestGenerator::resetSupply();
        // With makeNothing set, the first pass adds nothing. The dialog then reports 0 even though
        // the set already holds one question.
        MPoolTestGenerator::makeNothing = true;
        MPoolTestGenerator set;
        // One question already present while the job asks for 4. "Give up" therefore ends at 1 and
        // "keep trying" at 4.
        set.addQuestion(makeTestQuestion(7));
        MRegenerateThreadController controller(true);
        // Bounds the failing pass so that it ends and raises MRegenerateFailedDlg instead of
        // running on.
        controller.setTimeBudget(30);
        controller.addJob(&set, 4);
        ModalDriver driver;
        driver.then([&](QWidget* widget) {
            auto* failed = as<MRegenerateFailedDlg>(widget);
            if (!failed)
                return false;
            EXPECT_TRUE(failed->label()->text().startsWith("Only 0 unique"));
            // Cleared before the click, so a retry can fill the set. After "give up" the flag no
            // longer matters.
            MPoolTestGenerator::makeNothing = false;
            QTest::mouseClick(c.keepTrying ? failed->retryButton() : failed->okButton(),
                              Qt::LeftButton);
            return true;
        });
        // The second argument lets this run raise the failure dialog, which the queued step must
        // answer or the test would block.
        runGeneration(controller, true);
        EXPECT_TRUE(driver.done());
        // Giving up keeps the old question: nothing new was accepted.
        EXPECT_EQ(set.questionCount(), c.questions);
    }
}

TEST_F(FrameworkDialogsTest, EditAndContinueAddsCopiesAfterTheSet)
{
    MDocument& document = appContext().document();
    auto* edited = new MOptionsTestGenerator;
    for (int i = 0; i < 3; ++i)
        edited->addQuestion(makeTestQuestion(i + 1));
    auto* last = new MOptionsTestGenerator;
    last->setDirections("Last.");
    document.appendSet(edited);
    document.appendSet(last);
    document.renumber();

    // Each dialog: the count shown, then the quantity typed and the button.
    struct Step
    {
        const char* caption;
        const char* shown;
        const char* typed;
        const char* button;
    };
    // Each copy's dialog shows the count typed in the dialog before it: 3 is the edited set's own
    // count, then 2, 4 and 1 carry over. The last dialog's OK ends the chain.
    const Step steps[] = {{"Edit && Continue", "3", "2", "addContinue"},
                          {"Add && Continue", "2", "4", "addContinue"},
                          {"Add && Continue", "4", "1", "addContinue"},
                          {"Add && Continue", "1", "5", "ok"}};
    ModalDriver driver;
    for (const Step& s : steps) {
        driver.then([s](QWidget* widget) {
            auto* dialog = as<MQueryOptions>(widget);
            // Acts only once the samples are made and the preview fitted, so it never clicks a
            // dialog that is still being built.
            if (!dialog || dialog->updatingExamples() || !dialog->previewFitted)
                return false;
            EXPECT_EQ(dialog->addContinueButton->text(), QString(s.caption));
            EXPECT_EQ(dialog->quantityEdit->text(), QString(s.shown));
            dialog->quantityEdit->setText(s.typed);
            // Every dialog gets size 7, which is checked on each resulting set.
            static_cast<MOptionsTestDialog*>(dialog)->sizeSlider->setValue(7);
            QTest::mouseClick(dialog->findChild<QPushButton*>(s.button), Qt::LeftButton);
            return true;
        });
    }
    EXPECT_TRUE(document.editSet(edited));
    EXPECT_TRUE(driver.done());
    // Five sets: the edited one, three copies, and the set that was last before.
    ASSERT_EQ(document.setCount(), 5);
    const int counts[] = {2, 4, 1, 5};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* set = dynamic_cast<MOptionsTestGenerator*>(document.setAt(i));
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->questionCount(), counts[i]);
        EXPECT_EQ(set->size, 7);
        for (int q = 0; q < set->questionCount(); ++q)
            EXPECT_EQ(set->questionAt(q)->signature()[0], 5150);
    }
    // The copies were inserted right after the edited set, so the former last set is still last.
    EXPECT_EQ(document.setAt(4), last);
    // A null set is refused with false.
    EXPECT_FALSE(document.editSet(nullptr));
}

TEST_F(FrameworkDialogsTest, CancellingACopyDeletesOnlyThatCopy)
{
    MDocument& document = appContext().document();
    auto* edited = new MOptionsTestGenerator;
    edited->addQuestion(makeTestQuestion(1));
    document.appendSet(edited);
    ModalDriver driver;
    for (const char* button : {"addContinue", "addContinue", "cancel"}) {
        driver.then([button](QWidget* widget) {
            auto* dialog = as<MQueryOptions>(widget);
            if (!dialog || dialog->updatingExamples() || !dialog->previewFitted)
                return false;
            // The count carried from the edited set's single question is 1, so each accepted copy
            // holds one question.
            if (dialog->quantityEdit->text().isEmpty())
                dialog->quantityEdit->setText("2");
            QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
            return true;
        });
    }
    // Clicking Cancel on the third dialog drops only the copy it was opened for; the earlier copy
    // stays.
    EXPECT_TRUE(document.editSet(edited));
    EXPECT_TRUE(driver.done());
    // The set and its first copy; the second copy was cancelled.
    ASSERT_EQ(document.setCount(), 2);
    EXPECT_EQ(document.setAt(0), edited);
    EXPECT_EQ(document.setAt(1)->questionCount(), 1);
}

TEST_F(FrameworkDialogsTest, ACopyWithNoPlaceIsDeleted)
{
    // The edited set is not in the document: its copy cannot follow it.
    MOptionsTestGenerator outside;
    // The set has one question, so its dialog shows a count and both accept buttons are enabled.
    outside.addQuestion(makeTestQuestion(1));
    MDocument& document = appContext().document();
    ModalDriver driver;
    for (const char* button : {"addContinue", "ok"}) {
        driver.then([button](QWidget* widget) {
            auto* dialog = as<MQueryOptions>(widget);
            if (!dialog || dialog->updatingExamples() || !dialog->previewFitted)
                return false;
            QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
            return true;
        });
    }
    // Still true: the set itself was edited; only its copy had nowhere to go.
    EXPECT_TRUE(document.editSet(&outside));
    EXPECT_TRUE(driver.done());
    // The copy was deleted, not appended, so the document stays empty.
    EXPECT_EQ(document.setCount(), 0);
    // Exactly one error was reported, with this title and text.
    EXPECT_EQ(reporter().titles, QStringList{"Error 21786"});
    EXPECT_EQ(reporter().texts, QStringList{"Failed to insert new generator into list."});
}

TEST_F(FrameworkDialogsTest, TheLengthQuestionOfSetLength)
{
    struct Case
    {
        const char* name;
        QDialogButtonBox::StandardButton button;
        bool result;
    };
    const Case cases[] = {{"round up", QDialogButtonBox::Yes, true},
                          {"keep shortest", QDialogButtonBox::No, true},
                          {"cancel", QDialogButtonBox::Cancel, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MDocument& document = appContext().document();
        // The application document is shared between cases, so each case starts from a reset one.
        resetDocument(document);
        document.appendSet(makeSet(12, "Add."));
        document.appendSet(makeSet(8, "Evaluate.", 50));
        document.setNumColumns(1);
        document.setAnswersRevealed(false);
        // No driver step is queued yet, so this call must finish without asking anything.
        document.setLength(2.0);
        // Snapshot of the two-page layout, compared after a cancel.
        const QList<int> spacing = document.spacingList();
        const int trailing = document.setAt(0)->spaceTrailing();
        QString text;
        ModalDriver driver;
        driver.then([&](QWidget* widget) {
            auto* dialog = as<MQueryLengthDlg>(widget);
            if (!dialog)
                return false;
            text = dialog->label()->text();
            QTest::mouseClick(boxButton(dialog->buttonBox(), c.button), Qt::LeftButton);
            return true;
        });
        // 0.1 pages is shorter than the two sets can fit, which raises MQueryLengthDlg. Cancel
        // returns false; both other answers return true.
        EXPECT_EQ(document.setLength(0.1, true), c.result);
        EXPECT_TRUE(driver.done());
        EXPECT_TRUE(text.startsWith("The shortest the assignment can be is "))
            << text.toStdString();
        const double length = document.measureLength(false, false);
        if (c.button == QDialogButtonBox::Yes) {
            // Whole pages, as many as the question offered.
            EXPECT_TRUE(text.endsWith(QString("round up to %1 page(s)?").arg(qCeil(length))))
                << text.toStdString();
            // A rounded-up length fills nearly all of its whole pages: a measured 1.95 has ceiling
            // 2 and passes because 1.95 > 1.9.
            EXPECT_GT(length, qCeil(length) - 0.1);
        } else if (c.button == QDialogButtonBox::No) {
            // Keeping the shortest layout leaves no common trailing space.
            EXPECT_EQ(document.commonTrailingSpace(), 0);
        } else {
            // Cancel leaves spacing and trailing space exactly as the 2-page layout set them.
            EXPECT_EQ(document.spacingList(), spacing);
            EXPECT_EQ(document.setAt(0)->spaceTrailing(), trailing);
        }
    }
}

TEST_F(FrameworkDialogsTest, LengthAndCountDialogs)
{
    MQueryLengthDlg length;
    // 1.372 is shown rounded to 1.37, in the label and on the No button alike; the Yes button
    // offers the whole 2 pages.
    length.setPageCounts(1.372, 2);
    EXPECT_EQ(length.label()->text(),
              QString("The shortest the assignment can be is 1.37 pages.\nWould you like to make "
                      "it that length or round up to 2 page(s)?"));
    EXPECT_EQ(boxButton(length.buttonBox(), QDialogButtonBox::Yes)->text(), QString("2 page(s)"));
    EXPECT_EQ(boxButton(length.buttonBox(), QDialogButtonBox::No)->text(), QString("1.37 pages"));

    MQueryNumQuestionsDlg count;
    // From the cases below: 3 is the minimum, 12 the initial value (selected so typing replaces
    // it), and 105 the maximum.
    count.setValues(3, 12, 105);
    EXPECT_EQ(count.numQuestions()->selectedText(), QString("12"));
    QPushButton* ok = boxButton(count.buttonBox(), QDialogButtonBox::Ok);
    struct Case
    {
        const char* text;
        bool enabled;
        const char* message;
    };
    // The minimum shows once a number below it was typed, and stays.
    const Case cases[] = {{"50", true, ""},
                          {"106", false, ""},
                          {"2", false, "Minimum is 3"},
                          {"", false, "Minimum is 3"},
                          {"3", true, "Minimum is 3"}};
    for (const Case& c : cases) {
        count.numQuestions()->setText(c.text);
        EXPECT_EQ(ok->isEnabled(), c.enabled) << c.text;
        EXPECT_EQ(count.errorMessage()->text(), QString(c.message)) << c.text;
    }
    // value() reads the last text typed, 3; an empty field reads 0.
    EXPECT_EQ(count.value(), 3);
    count.numQuestions()->setText("");
    EXPECT_EQ(count.value(), 0);

    MQueryMergeBehaviorDlg merge;
    // Organize is the default, and appendChosen reports 0 for it.
    EXPECT_TRUE(merge.organizeButton()->isChecked());
    EXPECT_EQ(merge.appendChosen(), 0);
    EXPECT_EQ(merge.methodToRemember(), 2);
    // The two choices are exclusive radio buttons: checking append unchecks organize.
    merge.appendButton()->setChecked(true);
    EXPECT_FALSE(merge.organizeButton()->isChecked());
    // While "remember" is unticked, methodToRemember stays 2 whichever choice is made. Once
    // ticked, it gives 1 for append and 0 for organize.
    EXPECT_EQ(merge.methodToRemember(), 2);
    merge.rememberBox()->setChecked(true);
    EXPECT_EQ(merge.methodToRemember(), 1);
    merge.organizeButton()->setChecked(true);
    EXPECT_EQ(merge.methodToRemember(), 0);
}

TEST_F(FrameworkDialogsTest, TheHeadingDialogEditsACopy)
{
    MDocument& document = appContext().document();
    MHeading heading = document.heading();
    heading.Subtitle = "Chapter 2";
    heading.Title = "Algebra";
    heading.IncludeName = true;
    document.setHeading(heading);
    // The dialog reads the heading from the document when it is constructed.
    MHeadingOptions dialog(&document);
    // "Title 1" is the small line above the title.
    EXPECT_EQ(dialog.title1()->text(), QString("Chapter 2"));
    EXPECT_EQ(dialog.title2()->text(), QString("Algebra"));
    EXPECT_TRUE(dialog.showName()->isChecked());
    // An image of the preview before any edit, compared after the edits below.
    const QImage before = dialog.preview()->grab().toImage();
    dialog.title2()->setText("Geometry");
    dialog.showName()->setChecked(false);
    dialog.version()->setValue(3);
    // heading() reflects the edits at once, without accepting the dialog.
    EXPECT_EQ(dialog.heading().Title, CString("Geometry"));
    EXPECT_FALSE(dialog.heading().IncludeName);
    EXPECT_EQ(dialog.heading().Version, 3);
    // The preview follows; the document's heading is untouched.
    EXPECT_NE(dialog.preview()->grab().toImage(), before);
    EXPECT_EQ(document.heading().Title, CString("Algebra"));

    // A line takes no more than a document holds and reads back.
    const QList<QLineEdit*> lines = dialog.findChildren<QLineEdit*>();
    EXPECT_GE(lines.size(), 6);
    for (QLineEdit* line : lines) {
        // A spin box keeps its own child QLineEdit, which is excluded from the length check.
        if (line->parent() != dialog.version()) {
            EXPECT_EQ(line->maxLength(), MHeading::kMaxTextLength)
                << line->objectName().toStdString();
        }
    }
    // setText is cut to maxLength, so twice the limit of a two-byte UTF-8 character reads back as
    // exactly kMaxTextLength characters.
    dialog.title2()->setText(QString(2 * MHeading::kMaxTextLength, QChar(0xe9)));
    EXPECT_EQ(dialog.heading().Title.toQString().size(), MHeading::kMaxTextLength);
}

TEST_F(FrameworkDialogsTest, TheReadOnlyNoticeRemembersDontShowAgain)
{
    MPreferences& preferences = appContext().preferences();
    struct Case
    {
        bool tick;
        bool accept;
        int showAfter;
    };
    // The loop's cases run in order and share this preference. The third case starts from the 0
    // left by the second and must set it back to 1.
    preferences.showReadOnlyNotice = 1;
    for (const Case& c : {Case{true, false, 1}, Case{true, true, 0}, Case{false, true, 1}}) {
        MReadOnlyGeneratorWarningDlg dialog;
        EXPECT_EQ(dialog.windowTitle(), QString("Read-Only Questions"));
        // Every dialog opens with the box ticked, even after the preference was cleared.
        EXPECT_TRUE(dialog.dontShowAgain()->isChecked());
        dialog.dontShowAgain()->setChecked(c.tick);
        // Only accepting with the box ticked clears the preference. Rejecting keeps it, and
        // accepting with the box unticked sets it to 1.
        if (c.accept)
            dialog.accept();
        else
            dialog.reject();
        EXPECT_EQ(preferences.showReadOnlyNotice, c.showAfter);
    }
    // Its long first paragraph shows whole at the designed width.
    MReadOnlyGeneratorWarningDlg shown;
    // Shown so that the labels get their real laid-out sizes.
    shown.show();
    for (const QLabel* label : shown.findChildren<QLabel*>())
        EXPECT_GE(label->height(), label->heightForWidth(label->width()))
            << label->text().toStdString();
    shown.hide();
}

} // namespace framework_dialogs_test
