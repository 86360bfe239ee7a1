/*
 * Keeps a keyed list of typed values that can be written to an archive and read back. Each
 * MSerializableData holds a type code, a name and a pointer to a heap value whose real type the
 * code names; when the datum owns the value, release deletes it through the matching cast.
 * MSerializeHelper is a list of such data, with an add and a get method for each type, and lookups
 * match both name and type. store writes a version, a count and each datum. load clears the list
 * and reads the data back, skipping values of unknown types by their byte count. Objects and
 * buffers can be copied in or handed out, and an object is written in its own nested record.
 */
#include "object/MSerializeHelper.h"

#include "object/ArchiveHelpers.h"
#include "object/CArchive.h"
#include "object/MLogFile.h"

#include <QBuffer>
#include <QLocale>
#include <memory>

// Every typed constructor ends up here with a freshly allocated value of the type its code names.
MSerializableData::MSerializableData(qint32 type, const CString& name, void* value)
    : m_type(type), m_name(name), m_value(value)
{
}

MSerializableData::MSerializableData(const CString& name, qint32 value)
    : MSerializableData(typeInt, name, new qint32(value))
{
}

MSerializableData::MSerializableData(const CString& name, const CString& value)
    : MSerializableData(typeString, name, new CString(value))
{
}

MSerializableData::MSerializableData(const CString& name, double value)
    : MSerializableData(typeDouble, name, new double(value))
{
}

// The coordinates come in left, top, right, bottom order, as CRect's constructor takes them.
MSerializableData::MSerializableData(const CString& name, int left, int top, int right, int bottom)
    : MSerializableData(typeRect, name, new CRect(left, top, right, bottom))
{
}

MSerializableData* MSerializableData::makeSize(const CString& name, int cx, int cy)
{
    // Size and Point share their argument types with each other, and Long shares its type with the
    // int constructor, so these are named factories rather than constructors.
    return new MSerializableData(typeSize, name, new CSize(cx, cy));
}

MSerializableData* MSerializableData::makePoint(const CString& name, int x, int y)
{
    return new MSerializableData(typePoint, name, new CPoint(x, y));
}

MSerializableData* MSerializableData::makeLong(const CString& name, qint32 value)
{
    return new MSerializableData(typeLong, name, new qint32(value));
}

MSerializableData::MSerializableData(const CString& name, const QDateTime& value)
    : MSerializableData(typeDateTime, name, new QDateTime(value))
{
}

MSerializableData::MSerializableData(const CString& name, qint64 value)
    : MSerializableData(typeLongLong, name, new qint64(value))
{
}

MSerializableData::MSerializableData(const CString& name, bool value)
    : MSerializableData(typeBool, name, new bool(value))
{
}

// With copy true the datum stores a copy made by copyBuffer and the caller keeps its own buffer;
// with copy false the datum stores the given pointer itself.
MSerializableData::MSerializableData(const CString& name, QBuffer* buffer, bool copy)
    : MSerializableData(typeBuffer, name, copy ? copyBuffer(buffer) : buffer)
{
}

// With copy true the datum stores the result of cloneViaArchive instead of the given object; owns
// decides whether release deletes the stored object.
MSerializableData::MSerializableData(const CString& name, CObject* object, bool copy, bool owns)
    : MSerializableData(typeObject, name, copy ? cloneViaArchive(object) : object)
{
    m_owns = owns ? 1 : 0;
}

MSerializableData::~MSerializableData()
{
    release();
}

void MSerializableData::release()
{
    if (m_owns && m_value) {
        // Each code is deleted through its own pointer type; typeInt and typeLong share qint32
        // storage, and an unknown code deletes nothing.
        switch (m_type) {
        case typeInt:
        case typeLong:
            delete static_cast<qint32*>(m_value);
            break;
        case typeString:
            delete static_cast<CString*>(m_value);
            break;
        case typeDouble:
            delete static_cast<double*>(m_value);
            break;
        case typeRect:
            delete static_cast<CRect*>(m_value);
            break;
        case typeSize:
            delete static_cast<CSize*>(m_value);
            break;
        case typePoint:
            delete static_cast<CPoint*>(m_value);
            break;
        case typeBuffer:
            delete static_cast<QBuffer*>(m_value);
            break;
        case typeObject: {
            // Objects are deleted through CObList::deleteOwned rather than a plain delete.
            CObList::deleteOwned(static_cast<CObject*>(m_value));
            break;
        }
        case typeDateTime:
            delete static_cast<QDateTime*>(m_value);
            break;
        case typeLongLong:
            delete static_cast<qint64*>(m_value);
            break;
        case typeBool:
            delete static_cast<bool*>(m_value);
            break;
        default:
            break;
        }
    }
    // Afterwards the datum is empty and marked as owning with no value, so a second release
    // deletes nothing and store skips the datum.
    m_type = typeEmpty;
    m_name = CString();
    m_value = nullptr;
    m_owns = 1;
}

void* MSerializableData::takeValue()
{
    // The value is detached before release so that it is not deleted. The caller owns it
    // afterwards, and because the type becomes typeEmpty, a later lookup under the same name finds
    // nothing.
    void* value = m_value;
    m_value = nullptr;
    release();
    return value;
}

CString MSerializableData::typeName(int type)
{
    switch (type) {
    case typeInt:
        return "INT";
    case typeString:
        return "STRING";
    case typeDouble:
        return "DOUBLE";
    case typeRect:
        return "RECT";
    case typeSize:
        return "SIZE";
    case typeBuffer:
        return "BUFFER";
    case typeObject:
        return "OBJECT";
    case typeDateTime:
        return "DATETIME";
    case typeLongLong:
        return "LONG LONG";
    case typeLong:
        return "LONG";
    case typePoint:
        return "POINT";
    case typeBool:
        return "BOOL";
    default: {
        CString s;
        // An unknown code shows in the log as, for example, "Unknown (42)".
        s.Format("Unknown (%i)", type);
        return s;
    }
    }
}

MSerializeHelper::~MSerializeHelper()
{
    clear();
}

void MSerializeHelper::clear()
{
    // The helper owns every datum in its list and deletes them all.
    while (!IsEmpty())
        delete static_cast<MSerializableData*>(RemoveHead());
}

void MSerializeHelper::addInt(const CString& name, qint32 value)
{
    append(new MSerializableData(name, value));
}

void MSerializeHelper::addString(const CString& name, const CString& value)
{
    append(new MSerializableData(name, value));
}

void MSerializeHelper::addDouble(const CString& name, double value)
{
    append(new MSerializableData(name, value));
}

void MSerializeHelper::addRect(const CString& name, const CRect& r)
{
    append(new MSerializableData(name, r.left, r.top, r.right, r.bottom));
}

void MSerializeHelper::addSize(const CString& name, const CSize& value)
{
    append(MSerializableData::makeSize(name, value.cx, value.cy));
}

void MSerializeHelper::addPoint(const CString& name, const CPoint& value)
{
    append(MSerializableData::makePoint(name, value.x, value.y));
}

void MSerializeHelper::addDateTime(const CString& name, const QDateTime& value)
{
    append(new MSerializableData(name, value));
}

void MSerializeHelper::addLongLong(const CString& name, qint64 value)
{
    append(new MSerializableData(name, value));
}

void MSerializeHelper::addLong(const CString& name, qint32 value)
{
    append(MSerializableData::makeLong(name, value));
}

void MSerializeHelper::addBool(const CString& name, bool value)
{
    append(new MSerializableData(name, value));
}

void MSerializeHelper::addBuffer(const CString& name, QBuffer* buffer, bool copy)
{
    append(new MSerializableData(name, buffer, copy));
}

void MSerializeHelper::addBuffer(const CString& name, const QByteArray& bytes)
{
    auto* buffer = new QBuffer;
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadWrite);
    // The datum takes the new buffer itself (copy false); the buffer is already open for reading
    // and writing.
    append(new MSerializableData(name, buffer, false));
}

void MSerializeHelper::addObject(const CString& name, CObject* object, bool copy, bool owns)
{
    append(new MSerializableData(name, object, copy, owns));
}

MSerializableData* MSerializeHelper::find(const CString& name, int type) const
{
    // Matches both name and type, so one name can hold, for example, an INT and a STRING; the
    // first match from the head wins.
    for (POSITION pos = GetHeadPosition(); pos;) {
        auto* datum = static_cast<MSerializableData*>(GetNext(pos));
        if (datum->type() == type && datum->name() == name)
            return datum;
    }
    return nullptr;
}

template <class T> static bool getValue(const MSerializableData* datum, T& out)
{
    if (!datum)
        return false;
    // Copies the value out; the cast fits because find matched the type code.
    out = *static_cast<const T*>(datum->value());
    return true;
}

bool MSerializeHelper::getInt(const CString& name, qint32& value) const
{
    return getValue(find(name, MSerializableData::typeInt), value);
}

bool MSerializeHelper::getString(const CString& name, CString& value) const
{
    return getValue(find(name, MSerializableData::typeString), value);
}

bool MSerializeHelper::getDouble(const CString& name, double& value) const
{
    return getValue(find(name, MSerializableData::typeDouble), value);
}

bool MSerializeHelper::getRect(const CString& name, CRect& value) const
{
    return getValue(find(name, MSerializableData::typeRect), value);
}

bool MSerializeHelper::getSize(const CString& name, CSize& value) const
{
    return getValue(find(name, MSerializableData::typeSize), value);
}

bool MSerializeHelper::getPoint(const CString& name, CPoint& value) const
{
    return getValue(find(name, MSerializableData::typePoint), value);
}

bool MSerializeHelper::getDateTime(const CString& name, QDateTime& value) const
{
    return getValue(find(name, MSerializableData::typeDateTime), value);
}

bool MSerializeHelper::getLongLong(const CString& name, qint64& value) const
{
    return getValue(find(name, MSerializableData::typeLongLong), value);
}

bool MSerializeHelper::getLong(const CString& name, qint32& value) const
{
    return getValue(find(name, MSerializableData::typeLong), value);
}

bool MSerializeHelper::getBool(const CString& name, bool& value) const
{
    return getValue(find(name, MSerializableData::typeBool), value);
}

QBuffer* MSerializeHelper::getBuffer(const CString& name, bool take)
{
    MSerializableData* datum = find(name, MSerializableData::typeBuffer);
    if (!datum)
        return nullptr;
    // take hands over the stored buffer and empties the datum; otherwise a new copy is returned.
    // Either way the caller deletes the result.
    if (take)
        return static_cast<QBuffer*>(datum->takeValue());
    return copyBuffer(static_cast<QBuffer*>(datum->value()));
}

bool MSerializeHelper::getBuffer(const CString& name, QByteArray& bytes, bool take)
{
    // The unique_ptr deletes the buffer, whether taken or copied, once its bytes have been copied
    // out.
    std::unique_ptr<QBuffer> buffer(getBuffer(name, take));
    if (!buffer)
        return false;
    bytes = buffer->data();
    return true;
}

CObject* MSerializeHelper::getObject(const CString& name, bool take)
{
    MSerializableData* datum = find(name, MSerializableData::typeObject);
    if (!datum)
        return nullptr;
    if (take)
        return static_cast<CObject*>(datum->takeValue());
    // Without take, the caller gets a new clone and the stored object stays in the datum.
    return cloneViaArchive(static_cast<CObject*>(datum->value()));
}

namespace {

// Keeps the application log indented for one keyed list, also when a read
// ends in an exception.
class Indent
{
public:
    // The destructor takes the indent off again even when an exception ends the read or write.
    Indent() { applicationLog().appendToPrefix("   "); }
    ~Indent() { applicationLog().removeFromPrefix("   "); }
};

} // namespace

bool MSerializeHelper::store(CArchive& ar)
{
    if (!ar.IsStoring())
        return false;
    MLogFile& log = applicationLog();
    log.add(0, "Helper - Storing %i elements", GetCount());
    {
        Indent indent;
        // The stored layout is a qint32 version of 1, a qint32 count, then each datum.
        ar << qint32(1) << qint32(GetCount());
        for (POSITION pos = GetHeadPosition(); pos;)
            storeSerializableDatum(ar, static_cast<MSerializableData*>(GetNext(pos)));
    }
    log.add(0, "Helper - Finished storing");
    return true;
}

void MSerializeHelper::storeSerializableDatum(CArchive& ar, const MSerializableData* datum)
{
    if (!ar.IsStoring() || datum->type() == MSerializableData::typeEmpty)
        return;
    MLogFile& log = applicationLog();
    const char* name = datum->name().constData();
    const void* v = datum->value();
    // Each datum starts with version 1, its type code and its name, which readDatum reads back in
    // that order.
    ar << qint32(1) << qint32(datum->type()) << datum->name();
    switch (datum->type()) {
    case MSerializableData::typeInt: {
        qint32 i = *static_cast<const qint32*>(v);
        log.add(0, "Helper - Storing datum {INT %s = %i}", name, i);
        ar << i;
        break;
    }
    case MSerializableData::typeString: {
        const CString& s = *static_cast<const CString*>(v);
        log.add(0, "Helper - Storing datum {STRING %s = '%s'}", name, escapedForLog(s).constData());
        ar << s;
        break;
    }
    case MSerializableData::typeDouble: {
        double d = *static_cast<const double*>(v);
        log.add(0, "Helper - Storing datum {DOUBLE %s = %g}", name, d);
        ar << d;
        break;
    }
    case MSerializableData::typeRect: {
        const CRect& r = *static_cast<const CRect*>(v);
        log.add(0, "Helper - Storing datum {RECT %s = {t:%i, b:%i, l:%i, r:%i}}", name, r.top,
                r.bottom, r.left, r.right);
        // A rectangle is stored as top, bottom, left, right; readDatum reads it in the same order.
        ar << r.top << r.bottom << r.left << r.right;
        break;
    }
    case MSerializableData::typeSize: {
        const CSize& s = *static_cast<const CSize*>(v);
        log.add(0, "Helper - Storing datum {SIZE %s = {%i x %i}}", name, s.cx, s.cy);
        ar << s;
        break;
    }
    case MSerializableData::typeBuffer: {
        auto* buffer = static_cast<QBuffer*>(const_cast<void*>(v));
        log.add(0, "Helper - Storing datum {BUFFER %s of %lli bytes}", name,
                static_cast<long long>(buffer->size()));
        writeDeviceToArchive(ar, buffer);
        break;
    }
    case MSerializableData::typeObject: {
        log.add(0, "Helper - Storing datum {OBJECT %s going in buffer}", name);
        Indent indent;
        // Its own archive: the object shares no indexes with the outer stream.
        writeNestedRecord(ar, [v](CArchive& inner) {
            // A qint32 of 1 comes before the object inside the nested record; the reader reads and
            // ignores it.
            inner << qint32(1);
            inner.WriteObject(static_cast<const CObject*>(v));
        });
        break;
    }
    case MSerializableData::typeDateTime: {
        const QDateTime& t = *static_cast<const QDateTime*>(v);
        log.add(0, "Helper - Storing datum {DATETIME %s = %s}", name,
                CString(QLocale::system().toString(t, QLocale::ShortFormat)).constData());
        // Stored as the low 32 bits of the seconds since the epoch, widened to qint64; 0xFFFFFFFF
        // marks an invalid time.
        qint64 stored = t.isValid() ? qint64(quint32(t.toSecsSinceEpoch())) : qint64(0xFFFFFFFF);
        ar << stored;
        break;
    }
    case MSerializableData::typeLongLong: {
        qint64 n = *static_cast<const qint64*>(v);
        log.add(0, "Helper - Storing datum {LONG LONG %s = %lli}", name, static_cast<long long>(n));
        ar << n;
        break;
    }
    case MSerializableData::typeLong: {
        qint32 n = *static_cast<const qint32*>(v);
        log.add(0, "Helper - Storing datum {LONG %s = %i}", name, n);
        ar << n;
        break;
    }
    case MSerializableData::typePoint: {
        const CPoint& p = *static_cast<const CPoint*>(v);
        log.add(0, "Helper - Storing datum {POINT %s = (%i, %i)}", name, p.x, p.y);
        ar << p;
        break;
    }
    case MSerializableData::typeBool: {
        bool b = *static_cast<const bool*>(v);
        log.add(0, "Helper - Storing datum {bool %s = %i}", name, b ? 1 : 0);
        ar << b;
        break;
    }
    default:
        log.add(2, "Helper - Storing datum - ERROR unknown type (%i), name = %s", datum->type(),
                name);
        break;
    }
}

namespace {

// Reads one datum. Null with `failed` clear: a value of a type this version
// does not know, skipped. Null with `failed` set: the datum's layout is
// unknown, so nothing after it can be read.
MSerializableData* readDatum(CArchive& ar, bool& failed)
{
    // Cleared first, so a null return for a skipped type can be told apart from a failure.
    failed = false;
    MLogFile& log = applicationLog();
    log.add(0, "Loading datum");
    qint32 version = 0;
    ar >> version;
    // Any other version leaves the layout of everything after it unknown.
    if (version != 1) {
        log.add(2, "%s: Can't load datum because version (%i) is not 1", "loadSerializableDatum",
                version);
        failed = true;
        return nullptr;
    }
    qint32 type = 0;
    CString name;
    ar >> type >> name;
    // The key is the file's: escaped, and only when the line is written.
    if (log.minimumLevel() <= 0)
        log.add(0, "Loading {%s, %s}", MSerializableData::typeName(type).constData(),
                escapedForLog(name).constData());
    switch (type) {
    case MSerializableData::typeInt: {
        qint32 i = 0;
        ar >> i;
        return new MSerializableData(name, i);
    }
    case MSerializableData::typeString: {
        CString s;
        ar >> s;
        return new MSerializableData(name, s);
    }
    case MSerializableData::typeDouble: {
        double d = 0;
        ar >> d;
        return new MSerializableData(name, d);
    }
    case MSerializableData::typeRect: {
        CRect r;
        ar >> r.top >> r.bottom >> r.left >> r.right;
        // Read in the stored order, then passed to the constructor in left, top, right, bottom
        // order.
        return new MSerializableData(name, r.left, r.top, r.right, r.bottom);
    }
    case MSerializableData::typeSize: {
        CSize s;
        ar >> s;
        return MSerializableData::makeSize(name, s.cx, s.cy);
    }
    case MSerializableData::typeBuffer: {
        QBuffer* raw = nullptr;
        try {
            // Whatever raw holds when the read throws is deleted before the exception is passed
            // on.
            readBufferFromArchive(ar, raw);
        } catch (...) {
            delete raw;
            throw;
        }
        return new MSerializableData(name, raw, false);
    }
    case MSerializableData::typeObject: {
        // The unique_ptr frees the object if a later step throws before the datum takes it.
        std::unique_ptr<CObject> object;
        readNestedRecord(ar, [&object](CArchive& inner) {
            qint32 one = 0;
            inner >> one;
            object.reset(inner.readObjectChecked(nullptr, true));
        });
        // When no object was read, the function returns null with failed clear, so load leaves
        // this datum out and goes on.
        if (!object)
            return nullptr;
        return new MSerializableData(name, object.release(), false, true);
    }
    case MSerializableData::typeDateTime: {
        qint64 v = 0;
        ar >> v;
        QDateTime t;
        // The invalid marker maps back to a default QDateTime; any other value is taken as
        // unsigned 32-bit seconds.
        if (v != qint64(0xFFFFFFFF))
            t = QDateTime::fromSecsSinceEpoch(qint64(quint32(v)));
        return new MSerializableData(name, t);
    }
    case MSerializableData::typeLongLong: {
        qint64 n = 0;
        ar >> n;
        return new MSerializableData(name, n);
    }
    case MSerializableData::typeLong: {
        qint32 n = 0;
        ar >> n;
        return MSerializableData::makeLong(name, n);
    }
    case MSerializableData::typePoint: {
        CPoint p;
        ar >> p;
        return MSerializableData::makePoint(name, p.x, p.y);
    }
    case MSerializableData::typeBool: {
        bool b = false;
        ar >> b;
        return new MSerializableData(name, b);
    }
    default: {
        // A type of a later version: its value is a byte count and the bytes.
        qint64 n = 0;
        ar >> n;
        // A negative count raises an exception instead of being skipped.
        if (n < 0)
            MArchiveBadLength().raise();
        // The archive checks n, counted at 1 byte per unit, before the loop reads anything.
        ar.checkLength(quint64(n), 1);
        char chunk[2048];
        // Skips the bytes in chunks of up to 2048; a short read means the data ended early. For
        // example, n = 5000 reads 2048, 2048 and 904 bytes.
        while (n > 0) {
            int want = int(qMin<qint64>(n, sizeof chunk));
            if (ar.Read(chunk, want) != want)
                ar.throwEndOfData();
            n -= want;
        }
        // Null with failed clear: the caller drops this datum and goes on.
        return nullptr;
    }
    }
}

} // namespace

MSerializableData* MSerializeHelper::loadSerializableDatum(CArchive& ar)
{
    if (!ar.IsLoading())
        return nullptr;
    bool failed = false;
    // failed is discarded here, so a null return can mean either a skipped datum or an unreadable
    // one.
    return readDatum(ar, failed);
}

bool MSerializeHelper::load(CArchive& ar)
{
    if (!ar.IsLoading())
        return false;
    MLogFile& log = applicationLog();
    log.add(0, "Helper - Loading - Begin");
    {
        Indent indent;
        // Cleared before reading so that the list holds only this archive's data; after a false
        // return it keeps the data read so far.
        clear();
        qint32 version = 0;
        ar >> version;
        if (version != 1) {
            log.add(2, "%s: Can't load data because version is %i", "MSerializeHelper::load",
                    version);
            // Returning inside the block still takes the indent off through Indent's destructor.
            return false;
        }
        qint32 count = 0;
        ar >> count;
        // A datum takes at least its version, type and name length.
        if (count < 0)
            MArchiveBadLength().raise();
        // Counting at least 9 bytes per datum lets the archive check the count before the loop
        // reads anything.
        ar.checkLength(quint64(count), 9);
        for (qint32 i = 0; i < count; ++i) {
            bool failed = false;
            MSerializableData* datum = readDatum(ar, failed);
            // A failed datum stops the load, because nothing after it can be read.
            if (failed)
                return false;
            // A skipped datum of an unknown type is not added, and loading goes on with the rest.
            if (datum)
                append(datum);
        }
    }
    log.add(0, "Helper - Loading - Finished");
    return true;
}
