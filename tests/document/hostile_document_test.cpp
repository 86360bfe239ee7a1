// Hostile documents, deterministically: truncated and bit-flipped files and
// bodies, newer versions of every record, huge counts and lengths, objects
// of the wrong class and values out of range. Every one is refused with one
// message and leaves the open document as it was, or opens cleanly.

#include "document_support.h"

#include "document/MHeading.h"
#include "document/MMFCDocument.h"
#include "document/MPreferences.h"
#include "document/MReadOnlyGenerator.h"
#include "object/CArchive.h"
#include "object/MSerializeHelper.h"
#include "support/object_archive.h"

#include <QBuffer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace hostile_document_test {

namespace {

// A document with a set whose question is easy to find in the body: its
// trailing space is 4321 and its last choice is the text "QQQQ".
void fillMarked(MDocument& document)
{
    auto* set = makeSet(2, "Marked.");
    MExpQuestion* q = makeTestQuestion(50, 1);
    q->setSpaceTrailing(4321);
    q->addChoice(4, textList("QQQQ"), false);
    set->addQuestion(q);
    document.appendSet(set);
    document.appendSet(makeSet(1, "Other.", 70));
}

// A body written by hand: its version, a heading, and a keyed list whose
// items the caller adds.
QByteArray handBody(const std::function<void(MSerializeHelper&)>& items, qint32 version = 1)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    ar << version;
    MHeading heading;
    heading.Title = "Hand made";
    heading.Serialize(ar);
    MSerializeHelper helper;
    items(helper);
    helper.store(ar);
    ar.Close();
    return buffer.data();
}

QByteArray fileOfBody(const QByteArray& body)
{
    return frameBody(qCompress(body));
}

// The body as a program of the given version would have saved it: its
// "ProductVersion" says so (a version as long as this program's).
QByteArray savedBy(QByteArray body, const QByteArray& version)
{
    const int name = body.lastIndexOf("ProductVersion");
    const int at = body.indexOf("2.52", name);
    EXPECT_GT(name, 0);
    EXPECT_GT(at, name);
    EXPECT_EQ(version.size(), 4);
    if (name > 0 && at > name)
        body.replace(at, 4, version);
    return body;
}

// The state of the open document as saving would write it.
QByteArray state(MDocument& document)
{
    return document.toByteArray();
}

class Guard
{
public:
    explicit Guard(MDocument& document)
        : m_document(document), m_before(state(document)), m_original(document.fileBytes())
    {
        reporter().clear();
    }
    // Opens the bytes; a refusal must come with exactly one message and
    // leave the document as it was.
    ::testing::AssertionResult refused(const QByteArray& bytes, const char* expectedTitle)
    {
        reporter().clear();
        if (openBytes(m_document, bytes))
            return ::testing::AssertionFailure() << "the file opened";
        if (reporter().titles.size() != 1)
            return ::testing::AssertionFailure()
                   << reporter().titles.size()
                   << " messages: " << reporter().titles.join(" / ").toStdString();
        if (expectedTitle && reporter().titles.first() != expectedTitle)
            return ::testing::AssertionFailure()
                   << "title " << reporter().titles.first().toStdString() << ": "
                   << reporter().texts.first().toStdString();
        if (state(m_document) != m_before)
            return ::testing::AssertionFailure() << "the open document changed";
        return ::testing::AssertionSuccess();
    }
    // Either refused as above, or opened without a warning; then the
    // document is reset to what it was.
    ::testing::AssertionResult harmless(const QByteArray& bytes)
    {
        reporter().clear();
        if (openBytes(m_document, bytes)) {
            if (!reporter().titles.isEmpty())
                return ::testing::AssertionFailure() << "opened with a warning";
            // Back to what was open before.
            EXPECT_TRUE(openBytes(m_document, m_original));
            return ::testing::AssertionSuccess();
        }
        if (reporter().titles.size() != 1)
            return ::testing::AssertionFailure() << reporter().titles.size() << " messages";
        if (state(m_document) != m_before)
            return ::testing::AssertionFailure() << "the open document changed";
        return ::testing::AssertionSuccess();
    }

private:
    MDocument& m_document;
    QByteArray m_before;
    QByteArray m_original;
};

} // namespace

class HostileDocumentTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_open.reset();
        m_open.appendSet(makeSet(3, "Already open."));
        m_open.renumber();
        MDocument source;
        source.reset();
        fillMarked(source);
        m_file = source.fileBytes();
        m_body = splitFile(m_file).body;
        ASSERT_FALSE(m_body.isEmpty());
    }

    MDocument m_open;
    QByteArray m_file;
    QByteArray m_body;
};

TEST_F(HostileDocumentTest, TruncatedFilesAndBodies)
{
    Guard guard(m_open);
    for (int n = 0; n < m_file.size(); n += 3)
        EXPECT_TRUE(guard.refused(m_file.left(n), "Corrupted File")) << "file cut at " << n;
    for (int n = 0; n < m_body.size(); n += 5)
        EXPECT_TRUE(guard.refused(fileOfBody(m_body.left(n)), "Corrupted File"))
            << "body cut at " << n;
}

// A file of the older keyed layout shares the magic numbers with today's;
// cut short, the older reader refuses it quietly and the framing reader
// meets its serial version 1. That is damage, not a file of a newer version,
// while a file that really is newer keeps saying so.
TEST_F(HostileDocumentTest, ACutFileIsDamagedAndANewerOneStaysNewer)
{
    MMFCDocument old;
    old.title = "Older layout";
    old.sets.AddTail(makeSet(2, "Older."));
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive ar(&buffer, CArchive::store);
        ASSERT_TRUE(old.loadOrStore(ar, true, false));
        ar.Close();
    }
    const QByteArray older = buffer.data();
    ASSERT_GT(older.size(), 200);
    ASSERT_TRUE(openBytes(m_open, older)) << "the whole file opens";
    m_open.reset();
    m_open.appendSet(makeSet(3, "Already open."));
    m_open.renumber();

    Guard guard(m_open);
    const QString newer = QStringLiteral("saved with a newer version");
    struct Cut
    {
        const char* name;
        QByteArray bytes;
    };
    const Cut cuts[] = {
        {"older layout, after its version", older.left(20)},
        {"older layout, in the keyed list's head", older.left(26)},
        {"older layout, in its first set", older.left(60)},
        {"older layout, halfway", older.left(older.size() / 2)},
        {"older layout, one byte short", older.left(older.size() - 1)},
        {"current layout, in the header", m_file.left(22)},
        {"current layout, in the body", m_file.left(m_file.size() / 2)},
        {"current layout, one byte short", m_file.left(m_file.size() - 1)},
    };
    for (const Cut& cut : cuts) {
        EXPECT_TRUE(guard.refused(cut.bytes, "Corrupted File")) << cut.name;
        ASSERT_EQ(reporter().texts.size(), 1) << cut.name;
        EXPECT_TRUE(reporter().texts.first().contains("has been corrupted"))
            << cut.name << ": " << reporter().texts.first().toStdString();
        EXPECT_FALSE(reporter().texts.first().contains(newer)) << cut.name;
    }

    const QByteArray compressed = splitFile(m_file).compressedBody;
    EXPECT_TRUE(guard.refused(frameBody(compressed, 4), "Unable to Open Assignment"));
    EXPECT_TRUE(reporter().texts.first().contains(newer));
    QByteArray body = m_body;
    body[0] = 2;
    EXPECT_TRUE(guard.refused(fileOfBody(body), "Unable to Open Assignment"));
    EXPECT_TRUE(reporter().texts.first().contains(newer));
}

TEST_F(HostileDocumentTest, FlippedBitsInFilesAndBodies)
{
    Guard guard(m_open);
    for (int i = 0; i < m_file.size(); i += 5) {
        QByteArray damaged = m_file;
        damaged[i] = char(damaged[i] ^ (1 << (i % 8)));
        EXPECT_TRUE(guard.harmless(damaged)) << "file byte " << i;
    }
    for (int i = 0; i < m_body.size(); i += 7) {
        QByteArray damaged = m_body;
        damaged[i] = char(damaged[i] ^ (1 << (i % 8)));
        EXPECT_TRUE(guard.harmless(fileOfBody(damaged))) << "body byte " << i;
    }
}

// A record of a later version is a later program's when the body says a
// later program saved it; in a body of this version it is damage.
TEST_F(HostileDocumentTest, NewerVersionsOfEveryRecord)
{
    Guard guard(m_open);
    const QByteArray compressed = splitFile(m_file).compressedBody;
    EXPECT_TRUE(guard.refused(frameBody(compressed, 4), "Unable to Open Assignment"));

    QByteArray body = m_body;
    body[0] = 2;
    EXPECT_TRUE(guard.refused(fileOfBody(body), "Unable to Open Assignment"));

    // The read-only set's base record: schema 3, a keyed list of 7 items.
    const int set = m_body.indexOf(RecordBytes().i32(3).i32(1).i32(7).bytes());
    ASSERT_GT(set, 0);
    // The marked question's record: schema 4, trailing space 4321.
    const int question = m_body.indexOf(RecordBytes().i32(4).i32(4321).bytes());
    ASSERT_GT(question, 0);
    const struct
    {
        const char* name;
        int at;
        char version;
    } records[] = {
        {"the set's record", set, 4},
        {"the question's record", question, 5},
        {"the heading", 4, 2},
    };
    for (const auto& record : records) {
        body = m_body;
        body[record.at] = record.version;
        EXPECT_TRUE(guard.refused(fileOfBody(savedBy(body, "2.53")), "Unable to Open Assignment"))
            << record.name;
        EXPECT_TRUE(guard.refused(fileOfBody(body), "Corrupted File")) << record.name;
        EXPECT_TRUE(guard.refused(fileOfBody(savedBy(body, "2.51")), "Corrupted File"))
            << record.name;
    }
}

// Only a file whose own version is newer than this program is said to be
// from a newer version, with the advice to update; any other file that does
// not read is damaged, and updating would not help.
TEST_F(HostileDocumentTest, OnlyAFileThatSaysSoIsFromANewerVersion)
{
    Guard guard(m_open);
    const QByteArray compressed = splitFile(m_file).compressedBody;
    // Counts set to extreme values in the body, which keeps a right
    // checksum: the keyed list of the read-only set and the body's own.
    const int setList = m_body.indexOf(RecordBytes().i32(3).i32(1).i32(7).bytes()) + 8;
    ASSERT_GT(setList, 8);
    const int bodyList =
        m_body.indexOf(
            RecordBytes().i32(1).i32(10).i32(1).i32(MSerializableData::typeObject).bytes()) +
        4;
    ASSERT_GT(bodyList, 4);
    const auto withCount = [this](int at, qint32 count) {
        QByteArray body = m_body;
        qToLittleEndian<qint32>(count, body.data() + at);
        return fileOfBody(body);
    };
    QByteArray badMagic = m_file;
    badMagic[1] = char(badMagic[1] ^ 0x10);
    QByteArray newerBody = m_body;
    newerBody[0] = 2;

    const struct
    {
        const char* name;
        QByteArray file;
        bool newer;
    } cases[] = {
        {"cut in the header", m_file.left(22), false},
        {"cut in the body", m_file.left(m_file.size() / 2), false},
        {"header of 0 bytes", frameBody(compressed, 3, 0), false},
        {"header of 1 byte", frameBody(compressed, 3, 1), false},
        {"set's list count -1", withCount(setList, -1), false},
        {"set's list count 0", withCount(setList, 0), false},
        {"set's list count huge", withCount(setList, 0x7FFFFFFF), false},
        {"body's list count -1", withCount(bodyList, -1), false},
        {"body's list count huge", withCount(bodyList, 0x7FFFFFFF), false},
        {"no magic numbers", badMagic, false},
        {"file version 4", frameBody(compressed, 4), true},
        {"body version 2", fileOfBody(newerBody), true},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(guard.refused(c.file, c.newer ? "Unable to Open Assignment" : "Corrupted File"))
            << c.name;
        ASSERT_EQ(reporter().texts.size(), 1) << c.name;
        const QString text = reporter().texts.first();
        EXPECT_EQ(text.contains("newer version"), c.newer) << c.name << ": " << text.toStdString();
        EXPECT_EQ(text.contains("update your software"), c.newer)
            << c.name << ": " << text.toStdString();
    }
}

TEST_F(HostileDocumentTest, HugeCountsAndLengths)
{
    Guard guard(m_open);
    const QByteArray compressed = splitFile(m_file).compressedBody;
    EXPECT_TRUE(guard.refused(frameBody(compressed, 3, 0xFFFFFFFFu), "Corrupted File"));
    EXPECT_TRUE(guard.refused(frameBody(compressed, 3, 100000), "Corrupted File"));

    QByteArray fourGiB = compressed;
    fourGiB[0] = fourGiB[1] = fourGiB[2] = fourGiB[3] = char(0xFF);
    EXPECT_TRUE(guard.refused(frameBody(fourGiB), "Corrupted File"));

    QByteArray past = compressed;
    qToBigEndian<quint32>(quint32(m_body.size() - 10), past.data());
    EXPECT_TRUE(guard.refused(frameBody(past), "Corrupted File")) << "inflates past its length";
    QByteArray shortOf = compressed;
    qToBigEndian<quint32>(quint32(m_body.size() + 10), shortOf.data());
    EXPECT_TRUE(guard.refused(frameBody(shortOf), "Corrupted File"));

    QByteArray notZlib = RecordBytes().i32(0).bytes() + QByteArray(40, 'z');
    qToBigEndian<quint32>(40, notZlib.data());
    EXPECT_TRUE(guard.refused(frameBody(notZlib), "Corrupted File"));

    // The body's length field beyond the file.
    QByteArray longer = m_file;
    const qint32 huge = qToLittleEndian<qint32>(0x7FFFFFFF);
    longer.replace(26, 4, reinterpret_cast<const char*>(&huge), 4);
    EXPECT_TRUE(guard.refused(longer, "Corrupted File"));
}

TEST_F(HostileDocumentTest, ObjectsOfTheWrongClass)
{
    Guard guard(m_open);
    MMathList expression = mathList("x^2+1");
    EXPECT_TRUE(guard.refused(fileOfBody(handBody([&](MSerializeHelper& h) {
                                  h.addObject("GenericList", &expression, false, false);
                              })),
                              "Corrupted File"))
        << "an expression where the list belongs";

    CObList withExpression;
    withExpression.AddTail(&expression);
    EXPECT_TRUE(guard.refused(fileOfBody(handBody([&](MSerializeHelper& h) {
                                  h.addObject("GenericList", &withExpression, false, false);
                              })),
                              "Corrupted File"))
        << "an expression where a set belongs";
    withExpression.RemoveAll();

    // A full set where only read-only copies belong.
    std::unique_ptr<MTestTopicGenerator> full(makeSet(1, "Full."));
    CObList withFullSet;
    withFullSet.AddTail(full.get());
    EXPECT_TRUE(guard.refused(fileOfBody(handBody([&](MSerializeHelper& h) {
                                  h.addObject("GenericList", &withFullSet, false, false);
                              })),
                              "Corrupted File"));
    withFullSet.RemoveAll();

    // The marked question's answer index 9 (after its last choice's text
    // and the five text attributes).
    const int marker = m_body.indexOf("QQQQ");
    ASSERT_GT(marker, 0);
    QByteArray body = m_body;
    qToLittleEndian<qint32>(9, body.data() + marker + 4 + 20);
    EXPECT_TRUE(guard.refused(fileOfBody(body), "Corrupted File")) << "answer index 9";

    // No list at all is an empty document, and opens.
    reporter().clear();
    MDocument empty;
    empty.reset();
    EXPECT_TRUE(openBytes(empty, fileOfBody(handBody([](MSerializeHelper&) {}))));
    EXPECT_EQ(empty.setCount(), 0);
    EXPECT_EQ(empty.heading().Title, "Hand made");
}

TEST_F(HostileDocumentTest, PageSettingsOutOfRange)
{
    Guard guard(m_open);
    struct Case
    {
        const char* name;
        std::function<void(MSerializeHelper&)> items;
    };
    const Case cases[] = {
        {"three columns", [](MSerializeHelper& h) { h.addInt("NumColumns", 3); }},
        {"no columns", [](MSerializeHelper& h) { h.addInt("NumColumns", 0); }},
        {"orientation 2", [](MSerializeHelper& h) { h.addInt("Orientation", 2); }},
        {"paper 999", [](MSerializeHelper& h) { h.addInt("PageSize", 999); }},
        {"paper -1", [](MSerializeHelper& h) { h.addInt("PageSize", -1); }},
        {"negative margin",
         [](MSerializeHelper& h) { h.addRect("DesiredMargins", CRect(-5, 0, 0, 0)); }},
        {"margins wider than the page",
         [](MSerializeHelper& h) { h.addRect("DesiredMargins", CRect(7000, 0, 7000, 0)); }},
        {"huge margins",
         [](MSerializeHelper& h) { h.addRect("DesiredMargins", CRect(0, 0x7FFFFFFF, 0, 0)); }},
        {"start number 2^31 - 1", [](MSerializeHelper& h) { h.addInt("StartNum", 0x7FFFFFFF); }},
        {"negative start number", [](MSerializeHelper& h) { h.addInt("StartNum", -3); }},
    };
    for (const Case& c : cases) {
        // A key found twice reads its first item: the damaged one.
        const QByteArray body = handBody([&](MSerializeHelper& h) {
            c.items(h);
            h.addInt("PageSize", MDocument::kLetter);
            h.addInt("NumColumns", 2);
            h.addInt("Orientation", 0);
        });
        EXPECT_TRUE(guard.refused(fileOfBody(body), "Corrupted File")) << c.name;
    }
}

TEST_F(HostileDocumentTest, UndoOfAFailingSnapshotLeavesTheDocument)
{
    MDocument& document = appContext().document();
    document.appendSet(makeSet(2, "Live."));
    const QByteArray before = document.toByteArray();
    QByteArray body = m_body;
    body[0] = 2;
    EXPECT_FALSE(document.readCompressedBody(qCompress(body), false));
    EXPECT_EQ(document.toByteArray(), before);
    EXPECT_TRUE(reporter().titles.isEmpty());
}

} // namespace hostile_document_test
