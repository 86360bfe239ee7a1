#pragma once

#include <QByteArray>

class CArchive;
class CObject;
class QBuffer;
class QIODevice;

// Writes the device's whole content as an int64 length and the bytes; the
// device's position is restored afterwards.
void writeDeviceToArchive(CArchive& ar, QIODevice* device);

// An int32 length and the bytes.
void writeByteArray(CArchive& ar, const QByteArray& bytes);
// Raises MArchiveBadLength when the stored length is negative or larger than
// what is left to read.
void readByteArray(CArchive& ar, QByteArray& bytes);

// Reads an int64 length and that many bytes into `buffer` at its position;
// creates the buffer (open for reading and writing) when none is given.
// A length the remaining data cannot hold raises MArchiveBadLength before
// anything is allocated.
void readBufferFromArchive(CArchive& ar, QBuffer*& buffer);

// A deep copy made by writing the object through an archive and reading it
// back: exactly what the class's Serialize keeps. The caller owns it.
CObject* cloneViaArchive(const CObject* object);

template <class T> T* cloneObject(const T* object)
{
    return static_cast<T*>(cloneViaArchive(object));
}

// A new buffer holding a copy of the other's bytes, open for reading and
// writing. The caller owns it.
QBuffer* copyBuffer(const QBuffer* buffer);
