#pragma once

// Writes plain math values (numbers, factors, lists, terms) through a CArchive
// into bytes and reads them back, for round-trip and hostile-input tests.

#include "object/CArchive.h"
#include "object/MException.h"

#include <QBuffer>
#include <QByteArray>

template <class T> QByteArray storeValue(const T& value)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    ar << value;
    ar.Close();
    return buffer.data();
}

// Reads one value; archive exceptions pass to the caller.
template <class T> void loadValue(const QByteArray& bytes, T& value)
{
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    ar >> value;
    ar.Close();
}

// True when the bytes read as a value; false when reading ended in an
// MException.
template <class T> bool tryLoadValue(const QByteArray& bytes, T& value)
{
    try {
        loadValue(bytes, value);
        return true;
    } catch (const MException&) {
        return false;
    }
}

// Little-endian 32-bit ints and single bytes, for hand-made records.
class RecordBytes
{
public:
    RecordBytes& i32(qint32 v)
    {
        for (int k = 0; k < 4; ++k)
            m_bytes.append(static_cast<char>((static_cast<quint32>(v) >> (8 * k)) & 0xFF));
        return *this;
    }
    RecordBytes& i8(qint8 v)
    {
        m_bytes.append(static_cast<char>(v));
        return *this;
    }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
