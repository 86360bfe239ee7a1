// The presentation view: opened from the main window and the page view,
// its arrangements, browsing, the new questions it puts into the worksheet,
// its settings, and the drawing of one question area.

#include "app_support.h"

#include "app/MScreenAssignment.h"
#include "app/MainWindowForm.h"
#include "app/presentation/MPresentationView.h"
#include "app/presentation/MPresentationViewForm.h"
#include "app/presentation/MPresentationViewWidget.h"
#include "document/CustomQuestionSet.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/MReadOnlyGenerator.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QInputDialog>
#include <QListWidgetItem>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSplitter>
#include <QTest>

#include <memory>

namespace presentation_view_test {

namespace {

// Saves a grab of the widget as a PNG in the folder named by MT_SCREENSHOT_DIR. When the variable
// is unset or empty it returns at once, so the screenshot test also passes on machines that keep
// no pictures. mkpath creates any missing folders, and a failed save is reported through
// EXPECT_TRUE rather than ignored.
void writeShot(QWidget* widget, const char* name)
{
    const QString folder = qEnvironmentVariable("MT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(widget->grab().save(QDir(folder).filePath(QLatin1String(name))));
}

// Runs the deletions that closed windows asked for.
void runDeletions()
{
    // deleteLater deletions are not delivered by ordinary event processing outside a running event
    // loop, so they are sent here explicitly. QPointer checks made after this call then see the
    // closed view as gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    processEvents();
}

// Reads the question's choice letters through a five-character buffer. fromLatin1 is given the
// length 5, so exactly five bytes are taken and no terminating null is read or needed; the replace
// test expects groups such as "FGHJK".
QString letters(const MQuestion* question)
{
    char out[5];
    question->choiceLetters(out);
    return QString::fromLatin1(out, 5);
}

// The value a test question asks about: its signature's first parameter.
int valueOf(const MQuestion* question)
{
    // A null question yields -1, so a missing pending question fails the comparison instead of
    // crashing the test.
    return question ? question->signature()[1] : -1;
}

// Main-window fixture with helpers that open the presentation view and read which question each of
// its slots shows.
class PresentationViewTest : public MainWindowTest
{
protected:
    // Views are deleted before the base TearDown runs, so none outlives the main window or
    // document it points into. Both the application's children and the window's children are
    // searched.
    void TearDown() override
    {
        // A view a failed test left open.
        for (MPresentationView* view : QApplication::instance()->findChildren<MPresentationView*>())
            delete view;
        if (window) {
            for (MPresentationView* view : window->findChildren<MPresentationView*>())
                delete view;
        }
        MainWindowTest::TearDown();
    }

    // Returns null unless exactly one view exists under the window, so both "nothing opened" and
    // "opened twice" make the caller's ASSERT fail.
    MPresentationView* openedView() const
    {
        const QList<MPresentationView*> views = window->findChildren<MPresentationView*>();
        return views.size() == 1 ? views.first() : nullptr;
    }

    // The view opened through the main window's action, active for keys.
    MPresentationView* openFromWindow()
    {
        window->form().actionPresentation_View->trigger();
        MPresentationView* view = openedView();
        if (view) {
            // Key clicks go to the active window, so the view is activated and waited for. If it
            // does not become active in time, the expectation fails but the view is still
            // returned.
            view->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(view));
        }
        return view;
    }

    // Slot 0 is the top-left area; an empty slot gives null.
    static MQuestion* shownIn(MPresentationView* view, int slot)
    {
        return view->slotWidget(slot)->question();
    }
};

TEST_F(PresentationViewTest, TheMainWindowOpensItAtTheSelectionOrTheStartNumber)
{
    // An empty worksheet has nothing to show.
    window->form().actionPresentation_View->trigger();
    // With no sets the action opens nothing.
    EXPECT_EQ(openedView(), nullptr);

    // Six questions renumbered from 5 run from 5 to 10; with nothing selected the view starts at
    // the start number.
    addSet(6);
    document().setStartNum(5);
    document().renumber();
    MPresentationView* view = openFromWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parentWidget(), window.get());
    EXPECT_EQ(view->firstQuestion(), 5);
    EXPECT_EQ(shownIn(view, 0), document().findQuestionByNumber(5));
    EXPECT_TRUE(view->isMaximized());
    EXPECT_TRUE(view->isModal());

    // Escape closes the view, which deletes itself.
    QPointer<MPresentationView> closed(view);
    QTest::keyClick(view, Qt::Key_Escape);
    runDeletions();
    EXPECT_TRUE(closed.isNull());

    // With question 8 selected in the page view, the selection wins over the start number.
    window->pageView()->selectQuestionExclusive(document().findQuestionByNumber(8));
    view = openFromWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->firstQuestion(), 8);
    closed = view;
    view->close();
    runDeletions();
    EXPECT_TRUE(closed.isNull());
}

TEST_F(PresentationViewTest, ThePageViewOpensItAtItsFirstSelectedQuestion)
{
    addSet(4);
    MScreenAssignment* pageView = window->pageView();
    pageView->onActionQuestionPresentationMode();
    // With no question selected the page view opens no view.
    EXPECT_TRUE(pageView->findChildren<MPresentationView*>().isEmpty());

    pageView->selectQuestionExclusive(document().findQuestionByNumber(3));
    pageView->onActionQuestionPresentationMode();
    const QList<MPresentationView*> views = pageView->findChildren<MPresentationView*>();
    ASSERT_EQ(views.size(), 1);
    QPointer<MPresentationView> view(views.first());
    EXPECT_EQ(view->parentWidget(), pageView);
    EXPECT_EQ(view->firstQuestion(), 3);
    EXPECT_TRUE(view->isVisible());
    view->close();
    runDeletions();
    EXPECT_TRUE(view.isNull());
}

// The page view's context menu offers the view for a single question and
// opens it there.
TEST_F(PresentationViewTest, ThePageViewsContextMenuOpensItForOneQuestion)
{
    addSet(4);
    window->resize(1200, 900);
    window->show();
    processEvents();
    MScreenAssignment* pageView = window->pageView();
    const MPageRect& r = document().findQuestionByNumber(3)->placement();
    // Aims at the centre of question 3's rectangle in layout units, then maps that point to widget
    // coordinates on the question's page.
    const QPoint at = pageView->layoutToView(CPoint(r.x + r.width / 2, r.y - r.height / 2), r.page);
    QTest::mouseClick(pageView, Qt::RightButton, Qt::NoModifier, at);
    // The right click opens the context menu as a popup, which is reached through
    // activePopupWidget.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> entries = menu->actions();
    // The menu must end with a separator, the presentation entry and the bitmap export, in that
    // order; the indexes count back from the end.
    ASSERT_GE(entries.size(), 3);
    EXPECT_TRUE(entries[entries.size() - 3]->isSeparator());
    QAction* present = entries[entries.size() - 2];
    EXPECT_EQ(present->text(), QStringLiteral("Show in presentation mode"));
    EXPECT_EQ(entries.last()->text(), QStringLiteral("Export to clipboard as bitmap"));
    EXPECT_TRUE(present->isEnabled());
    EXPECT_TRUE(present->shortcuts().isEmpty());
    // Clicks the entry at its geometry's centre, so it fires as a user's click would.
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(present).center());

    const QList<MPresentationView*> views = pageView->findChildren<MPresentationView*>();
    ASSERT_EQ(views.size(), 1);
    QPointer<MPresentationView> view(views.first());
    EXPECT_EQ(view->firstQuestion(), 3);
    EXPECT_TRUE(view->isVisible());
    view->close();
    runDeletions();
    EXPECT_TRUE(view.isNull());

    // Two questions selected: the menu has no such entry.
    pageView->selectQuestionsExclusive(
        {document().findQuestionByNumber(1), document().findQuestionByNumber(2)});
    // prepareQuestionContextMenu builds the menu without showing it, so its entries can be checked
    // with two questions selected.
    EXPECT_FALSE(pageView->prepareQuestionContextMenu()->actions().contains(present));
    window->hide();
}

TEST_F(PresentationViewTest, ArrangementsShowTheirFramesAndFollowTheDigitKeys)
{
    addSet(6);
    MPresentationView* view = openFromWindow();
    ASSERT_NE(view, nullptr);
    MPresentationViewForm& f = view->form();
    struct Case
    {
        Qt::Key key;
        int code;
        bool tr, bl, br;
        QAction* checked;
    };
    // Each row gives a digit key, the setup code it must select, and whether the top-right,
    // bottom-left and bottom-right frames show; top-left always shows. Key 2 selects code 1, the
    // left-right pair.
    const Case cases[] = {
        {Qt::Key_4, 4, true, true, true, f.actionShowFourQuestions},
        {Qt::Key_3, 3, true, true, false, f.actionShowThreeQuestions},
        {Qt::Key_2, 1, true, false, false, f.actionShowTwoQuestionsLeftRight},
        {Qt::Key_1, 0, false, false, false, f.actionShowOneQuestion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QTest::keyClick(view, c.key);
        EXPECT_EQ(view->problemSetup(), c.code);
        EXPECT_TRUE(f.frameTL->isVisible());
        EXPECT_EQ(f.frameTR->isVisible(), c.tr);
        EXPECT_EQ(f.frameBL->isVisible(), c.bl);
        EXPECT_EQ(f.frameBR->isVisible(), c.br);
        // Exactly one arrangement action may be checked: the one matching the key.
        for (QAction* a : {f.actionShowOneQuestion, f.actionShowTwoQuestionsLeftRight,
                           f.actionShowTwoQuestionsTopBottom, f.actionShowThreeQuestions,
                           f.actionShowFourQuestions})
            EXPECT_EQ(a->isChecked(), a == c.checked) << a->objectName().toStdString();
        // Every slot of the arrangement is filled in order with questions 1, 2, 3 and so on.
        for (int i = 0; i < MPresentationView::slotCount(c.code); ++i)
            EXPECT_EQ(shownIn(view, i), document().findQuestionByNumber(1 + i));
    }
    // Top and bottom: the second question stands below the first.
    f.actionShowTwoQuestionsTopBottom->trigger();
    // Top-bottom uses the bottom-left frame for the second question, not the top-right one.
    EXPECT_TRUE(f.frameBL->isVisible());
    EXPECT_FALSE(f.frameTR->isVisible());
    EXPECT_EQ(f.questionWidgetBL->question(), document().findQuestionByNumber(2));

    // Both columns keep one division between top and bottom.
    f.actionShowFourQuestions->trigger();
    // The view is given a real size so the splitters hold nonzero sizes to divide.
    view->resize(1000, 700);
    processEvents();
    // Gives the first column a quarter on top: a total of 680 becomes 170 above and 510 below.
    const int total = f.splitter->sizes().value(0) + f.splitter->sizes().value(1);
    f.splitter->setSizes({total / 4, total - total / 4});
    // setSizes does not emit splitterMoved, so the signal is emitted by hand to drive the view's
    // handler that copies the division to the second column.
    emit f.splitter->splitterMoved(total / 4, 1);
    EXPECT_EQ(f.splitter_2->sizes(), f.splitter->sizes());
}

TEST_F(PresentationViewTest, NextAndPreviousStopAtTheEndsOfTheWorksheet)
{
    addSet(3);
    MPresentationView* view = openFromWindow();
    ASSERT_NE(view, nullptr);
    MPresentationViewForm& f = view->form();
    // Four slots but only three questions, so the last slot is empty.
    f.actionShowFourQuestions->trigger();
    EXPECT_FALSE(f.actionPrevious->isEnabled());
    EXPECT_TRUE(f.actionNext->isEnabled());
    // Slots past the last question are empty.
    EXPECT_EQ(shownIn(view, 3), nullptr);

    // Each Right moves the first question on by one: 1, then 2, then 3, where Next turns off
    // because question 3 is the last.
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(view->firstQuestion(), 3);
    EXPECT_FALSE(f.actionNext->isEnabled());
    EXPECT_TRUE(f.actionPrevious->isEnabled());
    // A disabled action ignores trigger, so the view stays at 3 with only one slot filled.
    f.actionNext->trigger();
    EXPECT_EQ(view->firstQuestion(), 3);
    EXPECT_EQ(shownIn(view, 0), document().findQuestionByNumber(3));
    EXPECT_EQ(shownIn(view, 1), nullptr);

    // Left steps back by one, from 3 to 2.
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(view->firstQuestion(), 2);
}

TEST_F(PresentationViewTest, JumpAsksThroughTheInputDialogWithinTheWorksheetsNumbers)
{
    // Twelve questions renumbered from 5 span 5 to 16, the range the jump dialog must offer.
    addSet(6);
    addSet(6, "Find the sum.", 20);
    document().setStartNum(5);
    document().renumber();
    MPresentationView* view = openFromWindow();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->form().actionJump->isEnabled());

    QString label;
    int minimum = 0, maximum = 0;
    // whenModal handles the next modal dialog: it records the dialog's label and limits, then
    // enters 12 and presses OK.
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        label = dialog->labelText();
        minimum = dialog->intMinimum();
        maximum = dialog->intMaximum();
        dialog->setIntValue(12);
        pressButton(modal, QStringLiteral("OK"));
    });
    // The Up key opens the jump dialog.
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(label, QStringLiteral("Jump to problem # (5-16):"));
    EXPECT_EQ(minimum, 5);
    EXPECT_EQ(maximum, 16);
    EXPECT_EQ(view->firstQuestion(), 12);
    EXPECT_EQ(shownIn(view, 0), document().findQuestionByNumber(12));

    // A cancel shows the same questions again, the answers hidden.
    view->form().actionShowAnswers->setChecked(true);
    whenModal([](QWidget* modal) {
        qobject_cast<QInputDialog*>(modal)->setIntValue(6);
        pressButton(modal, QStringLiteral("Cancel"));
    });
    // The cancelled jump keeps the first question at 12 while still redrawing the slots.
    view->form().actionJump->trigger();
    EXPECT_EQ(view->firstQuestion(), 12);
    EXPECT_FALSE(view->form().actionShowAnswers->isChecked());
}

TEST_F(PresentationViewTest, JumpIsOffForASingleQuestion)
{
    addSet(1);
    MPresentationView* view = openFromWindow();
    ASSERT_NE(view, nullptr);
    // One question leaves nowhere to jump.
    EXPECT_FALSE(view->form().actionJump->isEnabled());
}

TEST_F(PresentationViewTest, RegenerateMakesNewQuestionsOnlyForSetsThatMakeThem)
{
    // A nonzero nextAddend makes this set's new questions differ from the ones it holds.
    MTestTopicGenerator* ordinary = addSet(2);
    ordinary->nextAddend = 100;
    MTestTopicGenerator* source = makeSet(2, "Evaluate.", 50);
    // The read-only copy adds questions 3 and 4, which must never be regenerated.
    document().appendSet(source->makeReadOnlyCopy());
    delete source;
    document().renumber();
    document().setModified(true);
    MPresentationView* view = openFromWindow();
    ASSERT_NE(view, nullptr);
    MPresentationViewForm& f = view->form();
    f.actionShowFourQuestions->trigger();
    ASSERT_TRUE(f.actionRegenerate->isEnabled());

    // A text snapshot of the worksheet shows whether the document itself changed.
    const QString before = worksheet(document());
    f.actionRegenerate->trigger();
    // Slots 0 and 1, the ordinary set's questions, get waiting questions that carry the numbers of
    // the questions they would replace.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(view->pendingQuestion(i), nullptr);
        EXPECT_EQ(shownIn(view, i), view->pendingQuestion(i));
        EXPECT_EQ(view->pendingQuestion(i)->number(), i + 1);
    }
    // The read-only slots keep showing the document's own questions.
    for (int i = 2; i < 4; ++i) {
        EXPECT_EQ(view->pendingQuestion(i), nullptr);
        EXPECT_EQ(shownIn(view, i), document().findQuestionByNumber(i + 1));
    }
    // New questions only wait in the view until Replace or Add; the worksheet stays as it was.
    EXPECT_EQ(worksheet(document()), before);

    // While new questions wait, browsing keys do nothing.
    EXPECT_TRUE(f.actionReplace->isVisible());
    EXPECT_FALSE(f.actionNext->isVisible());
    // Neither browsing keys nor digit keys change the first question or the four-slot arrangement.
    for (Qt::Key key :
         {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}) {
        QTest::keyClick(view, key);
        EXPECT_EQ(view->firstQuestion(), 1);
        EXPECT_EQ(view->problemSetup(), 4);
    }
    // Delete throws the waiting questions away and brings the browsing actions back, leaving the
    // worksheet untouched.
    QTest::keyClick(view, Qt::Key_Delete);
    EXPECT_EQ(view->pendingQuestion(0), nullptr);
    EXPECT_TRUE(f.actionNext->isVisible());
    EXPECT_EQ(worksheet(document()), before);

    // Only read-only questions shown: nothing to regenerate.
    f.actionShowTwoQuestionsLeftRight->trigger();
    f.actionNext->trigger();
    f.actionNext->trigger();
    EXPECT_FALSE(f.actionRegenerate->isEnabled());
}

// A question the teacher wrote in the editor, opened from its topic row, is
// never regenerated; a question of an ordinary set beside it is.
TEST_F(PresentationViewTest, RegenerateSkipsTheTeachersOwnQuestion)
{
    // The last trailer row opens the editor for a question the teacher writes.
    QListWidgetItem* row = window->trailerRows().last();
    ASSERT_EQ(row->text(), QStringLiteral("Enter your own question"));
    bool driven = false;
    // The handler types a question and its answer into the editor's fields, then presses ok. The
    // flag proves it ran, so a dialog that never opened fails the test.
    whenModal([&driven](QWidget* modal) {
        auto* question = modal->findChild<QPlainTextEdit*>(QStringLiteral("questionText"));
        auto* answer = modal->findChild<QPlainTextEdit*>(QStringLiteral("answerText"));
        ASSERT_TRUE(question && answer);
        QTest::keyClicks(question, "Name a prime between 5 and 10.");
        QTest::keyClicks(answer, "[7]");
        driven = true;
        modal->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    // Activating the row opens the editor as a modal dialog.
    window->on_listWidget_itemActivated(row);
    ASSERT_TRUE(driven);
    ASSERT_EQ(document().setCount(), 1);
    ASSERT_TRUE(isCustomQuestionSet(document().setAt(0)));
    // The ordinary set follows, so its questions become numbers 2 and 3.
    MTestTopicGenerator* ordinary = addSet(2);
    ordinary->nextAddend = 100;
    document().setModified(true);

    MPresentationView* view = openFromWindow();
    ASSERT_NE(view, nullptr);
    MPresentationViewForm& f = view->form();
    // The teacher's question alone: nothing to make.
    f.actionShowOneQuestion->trigger();
    // With one slot, the view shows only the teacher's question 1.
    ASSERT_EQ(view->firstQuestion(), 1);
    EXPECT_FALSE(f.actionRegenerate->isEnabled());

    // Beside a question of the ordinary set: only that slot gets a new one.
    f.actionShowTwoQuestionsLeftRight->trigger();
    ASSERT_TRUE(f.actionRegenerate->isEnabled());
    const QString before = worksheet(document());
    f.actionRegenerate->trigger();
    EXPECT_EQ(view->pendingQuestion(0), nullptr);
    EXPECT_EQ(shownIn(view, 0), document().findQuestionByNumber(1));
    ASSERT_NE(view->pendingQuestion(1), nullptr);
    EXPECT_EQ(shownIn(view, 1), view->pendingQuestion(1));
    EXPECT_EQ(view->pendingQuestion(1)->number(), 2);

    // Replacing touches the ordinary set only.
    const QByteArray custom = document().setAt(0)->MGenerator::optionBytes();
    const MQuestion* own = document().findQuestionByNumber(1);
    f.actionReplace->trigger();
    EXPECT_EQ(document().findQuestionByNumber(1), own);
    EXPECT_EQ(document().setAt(0)->MGenerator::optionBytes(), custom);
    // The new question takes the place of the ordinary set's first question, number 2.
    EXPECT_EQ(document().findQuestionByNumber(2), ordinary->questionAt(0));
    EXPECT_NE(worksheet(document()), before);
}

TEST_F(PresentationViewTest, RegenerateRefusesASignatureTheSetHolds)
{
    MTestTopicGenerator* set = addSet(4);
    // The set's next questions ask about 2, 3 and 4, which it holds, then 5.
    set->firstAddend = 0;
    set->nextAddend = 2;
    MPresentationView* view = openFromWindow();
    ASSERT_NE(view, nullptr);
    view->form().actionRegenerate->trigger();
    // Regenerating skips values the set already holds and keeps the first new one, 5.
    EXPECT_EQ(valueOf(view->pendingQuestion(0)), 5);

    // A set that can only repeat one question: after every attempt the last
    // question stays.
    set->sameEveryTime = true;
    set->nextAddend = 1;
    view->form().actionRegenerate->trigger();
    EXPECT_EQ(valueOf(view->pendingQuestion(0)), 1);
}

TEST_F(PresentationViewTest, ReplaceKeepsNumbersLettersAndFormatInOneUndoStep)
{
    // Two groups of choice letters split by " - ". In the replace below, question 2 gets the
    // second group and question 3 the first.
    appContext().preferences().letters = "ABCDE - FGHJK";
    MTestTopicGenerator* set = addSet(4);
    set->nextAddend = 100;
    // Question 2 gets free response, so the test can check that its replacement inherits the
    // format.
    document().findQuestionByNumber(2)->setAnswerFormat(MQuestion::kFreeResponse);
    document().setModified(true);
    const QString before = worksheet(document());
    // Selecting question 2 makes the two-up view show 2 and 3.
    window->pageView()->selectQuestionExclusive(document().findQuestionByNumber(2));
    MPresentationView* view = openFromWindow();
    ASSERT_NE(view, nullptr);
    view->form().actionShowTwoQuestionsLeftRight->trigger();
    view->form().actionRegenerate->trigger();
    MQuestion* even = view->pendingQuestion(0);
    MQuestion* odd = view->pendingQuestion(1);
    ASSERT_TRUE(even && odd);

    view->form().actionReplace->trigger();
    EXPECT_EQ(view->pendingQuestion(0), nullptr);
    // The new questions take the replaced questions' numbers, letter groups and answer formats.
    EXPECT_EQ(document().findQuestionByNumber(2), even);
    EXPECT_EQ(document().findQuestionByNumber(3), odd);
    EXPECT_EQ(letters(even), QStringLiteral("FGHJK"));
    EXPECT_EQ(letters(odd), QStringLiteral("ABCDE"));
    EXPECT_EQ(even->answerFormat(), int(MQuestion::kFreeResponse));
    EXPECT_EQ(odd->answerFormat(), int(MQuestion::kMultipleChoice));
    // Replace swaps questions in place, so the set still holds four.
    EXPECT_EQ(set->questionCount(), 4);
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(shownIn(view, 0), even);

    // A single undo restores all of it: both questions, their letters and their formats.
    window->on_actionUndo_triggered();
    EXPECT_EQ(worksheet(document()), before);
}

TEST_F(PresentationViewTest, AddAcrossASetBoundaryPutsEachQuestionInItsOwnSet)
{
    MTestTopicGenerator* first = addSet(2);
    MTestTopicGenerator* second = addSet(2, "Find the sum.", 20);
    first->nextAddend = 100;
    second->nextAddend = 200;
    const QString before = worksheet(document());
    // Starting at 2 in two-up puts the first set's last question beside the second set's first.
    window->pageView()->selectQuestionExclusive(document().findQuestionByNumber(2));
    MPresentationView* view = openFromWindow();
    ASSERT_NE(view, nullptr);
    view->form().actionShowTwoQuestionsLeftRight->trigger();
    view->form().actionRegenerate->trigger();
    MQuestion* forFirst = view->pendingQuestion(0);
    MQuestion* forSecond = view->pendingQuestion(1);

    // Add appends each new question to the end of its own set.
    view->form().actionAdd->trigger();
    ASSERT_EQ(first->questionCount(), 3);
    ASSERT_EQ(second->questionCount(), 3);
    EXPECT_EQ(first->questionAt(2), forFirst);
    EXPECT_EQ(second->questionAt(2), forSecond);
    // Later numbers move up; the view stays where it was.
    EXPECT_EQ(forFirst->number(), 3);
    EXPECT_EQ(forSecond->number(), 6);
    EXPECT_EQ(view->firstQuestion(), 2);
    // The view keeps showing numbers 2 and 3, and 3 is now the first set's new question.
    EXPECT_EQ(shownIn(view, 1), document().findQuestionByNumber(3));
    EXPECT_TRUE(document().isModified());

    window->on_actionUndo_triggered();
    EXPECT_EQ(worksheet(document()), before);
}

TEST_F(PresentationViewTest, ClosingPutsBackTheWorksheetsAnswersAndAutoHideHidesThem)
{
    addSet(3);
    // Answers are hidden in the worksheet, so the view must put that state back when it closes.
    document().setAnswersRevealed(false);
    MPresentationView* view = openFromWindow();
    ASSERT_NE(view, nullptr);
    MPresentationViewForm& f = view->form();
    // Auto-hide starts checked here, and the test depends on it.
    ASSERT_TRUE(f.actionAutoHide->isChecked());
    f.actionShowAnswers->setChecked(true);
    view->resize(800, 600);
    view->grab(); // drawing sets the shown question's answer flag
    EXPECT_TRUE(document().findQuestionByNumber(1)->answersShown());
    // With auto-hide on, moving to other questions unchecks Show answers.
    f.actionNext->trigger();
    EXPECT_FALSE(f.actionShowAnswers->isChecked());

    // Without auto-hide the answers stay shown across a change.
    f.actionAutoHide->setChecked(false);
    f.actionShowAnswers->setChecked(true);
    f.actionNext->trigger();
    EXPECT_TRUE(f.actionShowAnswers->isChecked());
    view->grab();
    view->close();
    // After closing, no question keeps the answer flag that drawing set.
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(document().findQuestionByNumber(n)->answersShown()) << n;
}

TEST_F(PresentationViewTest, SettingsAreReadByTheNextView)
{
    addSet(6);
    MPresentationView* view = openFromWindow();
    ASSERT_NE(view, nullptr);
    // Defaults: numbers, directions and lines on, answers off, zoom 219 %.
    MPresentationViewForm& f = view->form();
    EXPECT_TRUE(f.actionShowNumbers->isChecked());
    EXPECT_TRUE(f.actionShowLines->isChecked());
    // Slot 7 of the zoom slider gives 100 + 17 × 7 = 219 percent.
    EXPECT_EQ(view->zoomSlider()->value(), 7);
    EXPECT_EQ(f.questionWidgetTL->zoom(), 219);
    EXPECT_EQ(f.questionWidgetTL->directions(), CString("Evaluate."));

    f.actionShowNumbers->setChecked(false);
    f.actionShowLines->setChecked(false);
    f.actionAutoHide->setChecked(false);
    f.actionShowAnswers->setChecked(true);
    // Key 3 picks the three-question arrangement.
    QTest::keyClick(view, Qt::Key_3);
    // Plus and Alt+Right each raise the slider one step, taking it from 7 to 9.
    QTest::keyClick(view, Qt::Key_Plus);
    QTest::keyClick(view, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(view->zoomSlider()->value(), 9);
    view->close();
    runDeletions();

    view = openFromWindow();
    ASSERT_NE(view, nullptr);
    MPresentationViewForm& g = view->form();
    EXPECT_FALSE(g.actionShowNumbers->isChecked());
    EXPECT_FALSE(g.questionWidgetTL->printNumber());
    EXPECT_FALSE(g.actionShowLines->isChecked());
    EXPECT_TRUE(g.actionShowAnswers->isChecked());
    EXPECT_EQ(view->problemSetup(), 3);
    // Slider 9 gives 100 + 17 × 9 = 253 percent.
    EXPECT_EQ(g.questionWidgetTL->zoom(), 100 + 17 * 9);
    view->close();
    runDeletions();

    // Auto-hide wins over stored answers; an unknown arrangement shows four
    // slots with none checked.
    QSettings settings;
    settings.setValue("Isolate/AutoHideAnswer", 1);
    settings.setValue("Isolate/PrintAnswer", 1);
    // Seven is not an arrangement code; the view falls back to four slots without checking the
    // four-question action.
    settings.setValue("Isolate/N-up", 7);
    settings.setValue("Isolate/Size", 0);
    view = openFromWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->form().actionShowAnswers->isChecked());
    EXPECT_TRUE(view->form().frameBR->isVisible());
    EXPECT_FALSE(view->form().actionShowFourQuestions->isChecked());
    EXPECT_EQ(MPresentationView::slotCount(view->problemSetup()), 4);
    // Size 0 puts the slider at its lowest step, so Minus leaves it at 0.
    QTest::keyClick(view, Qt::Key_Minus);
    EXPECT_EQ(view->zoomSlider()->value(), 0);
}

TEST_F(PresentationViewTest, ScreenshotsWithOneAndFourQuestions)
{
    addSet(6);
    addSet(3, "Find the sum.", 20);
    MPresentationView* view = openFromWindow();
    ASSERT_NE(view, nullptr);
    view->resize(1280, 800);
    processEvents();
    // The first shot is taken as the view opens: one question at the default zoom.
    writeShot(view, "presentation_one.png");
    view->form().actionShowFourQuestions->trigger();
    view->form().actionNext->trigger();
    view->form().actionShowAnswers->setChecked(true);
    processEvents();
    writeShot(view, "presentation_four.png");
    // A single area, grabbed on its own, must also render to an image.
    const QImage image = view->form().questionWidgetTL->grab().toImage();
    EXPECT_FALSE(image.isNull());
}

// --- one question area ---

// The rows where a column of the image is the work lines' blue.
QList<int> blueRows(const QImage& image, int x)
{
    // Records the row where each blue line starts at column x. A blue pixel directly below the
    // last recorded row is skipped, so a two-pixel line counts once.
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(x, y);
        // Thin lines are antialiased to a light blue.
        const bool blue = c.blue() > 200 && c.red() < c.blue() - 8 && c.green() < c.blue() - 8;
        if (blue && (rows.isEmpty() || rows.last() < y - 1))
            rows.append(y);
    }
    return rows;
}

// Scans rows from the top and returns the first that holds any pixel other than opaque white, or
// -1 for a blank image. This depends on the RGB32 conversion in image().
int firstInkRow(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return y;
        }
    }
    return -1;
}

class PresentationPaintTest : public ::testing::Test
{
protected:
    // Question 7, numbered 3, in a 700 × 500 area. The widget is never shown, and grab renders it
    // offscreen.
    void SetUp() override
    {
        question.reset(makeTestQuestion(7));
        question->setNumber(3);
        widget.resize(700, 500);
    }

    // Converts to RGB32 so pixel checks against qRgb values do not depend on the format grab
    // returns.
    QImage image() { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Declared before the widget, so the widget is destroyed first while the question it draws
    // still exists.
    std::unique_ptr<MExpQuestion> question;
    MPresentationViewWidget widget;
};

TEST_F(PresentationPaintTest, AnAreaWithoutAQuestionIsWhite)
{
    widget.setDirections("Evaluate.");
    widget.showLines(true);
    const QImage blank = image();
    // With no question set, neither the directions nor the lines put any ink on the area.
    EXPECT_EQ(firstInkRow(blank), -1);
}

TEST_F(PresentationPaintTest, ShowingTheAnswerLeavesTheInksTopInPlace)
{
    widget.setQuestion(question.get());
    widget.setDirections("Evaluate.");
    // Records the top of the ink with the answer hidden.
    const int hidden = firstInkRow(image());
    EXPECT_FALSE(question->answersShown());
    // Drawing with answers on sets the question's answer-shown flag.
    widget.showAnswers(true);
    const QImage shown = image();
    EXPECT_TRUE(question->answersShown());
    EXPECT_GE(hidden, 0);
    // Showing the answer must not push the question's top ink down.
    EXPECT_EQ(firstInkRow(shown), hidden);
}

TEST_F(PresentationPaintTest, WorkLinesRepeatEvery650UnitsAtEveryZoom)
{
    widget.setQuestion(question.get());
    widget.showLines(true);
    // grab returns device pixels, so the expected spacing is scaled by the device pixel ratio.
    const qreal ratio = widget.devicePixelRatioF();
    double spacing[2] = {};
    const int zooms[2] = {100, 200};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(zooms[k]);
        widget.setZoom(zooms[k]);
        const QImage drawn = image();
        // Reads a column two pixels inside the right edge, away from the question text.
        const QList<int> rows = blueRows(drawn, drawn.width() - 2);
        ASSERT_GE(rows.size(), 2);
        // Averages the gap over all lines: the distance from the first line to the last, divided
        // by the number of gaps.
        spacing[k] = double(rows.last() - rows.first()) / (rows.size() - 1);
        // 650 units out of 1440 per inch. At 96 dpi that is 650 × 96 / 1440 ≈ 43.3 pixels at 100
        // percent and ≈ 86.7 at 200 percent, before the ratio is applied.
        const double expected = 650.0 * widget.logicalDpiY() / 1440.0 * zooms[k] / 100.0 * ratio;
        EXPECT_NEAR(spacing[k], expected, 1.0);
    }
    // Doubling the zoom must double the spacing, with 2 pixels of slack for rounding.
    EXPECT_NEAR(spacing[1], 2 * spacing[0], 2.0);
}

TEST(PresentationSideLines, OnlyForATallQuestionWithRoomBesideIt)
{
    struct Case
    {
        int height, width, area;
        bool lines;
    };
    // The cases pin two boundaries: height must exceed 1590 (1591 yes, 1590 no), and area must
    // exceed width plus 1950 (2951 yes and 2950 no at width 1000; 5000 yes and 4950 no at width
    // 3000). An empty question gets no side lines.
    const Case cases[] = {
        {1591, 1000, 2951, true}, {1590, 1000, 5000, false}, {1591, 1000, 2950, false},
        {4000, 3000, 5000, true}, {4000, 3000, 4950, false}, {0, 0, 100000, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MPresentationViewWidget::hasSideLines(c.height, c.width, c.area), c.lines)
            << c.height << " " << c.width << " " << c.area;
    }
}

} // namespace

} // namespace presentation_view_test
