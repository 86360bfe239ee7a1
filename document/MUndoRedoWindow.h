#pragma once

#include <QByteArray>
#include <QList>
#include <QMainWindow>

#include <memory>

class MDocument;

// Undo and redo over whole snapshots of the document: a snapshot is the
// document's compressed body as the file holds it. The base of the main
// window; it works on the context's document unless given another.
class MUndoRedoWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MUndoRedoWindow(QWidget* parent = nullptr, MDocument* document = nullptr);
    ~MUndoRedoWindow() override;

    // The document's present state as a snapshot (empty when it could not
    // be written).
    QByteArray takeSnapshot() const;
    void clearUndo();
    // clearUndo, then a snapshot of the present state.
    void resetUndo();
    // Puts the document into the state of the snapshot without emitting
    // anything, keeping its answers shown or hidden. A snapshot that does not
    // read leaves the document as it was and gives false.
    bool restore(const QByteArray& snapshot);

    int undoCount() const { return m_undoStack.size(); }
    int redoCount() const { return m_redoStack.size(); }
    bool hasCurrentState() const { return m_currentState != nullptr; }

public slots:
    void onUndo();
    void onRedo();
    void saveUndoState();

private:
    MDocument& document() const;

    MDocument* m_document;
    QList<QByteArray*> m_undoStack;
    QList<QByteArray*> m_redoStack;
    std::unique_ptr<QByteArray> m_currentState;
};
