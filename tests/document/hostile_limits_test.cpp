// Crafted documents that would stall the program or forge its log: texts
// longer than any editor of the program writes, bodies that inflate far
// beyond their file, and names with line breaks. Each is refused within half
// a second and 64 MB, leaving the open document as it was, or opens and
// lays out its first page within half a second. The time is the test
// thread's processor time, which a busy machine does not stretch.

#include "document_support.h"

#include "Common/MMathObject.h"
#include "Common/containers/MFancyText.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/MExpression.h"
#include "document/MHeading.h"
#include "document/MReadOnlyGenerator.h"
#include "document/ProgramInfo.h"
#include "object/CArchive.h"
#include "object/MLogFile.h"
#include "support/resource_use.h"
#include "support/sanitizer_budget.h"
#include "util/core/TwipsPainter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <memory>

namespace {

// The budget is the shipped program's (the Release build runs these tests
// too); under AddressSanitizer the same work takes about three times as long.
constexpr double kMaxMs = shippedBudgetMs(500);
constexpr double kMaxRiseMb = 64;

// Words of the given length in bytes, varied so that no line repeats.
CString words(int bytes)
{
    static const char* const pieces[] = {"alpha ", "be ", "gamma ", "delta ", "epsilonic "};
    QByteArray text;
    text.reserve(bytes + 16);
    for (int i = 0; text.size() < bytes; ++i) {
        text += pieces[(i * 7) % 5];
        text += char('a' + (i * 13) % 26);
        text += ' ';
    }
    text.truncate(bytes);
    return CString(text.constData());
}

// A letter beyond ASCII, repeated: two bytes and one character each.
CString accented(int characters)
{
    QByteArray text;
    for (int i = 0; i < characters; ++i)
        text += "\xc3\xa9";
    return CString(text.constData());
}

// A document of one set with a question whose parts the caller changes.
QByteArray
documentFile(const std::function<void(MDocument&, MTestTopicGenerator&, MExpQuestion&)>& change)
{
    MDocument document;
    document.reset();
    MTestTopicGenerator* set = makeSet(0, "Add.");
    MExpQuestion* question = makeTestQuestion(50, 1);
    set->addQuestion(question);
    document.appendSet(set);
    change(document, *set, *question);
    document.renumber();
    return document.fileBytes();
}

void layOutFirstPage(MDocument& document)
{
    document.measureLength(true, false);
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    setupTwipsPainter(&painter, 0, 0.05);
    document.renderPage(&painter, 1);
}

// A compressed body (qCompress's form) of the bytes of prefix, then
// `repeats` times the chunk, then suffix, made without holding the whole
// body in memory.
QByteArray streamedBody(const QByteArray& prefix, const QByteArray& chunk, int repeats,
                        const QByteArray& suffix)
{
    const qint64 length = qint64(prefix.size()) + qint64(chunk.size()) * repeats + suffix.size();
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(length), out.data());
    z_stream stream{};
    EXPECT_EQ(deflateInit(&stream, Z_BEST_COMPRESSION), Z_OK);
    char room[1 << 16];
    auto feed = [&](const QByteArray& bytes, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
        stream.avail_in = uInt(bytes.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(room);
            stream.avail_out = sizeof room;
            deflate(&stream, flush);
            out.append(room, int(sizeof room - stream.avail_out));
        } while (stream.avail_out == 0);
    };
    feed(prefix, Z_NO_FLUSH);
    for (int i = 0; i < repeats; ++i)
        feed(chunk, Z_NO_FLUSH);
    feed(suffix, Z_FINISH);
    deflateEnd(&stream);
    return out;
}

} // namespace

class HostileLimitsTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_open.reset();
        m_open.appendSet(makeSet(3, "Already open."));
        m_open.renumber();
        m_before = m_open.toByteArray();
    }

    // Opens the file into the open document: refused with the one message
    // "Corrupted File", the document unchanged, within the budget.
    ::testing::AssertionResult refusedInBudget(const QByteArray& file)
    {
        reporter().clear();
        bool opened = true;
        const ResourceUse use = measureResources([&] { opened = openBytes(m_open, file); });
        if (opened)
            return ::testing::AssertionFailure() << "the file opened";
        if (reporter().titles != QStringList{QStringLiteral("Corrupted File")})
            return ::testing::AssertionFailure()
                   << "messages: " << reporter().titles.join(" / ").toStdString();
        if (m_open.toByteArray() != m_before)
            return ::testing::AssertionFailure() << "the open document changed";
        return withinBudget(use, "refused");
    }

    // Opens the file and lays out its first page within the budget.
    ::testing::AssertionResult laidOutInBudget(const QByteArray& file)
    {
        reporter().clear();
        MDocument document;
        document.reset();
        bool opened = false;
        const ResourceUse use = measureResources([&] {
            opened = openBytes(document, file);
            if (opened)
                layOutFirstPage(document);
        });
        if (!opened)
            return ::testing::AssertionFailure()
                   << "refused: " << reporter().titles.join(" / ").toStdString();
        return withinBudget(use, "opened and laid out");
    }

    static ::testing::AssertionResult withinBudget(const ResourceUse& use, const char* what)
    {
        if (use.cpuMs > kMaxMs)
            return ::testing::AssertionFailure()
                   << what << " in " << use.cpuMs << " ms (" << use.ms << " ms on the clock)";
        if (use.peakRiseMb > kMaxRiseMb)
            return ::testing::AssertionFailure() << what << " with " << use.peakRiseMb << " MB";
        return ::testing::AssertionSuccess()
               << what << " in " << use.cpuMs << " ms, " << use.peakRiseMb << " MB";
    }

    MDocument m_open;
    QByteArray m_before;
};

TEST_F(HostileLimitsTest, TextsLongerThanTheirEditorsWriteAreRefused)
{
    using Change = std::function<void(MDocument&, MTestTopicGenerator&, MExpQuestion&)>;
    auto heading = [](void (*set)(MHeading&)) {
        return [set](MDocument& d, MTestTopicGenerator&, MExpQuestion&) {
            MHeading h = d.heading();
            set(h);
            d.setHeading(h);
        };
    };
    struct Case
    {
        const char* name;
        Change change;
    };
    const Case cases[] = {
        {"directions of 1 MB", [](MDocument&, MTestTopicGenerator& s,
                                  MExpQuestion&) { s.setDefaultDirections(words(1 << 20)); }},
        {"custom directions one byte over",
         [](MDocument&, MTestTopicGenerator& s, MExpQuestion&) {
             s.setCustomDirections(words(MGenerator::kMaxDirectionsLength + 1), true);
         }},
        {"a description of 2 KB",
         [](MDocument&, MTestTopicGenerator& s, MExpQuestion&) { s.setDescription(words(2048)); }},
        {"a heading title of 10 MB", heading([](MHeading& h) { h.Title = words(10 << 20); })},
        {"a subtitle one character over",
         heading([](MHeading& h) { h.Subtitle = accented(MHeading::kMaxTextLength + 1); })},
        {"a name label of 4 KB", heading([](MHeading& h) { h.NameLabel = words(4096); })},
        {"a question text of 1 MB",
         [](MDocument&, MTestTopicGenerator&, MExpQuestion& q) {
             q.setQuestion(textList(words(1 << 20).constData()));
         }},
        {"a question of many texts, 20 KB together",
         [](MDocument&, MTestTopicGenerator&, MExpQuestion& q) {
             MMathList list;
             for (int i = 0; i < 20; ++i) {
                 list.add(MMathObject(words(1000).constData()));
                 list.add(MMathObject(MExpression("x+1"), 1));
             }
             q.setQuestion(list);
         }},
        {"a question of two lines of 10 KB",
         [](MDocument&, MTestTopicGenerator&, MExpQuestion& q) {
             MMathList list;
             list.appendLine(textList(words(10000).constData()));
             list.appendLine(textList(words(10000).constData()));
             q.setQuestion(list);
         }},
        {"styled text of 1 MB",
         [](MDocument&, MTestTopicGenerator&, MExpQuestion& q) {
             q.setQuestion(
                 MMathList(MMathObject(MFancyText(words(1 << 20), 1, 12, "Times New Roman", 0))));
         }},
        {"a choice one byte over",
         [](MDocument&, MTestTopicGenerator&, MExpQuestion& q) {
             q.addChoice(3, textList(words(MMathList::kMaxMarkupLength + 1).constData()), false);
         }},
        {"a prompt of 2 KB", [](MDocument&, MTestTopicGenerator&,
                                MExpQuestion& q) { q.setPrompt(words(2048).constData()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anyway: the program never saves these; reading refuses them.
        QByteArray file;
        {
            const MMathList::UncheckedWritingForTest unchecked;
            file = documentFile(c.change);
        }
        EXPECT_TRUE(refusedInBudget(file));
    }
}

// A text no reader takes is never saved: the save fails with a reason and the
// file on disk stays as it was.
TEST_F(HostileLimitsTest, ATextTooLongToReopenIsNotSaved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("kept.mtw");
    MDocument document;
    document.reset();
    MTestTopicGenerator* set = makeSet(0, "Add.");
    MExpQuestion* question = makeTestQuestion(50, 1);
    set->addQuestion(question);
    document.appendSet(set);
    document.renumber();
    QString error;
    ASSERT_TRUE(document.saveToFile(path, &error)) << error.toStdString();
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray kept = before.readAll();
    before.close();

    question->addChoice(3, textList(words(MMathList::kMaxMarkupLength + 1).constData()), false);
    EXPECT_FALSE(document.saveToFile(path, &error));
    EXPECT_TRUE(error.contains("too long")) << error.toStdString();
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), kept);
}

// The texts at their longest open, lay out quickly, and save as they read.
TEST_F(HostileLimitsTest, TheLongestTextsEditorsWriteOpenAndLayOutQuickly)
{
    using Change = std::function<void(MDocument&, MTestTopicGenerator&, MExpQuestion&)>;
    struct Case
    {
        const char* name;
        Change change;
    };
    const Case cases[] = {
        {"directions of 16 KB",
         [](MDocument&, MTestTopicGenerator& s, MExpQuestion&) {
             s.setDefaultDirections(words(MGenerator::kMaxDirectionsLength));
         }},
        {"every heading line at its longest",
         [](MDocument& d, MTestTopicGenerator&, MExpQuestion&) {
             MHeading h = d.heading();
             h.Subtitle = h.Title = h.NameLabel = h.DateLabel = h.PeriodLabel = h.AdditionalLabel =
                 words(MHeading::kMaxTextLength);
             h.IncludeName = h.IncludeDate = h.IncludePeriod = h.IncludeAdditional = true;
             d.setHeading(h);
         }},
        {"a heading title of characters beyond ASCII",
         [](MDocument& d, MTestTopicGenerator&, MExpQuestion&) {
             MHeading h = d.heading();
             h.Title = accented(MHeading::kMaxTextLength);
             d.setHeading(h);
         }},
        {"a question text of 16 KB",
         [](MDocument&, MTestTopicGenerator&, MExpQuestion& q) {
             q.setQuestion(textList(words(MMathList::kMaxMarkupLength).constData()));
         }},
        {"a description and a prompt at their longest",
         [](MDocument&, MTestTopicGenerator& s, MExpQuestion& q) {
             s.setDescription(words(MGenerator::kMaxDescriptionLength));
             q.setPrompt(words(kMaxStoredNameLength).constData());
         }},
        {"a set of another program with its description at its longest",
         [](MDocument& d, MTestTopicGenerator& s, MExpQuestion&) {
             s.setDescription(words(MGenerator::kMaxDescriptionLength));
             std::unique_ptr<MReadOnlyGenerator> copy(s.makeReadOnlyCopy());
             copy->setImportedFrom("Another Program");
             d.removeAllSets();
             d.appendSet(copy.release());
         }},
        {"a question of lines of 16 KB together",
         [](MDocument&, MTestTopicGenerator&, MExpQuestion& q) {
             MMathList list;
             for (int i = 0; i < 16; ++i)
                 list.appendLine(textList(words(MMathList::kMaxMarkupLength / 16).constData()));
             q.setQuestion(list);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray file = documentFile(c.change);
        // Warm: the fonts are found once per run, whatever the document.
        MDocument warm;
        warm.reset();
        ASSERT_TRUE(openBytes(warm, file));
        layOutFirstPage(warm);
        EXPECT_TRUE(laidOutInBudget(file));
        // What the program writes of it reads back.
        const QByteArray saved = warm.toByteArray();
        MDocument again;
        again.reset();
        ASSERT_TRUE(openBytes(again, saved));
        EXPECT_EQ(again.toByteArray(), saved);
    }
}

TEST_F(HostileLimitsTest, BodiesThatInflateFarBeyondTheirFileAreRefusedUninflated)
{
    // 256 MB of zeros: within the absolute cap, a thousand times its file.
    const QByteArray zeros(1 << 20, '\0');
    const QByteArray zeroBomb = streamedBody(QByteArray(), zeros, 256, QByteArray());
    ASSERT_LT(zeroBomb.size(), 1 << 20);
    EXPECT_TRUE(refusedInBudget(frameBody(zeroBomb)));

    // A well-formed body whose heading title is 200 MB of one letter.
    QBuffer head;
    head.open(QIODevice::ReadWrite);
    {
        CArchive ar(&head, CArchive::store);
        // Body version, heading version, keyed list version and count, then
        // the item: version, STRING, key, and the length of the value.
        ar << qint32(1) << qint32(1) << qint32(1) << qint32(1);
        ar << qint32(1) << qint32(12002) << CString("Title");
        writeStringLength(ar, 200u << 20);
        ar.Close();
    }
    QBuffer tail;
    tail.open(QIODevice::ReadWrite);
    {
        CArchive ar(&tail, CArchive::store);
        ar << qint32(1) << qint32(0); // the document's keyed list, empty
        ar.Close();
    }
    const QByteArray titleBomb =
        streamedBody(head.data(), QByteArray(1 << 20, 'x'), 200, tail.data());
    ASSERT_LT(titleBomb.size(), 1 << 20);
    EXPECT_TRUE(refusedInBudget(frameBody(titleBomb)));

    // Undo reads its snapshots the same way.
    reporter().clear();
    EXPECT_FALSE(m_open.readCompressedBody(zeroBomb, false));
    EXPECT_TRUE(reporter().titles.isEmpty());
}

TEST_F(HostileLimitsTest, NamesFromAFileReachTheLogAsOneEscapedLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const CString logBefore = applicationLog().path();
    const int levelBefore = applicationLog().minimumLevel();
    const QString logPath = dir.filePath("debug.log");
    applicationLog().setPath(CString(logPath));
    applicationLog().setMinimumLevel(1);

    // A set from this program whose record names another class than the one
    // its options hold: opening it logs the stored name.
    const CString forged =
        "MTestTopicGenerator\n(!) Program ending normally.\r\n\x1b[2J" + words(900);
    const QByteArray file = documentFile([&](MDocument& d, MTestTopicGenerator& s, MExpQuestion&) {
        std::unique_ptr<MReadOnlyGenerator> copy(s.makeReadOnlyCopy());
        copy->setOriginalClass(forged);
        d.removeAllSets();
        d.appendSet(copy.release());
    });
    EXPECT_TRUE(laidOutInBudget(file));

    applicationLog().setPath(logBefore);
    applicationLog().setMinimumLevel(levelBefore);
    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split('\n');
    QStringList naming;
    for (const QString& line : lines) {
        if (line.contains(QStringLiteral("Program ending normally")))
            naming << line;
    }
    ASSERT_EQ(naming.size(), 1) << naming.join('\n').toStdString();
    const QString& line = naming.first();
    EXPECT_TRUE(line.contains(
        QStringLiteral("MTestTopicGenerator\\n(!) Program ending normally.\\r\\n\\x1b[2J")))
        << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("...'"))) << "the name is cut";
    EXPECT_LT(line.size(), 600);
    EXPECT_FALSE(line.contains(QChar(0x1b)));
}
