// The document file: its framing and body byte for byte, round trips with
// every set back in its own class, the older layouts, the messages of a
// refused file, and saving that never destroys the previous file.

#include "document_support.h"

#include "document/BodyCompression.h"
#include "document/MHeading.h"
#include "document/MMFCDocument.h"
#include "document/MPreferences.h"
#include "document/MReadOnlyGenerator.h"
#include "object/CArchive.h"
#include "object/MLogFile.h"
#include "object/MSerializeHelper.h"
#include "support/object_archive.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace document_file_test {

namespace {

// A document of two sets with its own heading and paper.
void fillDocument(MDocument& document)
{
    // Each setting differs from a plain document (A4, orientation 1, uneven margins, one column,
    // first number 3), so a round trip that dropped any of them would show.
    document.setPageSize(MDocument::kA4);
    document.setOrientation(1);
    document.setDesiredMargins(CRect(700, 600, 500, 400));
    document.setNumColumns(1);
    document.setStartNum(3);
    MHeading heading;
    heading.Title = "Quiz 4";
    heading.Subtitle = "Algebra";
    heading.IncludeName = true;
    heading.NameLabel = "Name";
    document.setHeading(heading);
    MTestTopicGenerator* a = makeSet(2, "Add.");
    // firstAddend is changed from the set's default so that reopening proves the set's own fields
    // were read back, not just its class.
    a->firstAddend = 21;
    document.appendSet(a);
    document.appendSet(makeSet(3, "Evaluate.", 10));
    document.renumber();
}

// The keyed list that follows the heading in a body: its item count.
qint32 bodyItemCount(const QByteArray& body)
{
    // QBuffer needs a non-const array, so the const body is copied before it is read.
    QByteArray copy(body);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    qint32 version = 0;
    ar >> version;
    MHeading heading;
    // The heading reads itself, so the archive is left just past it whatever its length, and the
    // next two values are the list's version and count.
    heading.Serialize(ar);
    qint32 listVersion = 0;
    qint32 count = 0;
    ar >> listVersion >> count;
    return count;
}

// Builds the bytes a keyed string item of the heading is expected to have: a fixed pair of 32-bit
// values, then the key and the value, each written by storeValue.
QByteArray stringItem(const char* key, const char* value)
{
    return RecordBytes().i32(1).i32(12002).bytes() + storeValue(CString(key)) +
           storeValue(CString(value));
}

// Written like stringItem, but with another second lead value and the number stored as a raw
// 32-bit value rather than through storeValue.
QByteArray intItem(const char* key, qint32 value)
{
    return RecordBytes().i32(1).i32(12001).bytes() + storeValue(CString(key)) +
           RecordBytes().i32(value).bytes();
}

// Written like the other items, but the flag takes one byte: 1 for true, 0 for false.
QByteArray boolItem(const char* key, bool value)
{
    return RecordBytes().i32(1).i32(12012).bytes() + storeValue(CString(key)) +
           RecordBytes().i8(value ? 1 : 0).bytes();
}

// A first-layout file: the sets, then the page and heading settings.
QByteArray firstLayout(CObList& sets, qint32 version)
{
    // The order matters: sets first, then the settings. TheFirstLayoutOpens expects them back as
    // first number 4, legal paper, the two heading texts, heading version 3 and margins 700, 800,
    // 900, 1000.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    sets.Serialize(ar);
    ar << version << qint32(4) << CSize(10000, 14000) << CSize(12240, 20160) << qint16(5)
       << qint16(2) << CString("First subtitle") << CString("First title") << qint32(3) << qint32(1)
       << qint32(0) << qint32(1) << qint32(1);
    ar << qint32(700) << qint32(800) << qint32(900) << qint32(1000);
    ar << qint32(360) << qint32(360) << qint32(360) << qint32(360);
    // The archive is closed before the buffer's bytes are taken, so everything it wrote is in
    // them.
    ar.Close();
    return buffer.data();
}

} // namespace

class DocumentFileTest : public DocumentTest
{
};

TEST_F(DocumentFileTest, TheFramingAndTheHeadingByteForByte)
{
    MDocument document;
    document.reset();
    fillDocument(document);
    const QByteArray file = document.fileBytes();
    const QByteArray header =
        QByteArray::fromHex("e6407a0067ca2f00c8637c005a493e000300000002000000");
    // The first 24 bytes are fixed for this document, so any change to the framing fails here.
    EXPECT_EQ(file.left(24), header);

    const FileParts parts = splitFile(file);
    // The stored checksum covers the compressed bytes, not the inflated body.
    EXPECT_EQ(parts.checksum,
              qChecksum(parts.compressedBody.constData(), uint(parts.compressedBody.size())));
    EXPECT_EQ(parts.compressedBody, qCompress(parts.body));
    // fileBytes holds ten items after the heading; toByteArray leaves out the save time, so it has
    // nine and compresses at level 9 instead of the default.
    EXPECT_EQ(bodyItemCount(parts.body), 10);
    const FileParts compact = splitFile(document.toByteArray());
    EXPECT_EQ(bodyItemCount(compact.body), 9) << "no save time";
    EXPECT_EQ(compact.compressedBody, qCompress(compact.body, 9));

    // The body opens with its version and the heading's record.
    const QByteArray heading =
        RecordBytes().i32(1).i32(1).i32(12).bytes() + stringItem("Subtitle", "Algebra") +
        stringItem("Title", "Quiz 4") + stringItem("NameLabel", "Name") +
        stringItem("DateLabel", "") + stringItem("PeriodLabel", "") +
        stringItem("AdditionalLabel", "") + intItem("Version", 0) + boolItem("IncludeName", true) +
        boolItem("IncludeDate", false) + boolItem("IncludePeriod", false) +
        boolItem("IncludeAdditional", false) + boolItem("IncludeVersion", false);
    // The heading record starts at offset 4, right after the body's 32-bit version 1 checked on
    // the next line.
    EXPECT_EQ(parts.body.mid(4, heading.size()), heading);
    EXPECT_EQ(parts.body.left(4), RecordBytes().i32(1).bytes());
}

TEST_F(DocumentFileTest, ASavedDocumentReopensWithEverySetInItsOwnClass)
{
    MDocument document;
    document.reset();
    fillDocument(document);
    MDocument opened;
    opened.reset();
    // On failure, everything the reporter collected is printed, so the reason for the refused open
    // is visible.
    ASSERT_TRUE(openBytes(opened, document.fileBytes()))
        << reporter().texts.join("\n").toStdString();
    EXPECT_TRUE(reporter().titles.isEmpty());
    EXPECT_EQ(reporter().notices, 0);
    ASSERT_EQ(opened.setCount(), 2);
    auto* first = dynamic_cast<MTestTopicGenerator*>(opened.setAt(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->firstAddend, 21);
    EXPECT_EQ(first->questionCount(), 2);
    EXPECT_NE(dynamic_cast<MTestTopicGenerator*>(opened.setAt(1)), nullptr);
    EXPECT_EQ(opened.pageSize(), MDocument::kA4);
    EXPECT_EQ(opened.orientation(), 1);
    EXPECT_EQ(opened.desiredMargins(), CRect(700, 600, 500, 400));
    EXPECT_EQ(opened.numColumns(), 1);
    EXPECT_EQ(opened.startNum(), 3);
    EXPECT_EQ(opened.heading(), document.heading());
    EXPECT_EQ(opened.setAt(1)->questionAt(2)->number(), 7);
    // Saved again, the same body (but for the time of saving).
    EXPECT_EQ(opened.toByteArray(), document.toByteArray());
}

TEST_F(DocumentFileTest, SetsThatCannotBeRebuiltStayReadOnlyWithTheNotice)
{
    MDocument document;
    document.reset();
    // The set names a class the program cannot build, so on reopening it can only come back
    // read-only.
    auto* foreign = new MReadOnlyGenerator();
    foreign->setImportedFrom("Another Program");
    foreign->setOriginalClass("MOtherGenerator");
    foreign->addQuestion(makeTestQuestion(1));
    document.appendSet(foreign);
    MDocument opened;
    opened.reset();
    ASSERT_TRUE(openBytes(opened, document.fileBytes()));
    // Exactly one notice is shown for the read-only set while the preference is on.
    EXPECT_EQ(reporter().notices, 1);
    ASSERT_EQ(opened.setCount(), 1);
    EXPECT_NE(dynamic_cast<MReadOnlyGenerator*>(opened.setAt(0)), nullptr);
    EXPECT_EQ(opened.setAt(0)->questionCount(), 1);

    // Cleared so that the count below covers only the second open, made with the notice preference
    // set to 0.
    reporter().clear();
    appContext().preferences().showReadOnlyNotice = 0;
    ASSERT_TRUE(openBytes(opened, document.fileBytes()));
    EXPECT_EQ(reporter().notices, 0);
}

TEST_F(DocumentFileTest, TheFirstLayoutOpens)
{
    CObList sets;
    MTestTopicGenerator* full = makeSet(2, "First.");
    full->firstAddend = 30;
    sets.AddTail(full);
    MTestTopicGenerator* other = makeSet(1, "Second.");
    sets.AddTail(other->makeReadOnlyCopy());
    // The copy is what went into the list, so the original is deleted here by hand.
    delete other;
    const QByteArray bytes = firstLayout(sets, 1);
    // The list owns the sets, so they are freed once their bytes have been taken.
    sets.deleteAll();

    MDocument opened;
    opened.reset();
    ASSERT_TRUE(openBytes(opened, bytes)) << reporter().texts.join("\n").toStdString();
    ASSERT_EQ(opened.setCount(), 2);
    EXPECT_EQ(dynamic_cast<MTestTopicGenerator*>(opened.setAt(0))->firstAddend, 30);
    EXPECT_NE(dynamic_cast<MTestTopicGenerator*>(opened.setAt(1)), nullptr) << "converted back";
    EXPECT_EQ(opened.startNum(), 4);
    EXPECT_EQ(opened.pageSize(), MDocument::kLegal);
    EXPECT_EQ(opened.orientation(), 1);
    EXPECT_EQ(opened.desiredMargins(), CRect(700, 800, 900, 1000));
    EXPECT_EQ(opened.heading().Title, "First title");
    EXPECT_EQ(opened.heading().Subtitle, "First subtitle");
    EXPECT_EQ(opened.heading().Version, 3);
    EXPECT_TRUE(opened.heading().IncludeName);
    EXPECT_FALSE(opened.heading().IncludeDate);
    // This layout stores no labels, so the name label falls back to the preference.
    EXPECT_EQ(opened.heading().NameLabel, appContext().preferences().nameLineLabel)
        << "the first layout has no labels";
    EXPECT_TRUE(reporter().titles.isEmpty());
}

TEST_F(DocumentFileTest, AFirstLayoutOfAnotherVersionIsNotThatLayout)
{
    CObList sets;
    sets.AddTail(makeSet(1, "First."));
    const QByteArray bytes = firstLayout(sets, 2);
    sets.deleteAll();
    MDocument document;
    document.reset();
    document.appendSet(makeSet(1, "Kept."));
    // Only version 1 is read as this layout; with 2 the file is refused as corrupted and the
    // document keeps its one existing set.
    EXPECT_FALSE(openBytes(document, bytes));
    EXPECT_EQ(reporter().titles, QStringList({"Corrupted File"}));
    EXPECT_EQ(document.setCount(), 1);
}

TEST_F(DocumentFileTest, TheSecondLayoutOpens)
{
    MMFCDocument old;
    old.startNum = 9;
    old.physicalPageSize = CSize(11906, 16838);
    old.orientation = 1;
    old.desiredMargins = CRect(400, 500, 600, 700);
    old.title = "Second title";
    old.nameLabel = "Student";
    old.dateLabel = "Day";
    old.includeAdditionalField = 1;
    old.additionalLabel = "Score";
    MTestTopicGenerator* set = makeSet(2, "Second.");
    set->firstAddend = 40;
    old.sets.AddTail(set);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive ar(&buffer, CArchive::store);
        // The old document class writes the second layout itself, so the bytes are exactly what
        // that layout looks like.
        ASSERT_TRUE(old.loadOrStore(ar, true, false));
        ar.Close();
    }
    MDocument opened;
    opened.reset();
    ASSERT_TRUE(openBytes(opened, buffer.data())) << reporter().texts.join("\n").toStdString();
    ASSERT_EQ(opened.setCount(), 1);
    EXPECT_EQ(dynamic_cast<MTestTopicGenerator*>(opened.setAt(0))->firstAddend, 40);
    EXPECT_EQ(opened.startNum(), 9);
    // These paper dimensions are expected to read back as A4.
    EXPECT_EQ(opened.pageSize(), MDocument::kA4);
    EXPECT_EQ(opened.orientation(), 0) << "16-bit code 1 is portrait";
    EXPECT_EQ(opened.desiredMargins(), CRect(400, 500, 600, 700));
    EXPECT_EQ(opened.heading().Title, "Second title");
    EXPECT_EQ(opened.heading().NameLabel, "Student");
    EXPECT_EQ(opened.heading().AdditionalLabel, "Score");
    EXPECT_TRUE(opened.heading().IncludeAdditional);
}

TEST_F(DocumentFileTest, RefusedFramingsGiveTheirMessages)
{
    MDocument source;
    source.reset();
    source.appendSet(makeSet(1, "A."));
    const FileParts parts = splitFile(source.fileBytes());
    struct Case
    {
        const char* name;
        QByteArray file;
        QString title;
        QString textContains;
    };
    QByteArray badChecksum = frameBody(parts.compressedBody);
    // Flips bit 0x20 of the fifth byte from the end, inside the compressed body, so the checksum
    // no longer matches.
    badChecksum[badChecksum.size() - 5] = char(badChecksum[badChecksum.size() - 5] ^ 0x20);
    QByteArray badMagic = source.fileBytes();
    // Changes the third byte of the 24-byte header, which the case expects to be refused as not a
    // valid file.
    badMagic[2] = 0x7b;
    const Case cases[] = {
        {"version 4", frameBody(parts.compressedBody, 4), "Unable to Open Assignment",
         "(Error D2-3 <-- 4)"},
        {"header count 1", frameBody(parts.compressedBody, 3, 1), "Corrupted File",
         "has been corrupted"},
        {"changed body byte", badChecksum, "Corrupted File", "has been corrupted"},
        {"bad magic", badMagic, "Corrupted File", "does not appear to be a valid"},
        {"empty file", QByteArray(), "Corrupted File", "has been corrupted"},
    };
    for (const Case& c : cases) {
        reporter().clear();
        MDocument document;
        document.reset();
        document.appendSet(makeSet(2, "Kept."));
        EXPECT_FALSE(openBytes(document, c.file)) << c.name;
        ASSERT_EQ(reporter().titles.size(), 1) << c.name;
        EXPECT_EQ(reporter().titles.first(), c.title) << c.name;
        EXPECT_TRUE(reporter().texts.first().contains(c.textContains))
            << c.name << ": " << reporter().texts.first().toStdString();
        EXPECT_EQ(document.setCount(), 1) << c.name;
        EXPECT_EQ(document.setAt(0)->questionCount(), 2) << c.name;
    }

    // Five header bytes: the three after the checksum are skipped.
    reporter().clear();
    MDocument document;
    document.reset();
    // A header count of 5 is accepted: the three bytes after the checksum ("xyz") are skipped and
    // the body still opens.
    EXPECT_TRUE(openBytes(document, frameBody(parts.compressedBody, 3, 5, "xyz")));
    EXPECT_TRUE(reporter().titles.isEmpty());
    EXPECT_EQ(document.setCount(), 1);
}

TEST_F(DocumentFileTest, ADamagedFilesMessageNamesTheFile)
{
    MDocument source;
    source.reset();
    source.appendSet(makeSet(1, "A."));
    const QByteArray good = source.fileBytes();
    QByteArray badChecksum = good;
    badChecksum[badChecksum.size() - 5] = char(badChecksum[badChecksum.size() - 5] ^ 0x20);
    QByteArray badMagic = good;
    badMagic[2] = 0x7b;
    // The length is given explicitly because the literal has embedded NUL bytes, which would end a
    // plain C-string copy early.
    const QByteArray notZlib = frameBody(QByteArray("\0\0\0\x10not a zlib stream", 21));
    // Body version 1, then a heading cut short.
    const QByteArray badBody = frameBody(qCompress(QByteArray("\x01\0\0\0\x01\0", 6)));
    const struct
    {
        const char* name;
        QByteArray file;
    } cases[] = {{"changed body byte", badChecksum},
                 {"bad magic", badMagic},
                 {"cut short", good.left(30)},
                 {"body that does not inflate", notZlib},
                 {"damaged body", badBody}};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The name has a space, so the check at 496 proves the whole native path is put into the
    // message.
    const QString path = dir.filePath("quiz 7.qd-trv");
    for (const auto& c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.file);
        file.close();
        reporter().clear();
        MDocument document;
        document.reset();
        EXPECT_FALSE(document.loadFromFile(path)) << c.name;
        ASSERT_EQ(reporter().titles, QStringList({"Corrupted File"})) << c.name;
        EXPECT_TRUE(reporter().texts.first().contains(QDir::toNativeSeparators(path)))
            << c.name << ": " << reporter().texts.first().toStdString();
    }
    // From memory there is no name to give.
    reporter().clear();
    MDocument document;
    document.reset();
    // Opened from memory, the message has no file name and starts with the generic sentence.
    EXPECT_FALSE(openBytes(document, badChecksum));
    ASSERT_EQ(reporter().texts.size(), 1);
    EXPECT_TRUE(reporter().texts.first().startsWith("The assignment you are trying to open"));
}

TEST_F(DocumentFileTest, OpeningAGoodFileLogsNoWarning)
{
    // The older layouts' reader is tried first on every file; finding the
    // current layout is no failure.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MDocument source;
    source.reset();
    fillDocument(source);
    const QString current = dir.filePath("current.qd-trv");
    ASSERT_TRUE(source.saveToFile(current));
    MMFCDocument old;
    old.sets.AddTail(makeSet(2, "Second."));
    const QString second = dir.filePath("second.qd-trv");
    {
        QFile file(second);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        CArchive ar(&file, CArchive::store);
        ASSERT_TRUE(old.loadOrStore(ar, true, false));
        ar.Close();
    }

    // The log path is saved and restored at 543 so that later tests log to their usual place.
    const CString before = applicationLog().path();
    const QString logPath = dir.filePath("open.log");
    applicationLog().setPath(CString(logPath));
    for (const QString& path : {current, second}) {
        MDocument opened;
        opened.reset();
        // Both the current and the second layout must open from disk without a warning, even
        // though the older layouts' reader is tried first.
        EXPECT_TRUE(opened.loadFromFile(path)) << path.toStdString();
        EXPECT_GE(opened.setCount(), 1);
    }
    const QByteArray bytes = source.fileBytes();
    MDocument fromMemory;
    fromMemory.reset();
    EXPECT_TRUE(openBytes(fromMemory, bytes));
    applicationLog().setPath(before);

    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll()).split('\n');
    // Two file opens produce at least two such lines; the open from memory is not counted.
    EXPECT_TRUE(lines.filter("Loading from file").size() >= 2) << "the opens were logged";
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains("(W) ") || line.contains("(!) ")) << line.toStdString();
    EXPECT_TRUE(reporter().titles.isEmpty());
}

TEST_F(DocumentFileTest, ABodyOfANewerVersionIsRefusedQuietlyWhenAsked)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive ar(&buffer, CArchive::store);
        // A body that holds only version 2, newer than the version 1 this document writes.
        ar << qint32(2);
        ar.Close();
    }
    MDocument document;
    document.reset();
    // With false, the refusal reports nothing; with true, exactly one message is shown, naming
    // both versions.
    EXPECT_FALSE(document.readBody(buffer.data(), false));
    EXPECT_TRUE(reporter().titles.isEmpty());
    EXPECT_FALSE(document.readBody(buffer.data(), true));
    ASSERT_EQ(reporter().texts.size(), 1);
    EXPECT_TRUE(reporter().texts.first().contains("(1 loading 2)"));
    EXPECT_EQ(reporter().titles.first(), "Unable to Open Assignment");
}

TEST_F(DocumentFileTest, SavingNeverDestroysThePreviousFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("worksheet.qd-trv");
    MDocument document;
    document.reset();
    document.appendSet(makeSet(2, "A."));
    ASSERT_TRUE(document.saveToFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // A set whose record fails to write: the save fails, the file stays.
    auto* failing = makeSet(1, "B.");
    // This set fails while its record is being written, so the save fails partway through.
    failing->failWhenStored = true;
    document.appendSet(failing);
    EXPECT_FALSE(document.saveToFile(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file on disk still holds the bytes of the earlier successful save.
    EXPECT_EQ(file.readAll(), before);
    file.close();
    // A failed save leaves no compressed body behind.
    EXPECT_TRUE(document.compressedBody().isEmpty());

    // A path through folders that do not exist fails instead of creating them.
    EXPECT_FALSE(document.saveToFile(dir.filePath("missing/folder/worksheet.qd-trv")));

    MDocument opened;
    opened.reset();
    ASSERT_TRUE(opened.loadFromFile(path));
    EXPECT_EQ(opened.setCount(), 1);
    // A file that does not exist fails to load.
    EXPECT_FALSE(opened.loadFromFile(dir.filePath("absent.qd-trv")));
}

TEST(BodyCompression, InflatesOnlyToTheDeclaredLength)
{
    const QByteArray body(5000, 'a');
    const QByteArray compressed = qCompress(body);
    QByteArray out;
    ASSERT_TRUE(bodyCompression::inflate(compressed, out, 1 << 20));
    EXPECT_EQ(out, body);

    QByteArray longer = compressed;
    // qCompress starts with a big-endian 32-bit length, so byte 3 is its low byte: 5000 is 0x1388,
    // and 0x88 minus 1 declares 4999.
    longer[3] = char(quint8(longer[3]) - 1); // declares 4999
    EXPECT_FALSE(bodyCompression::inflate(longer, out, 1 << 20));
    QByteArray shorter = compressed;
    // Declaring 5001 bytes fails because the stream inflates to only 5000.
    shorter[3] = char(quint8(shorter[3]) + 1);
    EXPECT_FALSE(bodyCompression::inflate(shorter, out, 1 << 20));
    // A cap of 4999 is below the 5000 declared bytes, so the body is refused.
    EXPECT_FALSE(bodyCompression::inflate(compressed, out, 4999)) << "over the cap";
    QByteArray huge = compressed;
    // The top length byte 0xFF declares a length above 0xFF000000 bytes, which is refused under
    // kMaxBodyLength.
    huge[0] = char(0xFF);
    EXPECT_FALSE(bodyCompression::inflate(huge, out, MDocument::kMaxBodyLength));
    // A stream with its last three bytes cut off is refused.
    EXPECT_FALSE(bodyCompression::inflate(compressed.left(compressed.size() - 3), out, 1 << 20));
    // Three bytes are too short even to hold the length prefix.
    EXPECT_FALSE(bodyCompression::inflate("abc", out, 1 << 20));
    // An empty body inflates to nothing, even under a cap of 10.
    EXPECT_TRUE(bodyCompression::inflate(qCompress(QByteArray()), out, 10));
    EXPECT_TRUE(out.isEmpty());
}

} // namespace document_file_test
