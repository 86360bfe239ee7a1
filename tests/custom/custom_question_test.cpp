/*
 * Checks how the custom question generator turns its record into a question, and how that record
 * is stored and read back. The first group sets the record's texts and flags, calls makeQuestion
 * through make, and compares the answer format, the shown choices and the answer text. signatureOf
 * and setAnswerFormat are checked on their own. The second group builds expected byte streams from
 * ints, text and storeObject pieces, compares them with what storeObject writes, and loads older,
 * newer, truncated and oversized records into fresh generators.
 */
#include "custom/MCustomQuestionGenerator.h"

#include "Common/containers/MMathList.h"
#include "document/MAppContext.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace custom_question_test {

namespace {

// Holds the numChoices preference at one value for a scope and restores the earlier value in the
// destructor, so the value comes back even when an ASSERT returns from the test early.
struct NumChoicesPreference
{
    // The old value is read in the initializer, before the body overwrites it. Reversing these
    // steps would save n instead of the earlier value.
    explicit NumChoicesPreference(int n) : saved(appContext().preferences().numChoices)
    {
        appContext().preferences().numChoices = n;
    }
    ~NumChoicesPreference() { appContext().preferences().numChoices = saved; }
    int saved;
};

// Wraps makeQuestion in an owning pointer typed as MExpQuestion. A result of any other type is
// deleted here and an empty pointer is returned, so the caller's ASSERT_TRUE fails without leaking
// the object.
std::unique_ptr<MExpQuestion> make(MCustomQuestionGenerator& set)
{
    MQuestion* made = set.makeQuestion();
    auto* question = dynamic_cast<MExpQuestion*>(made);
    if (question == nullptr)
        delete made;
    return std::unique_ptr<MExpQuestion>(question);
}

// The markup of the shown choices, sorted, and that of the answer.
std::multiset<std::string> shownChoices(const MExpQuestion& q)
{
    // A multiset keeps duplicates, so two equal shown choices appear as two entries and a case
    // expecting one would fail.
    std::multiset<std::string> texts;
    for (int i = 0; i < q.numChoices(); ++i)
        texts.insert(q.choiceMarkup(i).constData());
    return texts;
}

// Each case sets the preference and the record, then checks the format that is made. Going by the
// cases, that is 8 when choices are shown and 9 otherwise. It also checks the answer's markup, and
// for format 8 the sorted shown choices with no place left empty.
TEST(CustomQuestion, CountsTheChoicesTheQuestionTakes)
{
    struct Case
    {
        const char* name;
        int numChoicesPreference;
        int multipleChoice;
        const char* answer;
        const char* wrong[4];
        int format;
        std::multiset<std::string> shown;
        const char* answerText;
    };
    // Empty wrong texts are skipped, so {B, "", C, ""} gives three shown. When no wrong choice
    // differs from the answer, the question falls back to 9. A multipleChoice of 0 gives 9 even
    // with wrong choices. With preference 3, four wrong choices shrink to the answer plus two, B
    // and C under seed 7. An empty answer shows as a single blank.
    const Case cases[] = {
        {"answer and two wrong choices", 5, 1, "A", {"B", "", "C", ""}, 8, {"A", "B", "C"}, "A"},
        {"only an answer", 5, 1, "A", {"", "", "", ""}, 9, {}, "A"},
        {"empty answer and two wrong choices", 5, 1, "", {"B", "C", "", ""}, 8, {" ", "B"}, " "},
        {"four wrong choices, three shown",
         3,
         1,
         "A",
         {"B", "C", "D", "E"},
         8,
         {"A", "B", "C"},
         "A"},
        {"blanks count as text", 5, 1, "A", {" ", "", "", ""}, 8, {"A", " "}, "A"},
        // A duplicate is refused by the question; it is not counted, so no
        // place stays empty.
        {"duplicate wrong choice", 5, 1, "A", {"B", "B", "C", ""}, 8, {"A", "B", "C"}, "A"},
        {"wrong choice equal to the answer", 5, 1, "A", {"A", "", "", ""}, 9, {}, "A"},
        {"free response asked", 5, 0, "A", {"B", "C", "", ""}, 9, {"A", "B", "C"}, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NumChoicesPreference preference(c.numChoicesPreference);
        // Seeding with 7 before each case makes any random draw inside makeQuestion repeat from
        // run to run, so the expected shown sets stay fixed.
        runtimeSrand(7);
        MCustomQuestionGenerator set;
        set.record.m_bMultipleChoice = c.multipleChoice;
        set.record.m_strQuestion = CString("What?");
        set.record.m_strAnswer = CString(c.answer);
        for (int i = 0; i < 4; ++i)
            set.record.m_strWrongChoice[i] = CString(c.wrong[i]);
        const std::unique_ptr<MExpQuestion> q = make(set);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->answerFormat(), c.format);
        EXPECT_EQ(std::string(q->choiceMarkup(q->answerIndex()).constData()), c.answerText);
        // Only format 8 has choices to compare. Each place is also checked against "0", the markup
        // this test treats as an unfilled place.
        if (c.format == 8) {
            EXPECT_EQ(shownChoices(*q), c.shown);
            for (int i = 0; i < q->numChoices(); ++i)
                EXPECT_NE(q->choiceMarkup(i), CString("0")) << "no empty place " << i;
        }
        EXPECT_EQ(q->question().toMarkup(), CString("What?"));
    }
}

TEST(CustomQuestion, SignsFromTheQuestionBytes)
{
    int values[6];
    MCustomQuestionGenerator::signatureOf(CString("Q"), values);
    // One byte fills the first slot and leaves the other five at zero. An empty text gives six
    // zeros.
    EXPECT_EQ(std::vector<int>(values, values + 6), (std::vector<int>{'Q', 0, 0, 0, 0, 0}));
    MCustomQuestionGenerator::signatureOf(CString(""), values);
    EXPECT_EQ(std::vector<int>(values, values + 6), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    // n = 8, d = 7: indexes 5, 3, 1, 6, 4, 2.
    MCustomQuestionGenerator::signatureOf(CString("abcdefgh"), values);
    EXPECT_EQ(std::vector<int>(values, values + 6),
              (std::vector<int>{'f', 'd', 'b', 'g', 'e', 'c'}));
    // Bytes are signed: UTF-8 beyond ASCII gives negative values.
    MCustomQuestionGenerator::signatureOf(CString("\xC3\xB7"), values);
    // The byte 0xC3, read as a signed char, is 195 - 256 = -61.
    EXPECT_EQ(values[0], -61);
}

// setAnswerFormat(8) sets the multiple-choice flag only once a wrong choice exists. Here a wrong
// choice's graph flag alone counts, with every wrong text still empty. Format 3 leaves the flag as
// it was, and 9 clears it.
TEST(CustomQuestion, AcceptsMultipleChoiceOnlyWithAWrongChoice)
{
    MCustomQuestionGenerator set;
    set.record.m_strAnswer = CString("A");
    set.setAnswerFormat(8);
    EXPECT_EQ(set.record.m_bMultipleChoice, 0);
    set.record.m_bWrongChoiceHasGraph[2] = 1;
    set.setAnswerFormat(8);
    EXPECT_EQ(set.record.m_bMultipleChoice, 1);
    set.setAnswerFormat(3);
    EXPECT_EQ(set.record.m_bMultipleChoice, 1);
    set.setAnswerFormat(9);
    EXPECT_EQ(set.record.m_bMultipleChoice, 0);
}

TEST(CustomQuestion, RefusesTextsLongerThanTypedMarkup)
{
    MCustomQuestionGenerator set;
    // One character over kMaxMarkupLength is enough for makeQuestion to return null. A wrong
    // choice of 20000 opening brackets is refused the same way.
    set.record.m_strQuestion = CString(QString(MMathList::kMaxMarkupLength + 1, 'x'));
    EXPECT_EQ(set.makeQuestion(), nullptr);
    set.record.m_strQuestion = CString("Q");
    set.record.m_strWrongChoice[3] = CString(QString(20000, '['));
    EXPECT_EQ(set.makeQuestion(), nullptr);
}

// --- the stored record ---

QByteArray text(const char* s)
{
    // Encodes a string exactly as storeValue writes a CString, so expected records can be
    // assembled piece by piece.
    return storeValue(CString(s));
}

QByteArray basePart(MCustomQuestionGenerator& set)
{
    const QByteArray whole = storeObject(set);
    // The whole stored object ends with the generator's own record bytes. Cutting that many bytes
    // off leaves the part the base class writes, which later tests put in front of hand-built
    // records.
    return whole.left(whole.size() - set.MGenerator::optionBytes().size());
}

// Expected layout: the ints 3, 1, 0 with the multiple-choice flag in the middle, then the
// question, the answer and four wrong texts. Next comes ints({1, 0}), led by the whole-page flag,
// then the question graph. Then five graph flags, whose last 1 is wrong choice 3. Five choice
// graphs follow, written even when their flags are 0.
TEST(CustomQuestionRecord, WritesSchemaThreeWithTheAnswerFirst)
{
    MCustomQuestionGenerator set;
    set.record.m_bMultipleChoice = 1;
    set.record.m_strQuestion = CString("Q");
    set.record.m_strAnswer = CString("A");
    set.record.m_strWrongChoice[1] = CString("W2");
    set.record.m_bWholePageWidth = 1;
    set.record.m_bWrongChoiceHasGraph[3] = 1;
    const QByteArray graph = storeObject(MUserChoiceGraph());
    const QByteArray expected = ints({3, 1, 0}) + text("Q") + text("A") + text("") + text("W2") +
                                text("") + text("") + ints({1, 0}) +
                                storeObject(MUserQuestionGraph()) + ints({0, 0, 0, 0, 1}) + graph +
                                graph + graph + graph + graph;
    // MGenerator::optionBytes gives the raw record, while the class's own optionBytes gives its
    // SHA-256 digest, which is 32 bytes.
    EXPECT_EQ(set.MGenerator::optionBytes().toHex(), expected.toHex());
    EXPECT_EQ(set.optionBytes(), QCryptographicHash::hash(expected, QCryptographicHash::Sha256));
    EXPECT_EQ(set.optionBytes().size(), 32);
}

// Loads hand-built schema 1 and schema 2 records after a blank base part, and checks how the five
// stored texts are split between the answer and the wrong choices.
TEST(CustomQuestionRecord, ReadsOlderSchemasAndMovesTheAnswer)
{
    MCustomQuestionGenerator blank;
    const QByteArray base = basePart(blank);
    const QByteArray five = text("c0") + text("c1") + text("c2") + text("c3") + text("c4");

    struct Case
    {
        const char* name;
        QByteArray own;
        int wholePage;
        const char* answer;
        const char* wrong[4];
    };
    // The third int names the answer's place among the five texts. A value of 2 picks c2, and the
    // other four keep their order as wrong choices. A value of 7 is outside 0 to 4, so the answer
    // already in the record stays, and the wrong choices take the first four texts.
    const Case cases[] = {
        {"schema 1 reads as whole page",
         ints({1, 1, 0}) + text("Q") + five,
         1,
         "c0",
         {"c1", "c2", "c3", "c4"}},
        {"schema 2 keeps its wrapping",
         ints({2, 1, 0}) + text("Q") + five + ints({0}),
         0,
         "c0",
         {"c1", "c2", "c3", "c4"}},
        {"answer stored third",
         ints({2, 1, 2}) + text("Q") + five + ints({0}),
         0,
         "c2",
         {"c0", "c1", "c3", "c4"}},
        {"position outside 0 to 4 moves nothing",
         ints({2, 1, 7}) + text("Q") + five + ints({0}),
         0,
         "kept",
         {"c0", "c1", "c2", "c3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MCustomQuestionGenerator set;
        // Values set before loading show which fields the old schemas overwrite. The question
        // graph flag is always cleared, but the answer's graph flag is cleared only when an answer
        // is taken from the record.
        set.record.m_strAnswer = CString("kept");
        set.record.m_bQuestionHasGraph = 1;
        set.record.m_bAnswerHasGraph = 1;
        loadObject(base + c.own, set);
        EXPECT_EQ(set.record.m_bMultipleChoice, 1);
        EXPECT_EQ(set.record.m_strQuestion, CString("Q"));
        EXPECT_EQ(set.record.m_bWholePageWidth, c.wholePage);
        EXPECT_EQ(set.record.m_strAnswer, CString(c.answer));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(set.record.m_strWrongChoice[i], CString(c.wrong[i])) << i;
        EXPECT_EQ(set.record.m_bQuestionHasGraph, 0) << "older schemas carry no graphs";
        // Out of range the answer keeps what it had, its graph flag too.
        EXPECT_EQ(set.record.m_bAnswerHasGraph, std::string(c.answer) == "kept" ? 1 : 0);
    }
}

// Stores a record with a question graph and a wrong-choice graph, then reads it into a new
// generator and stores it again. Equal bytes show that every stored field was read back. The time
// stamp is dropped.
TEST(CustomQuestionRecord, RoundTripsAndRefusesDamage)
{
    MCustomQuestionGenerator set;
    set.record.m_strQuestion = CString("Solve [x+1=2].");
    set.record.m_strAnswer = CString("[x=1]");
    set.record.m_strWrongChoice[0] = CString("[x=2]");
    set.record.m_bQuestionHasGraph = 1;
    set.record.m_questionGraph.reset();
    // The third argument of setWindow reads back as yMin, which the check below relies on.
    set.record.m_questionGraph.settings.setWindow(-3, 5, -20, 2);
    set.record.m_questionGraph.questionElements.elementAt(0)->setCommand(CString("x^2"));
    set.record.m_bWrongChoiceHasGraph[0] = 1;
    set.record.m_wrongChoiceGraph[0].belowText = 0;
    set.record.m_lastModified = QDateTime::currentDateTime();
    const QByteArray bytes = storeObject(set);

    MCustomQuestionGenerator read;
    loadObject(bytes, read);
    EXPECT_EQ(storeObject(read), bytes);
    EXPECT_FALSE(read.record.m_lastModified.isValid()) << "the time stamp is not stored";
    EXPECT_EQ(read.record.m_questionGraph.settings.yMin(), -20);

    // A newer schema raises before anything changes; a truncated record
    // changes nothing.
    const QByteArray base = basePart(set);
    MCustomQuestionGenerator future;
    // Schema 4 is one above the 3 that the writer uses, so the load throws before the generator is
    // touched.
    EXPECT_THROW(loadObject(base + ints({4, 1, 0}), future), MLoadingFutureVersionException);
    // The cut runs over 1, 8, 15 and so on, staying within the generator's own part. Each
    // shortened record must fail to load and leave the question text as it was set.
    for (int cut = 1; cut < bytes.size() - base.size(); cut += 7) {
        MCustomQuestionGenerator damaged;
        damaged.record.m_strQuestion = CString("before");
        EXPECT_FALSE(tryLoadObject(bytes.left(bytes.size() - cut), damaged)) << cut;
        EXPECT_EQ(damaged.record.m_strQuestion, CString("before")) << cut;
    }
    // A text longer than the editor makes is damage.
    MCustomQuestionGenerator huge;
    const QByteArray longText = storeValue(CString(QString(MMathList::kMaxMarkupLength + 1, 'x')));
    // This is a schema 2 record whose question is kMaxMarkupLength + 1 characters long, with the
    // other five texts empty. tryLoadObject must report failure.
    EXPECT_FALSE(tryLoadObject(base + ints({2, 0, 0}) + longText + text("") + text("") + text("") +
                                   text("") + text("") + ints({0}),
                               huge));
}

// Stores settings the editor would not produce: an empty window, unit kinds of 9, a zero physical
// size, and an inverted window on a wrong choice. After loading, min must be below max, x units
// must be 1 to 3 and the width positive, and makeQuestion must still return a question.
TEST(CustomQuestionRecord, DamagedGraphSettingsLoadClamped)
{
    MCustomQuestionGenerator set;
    set.record.m_bQuestionHasGraph = 1;
    set.record.m_questionGraph.reset();
    set.record.m_questionGraph.settings.setWindow(0, 0, 0, 0);
    set.record.m_questionGraph.settings.setUnitKinds(9, 9);
    set.record.m_questionGraph.settings.setPhysicalSize(0, 0);
    set.record.m_wrongChoiceGraph[1].settings.setWindow(5, 5, -3, -3);
    MCustomQuestionGenerator read;
    loadObject(storeObject(set), read);
    const MGraphSettings& question = read.record.m_questionGraph.settings;
    EXPECT_LT(question.xMin(), question.xMax());
    EXPECT_LT(question.yMin(), question.yMax());
    EXPECT_GE(question.xUnits(), 1);
    EXPECT_LE(question.xUnits(), 3);
    EXPECT_GT(question.physicalWidth(), 0);
    const MGraphSettings& choice = read.record.m_wrongChoiceGraph[1].settings;
    EXPECT_LT(choice.xMin(), choice.xMax());
    EXPECT_LT(choice.yMin(), choice.yMax());
    // The question is made with the clamped graph.
    std::unique_ptr<MQuestion> made(read.makeQuestion());
    EXPECT_NE(made, nullptr);
}

TEST(CustomQuestionRecord, IsRegisteredAndStoredAsItself)
{
    // The generator is created from its registered class name. It is then stored with its class
    // tag and loaded back through RUNTIME_CLASS, and must come back as the same class carrying the
    // question text.
    std::unique_ptr<MCustomQuestionGenerator> made =
        createByName<MCustomQuestionGenerator>("MCustomQuestionGenerator");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->className(), CString("MCustomQuestionGenerator"));
    EXPECT_EQ(made->description(), CString("Custom Question"));
    made->record.m_strQuestion = CString("Q");
    const std::unique_ptr<CObject> copy =
        loadTaggedObject(storeTaggedObject(made.get()), RUNTIME_CLASS(MCustomQuestionGenerator));
    auto* typed = dynamic_cast<MCustomQuestionGenerator*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->record.m_strQuestion, CString("Q"));
}

} // namespace

} // namespace custom_question_test
