#include "document_support.h"

#include "document/MReadOnlyGenerator.h"
#include "document/MUndoRedoWindow.h"

#include <gtest/gtest.h>

#include <memory>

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
