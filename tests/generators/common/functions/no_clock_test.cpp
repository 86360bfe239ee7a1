// The toolkit's loops are bounded by counted draws, never by time, and its
// results depend on the seed alone: no source of the toolkit reads a clock
// or seeds the generator from one.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace no_clock_test {

namespace {

TEST(ToolkitSources, ReadNoClock)
{
    const QDir folder(QStringLiteral(MT_TEST_DATA "/../../generators/common/functions"));
    const QStringList files =
        folder.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files);
    ASSERT_GE(files.size(), 10) << folder.absolutePath().toStdString();
    const char* const clockReads[] = {"QElapsedTimer", "QTime",     "QDateTime", "<chrono>",
                                      "<ctime>",       "std::time", "clock(",    "seedRandom("};
    for (const QString& name : files) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray source = file.readAll();
        for (const char* read : clockReads)
            EXPECT_FALSE(source.contains(read)) << name.toStdString() << " holds " << read;
    }
}

} // namespace

} // namespace no_clock_test
