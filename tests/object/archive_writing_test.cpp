// Writing onto a device that fills up: the archive stops at the first write
// the device does not take whole and says why, instead of writing on after
// a gap.

#include "object/ArchiveHelpers.h"
#include "object/CArchive.h"

#include "fixtures.h"
#include "support/short_write.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>

namespace archive_writing_test {

namespace {

// Every kind of write, one after another: numbers of each width, a double,
// a bool, raw bytes and an object with its class tag.
void writeEveryKind(CArchive& ar)
{
    ar << qint8(1);
    ar << qint16(2);
    ar << qint32(3);
    ar << qint64(4);
    ar << 5.5;
    ar << true;
    const QByteArray raw(40, 'r');
    ar.Write(raw.constData(), raw.size());
    TestItem item(7, "seven");
    ar.WriteObject(&item);
    ar << quint32(8);
}

QByteArray everyKindBytes()
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    writeEveryKind(ar);
    ar.Close();
    return buffer.data();
}

} // namespace

TEST(ArchiveWriting, AShortWriteAnywhereRaisesAndNothingFollowsIt)
{
    const QByteArray whole = everyKindBytes();
    ASSERT_GT(whole.size(), 60);
    // Limits inside the first number, on a boundary between writes, inside
    // the raw bytes, inside the object's class name, and one byte short.
    const qint64 limits[] = {0, 1, 3, 7, 20, 40, whole.size() - 12, whole.size() - 1};
    for (qint64 limit : limits) {
        SCOPED_TRACE(limit);
        ShortWriteDevice device(limit);
        CArchive ar(&device, CArchive::store);
        bool raised = false;
        try {
            writeEveryKind(ar);
        } catch (const MArchiveWriteFailed& e) {
            raised = true;
            EXPECT_FALSE(e.cause().isEmpty());
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("The data could not be written: "))
                << e.what();
        }
        ar.Close();
        EXPECT_TRUE(raised);
        EXPECT_EQ(device.taken(), whole.left(int(limit)));
    }

    // Room for every byte: the same bytes as in memory, nothing raised.
    ShortWriteDevice roomy(whole.size());
    CArchive ar(&roomy, CArchive::store);
    EXPECT_NO_THROW(writeEveryKind(ar));
    ar.Close();
    EXPECT_EQ(roomy.taken(), whole);
}

TEST(ArchiveWriting, TheCauseIsTheDevicesOrAPlainStatement)
{
    // Full before the write: the device refuses and says why.
    ShortWriteDevice full(4);
    CArchive ar(&full, CArchive::store);
    ar << qint32(1);
    try {
        ar << qint32(2);
        ADD_FAILURE() << "no exception";
    } catch (const MArchiveWriteFailed& e) {
        EXPECT_EQ(e.cause(), ShortWriteDevice::diskFull());
    }
    ar.Close();

    // Taken in part: the device has nothing to say, the archive says what
    // happened.
    ShortWriteDevice part(2);
    CArchive partial(&part, CArchive::store);
    try {
        partial << qint32(1);
        ADD_FAILURE() << "no exception";
    } catch (const MArchiveWriteFailed& e) {
        EXPECT_EQ(e.cause(), "only part of the data could be written; the disk may be full");
    }
    partial.Close();

    // A real device that is always full.
    if (!QFile::exists("/dev/full"))
        return;
    QFile devFull("/dev/full");
    ASSERT_TRUE(devFull.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    CArchive onDisk(&devFull, CArchive::store);
    try {
        onDisk << qint32(1);
        ADD_FAILURE() << "no exception";
    } catch (const MArchiveWriteFailed& e) {
        EXPECT_EQ(e.cause(), devFull.errorString());
        EXPECT_NE(devFull.error(), QFileDevice::NoError);
    }
    onDisk.Close();
}

TEST(ArchiveWriting, ADeviceCopiedInWholeOrNotAtAll)
{
    // A source that gives fewer bytes than its size would leave a length
    // that later records do not follow.
    QBuffer closed;
    closed.setData(QByteArray(100, 'c'));
    QBuffer target;
    target.open(QIODevice::ReadWrite);
    CArchive ar(&target, CArchive::store);
    EXPECT_THROW(writeDeviceToArchive(ar, &closed), MArchiveWriteFailed);
    ar.Close();
}

TEST(ArchiveWriting, TheExceptionKeepsItsKindAndCauseWhenCloned)
{
    const MArchiveWriteFailed original(QStringLiteral("Input/output error"));
    std::unique_ptr<MException> copy(original.clone());
    EXPECT_STREQ(copy->what(), "The data could not be written: Input/output error");
    try {
        copy->raise();
        ADD_FAILURE() << "no exception";
    } catch (const MArchiveWriteFailed& e) {
        EXPECT_EQ(e.cause(), "Input/output error");
    }
}

} // namespace archive_writing_test
