// Saving onto a disk that fills up: the save fails, says why, and the
// previous file stays byte for byte with no temporary file left beside it.

#include "document_support.h"

#include "support/short_write.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace saving_test {

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A worksheet of `sets` sets of twelve questions.
void fill(MDocument& document, int sets)
{
    for (int i = 0; i < sets; ++i)
        document.appendSet(makeSet(12, "Find the sum.", 1 + 20 * i));
    document.renumber();
}

} // namespace

class SavingTest : public DocumentTest
{
};

TEST_F(SavingTest, AShortWriteAnywhereFailsAndKeepsThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("quiz.qd-trv");
    MDocument document;
    document.reset();
    fill(document, 1);
    ASSERT_TRUE(document.saveToFile(path));
    const QByteArray previous = readAll(path);

    fill(document, 6);
    const QString measure = dir.filePath("measure.qd-trv");
    ASSERT_TRUE(document.saveToFile(measure));
    const qint64 size = QFileInfo(measure).size();
    ASSERT_TRUE(QFile::remove(measure));
    // The body's compressed length depends a little on the save time; the
    // last limit stays clear of that.
    ASSERT_GT(size, 200);

    struct Case
    {
        const char* where;
        qint64 limit;
    };
    const Case cases[] = {
        {"nothing written", 0},
        {"inside the first magic number", 2},
        {"after the version", 20},
        {"inside the checksum", 25},
        {"inside the body's length", 30},
        {"inside the body", size / 2},
        {"in the body's last bytes", size - 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        QString why;
        {
            ShortWritesInSaveFiles disk(c.limit);
            EXPECT_FALSE(document.saveToFile(path, &why));
        }
        EXPECT_TRUE(why.startsWith("The assignment could not be written: ")) << why.toStdString();
        EXPECT_TRUE(why.contains(ShortWriteDevice::diskFull()) ||
                    why.contains("only part of the data could be written"))
            << why.toStdString();
        EXPECT_EQ(readAll(path), previous);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"quiz.qd-trv"});
    }

    // Room for the whole file: it is saved and opens.
    {
        ShortWritesInSaveFiles disk(size + 64);
        EXPECT_TRUE(document.saveToFile(path));
    }
    MDocument opened;
    opened.reset();
    ASSERT_TRUE(opened.loadFromFile(path));
    EXPECT_EQ(opened.setCount(), 7);
}

TEST_F(SavingTest, MemoryAndOtherDevicesAreUnaffectedOrFailToo)
{
    MDocument document;
    document.reset();
    fill(document, 2);
    // Save files fill up; the copies in memory (undo, the online service,
    // the snapshot of printed versions) do not go through them.
    ShortWritesInSaveFiles disk(0);
    EXPECT_FALSE(document.compressedBody().isEmpty());
    const QByteArray bytes = document.fileBytes();
    EXPECT_FALSE(bytes.isEmpty());
    EXPECT_FALSE(document.toByteArray().isEmpty());
    MDocument copy;
    copy.reset();
    EXPECT_TRUE(openBytes(copy, bytes));
    EXPECT_EQ(copy.setCount(), 2);

    // Another device that fills up fails the same way.
    ShortWriteDevice small(40);
    EXPECT_FALSE(document.saveToDevice(&small));
    EXPECT_EQ(small.written(), 40);
}

TEST_F(SavingTest, AFullFileSystemFailsTheSaveAndKeepsThePreviousFile)
{
    // A new file larger than the room left and than the file's buffer is
    // written directly and taken in part; a small one stays in the buffer
    // until the end, where flushing it fails.
    struct Case
    {
        const char* what;
        int sets;
        qint64 room;
    };
    const Case cases[] = {
        {"a large file taken in part", 80, 4096},
        {"a small file failing at its last flush", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallFileSystem disk(256 * 1024);
        if (!disk.mounted())
            GTEST_SKIP() << disk.reason().toStdString()
                         << "; the cases with a device that fills up still ran";
        const QString path = disk.filePath("quiz.qd-trv");
        MDocument document;
        document.reset();
        fill(document, 1);
        ASSERT_TRUE(document.saveToFile(path));
        const QByteArray previous = readAll(path);
        fill(document, c.sets);
        ASSERT_TRUE(disk.fillLeaving(c.room));

        QString why;
        EXPECT_FALSE(document.saveToFile(path, &why));
        EXPECT_EQ(why, "The assignment could not be written: No space left on device")
            << why.toStdString();
        EXPECT_EQ(readAll(path), previous);
        EXPECT_EQ(disk.entries(), (QStringList{"filler", "quiz.qd-trv"}));

        // With the room back, the same save succeeds.
        ASSERT_TRUE(QFile::remove(disk.filePath("filler")));
        EXPECT_TRUE(document.saveToFile(path));
        MDocument opened;
        opened.reset();
        ASSERT_TRUE(opened.loadFromFile(path));
        EXPECT_EQ(opened.setCount(), 1 + c.sets);
    }
}

} // namespace saving_test
