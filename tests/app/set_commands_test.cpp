// The set list's context menu and its commands on the current set.

#include "app_support.h"

#include "app/MScreenAssignment.h"
#include "app/MainWindowForm.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/MReadOnlyGenerator.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

namespace set_commands_test {

namespace {

// Fixture that drives the set list's commands through the window's actions for a chosen row.
class SetCommandsTest : public MainWindowTest
{
protected:
    QListWidget* list() const { return window->form().currentGenerators; }
    void run(MainWindow::SetCommand command, int row)
    {
        // Each command acts on the list's current row, so the row is set first.
        list()->setCurrentRow(row);
        // Enabled by hand, so the command runs even where no menu was prepared and the test sees
        // what the command itself does with the row.
        window->setAction(command)->setEnabled(true);
        window->setAction(command)->trigger();
    }
    QString directionsOrder() const
    {
        // The sets' effective directions in list order, joined by "|", so an order compares as one
        // string.
        QStringList d;
        for (int i = 0; i < document().setCount(); ++i)
            d << document().setAt(i)->effectiveDirections().toQString();
        return d.join('|');
    }
};

} // namespace

TEST_F(SetCommandsTest, RowsShowCountAndDescriptionAndTheMenuHasFiveGroups)
{
    MGenerator* set = addSet(3);
    ASSERT_EQ(list()->count(), 1);
    // A row reads the question count, a multiplication sign and the set's description, and its
    // tool tip repeats the same text.
    const QString text = QString("3 \u00d7 %1").arg(set->description().toQString());
    EXPECT_EQ(list()->item(0)->text(), text);
    EXPECT_EQ(list()->item(0)->toolTip(), text);

    QStringList entries;
    for (QAction* a : window->setContextMenu()->actions())
        entries << (a->isSeparator() ? "-" : a->text());
    // Four separators split the menu into five groups.
    EXPECT_EQ(entries.count("-"), 4);
    EXPECT_EQ(entries.first(), "Change options for this set");
    EXPECT_EQ(entries.last(), "Highlight these questions\tShift-Click");
    EXPECT_EQ(window->setAction(MainWindow::kSetIncreaseSpace)->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Alt++"), QKeySequence("Alt+=")}));
    // The delete action belongs to the window too, where Qt lets its shortcut act while the menu
    // is closed.
    EXPECT_TRUE(window->actions().contains(window->setAction(MainWindow::kSetDelete)));
}

TEST_F(SetCommandsTest, TheMenuEnablesWhatTheRowAllows)
{
    addSet(1);
    addSet(3, "Find the sum.", 10);
    // Row 0 is the one-question set at the top, so scrambling and moving up are off; row 1 is the
    // three-question set at the bottom.
    window->prepareSetContextMenu(0);
    EXPECT_FALSE(window->setAction(MainWindow::kSetScrambleQuestions)->isEnabled());
    EXPECT_FALSE(window->setAction(MainWindow::kSetMoveUp)->isEnabled());
    EXPECT_TRUE(window->setAction(MainWindow::kSetMoveDown)->isEnabled());
    EXPECT_TRUE(window->setAction(MainWindow::kSetRegenerate)->isEnabled());
    window->prepareSetContextMenu(1);
    EXPECT_TRUE(window->setAction(MainWindow::kSetScrambleQuestions)->isEnabled());
    EXPECT_TRUE(window->setAction(MainWindow::kSetMoveUp)->isEnabled());
    EXPECT_FALSE(window->setAction(MainWindow::kSetMoveDown)->isEnabled());
}

TEST_F(SetCommandsTest, ScramblingTwoQuestionsAlwaysSwapsThem)
{
    MGenerator* set = addSet(2);
    // Twenty tries: with two questions a scramble must swap them every time, and the new first
    // question still takes number 1.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int first = set->questionAt(0)->signature()[1];
        run(MainWindow::kSetScrambleQuestions, 0);
        EXPECT_NE(set->questionAt(0)->signature()[1], first);
        EXPECT_EQ(set->questionAt(0)->number(), 1);
    }
    // One question: nothing to scramble, nothing marked.
    MGenerator* single = addSet(1, "Find the sum.");
    // A one-question set has nothing to scramble, so the document stays unmodified.
    document().setModified(false);
    run(MainWindow::kSetScrambleQuestions, 1);
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(single->questionCount(), 1);
}

TEST_F(SetCommandsTest, SpaceStepsByATenthOfAnInchAndStopsAtZero)
{
    MGenerator* set = addSet(2);
    set->setSpaceTrailing(100);
    document().setModified(false);
    // 100 less one step would be negative, so the set's space and its questions' spaces stop at 0,
    // and the change marks the document.
    run(MainWindow::kSetDecreaseSpace, 0);
    EXPECT_EQ(set->spaceTrailing(), 0);
    EXPECT_EQ(set->questionAt(1)->spaceTrailing(), 0);
    EXPECT_TRUE(document().isModified());
    run(MainWindow::kSetIncreaseSpace, 0);
    // One step up from 0 gives 144, and the current row stays where it was.
    EXPECT_EQ(set->spaceTrailing(), 144);
    EXPECT_EQ(list()->currentRow(), 0);
}

TEST_F(SetCommandsTest, DeletingMakesTheNextOrThePreviousRowCurrent)
{
    addSet(1, "One.");
    addSet(1, "Two.");
    addSet(1, "Three.");
    // Deleting the last row makes the previous row current; deleting row 0 next makes the
    // following set, now at row 0, current.
    run(MainWindow::kSetDelete, 2);
    EXPECT_EQ(directionsOrder(), "One.|Two.");
    EXPECT_EQ(list()->currentRow(), 1);
    run(MainWindow::kSetDelete, 0);
    EXPECT_EQ(directionsOrder(), "Two.");
    EXPECT_EQ(list()->currentRow(), 0);
    // Numbering starts again at 1 in the remaining set.
    EXPECT_EQ(document().findQuestionByNumber(1)->number(), 1);
    run(MainWindow::kSetDelete, 0);
    EXPECT_EQ(document().setCount(), 0);
    // With no sets left no row is current.
    EXPECT_EQ(list()->currentItem(), nullptr);
}

TEST_F(SetCommandsTest, MovingAndDraggingReorderTheSets)
{
    addSet(1, "A.");
    addSet(1, "B.");
    addSet(1, "C.");
    addSet(1, "D.");
    document().setModified(false);
    // Moving the top row up or the bottom row down changes nothing and does not mark the document.
    run(MainWindow::kSetMoveUp, 0);
    EXPECT_EQ(directionsOrder(), "A.|B.|C.|D.");
    EXPECT_FALSE(document().isModified());
    run(MainWindow::kSetMoveDown, 3);
    EXPECT_EQ(directionsOrder(), "A.|B.|C.|D.");
    EXPECT_FALSE(document().isModified());

    run(MainWindow::kSetMoveDown, 1);
    EXPECT_EQ(directionsOrder(), "A.|C.|B.|D.");
    // The current row follows the moved set.
    EXPECT_EQ(list()->currentRow(), 2);
    run(MainWindow::kSetMoveUp, 2);
    EXPECT_EQ(directionsOrder(), "A.|B.|C.|D.");
    EXPECT_EQ(list()->currentRow(), 1);

    // Row 0 dropped at destination row 3: after the set that was at row 2.
    list()->setCurrentRow(0);
    // The arguments follow a rows-moved signal: source rows 0 to 0 and destination row 3, counted
    // before the move, so A lands just before D.
    window->onSetDragAndDrop(QModelIndex(), 0, 0, QModelIndex(), 3);
    EXPECT_EQ(directionsOrder(), "B.|C.|A.|D.");
    // Row 3 moved to destination 0 brings D to the front.
    window->onSetDragAndDrop(QModelIndex(), 3, 3, QModelIndex(), 0);
    EXPECT_EQ(directionsOrder(), "D.|B.|C.|A.");
    // After reordering, the first set's first question is number 1 again.
    EXPECT_EQ(document().setAt(0)->questionAt(0)->number(), 1);
}

TEST_F(SetCommandsTest, AnswerFormatsAndSameDirectionsChangeWhatTheySay)
{
    MGenerator* set = addSet(3);
    run(MainWindow::kSetToFreeResponse, 0);
    EXPECT_TRUE(set->allQuestionsHaveFormat(MQuestion::kFreeResponse));
    run(MainWindow::kSetToMultipleChoice, 0);
    EXPECT_TRUE(set->allQuestionsHaveFormat(MQuestion::kMultipleChoice));

    document().setModified(false);
    list()->setCurrentRow(0);
    // The directions dialog is closed with OK and nothing changed, so the document is not marked.
    whenModal([](QWidget* modal) { pressButton(modal, "OK"); });
    window->onSetChangeDirections();
    EXPECT_FALSE(document().isModified());
}

TEST_F(SetCommandsTest, WithoutACurrentRowNothingHappens)
{
    addSet(2);
    list()->setCurrentRow(-1);
    document().setModified(false);
    // Every command but the two that open a dialog is triggered with no current row, and none may
    // change the document or delete the set.
    for (int c = 0; c < MainWindow::kSetCommandCount; ++c) {
        if (c == MainWindow::kSetModify || c == MainWindow::kSetChangeDirections)
            continue; // these would open a dialog
        window->setAction(MainWindow::SetCommand(c))->setEnabled(true);
        window->setAction(MainWindow::SetCommand(c))->trigger();
    }
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(document().setCount(), 1);
}

} // namespace set_commands_test
