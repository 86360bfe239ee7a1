#include "document/MUndoRedoWindow.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "object/MMutexLocker.h"

#include <QRunnable>

#include <future>

// The bytes of one snapshot, or the job still writing them.
class MUndoRedoWindow::Snapshot
{
public:
    explicit Snapshot(std::future<QByteArray> job) : m_job(std::move(job)) {}

    // Waits for the job when it has not finished.
    const QByteArray& bytes()
    {
        if (m_job.valid())
            m_job.get().swap(m_bytes);
        return m_bytes;
    }

private:
    std::future<QByteArray> m_job;
    QByteArray m_bytes;
};

MUndoRedoWindow::MUndoRedoWindow(QWidget* parent, MDocument* document)
    : QMainWindow(parent), m_document(document)
{
    m_snapshotWriter.setMaxThreadCount(1);
}

MUndoRedoWindow::~MUndoRedoWindow()
{
    clearUndo();
    // The pool's own destructor would wait as well; the jobs hold nothing of
    // the window.
    m_snapshotWriter.waitForDone();
}

MDocument& MUndoRedoWindow::document() const
{
    return m_document ? *m_document : appContext().document();
}

QByteArray MUndoRedoWindow::takeSnapshot() const
{
    return document().compressedBody();
}

std::unique_ptr<MUndoRedoWindow::Snapshot> MUndoRedoWindow::startSnapshot()
{
    ++m_snapshotsTaken;
    // Copied here, while nothing changes the document; written there. The
    // copy belongs to no thread, so the writer may delete it.
    std::shared_ptr<MDocument> copy(document().snapshotCopy());
    copy->moveToThread(nullptr);
    auto written = std::make_shared<std::promise<QByteArray>>();
    auto snapshot = std::make_unique<Snapshot>(written->get_future());
    // The pool's hand-off goes through the toolkit's own (uninstrumented)
    // locks: tell ThreadSanitizer that the job made here is what the writer
    // runs.
    static const char handOff = 0;
    QRunnable* job = QRunnable::create([copy, written]() mutable {
        annotateLockAcquired(&handOff);
        QByteArray bytes;
        try {
            bytes = copy->compressedBody();
        } catch (...) {
            // Out of memory: no snapshot, which undo ignores.
            bytes.clear();
        }
        // The copies go as soon as they are written.
        copy.reset();
        written->set_value(bytes);
    });
    annotateLockReleasing(&handOff);
    m_snapshotWriter.start(job);
    return snapshot;
}

void MUndoRedoWindow::waitForSnapshots()
{
    m_snapshotWriter.waitForDone();
}

void MUndoRedoWindow::clearUndo()
{
    m_undoStack.clear();
    m_redoStack.clear();
    m_currentState.reset();
}

void MUndoRedoWindow::resetUndo()
{
    clearUndo();
    m_currentState = startSnapshot();
}

void MUndoRedoWindow::saveUndoState()
{
    if (m_currentState)
        m_undoStack.push_back(std::move(m_currentState));
    m_currentState = startSnapshot();
    m_redoStack.clear();
}

void MUndoRedoWindow::onUndo()
{
    if (m_undoStack.empty() || !m_currentState)
        return;
    if (!restore(m_undoStack.back()->bytes()))
        return;
    m_redoStack.push_back(std::move(m_currentState));
    m_currentState = std::move(m_undoStack.back());
    m_undoStack.pop_back();
}

void MUndoRedoWindow::onRedo()
{
    if (m_redoStack.empty() || !m_currentState)
        return;
    if (!restore(m_redoStack.back()->bytes()))
        return;
    m_undoStack.push_back(std::move(m_currentState));
    m_currentState = std::move(m_redoStack.back());
    m_redoStack.pop_back();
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
