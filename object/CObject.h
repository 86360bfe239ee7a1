#pragma once

#include "object/CString.h"

#include <QByteArray>

#include <vector>

class CArchive;
class CObject;
class CRuntimeClass;

// The root of every archivable document and math object.
class CObject
{
public:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
    virtual ~CObject();
    virtual void Serialize(CArchive& ar);
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual void AssertValid() const {}

    // True when this object's class is `cls` or derives from it, following
    // the base-class names of the registry.
    bool IsKindOf(const CRuntimeClass* cls) const;

    // The object as a storing archive writes it (its Serialize only, no
    // class tag), compressed with qCompress at `level` when asked.
    QByteArray serializeToByteArray(bool compress = false, int level = -1);

    static CRuntimeClass classCObject;
    static CRuntimeClass* runtimeClass() { return &classCObject; }
};

using CreateObjectFunction = CObject* (*)();

// One static record per archivable class: its name, its base class's name,
// its schema and how to make an empty instance. Constructing a record
// registers it by name.
class CRuntimeClass
{
public:
    CRuntimeClass(const char* className, const char* baseClassName, CreateObjectFunction create,
                  int schema);
    virtual ~CRuntimeClass();
    CRuntimeClass(const CRuntimeClass&) = delete;
    CRuntimeClass& operator=(const CRuntimeClass&) = delete;

    virtual CString getClassName() const { return m_className; }
    virtual CString getBaseClassName() const { return m_baseClassName; }
    virtual CObject* CreateObject() const;

    const CString& className() const { return m_className; }
    qint32 schema() const { return m_schema; }
    bool isVersionable() const { return (quint32(m_schema) & 0x80000000u) != 0; }
    // The schema as it compares with a stored one: bit 31 cleared.
    qint32 plainSchema() const { return qint32(quint32(m_schema) & 0x7FFFFFFFu); }
    bool isSerializable() const { return quint32(m_schema) != 0xFFFFu; }

    // True when this class is `other` or derives from it.
    bool isDerivedFrom(const CRuntimeClass* other) const;

    static CRuntimeClass* FromName(const CString& name);
    // Every registered record, ordered by class name. The registry only
    // changes while static initialisers run (and in tests that make records
    // of their own), so the list is stable once main has started.
    static std::vector<CRuntimeClass*> registeredClasses();
    void Store(CArchive& ar) const;
    static CRuntimeClass* Load(CArchive& ar, quint32* schema);

private:
    CString m_className;
    CString m_baseClassName;
    qint32 m_schema;
    CreateObjectFunction m_create;
};

void registerRuntimeClass(const CString& name, CRuntimeClass* record);

// Declares the runtime record of an archivable class (in the class body).
#define M_DECLARE_SERIAL(cls)                                                                      \
public:                                                                                            \
    static CRuntimeClass class##cls;                                                               \
    static CRuntimeClass* runtimeClass() { return &class##cls; }                                   \
    CRuntimeClass* GetRuntimeClass() const override;                                               \
    static CObject* createObject();

// Defines and registers it (in the class's source file). The record is a
// static object, so the class is known by name before main runs.
#define M_IMPLEMENT_SERIAL(cls, base, schema)                                                      \
    CRuntimeClass cls::class##cls(#cls, #base, &cls::createObject, schema);                        \
    CRuntimeClass* cls::GetRuntimeClass() const { return &cls::class##cls; }                      \
    CObject* cls::createObject() { return new cls; }

#define RUNTIME_CLASS(cls) (&cls::class##cls)
