#include "document_support.h"

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "document/MHeading.h"
#include "document/MQuestion.h"
#include "document/MReadOnlyGenerator.h"
#include "document/MUndoRedoWindow.h"
#include "object/CArchive.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace undo_test {

class UndoTest : public DocumentTest
{
protected:
    MDocument& document() { return appContext().document(); }
    QString setDirections() const
    {
        QStringList texts;
        const MDocument& d = appContext().document();
        for (int i = 0; i < d.setCount(); ++i)
            texts << d.setAt(i)->effectiveDirections().toQString();
        return texts.join("|");
    }
};

TEST_F(UndoTest, SnapshotsGoBackAndForth)
{
    MUndoRedoWindow window;
    window.resetUndo();
    window.onUndo();
    EXPECT_EQ(window.undoCount(), 0);
    EXPECT_TRUE(window.hasCurrentState());

    document().appendSet(makeSet(1, "One."));
    window.saveUndoState();
    document().appendSet(makeSet(1, "Two.", 5));
    window.saveUndoState();
    EXPECT_EQ(setDirections(), "One.|Two.");
    window.onUndo();
    window.onUndo();
    EXPECT_EQ(setDirections(), "");
    window.onRedo();
    window.onRedo();
    EXPECT_EQ(setDirections(), "One.|Two.");
    EXPECT_NE(dynamic_cast<MTestTopicGenerator*>(document().setAt(1)), nullptr);

    window.onUndo();
    EXPECT_EQ(window.redoCount(), 1);
    document().appendSet(makeSet(1, "Three.", 9));
    window.saveUndoState();
    EXPECT_EQ(window.redoCount(), 0) << "a new change empties the redo list";
    window.onRedo();
    EXPECT_EQ(setDirections(), "One.|Three.");
}

// Undo and redo know which state is on disk: back at it the document is
// unmodified, anywhere else modified; a saved state that a new change
// dropped from the redo list is reached no more.
TEST_F(UndoTest, UndoAndRedoKnowTheSavedState)
{
    MUndoRedoWindow window;
    window.resetUndo(); // a fresh, unmodified document
    int n = 0;
    const auto edit = [&] {
        document().appendSet(makeSet(1, "Set.", ++n));
        document().setModified(true);
        window.saveUndoState();
    };
    const auto save = [&] {
        document().setModified(false);
        window.markSaved();
    };
    const auto undo = [&] {
        window.onUndo();
        return document().isModified();
    };
    const auto redo = [&] {
        window.onRedo();
        return document().isModified();
    };

    edit();
    EXPECT_FALSE(undo()) << "back at the fresh document";
    EXPECT_TRUE(redo());

    save();
    edit();
    EXPECT_FALSE(undo()) << "back at the saved state";
    EXPECT_TRUE(redo());
    EXPECT_FALSE(undo());
    EXPECT_TRUE(undo()) << "before the saved state";
    EXPECT_FALSE(redo());

    redo();
    save(); // two sets on disk
    EXPECT_TRUE(undo());
    EXPECT_TRUE(undo());
    EXPECT_TRUE(redo());
    EXPECT_FALSE(redo()) << "back at the saved state";

    // Back before the saved state, a new change drops it from the redo list.
    EXPECT_TRUE(undo());
    edit();
    EXPECT_TRUE(undo());
    EXPECT_TRUE(redo());
    EXPECT_EQ(window.redoCount(), 0);

    // A document opened modified has no saved state to come back to.
    document().setModified(true);
    window.resetUndo();
    edit();
    EXPECT_TRUE(undo());
}

TEST_F(UndoTest, AnswersStayAsToggledAndThePaperComesBackSilently)
{
    MUndoRedoWindow window;
    document().appendSet(makeSet(2, "One."));
    window.resetUndo();
    document().setAt(0)->questionAt(0)->setSpaceTrailing(2000);
    window.saveUndoState();
    document().setPageSize(MDocument::kLegal);
    document().setOrientation(1);
    document().setModified(true);
    window.saveUndoState();

    document().toggleAnswers();
    ASSERT_FALSE(document().answersRevealed());
    int paperSignals = 0;
    int changedSignals = 0;
    QObject::connect(&document(), &MDocument::paperChanged, [&] { ++paperSignals; });
    QObject::connect(&document(), &MDocument::changed, [&] { ++changedSignals; });
    window.onUndo();
    window.onUndo();
    EXPECT_EQ(document().pageSize(), MDocument::kLetter);
    EXPECT_EQ(document().orientation(), 0);
    EXPECT_EQ(document().setAt(0)->questionAt(0)->spaceTrailing(), 480);
    EXPECT_FALSE(document().answersRevealed()) << "showing answers is not undone";
    EXPECT_FALSE(document().setAt(0)->questionAt(0)->answersShown());
    EXPECT_EQ(paperSignals, 0);
    EXPECT_EQ(changedSignals, 0);
    document().setModified(true);
    EXPECT_EQ(paperSignals, 0) << "the silent restore recorded the paper";
    QObject::disconnect(&document(), nullptr, nullptr, nullptr);
}

TEST_F(UndoTest, ASnapshotThatDoesNotReadLeavesTheDocument)
{
    MUndoRedoWindow window;
    document().appendSet(makeSet(2, "Kept."));
    window.resetUndo();
    const QByteArray before = document().toByteArray();
    EXPECT_FALSE(window.restore(QByteArray("not a snapshot")));
    EXPECT_FALSE(window.restore(qCompress(QByteArray("\x05\0\0\0", 4))));
    EXPECT_EQ(document().toByteArray(), before);
    EXPECT_TRUE(reporter().titles.isEmpty()) << "undo shows no message";
}

TEST_F(UndoTest, ASnapshotHoldsTheStateItWasTakenOfThoughTheDocumentChangesAtOnce)
{
    // Snapshots are written on another thread; the document changes again
    // before they can have been, and undo still finds each state exactly.
    MUndoRedoWindow window;
    document().appendSet(makeSet(40, "One."));
    // The questions show the answers as the document does, as restoring
    // makes them.
    document().setAnswersRevealed(document().answersRevealed());
    window.resetUndo();
    const QByteArray first = document().toByteArray();
    document().setAt(0)->questionAt(0)->setSpaceTrailing(2000);
    document().appendSet(makeSet(5, "Two.", 50));
    document().setAnswersRevealed(document().answersRevealed());
    window.saveUndoState();
    const QByteArray second = document().toByteArray();
    document().setAt(1)->questionAt(0)->setSpaceTrailing(100);
    document().deleteSet(document().setAt(0));
    window.saveUndoState();
    const QByteArray third = document().toByteArray();
    EXPECT_EQ(window.snapshotsTaken(), 3);

    window.onUndo();
    EXPECT_EQ(document().toByteArray(), second);
    window.onUndo();
    EXPECT_EQ(document().toByteArray(), first);
    window.onRedo();
    window.onRedo();
    EXPECT_EQ(document().toByteArray(), third);
    EXPECT_EQ(window.snapshotsTaken(), 3) << "undo and redo take none";
}

TEST_F(UndoTest, ASnapshotCopyWritesTheDocumentsBody)
{
    // The copy a snapshot is written from holds read-only copies of the
    // sets, read-only sets among them: its body is the document's own.
    document().appendSet(makeSet(3, "One."));
    std::unique_ptr<MGenerator> source(makeSet(2, "Two.", 9));
    source->setDescription("Sums");
    document().appendSet(source->makeReadOnlyCopy());
    MHeading heading = document().heading();
    heading.Title = "Quiz";
    document().setHeading(heading);
    document().setStartNum(4);
    document().setNumColumns(1);
    std::unique_ptr<MDocument> copy = document().snapshotCopy();
    EXPECT_EQ(copy->toByteArray(), document().toByteArray());
    EXPECT_EQ(document().setCount(), 2) << "the document keeps its sets";
}

namespace {

// A worksheet of three sets whose questions show the answers as the
// document does, as every restore makes them.
void fillWorksheet(MDocument& document)
{
    document.appendSet(makeSet(4, "One."));
    document.appendSet(makeSet(3, "Two.", 20));
    document.appendSet(makeSet(2, "Three.", 40));
    document.renumber();
    document.setAnswersRevealed(document.answersRevealed());
}

struct Change
{
    const char* name;
    std::function<void(MDocument&)> apply;
};

} // namespace

TEST_F(UndoTest, EveryKindOfChangeIsUndoneAndRedoneToTheByte)
{
    const Change changes[] = {
        {"one question's space",
         [](MDocument& d) { d.setAt(1)->questionAt(1)->setSpaceTrailing(2000); }},
        {"a set's space", [](MDocument& d) { d.setAt(0)->setSpaceTrailing(900); }},
        {"a set's directions", [](MDocument& d) { d.setAt(2)->setDirections("Other."); }},
        {"a set added",
         [](MDocument& d) {
             d.appendSet(makeSet(2, "Four.", 60));
             d.renumber();
         }},
        {"a set removed",
         [](MDocument& d) {
             d.deleteSet(d.setAt(1));
             d.renumber();
         }},
        {"sets moved",
         [](MDocument& d) {
             d.moveSet(2, 0);
             d.renumber();
         }},
        {"a question removed",
         [](MDocument& d) {
             d.setAt(0)->removeLastQuestion();
             d.renumber();
         }},
        {"questions swapped",
         [](MDocument& d) {
             d.setAt(0)->swapQuestions(d.setAt(0)->questionAt(0), d.setAt(0)->questionAt(3));
         }},
        {"every question free response",
         [](MDocument& d) { d.setAllAnswerFormats(MQuestion::kFreeResponse); }},
        {"the heading",
         [](MDocument& d) {
             MHeading heading = d.heading();
             heading.Title = "Quiz";
             d.setHeading(heading);
         }},
        {"the paper and columns",
         [](MDocument& d) {
             d.setPageSize(MDocument::kLegal);
             d.setOrientation(1);
             d.setNumColumns(1);
             d.setStartNum(5);
         }},
        {"a read-only set",
         [](MDocument& d) {
             std::unique_ptr<MGenerator> source(makeSet(2, "Kept.", 80));
             d.appendSet(source->makeReadOnlyCopy());
         }},
    };
    // Each change read back from its pieces as written, and once the writer
    // has compressed them.
    for (const bool compressed : {false, true}) {
        for (const Change& change : changes) {
            SCOPED_TRACE(change.name);
            SCOPED_TRACE(compressed ? "compressed" : "as written");
            document().removeAllSets();
            fillWorksheet(document());
            MUndoRedoWindow window;
            window.resetUndo();
            const QByteArray before = document().toByteArray();
            change.apply(document());
            // New questions show the answers as the document does.
            document().setAnswersRevealed(document().answersRevealed());
            window.saveUndoState();
            if (compressed)
                window.waitForSnapshots();
            const QByteArray after = document().toByteArray();
            ASSERT_NE(after, before);
            window.onUndo();
            EXPECT_EQ(document().toByteArray(), before);
            window.onRedo();
            EXPECT_EQ(document().toByteArray(), after);
            window.onUndo();
            EXPECT_EQ(document().toByteArray(), before);
        }
    }
}

TEST_F(UndoTest, UndoLeavesWhatDidNotChangeInPlace)
{
    // Only what differs is read back: the other sets and questions are the
    // same objects before and after, the answers toggled in between too.
    fillWorksheet(document());
    MUndoRedoWindow window;
    window.resetUndo();
    MGenerator* untouched = document().setAt(0);
    MQuestion* kept = document().setAt(1)->questionAt(0);
    MQuestion* changed = document().setAt(1)->questionAt(1);
    changed->setSpaceTrailing(2000);
    window.saveUndoState();
    document().toggleAnswers();
    window.onUndo();
    EXPECT_EQ(document().setAt(0), untouched);
    EXPECT_EQ(document().setAt(1)->questionAt(0), kept);
    EXPECT_EQ(document().setAt(1)->questionAt(1)->spaceTrailing(), 480);
    for (int i = 0; i < document().setCount(); ++i)
        EXPECT_EQ(document().setAt(i)->questionAt(0)->answersShown(), document().answersRevealed());
}

TEST_F(UndoTest, AChangeMadeAfterTheLastSnapshotIsUndoneAsWell)
{
    // A layout may change a question after its snapshot (a tall question's
    // space shrinks to fit): undo still gives the earlier state exactly.
    fillWorksheet(document());
    MUndoRedoWindow window;
    window.resetUndo();
    const QByteArray first = document().toByteArray();
    document().setAt(0)->questionAt(0)->setSpaceTrailing(1500);
    window.saveUndoState();
    document().setAt(2)->questionAt(1)->setSpaceTrailing(100);
    window.onUndo();
    EXPECT_EQ(document().toByteArray(), first);
}

TEST_F(UndoTest, ASnapshotThatCannotBeWrittenIsRefused)
{
    // As a body that cannot be written: undo and redo to that state do
    // nothing, and the states around it still come back.
    fillWorksheet(document());
    MUndoRedoWindow window;
    window.resetUndo();
    const QByteArray good = document().toByteArray();
    auto* failing = makeSet(2, "Fails.", 90);
    failing->failWhenStored = true;
    document().appendSet(failing);
    window.saveUndoState();
    EXPECT_TRUE(window.hasCurrentState());
    window.onUndo();
    EXPECT_EQ(document().toByteArray(), good) << "from the unwritten state back";
    EXPECT_EQ(window.redoCount(), 1);
    window.onRedo();
    EXPECT_EQ(window.redoCount(), 1) << "redo into it is refused";
    EXPECT_EQ(document().toByteArray(), good);

    document().setAt(0)->questionAt(0)->setSpaceTrailing(1000);
    window.saveUndoState();
    document().appendSet(makeSet(1, "Later.", 95));
    document().setAt(3)->setDirections("Later still.");
    auto* second = makeSet(1, "Fails too.", 97);
    second->failWhenStored = true;
    document().appendSet(second);
    window.saveUndoState();
    const int undos = window.undoCount();
    window.onUndo();
    window.onUndo();
    EXPECT_EQ(window.undoCount(), undos - 2);
    EXPECT_EQ(document().toByteArray(), good);
}

TEST_F(UndoTest, AQuestionTooDeepForTheBodyIsTooDeepForItsSnapshot)
{
    // The deepest question text that a body still writes comes back; one
    // level more makes a state that undo and redo refuse, as its body would
    // not be written.
    using E = MExpression;
    document().appendSet(makeSet(1, "Deep."));
    document().setAnswersRevealed(document().answersRevealed());
    auto* question = dynamic_cast<MExpQuestion*>(document().setAt(0)->questionAt(0));
    ASSERT_NE(question, nullptr);
    E tree("x");
    for (int depth = 0; depth < 2 * MArchiveDepthGuard::kMaxDepth; ++depth) {
        E deeper(E::Sine, new E(tree));
        question->setQuestion(MMathList(MMathObject(deeper)));
        if (document().writeBody().isEmpty())
            break;
        tree = std::move(deeper);
    }
    question->setQuestion(MMathList(MMathObject(tree)));
    MUndoRedoWindow window;
    window.resetUndo();
    const QByteArray deepest = document().toByteArray();
    ASSERT_FALSE(deepest.isEmpty());
    question->setQuestion(MMathList(MMathObject(E(E::Sine, new E(tree)))));
    window.saveUndoState();
    window.onUndo();
    EXPECT_EQ(document().toByteArray(), deepest);
    window.onRedo();
    EXPECT_EQ(window.redoCount(), 1) << "the state too deep to write is refused";
    EXPECT_EQ(document().toByteArray(), deepest);
}

} // namespace undo_test
