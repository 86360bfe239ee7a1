/*
 * Checks MSerializeHelper, a list of named values of many types. It covers the exact bytes for one
 * int, a round trip through every add and get pair, lookup by name and type, skipping of unknown
 * types, ownership of object values and refusal when an archive runs the wrong way. storeHelper
 * and loadHelper run a helper through a CArchive over a QBuffer. Most tests fill one helper, store
 * it, load the bytes into a fresh helper and read the values back by name.
 */
#include "object/ArchiveHelpers.h"
#include "object/MSerializeHelper.h"

#include "fixtures.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <memory>

namespace keyed_values_test {

namespace {

QByteArray storeHelper(MSerializeHelper& helper)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    // A failed store is reported as a test failure here, not returned.
    EXPECT_TRUE(helper.store(ar));
    ar.Close();
    return buffer.data();
}

bool loadHelper(MSerializeHelper& helper, const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    return helper.load(ar);
}

} // namespace

TEST(KeyedValues, StartNumExample)
{
    MSerializeHelper helper;
    helper.addInt("StartNum", 1);
    // A leading 1 that load requires and the datum count 1. Then the datum's own 1, its type code,
    // the one-byte name length 8, the name, and the 32-bit value 1, all little-endian.
    EXPECT_EQ(storeHelper(helper), hex("01000000 01000000 01000000 E12E0000 08 53746172744E756D "
                                       "01000000"));
}

TEST(KeyedValues, EachTypeCodeRoundTrips)
{
    MSerializeHelper helper;
    helper.addInt("i", -5);
    helper.addString("s", "text");
    helper.addDouble("d", 2.25);
    helper.addRect("r", CRect(1, 2, 3, 4));
    helper.addSize("z", CSize(5, 6));
    helper.addBuffer("b", QByteArray("bytes"));
    helper.addObject("o", new TestItem(9, "nine"), false, true);
    QDateTime when = QDateTime::fromSecsSinceEpoch(1000000000);
    helper.addDateTime("t", when);
    helper.addDateTime("null", QDateTime());
    helper.addLongLong("ll", 1LL << 40);
    helper.addLong("l", 77);
    helper.addPoint("p", CPoint(-1, 1));
    helper.addBool("f", true);
    QByteArray bytes = storeHelper(helper);

    // Byte forms that the readers of other versions depend on.
    EXPECT_NE(bytes.indexOf(hex("01000000 E42E0000 01 72 02000000 04000000 01000000 03000000")), -1)
        << "a rectangle is stored top, bottom, left, right";
    EXPECT_NE(bytes.indexOf(hex("E82E0000 04 6E756C6C FFFFFFFF00000000")), -1)
        << "a date-time that is not valid";
    // After the six matched bytes (type code, name length, name) come eight bytes of size, and
    // then the object's own archive begins.
    int object = bytes.indexOf(hex("E72E0000 01 6F"));
    ASSERT_NE(object, -1);
    EXPECT_EQ(bytes.mid(object + 6 + 8, 6), hex("01000000 FFFF"))
        << "an object value opens with its own archive's 1 and a class tag";

    MSerializeHelper read;
    ASSERT_TRUE(loadHelper(read, bytes));
    qint32 i = 0, l = 0;
    CString s;
    double d = 0;
    CRect r;
    CSize z;
    // n starts as a valid time, so the check proves getDateTime overwrote it with a null one.
    QDateTime t, n = QDateTime::currentDateTime();
    qint64 ll = 0;
    CPoint p;
    bool f = false;
    QByteArray b;
    EXPECT_TRUE(read.getInt("i", i) && i == -5);
    EXPECT_TRUE(read.getString("s", s) && s == "text");
    EXPECT_TRUE(read.getDouble("d", d) && d == 2.25);
    EXPECT_TRUE(read.getRect("r", r) && r == CRect(1, 2, 3, 4));
    EXPECT_TRUE(read.getSize("z", z) && z == CSize(5, 6));
    EXPECT_TRUE(read.getBuffer("b", b, false) && b == "bytes");
    EXPECT_TRUE(read.getDateTime("t", t) && t == when);
    EXPECT_TRUE(read.getDateTime("null", n) && n.isNull());
    EXPECT_TRUE(read.getLongLong("ll", ll) && ll == (1LL << 40));
    EXPECT_TRUE(read.getLong("l", l) && l == 77);
    EXPECT_TRUE(read.getPoint("p", p) && p == CPoint(-1, 1));
    EXPECT_TRUE(read.getBool("f", f) && f);
    // With false, the stored value stays and the caller owns a separate object. With true, the
    // stored object is handed over and removed, so taking it again returns null.
    std::unique_ptr<TestItem> copy(read.getObjectOf<TestItem>("o", false));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "nine");
    std::unique_ptr<CObject> taken(read.getObject("o", true));
    EXPECT_NE(taken, nullptr);
    EXPECT_EQ(read.getObject("o", true), nullptr) << "a taken value is gone";
    // The helper still stores after a value has been taken out of it.
    EXPECT_EQ(storeHelper(read).size() > 0, true);
}

TEST(KeyedValues, LookupsTakeTheFirstDatumOfTheWantedType)
{
    MSerializeHelper helper;
    // A lookup matches name and type. Of two INT datums named "a", the first wins. Asking for an
    // int under a name that holds only a string returns false and leaves v at 42.
    helper.addString("only", "s");
    helper.addInt("a", 1);
    helper.addInt("a", 2);
    qint32 v = 0;
    EXPECT_TRUE(helper.getInt("a", v));
    EXPECT_EQ(v, 1);
    v = 42;
    EXPECT_FALSE(helper.getInt("only", v));
    EXPECT_EQ(v, 42);
}

TEST(KeyedValues, UnknownTypesAreSkippedAndBadVersionsFail)
{
    // count 2: a datum of a later type (12099, three bytes), then an INT.
    QByteArray bytes = hex("01000000 02000000"
                           "01000000 432F0000 01 78 0300000000000000 AABBCC"
                           "01000000 E12E0000 01 79 07000000");
    // The unknown datum's 8-byte size of 3 lets load step over its three bytes and reach the INT.
    // Only the known datum is kept, so the count is 1.
    MSerializeHelper helper;
    ASSERT_TRUE(loadHelper(helper, bytes));
    qint32 y = 0;
    EXPECT_TRUE(helper.getInt("y", y));
    EXPECT_EQ(y, 7);
    EXPECT_EQ(helper.GetCount(), 1);

    // A list whose leading field is 2 instead of 1 is refused.
    EXPECT_FALSE(loadHelper(helper, hex("02000000 00000000")));
    // A datum of another version has a layout nobody knows: the load fails.
    EXPECT_FALSE(loadHelper(helper, hex("01000000 01000000 02000000 E12E0000 01 79 07000000")));
}

TEST(KeyedValues, DestroyingAListValueDeletesItsElements)
{
    // Under the leak checker this fails if the elements are left behind.
    auto* list = new CObList;
    list->AddTail(new TestItem(1, "a"));
    list->AddTail(new TestItem(2, "b"));
    MSerializeHelper helper;
    helper.addObject("list", list, false, true);
    QByteArray bytes = storeHelper(helper);
    MSerializeHelper read;
    ASSERT_TRUE(loadHelper(read, bytes));
    // This copy's list does not delete its items when destroyed, so deleteAll frees them before
    // the unique_ptr frees the list. The original list and its items go with helper.
    std::unique_ptr<CObList> copy(read.getObjectOf<CObList>("list", false));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetCount(), 2);
    copy->deleteAll();
}

TEST(KeyedValues, WrongDirectionTouchesNothing)
{
    // Both archives share one empty buffer. A store on a loading archive and a load on a storing
    // one each return false, so the single datum stays and nothing is written.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive loading(&buffer, CArchive::load);
    MSerializeHelper helper;
    helper.addInt("x", 1);
    EXPECT_FALSE(helper.store(loading));
    CArchive storing(&buffer, CArchive::store);
    EXPECT_FALSE(helper.load(storing));
    EXPECT_EQ(helper.GetCount(), 1);
    EXPECT_EQ(buffer.size(), 0);
}

} // namespace keyed_values_test
