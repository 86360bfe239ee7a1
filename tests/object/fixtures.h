#pragma once

// Small archivable classes that exercise the object layer in tests and in
// the fuzz targets.

#include "object/CArchive.h"
#include "object/CPtrList.h"
#include "object/MSerializeHelper.h"

#include <QByteArray>

// A leaf with a version, a number and a text.
class TestItem : public CObject
{
    M_DECLARE_SERIAL(TestItem)
public:
    TestItem() = default;
    TestItem(qint32 v, const CString& n) : value(v), name(n) {}
    void Serialize(CArchive& ar) override;

    qint32 value = 0;
    CString name;
};

// Owns a list of children.
class TestTree : public CObject
{
    M_DECLARE_SERIAL(TestTree)
public:
    ~TestTree() override;
    void Serialize(CArchive& ar) override;

    CObList children;
};

// Keeps its fields in a keyed list, its child inside an object value.
class TestKeyed : public CObject
{
    M_DECLARE_SERIAL(TestKeyed)
public:
    ~TestKeyed() override;
    void Serialize(CArchive& ar) override;

    qint32 value = 0;
    TestKeyed* child = nullptr;
};

// Writes a non-owning pointer to itself inside its own data.
class TestSelfRef : public CObject
{
    M_DECLARE_SERIAL(TestSelfRef)
public:
    void Serialize(CArchive& ar) override;

    CObject* self = nullptr;
};

QByteArray storeObject(const CObject* object);
// Reads one object (owning), or throws.
CObject* loadObject(const QByteArray& bytes);
QByteArray hex(const char* text);
