#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <QThreadPool>

#include <memory>
#include <vector>

class MDocument;

// Undo and redo over whole snapshots of the document: a snapshot is the
// document's compressed body as the file holds it. The base of the main
// window; it works on the context's document unless given another.
//
// A snapshot is taken once for every change (saveUndoState) and written
// without holding up the window: the document is copied on the GUI thread
// (its sets as the read-only copies the body holds), and the copy's body is
// written and compressed on a thread of the window's own, one snapshot after
// the other. Undo and redo wait for a snapshot they need that is still being
// written, so they always restore exactly the state it was taken of.
class MUndoRedoWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MUndoRedoWindow(QWidget* parent = nullptr, MDocument* document = nullptr);
    ~MUndoRedoWindow() override;

    // The document's present state as a snapshot (empty when it could not
    // be written), written here and now.
    QByteArray takeSnapshot() const;
    void clearUndo();
    // clearUndo, then a snapshot of the present state.
    void resetUndo();
    // Puts the document into the state of the snapshot without emitting
    // anything, keeping its answers shown or hidden. A snapshot that does not
    // read leaves the document as it was and gives false.
    bool restore(const QByteArray& snapshot);

    int undoCount() const { return int(m_undoStack.size()); }
    int redoCount() const { return int(m_redoStack.size()); }
    bool hasCurrentState() const { return m_currentState != nullptr; }
    // How many snapshots the window has taken of the document.
    int snapshotsTaken() const { return m_snapshotsTaken; }
    // Waits until every snapshot taken has been written.
    void waitForSnapshots();

public slots:
    void onUndo();
    void onRedo();
    void saveUndoState();

private:
    class Snapshot;
    MDocument& document() const;
    // A snapshot of the present state, written on the snapshot thread.
    std::unique_ptr<Snapshot> startSnapshot();

    MDocument* m_document;
    std::vector<std::unique_ptr<Snapshot>> m_undoStack;
    std::vector<std::unique_ptr<Snapshot>> m_redoStack;
    std::unique_ptr<Snapshot> m_currentState;
    int m_snapshotsTaken = 0;
    // One thread: snapshots are written in the order they were taken, and
    // generation keeps the shared pool.
    QThreadPool m_snapshotWriter;
};
