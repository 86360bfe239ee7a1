#pragma once

#include <QByteArray>
#include <QHash>
#include <QMainWindow>
#include <QThreadPool>

#include <memory>
#include <vector>

class MDocument;

// Undo and redo over snapshots of the document. The base of the main window;
// it works on the context's document unless given another.
//
// A snapshot holds the document's state in pieces: the body without its sets
// (heading and page settings), and for every set its part of the body apart
// from its questions and each of its questions, written as a document body
// writes them (with the answers written hidden: every undo shows or hides
// them as the document does). Snapshots share the pieces that did not change,
// so a change keeps only what it changed: the document is written for every
// change, and pieces that were in the present state already are found by
// the digest of their bytes (SHA-1). The pieces are compressed later on a
// thread of the window's own.
//
// Undo and redo write the document again (it may have changed since its
// snapshot: a layout may shrink a question's space) and read only the pieces
// that differ from what the document holds; sets and questions that are
// equal stay as they are.
class MUndoRedoWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MUndoRedoWindow(QWidget* parent = nullptr, MDocument* document = nullptr);
    ~MUndoRedoWindow() override;

    // The document's present state as its compressed body (empty when it
    // could not be written).
    QByteArray takeSnapshot() const;
    void clearUndo();
    // clearUndo, then a snapshot of the present state (the saved state when
    // the document is unmodified).
    void resetUndo();
    // The present state is the one on disk: undo or redo back to it leaves
    // the document unmodified, and away from it modified.
    void markSaved();
    // Puts the document into the state of a compressed body without emitting
    // anything, keeping its answers shown or hidden. A body that does not
    // read leaves the document as it was and gives false.
    bool restore(const QByteArray& snapshot);

    int undoCount() const { return int(m_undoStack.size()); }
    int redoCount() const { return int(m_redoStack.size()); }
    bool hasCurrentState() const { return m_currentState != nullptr; }
    // How many snapshots the window has taken of the document.
    int snapshotsTaken() const { return m_snapshotsTaken; }
    // Waits until every piece taken has been compressed.
    void waitForSnapshots();

public slots:
    void onUndo();
    void onRedo();
    void saveUndoState();

private:
    class Piece;
    class Snapshot;
    using PieceIndex = QHash<QByteArray, std::shared_ptr<Piece>>;
    MDocument& document() const;
    // A snapshot of the present state; the index becomes its pieces'.
    std::unique_ptr<Snapshot> startSnapshot();
    // Puts the document into the state of the snapshot, as restore does; the
    // index becomes the snapshot's pieces'. False, with the document as it
    // was, when the snapshot holds no state or a piece does not read.
    bool moveTo(const Snapshot& snapshot);

    MDocument* m_document;
    std::vector<std::unique_ptr<Snapshot>> m_undoStack;
    std::vector<std::unique_ptr<Snapshot>> m_redoStack;
    std::unique_ptr<Snapshot> m_currentState;
    // The snapshot of the state last saved (or opened), while one of the
    // lists holds it.
    const Snapshot* m_savedState = nullptr;
    // The present state's pieces by their digests: what a change or an undo
    // finds unchanged.
    PieceIndex m_index;
    int m_snapshotsTaken = 0;
    // One thread compresses the pieces; generation keeps the shared pool.
    QThreadPool m_snapshotWriter;
};
