// The worksheet commands: which actions are on, the status texts, the length
// controls, page setup's paper, printing a range of pages, and one undo step
// for every change.

#include "app_support.h"

#include "app/MScreenAssignment.h"
#include "app/MainWindowForm.h"
#include "app/PageSetup.h"
#include "app/PrintRuns.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MHeading.h"
#include "document/MPreferences.h"
#include "document/MQuestion.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>

namespace commands_test {

namespace {

// Checks the main window's worksheet commands through the MainWindowTest fixture: it adds sets,
// drives actions, combos and modal dialogs, then reads which controls are enabled, the status
// texts, the spacing and the undo history. worksheetControls pairs each control's name with a
// reader that follows a pointer-to-member into the window's form, and enabledControls turns that
// table into the list of names that are on, so a whole state compares as one string list. The free
// functions for page targets, for moving paper settings to and from a QPrinter, and for print runs
// are checked against tables of cases. The undo tests count steps and snapshots, and they compare
// worksheet text or document bytes before and after each undo and redo.
struct Control
{
    const char* name;
    std::function<bool(MainWindow&)> enabled;
};

QList<Control> worksheetControls()
{
    // Takes a pointer to a QAction member of MainWindowForm and returns a reader bound to it, so
    // each table row names its member once; button does the same for QToolButton members, because
    // the two pointer-to-member types differ.
    auto action = [](QAction* MainWindowForm::*member) {
        return [member](MainWindow& w) { return (w.form().*member)->isEnabled(); };
    };
    auto button = [](QToolButton* MainWindowForm::*member) {
        return [member](MainWindow& w) { return (w.form().*member)->isEnabled(); };
    };
    // The order of this list is the order of the names enabledControls returns, and the expected
    // list in the tests below is written in that order, so reordering rows breaks that comparison.
    // Desired length and scramble button are read through window accessors, not through form
    // members.
    return {
        {"toggle answers", action(&MainWindowForm::actionToggleAnswers)},
        {"scramble choices", action(&MainWindowForm::actionScrambleChoices)},
        {"respace", action(&MainWindowForm::actionRespace)},
        {"respace button", button(&MainWindowForm::respaceWithinEachPage)},
        {"longer", button(&MainWindowForm::onePageLonger)},
        {"shorter", button(&MainWindowForm::onePageShorter)},
        {"desired length", [](MainWindow& w) { return w.desiredLengthButton()->isEnabled(); }},
        {"all free response", action(&MainWindowForm::actionAllFreeResponse)},
        {"all multiple choice", action(&MainWindowForm::actionAllMultipleChoice)},
        {"scramble questions", action(&MainWindowForm::actionScrambleQuestions)},
        {"scramble button", [](MainWindow& w) { return w.scrambleButton()->isEnabled(); }},
        {"scramble by set", action(&MainWindowForm::actionScrambleQuestionsBySet)},
        {"scramble all", action(&MainWindowForm::actionScrambleQuestionsAll)},
        {"scramble by directions", action(&MainWindowForm::actionScrambleQuestionsByDirections)},
        {"consolidate", action(&MainWindowForm::actionConsolidateQuestionSets)},
        {"regroup", action(&MainWindowForm::actionRegroupByDirections)},
        {"regenerate all", action(&MainWindowForm::actionRegenerateAll)},
        {"scale", action(&MainWindowForm::actionScale)},
    };
}

// Returns the names of the enabled controls in table order; an empty list means every listed
// control is off.
QStringList enabledControls(MainWindow& window)
{
    QStringList on;
    for (const Control& c : worksheetControls())
        if (c.enabled(window))
            on << c.name;
    return on;
}

} // namespace

TEST_F(MainWindowTest, AnEmptyWorksheetTurnsItsCommandsOff)
{
    window->updateActions();
    EXPECT_EQ(enabledControls(*window), QStringList());
    EXPECT_FALSE(window->form().actionUndo->isEnabled());
    EXPECT_FALSE(window->form().actionRedo->isEnabled());
    // Punch holes follow the paper alone.
    const struct
    {
        int paper;
        bool holes;
    } papers[] = {{0, true}, {2, true}, {8, true}, {9, true}, {3, false}, {5, false}};
    for (const auto& p : papers) {
        document().setPageSize(p.paper);
        // updateActions runs after each paper change, so the action's state is refreshed before it
        // is read.
        window->updateActions();
        EXPECT_EQ(window->form().actionPunchHoles->isEnabled(), p.holes) << p.paper;
    }
}

TEST_F(MainWindowTest, CommandsFollowTheQuestionsAndSets)
{
    addSet(1);
    // With one set of one question, only the commands in this list are on; every scramble,
    // consolidate and regroup command stays off until there is a second set.
    QStringList one = enabledControls(*window);
    EXPECT_EQ(one, (QStringList{"toggle answers", "scramble choices", "respace", "respace button",
                                "longer", "shorter", "desired length", "all free response",
                                "regenerate all", "scale"}));
    // Adding the set was a change, so undo is on while there is nothing yet to redo.
    EXPECT_TRUE(window->form().actionUndo->isEnabled());
    EXPECT_FALSE(window->form().actionRedo->isEnabled());

    // A second set with its own directions turns on the scramble, consolidate and regroup
    // commands, checked here by membership rather than as a full list.
    addSet(2, "Find the sum.");
    const QStringList two = enabledControls(*window);
    for (const char* name : {"scramble questions", "scramble button", "scramble by set",
                             "scramble all", "scramble by directions", "consolidate", "regroup"})
        EXPECT_TRUE(two.contains(name)) << name;

    // Free response everywhere turns that command off and the other on.
    window->form().actionAllFreeResponse->trigger();
    EXPECT_FALSE(window->form().actionAllFreeResponse->isEnabled());
    EXPECT_TRUE(window->form().actionAllMultipleChoice->isEnabled());

    // Without any space between questions the worksheet cannot be shorter.
    document().setSpaceTrailingAll(0);
    // The shorter button depends on trailing space: once every space is zero and the actions are
    // refreshed, it must be off.
    window->updateActions();
    EXPECT_FALSE(window->form().onePageShorter->isEnabled());
}

TEST_F(MainWindowTest, StatusTextsCountPagesQuestionsAndSets)
{
    addSet(1);
    EXPECT_EQ(window->form().statusNumQuestionsLabel->text(), "1 question");
    addSet(4);
    EXPECT_EQ(window->form().statusNumQuestionsLabel->text(), "5 questions");
    EXPECT_EQ(window->form().statusNumSetsLabel->text(), "Current question sets (2):");
    const QString pages = window->form().statusNumPagesLabel->text();
    // The page count is printed with exactly two decimals, such as "1.37 pages", and must equal
    // measureLength(false, false) formatted with 'f' and precision 2.
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d\\d pages$").match(pages).hasMatch())
        << pages.toStdString();
    EXPECT_EQ(pages, QString("%1 pages").arg(document().measureLength(false, false), 0, 'f', 2));
}

TEST(PageTargets, OnePageShorterAndLongerAimAtWholePages)
{
    const struct
    {
        double pages;
        int shorter;
        int longer;
    } cases[] = {
        {2.98, 2, 4}, {2.5, 2, 3}, {1.01, 1, 2}, {0.9, 0, 1},
        {0.98, 0, 2}, {3.0, 3, 3}, {2.9, 2, 3},
    };
    // Shorter rounds down, so 2.5 gives 2 and 0.9 gives 0, and a whole length such as 3.0 gives 3
    // both ways. Longer rounds up, but a length just under a whole page skips past it: 2.98 gives
    // 4 and 0.98 gives 2, while 2.9 gives 3.
    for (const auto& c : cases) {
        EXPECT_EQ(onePageShorterTarget(c.pages), c.shorter) << c.pages;
        EXPECT_EQ(onePageLongerTarget(c.pages), c.longer) << c.pages;
    }
}

TEST_F(MainWindowTest, OnePageShorterWithinAPageTakesAllSpaceOut)
{
    MGenerator* set = addSet(2);
    // The two questions must fit on less than one page, so the shorter target is 0 and all space
    // has to go.
    ASSERT_LT(document().measureLength(false, false), 1.0);
    // The set's own trailing space of 200 has to be removed along with the common space, so both
    // must end at zero.
    set->setSpaceTrailing(200);
    window->form().onePageShorter->click();
    EXPECT_EQ(document().commonTrailingSpace(), 0);
    EXPECT_EQ(set->spaceTrailing(), 0);
}

TEST_F(MainWindowTest, ADesiredLengthTooShortAsksAndCancelKeepsTheSpacing)
{
    addSet(40);
    // Measures the shortest length with every trailing space at zero, then puts the old spacing
    // back, so the worksheet is unchanged when the test proper starts.
    const double shortest = [&] {
        const QList<int> spacing = document().spacingList();
        document().setSpaceTrailingAll(0);
        const double pages = document().measureLength(false, false);
        document().restoreSpacing(spacing);
        return pages;
    }();
    ASSERT_GT(shortest, 1.0);
    // For example, a shortest length of 2.4 gives 2 pages, which no spacing can reach; the ASSERT
    // above keeps the target at 1 or more.
    const int tooShort = int(shortest); // a whole page count below the shortest
    // Generous spacing and a cleared modified flag give a state that any wrongly applied change
    // would visibly alter.
    document().setSpaceTrailingAll(300);
    document().setModified(false);
    const QList<int> before = document().spacingList();
    const int undoSteps = window->undoCount();

    // The item carries the target page count both in its text and as its data.
    QAction item(QString("%1 pages").arg(tooShort), nullptr);
    item.setData(tooShort);
    bool asked = false;
    // The handler must ask before it acts, and pressing Cancel must leave the spacing, the
    // modified flag and the undo history as they were.
    whenModal([&](QWidget* modal) {
        asked = true;
        pressButton(modal, "Cancel");
    });
    window->onDesiredLengthChanged(&item);
    EXPECT_TRUE(asked);
    EXPECT_EQ(document().spacingList(), before);
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(window->undoCount(), undoSteps);
}

TEST_F(MainWindowTest, TheColumnsComboMarksOnlyARealChange)
{
    addSet(3);
    document().setModified(false);
    const int steps = window->undoCount();
    // Index numColumns()-1 names the column count already in use, so passing it is no change:
    // neither the modified flag nor the undo count moves.
    window->onNumColumnsComboChanged(document().numColumns() - 1);
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(window->undoCount(), steps);
    // 2 - numColumns() switches between the first two entries: with 1 column it selects index 1,
    // and with 2 columns index 0. That is a real change, which marks the document and adds one
    // undo step.
    window->columnsCombo()->setCurrentIndex(2 - document().numColumns());
    EXPECT_TRUE(document().isModified());
    EXPECT_EQ(window->undoCount(), steps + 1);
}

TEST(PageSetup, MarginsTravelInInchesAndComeBackInLayoutUnits)
{
    MDocument document;
    document.reset();
    document.setPageSize(2);
    document.setOrientation(0);
    // Margins are in layout units of 1440 to the inch, so 1440 reads back as 1.0 inch, 720 as 0.5
    // and 2160 as 1.5.
    document.setDesiredMargins(CRect(1440, 720, 1440, 2160));
    QPrinter printer(QPrinter::HighResolution);
    paperToPrinter(document, printer);
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Inch);
    EXPECT_DOUBLE_EQ(m.left(), 1.0);
    EXPECT_DOUBLE_EQ(m.top(), 0.5);
    EXPECT_DOUBLE_EQ(m.bottom(), 1.5);
    // Page size 2 reaches the printer as Letter.
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);

    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(0.7, 0.5, 0.7, 0.5), QPageLayout::Inch);
    // On the way back, 0.7 inch becomes 0.7 × 1440 = 1008 units and 0.5 inch becomes 720; A4
    // becomes page size 0 and landscape becomes orientation 1.
    paperFromPrinter(printer, document);
    EXPECT_EQ(document.desiredMargins(), CRect(1008, 720, 1008, 720));
    EXPECT_EQ(document.pageSize(), 0);
    EXPECT_EQ(document.orientation(), 1);
}

TEST_F(MainWindowTest, APaperChangeIsReportedAsOne)
{
    addSet(2);
    QSignalSpy paper(&document(), &MDocument::paperChanged);
    // Flipping the orientation between 0 and 1 and then marking the document modified must emit
    // paperChanged once in all.
    document().setOrientation(1 - document().orientation());
    document().setModified(true);
    EXPECT_EQ(paper.count(), 1);
}

TEST(PrintRuns, PagesOfTheAssignmentThenOfTheAnswers)
{
    using R = QList<PrintRun>;
    // A 2-page assignment with a 1-page key (4 pages again with answers in
    // context, 1 page of odd answers).
    const struct
    {
        int from, to, mode;
        bool withAssignment;
        int total;
        R runs;
    } cases[] = {
        {1, 3, 0, true, 3, R{{1, 2, false, false, true}, {3, 3, false, false, false}}},
        {1, 3, 1, true, 3, R{{1, 2, false, false, true}, {3, 3, true, false, false}}},
        {1, 4, 2, true, 4, R{{1, 2, false, false, true}, {1, 2, false, true, false}}},
        {1, 9, 3, true, 2, R{{1, 2, false, false, true}}},
        // The answers alone are numbered from 1.
        {1, 1, 0, false, 1, R{{3, 3, false, false, true}}},
        {0, 0, 2, false, 2, R{{1, 2, false, true, true}}},
        // A range inside the answers, and one inside the assignment.
        {3, 3, 0, true, 3, R{{3, 3, false, false, true}}},
        {2, 2, 0, true, 3, R{{2, 2, false, false, true}}},
        {4, 4, 2, true, 4, R{{2, 2, false, true, true}}},
    };
    for (const auto& c : cases) {
        // Each expected run is a first page, a last page and three flags. In mode 0 the key is
        // page 3 both as 3-3 with the assignment and as 1-1 of the answers alone, and mode 1 sets
        // the first flag on that run. In mode 2 the answer pages map back onto pages 1-2 with the
        // second flag set, so page 4 of 4 gives 2-2, and a from of 0 gives the whole 1-2. In mode
        // 3, 1-9 is cut to the assignment's 2 pages. The last flag is set only on each case's
        // first run.
        EXPECT_EQ(printRuns(c.from, c.to, c.mode, c.withAssignment, true, c.total, 2), c.runs)
            << c.from << "-" << c.to << " mode " << c.mode;
    }
}

TEST_F(MainWindowTest, EveryChangeIsOneUndoStep)
{
    addSet(3);
    addSet(3, "Find the sum.", 20);
    // The history is reset after the sets are added, so the undo count covers only the four
    // changes below.
    window->resetUndo();
    window->updateActions();
    const QString start = worksheet(document());

    MHeading heading(document().heading());
    heading.Title = "Quiz 4";
    document().setHeading(heading);
    // Each direct document change is followed by setModified(true). The four changes here, namely
    // heading, all free response, paper size, and the move with its renumbering, must make exactly
    // four steps, so the move and the renumber count as one.
    document().setModified(true);
    const QString withHeading = worksheet(document());

    window->form().actionAllFreeResponse->trigger();
    document().setPageSize(document().pageSize() == 0 ? 2 : 0);
    document().setModified(true);
    document().moveSet(0, 1);
    document().renumber();
    document().setModified(true);
    EXPECT_EQ(window->undoCount(), 4);
    const QString end = worksheet(document());

    // Three undos take back the move, the paper size and the all-free-response change, leaving
    // only the heading.
    for (int i = 0; i < 3; ++i)
        window->form().actionUndo->trigger();
    EXPECT_EQ(worksheet(document()), withHeading);
    EXPECT_EQ(document().heading().Title, CString("Quiz 4"));
    window->form().actionUndo->trigger();
    EXPECT_EQ(worksheet(document()), start);
    EXPECT_FALSE(window->form().actionUndo->isEnabled());
    EXPECT_TRUE(window->form().actionRedo->isEnabled());
    // Four redos replay every step and reach the end state.
    for (int i = 0; i < 4; ++i)
        window->form().actionRedo->trigger();
    EXPECT_EQ(worksheet(document()), end);

    // Answers, punch holes and zoom are views, not changes.
    const int steps = window->undoCount();
    const bool modified = document().isModified();
    window->form().actionToggleAnswers->trigger();
    window->form().actionPunchHoles->trigger();
    window->zoomCombo()->setCurrentIndex(0);
    EXPECT_EQ(window->undoCount(), steps);
    EXPECT_EQ(document().isModified(), modified);
}

TEST_F(MainWindowTest, OneCommandTakesOneSnapshotHoweverManyRefreshesFollow)
{
    addSet(3);
    addSet(3, "Find the sum.", 20);
    // The questions show the answers as the worksheet does, as an undo
    // makes them.
    document().setAnswersRevealed(document().answersRevealed());
    window->resetUndo();
    const QByteArray before = document().toByteArray();
    // From here the snapshot count must rise by one for the command and not at all for the
    // refreshes that follow it.
    const int taken = window->snapshotsTaken();

    window->form().actionAllFreeResponse->trigger();
    EXPECT_EQ(window->snapshotsTaken(), taken + 1);
    const QByteArray after = document().toByteArray();
    ASSERT_NE(after, before);

    // What refreshes the window without changing the worksheet: the page
    // view told of a change, every page redrawn, the zoom, the answers and
    // punch holes shown and hidden, and the mark a save clears.
    window->pageView()->docChanged();
    window->pageView()->redrawAllPages();
    window->zoomCombo()->setCurrentIndex(0);
    for (int i = 0; i < 2; ++i) {
        window->form().actionToggleAnswers->trigger();
        window->form().actionPunchHoles->trigger();
    }
    document().setModified(false);
    // processEvents lets queued refreshes run before the counts are read, so a delayed snapshot
    // would still be counted.
    processEvents();
    EXPECT_EQ(window->snapshotsTaken(), taken + 1);
    EXPECT_EQ(window->undoCount(), 1);

    // Undo and redo must restore the exact bytes from before and after the command without taking
    // another snapshot.
    window->form().actionUndo->trigger();
    EXPECT_EQ(document().toByteArray(), before);
    window->form().actionRedo->trigger();
    EXPECT_EQ(document().toByteArray(), after);
    EXPECT_EQ(window->snapshotsTaken(), taken + 1);
}

TEST_F(MainWindowTest, CommandsWithoutAChangeTakeNoStep)
{
    addSet(3);
    document().setModified(false);
    const int steps = window->undoCount();
    // One set: nothing to consolidate or regroup.
    window->on_actionConsolidateQuestionSets_triggered();
    window->on_actionRegroupByDirections_triggered();
    EXPECT_EQ(window->undoCount(), steps);
    EXPECT_FALSE(document().isModified());
}

TEST_F(MainWindowTest, StartingNumberRenumbersFromTheValue)
{
    addSet(3);
    // The modal handler sets the spin box to 7 and accepts, so the three questions are numbered 7
    // to 9: number 9 exists and number 1 no longer does.
    whenModal([](QWidget* modal) {
        auto* field = modal->findChild<QSpinBox*>();
        ASSERT_NE(field, nullptr);
        field->setValue(7);
        pressButton(modal, "OK");
    });
    window->form().actionStartingNumber->trigger();
    EXPECT_EQ(document().startNum(), 7);
    EXPECT_NE(document().findQuestionByNumber(9), nullptr);
    EXPECT_EQ(document().findQuestionByNumber(1), nullptr);
}

} // namespace commands_test
