// The options record every topic family stores: the byte form of each field
// kind, versions and the fields a later version added, damaged records
// refused whole, the normalising rules for texts, and the topic base on the
// record (option bytes without touching the set, copies and draws without a
// dialog).

#include "record_topics.h"

#include "document/MOptionsRecord.h"
#include "document/MQuestion.h"
#include "document/MReadOnlyGenerator.h"
#include "object/CPtrList.h"
#include "object/MException.h"
#include "util/core/Random.h"

#include "support/cpu_time.h"
#include "support/object_archive.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace options_record_test {

namespace {

QByteArray text(const QByteArray& bytes)
{
    return QByteArray(1, char(bytes.size())) + bytes;
}

QByteArray byte(int b)
{
    return QByteArray(1, char(b));
}

QByteArray i32(qint32 v)
{
    return RecordBytes().i32(v).bytes();
}

template <class Record> QByteArray bytesOf(const Record& record, qint32 multipleChoice = 0)
{
    return optionsRecordBytes(multipleChoice, record);
}

} // namespace

TEST(OptionsRecord, EachFieldKindHasItsBytes)
{
    MFlagsTestRecord flags;
    flags.terms = 0x01020304;
    flags.negatives = true;
    flags.kind = -2;
    flags.blankGraph = false;
    EXPECT_EQ(bytesOf(flags, 1).toHex(), (i32(1) + i32(1) + QByteArray::fromHex("04030201") +
                                          byte(1) + QByteArray::fromHex("feffffff") + byte(0))
                                             .toHex());

    struct Case
    {
        const char* name;
        CString range;
        QByteArray stored;
    };
    const QByteArray long300(300, 'x');
    const Case cases[] = {
        {"empty", "", byte(0)},
        {"one byte of length", "12", text("12")},
        {"254 bytes: still one byte of length", CString(QByteArray(254, 'y').constData()),
         byte(254) + QByteArray(254, 'y')},
        {"255 and more: 0xFF then 16 bits", CString(long300.constData()),
         QByteArray::fromHex("ff2c01") + long300},
        {"UTF-8 as it is", "\xC2\xBD", text("\xC2\xBD")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MTextTestRecord record;
        record.complexity = 1;
        record.range = c.range;
        record.blankGraph = true;
        record.functionGraph = false;
        const QByteArray expected = i32(2) + i32(0) + i32(1) + c.stored + byte(1) + byte(0);
        EXPECT_EQ(bytesOf(record).toHex(), expected.toHex());
        // What is written reads back as it was (no normalising here: the
        // range text is checked by the topic, below).
        QByteArray copy(expected);
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        EXPECT_EQ(readOptionsVersion(ar, 2), 2);
        qint32 choice = 0, complexity = 0;
        CString range;
        bool blank = false, function = true;
        ar >> choice >> complexity >> range >> blank >> function;
        EXPECT_EQ(range, c.range);
        EXPECT_EQ(ar.bytesLeft(), 0);
    }
}

TEST(OptionsRecord, VersionsAndTheFieldsOfLaterVersions)
{
    struct Case
    {
        const char* name;
        QByteArray stored;
        MTextTestRecord read;
        qint32 multipleChoice;
    };
    auto record = [](int complexity, const char* range, bool blank, bool function) {
        MTextTestRecord r;
        r.complexity = complexity;
        r.range = range;
        r.blankGraph = blank;
        r.functionGraph = function;
        return r;
    };
    const Case cases[] = {
        {"version 2 reads its last byte", i32(2) + i32(1) + i32(1) + text("7") + byte(0) + byte(1),
         record(1, "7", false, true), 1},
        {"version 1 has no last byte: the function graph follows the blank graph",
         i32(1) + i32(0) + i32(0) + text("9") + byte(1), record(0, "9", true, true), 0},
        {"version 0 reads as version 1", i32(0) + i32(0) + i32(0) + text("9") + byte(0),
         record(0, "9", false, false), 0},
        {"a byte other than 0 is true; a flag other than 0 is multiple choice",
         i32(2) + i32(-5) + i32(0) + text("3") + byte(0x80) + byte(7), record(0, "3", true, true),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MTextTestRecord read;
        qint32 choice = -1;
        ASSERT_TRUE(readOptionsRecordBytes(c.stored, choice, read));
        EXPECT_TRUE(read == c.read);
        EXPECT_EQ(choice, c.multipleChoice);
        // Written back whole, as the newest version.
        const QByteArray again = bytesOf(read, choice);
        EXPECT_EQ(again.left(4).toHex(), i32(2).toHex());
        MTextTestRecord twice;
        ASSERT_TRUE(readOptionsRecordBytes(again, choice, twice));
        EXPECT_TRUE(twice == read);
    }
}

// Every damaged form is refused, and the record and flag passed in keep
// their values.
TEST(OptionsRecord, DamagedRecordsAreRefusedWhole)
{
    MTextTestRecord sample;
    sample.complexity = 1;
    sample.range = "12";
    sample.blankGraph = true;
    const QByteArray good = bytesOf(sample, 1);

    std::vector<std::pair<std::string, QByteArray>> damaged;
    for (int cut = 0; cut < good.size(); ++cut)
        damaged.emplace_back("cut to " + std::to_string(cut) + " bytes", good.left(cut));
    damaged.emplace_back("a newer version", i32(3) + good.mid(4));
    damaged.emplace_back("a negative version", i32(-1) + good.mid(4));
    damaged.emplace_back("a text length of 2 GB", i32(2) + i32(0) + i32(0) +
                                                      QByteArray::fromHex("ffffff") +
                                                      i32(0x7FFFFFFE) + byte(0) + byte(0));
    damaged.emplace_back("a text length past the end",
                         i32(2) + i32(0) + i32(0) + QByteArray::fromHex("ff1000") + "ab");
    damaged.emplace_back("bytes past the record", good + byte(0));

    for (const auto& [name, bytes] : damaged) {
        SCOPED_TRACE(name);
        MTextTestRecord kept;
        kept.range = "kept";
        qint32 choice = 7;
        EXPECT_FALSE(readOptionsRecordBytes(bytes, choice, kept));
        EXPECT_EQ(kept.range, CString("kept"));
        EXPECT_EQ(choice, 7);
    }

    // A newer version is the future-version error, before any field.
    QByteArray newer = i32(3);
    QBuffer buffer(&newer);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    qint32 choice = 0;
    MTextTestRecord read;
    EXPECT_THROW(loadOptionsRecord(ar, choice, read), MLoadingFutureVersionException);
}

TEST(OptionsRecord, NumberTextsReadAsTheRuntimeReadsThem)
{
    struct Case
    {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"5", 5},
        {"  -12x", -12},
        {"+7", 7},
        {"", 0},
        {"abc", 0},
        {"- 3", 0},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wholeNumberOfText(c.text), c.value) << c.text;

    struct Kept
    {
        const char* text;
        const char* normalised;
    };
    const Kept kept[] = {
        {"5", "5"},
        {"20", "20"},
        {"1", "1"},
        {"0", "5"},
        {"21", "5"},
        {"-3", "5"},
        {"abc", "5"},
        {"", "5"},
        {"99999999999999999999", "5"},
        {" 7 ", " 7 "},
        {"7                 ", "5"},
    };
    for (const Kept& k : kept) {
        CString range = k.text;
        keepNumberText(range, 1, 20, "5");
        EXPECT_EQ(range, CString(k.normalised)) << k.text;
    }
}

// A set on the record: stored values out of range load as the dialog's
// values, and the draws (which would hang or read past a table on the raw
// values) end.
TEST(RecordTopic, StoredValuesOutOfRangeLoadNormalisedAndGenerate)
{
    struct Case
    {
        const char* name;
        QByteArray stored;
        QByteArray normalised;
    };
    auto flags = [](int terms, int negatives, int kind, int blank) {
        return i32(1) + i32(0) + i32(terms) + byte(negatives) + i32(kind) + byte(blank);
    };
    auto texts = [](int complexity, const QByteArray& range, int blank, int function) {
        return i32(2) + i32(0) + i32(complexity) + text(range) + byte(blank) + byte(function);
    };
    const Case flagCases[] = {
        {"a huge count", flags(INT_MAX, 1, 2, 0), flags(3, 1, 2, 0)},
        {"a negative count and index", flags(-1, 0, -1, 1), flags(3, 0, 1, 1)},
        {"an index past the table", flags(9, 2, 3, 9), flags(9, 1, 1, 1)},
    };
    const Case textCases[] = {
        {"a zero range", texts(0, "0", 0, 0), texts(0, "5", 0, 0)},
        {"no number", texts(1, "many", 1, 1), texts(1, "5", 1, 1)},
        {"a huge range", texts(0, "4294967296", 0, 1), texts(0, "5", 0, 1)},
        {"a negative complexity", texts(INT_MIN, "20", 0, 0), texts(0, "20", 0, 0)},
    };
    auto check = [](auto& set, const Case& c) {
        SCOPED_TRACE(c.name);
        using Set = std::decay_t<decltype(set)>;
        Set blank;
        const QByteArray whole = storeObject(blank);
        const QByteArray stored = whole.left(whole.size() - blank.optionBytes().size()) + c.stored;
        ASSERT_TRUE(tryLoadObject(stored, set));
        EXPECT_EQ(set.optionBytes().toHex(), c.normalised.toHex());
        // Made on this thread: its processor time is the topic's work,
        // however busy the machine.
        runtimeSrand(3);
        const double ms = cpuTime::threadMsOf([&set] {
            for (int i = 0; i < 5; ++i)
                EXPECT_NE(std::unique_ptr<MQuestion>(set.produceQuestion()), nullptr);
        });
        EXPECT_LT(ms, 5000);
    };
    for (const Case& c : flagCases) {
        MFlagsTestTopic set;
        check(set, c);
    }
    for (const Case& c : textCases) {
        MTextTestTopic set;
        check(set, c);
    }
}

// The set's option bytes are the base's (the set written without its
// questions and texts, less the base part), made from the record alone.
TEST(RecordTopic, OptionBytesAreTheRecordsAndLeaveTheSetAlone)
{
    MTextTestTopic set;
    set.record.range = "17";
    set.record.functionGraph = true;
    set.multipleChoice = 1;
    set.setDefaultDirections("Evaluate these.");
    set.setSpaceTrailing(900);
    const QByteArray recordBytes = set.optionBytes();
    const QByteArray archiveBytes = set.MGenerator::optionBytes();
    EXPECT_EQ(recordBytes.toHex(), archiveBytes.toHex());
    EXPECT_EQ(recordBytes.toHex(),
              (i32(2) + i32(1) + i32(0) + text("17") + byte(0) + byte(1)).toHex());
    EXPECT_EQ(set.spaceTrailing(), 900);

    MFlagsTestTopic flags;
    flags.record.terms = 5;
    const QByteArray flagBytes = flags.optionBytes();
    const QByteArray flagArchiveBytes = flags.MGenerator::optionBytes();
    EXPECT_EQ(flagBytes.toHex(), flagArchiveBytes.toHex());
}

// Copies through the archive (as the generation controller makes them) read
// their options without a dialog and draw from them; a set with a dialog
// draws from the dialog's values, normalised.
TEST(RecordTopic, CopiesReadTheirOptionsWithoutADialog)
{
    MTextTestTopic set;
    set.record.range = "1";
    set.record.complexity = 1;
    set.multipleChoice = 1;
    std::unique_ptr<CObList> copies(set.cloneWithoutQuestions(2));
    ASSERT_EQ(copies->GetCount(), 2);
    for (POSITION p = copies->GetHeadPosition(); p;) {
        auto* copy = static_cast<MTextTestTopic*>(copies->GetNextObject(p));
        EXPECT_TRUE(copy->record == set.record);
        EXPECT_EQ(copy->multipleChoice, 1);
        std::unique_ptr<MQuestion> q(copy->produceQuestion());
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
        // A point from -1 to 1 other than 0, squared.
        EXPECT_EQ(std::abs(q->signature()[1]), 1);
        EXPECT_EQ(q->signature()[2], 1);
        EXPECT_EQ(copy->options(), nullptr);
    }
    copies->deleteAll();

    // The dialog's values are the ones being tried; out of range they are
    // normalised before the draw, and the set's own stay as they were.
    ASSERT_NE(set.dialog(), nullptr);
    set.dialog()->record.range = "0";
    set.dialog()->record.complexity = 7;
    EXPECT_EQ(set.activeOptions().range, CString("5"));
    EXPECT_EQ(set.activeOptions().complexity, 0);
    runtimeSrand(4);
    EXPECT_NE(std::unique_ptr<MQuestion>(set.produceQuestion()), nullptr);
    EXPECT_EQ(set.record.range, CString("1"));
    set.dialogToOptions();
    EXPECT_EQ(set.record.range, CString("5"));
    EXPECT_EQ(set.record.complexity, 0);
}

// In a document a set is a read-only copy holding the set's own record; a
// damaged options record leaves it read-only, one out of range converts
// back normalised.
TEST(RecordTopic, ADamagedRecordInADocumentLeavesItsSetReadOnly)
{
    struct Case
    {
        const char* name;
        QByteArray options;
        // The range once converted back; null: the set stays read-only.
        const char* range;
    };
    auto texts = [](int version, const QByteArray& range) {
        return i32(version) + i32(0) + i32(0) + range + byte(1) + byte(0);
    };
    const Case cases[] = {
        {"as written", texts(2, text("9")), "9"},
        {"out of range", texts(2, text("0")), "5"},
        {"cut short", texts(2, text("9")).chopped(1), nullptr},
        {"a newer version", texts(3, text("9")), nullptr},
        {"a negative version", texts(-2, text("9")), nullptr},
        {"a text longer than the record", texts(2, QByteArray::fromHex("ff0001") + "9"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MTextTestTopic set;
        std::unique_ptr<MReadOnlyGenerator> copy(set.makeReadOnlyCopy());
        const QByteArray stored = copy->originalOptions();
        copy->setOriginalOptions(stored.left(stored.size() - set.optionBytes().size()) + c.options);
        std::unique_ptr<MGenerator> back(copy->convertBack());
        ASSERT_EQ(back != nullptr, c.range != nullptr);
        if (!back)
            continue;
        auto* topic = dynamic_cast<MTextTestTopic*>(back.get());
        ASSERT_NE(topic, nullptr);
        EXPECT_EQ(topic->record.range, CString(c.range));
        EXPECT_NE(std::unique_ptr<MQuestion>(topic->produceQuestion()), nullptr);
    }
}

} // namespace options_record_test
