#pragma once

#include <QByteArray>

#include <functional>

class CArchive;
class CObject;
class CString;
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

// A record of its own inside the stream: an int64 length, then what `write`
// puts on an archive that shares no indexes with ar (as writeDeviceToArchive
// stores a buffer the caller filled). When ar writes to a buffer the record
// is written in place and its length filled in afterwards, so records
// nested many levels deep cost one copy of their bytes, not one per level.
void writeNestedRecord(CArchive& ar, const std::function<void(CArchive&)>& write);
// Reads such a record: `read` gets an archive over exactly its bytes (it may
// leave some unread), and ar continues after them. A length the remaining
// data cannot hold raises MArchiveBadLength before anything is read. When
// ar reads from a buffer the record is read where it lies, without a copy.
void readNestedRecord(CArchive& ar, const std::function<void(CArchive&)>& read);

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

// Texts read from a document are bounded as the program's editors bound
// them, and what the program writes by itself stays within the same bounds:
// a longer text was written by no editor of this program, and reading
// refuses it as damage (MArchiveTextTooLong) before anything lays it out.
//
// The longest name or label the program writes by itself: a class or
// program name, a font family, a question's prompt, a set's description.
constexpr int kMaxStoredNameLength = 1024;
// Raises MArchiveTextTooLong when the text holds more than maxBytes bytes.
void checkStoredText(const CString& text, int maxBytes);
// Raises MArchiveTextTooLong when the text, read as UTF-8, holds more than
// maxCharacters UTF-16 code units: the characters a line edit counts.
void checkStoredTextCharacters(const CString& text, int maxCharacters);
