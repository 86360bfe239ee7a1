/*
 * Declares a keyed archive record: MSerializableData pairs a name with a type tag and an untyped
 * value pointer. MSerializeHelper is a list of such data. A class fills it with the add methods
 * before store, and reads it back with the get methods after load. find matches on both name and
 * type tag. The static helpers write or read a single datum through a CArchive.
 */
#pragma once

#include "object/CGeometry.h"
#include "object/CPtrList.h"

#include <QByteArray>
#include <QDateTime>

class QBuffer;

// One named, typed value of a keyed list. A datum whose value was taken is
// empty (type 0) and is passed over by every lookup.
class MSerializableData : public CObject
{
public:
    // Tags that tell how to read m_value; typeInt and typeLong both carry a qint32 but are
    // separate tags, as are typeSize and typePoint, which both hold two ints.
    enum Type
    {
        typeEmpty = 0,
        typeInt = 12001,
        typeString = 12002,
        typeDouble = 12003,
        typeRect = 12004,
        typeSize = 12005,
        typeBuffer = 12006,
        typeObject = 12007,
        typeDateTime = 12008,
        typeLongLong = 12009,
        typeLong = 12010,
        typePoint = 12011,
        typeBool = 12012,
    };

    MSerializableData(const CString& name, qint32 value);
    MSerializableData(const CString& name, const CString& value);
    MSerializableData(const CString& name, double value);
    MSerializableData(const CString& name, int left, int top, int right, int bottom);
    // Factories stand in where a constructor would repeat another's parameter list: a size and a
    // point are both two ints, and a long is a qint32 like the int constructor's.
    static MSerializableData* makeSize(const CString& name, int cx, int cy);
    static MSerializableData* makePoint(const CString& name, int x, int y);
    static MSerializableData* makeLong(const CString& name, qint32 value);
    MSerializableData(const CString& name, const QDateTime& value);
    MSerializableData(const CString& name, qint64 value);
    MSerializableData(const CString& name, bool value);
    MSerializableData(const CString& name, QBuffer* buffer, bool copy);
    MSerializableData(const CString& name, CObject* object, bool copy, bool owns);
    ~MSerializableData() override;
    // Copying is deleted, so no two data share one value pointer.
    MSerializableData(const MSerializableData&) = delete;
    MSerializableData& operator=(const MSerializableData&) = delete;

    qint32 type() const { return m_type; }
    const CString& name() const { return m_name; }
    // Untyped; the caller casts it by type(), as getObjectOf does for typeObject.
    void* value() const { return m_value; }
    // Gives the value up to the caller; the datum becomes empty.
    void* takeValue();

    static CString typeName(int type);

private:
    MSerializableData(qint32 type, const CString& name, void* value);
    void release();

    qint32 m_type;
    // Starts at 1 for every datum; among the public constructors only the object one takes an owns
    // argument.
    qint32 m_owns = 1;
    CString m_name;
    void* m_value;
};

// A list of named, typed values that a class archives instead of writing its
// fields in a fixed order, so fields can be added or dropped between versions.
// Destroying the list deletes every datum.
class MSerializeHelper : public CObList
{
public:
    MSerializeHelper() = default;
    ~MSerializeHelper() override;

    void clear();

    void addInt(const CString& name, qint32 value);
    void addString(const CString& name, const CString& value);
    void addDouble(const CString& name, double value);
    void addRect(const CString& name, const CRect& value);
    void addSize(const CString& name, const CSize& value);
    void addPoint(const CString& name, const CPoint& value);
    void addDateTime(const CString& name, const QDateTime& value);
    void addLongLong(const CString& name, qint64 value);
    void addLong(const CString& name, qint32 value);
    void addBool(const CString& name, bool value);
    void addBuffer(const CString& name, QBuffer* buffer, bool copy);
    void addBuffer(const CString& name, const QByteArray& bytes);
    void addObject(const CString& name, CObject* object, bool copy, bool owns);

    bool getInt(const CString& name, qint32& value) const;
    bool getString(const CString& name, CString& value) const;
    bool getDouble(const CString& name, double& value) const;
    bool getRect(const CString& name, CRect& value) const;
    bool getSize(const CString& name, CSize& value) const;
    bool getPoint(const CString& name, CPoint& value) const;
    bool getDateTime(const CString& name, QDateTime& value) const;
    bool getLongLong(const CString& name, qint64& value) const;
    bool getLong(const CString& name, qint32& value) const;
    bool getBool(const CString& name, bool& value) const;
    // Not const, unlike the other getters, because take can hand the value out of the list.
    QBuffer* getBuffer(const CString& name, bool take);
    bool getBuffer(const CString& name, QByteArray& bytes, bool take);
    CObject* getObject(const CString& name, bool take);
    // Typed form of getObject: null when the datum holds another class.
    template <class T> T* getObjectOf(const CString& name, bool take)
    {
        // find checks the tag first, so value() is cast to CObject only for an object datum.
        MSerializableData* datum = find(name, MSerializableData::typeObject);
        // The class is checked before getObject runs, so a datum of the wrong class keeps its
        // value even when take is true.
        if (!datum || !static_cast<CObject*>(datum->value())->IsKindOf(T::runtimeClass()))
            return nullptr;
        return static_cast<T*>(getObject(name, take));
    }

    bool store(CArchive& ar);
    bool load(CArchive& ar);

    static void storeSerializableDatum(CArchive& ar, const MSerializableData* datum);
    static MSerializableData* loadSerializableDatum(CArchive& ar);

private:
    MSerializableData* find(const CString& name, int type) const;
    void append(MSerializableData* datum) { AddTail(datum); }
};
