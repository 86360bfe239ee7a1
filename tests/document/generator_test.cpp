// Question sets: the list operations, numbering and letters, formats,
// shuffling, spacing, records of schemas 0 to 3, option bytes and copies,
// and making questions.

#include "document_support.h"

#include "Common/MMathObject.h"
#include "Common/expression/MExpression.h"
#include "document/MPreferences.h"
#include "object/MException.h"
#include "object/MSerializeHelper.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <memory>

namespace generator_test {

namespace {

// Builds one string per question: its number followed by the five letters choiceLetters wrote. The
// buffer is read as exactly five Latin-1 characters, so no terminator is needed. For example,
// question 2 lettered FGHJK gives "2FGHJK".
QStringList numbersAndLetters(const MGenerator& set)
{
    QStringList out;
    for (int i = 0; i < set.questionCount(); ++i) {
        const MQuestion* q = set.questionAt(i);
        char letters[5];
        q->choiceLetters(letters);
        out << QStringLiteral("%1%2").arg(q->number()).arg(QString::fromLatin1(letters, 5));
    }
    return out;
}

} // namespace

class GeneratorTest : public DocumentTest
{
};

// The set's format is NotSet while empty, the one format its questions share, or Mixed when they
// differ. An explicit free-response format holds until a question of another format is added.
TEST_F(GeneratorTest, AnswerFormatOfTheSet)
{
    MTestTopicGenerator set;
    EXPECT_EQ(set.answerFormat(), MQuestion::kFormatNotSet);
    set.addQuestion(makeTestQuestion(1));
    EXPECT_EQ(set.answerFormat(), MQuestion::kMultipleChoice);
    set.addQuestion(makeTestQuestion(2, 0, MQuestion::kFreeResponse));
    EXPECT_EQ(set.answerFormat(), MQuestion::kFormatMixed);
    set.setAnswerFormat(MQuestion::kFreeResponse);
    EXPECT_EQ(set.answerFormat(), MQuestion::kFreeResponse);
    // 10 is no format, so the set keeps free response.
    set.setAnswerFormat(10);
    EXPECT_EQ(set.answerFormat(), MQuestion::kFreeResponse);
    set.addQuestion(makeTestQuestion(3, 0, MQuestion::kFormatNotSet));
    EXPECT_EQ(set.answerFormat(), MQuestion::kFormatMixed);
}

// With ten letters the choices take them five at a time across questions: question 1 ABCDE,
// question 2 FGHJK, question 3 wrapping back to ABCDE. With five letters, renumbering gives every
// question ABCDE.
TEST_F(GeneratorTest, NumbersAndLettersFollowThePreference)
{
    MTestTopicGenerator set;
    for (int i = 1; i <= 3; ++i)
        set.addQuestion(makeTestQuestion(i));
    appContext().preferences().letters = "ABCDEFGHJK";
    ASSERT_EQ(set.setStartNum(1), 1);
    EXPECT_EQ(numbersAndLetters(set), QStringList({"1ABCDE", "2FGHJK", "3ABCDE"}));
    appContext().preferences().letters = "ABCDE";
    set.renumber();
    EXPECT_EQ(numbersAndLetters(set), QStringList({"1ABCDE", "2ABCDE", "3ABCDE"}));

    // An unnumbered question keeps its number and takes no place in the count.
    set.questionAt(1)->setNumbered(false);
    // Trace: start 5 gives question 0 number 5, question 1 keeps the 2 it had, and question 2 gets
    // 6, the next number after 5.
    set.setStartNum(5);
    EXPECT_EQ(set.questionAt(0)->number(), 5);
    EXPECT_EQ(set.questionAt(1)->number(), 2);
    EXPECT_EQ(set.questionAt(2)->number(), 6);
    EXPECT_EQ(set.numberedQuestionCount(), 2);

    // A start of 0 returns 0 and leaves the numbers as they were.
    EXPECT_EQ(set.setStartNum(0), 0);
    EXPECT_EQ(set.questionAt(0)->number(), 5);
}

// Refused questions are still owned by the test, hence the unique_ptrs. They take no number
// either: with start 4 the first accepted question is 4 and the next accepted one is 5, not 7.
TEST_F(GeneratorTest, AddingRefusesIllegalAndRepeatedQuestions)
{
    MTestTopicGenerator set;
    set.setStartNum(4);
    ASSERT_EQ(set.addQuestion(makeTestQuestion(1)), 1);
    std::unique_ptr<MExpQuestion> repeat(makeTestQuestion(1));
    EXPECT_EQ(set.addQuestion(repeat.get()), 0);
    std::unique_ptr<MExpQuestion> illegal(makeTestQuestion(2));
    MMathList broken;
    broken.add(MMathObject(makeIllegal()));
    illegal->setQuestion(broken);
    EXPECT_EQ(set.addQuestion(illegal.get()), 0);
    ASSERT_EQ(set.addQuestion(makeTestQuestion(3)), 1);
    EXPECT_EQ(set.questionAt(1)->number(), 5);
    EXPECT_EQ(set.findQuestionByNumber(5), set.questionAt(1));
}

TEST_F(GeneratorTest, MovingSwappingAndReplacing)
{
    std::unique_ptr<MTestTopicGenerator> set(makeSet(5, "Do."));
    set->setStartNum(1);
    // Reads each question's second signature element, the value it was made with, as one digit in
    // list order.
    auto order = [&] {
        QString s;
        for (int i = 0; i < set->questionCount(); ++i)
            s += QString::number(set->questionAt(i)->signature()[1]);
        return s;
    };
    EXPECT_EQ(order(), "12345");
    // The moved question ends at the index the target had: 1 leaves index 0 and is put at index 3,
    // so 12345 becomes 23415.
    set->moveQuestion(set->questionAt(0), set->questionAt(3));
    EXPECT_EQ(order(), "23415");
    set->renumber();
    // Moving backwards works the same way: 5 goes from index 4 to index 1, so 23415 becomes 25341.
    set->moveQuestion(set->questionAt(4), set->questionAt(1));
    EXPECT_EQ(order(), "25341");
    set->swapQuestions(set->questionAt(0), set->questionAt(4));
    EXPECT_EQ(order(), "15342");
    EXPECT_EQ(set->replaceQuestion(set->questionAt(2), makeTestQuestion(9)), 1);
    EXPECT_EQ(order(), "15942");
    std::unique_ptr<MExpQuestion> stranger(makeTestQuestion(8));
    std::unique_ptr<MExpQuestion> replacement(makeTestQuestion(7));
    // A question not in the set is not replaced, and 0 is returned.
    EXPECT_EQ(set->replaceQuestion(stranger.get(), replacement.get()), 0);
    EXPECT_EQ(set->removeQuestion(set->questionAt(0)), 1);
    EXPECT_EQ(order(), "5942");
    // Removing the first question renumbers the rest from start 1.
    EXPECT_EQ(set->questionAt(0)->number(), 1);
}

TEST_F(GeneratorTest, ShufflingRenumbersWithoutNumberingUnnumberedQuestions)
{
    MTestTopicGenerator one;
    one.addQuestion(makeTestQuestion(1));
    runtimeSrand(1);
    // A single question cannot be shuffled, so false is returned.
    EXPECT_FALSE(one.shuffleQuestions());

    // Each of 30 seeds checks that numbered questions read 10, 11, 12 in their new order wherever
    // the unnumbered one lands, and that the unnumbered one keeps its old number.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::unique_ptr<MTestTopicGenerator> set(makeSet(4, "Do."));
        set->questionAt(2)->setNumbered(false);
        set->setStartNum(10);
        const int kept = set->questionAt(2)->number();
        runtimeSrand(seed);
        set->shuffleQuestions();
        int expected = 10;
        int unnumbered = 0;
        for (int i = 0; i < 4; ++i) {
            const MQuestion* q = set->questionAt(i);
            if (!q->isNumbered()) {
                ++unnumbered;
                EXPECT_EQ(q->number(), kept) << "seed " << seed;
                continue;
            }
            EXPECT_EQ(q->number(), expected++) << "seed " << seed;
        }
        EXPECT_EQ(unnumbered, 1);
    }
}

TEST_F(GeneratorTest, SpacingAndDirections)
{
    MTestTopicGenerator set;
    set.addQuestion(makeTestQuestion(1));
    set.addQuestion(makeTestQuestion(2));
    set.questionAt(1)->setSpaceTrailing(1000);
    // The adjustment applies to the set and to each question and stops at zero: question 1 drops
    // from 1000 to 400, and the others end at 0 instead of going negative.
    set.adjustSpaceTrailing(-600);
    EXPECT_EQ(set.spaceTrailing(), 0);
    EXPECT_EQ(set.questionAt(0)->spaceTrailing(), 0);
    EXPECT_EQ(set.questionAt(1)->spaceTrailing(), 400);

    EXPECT_EQ(set.effectiveDirections(), "Evaluate.");
    set.setDirections("Simplify.");
    EXPECT_TRUE(set.usesCustomDirections());
    EXPECT_EQ(set.effectiveDirections(), "Simplify.");
    // Setting the directions back to the default text clears the custom directions.
    set.setDirections("Evaluate.");
    EXPECT_FALSE(set.usesCustomDirections());
    EXPECT_EQ(set.customDirections(), "");

    // With two questions the state is 0 before any none-of-these pick, 1 after one question picks
    // it and 2 after both do.
    EXPECT_EQ(set.noneOfTheseState(), 0);
    set.questionAt(0)->pickNoneOfTheseChoice();
    EXPECT_EQ(set.noneOfTheseState(), 1);
    set.questionAt(1)->pickNoneOfTheseChoice();
    EXPECT_EQ(set.noneOfTheseState(), 2);
}

TEST_F(GeneratorTest, RecordOfSchemaThreeRoundTripsWithItsQuestions)
{
    std::unique_ptr<MTestTopicGenerator> set(makeSet(3, "Add."));
    set->setStartNum(4);
    set->setDirections("Add these.");
    set->setDescription("Sums");
    set->setAnswersRevealed(true);
    set->firstAddend = 8;
    const QByteArray bytes = storeObject(*set);
    MTestTopicGenerator back;
    ASSERT_TRUE(tryLoadObject(bytes, back));
    EXPECT_EQ(back.questionCount(), 3);
    EXPECT_EQ(back.startNum(), 4);
    EXPECT_EQ(back.effectiveDirections(), "Add these.");
    EXPECT_EQ(back.descriptionField(), "Sums");
    EXPECT_TRUE(back.answersRevealed());
    EXPECT_EQ(back.firstAddend, 8);
    // Storing the loaded copy gives the same bytes again, so nothing is lost or reordered in the
    // round trip.
    EXPECT_EQ(storeObject(back), bytes);
}

TEST_F(GeneratorTest, PositionalSchemasReadTheirFields)
{
    // Schemas 0 to 2 are positional: start number, default directions, trailing space, custom
    // directions, a use-custom flag, a description in schema 2 only, the question list, and the
    // topic's own options.
    for (qint32 schema = 0; schema <= 2; ++schema) {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        {
            CArchive ar(&buffer, CArchive::store);
            ar << schema << qint32(6) << CString("Old directions") << qint32(240)
               << CString("Custom") << qint32(1);
            if (schema == 2)
                ar << CString("Old description");
            CObList questions;
            questions.AddTail(makeTestQuestion(1));
            questions.Serialize(ar);
            questions.deleteAll();
            // The topic's three option integers; the middle one is read into firstAddend.
            ar << qint32(1) << qint32(5) << qint32(2);
            ar.Close();
        }
        MTestTopicGenerator set;
        ASSERT_TRUE(tryLoadObject(buffer.data(), set)) << "schema " << schema;
        EXPECT_EQ(set.startNum(), 6);
        EXPECT_EQ(set.defaultDirections(), "Old directions");
        EXPECT_EQ(set.spaceTrailing(), 240);
        EXPECT_EQ(set.effectiveDirections(), "Custom");
        EXPECT_EQ(set.questionCount(), 1);
        EXPECT_EQ(set.firstAddend, 5);
        // Without a stored description, schemas 0 and 1 leave the topic's default description.
        EXPECT_EQ(set.descriptionField(), schema == 2 ? "Old description" : "test sums of a kind");
    }
}

TEST_F(GeneratorTest, DamagedSetRecordsAreRefused)
{
    // A newer schema.
    {
        MTestTopicGenerator set;
        // Schema 4 is newer than any this reader knows.
        EXPECT_THROW(loadObject(RecordBytes().i32(4).bytes(), set), MLoadingFutureVersionException);
    }
    // Something other than a question in the question list.
    {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        {
            CArchive ar(&buffer, CArchive::store);
            ar << qint32(2) << qint32(1) << CString() << qint32(480) << CString() << qint32(0)
               << CString();
            CObList questions;
            MMathList stray = mathList("x");
            questions.AddTail(&stray);
            questions.Serialize(ar);
            // RemoveAll, not deleteAll, since stray lives on the stack.
            questions.RemoveAll();
            ar.Close();
        }
        MTestTopicGenerator set;
        EXPECT_THROW(loadObject(buffer.data(), set), MArchiveWrongClass);
        // The failed load leaves no questions behind.
        EXPECT_EQ(set.questionCount(), 0);
    }
    // A start number and a trailing space out of range.
    for (const auto& [start, space] : {std::pair<int, int>{-1, 480}, {2000000, 480}, {1, -5}}) {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        {
            CArchive ar(&buffer, CArchive::store);
            ar << qint32(0) << qint32(start) << CString() << qint32(space) << CString()
               << qint32(0);
            CObList none;
            none.Serialize(ar);
            ar.Close();
        }
        MTestTopicGenerator set;
        EXPECT_THROW(loadObject(buffer.data(), set), MArchiveBadValue) << start << " " << space;
    }
}

TEST_F(GeneratorTest, OptionBytesIgnoreQuestionsAndTexts)
{
    std::unique_ptr<MTestTopicGenerator> a(makeSet(3, "Add."));
    std::unique_ptr<MTestTopicGenerator> b(makeSet(1, "Other.", 20));
    b->setDescription("Something else");
    b->setStartNum(9);
    // The option bytes hold only the topic's own options: sets differing in questions, directions,
    // description and start number still match. For a the options are 1, 3, 1.
    EXPECT_EQ(a->optionBytes(), b->optionBytes());
    EXPECT_EQ(a->optionBytes(), RecordBytes().i32(1).i32(3).i32(1).bytes());
    b->firstAddend = 4;
    EXPECT_NE(a->optionBytes(), b->optionBytes());
    // Producing the option bytes leaves the questions and directions as they were.
    EXPECT_EQ(a->questionCount(), 3) << "the questions are back";
    EXPECT_EQ(a->effectiveDirections(), "Add.");
}

TEST_F(GeneratorTest, CopiesWithoutQuestions)
{
    std::unique_ptr<MTestTopicGenerator> set(makeSet(2, "Add."));
    set->firstAddend = 11;
    // Each of the three copies keeps the topic options but has no questions; the caller owns the
    // list and its copies.
    std::unique_ptr<CObList> copies(set->cloneWithoutQuestions(3));
    ASSERT_EQ(copies->GetCount(), 3);
    for (POSITION pos = copies->GetHeadPosition(); pos;) {
        auto* copy = dynamic_cast<MTestTopicGenerator*>(copies->GetNextObject(pos));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->firstAddend, 11);
        EXPECT_EQ(copy->questionCount(), 0);
    }
    copies->deleteAll();
    EXPECT_EQ(set->questionCount(), 2);

    // The record written without questions reads back with no questions and a start number of 0.
    const QByteArray bytes = set->serializeWithoutQuestions();
    MTestTopicGenerator read;
    ASSERT_TRUE(tryLoadObject(bytes, read));
    EXPECT_EQ(read.questionCount(), 0);
    EXPECT_EQ(read.startNum(), 0);
}

TEST_F(GeneratorTest, ProducingRetriesIllegalQuestionsAndAddsNoneOfThese)
{
    MTestTopicGenerator set;
    set.illegalLeft = 2;
    // With two illegal results pending, the third try succeeds, and nextAddend advances once per
    // question made, from 1 to 4.
    std::unique_ptr<MQuestion> q(set.produceQuestion());
    EXPECT_FALSE(q->isIllegal());
    EXPECT_EQ(set.nextAddend, 4) << "three made";
    EXPECT_EQ(set.descriptionField(), "Test Sums of a Kind");

    set.illegalLeft = 10;
    // With ten illegal results pending, six tries use six of them, leaving 4, and the last illegal
    // question is returned.
    std::unique_ptr<MQuestion> last(set.produceQuestion());
    EXPECT_TRUE(last->isIllegal()) << "after six the last one is returned";
    EXPECT_EQ(set.illegalLeft, 4);

    // Preference 2 adds a none-of-these choice to the produced question, and 0 adds none, which
    // choiceIsNoneOfThese reports as -1.
    appContext().preferences().noneOfThese = 2;
    std::unique_ptr<MQuestion> with(set.produceQuestion());
    EXPECT_GE(with->choiceIsNoneOfThese(), 0);
    appContext().preferences().noneOfThese = 0;
    std::unique_ptr<MQuestion> without(set.produceQuestion());
    EXPECT_EQ(without->choiceIsNoneOfThese(), -1);
}

// The replacement takes the old question's index, number, trailing space and placement page. Tries
// that repeat a question already in the set are skipped; here 4 and 5 are skipped and 6 is kept.
TEST_F(GeneratorTest, RegeneratingKeepsPlaceAndNumberOrGivesUp)
{
    MTestTopicGenerator set;
    set.addQuestion(makeTestQuestion(4));
    set.addQuestion(makeTestQuestion(5));
    set.setStartNum(3);
    MQuestion* old = set.questionAt(1);
    old->setSpaceTrailing(900);
    old->placement().setPosition(CPoint(50, -60), 2);
    set.nextAddend = 1; // makes 3 + 1 = 4 and 5: both repeats, then 6
    MQuestion* q = set.regenerateQuestion(old);
    ASSERT_NE(q, old);
    EXPECT_EQ(set.questionAt(1), q);
    EXPECT_EQ(q->number(), 4);
    EXPECT_EQ(q->spaceTrailing(), 900);
    EXPECT_EQ(q->placement().page, 2);
    EXPECT_EQ(q->signature()[1], 6);
    EXPECT_EQ(set.optionsToDialogCalls, 1);

    // Five repeats: the old question stays.
    MTestTopicGenerator repeats;
    repeats.addQuestion(makeTestQuestion(10));
    repeats.firstAddend = 9;
    // Every try repeats the one question, so after five tries the old question is returned and
    // stays at index 0.
    repeats.sameEveryTime = true;
    MQuestion* only = repeats.questionAt(0);
    EXPECT_EQ(repeats.regenerateQuestion(only), only);
    EXPECT_EQ(repeats.questionAt(0), only);
    std::unique_ptr<MExpQuestion> stranger(makeTestQuestion(99));
    // A question outside the set comes back unchanged.
    EXPECT_EQ(repeats.regenerateQuestion(stranger.get()), stranger.get());
}

// Builds the expected schema 3 record by hand and compares it byte for byte with what storeObject
// writes.
TEST_F(GeneratorTest, TheSetRecordByteForByte)
{
    std::unique_ptr<MTestTopicGenerator> set(makeSet(2, "Add."));
    set->setStartNum(3);
    set->setDirections("Add them.");
    set->setDescription("Sums");
    set->setSpaceTrailing(600);
    // The keyed list in its order, the questions as a list object, then the
    // topic's own options.
    CObList questions;
    for (int i = 0; i < set->questionCount(); ++i)
        questions.AddTail(set->questionAt(i));
    MSerializeHelper helper;
    helper.addInt("startNum", 3);
    // The "directions" key holds the default text "Add.", while the custom text "Add them." goes
    // under its own key with the use flag 1.
    helper.addString("directions", "Add.");
    helper.addInt("m_nSpaceTrailing", 600);
    helper.addString("p_strCustomDirections", "Add them.");
    helper.addInt("p_bUseCustomDirections", 1);
    helper.addString("description", "Sums");
    helper.addObject("questionList", &questions, false, false);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        CArchive ar(&buffer, CArchive::store);
        ar << qint32(3);
        helper.store(ar);
        // The topic's options for firstAddend 3.
        ar << qint32(1) << qint32(3) << qint32(1);
        ar.Close();
    }
    EXPECT_EQ(storeObject(*set), buffer.data());
    // The set owns these questions, so the list only lets them go.
    questions.RemoveAll();
}

} // namespace generator_test
