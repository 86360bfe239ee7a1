/*
 * Implements the archivable test classes and the helpers that turn one object into bytes and back.
 * Each Serialize branches on IsStoring and reads fields in the order it writes them. storeObject
 * and loadObject run a CArchive over an in-memory QBuffer, so no test touches a file.
 */
#include "fixtures.h"

#include <QBuffer>
#include <memory>

M_IMPLEMENT_SERIAL(TestItem, CObject, 1)
M_IMPLEMENT_SERIAL(TestTree, CObject, 1)
M_IMPLEMENT_SERIAL(TestKeyed, CObject, 1)
M_IMPLEMENT_SERIAL(TestSelfRef, CObject, 1)

void TestItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << qint32(1) << value << name;
        return;
    }
    // Any version above the 1 written here is refused, so a later layout is never read as this
    // one.
    qint32 version = 0;
    ar >> version;
    if (version > 1)
        throwLoadingFutureVersion();
    ar >> value >> name;
}

TestTree::~TestTree()
{
    children.deleteAll();
}

void TestTree::Serialize(CArchive& ar)
{
    children.Serialize(ar);
}

TestKeyed::~TestKeyed()
{
    delete child;
}

void TestKeyed::Serialize(CArchive& ar)
{
    MSerializeHelper helper;
    if (ar.IsStoring()) {
        helper.addInt("value", value);
        if (child)
            helper.addObject("child", child, false, false);
        helper.store(ar);
        return;
    }
    // If the keyed list fails to load, value and child keep what they held before.
    if (!helper.load(ar))
        return;
    helper.getInt("value", value);
    child = helper.getObjectOf<TestKeyed>("child", true);
}

void TestSelfRef::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar.WriteObject(self);
    else
        self = ar.readReference(nullptr);
}

QByteArray storeObject(const CObject* object)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    ar.WriteObject(object);
    ar.Close();
    return buffer.data();
}

CObject* loadObject(const QByteArray& bytes)
{
    // QBuffer needs a non-const array, so the input is copied.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    return ar.readObjectChecked(nullptr, true);
}

QByteArray hex(const char* text)
{
    // Spaces only group the digits for reading; they are removed before fromHex.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}
