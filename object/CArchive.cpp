/*
 * Implements both directions of the archive over one QDataStream: scalar operators that raise on a
 * failed write or a short read, a compact count encoding, and the class-tag protocol that gives
 * each class and object met an index. Storing builds a pointer-to-index hash, and loading builds a
 * matching array of pointers with a kind for each slot. Both start with null at index 0 and are
 * made on first use. A thread-local depth counter, shared by every archive on the thread, bounds
 * nesting in both directions.
 */
#include "object/CArchive.h"

#include "object/CPtrList.h"

#include <QFileDevice>
#include <QIODevice>
#include <memory>

namespace {

// Precedes a class record that is written in full; read back it also carries the class bit, so it
// reaches the new-class branch of ReadClass.
constexpr quint16 kNewClassTag = 0xFFFF;
// Escape to a 32-bit tag: short tags hold 15 bits of index, so an index of 0x7FFF or more follows
// as a quint32.
constexpr quint16 kBigTag = 0x7FFF;
// Set in a 32-bit tag that names a class; clear in one that names an object.
constexpr quint32 kClassTagBit = 0x80000000u;
constexpr qint32 kMaxMapCount = 0x3FFFFFFE;

// Kept for each load slot, so a class index is never taken for an object or the reverse.
enum Kind : quint8
{
    kindNull = 0,
    kindClass = 1,
    kindObject = 2
};

// One count for every archive on the thread, so archives opened inside a read continue the outer
// depth.
thread_local int t_depth = 0;

} // namespace

MArchiveDepthGuard::MArchiveDepthGuard()
{
    if (t_depth >= kMaxDepth)
        MArchiveTooDeep().raise();
    // Both constructors raise before incrementing, so a guard that failed to construct is never
    // decremented; at depth 256 the next guard raises.
    ++t_depth;
}

MArchiveDepthGuard::MArchiveDepthGuard(const CArchive& ar)
{
    if (t_depth >= kMaxDepth) {
        // When storing, the first raise leaves the constructor, so the second is reached only for
        // loading.
        if (ar.IsStoring())
            MArchiveTooDeepToSave().raise();
        MArchiveTooDeep().raise();
    }
    ++t_depth;
}

MArchiveDepthGuard::~MArchiveDepthGuard()
{
    --t_depth;
}

int MArchiveDepthGuard::currentDepth()
{
    return t_depth;
}

CArchive::CArchive(QIODevice* device, int mode) : m_mode(mode), m_device(device), m_stream(device)
{
    // Pins the encoding of every value rather than leaving it to the toolkit's default stream
    // version.
    m_stream.setVersion(QDataStream::Qt_5_0);
    m_stream.setByteOrder(QDataStream::LittleEndian);
}

CArchive::~CArchive()
{
    delete m_storeMap;
    delete m_loadArray;
    delete m_loadKinds;
    delete m_schemaMap;
}

void CArchive::Close()
{
    // With no device left, later operators skip the device entirely, and the caller may close or
    // delete it.
    m_stream.setDevice(nullptr);
    m_device = nullptr;
    m_mode = closed;
}

// After Close the stream has no device: writes do nothing, reads give zeros.
// A write that the device did not take whole ends the pass: what follows
// would be written after a gap, and the caller must not take the result
// for a complete stream.
template <class T> CArchive& CArchive::put(T v)
{
    if (m_device) {
        m_stream << v;
        checkWritten();
    }
    return *this;
}

CArchive& CArchive::operator<<(qint8 v)
{
    return put(v);
}

CArchive& CArchive::operator<<(qint16 v)
{
    return put(v);
}

CArchive& CArchive::operator<<(qint32 v)
{
    return put(v);
}

CArchive& CArchive::operator<<(qint64 v)
{
    return put(v);
}

CArchive& CArchive::operator<<(bool v)
{
    return put(qint8(v ? 1 : 0));
}

CArchive& CArchive::operator<<(double v)
{
    // Set before each double so the full 8-byte form is written, whatever precision an earlier
    // user of the stream left.
    m_stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    return put(v);
}

void CArchive::Write(const char* data, int count)
{
    if (!m_device || count <= 0)
        return;
    // A short raw write counts as a failure even when the stream status would still read Ok.
    if (m_stream.writeRawData(data, count) != count)
        throwWriteFailed();
    checkWritten();
}

void CArchive::checkWritten()
{
    if (m_stream.status() != QDataStream::Ok)
        throwWriteFailed();
}

void CArchive::throwWriteFailed()
{
    QString cause = m_device ? m_device->errorString() : QString();
    // A file that took part of a write sets no error of its own, and a
    // device without an account gives the toolkit's "Unknown error".
    if (const auto* file = qobject_cast<const QFileDevice*>(m_device)) {
        if (file->error() == QFileDevice::NoError)
            cause.clear();
    }
    if (cause == QIODevice::tr("Unknown error"))
        cause.clear();
    MArchiveWriteFailed(cause).raise();
    Q_UNREACHABLE();
}

void CArchive::checkStatus()
{
    if (m_stream.status() != QDataStream::Ok)
        throwEndOfData();
}

void CArchive::throwEndOfData()
{
    MArchiveEndOfData().raise();
    Q_UNREACHABLE();
}

// Zeroes the target first, so a closed archive reads 0 rather than leaving the caller's old value.
#define M_READ(v)                                                                                  \
    v = 0;                                                                                         \
    if (m_device) {                                                                                \
        m_stream >> v;                                                                             \
        checkStatus();                                                                             \
    }                                                                                              \
    return *this;

CArchive& CArchive::operator>>(qint8& v){M_READ(v)} CArchive& CArchive::operator>>(quint8& v){
    M_READ(v)} CArchive& CArchive::operator>>(qint16& v){
    M_READ(v)} CArchive& CArchive::operator>>(quint16& v){
    M_READ(v)} CArchive& CArchive::operator>>(qint32& v){
    M_READ(v)} CArchive& CArchive::operator>>(quint32& v){
    M_READ(v)} CArchive& CArchive::operator>>(qint64& v){
    M_READ(v)} CArchive& CArchive::operator>>(quint64& v){M_READ(v)}

CArchive& CArchive::operator>>(double& v)
{
    m_stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    M_READ(v)
}

#undef M_READ

CArchive& CArchive::operator>>(bool& v)
{
    qint8 b = 0;
    *this >> b;
    // One byte; any nonzero value reads as true, which matches the 0 or 1 that operator<<(bool)
    // writes.
    v = b != 0;
    return *this;
}

int CArchive::Read(char* data, int count)
{
    if (!m_device || count <= 0)
        return 0;
    // A short read returns the smaller count instead of raising; callers compare it with what they
    // asked for.
    int n = m_stream.readRawData(data, count);
    return n < 0 ? 0 : n;
}

qint64 CArchive::bytesLeft() const
{
    if (!m_device)
        return 0;
    if (m_device->isSequential())
        return qMax<qint64>(m_device->bytesAvailable(), 0) > 0 ? kMaxAllocation : 0;
    // A loading archive's device does not grow while it is read.
    if (m_deviceSize < 0 || m_mode == store)
        m_deviceSize = m_device->size();
    // Example: a 100-byte buffer read up to position 60 leaves 40.
    return qMax<qint64>(m_deviceSize - m_device->pos(), 0);
}

void CArchive::checkLength(quint64 count, quint64 minBytesEach)
{
    // A zero count passes even when nothing is left to read.
    if (count == 0)
        return;
    if (minBytesEach == 0)
        minBytesEach = 1;
    // Example: 1000 items of at least 4 bytes with 2000 bytes left gives a limit of 2000 / 4 =
    // 500, so the count is refused.
    quint64 limit = quint64(qMin(bytesLeft(), kMaxAllocation));
    if (count > limit / minBytesEach)
        MArchiveBadLength().raise();
}

void CArchive::WriteCount(quint32 n)
{
    // Example: 10 is written as two bytes; 70000, and 0xFFFF itself, are written as the marker
    // 0xFFFF followed by a quint32, six bytes in all.
    if (n < 0xFFFF) {
        *this << quint16(n);
    } else {
        *this << quint16(0xFFFF) << n;
    }
}

quint32 CArchive::ReadCount()
{
    quint16 w = 0;
    *this >> w;
    if (w != 0xFFFF)
        return w;
    quint32 n = 0;
    *this >> n;
    return n;
}

void CArchive::CheckCount()
{
    if (m_mapCount >= kMaxMapCount)
        MArchiveMapFull().raise();
}

void CArchive::makeMaps()
{
    // A nonzero count means the maps already exist; every map user calls this first.
    if (m_mapCount != 0)
        return;
    if (m_mode == store) {
        m_storeMap = new QHash<const void*, qint32>;
        // Index 0 stands for null in both directions, so a null object is written as tag 0 and
        // read back as null.
        m_storeMap->insert(nullptr, 0);
    } else {
        m_loadArray = new QVector<void*>{nullptr};
        m_loadKinds = new QVector<quint8>{kindNull};
        m_schemaMap = new QHash<const CRuntimeClass*, qint32>;
    }
    m_mapCount = 1;
}

void CArchive::MapObject(const void* object)
{
    makeMaps();
    // Null already holds index 0 and takes no new slot.
    if (!object)
        return;
    CheckCount();
    if (m_mode == store) {
        m_storeMap->insert(object, m_mapCount);
    } else {
        m_loadArray->append(const_cast<void*>(object));
        m_loadKinds->append(kindObject);
    }
    ++m_mapCount;
}

void CArchive::WriteClass(const CRuntimeClass* cls)
{
    if (m_mode == load)
        MArchiveWrongMode().raise();
    if (!cls)
        MArchiveNullClass().raise();
    if (!cls->isSerializable())
        MArchiveInvalidSchema().raise();
    makeMaps();
    // Example: a class mapped at index 5 is written as 0x8005; one at 40000 is written as 0x7FFF,
    // then 0x80000000 | 40000.
    auto it = m_storeMap->constFind(cls);
    if (it != m_storeMap->constEnd()) {
        qint32 index = it.value();
        if (index < kBigTag) {
            *this << quint16(0x8000 | index);
        } else {
            *this << kBigTag << quint32(kClassTagBit | quint32(index));
        }
        return;
    }
    *this << kNewClassTag;
    // The index is taken only after the record is written, in the same order the reader appends
    // the class after loading it.
    cls->Store(*this);
    CheckCount();
    m_storeMap->insert(cls, m_mapCount);
    ++m_mapCount;
}

void CArchive::WriteObject(const CObject* object)
{
    if (m_mode == load)
        MArchiveWrongMode().raise();
    makeMaps();
    // A null object finds the entry at index 0 and is written as tag 0.
    auto it = m_storeMap->constFind(object);
    if (it != m_storeMap->constEnd()) {
        qint32 index = it.value();
        if (index < kBigTag) {
            *this << quint16(index);
        } else {
            *this << kBigTag << index;
        }
        return;
    }
    // The class goes first, then the object takes the next index, as readObjectImpl maps it right
    // after ReadClass.
    WriteClass(object->GetRuntimeClass());
    MapObject(object);
    // The reader counts a level for every new object.
    const MArchiveDepthGuard depth(*this);
    // Serialize is not const in the object model, though storing only reads.
    const_cast<CObject*>(object)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* expected, quint32* schemaOut,
                                   quint32* objectTagOut)
{
    if (m_mode == store)
        MArchiveWrongMode().raise();
    if (expected && !expected->isSerializable())
        MArchiveInvalidSchema().raise();
    makeMaps();

    quint16 t = 0;
    *this >> t;
    quint32 tag;
    if (t == kBigTag) {
        *this >> tag;
    } else {
        // Example: 0x8005 becomes 0x80000005, class index 5; 0x0003 stays 3, an object index;
        // 0xFFFF becomes 0x80007FFF and takes the new-class branch.
        tag = (t & 0x8000) ? (kClassTagBit | (t & 0x7FFF)) : t;
    }

    if (!(tag & kClassTagBit)) {
        // Callers that expect only a class pass no out pointer, so an object tag is refused here.
        if (!objectTagOut)
            MArchiveUnexpectedTagType().raise();
        *objectTagOut = tag;
        return nullptr;
    }

    CRuntimeClass* cls = nullptr;
    quint32 schema = 0;
    if (t == kNewClassTag) {
        cls = CRuntimeClass::Load(*this, &schema);
        if (!cls)
            MArchiveUnknownClass().raise();
        // A stored schema that differs from the class's own is accepted only for a versionable
        // class, and it is remembered so that later references to the class report the same
        // schema.
        if (quint32(cls->plainSchema()) != schema) {
            if (!cls->isVersionable())
                MArchiveUnknownSchema().raise();
            m_schemaMap->insert(cls, qint32(schema));
        }
        CheckCount();
        m_loadArray->append(cls);
        m_loadKinds->append(kindClass);
        ++m_mapCount;
    } else {
        quint32 index = tag & 0x7FFFFFFFu;
        // Index 0 is null and never a class; indexes not yet read are refused.
        if (index == 0 || index >= quint32(m_loadArray->size()))
            MArchiveInvalidIndex().raise();
        if (m_loadKinds->at(int(index)) != kindClass)
            MArchiveBadIndex().raise();
        cls = static_cast<CRuntimeClass*>(m_loadArray->at(int(index)));
        auto it = m_schemaMap->constFind(cls);
        schema = it != m_schemaMap->constEnd() ? quint32(it.value()) : quint32(cls->plainSchema());
    }
    if (schemaOut)
        *schemaOut = schema;
    if (objectTagOut)
        *objectTagOut = tag;
    return cls;
}

CObject* CArchive::readObjectImpl(const CRuntimeClass* expected, bool* isNew)
{
    if (m_mode == store)
        MArchiveWrongMode().raise();
    *isNew = false;
    quint32 schema = 0;
    quint32 tag = 0;
    CRuntimeClass* cls = ReadClass(expected, &schema, &tag);
    if (cls) {
        // Counts one level for each new object, matching the guard WriteObject holds while
        // storing.
        MArchiveDepthGuard depth;
        std::unique_ptr<CObject> object(cls->CreateObject());
        if (!object)
            MArchiveCreateObjectFailed().raise();
        MapObject(object.get());
        // MapObject appended the object last, so its slot is the count minus one.
        int slot = m_mapCount - 1;
        try {
            object->Serialize(*this);
        } catch (...) {
            // The object is freed below; nothing may reach it through the map.
            (*m_loadArray)[slot] = nullptr;
            throw;
        }
        *isNew = true;
        return object.release();
    }
    // An object tag of 0 reaches the null slot and returns null; a class slot is refused.
    if (tag >= quint32(m_loadArray->size()))
        MArchiveInvalidIndex().raise();
    if (m_loadKinds->at(int(tag)) == kindClass)
        MArchiveBadIndex().raise();
    return static_cast<CObject*>(m_loadArray->at(int(tag)));
}

CObject* CArchive::ReadObject(const CRuntimeClass* expected)
{
    bool isNew = false;
    return readObjectImpl(expected, &isNew);
}

CObject* CArchive::readObjectChecked(const CRuntimeClass* expected, bool owning)
{
    bool isNew = false;
    CObject* object = readObjectImpl(expected, &isNew);
    if (!object)
        return nullptr;
    // A reference to an object read before already has an owner, so an owning position refuses it.
    if (owning && !isNew)
        MArchiveSharedObject().raise();
    if (expected && !object->IsKindOf(expected)) {
        if (isNew) {
            // A new object was appended last, so its last occurrence is its slot; clearing it
            // keeps the freed object out of the map.
            int slot = m_loadArray->lastIndexOf(object);
            if (slot > 0)
                (*m_loadArray)[slot] = nullptr;
            CObList::deleteOwned(object);
        }
        MArchiveWrongClass().raise();
    }
    return object;
}

CObject* CArchive::readReference(const CRuntimeClass* expected)
{
    bool isNew = false;
    CObject* object = readObjectImpl(expected, &isNew);
    // A new object in a non-owning position would be leaked, so it is removed from the map,
    // deleted and refused.
    if (isNew) {
        int slot = m_loadArray->lastIndexOf(object);
        if (slot > 0)
            (*m_loadArray)[slot] = nullptr;
        CObList::deleteOwned(object);
        MArchiveSharedObject().raise();
    }
    if (object && expected && !object->IsKindOf(expected))
        MArchiveWrongClass().raise();
    return object;
}

CArchive& operator<<(CArchive& ar, const CObject* object)
{
    ar.WriteObject(object);
    return ar;
}

CArchive& operator>>(CArchive& ar, CObject*& object)
{
    // Passes no expected class, so no class or ownership test applies.
    object = ar.ReadObject(nullptr);
    return ar;
}

void deleteOwnedObject(CObject* object)
{
    CObList::deleteOwned(object);
}

void throwWrongClass()
{
    MArchiveWrongClass().raise();
    Q_UNREACHABLE();
}
