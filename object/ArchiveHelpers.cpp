/*
 * Holds helpers for CArchive streams. Raw devices, byte arrays and nested records are written as a
 * length followed by the bytes. Readers reject a negative length and call checkLength before they
 * allocate, and most of them raise on short data. A nested record stores a sub-archive under an
 * 8-byte length, so a reader can hand exactly those bytes to its own archive. When the target is a
 * QBuffer, the length is patched in place after writing. Cloning writes an object to a memory
 * buffer and reads it back.
 */
#include "object/ArchiveHelpers.h"

#include "object/CArchive.h"
#include "object/CString.h"
#include "object/MException.h"

#include <QBuffer>
#include <memory>

namespace {
constexpr int kChunk = 2048;
}

void writeDeviceToArchive(CArchive& ar, QIODevice* device)
{
    qint64 position = device->pos();
    qint64 size = device->size();
    ar << qint64(size);
    const auto* buffer = qobject_cast<const QBuffer*>(device);
    if (buffer && buffer->isReadable()) {
        // The bytes are at hand: one write, without a pass through a chunk.
        ar.Write(buffer->data().constData(), int(size));
        return;
    }
    device->seek(0);
    char chunk[kChunk];
    qint64 written = 0;
    while (written < size) {
        // Never reads past the size already written, even if the device has grown since.
        qint64 n = device->read(chunk, qMin<qint64>(kChunk, size - written));
        if (n <= 0)
            break;
        ar.Write(chunk, int(n));
        written += n;
    }
    // Restores the caller's position. The buffer path above never moves it.
    device->seek(position);
    // The size is written already: fewer bytes would shift every later
    // record of the stream.
    if (written < size)
        MArchiveWriteFailed().raise();
}

void writeByteArray(CArchive& ar, const QByteArray& bytes)
{
    // A 4-byte count, the format readByteArray expects.
    ar << qint32(bytes.size());
    ar.Write(bytes.constData(), bytes.size());
}

void readByteArray(CArchive& ar, QByteArray& bytes)
{
    qint32 n = 0;
    ar >> n;
    if (n < 0)
        MArchiveBadLength().raise();
    // Checks the length before allocating, with one byte per element.
    ar.checkLength(quint64(n), 1);
    bytes.resize(n);
    int got = ar.Read(bytes.data(), n);
    bytes.resize(got);
}

void readBufferFromArchive(CArchive& ar, QBuffer*& buffer)
{
    qint64 n = 0;
    ar >> n;
    if (n < 0)
        MArchiveBadLength().raise();
    ar.checkLength(quint64(n), 1);
    // In this path the caller receives a new buffer, positioned at the end of the data. The buffer
    // is handed over before end-of-data is raised.
    if (!buffer) {
        QByteArray bytes;
        bytes.resize(int(n));
        const int got = ar.Read(bytes.data(), int(n));
        bytes.resize(got);
        buffer = new QBuffer;
        buffer->setData(bytes);
        buffer->open(QIODevice::ReadWrite);
        buffer->seek(got);
        if (got != int(n))
            ar.throwEndOfData();
        return;
    } else if (!buffer->isOpen()) {
        buffer->open(QIODevice::ReadWrite);
    }
    // Appends to an existing buffer at its current position, one chunk at a time.
    char chunk[kChunk];
    qint64 left = n;
    while (left > 0) {
        int want = int(qMin<qint64>(kChunk, left));
        int got = ar.Read(chunk, want);
        if (got > 0)
            buffer->write(chunk, got);
        if (got != want)
            ar.throwEndOfData();
        left -= got;
    }
}

void writeNestedRecord(CArchive& ar, const std::function<void(CArchive&)>& write)
{
    auto* target = qobject_cast<QBuffer*>(ar.device());
    if (!target) {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        {
            CArchive inner(&buffer, CArchive::store);
            write(inner);
            inner.Close();
        }
        writeDeviceToArchive(ar, &buffer);
        return;
    }
    const qint64 start = target->pos();
    // A zero placeholder that is overwritten once the record's size is known.
    ar << qint64(0);
    {
        CArchive inner(target, CArchive::store);
        write(inner);
        inner.Close();
    }
    const qint64 end = target->pos();
    if (!target->seek(start))
        MArchiveWriteFailed().raise();
    // The length leaves out its own 8 bytes. For example, start 100 with a 50-byte record gives
    // end 158, and 158 - 100 - 8 = 50.
    ar << qint64(end - start - qint64(sizeof(qint64)));
    if (!target->seek(end))
        MArchiveWriteFailed().raise();
}

void readNestedRecord(CArchive& ar, const std::function<void(CArchive&)>& read)
{
    qint64 n = 0;
    ar >> n;
    if (n < 0)
        MArchiveBadLength().raise();
    ar.checkLength(quint64(n), 1);
    auto* source = qobject_cast<QBuffer*>(ar.device());
    QByteArray bytes;
    qint64 start = 0;
    // Reads in place only when the whole record lies inside the source buffer.
    if (source && source->isOpen() && source->pos() + n <= source->data().size()) {
        // A view of the bytes where they lie: the source is not written
        // while it is read.
        start = source->pos();
        bytes = QByteArray::fromRawData(source->data().constData() + start, int(n));
    } else {
        source = nullptr;
        bytes.resize(int(n));
        if (ar.Read(bytes.data(), int(n)) != int(n))
            ar.throwEndOfData();
    }
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        CArchive inner(&buffer, CArchive::load);
        read(inner);
        inner.Close();
    }
    // The inner archive read a view and did not move the source, so the source skips past the
    // record here. For example, start 40 with n 50 seeks to 90.
    if (source && !source->seek(start + n))
        ar.throwEndOfData();
}

CObject* cloneViaArchive(const CObject* object)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive ar(&buffer, CArchive::store);
        ar.WriteObject(object);
        ar.Close();
    }
    buffer.seek(0);
    CArchive ar(&buffer, CArchive::load);
    // A null object passes no class to check against.
    CObject* copy = ar.readObjectChecked(object ? object->GetRuntimeClass() : nullptr, true);
    ar.Close();
    return copy;
}

QBuffer* copyBuffer(const QBuffer* buffer)
{
    auto* copy = new QBuffer;
    copy->setData(buffer->data());
    copy->open(QIODevice::ReadWrite);
    return copy;
}

void checkStoredText(const CString& text, int maxBytes)
{
    if (text.GetLength() > maxBytes)
        MArchiveTextTooLong().raise();
}

void checkStoredTextCharacters(const CString& text, int maxCharacters)
{
    // A UTF-16 code unit comes from one to three bytes (a pair from four),
    // and a byte that is no UTF-8 becomes one replacement character: only a
    // text between the two bounds needs reading.
    const qint64 bytes = text.GetLength();
    // With a maximum of 100, a 90-byte text passes at once and a 350-byte text is refused without
    // decoding. A 200-byte text is decoded and its units are counted.
    if (bytes <= maxCharacters)
        return;
    if (bytes > 3 * qint64(maxCharacters) || text.toQString().size() > maxCharacters)
        MArchiveTextTooLong().raise();
}
