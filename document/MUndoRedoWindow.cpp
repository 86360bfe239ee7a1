#include "document/MUndoRedoWindow.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"

MUndoRedoWindow::MUndoRedoWindow(QWidget* parent, MDocument* document)
    : QMainWindow(parent), m_document(document)
{
}

MUndoRedoWindow::~MUndoRedoWindow()
{
    clearUndo();
}

MDocument& MUndoRedoWindow::document() const
{
    return m_document ? *m_document : appContext().document();
}

QByteArray MUndoRedoWindow::takeSnapshot() const
{
    return document().compressedBody();
}

void MUndoRedoWindow::clearUndo()
{
    qDeleteAll(m_undoStack);
    m_undoStack.clear();
    qDeleteAll(m_redoStack);
    m_redoStack.clear();
    m_currentState.reset();
}

void MUndoRedoWindow::resetUndo()
{
    clearUndo();
    m_currentState = std::make_unique<QByteArray>(takeSnapshot());
}

void MUndoRedoWindow::saveUndoState()
{
    if (m_currentState)
        m_undoStack.append(m_currentState.release());
    m_currentState = std::make_unique<QByteArray>(takeSnapshot());
    qDeleteAll(m_redoStack);
    m_redoStack.clear();
}

void MUndoRedoWindow::onUndo()
{
    if (m_undoStack.isEmpty() || !m_currentState)
        return;
    if (!restore(*m_undoStack.last()))
        return;
    m_redoStack.append(m_currentState.release());
    m_currentState.reset(m_undoStack.takeLast());
}

void MUndoRedoWindow::onRedo()
{
    if (m_redoStack.isEmpty() || !m_currentState)
        return;
    if (!restore(*m_redoStack.last()))
        return;
    m_undoStack.append(m_currentState.release());
    m_currentState.reset(m_redoStack.takeLast());
}

bool MUndoRedoWindow::restore(const QByteArray& snapshot)
{
    MDocument& doc = document();
    // Read aside first: a snapshot that fails leaves the document whole.
    MDocument restored;
    restored.reset();
    restored.setTightLayout(doc.tightLayout());
    if (!restored.readCompressedBody(snapshot, false))
        return false;
    const bool blocked = doc.blockSignals(true);
    const bool answers = doc.answersRevealed();
    doc.takeContentFrom(restored);
    doc.setModified(true);
    doc.setAnswersRevealed(answers);
    doc.blockSignals(blocked);
    return true;
}
