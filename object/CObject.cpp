#include "object/CObject.h"

#include "object/CArchive.h"

#include <QBuffer>
#include <QHash>

#include <algorithm>

namespace {

// Written only by static initialisers (one thread, before main) and by the
// destructors of records, and read without a lock in between. The table
// itself is never freed, so records destroyed at exit can still find it.
QHash<CString, CRuntimeClass*>*& registry()
{
    static QHash<CString, CRuntimeClass*>* table = nullptr;
    return table;
}

} // namespace

CRuntimeClass CObject::classCObject("CObject", "", nullptr, -1);

CObject::~CObject() = default;

void CObject::Serialize(CArchive&) {}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &CObject::classCObject;
}

bool CObject::IsKindOf(const CRuntimeClass* cls) const
{
    return GetRuntimeClass()->isDerivedFrom(cls);
}

QByteArray CObject::serializeToByteArray(bool compress, int level)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive ar(&buffer, CArchive::store);
        Serialize(ar);
        ar.Close();
    }
    return compress ? qCompress(buffer.data(), level) : buffer.data();
}

void registerRuntimeClass(const CString& name, CRuntimeClass* record)
{
    auto& table = registry();
    if (!table)
        table = new QHash<CString, CRuntimeClass*>;
    table->insert(name, record);
}

CRuntimeClass::CRuntimeClass(const char* className, const char* baseClassName,
                             CreateObjectFunction create, int schema)
    : m_className(className), m_baseClassName(baseClassName), m_schema(schema), m_create(create)
{
    registerRuntimeClass(m_className, this);
}

CRuntimeClass::~CRuntimeClass()
{
    // A record that goes away (a test's local record, or any record at exit)
    // takes its name with it, so no lookup reaches a destroyed record. A
    // record that was replaced under its name leaves its successor alone.
    auto* table = registry();
    if (!table)
        return;
    auto it = table->find(m_className);
    if (it != table->end() && it.value() == this)
        table->erase(it);
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_create ? m_create() : nullptr;
}

bool CRuntimeClass::isDerivedFrom(const CRuntimeClass* other) const
{
    if (!other)
        return false;
    const CRuntimeClass* cls = this;
    // The chain is short; the bound only guards against a registry whose base
    // names form a loop.
    for (int steps = 0; cls && steps < 64; ++steps) {
        if (cls == other)
            return true;
        if (cls->m_baseClassName.IsEmpty())
            return false;
        cls = FromName(cls->m_baseClassName);
    }
    return false;
}

CRuntimeClass* CRuntimeClass::FromName(const CString& name)
{
    auto* table = registry();
    if (!table || name.IsEmpty())
        return nullptr;
    return table->value(name, nullptr);
}

std::vector<CRuntimeClass*> CRuntimeClass::registeredClasses()
{
    std::vector<CRuntimeClass*> records;
    if (auto* table = registry()) {
        records.reserve(size_t(table->size()));
        for (auto it = table->cbegin(); it != table->cend(); ++it)
            records.push_back(it.value());
    }
    std::sort(records.begin(), records.end(), [](const CRuntimeClass* a, const CRuntimeClass* b) {
        return a->className() < b->className();
    });
    return records;
}

void CRuntimeClass::Store(CArchive& ar) const
{
    ar << quint16(quint32(m_schema) & 0xFFFF);
    ar << quint16(m_className.GetLength());
    ar.Write(m_className.constData(), m_className.GetLength());
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, quint32* schema)
{
    if (!schema)
        return nullptr;
    quint16 storedSchema = 0;
    quint16 length = 0;
    ar >> storedSchema;
    *schema = storedSchema;
    ar >> length;
    if (length >= 64)
        return nullptr;
    char name[64];
    if (ar.Read(name, length) != length)
        return nullptr;
    name[length] = 0;
    return FromName(CString(name));
}
