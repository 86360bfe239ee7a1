// A file written whole or not at all: the previous file stays until a
// complete new one replaces it, whatever ends the writing.

#include "util/core/MSaveFile.h"

#include "support/short_write.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace save_file_test {

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

TEST(SaveFile, ThePreviousFileStaysUntilACompleteOneReplacesIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous");
    }
    // Dropped without a decision, cancelled, or with a write refused.
    {
        MSaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("dropped");
    }
    {
        MSaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("cancelled");
        file.cancel();
        EXPECT_FALSE(file.commit());
    }
    {
        ShortWritesInSaveFiles disk(3);
        MSaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write("refused"), -1);
        EXPECT_TRUE(file.writeFailed());
        EXPECT_EQ(file.write("more"), -1);
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(file.errorString(), ShortWriteDevice::diskFull());
    }
    EXPECT_EQ(readAll(path), "previous");
    EXPECT_EQ(filesIn(dir), QStringList{"a.txt"});

    // A writer that closes its device when it ends leaves the decision to
    // the owner.
    MSaveFile file(path);
    EXPECT_FALSE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_FALSE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write("complete"), 8);
    file.close();
    EXPECT_EQ(readAll(path), "previous");
    EXPECT_TRUE(file.commit());
    EXPECT_EQ(readAll(path), "complete");
    EXPECT_EQ(filesIn(dir), QStringList{"a.txt"});
}

TEST(SaveFile, AFolderThatCannotHoldTheFileIsRefusedAtOpening)
{
    QTemporaryDir dir;
    MSaveFile file(dir.filePath("missing/a.txt"));
    EXPECT_FALSE(file.open(QIODevice::WriteOnly));
    EXPECT_FALSE(file.errorString().isEmpty());
    EXPECT_FALSE(file.commit());
}

} // namespace save_file_test
