#pragma once

// Writes whole objects through their own Serialize into bytes and reads them
// back, for round-trip and hostile-record tests of the classes stored in
// documents.

#include "support/value_archive.h"

#include "object/CArchive.h"
#include "object/CObject.h"
#include "object/MException.h"

#include <QBuffer>
#include <QByteArray>
#include <QtEndian>

#include <initializer_list>
#include <memory>

// Storing leaves the object as it was, so a const object or a temporary may
// be stored too.
template <class T> QByteArray storeObject(const T& object)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    const_cast<T&>(object).Serialize(ar);
    ar.Close();
    return buffer.data();
}

// Reads one record; archive exceptions pass to the caller.
template <class T> void loadObject(const QByteArray& bytes, T& object)
{
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    object.Serialize(ar);
    ar.Close();
}

// True when the bytes read as a record; false when reading ended in an
// MException.
template <class T> bool tryLoadObject(const QByteArray& bytes, T& object)
{
    try {
        loadObject(bytes, object);
        return true;
    } catch (const MException&) {
        return false;
    }
}

// The object with its class tag (CArchive::WriteObject), as a list in a
// document holds it.
inline QByteArray storeTaggedObject(const CObject* object)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    ar.WriteObject(object);
    ar.Close();
    return buffer.data();
}

// Reads one tagged object as its owner, of class `expected` when that is not
// null; archive exceptions pass to the caller. bytesLeft, when given,
// receives what the record left unread.
inline std::unique_ptr<CObject> loadTaggedObject(const QByteArray& bytes,
                                                 const CRuntimeClass* expected = nullptr,
                                                 qint64* bytesLeft = nullptr)
{
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    std::unique_ptr<CObject> object(ar.readObjectChecked(expected, true));
    if (bytesLeft)
        *bytesLeft = ar.bytesLeft();
    ar.Close();
    return object;
}

// 32-bit little-endian ints, as options records store them.
inline QByteArray ints(std::initializer_list<qint32> values)
{
    QByteArray bytes;
    for (qint32 v : values) {
        char le[4];
        qToLittleEndian(v, le);
        bytes.append(le, 4);
    }
    return bytes;
}

// A stored set of the topic whose option part is replaced by `options`.
template <class Set> QByteArray withOptionBytes(const QByteArray& options)
{
    Set set;
    const QByteArray whole = storeObject(set);
    return whole.left(whole.size() - set.optionBytes().size()) + options;
}

// An object of the registered class, as a file or a topic row makes one;
// null when no class has the name or it is not a T.
template <class T> std::unique_ptr<T> createByName(const char* name)
{
    const CRuntimeClass* type = CRuntimeClass::FromName(name);
    std::unique_ptr<CObject> made(type ? type->CreateObject() : nullptr);
    T* typed = dynamic_cast<T*>(made.get());
    if (!typed)
        return nullptr;
    made.release();
    return std::unique_ptr<T>(typed);
}
