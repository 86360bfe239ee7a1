// Questions: the base fields and their setters, choices, scrambling and the
// records of schemas 1 to 4, byte for byte, with every value a reader checks.

#include "document_support.h"

#include "Common/MMathObject.h"
#include "Common/containers/MFancyText.h"
#include "object/MException.h"
#include "object/MSerializeHelper.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include <set>

namespace question_test {

namespace {

// Stores the keyed list through its own archive into a memory buffer and returns the bytes, so
// they can be appended to a schema 4 base record.
QByteArray keyedListBytes(MSerializeHelper& helper)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    helper.store(ar);
    // The archive is closed before the buffer is read so that everything written reaches the
    // buffer.
    ar.Close();
    return buffer.data();
}

// The base part of a question record, as each schema lays it out.
struct BaseRecord
{
    // The defaults match the question built in WritesSchemaFourByteForByte: number 7, prompt
    // "Find: ", answers shown, signature 77 and 1 to 6, and "None of these" at 2.
    qint32 schema = 4;
    qint32 spaceTrailing = 480;
    qint32 number = 7;
    qint32 format = 8;
    qint32 numChoices = 4;
    // Written as five single bytes, one per letter.
    const char* letters = "ABCDE";
    const char* prompt = "Find: ";
    qint32 answersShown = 1;
    qint32 showPrompt = 0;
    qint32 signature[7] = {77, 1, 2, 3, 4, 5, 6};
    qint32 maxChoices = 5;
    qint32 numbered = 1;
    // Schema 4's keyed list; a status of -1 leaves its key out.
    qint32 noneOfThese = 2;
    // Left null unless a test sets it. ModificationStatusFollowsTheStoredTime shows that a stored
    // time changes the status that is read back.
    QDateTime modified;
    qint32 allow = 1;
    qint32 status = 1;

    // Writes the fields in record order as 32-bit ints, with the letters as bytes and the prompt
    // as a stored CString. Each later field is appended only from the schema that added it:
    // maxChoices from 2, numbered from 3, and the keyed list from 4. For example, a schema 1
    // record has no maxChoices at all, so the 4 set by a test is never written.
    QByteArray bytes() const
    {
        RecordBytes r;
        r.i32(schema).i32(spaceTrailing).i32(number).i32(format).i32(numChoices);
        for (int i = 0; i < 5; ++i)
            r.i8(letters[i]);
        QByteArray out = r.bytes() + storeValue(CString(prompt));
        RecordBytes rest;
        rest.i32(answersShown).i32(showPrompt);
        for (qint32 v : signature)
            rest.i32(v);
        if (schema >= 2)
            rest.i32(maxChoices);
        if (schema >= 3)
            rest.i32(numbered);
        out += rest.bytes();
        if (schema >= 4) {
            MSerializeHelper helper;
            helper.addInt("choiceIsNoneOfThese", noneOfThese);
            helper.addDateTime("lastModifiedDateTime", modified);
            helper.addInt("allowChoiceIsNoneOfThese", allow);
            if (status >= 0)
                helper.addInt("modificationStatus", status);
            out += keyedListBytes(helper);
        }
        return out;
    }
};

// The part MExpQuestion adds after the base, for a question "1+2" with
// choices 1 ... 5, answer at answerIndex, no figures. The lists share one
// archive (class tags are written once), as in the question's own record.
// Every list lives as long as the archive: the archive knows the objects it
// wrote by their addresses, and an item freed and allocated again at the same
// address would be written as a reference to the earlier one.
QByteArray expPart(qint32 schema, qint32 answerIndex, qint32 graphFlag = 0)
{
    // Everything written here must stay alive until the archive closes, hence locals and a vector
    // rather than temporaries.
    const MMathList question = mathList("1+2");
    std::vector<MMathList> choices;
    for (int i = 0; i < 5; ++i)
        choices.push_back(mathList(QByteArray::number(i + 1).constData()));
    MMathList empty;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    ar << schema;
    // Serialize is called through a non-const reference; the archive is in store mode.
    const_cast<MMathList&>(question).Serialize(ar);
    for (MMathList& c : choices)
        c.Serialize(ar);
    // The answer index and graph flag are parameters so that ValuesOutOfRangeAreDamage can write
    // out-of-range values; the remaining ints are written as zeros.
    ar << answerIndex << graphFlag << qint32(0) << qint32(0) << qint32(0);
    // As in the base record, each later field appears only from the schema that introduced it.
    if (schema >= 2)
        ar << qint32(0);
    if (schema >= 3) {
        ar << qint32(0);
        empty.Serialize(ar);
    }
    if (schema >= 4)
        ar << qint32(0);
    ar.Close();
    return buffer.data();
}

} // namespace

// Choices are cut to the open document's page: each test starts from the
// default one.
class QuestionTest : public DocumentTest
{
};
// A fixture of its own for the tests that write and read raw records.
class QuestionRecordTest : public DocumentTest
{
};

TEST_F(QuestionTest, SettersRefuseValuesOutOfRange)
{
    MExpQuestion q;
    // 6 and 1 are refused and the default of 4 stays.
    EXPECT_FALSE(q.setNumChoices(6));
    EXPECT_FALSE(q.setNumChoices(1));
    EXPECT_EQ(q.numChoices(), 4);
    ASSERT_TRUE(q.setMaxChoices(3));
    // The call succeeds but the count is capped at maxChoices: asking for 5 with 3 available
    // leaves 3.
    EXPECT_TRUE(q.setNumChoices(5));
    EXPECT_EQ(q.numChoices(), 3);
    EXPECT_FALSE(q.setMaxChoices(6));

    // A negative adjustment larger than the current space stops at zero instead of going negative.
    q.adjustSpaceTrailing(-1000);
    EXPECT_EQ(q.spaceTrailing(), 0);

    // Numbers start at 1, so 0 is refused.
    EXPECT_FALSE(q.setNumber(0));
    EXPECT_TRUE(q.setNumber(3));
    EXPECT_FALSE(q.setAnswerFormat(11));
    EXPECT_TRUE(q.setAnswerFormat(MQuestion::kFreeResponse));

    // The same number again keeps the cached layout.
    CPoint origin;
    // Printing fills the layout cache. Setting the same number keeps it valid; a new number
    // invalidates it.
    q.print(nullptr, &origin, true, true, false);
    ASSERT_TRUE(q.layoutValid());
    q.setNumber(3);
    EXPECT_TRUE(q.layoutValid());
    q.setNumber(4);
    EXPECT_FALSE(q.layoutValid());
}

TEST_F(QuestionTest, ChoicesRefuseRepeatsAndDistinctChoicesCompareFingerprints)
{
    MExpQuestion q;
    ASSERT_TRUE(q.addChoice(0, mathList("x+1"), true));
    ASSERT_TRUE(q.addChoice(1, mathList("2x"), false));
    // The test treats "1+x" as a repeat of "x+1". The refusal leaves the answer index where it
    // was.
    EXPECT_FALSE(q.addChoice(2, mathList("1+x"), false)) << "equal to choice 0";
    EXPECT_EQ(q.answerIndex(), 0);
    // Indices run from 0 to 4, so 5 and -1 are refused by both addChoice and getChoice.
    EXPECT_FALSE(q.addChoice(5, mathList("3"), false));
    EXPECT_FALSE(q.addChoice(-1, mathList("3"), false));
    MMathList out;
    EXPECT_FALSE(q.getChoice(5, out));

    // Lists that differ but share a fingerprint (a text and a styled text
    // of the same words) are repeats for the distinct form only.
    MMathList twice(MMathObject("a b"));
    MMathList other(MMathObject(MFancyText(CString("a b"), 1, 12, "Times New Roman", 0)));
    ASSERT_EQ(twice.fingerprint(), other.fingerprint());
    ASSERT_NE(twice, other);
    // addDistinctChoice refuses by fingerprint, so the styled text is rejected. addChoice compares
    // the lists themselves, which differ, so it accepts it.
    ASSERT_TRUE(q.addDistinctChoice(2, twice, false));
    EXPECT_FALSE(q.addDistinctChoice(3, other, false));
    EXPECT_TRUE(q.addChoice(3, other, false));
}

// Each seed gives a different shuffle when the shown count drops. The answer, first at 4, must
// move into one of the three shown places, 0 to 2.
TEST_F(QuestionTest, FewerChoicesKeepTheAnswerAmongThoseShown)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        runtimeSrand(seed);
        std::unique_ptr<MExpQuestion> q(makeTestQuestion(10, 4));
        const MMathList answer = q->choice(4);
        ASSERT_TRUE(q->setNumChoices(3));
        const int k = q->answerIndex();
        ASSERT_GE(k, 0);
        ASSERT_LE(k, 2);
        EXPECT_EQ(q->choice(k), answer);
        // Choice 4 holds what stood at the answer's new place.
        std::unique_ptr<MExpQuestion> original(makeTestQuestion(10, 4));
        // The move is a swap. For example, if the answer lands at k = 1, choice 4 now holds what
        // the untouched question has at 1.
        EXPECT_EQ(q->choice(4), original->choice(k));
    }
}

TEST_F(QuestionTest, ScramblingMovesAnswerAndNoneOfTheseWithTheirChoices)
{
    std::set<int> answers;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        runtimeSrand(seed);
        std::unique_ptr<MExpQuestion> q(makeTestQuestion(10, 1));
        q->setNumChoices(3);
        // Reseeding here makes the "None of these" pick depend only on the seed, whatever
        // setNumChoices drew before it.
        runtimeSrand(seed);
        q->pickNoneOfTheseChoice();
        const MMathList answer = q->choice(q->answerIndex());
        const MMathList none = q->choice(q->choiceIsNoneOfThese());
        const MMathList fourth = q->choice(3);
        const MMathList fifth = q->choice(4);
        q->scrambleChoices(false);
        EXPECT_EQ(q->choice(q->answerIndex()), answer);
        EXPECT_EQ(q->choice(q->choiceIsNoneOfThese()), none);
        // With three choices shown, scrambling moves only indices 0 to 2, so choices 3 and 4 stay
        // put.
        EXPECT_EQ(q->choice(3), fourth);
        EXPECT_EQ(q->choice(4), fifth);
        answers.insert(q->answerIndex());
    }
    // Over 40 seeds the answer lands in each of the three shown places.
    EXPECT_EQ(answers.size(), 3u);

    std::unique_ptr<MExpQuestion> two(makeTestQuestion(1, 0));
    two->setMaxChoices(2);
    two->setNumChoices(2);
    two->pickNoneOfTheseChoice();
    // A question with two choices gets -1, meaning no "None of these" choice.
    EXPECT_EQ(two->choiceIsNoneOfThese(), -1) << "two choices never get a \"None of these\"";
}

TEST_F(QuestionTest, MarkupAccessorsAndEditability)
{
    std::unique_ptr<MExpQuestion> q(makeTestQuestion(2, 0));
    EXPECT_TRUE(q->isEditableAsText());
    // An index outside 0 to 4 gives this error text.
    EXPECT_EQ(q->choiceMarkup(5), "Internal error 75");
    EXPECT_EQ(q->choiceMarkup(-1), "Internal error 75");
    EXPECT_EQ(q->choiceMarkup(0), q->choice(0).toMarkup());
    q->setMaxChoices(3);
    // An index that is valid but at or beyond maxChoices gives an empty string instead of the
    // error.
    EXPECT_EQ(q->choiceMarkup(4), "") << "beyond the available choices";
    EXPECT_EQ(q->questionMarkup(), q->question().toMarkup());
}

TEST_F(QuestionTest, CopiesStartOffThePageAndKeepTheLayoutOnlyWhenValid)
{
    std::unique_ptr<MExpQuestion> q(makeTestQuestion(3, 2));
    q->placement().setPosition(CPoint(10, -20), 4);
    q->placement().setSize(CSize(100, 200));
    MExpQuestion copy(*q);
    // The copy is taken off the page (page 0) but keeps x. It has width 0 because the original
    // never laid out, so there is no valid layout to take over.
    EXPECT_EQ(copy.placement().page, 0);
    EXPECT_EQ(copy.placement().x, 10);
    EXPECT_EQ(copy.placement().width, 0) << "no valid layout to take over";
    EXPECT_EQ(copy.choice(2), q->choice(2));
    EXPECT_EQ(copy.answerIndex(), 2);
    EXPECT_EQ(storeObject(copy), storeObject(*q));

    CPoint origin;
    const CSize size = q->print(nullptr, &origin, true, true, false);
    MExpQuestion assigned;
    assigned.placement().setPosition(CPoint(0, 0), 9);
    // Assignment keeps the target's page 9 and takes the width, because print has just made the
    // source's layout valid.
    assigned = *q;
    EXPECT_EQ(assigned.placement().page, 9) << "an assigned question keeps its page";
    EXPECT_EQ(assigned.placement().width, size.cx);
}

TEST_F(QuestionRecordTest, WritesSchemaFourByteForByte)
{
    auto q = std::make_unique<MExpQuestion>();
    q->setQuestion(mathList("1+2"));
    for (int i = 0; i < 5; ++i)
        q->addChoice(i, mathList(QByteArray::number(i + 1).constData()), i == 2);
    q->setAnswerFormat(MQuestion::kMultipleChoice);
    q->setNumber(7);
    q->setPrompt("Find: ");
    q->setAnswersShown(true);
    q->setSignature(77, 1, 2, 3, 4, 5, 6);
    // The seed makes the loop repeatable; it picks until "None of these" lands at 2, the value
    // BaseRecord writes by default.
    runtimeSrand(3);
    while (q->choiceIsNoneOfThese() != 2)
        q->pickNoneOfTheseChoice();
    BaseRecord base;
    const QByteArray written = storeObject(*q);
    const QByteArray expected = base.bytes() + expPart(4, 2);
    EXPECT_EQ(written.size(), expected.size());
    // The sizes are compared first; ASSERT then stops at the first differing byte and reports its
    // offset.
    for (int i = 0; i < qMin(written.size(), expected.size()); ++i) {
        ASSERT_EQ(int(quint8(written[i])), int(quint8(expected[i]))) << "at byte " << i;
    }
}

// Every case writes maxChoices 4 and numbered 0, but a field reaches the record only from its own
// schema. So schema 1 reads the defaults 5 and numbered; schema 2 reads 4 but numbered; and only
// schema 4 brings "None of these" (2) and a status.
TEST_F(QuestionRecordTest, ReadsEverySchema)
{
    struct Case
    {
        const char* name;
        qint32 schema;
        qint32 expectedMaxChoices;
        qint32 expectedNumbered;
        int expectedNoneOfThese;
        int expectedStatus;
    };
    const Case cases[] = {
        {"schema 1", 1, 5, 1, -1, MQuestion::kUndetermined},
        {"schema 2", 2, 4, 1, -1, MQuestion::kUndetermined},
        {"schema 3", 3, 4, 0, -1, MQuestion::kUndetermined},
        {"schema 4", 4, 4, 0, 2, MQuestion::kGenerated},
    };
    for (const Case& c : cases) {
        BaseRecord base;
        base.schema = c.schema;
        base.maxChoices = 4;
        base.numbered = 0;
        MExpQuestion q;
        ASSERT_TRUE(tryLoadObject(base.bytes() + expPart(c.schema, 2), q)) << c.name;
        EXPECT_EQ(q.maxChoices(), c.expectedMaxChoices) << c.name;
        EXPECT_EQ(q.isNumbered(), c.expectedNumbered != 0) << c.name;
        EXPECT_EQ(q.choiceIsNoneOfThese(), c.expectedNoneOfThese) << c.name;
        EXPECT_EQ(q.modificationStatus(), c.expectedStatus) << c.name;
        EXPECT_EQ(q.number(), 7) << c.name;
        EXPECT_EQ(q.prompt(), "Find: ") << c.name;
        EXPECT_EQ(q.answerIndex(), 2) << c.name;
        EXPECT_EQ(q.choice(4), mathList("5")) << c.name;
        EXPECT_EQ(q.workShape(), nullptr) << c.name;
        EXPECT_EQ(q.specialFreeResponseAnswer().getCount(), 0) << c.name;
    }
}

// In this table a stored time makes every status read 0. Without a time, 0 and 1 read as stored,
// while 5 and a missing key (-1) read as 2.
TEST_F(QuestionRecordTest, ModificationStatusFollowsTheStoredTime)
{
    const QDateTime time = QDateTime::fromSecsSinceEpoch(1600000000);
    struct Case
    {
        qint32 stored;
        bool withTime;
        int expected;
    };
    const Case cases[] = {{0, false, 0}, {1, false, 1}, {1, true, 0},
                          {5, false, 2}, {5, true, 0},  {-1, false, 2}};
    for (const Case& c : cases) {
        BaseRecord base;
        base.status = c.stored;
        if (c.withTime)
            base.modified = time;
        MExpQuestion q;
        ASSERT_TRUE(tryLoadObject(base.bytes() + expPart(4, 0), q));
        EXPECT_EQ(q.modificationStatus(), c.expected) << c.stored << " " << c.withTime;
    }
}

// Each case puts one out-of-range value in an otherwise valid schema 4 record. The load must throw
// MArchiveBadValue, and the question must store the same bytes as before, so a failed load changes
// nothing.
TEST_F(QuestionRecordTest, ValuesOutOfRangeAreDamage)
{
    struct Case
    {
        const char* name;
        void (*damage)(BaseRecord&);
        qint32 answerIndex;
        qint32 graphFlag;
    };
    const Case cases[] = {
        {"six choices shown", [](BaseRecord& b) { b.numChoices = 6; }, 0, 0},
        {"one choice shown", [](BaseRecord& b) { b.numChoices = 1; }, 0, 0},
        {"more shown than available", [](BaseRecord& b) { b.maxChoices = 3; }, 0, 0},
        {"one available", [](BaseRecord& b) { b.maxChoices = 1; }, 0, 0},
        {"format 11", [](BaseRecord& b) { b.format = 11; }, 0, 0},
        {"none of these 5", [](BaseRecord& b) { b.noneOfThese = 5; }, 0, 0},
        {"none of these -2", [](BaseRecord& b) { b.noneOfThese = -2; }, 0, 0},
        {"negative space", [](BaseRecord& b) { b.spaceTrailing = -1; }, 0, 0},
        {"huge space", [](BaseRecord& b) { b.spaceTrailing = 2000000000; }, 0, 0},
        {"schema 0", [](BaseRecord& b) { b.schema = 0; }, 0, 0},
        {"answer index 9", [](BaseRecord&) {}, 9, 0},
        {"answer index -1", [](BaseRecord&) {}, -1, 0},
        {"graph flag 2", [](BaseRecord&) {}, 0, 2},
    };
    for (const Case& c : cases) {
        BaseRecord base;
        c.damage(base);
        auto q = std::unique_ptr<MExpQuestion>(makeTestQuestion(5, 1));
        const QByteArray before = storeObject(*q);
        EXPECT_THROW(loadObject(base.bytes() + expPart(4, c.answerIndex, c.graphFlag), *q),
                     MArchiveBadValue)
            << c.name;
        EXPECT_EQ(storeObject(*q), before) << c.name << ": the question changed";
    }

    BaseRecord future;
    future.schema = 5;
    MExpQuestion q;
    // A schema above 4 is refused as a future version, both in the base part and in the part
    // MExpQuestion adds.
    EXPECT_THROW(loadObject(future.bytes(), q), MLoadingFutureVersionException);
    BaseRecord ok;
    EXPECT_THROW(loadObject(ok.bytes() + expPart(5, 0), q), MLoadingFutureVersionException);
}

// Every strict prefix, the empty one included, must fail to load. The whole record loads and
// stores back to the same bytes.
TEST_F(QuestionRecordTest, EveryPrefixIsRefused)
{
    std::unique_ptr<MExpQuestion> q(makeTestQuestion(12, 3));
    const QByteArray bytes = storeObject(*q);
    for (int n = 0; n < bytes.size(); ++n) {
        MExpQuestion loaded;
        EXPECT_FALSE(tryLoadObject(bytes.left(n), loaded)) << "prefix of " << n;
    }
    MExpQuestion back;
    ASSERT_TRUE(tryLoadObject(bytes, back));
    EXPECT_EQ(storeObject(back), bytes);
}

// The four preview images are drawn without changing the question: it is still multiple choice
// afterwards. Image 2 is taller than image 0 because it shows the choices.
TEST_F(QuestionTest, ThePreviewShowsFourRenderings)
{
    std::unique_ptr<MExpQuestion> q(makeTestQuestion(6, 1));
    const QList<QImage> images = q->previewImages();
    ASSERT_EQ(images.size(), 4);
    for (const QImage& image : images)
        EXPECT_GT(image.width(), 20);
    EXPECT_GT(images[2].height(), images[0].height()) << "multiple choice shows the choices";
    EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice) << "the question itself is unchanged";
}

TEST_F(QuestionRecordTest, FlagsStoredAsIntsReadAsSetOrNot)
{
    BaseRecord base;
    // Each of these nonzero ints must read as set, whatever its value.
    base.answersShown = 0x46440000;
    base.showPrompt = -1;
    base.numbered = 7;
    base.allow = 2;
    MExpQuestion q;
    ASSERT_TRUE(tryLoadObject(base.bytes() + expPart(4, 0), q));
    EXPECT_TRUE(q.answersShown());
    EXPECT_TRUE(q.showsPrompt());
    EXPECT_TRUE(q.isNumbered());
    EXPECT_TRUE(q.allowChoiceIsNoneOfThese());
    // Saved, it reads back the same: setting the flag again changes nothing.
    const QByteArray saved = storeObject(q);
    q.setAnswersShown(true);
    EXPECT_EQ(storeObject(q), saved);
}

} // namespace question_test
