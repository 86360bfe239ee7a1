#pragma once

#include "object/CObject.h"
#include "object/CPtrList.h"
#include "object/MException.h"

#include <QDataStream>
#include <QHash>
#include <QVector>

class QIODevice;

// One pass of typed values and object graphs over a device, in one direction.
// Numbers are little-endian; objects use the class-tag protocol: a class's
// name is written the first time it is met, later objects refer to it by
// index, and an object written twice is stored once.
//
// Reading treats the data as untrusted: a read past the end, a count or
// length that the remaining bytes cannot hold, nesting deeper than
// MArchiveDepthGuard::kMaxDepth, an object of the wrong class, or an object
// that would get two owners ends in an MArchiveException.
//
// Writing checks every write: a device that takes less than it is given (a
// full disk, a lost share) raises MArchiveWriteFailed at once. The archive
// keeps no bytes of its own; flushing and closing the device, and checking
// that step, belong to whoever opened it.
class CArchive : public CObject
{
public:
    enum Mode
    {
        store = 0,
        load = 1,
        closed = 2
    };

    // Upper bound of any single allocation that stored data can ask for.
    static constexpr qint64 kMaxAllocation = 512LL * 1024 * 1024;

    CArchive(QIODevice* device, int mode);
    ~CArchive() override;
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    void Close();
    bool IsLoading() const { return m_mode != store; }
    bool IsStoring() const { return m_mode == store; }
    int mode() const { return m_mode; }
    QIODevice* device() const { return m_device; }

    CArchive& operator<<(qint8 v);
    CArchive& operator<<(quint8 v) { return *this << qint8(v); }
    CArchive& operator<<(qint16 v);
    CArchive& operator<<(quint16 v) { return *this << qint16(v); }
    CArchive& operator<<(qint32 v);
    CArchive& operator<<(quint32 v) { return *this << qint32(v); }
    CArchive& operator<<(qint64 v);
    CArchive& operator<<(quint64 v) { return *this << qint64(v); }
    CArchive& operator<<(double v);
    CArchive& operator<<(bool v);
    void Write(const char* data, int count);

    CArchive& operator>>(qint8& v);
    CArchive& operator>>(quint8& v);
    CArchive& operator>>(qint16& v);
    CArchive& operator>>(quint16& v);
    CArchive& operator>>(qint32& v);
    CArchive& operator>>(quint32& v);
    CArchive& operator>>(qint64& v);
    CArchive& operator>>(quint64& v);
    CArchive& operator>>(double& v);
    CArchive& operator>>(bool& v);
    // Returns the number of bytes actually read; never raises.
    int Read(char* data, int count);

    void WriteCount(quint32 n);
    quint32 ReadCount();

    void WriteObject(const CObject* object);
    // Reads an object or a reference to one read before. The caller owns a
    // newly created object. `expected` is used only for its schema test;
    // positions that need a class or ownership use readObjectOf.
    CObject* ReadObject(const CRuntimeClass* expected);
    // Like ReadObject, and raises MArchiveWrongClass when the object is not
    // of `expected` (null passes). With `owning`, a reference to an object
    // read before is refused, so no object gets two owners.
    CObject* readObjectChecked(const CRuntimeClass* expected, bool owning);
    // For non-owning pointers: only null or a reference to an object read
    // before is accepted, since a new object here would have no owner.
    CObject* readReference(const CRuntimeClass* expected);

    void WriteClass(const CRuntimeClass* cls);
    CRuntimeClass* ReadClass(const CRuntimeClass* expected, quint32* schema, quint32* objectTag);
    void MapObject(const void* object);
    void CheckCount();

    // Bytes that can still be read; a bound for every count before allocating.
    qint64 bytesLeft() const;
    // Raises MArchiveBadLength unless `count` items of at least `minBytesEach`
    // bytes fit into what is left (and into kMaxAllocation).
    void checkLength(quint64 count, quint64 minBytesEach);
    [[noreturn]] void throwEndOfData();

private:
    void checkStatus();
    template <class T> CArchive& put(T v);
    void checkWritten();
    [[noreturn]] void throwWriteFailed();
    void makeMaps();
    CObject* readObjectImpl(const CRuntimeClass* expected, bool* isNew);

    int m_mode;
    // The device's size, asked once: a file answers every size() with a
    // system call, and every count is checked against it.
    mutable qint64 m_deviceSize = -1;
    qint32 m_mapCount = 0;
    QHash<const void*, qint32>* m_storeMap = nullptr;
    QVector<void*>* m_loadArray = nullptr;
    QVector<quint8>* m_loadKinds = nullptr;
    QHash<const CRuntimeClass*, qint32>* m_schemaMap = nullptr;
    QIODevice* m_device;
    QDataStream m_stream;
};

// Every reader that nests (objects inside objects, keyed lists inside object
// values, subscripts, expression children) holds one of these while it reads
// its children, and raises MArchiveTooDeep past kMaxDepth. The depth is
// counted per thread, so archives opened inside a read (object values,
// copies) inherit it.
//
// What is saved must open again, so every writer holds one at the same
// nesting as its reader, made from the storing archive: a tree that the
// reader would refuse raises MArchiveTooDeepToSave instead of being written.
class MArchiveDepthGuard
{
public:
    static constexpr int kMaxDepth = 256;
    // For readers.
    MArchiveDepthGuard();
    // For readers and writers: raises the exception of the archive's
    // direction.
    explicit MArchiveDepthGuard(const CArchive& ar);
    ~MArchiveDepthGuard();
    MArchiveDepthGuard(const MArchiveDepthGuard&) = delete;
    MArchiveDepthGuard& operator=(const MArchiveDepthGuard&) = delete;
    static int currentDepth();
};

CArchive& operator<<(CArchive& ar, const CObject* object);
CArchive& operator>>(CArchive& ar, CObject*& object);

// Takes an owned object as a T: null stays null; an object of another type
// is deleted (a list with its elements) and raises MArchiveWrongClass.
void deleteOwnedObject(CObject* object);
[[noreturn]] void throwWrongClass();
template <class T> T* castOwnedObject(CObject* object)
{
    if (!object)
        return nullptr;
    if (T* typed = dynamic_cast<T*>(object))
        return typed;
    deleteOwnedObject(object);
    throwWrongClass();
}

// Typed, owning read: the object must be of class T (or derive from it) and
// must not be a reference to an object read before.
template <class T> T* readObjectOf(CArchive& ar)
{
    return static_cast<T*>(ar.readObjectChecked(T::runtimeClass(), true));
}

// Owning read checked by C++ type rather than by the registry's base names:
// classes whose records name "CObject" as their base (question sets,
// questions) are told apart this way. A null object passes; an object of
// another type is deleted and raises MArchiveWrongClass.
template <class T> T* readObjectAs(CArchive& ar)
{
    CObject* object = ar.readObjectChecked(nullptr, true);
    return castOwnedObject<T>(object);
}

// Checks that every element of an owned list is a T (null included as a
// failure); otherwise every element is deleted, the list left empty, and
// MArchiveWrongClass raised.
template <class T> void checkListElementsAre(CObList& list)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CObject* element = list.GetNextObject(pos);
        if (!element || !dynamic_cast<T*>(element)) {
            list.deleteAll();
            throwWrongClass();
        }
    }
}
