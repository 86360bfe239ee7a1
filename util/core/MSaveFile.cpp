#include "util/core/MSaveFile.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

QMutex& interposerMutex()
{
    static QMutex mutex;
    return mutex;
}

MSaveFile::Interposer& interposerSlot()
{
    static MSaveFile::Interposer interposer;
    return interposer;
}

QString text(const char* english)
{
    return QCoreApplication::translate("MSaveFile", english);
}

} // namespace

void MSaveFile::setInterposer(Interposer interposer)
{
    QMutexLocker lock(&interposerMutex());
    interposerSlot() = std::move(interposer);
}

MSaveFile::MSaveFile(const QString& path) : m_file(path) {}

MSaveFile::~MSaveFile()
{
    if (m_state == State::writing)
        discard();
}

bool MSaveFile::open(OpenMode mode)
{
    if (m_state != State::unopened || (mode & ReadOnly) || !(mode & WriteOnly)) {
        setErrorString(text("The file can only be written once, from its start."));
        return false;
    }
    if (!m_file.open(QIODevice::WriteOnly)) {
        setErrorString(m_file.errorString());
        return false;
    }
    m_target = &m_file;
    Interposer interposer;
    {
        QMutexLocker lock(&interposerMutex());
        interposer = interposerSlot();
    }
    if (interposer) {
        m_interposed = interposer(&m_file);
        if (m_interposed)
            m_target = m_interposed.get();
    }
    m_state = State::writing;
    return QIODevice::open(WriteOnly);
}

void MSaveFile::close()
{
    QIODevice::close();
}

qint64 MSaveFile::readData(char*, qint64)
{
    return -1;
}

qint64 MSaveFile::writeData(const char* data, qint64 size)
{
    if (m_state != State::writing || m_writeFailed)
        return -1;
    // A device may take part of a write; what it leaves is offered again.
    qint64 done = 0;
    while (done < size) {
        const qint64 taken = m_target->write(data + done, size - done);
        if (taken > 0) {
            done += taken;
            continue;
        }
        QString cause = taken < 0 ? causeOf(m_target) : QString();
        // The file that took only part of its buffer gives no cause; asked
        // to write the rest, a full disk refuses with its error.
        if (cause.isEmpty() && !m_file.flush())
            cause = causeOf(&m_file);
        fail(cause);
        return -1;
    }
    return size;
}

QString MSaveFile::causeOf(const QIODevice* device)
{
    if (const auto* file = qobject_cast<const QFileDevice*>(device)) {
        if (file->error() == QFileDevice::NoError)
            return QString();
    }
    const QString cause = device->errorString();
    return cause == QIODevice::tr("Unknown error") ? QString() : cause;
}

void MSaveFile::fail(const QString& cause)
{
    m_writeFailed = true;
    setErrorString(cause.isEmpty()
                       ? text("only part of the data could be written; the disk may be full")
                       : cause);
}

QString MSaveFile::syncToDisk()
{
#ifdef Q_OS_UNIX
    // A network share may report a failed write only here; the rename must
    // not replace the previous file before the new one is known whole.
    const int handle = m_file.handle();
    if (handle >= 0 && ::fsync(handle) != 0 && errno != EINVAL && errno != ENOTSUP)
        return qt_error_string(errno);
#endif
    return QString();
}

bool MSaveFile::commit()
{
    if (m_state != State::writing) {
        setErrorString(text("The file is not open for writing."));
        return false;
    }
    if (!m_writeFailed) {
        // The toolkit's file keeps small writes in a buffer; its last part
        // reaches the disk only now.
        bool flushed = m_file.flush();
        // A flush that wrote part of the buffer has no cause of its own;
        // the rest, offered again, is refused with the disk's.
        if (!flushed && causeOf(&m_file).isEmpty())
            flushed = m_file.flush();
        if (!flushed || m_file.error() != QFileDevice::NoError) {
            fail(causeOf(&m_file));
        } else {
            const QString cause = syncToDisk();
            if (!cause.isEmpty())
                fail(cause);
        }
    }
    if (m_writeFailed) {
        discard();
        return false;
    }
    QIODevice::close();
    m_interposed.reset();
    m_state = State::finished;
    if (!m_file.commit()) {
        setErrorString(m_file.errorString());
        return false;
    }
    return true;
}

void MSaveFile::cancel()
{
    if (m_state == State::writing)
        discard();
}

void MSaveFile::discard()
{
    QIODevice::close();
    m_interposed.reset();
    m_file.cancelWriting();
    // After cancelWriting, commit only removes the temporary file.
    m_file.commit();
    m_state = State::finished;
}
