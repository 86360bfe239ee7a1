#include "document/MUndoRedoWindow.h"

#include "document/BodyCompression.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "document/MPreferences.h"
#include "document/MReadOnlyGenerator.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "object/MLogFile.h"
#include "object/MMutexLocker.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QMutex>
#include <QRunnable>
#include <QSet>
#include <QVector>

#include <new>
#include <utility>

// Any header of the C library defines __GLIBC__.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The bytes of one part of a state, shared by every snapshot that holds it:
// as written until the snapshot thread compresses them. Its digest tells it
// from the others.
class MUndoRedoWindow::Piece
{
public:
    Piece(QByteArray bytes, QByteArray digest)
        : m_digest(std::move(digest)), m_bytes(std::move(bytes))
    {
    }

    const QByteArray& digest() const { return m_digest; }

    // Empty when the compressed bytes do not inflate (out of memory).
    QByteArray bytes() const
    {
        QByteArray packed;
        {
            MMutexLocker<QMutex> lock(&m_mutex);
            if (!m_compressed)
                return m_bytes;
            packed = m_bytes;
        }
        QByteArray bytes;
        if (!bodyCompression::inflate(packed, bytes, MDocument::kMaxBodyLength))
            bytes.clear();
        return bytes;
    }

    // How many bytes as written it let go of.
    qint64 compress()
    {
        QByteArray bytes;
        {
            MMutexLocker<QMutex> lock(&m_mutex);
            if (m_compressed)
                return 0;
            bytes = m_bytes;
        }
        QByteArray packed = bodyCompression::compress(bytes, -1);
        if (packed.isEmpty())
            return 0; // out of memory: they stay as written
        // The compressor's array keeps the room of its worst case, about the
        // size of the bytes written: a snapshot would hold as much as if it
        // were never compressed.
        packed = QByteArray(packed.constData(), packed.size());
        MMutexLocker<QMutex> lock(&m_mutex);
        m_bytes.swap(packed);
        m_compressed = true;
        return bytes.size();
    }

private:
    const QByteArray m_digest;
    mutable QMutex m_mutex;
    QByteArray m_bytes;
    bool m_compressed = false;
};

// One state of the document: no pieces when it could not be written (undo
// and redo then refuse it, as they refuse a body that does not read).
class MUndoRedoWindow::Snapshot
{
public:
    struct Set
    {
        std::shared_ptr<Piece> record;
        std::vector<std::shared_ptr<Piece>> questions;
    };

    bool written = false;
    // The body without the sets.
    QByteArray rest;
    std::vector<Set> sets;
};

namespace {

// A snapshot of a whole worksheet holds it as written until its pieces are
// compressed, a few bytes of every piece kept between them: the heap is left
// full of holes that it never gives back on its own (the allocator returns
// only what lies at its top). Past this many bytes the writer hands them
// back.
constexpr qint64 kReleaseAfter = 4 * 1024 * 1024;

void releaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Sets and questions nest this deep in a document body (a set inside the
// list of sets, a question inside its set's list): their pieces are written
// and read as deep, so that a tree the body refuses as too deep the pieces
// refuse as well.
constexpr int kSetNesting = 1;
constexpr int kQuestionNesting = 3;

class Nesting
{
public:
    explicit Nesting(int levels) : m_guards(new MArchiveDepthGuard[size_t(levels)]) {}

private:
    std::unique_ptr<MArchiveDepthGuard[]> m_guards;
};

// Writes the parts of a document one after the other into one buffer, which
// keeps its room: most parts are found unchanged and never copied out.
class PartWriter
{
public:
    PartWriter()
    {
        m_bytes.reserve(64 * 1024);
        m_buffer.setBuffer(&m_bytes);
        m_buffer.open(QIODevice::WriteOnly);
    }

    // A set's record as a body writes it, without its questions.
    const QByteArray& set(MGenerator& set)
    {
        std::unique_ptr<MReadOnlyGenerator> copy(set.makeReadOnlyCopyWithoutQuestions());
        return write(*copy, kSetNesting);
    }

    // A question as a body writes it, its answers hidden; empty for a
    // question that a body leaves out (only expression questions are
    // written).
    const QByteArray& question(MQuestion& question)
    {
        auto* expression = dynamic_cast<MExpQuestion*>(&question);
        if (!expression) {
            m_bytes.resize(0);
            return m_bytes;
        }
        if (expression->GetRuntimeClass() == MExpQuestion::runtimeClass()) {
            const MQuestion::AnswersWrittenHidden hidden(*expression);
            return write(*expression, kQuestionNesting);
        }
        // A body writes a question of a derived class as its base.
        MExpQuestion copy(*expression);
        const MQuestion::AnswersWrittenHidden hidden(copy);
        return write(copy, kQuestionNesting);
    }

    static QByteArray digest(const QByteArray& bytes)
    {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    }

private:
    const QByteArray& write(const CObject& object, int nesting)
    {
        m_bytes.resize(0);
        m_buffer.seek(0);
        const Nesting levels(nesting);
        CArchive ar(&m_buffer, CArchive::store);
        ar.WriteObject(&object);
        ar.Close();
        return m_bytes;
    }

    QByteArray m_bytes;
    QBuffer m_buffer;
};

// Raises an MException (or bad_alloc) when the bytes do not read as a T.
template <class T> std::unique_ptr<T> readRoot(const QByteArray& bytes, int nesting)
{
    if (bytes.isEmpty())
        MArchiveBadValue().raise();
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    const Nesting levels(nesting);
    CArchive ar(&buffer, CArchive::load);
    std::unique_ptr<T> object(readObjectAs<T>(ar));
    ar.Close();
    if (!object)
        MArchiveBadValue().raise();
    return object;
}

} // namespace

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
    auto snapshot = std::make_unique<Snapshot>();
    PieceIndex index;
    std::vector<std::shared_ptr<Piece>> fresh;
    try {
        MDocument& doc = document();
        snapshot->rest = doc.writeBodyWithoutSets();
        if (snapshot->rest.isEmpty()) {
            m_index.clear();
            return snapshot;
        }
        // A piece the present state holds already is shared; another is new.
        const auto piece = [&](const QByteArray& bytes) {
            const QByteArray digest = PartWriter::digest(bytes);
            std::shared_ptr<Piece>& found = index[digest];
            if (!found) {
                found = m_index.value(digest);
                if (!found) {
                    found = std::make_shared<Piece>(QByteArray(bytes.constData(), bytes.size()),
                                                    digest);
                    fresh.push_back(found);
                }
            }
            return found;
        };
        PartWriter writer;
        snapshot->sets.reserve(size_t(doc.setCount()));
        for (int i = 0; i < doc.setCount(); ++i) {
            MGenerator* set = doc.setAt(i);
            Snapshot::Set part{piece(writer.set(*set)), {}};
            part.questions.reserve(size_t(set->questionCount()));
            const CObList& questions = set->questions();
            for (POSITION pos = questions.GetHeadPosition(); pos; pos = pos->next) {
                const QByteArray& bytes = writer.question(*static_cast<MQuestion*>(pos->data));
                if (!bytes.isEmpty())
                    part.questions.push_back(piece(bytes));
            }
            snapshot->sets.push_back(std::move(part));
        }
        snapshot->written = true;
    } catch (const MException& e) {
        // What a body cannot hold (a text too long to save, nesting too
        // deep): no snapshot, which undo refuses.
        applicationLog().add(3, "Storing EXCEPTION: %s", e.what());
        snapshot->sets.clear();
        m_index.clear();
        return snapshot;
    } catch (const std::bad_alloc&) {
        snapshot->sets.clear();
        m_index.clear();
        return snapshot;
    }
    m_index.swap(index);

    if (!fresh.empty()) {
        // The pool's hand-off goes through the toolkit's own (uninstrumented)
        // locks: tell ThreadSanitizer that the job made here is what the
        // writer runs.
        static const char handOff = 0;
        QRunnable* job = QRunnable::create([pieces = std::move(fresh)]() mutable {
            annotateLockAcquired(&handOff);
            qint64 released = 0;
            for (const std::shared_ptr<Piece>& piece : pieces) {
                // A piece no snapshot holds any more is not worth the work.
                if (piece.use_count() > 1)
                    released += piece->compress();
            }
            pieces.clear();
            if (released >= kReleaseAfter)
                releaseFreedMemory();
        });
        annotateLockReleasing(&handOff);
        m_snapshotWriter.start(job);
    }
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
    m_savedState = nullptr;
    m_index.clear();
}

void MUndoRedoWindow::resetUndo()
{
    clearUndo();
    m_currentState = startSnapshot();
    if (!document().isModified())
        m_savedState = m_currentState.get();
}

void MUndoRedoWindow::markSaved()
{
    m_savedState = m_currentState.get();
}

void MUndoRedoWindow::saveUndoState()
{
    std::unique_ptr<Snapshot> snapshot = startSnapshot();
    if (m_currentState)
        m_undoStack.push_back(std::move(m_currentState));
    m_currentState = std::move(snapshot);
    // A saved state that was undone is gone with the redo list: no undo or
    // redo reaches the file's state any more.
    for (const std::unique_ptr<Snapshot>& undone : m_redoStack) {
        if (undone.get() == m_savedState)
            m_savedState = nullptr;
    }
    m_redoStack.clear();
}

void MUndoRedoWindow::onUndo()
{
    if (m_undoStack.empty() || !m_currentState)
        return;
    if (!moveTo(*m_undoStack.back()))
        return;
    m_redoStack.push_back(std::move(m_currentState));
    m_currentState = std::move(m_undoStack.back());
    m_undoStack.pop_back();
}

void MUndoRedoWindow::onRedo()
{
    if (m_redoStack.empty() || !m_currentState)
        return;
    if (!moveTo(*m_redoStack.back()))
        return;
    m_undoStack.push_back(std::move(m_currentState));
    m_currentState = std::move(m_redoStack.back());
    m_redoStack.pop_back();
}

bool MUndoRedoWindow::moveTo(const Snapshot& snapshot)
{
    if (!snapshot.written)
        return false;
    MDocument& doc = document();

    // What the document holds now, by the pieces of the present state it
    // equals. A set or question that cannot be written equals none.
    QHash<const Piece*, QVector<MGenerator*>> liveSets;
    QHash<const Piece*, QVector<MQuestion*>> liveQuestions;
    PartWriter writer;
    for (int i = 0; i < doc.setCount(); ++i) {
        MGenerator* set = doc.setAt(i);
        try {
            if (const std::shared_ptr<Piece> found =
                    m_index.value(PartWriter::digest(writer.set(*set))))
                liveSets[found.get()].append(set);
        } catch (const MException&) {
        } catch (const std::bad_alloc&) {
        }
        const CObList& questions = set->questions();
        for (POSITION pos = questions.GetHeadPosition(); pos; pos = pos->next) {
            auto* question = static_cast<MQuestion*>(pos->data);
            try {
                if (const std::shared_ptr<Piece> found =
                        m_index.value(PartWriter::digest(writer.question(*question))))
                    liveQuestions[found.get()].append(question);
            } catch (const MException&) {
            } catch (const std::bad_alloc&) {
            }
        }
    }

    // Read aside first: a snapshot that fails leaves the document whole.
    struct Question
    {
        MQuestion* kept = nullptr;
        std::unique_ptr<MQuestion> read;
    };
    struct Set
    {
        MGenerator* kept = nullptr;
        std::unique_ptr<MGenerator> read;
        std::vector<Question> questions;
    };
    std::vector<Set> sets;
    PieceIndex index;
    MDocument restored;
    try {
        restored.reset();
        restored.setTightLayout(doc.tightLayout());
        if (!restored.readBody(snapshot.rest, false))
            return false;
        sets.reserve(snapshot.sets.size());
        for (const Snapshot::Set& part : snapshot.sets) {
            Set set;
            QVector<MGenerator*>& equal = liveSets[part.record.get()];
            if (!equal.isEmpty()) {
                set.kept = equal.takeFirst();
            } else {
                std::unique_ptr<MReadOnlyGenerator> readOnly =
                    readRoot<MReadOnlyGenerator>(part.record->bytes(), kSetNesting);
                // As a body's read-only sets turn back into full sets.
                if (MGenerator* full = readOnly->convertBack())
                    set.read.reset(full);
                else
                    set.read = std::move(readOnly);
            }
            index.insert(part.record->digest(), part.record);
            set.questions.reserve(part.questions.size());
            for (const std::shared_ptr<Piece>& piece : part.questions) {
                Question question;
                QVector<MQuestion*>& same = liveQuestions[piece.get()];
                if (!same.isEmpty())
                    question.kept = same.takeFirst();
                else
                    question.read = readRoot<MQuestion>(piece->bytes(), kQuestionNesting);
                index.insert(piece->digest(), piece);
                set.questions.push_back(std::move(question));
            }
            sets.push_back(std::move(set));
        }
    } catch (const MException& e) {
        applicationLog().add(3, "Loading EXCEPTION: %s", e.what());
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    bool readOnly = false;
    for (const Set& set : sets) {
        const MGenerator* s = set.kept ? set.kept : set.read.get();
        readOnly = readOnly || dynamic_cast<const MReadOnlyGenerator*>(s);
    }
    if (readOnly && appContext().preferences().showReadOnlyNotice)
        appContext().reporter().readOnlyNotice();

    // Every question leaves its set; the sets and questions kept go where
    // the snapshot has them, the others are deleted.
    const bool blocked = doc.blockSignals(true);
    const bool answers = doc.answersRevealed();
    CObList before;
    doc.takeSets(before);
    QVector<MQuestion*> questionsBefore;
    for (POSITION pos = before.GetHeadPosition(); pos; pos = pos->next) {
        CObList questions;
        static_cast<MGenerator*>(pos->data)->takeQuestions(questions);
        for (POSITION q = questions.GetHeadPosition(); q; q = q->next)
            questionsBefore.append(static_cast<MQuestion*>(q->data));
        questions.RemoveAll();
    }
    QSet<const void*> kept;
    for (Set& set : sets) {
        MGenerator* s = set.kept ? set.kept : set.read.release();
        kept.insert(s);
        CObList questions;
        for (Question& question : set.questions) {
            MQuestion* q = question.kept ? question.kept : question.read.release();
            kept.insert(q);
            questions.AddTail(q);
        }
        s->adoptQuestions(questions);
        restored.appendSet(s);
    }
    for (MQuestion* question : questionsBefore) {
        if (!kept.contains(question))
            delete question;
    }
    while (!before.IsEmpty()) {
        auto* set = static_cast<MGenerator*>(before.RemoveHead());
        if (!kept.contains(set))
            delete set;
    }
    doc.takeContentFrom(restored);
    doc.setModified(&snapshot != m_savedState);
    doc.setAnswersRevealed(answers);
    doc.blockSignals(blocked);
    m_index.swap(index);
    return true;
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
