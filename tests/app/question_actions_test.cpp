// The page view's actions on selected questions, and the clipboard forms of
// a question's picture.

#include "app_support.h"

#include "app/MScreenAssignment.h"
#include "app/MainWindowForm.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "util/core/Clipboard.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMimeData>

namespace question_actions_test {

namespace {

// Fixture with two sets, questions 1 to 3 in the first and 4 and 5 in the second, and the page
// view whose actions the tests trigger.
class QuestionActionsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        first = addSet(3, "Evaluate.");
        second = addSet(2, "Find the sum.", 40);
        view = window->pageView();
    }
    // Questions are looked up by number across the whole document, so numbers run on from one set
    // into the next.
    MQuestion* q(int number) const { return document().findQuestionByNumber(number); }
    QAction* action(MScreenAssignment::QuestionAction a) const { return view->questionAction(a); }
    void select(const QList<int>& numbers)
    {
        QList<MQuestion*> questions;
        for (int n : numbers)
            questions << q(n);
        view->selectQuestionsExclusive(questions);
        // Preparing the context menu refreshes which actions are enabled; the tests read the
        // actions after it, and prepare it again after a change that should disable one.
        view->prepareQuestionContextMenu();
    }
    QStringList menuEntries() const
    {
        QStringList entries;
        // Separators are listed as "-" so a test can look for an entry by its text.
        for (QAction* a : view->prepareQuestionContextMenu()->actions())
            entries << (a->isSeparator() ? "-" : a->text());
        return entries;
    }

    MGenerator* first = nullptr;
    MGenerator* second = nullptr;
    MScreenAssignment* view = nullptr;
};

} // namespace

TEST_F(QuestionActionsTest, TheMenuFollowsTheSelection)
{
    using A = MScreenAssignment;
    // Question 2 turns free response and questions 1 and 4 lose their trailing space, so each
    // selection below meets a different mix.
    q(2)->setAnswerFormat(MQuestion::kFreeResponse);
    q(1)->setSpaceTrailing(0);
    q(4)->setSpaceTrailing(0);
    // Question 1 alone can only go free response and has no space to lose; question 2 alone is the
    // opposite; 1 and 2 together mix both so every action opens; 1 and 4 span two sets, which
    // turns off the options change.
    const struct
    {
        QList<int> selected;
        bool options, toFree, toChoice, scramble, decrease;
    } cases[] = {
        {{1}, true, true, false, true, false},
        {{2}, true, false, true, false, true},
        {{1, 2}, true, true, true, true, true},
        {{1, 4}, false, true, false, true, false},
    };
    for (const auto& c : cases) {
        select(c.selected);
        SCOPED_TRACE(c.selected.size());
        EXPECT_EQ(action(A::kChangeOptions)->isEnabled(), c.options);
        EXPECT_EQ(action(A::kToFreeResponse)->isEnabled(), c.toFree);
        EXPECT_EQ(action(A::kToMultipleChoice)->isEnabled(), c.toChoice);
        EXPECT_EQ(action(A::kScrambleChoices)->isEnabled(), c.scramble);
        EXPECT_EQ(action(A::kDecreaseSpace)->isEnabled(), c.decrease);
        EXPECT_TRUE(action(A::kRegenerate)->isEnabled());
        EXPECT_TRUE(action(A::kDelete)->isEnabled());
        // The bitmap export is offered only for a single question.
        EXPECT_EQ(menuEntries().contains("Export to clipboard as bitmap"), c.selected.size() == 1);
    }
}

TEST_F(QuestionActionsTest, ConvertingAllOfASetSwitchesTheSet)
{
    using A = MScreenAssignment;
    // Read before the change, to show the set started as multiple choice.
    const int setFormat = first->answerFormat();
    select({1, 2});
    action(A::kToFreeResponse)->trigger();
    EXPECT_EQ(q(1)->answerFormat(), MQuestion::kFreeResponse);
    EXPECT_EQ(q(3)->answerFormat(), MQuestion::kMultipleChoice);
    EXPECT_EQ(setFormat, MQuestion::kMultipleChoice);
    // Converting two of the set's three questions leaves the set's own format mixed and marks the
    // document changed.
    EXPECT_EQ(first->answerFormat(), MQuestion::kFormatMixed);
    EXPECT_TRUE(document().isModified());

    select({1, 2, 3});
    action(A::kToFreeResponse)->trigger();
    // Once all three are converted the set itself is free response, while the second set is
    // untouched.
    EXPECT_EQ(first->answerFormat(), MQuestion::kFreeResponse);
    EXPECT_NE(second->answerFormat(), MQuestion::kFreeResponse);
}

TEST_F(QuestionActionsTest, DeletingTheLastQuestionOfASetRemovesTheSet)
{
    // Questions 4 and 5 are the whole second set, so deleting them removes that set; question 1
    // goes from the first set.
    select({4, 5, 1});
    view->onActionQuestionDelete();
    EXPECT_EQ(document().setCount(), 1);
    EXPECT_EQ(document().questionCount(), 2);
    EXPECT_TRUE(view->selectedQuestions().isEmpty());
    EXPECT_EQ(q(1)->signature()[1], 2) << "renumbered from the remaining questions";
}

TEST_F(QuestionActionsTest, RegeneratedQuestionsReplaceTheOldOnesInTheSelection)
{
    // The cast assumes addSet makes test topic sets; with nextAddend 50 the new question's
    // signature()[1] is expected to be firstAddend + 50, which tells it apart from the old one.
    auto* set = static_cast<MTestTopicGenerator*>(first);
    set->nextAddend = 50;
    MQuestion* old = q(2);
    select({2});
    view->onActionQuestionRegen();
    ASSERT_EQ(view->selectedQuestions().size(), 1);
    MQuestion* made = view->selectedQuestions().first();
    // The new question takes number 2 as a new object, and the old one belongs to no set any more.
    EXPECT_EQ(made, q(2));
    EXPECT_EQ(made->signature()[1], set->firstAddend + 50);
    EXPECT_EQ(document().findSetContaining(old), nullptr);
}

TEST_F(QuestionActionsTest, ARegenerateThatFindsNothingNewKeepsTheQuestionSelected)
{
    auto* set = static_cast<MTestTopicGenerator*>(first);
    // Every new question equals question 1.
    set->sameEveryTime = true;
    // With firstAddend 0 and nextAddend equal to question 1's value, every question the set makes
    // duplicates question 1, so the regeneration finds nothing new to put in.
    set->firstAddend = 0;
    set->nextAddend = q(1)->signature()[1];
    MQuestion* kept = q(1);
    select({1});
    view->onActionQuestionRegen();
    // The same object is still question 1 and stays the only one selected.
    EXPECT_EQ(q(1), kept);
    EXPECT_EQ(view->selectedQuestions(), QList<MQuestion*>{kept});
}

TEST_F(QuestionActionsTest, UndoAndRedoDropTheSelectionBeforeTheQuestionsGo)
{
    // Undo and redo put every question back from a snapshot, deleting the
    // ones the selection holds (run under the address checker).
    const QString withFive = worksheet(document());
    // Deleting questions 4 and 5 gives a second state to undo and redo between.
    select({4, 5});
    view->onActionQuestionDelete();
    const QString withThree = worksheet(document());
    ASSERT_NE(withThree, withFive);

    select({1, 3});
    // Questions 1 and 3 are selected before undo, and afterwards the selection must be empty
    // rather than holding the replaced questions.
    window->form().actionUndo->trigger();
    EXPECT_TRUE(view->selectedQuestions().isEmpty());
    EXPECT_EQ(worksheet(document()), withFive);

    select({2, 5});
    // Redo likewise clears a selection of questions it replaces.
    window->form().actionRedo->trigger();
    EXPECT_TRUE(view->selectedQuestions().isEmpty());
    EXPECT_EQ(worksheet(document()), withThree);

    // The new questions select and act as any others.
    select({1});
    view->onActionQuestionDelete();
    // Three questions after redo, less the one deleted.
    EXPECT_EQ(document().questionCount(), 2);
}

TEST_F(QuestionActionsTest, SpaceStepsAndEmptySelectionsDoNothing)
{
    using A = MScreenAssignment;
    q(1)->setSpaceTrailing(100);
    select({1});
    action(A::kDecreaseSpace)->trigger();
    // One step down from 100 would go below zero, so the space stops at 0.
    EXPECT_EQ(q(1)->spaceTrailing(), 0);
    view->prepareQuestionContextMenu();
    EXPECT_FALSE(action(A::kDecreaseSpace)->isEnabled());
    // One step up from 0 gives 144.
    action(A::kIncreaseSpace)->trigger();
    EXPECT_EQ(q(1)->spaceTrailing(), 144);

    view->clearSelectedQuestions();
    document().setModified(false);
    // With nothing selected every action but the options change is triggered, and none may change
    // or delete anything.
    for (int a = 0; a < A::kQuestionActionCount; ++a) {
        if (a != A::kChangeOptions)
            view->questionAction(A::QuestionAction(a))->trigger();
    }
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(document().questionCount(), 5);
}

TEST(ClipboardForms, PngAndPlainImageStateTheirResolution)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QImage image(8, 4, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Each resolution in dots per inch is stored per metre: 96 / 0.0254 rounds to 3780 and 384 /
    // 0.0254 to 15118.
    for (const auto& [dpi, perMetre] : {std::pair{96, 3780}, std::pair{384, 15118}}) {
        ASSERT_TRUE(copyImageToClipboard(image, dpi));
        const QMimeData* mime = clipboard->mimeData();
        ASSERT_NE(mime, nullptr);
        QImage png;
        ASSERT_TRUE(png.loadFromData(mime->data("image/png"), "PNG"));
        EXPECT_EQ(png.dotsPerMeterX(), perMetre);
        EXPECT_EQ(png.dotsPerMeterY(), perMetre);
        // The image is 8 by 4 and fully transparent, so any pixel shows how each clipboard form
        // treats alpha.
        EXPECT_EQ(qAlpha(png.pixel(3, 2)), 0) << "the PNG keeps the transparency";
        const QImage plain = qvariant_cast<QImage>(mime->imageData());
        EXPECT_EQ(plain.dotsPerMeterX(), perMetre);
        // The plain image form keeps no transparency, so the transparent pixel reads as white.
        EXPECT_EQ(plain.pixel(3, 2), qRgb(255, 255, 255)) << "flattened on white";
    }
}

TEST_F(QuestionActionsTest, AQuestionsPictureIsCroppedToItsInkWithAMargin)
{
    MQuestion* question = q(1);
    const MPageRect placement = question->placement();
    // Drawing the picture must leave the question's place on its page unchanged.
    const QImage image = MScreenAssignment::questionImage(question);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(question->placement().page, placement.page);
    EXPECT_EQ(question->placement().x, placement.x);
    EXPECT_EQ(question->placement().y, placement.y);

    // Ten blank pixels on every side, then ink.
    auto blankRows = [&](int from, int step) {
        // Counts lines from one edge, stepping by step, until a line holds a pixel other than 0;
        // an image with no ink gives its whole height.
        int n = 0;
        for (int y = from; y >= 0 && y < image.height(); y += step, ++n) {
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != 0)
                    return n;
        }
        return n;
    };
    auto blankColumns = [&](int from, int step) {
        int n = 0;
        for (int x = from; x >= 0 && x < image.width(); x += step, ++n) {
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != 0)
                    return n;
        }
        return n;
    };
    // All four edges have exactly ten blank lines before the ink.
    EXPECT_EQ(blankRows(0, 1), 10);
    EXPECT_EQ(blankRows(image.height() - 1, -1), 10);
    EXPECT_EQ(blankColumns(0, 1), 10);
    EXPECT_EQ(blankColumns(image.width() - 1, -1), 10);
    // Drawn at 400 %: far larger than the question on a page at 96 dpi.
    EXPECT_GT(image.height(), 100);

    view->selectQuestionExclusive(question);
    view->onActionQuestionExport();
    const QImage copied =
        qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    EXPECT_EQ(copied.size(), image.size());
    // 15118 dots per metre is 384 dpi, four times 96, and the exported copy has the same size as
    // questionImage's picture.
    EXPECT_EQ(copied.dotsPerMeterX(), 15118);
}

} // namespace question_actions_test
