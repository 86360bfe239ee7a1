/*
 * Tests the object archive: a registry of runtime classes found by exact name, a writer that tags
 * each object with a class record or a back-reference index, little-endian counts and values, the
 * errors raised on damaged input, and helpers for byte arrays, whole devices and length-prefixed
 * nested records. Each test stores through a Writer over an in-memory buffer, then loads the bytes
 * through a Reader or a temporary file, and checks both the exact bytes and what reads back. Class
 * records and objects share one index map, so indices count both, and from 0x7FFF up they take an
 * escaped long form.
 */
#include "object/ArchiveHelpers.h"
#include "object/CArchive.h"
#include "object/CGeometry.h"

#include "fixtures.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace archive_test {

// A stand-in registered under the name of the worked example.
class ExampleMatrix : public CObject
{
public:
    // Registered with schema 1 and a factory, so a load can rebuild it from its stored class name.
    static CRuntimeClass classExampleMatrix;
    CRuntimeClass* GetRuntimeClass() const override { return &classExampleMatrix; }
    static CObject* createObject() { return new ExampleMatrix; }
    // Stores and loads one byte, so each object adds exactly one byte after its tag in the worked
    // example.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << tag;
        else
            ar >> tag;
    }
    quint8 tag = 0;
};
CRuntimeClass ExampleMatrix::classExampleMatrix("MMatrix", "CObject", &ExampleMatrix::createObject,
                                                1);

namespace {

struct Writer
{
    // buffer is declared before ar, so it already exists when the archive takes its address; it is
    // opened only after that.
    Writer() : ar(&buffer, CArchive::store) { buffer.open(QIODevice::ReadWrite); }
    QByteArray bytes() { return buffer.data(); }
    QBuffer buffer;
    CArchive ar;
};

struct Reader
{
    // Members are built in declaration order, so data is filled before buffer wraps it, and buffer
    // exists before ar takes it.
    explicit Reader(const QByteArray& bytes)
        : data(bytes), buffer(&data), ar(&buffer, CArchive::load)
    {
        buffer.open(QIODevice::ReadOnly);
    }
    QByteArray data;
    QBuffer buffer;
    CArchive ar;
};

} // namespace

TEST(Registry, LookupIsExact)
{
    // Lookup is case-sensitive and refuses the empty name.
    EXPECT_EQ(CRuntimeClass::FromName(""), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("NoSuchClass"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("cobject"), nullptr);
    CRuntimeClass* object = CRuntimeClass::FromName("CObject");
    ASSERT_NE(object, nullptr);
    // CObject is registered but has no factory, so creating one yields null.
    EXPECT_EQ(object->CreateObject(), nullptr);
    std::unique_ptr<CObject> list(CRuntimeClass::FromName("CObList")->CreateObject());
    EXPECT_TRUE(list->IsKindOf(RUNTIME_CLASS(CObList)));
    // IsKindOf also matches base classes, so a CObList is a CObject.
    EXPECT_TRUE(list->IsKindOf(&CObject::classCObject));
    EXPECT_FALSE(list->IsKindOf(RUNTIME_CLASS(TestItem)));
}

TEST(Registry, ALaterRecordReplacesAnEarlierOne)
{
    CRuntimeClass first("TestDuplicateName", "CObject", &TestItem::createObject, 1);
    {
        CRuntimeClass second("TestDuplicateName", "CObject", &TestTree::createObject, 1);
        // Registering a name twice makes the newer record the one that is found.
        EXPECT_EQ(CRuntimeClass::FromName("TestDuplicateName"), &second);
    }
    // The destroyed record takes its name with it; the one it replaced stays
    // out of the registry.
    EXPECT_EQ(CRuntimeClass::FromName("TestDuplicateName"), nullptr);
}

TEST(Registry, ListsEveryRecordByNameAndForgetsDestroyedOnes)
{
    const auto before = CRuntimeClass::registeredClasses();
    ASSERT_FALSE(before.empty());
    // Strictly increasing names show the list is sorted and has no duplicate names.
    for (size_t i = 1; i < before.size(); ++i)
        EXPECT_LT(before[i - 1]->className(), before[i]->className());
    {
        CRuntimeClass local("TestLocalRecord", "CObject", &TestItem::createObject, 1);
        const auto during = CRuntimeClass::registeredClasses();
        EXPECT_EQ(during.size(), before.size() + 1);
        EXPECT_NE(std::find(during.begin(), during.end(), &local), during.end());
    }
    // Once local is destroyed, the list matches the one from before it existed.
    EXPECT_EQ(CRuntimeClass::registeredClasses(), before);
}

TEST(Archive, WorkedExampleOfTagsAndBackReferences)
{
    ExampleMatrix a, b;
    a.tag = 0xAA;
    b.tag = 0xBB;
    Writer w;
    w.ar.WriteObject(&a);
    w.ar.WriteObject(&b);
    w.ar.WriteObject(&a);
    w.ar.WriteObject(nullptr);
    w.ar.Close();
    // a writes the new-class marker FFFF, schema 1, a two-byte name length of 7 and the name,
    // which gives the class index 1 and a index 2, then its tag AA. b's class is already known, so
    // it is written as 0x8001 (class index 1 with the high bit set), stored little-endian as 0180,
    // then BB; b takes index 3. The second a is the back-reference 2, stored as 0200, and null is
    // 0000.
    EXPECT_EQ(w.bytes(), hex("FFFF 0100 0700 4D4D6174726978 AA 0180 BB 0200 0000"));

    Reader r(w.bytes());
    std::unique_ptr<CObject> ra(r.ar.ReadObject(nullptr));
    std::unique_ptr<CObject> rb(r.ar.ReadObject(nullptr));
    // The back-reference returns the same pointer as the first read, not a new object.
    EXPECT_EQ(r.ar.ReadObject(nullptr), ra.get());
    EXPECT_EQ(r.ar.ReadObject(nullptr), nullptr);
    EXPECT_EQ(static_cast<ExampleMatrix*>(ra.get())->tag, 0xAA);
    EXPECT_EQ(static_cast<ExampleMatrix*>(rb.get())->tag, 0xBB);
}

TEST(Archive, LongIndexForms)
{
    // Fill the map so that the next object lands on index 0x7FFE, then 0x7FFF.
    std::vector<std::unique_ptr<TestItem>> items;
    Writer w;
    // The TestItem class record takes index 1, so the items take indices 2 through 0x7FFE.
    for (int i = 0; i < 0x7FFD; ++i) {
        items.push_back(std::make_unique<TestItem>(i, ""));
        w.ar.WriteObject(items.back().get());
    }
    qint64 mark = w.buffer.size();
    w.ar.WriteObject(items[0x7FFC].get()); // index 0x7FFE
    // Index 0x7FFE still fits the two-byte short form.
    EXPECT_EQ(w.bytes().mid(int(mark)), hex("FE7F"));

    TestTree tree; // class record at index 0x7FFF, object at 0x8000
    w.ar.WriteObject(&tree);
    TestTree tree2;
    mark = w.buffer.size();
    w.ar.WriteObject(&tree2);
    // tree2's class sits at 0x7FFF, so the tag is the escape 7FFF followed by the 32-bit class
    // reference 0x80007FFF. Only these first six bytes are compared.
    EXPECT_EQ(w.bytes().mid(int(mark), 6), hex("FF7F FF7F0080"));

    TestItem late(1, "");
    w.ar.WriteObject(&late); // gives `late` an index beyond 0x7FFF
    mark = w.buffer.size();
    w.ar.WriteObject(&late);
    // late's back-reference is the escape 7FFF followed by the 32-bit index 0x8002, which is past
    // tree2 at 0x8001.
    EXPECT_EQ(w.bytes().mid(int(mark)), hex("FF7F 02800000"));
    w.ar.Close();

    Reader r(w.bytes());
    std::vector<std::unique_ptr<CObject>> read;
    for (int i = 0; i < 0x7FFD; ++i)
        read.emplace_back(r.ar.ReadObject(nullptr));
    EXPECT_EQ(r.ar.ReadObject(nullptr), read[0x7FFC].get());
    std::unique_ptr<CObject> t1(r.ar.ReadObject(nullptr)), t2(r.ar.ReadObject(nullptr));
    EXPECT_TRUE(t2->IsKindOf(RUNTIME_CLASS(TestTree)));
    std::unique_ptr<CObject> l1(r.ar.ReadObject(nullptr));
    EXPECT_EQ(r.ar.ReadObject(nullptr), l1.get());
}

TEST(Archive, CountsAndTypedValues)
{
    Writer w;
    w.ar.WriteCount(0xFFFE);
    // Below 0xFFFF a count takes two bytes; 0xFFFF itself becomes the FFFF escape followed by the
    // 32-bit value 0x0000FFFF.
    w.ar.WriteCount(0xFFFF);
    // Each value is written little-endian at its own width: qint16 0x1234 gives 3412, and a bool
    // takes a single byte.
    w.ar << qint8(-1) << qint16(0x1234) << qint32(-2) << qint64(1) << 0.5 << true;
    w.ar << CPoint(1, 2) << CRect(1, 2, 3, 4);
    w.ar.Close();
    EXPECT_EQ(w.bytes(),
              hex("FEFF FFFFFFFF0000 FF 3412 FEFFFFFF 0100000000000000 000000000000E03F 01 "
                  "01000000 02000000 01000000 02000000 03000000 04000000"));
    Reader r(w.bytes());
    qint8 a;
    qint16 b;
    qint32 c;
    qint64 d;
    double e;
    bool f;
    CPoint p;
    CRect rect;
    EXPECT_EQ(r.ar.ReadCount(), 0xFFFEu);
    EXPECT_EQ(r.ar.ReadCount(), 0xFFFFu);
    r.ar >> a >> b >> c >> d >> e >> f >> p >> rect;
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 0x1234);
    EXPECT_EQ(c, -2);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(e, 0.5);
    EXPECT_TRUE(f);
    EXPECT_EQ(p, CPoint(1, 2));
    EXPECT_EQ(rect, CRect(1, 2, 3, 4));
}

// Every count is checked against the bytes left. A file answers size() with
// a system call each time, so the archive asks the device once.
TEST(Archive, LengthChecksAskTheDeviceForItsSizeOnce)
{
    class CountingBuffer : public QBuffer
    {
    public:
        using QBuffer::QBuffer;
        qint64 size() const override
        {
            ++sizeCalls;
            return QBuffer::size();
        }
        mutable int sizeCalls = 0;
    };

    Writer w;
    // Each count of 3 takes two bytes, so after i+1 reads there are 2*(999-i) bytes left.
    for (int i = 0; i < 1000; ++i)
        w.ar.WriteCount(3);
    w.ar.Close();
    QByteArray bytes = w.bytes();
    CountingBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    CArchive ar(&device, CArchive::load);
    const int before = device.sizeCalls;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(ar.ReadCount(), 3u);
        // Exactly what is left fits; one more item does not.
        ar.checkLength(quint64(2 * (999 - i)), 1);
        EXPECT_THROW(ar.checkLength(quint64(2 * (999 - i) + 1), 1), MArchiveBadLength);
    }
    EXPECT_THROW(ar.checkLength(1, 1), MArchiveBadLength);
    // Every checkLength above shares one size query, taken when the device is first asked.
    EXPECT_LE(device.sizeCalls - before, 1);
}

TEST(Archive, ProtocolErrors)
{
    struct Case
    {
        const char* name;
        const char* bytes;
        std::function<void(const QByteArray&)> check;
    };
    auto expectThrow = [](auto exceptionTag) {
        return [](const QByteArray& bytes) {
            Reader r(bytes);
            EXPECT_THROW(std::unique_ptr<CObject>(r.ar.ReadObject(nullptr)),
                         decltype(exceptionTag));
        };
    };
    // These byte strings are loaded with no schema check beyond what each case states; each must
    // fail at its first bad field.
    const Case cases[] = {
        {"class index 0", "0080", expectThrow(MArchiveInvalidIndex())},
        {"object index past the map", "0500", expectThrow(MArchiveInvalidIndex())},
        {"unknown class", "FFFF 0100 0300 585858", expectThrow(MArchiveUnknownClass())},
        {"64-byte class name",
         "FFFF 0100 4000 41414141414141414141414141414141414141414141414141414141414141414141"
         "414141414141414141414141414141414141414141414141414141414141",
         expectThrow(MArchiveUnknownClass())},
        {"schema differs", "FFFF 0200 0800 546573744974656D", expectThrow(MArchiveUnknownSchema())},
        {"bare CObject", "FFFF FFFF 0700 434F626A656374",
         expectThrow(MArchiveCreateObjectFailed())},
        {"class index names an object", "FFFF 0100 0800 546573744974656D 01000000 00000000 00 0280",
         [](const QByteArray& bytes) {
             Reader r(bytes);
             std::unique_ptr<CObject> first(r.ar.ReadObject(nullptr));
             // The tag 0280 is class reference 2, but index 2 holds the first object, not a class.
             EXPECT_THROW(r.ar.ReadObject(nullptr), MArchiveBadIndex);
         }},
        {"object index names a class", "FFFF 0100 0800 546573744974656D 01000000 00000000 00 0100",
         [](const QByteArray& bytes) {
             Reader r(bytes);
             std::unique_ptr<CObject> first(r.ar.ReadObject(nullptr));
             // The tag 0100 is object reference 1, but index 1 holds the class record.
             EXPECT_THROW(r.ar.ReadObject(nullptr), MArchiveBadIndex);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SCOPED_TRACE labels any failure with the name of the case.
        c.check(hex(c.bytes));
    }
}

TEST(Archive, WrongModeRaisesBeforeAnyByteMoves)
{
    Writer w;
    EXPECT_THROW(w.ar.ReadObject(nullptr), MArchiveWrongMode);
    Reader r(hex("0000"));
    TestItem item;
    EXPECT_THROW(r.ar.WriteObject(&item), MArchiveWrongMode);
    // Both calls throw before they touch the device: nothing is written and the read position
    // stays at 0.
    EXPECT_EQ(w.bytes().size(), 0);
    EXPECT_EQ(r.buffer.pos(), 0);
}

TEST(Archive, StoringABareCObjectWritesSchemaFFFF)
{
    CObject bare;
    QByteArray bytes = storeObject(&bare);
    // A bare CObject is stored with schema FFFF, and that schema has no factory to load it back.
    EXPECT_EQ(bytes.left(4), hex("FFFF FFFF"));
    EXPECT_THROW(loadObject(bytes), MArchiveCreateObjectFailed);
}

TEST(Archive, SelfReferenceReadsBackAsTheSameObject)
{
    TestSelfRef self;
    self.self = &self;
    std::unique_ptr<CObject> copy(loadObject(storeObject(&self)));
    auto* read = static_cast<TestSelfRef*>(copy.get());
    // The back-reference to the object itself can only resolve if the object is entered in the
    // load map before its fields are read.
    EXPECT_EQ(read->self, read);
}

TEST(Archive, TypedReadsCheckClassAndOwnership)
{
    TestItem item(7, "seven");
    QByteArray bytes = storeObject(&item);
    {
        Reader r(bytes);
        std::unique_ptr<TestItem> read(readObjectOf<TestItem>(r.ar));
        EXPECT_EQ(read->name, "seven");
    }
    {
        Reader r(bytes);
        EXPECT_THROW(readObjectOf<TestTree>(r.ar), MArchiveWrongClass);
    }
    // The same object twice in one owning list would be deleted twice.
    TestTree tree;
    tree.children.AddTail(&item);
    tree.children.AddTail(&item);
    QByteArray shared = storeObject(&tree);
    // The list is emptied so that tree's owning list does not delete the stack-allocated item.
    tree.children.RemoveAll();
    EXPECT_THROW(loadObject(shared), MArchiveSharedObject);
}

TEST(Archive, FutureVersionEscapesArchiveHandlers)
{
    Writer w;
    TestItem item;
    w.ar.WriteObject(&item);
    w.ar.Close();
    QByteArray bytes = w.bytes();
    // The byte after the class record is the item's own version, so raising it makes the load meet
    // a version it cannot read.
    bytes[14] = 2; // the item's own version
    bool caughtAsArchive = false;
    try {
        try {
            loadObject(bytes);
        } catch (MArchiveException&) {
            caughtAsArchive = true;
        }
    } catch (MLoadingFutureVersionException& e) {
        EXPECT_STREQ(e.what(), "Loading an assignment saved with a more recent version");
    }
    // The future-version error must pass through a handler for MArchiveException, so it is not of
    // that type.
    EXPECT_FALSE(caughtAsArchive);
}

TEST(Exceptions, CloneKeepsClassAndMessage)
{
    MArchiveBadIndex original;
    std::unique_ptr<MException> copy(original.clone());
    EXPECT_STREQ(copy->what(), "Class or object index refers to incorrect type");
    // raise throws the cloned exception as its own concrete class, not as the base type.
    EXPECT_THROW(copy->raise(), MArchiveBadIndex);
    try {
        Reader r(hex("FFFF 0100 0300 585858"));
        r.ar.ReadObject(nullptr);
    } catch (MArchiveException& e) {
        // When caught through the base class, the error keeps its specific message.
        EXPECT_STREQ(e.what(), "Unknown class stored in archive");
    }
}

TEST(Archive, ClosedArchiveIgnoresWritesAndReadsZeros)
{
    Writer w;
    w.ar.Close();
    w.ar << qint32(5);
    EXPECT_EQ(w.bytes().size(), 0);
    Reader r(hex("05000000"));
    r.ar.Close();
    qint32 v = 9;
    // A closed archive reads zero into the target, overwriting the 9 it held.
    r.ar >> v;
    EXPECT_EQ(v, 0);
}

TEST(ArchiveHelpers, DeviceBlocksAndCopies)
{
    QBuffer source;
    source.open(QIODevice::ReadWrite);
    QByteArray payload(5000, '\0');
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(i * 7);
    source.write(payload);
    source.seek(17);
    Writer w;
    writeDeviceToArchive(w.ar, &source);
    // The whole device is copied no matter where its position was, and the position is put back at
    // 17.
    EXPECT_EQ(source.pos(), 17);
    w.ar.Close();
    // The length is written as 64 bits: 5000 is 0x1388, stored as 8813 followed by zeros.
    EXPECT_EQ(w.bytes().left(8), hex("8813000000000000"));

    Reader r(w.bytes());
    QBuffer* read = nullptr;
    // The buffer is allocated and returned open, and the caller owns it.
    readBufferFromArchive(r.ar, read);
    std::unique_ptr<QBuffer> owned(read);
    EXPECT_EQ(read->data(), payload);
    EXPECT_TRUE(read->isOpen());

    std::unique_ptr<QBuffer> copy(copyBuffer(read));
    EXPECT_EQ(copy->data(), payload);
    EXPECT_TRUE(copy->isWritable());

    TestItem item(3, "three");
    std::unique_ptr<TestItem> clone(cloneObject(&item));
    EXPECT_EQ(clone->value, 3);
    EXPECT_EQ(clone->name, "three");
}

TEST(ArchiveHelpers, ByteArraysAndDamagedLengths)
{
    Writer w;
    writeByteArray(w.ar, "hello");
    w.ar.Close();
    // A byte array is a 32-bit length followed by its bytes.
    EXPECT_EQ(w.bytes(), hex("05000000 68656C6C6F"));
    QByteArray out;
    Reader r(w.bytes());
    readByteArray(r.ar, out);
    EXPECT_EQ(out, "hello");

    // Each length runs past the bytes that follow it, including length 6 with only five bytes
    // present.
    for (const char* bad : {"FFFFFF7F 41", "FFFFFFFF", "06000000 68656C6C6F"}) {
        Reader damaged(hex(bad));
        EXPECT_THROW(readByteArray(damaged.ar, out), MArchiveBadLength) << bad;
    }
    Reader huge(hex("FFFFFFFFFFFFFF7F"));
    QBuffer* buffer = nullptr;
    EXPECT_THROW(readBufferFromArchive(huge.ar, buffer), MArchiveBadLength);
    // A 64-bit length this large is refused before any buffer is allocated, so the pointer stays
    // null.
    EXPECT_EQ(buffer, nullptr);
}

namespace {

// An int, a record holding the same shape one level less deep, and the int
// negated.
void writeNested(CArchive& ar, int depth)
{
    ar << qint32(depth);
    if (depth > 0)
        writeNestedRecord(ar, [depth](CArchive& inner) { writeNested(inner, depth - 1); });
    ar << qint32(-depth);
}

void readNested(CArchive& ar, int depth, std::vector<int>& seen)
{
    qint32 v = 0;
    ar >> v;
    seen.push_back(v);
    if (depth > 0)
        readNestedRecord(ar, [&](CArchive& inner) { readNested(inner, depth - 1, seen); });
    ar >> v;
    seen.push_back(v);
}

// Runs work on a loading archive over the bytes: from a buffer (records are
// read where they lie) or from a file (records are copied out).
template <class Work> void onDevice(bool file, const QByteArray& bytes, Work work)
{
    if (!file) {
        Reader r(bytes);
        work(r.ar);
        return;
    }
    // Records read from a file are copied out rather than read where they lie, so both code paths
    // get exercised.
    QTemporaryFile stored;
    ASSERT_TRUE(stored.open());
    ASSERT_EQ(stored.write(bytes), bytes.size());
    ASSERT_TRUE(stored.seek(0));
    CArchive ar(&stored, CArchive::load);
    work(ar);
}

} // namespace

TEST(ArchiveHelpers, NestedRecordsAreTheSameBytesWrittenInPlaceOrThroughACopy)
{
    Writer w;
    writeNested(w.ar, 3);
    w.ar.Close();
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    {
        CArchive ar(&file, CArchive::store);
        writeNested(ar, 3);
        ar.Close();
    }
    ASSERT_TRUE(file.seek(0));
    // Writing through a file produces the same bytes as writing into a buffer.
    EXPECT_EQ(w.bytes(), file.readAll());
    // Each record: its length, then its bytes.
    Writer one;
    writeNested(one.ar, 1);
    // With depth 1: the int 1, the record length 8 as 64 bits, the record's 0 and -0, then -1.
    EXPECT_EQ(one.bytes(), hex("01000000 0800000000000000 00000000 00000000 FFFFFFFF"));

    for (bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "from a file" : "from a buffer");
        std::vector<int> seen;
        onDevice(fromFile, w.bytes(), [&](CArchive& ar) {
            readNested(ar, 3, seen);
            // Once every nested record has been read, no bytes are left over.
            EXPECT_EQ(ar.bytesLeft(), 0);
        });
        // Each depth reads its value before its inner record and the negated value after it, so
        // the sequence mirrors around the innermost zeros.
        EXPECT_EQ(seen, (std::vector<int>{3, 2, 1, 0, 0, -1, -2, -3}));
    }
}

TEST(ArchiveHelpers, ANestedRecordIsReadWithinItsLength)
{
    // A record of one int, then an int of the outer stream.
    const QByteArray bytes = hex("0400000000000000 01000000 02000000");
    for (bool fromFile : {false, true}) {
        SCOPED_TRACE(fromFile ? "from a file" : "from a buffer");
        // Reading past the record's end is the end of data, never the outer
        // stream's bytes.
        onDevice(fromFile, bytes, [](CArchive& ar) {
            EXPECT_THROW(readNestedRecord(ar,
                                          [](CArchive& inner) {
                                              qint32 a = 0;
                                              qint32 b = 0;
                                              inner >> a;
                                              inner >> b;
                                          }),
                         MArchiveEndOfData);
        });
        // What the reader leaves unread is skipped.
        onDevice(fromFile, bytes, [](CArchive& ar) {
            readNestedRecord(ar, [](CArchive&) {});
            qint32 after = 0;
            ar >> after;
            EXPECT_EQ(after, 2);
        });
        // A length beyond the data, or below zero, is refused before the
        // reader runs.
        for (const char* bad : {"0900000000000000 01000000", "FFFFFFFFFFFFFFFF 01000000"}) {
            onDevice(fromFile, hex(bad), [bad](CArchive& ar) {
                bool ran = false;
                EXPECT_THROW(readNestedRecord(ar, [&ran](CArchive&) { ran = true; }),
                             MArchiveBadLength)
                    << bad;
                // The reader is never called when the length is refused.
                EXPECT_FALSE(ran);
            });
        }
    }
}

} // namespace archive_test
