// The export records on their own: identity bytes, the slots' sharing rule,
// the JSON members and their presence, the question keys and the
// free-response-only numbers.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MAppContext.h"
#include "document/MPreferences.h"
#include "net/assignments/export/MExportedQuestion.h"
#include "net/assignments/export/MExportedQuestionSet.h"
#include "net/assignments/export/MExportedText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace records_test {

namespace {

MExportedText* text(const char* html)
{
    // The markup is wrapped in a one-object math list, so the exported text's Html is that string.
    MMathList list{MMathObject(html)};
    return new MExportedText(list, 2);
}

QByteArray compact(const QJsonObject& object)
{
    // QJsonObject keeps its keys in sorted order. Compact output therefore has a fixed byte form
    // that the tests can compare exactly.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Only the first id constant varies; the other five are 0. Questions made here therefore differ
// only by v1 and kind.
MExportedQuestion* questionWithInts(int v1, int kind = 0)
{
    auto* q = new MExportedQuestion;
    q->setIdConstants(v1, 0, 0, 0, 0, 0);
    q->setKindCode(kind);
    return q;
}

} // namespace

TEST(ExportRecordsTest, IdentityConstantsAreSixLittleEndianInts)
{
    struct Case
    {
        int v[6];
        const char* hex;
    };
    // Each int is written as four little-endian bytes. For example, 256 becomes 00 01 00 00, -1
    // becomes ff ff ff ff, and 0x7fffffff becomes ff ff ff 7f.
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6}, "010000000200000003000000040000000500000006000000"},
        {{-1, 0, 0, 0, 0, 0x7fffffff}, "ffffffff00000000000000000000000000000000ffffff7f"},
        {{256, 0, 0, 0, 0, 0}, "000100000000000000000000000000000000000000000000"},
    };
    for (const Case& c : cases) {
        MExportedQuestion q;
        q.setIdConstants(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]);
        EXPECT_EQ(q.idConstants().toHex(), QByteArray(c.hex));
        // 24 bytes encode to 32 base64 characters, since 24 / 3 * 4 = 32, with no padding needed.
        EXPECT_EQ(q.toJson().value("IdConsts").toString().size(), 32);
        // Written again, not appended.
        q.setIdConstants(c.v[0], c.v[1], c.v[2], c.v[3], c.v[4], c.v[5]);
        EXPECT_EQ(q.idConstants().size(), 24);
    }
}

TEST(ExportRecordsTest, APieceSharedBySlotsIsDeletedOnce)
{
    // Under AddressSanitizer a double delete or a leak fails the test.
    auto* q = new MExportedQuestion;
    MExportedText* shared = text("x");
    // The same piece fills two mode slots and choice 0. Each slot is then replaced or cleared in
    // turn, and the piece must survive until the question is deleted.
    q->setModeBody(shared, true, false);
    q->setModeBody(shared, false, true);
    q->setChoice(0, shared);
    q->setModeBody(text("y"), true, false);
    // Replacing the (true, false) slot with "y" leaves the piece still held by the (false, true)
    // slot.
    EXPECT_EQ(q->modeBody(false, true), shared);
    q->setChoice(0, nullptr);
    EXPECT_EQ(q->modeBody(false, true), shared);
    // Index 7 is the case labelled "ignored"; the test only requires that it neither leaks nor
    // deletes twice.
    q->setChoice(7, text("ignored"));
    delete q;
}

TEST(ExportRecordsTest, QuestionJsonWritesOnlyWhatIsThere)
{
    MExportedQuestion single;
    single.setBody(text("Solve"));
    single.setChoice(0, text("1"));
    single.setChoice(2, text("3"));
    single.setAnswerIndex(2);
    const QJsonObject one = single.toJson();
    EXPECT_EQ(one.value("Body").toObject().value("Html").toString(), QString("Solve"));
    // Only the filled choice slots 0 and 2 are written, so the array holds 2 entries.
    EXPECT_EQ(one.value("Choice").toArray().size(), 2);
    EXPECT_EQ(one.value("AnswerIndex").toInt(), 2);
    // ModifiedByUser is written only when it is true.
    EXPECT_FALSE(one.contains("ModifiedByUser"));

    MExportedQuestion four;
    four.setModeBody(text("a"), true, false);
    four.setModeBody(text("b"), true, true);
    four.setModeBody(text("c"), false, false);
    four.setModeBody(text("d"), false, true);
    four.setModifiedByUser(true);
    const QByteArray json = compact(four.toJson());
    // The flags map to the keys as follows: (true, false) is FreeResponse, (true, true) is
    // FreeResponseWithAnswer, (false, false) is MultipleChoice, and (false, true) is
    // MultipleChoiceWithAnswer. AnswerIndex -1, an empty Choice array and an empty IdConsts are
    // still written.
    EXPECT_EQ(json, QByteArray("{\"AnswerIndex\":-1,\"Body\":{\"FreeResponse\":{\"Html\":\"a\"},"
                               "\"FreeResponseWithAnswer\":{\"Html\":\"b\"},\"MultipleChoice\":"
                               "{\"Html\":\"c\"},\"MultipleChoiceWithAnswer\":{\"Html\":\"d\"}},"
                               "\"Choice\":[],\"IdConsts\":\"\",\"ModifiedByUser\":true}"));
}

TEST(ExportRecordsTest, ASetWithoutQuestions)
{
    MExportedQuestionSet set(nullptr);
    set.className = "MTrigAnglesGeneratorTRV";
    set.settings = QByteArray("\x01\xff\xfe", 3);
    const QJsonObject json = set.toJson();
    EXPECT_EQ(json.value("Question").toArray().size(), 0);
    // The bytes 01 ff fe are "Af/+" in standard base64. The url alphabet swaps / for _ and + for
    // -, giving "Af_-".
    EXPECT_EQ(json.value("Settings").toString(), QString("Af_-"));
    EXPECT_EQ(json.value("Directions").toString(), QString());
    for (const char* absent : {"AdditionalQuestions", "ModifiedByUser", "OriginalProduct"})
        EXPECT_FALSE(json.contains(absent)) << absent;
    // With no feature flags set, the preferences hold only NumChoices.
    EXPECT_EQ(compact(json.value("Preferences").toObject()), QByteArray("{\"NumChoices\":0}"));
}

TEST(ExportRecordsTest, PreferencesFollowTheFlagsAndTheUsersStyles)
{
    MPreferences& preferences = appContext().preferences();
    // The preferences are global, so a copy is taken here and put back after the loop.
    const MPreferences saved = preferences;
    struct Case
    {
        int greatInt, combinatorics, vector;
        double thickness;
        int noneOfThese;
        const char* json;
    };
    // The thickness is written as a rounded percentage: 1.0 gives "100", 0.125 gives 12.5 and then
    // "13", and 0.5 gives "50". Style codes outside the known ones are written as "Unknown". A
    // none-of-these frequency of 0 leaves the member out entirely.
    const Case cases[] = {
        {3, 0, 0, 1.0, 1,
         "{\"CombinatoricsStyle\":\"Subscript\",\"GreatestIntStyle\":\"Floor\","
         "\"LineThicknessFactor\":\"100\",\"NoneOfThese\":\"Sometimes\",\"NumChoices\":4,"
         "\"VectorNotationStyle\":\"Bold\"}"},
        {1, 1, 1, 0.125, 2,
         "{\"CombinatoricsStyle\":\"Function\",\"GreatestIntStyle\":\"ZivodiBracket\","
         "\"LineThicknessFactor\":\"13\",\"NoneOfThese\":\"Always\",\"NumChoices\":4,"
         "\"VectorNotationStyle\":\"Arrow\"}"},
        {9, 7, 5, 0.5, 0,
         "{\"CombinatoricsStyle\":\"Unknown\",\"GreatestIntStyle\":\"Unknown\","
         "\"LineThicknessFactor\":\"50\",\"NumChoices\":4,\"VectorNotationStyle\":\"Unknown\"}"},
    };
    for (const Case& c : cases) {
        preferences.greatIntStyle = c.greatInt;
        preferences.combinatoricsStyle = c.combinatorics;
        preferences.vectorStyle = c.vector;
        preferences.lineThickness = c.thickness;
        MExportedQuestionSet set(nullptr);
        set.numChoices = 4;
        set.usesGreatestInteger = set.usesCombinatorics = set.usesVectorNotation = true;
        set.hasGraphics = true;
        set.noneOfTheseFrequency = c.noneOfThese;
        EXPECT_EQ(compact(set.preferencesJson()).toStdString(), std::string(c.json));
    }
    preferences = saved;
}

TEST(ExportRecordsTest, QuestionKeysNumberThroughTheWorksheet)
{
    // Sets of one class with equal settings; keys repeat across them.
    MExportedQuestionSet first(nullptr);
    first.className = "A";
    first.settings = "s";
    for (int v : {1, 2, 3})
        first.appendQuestion(questionWithInts(v));
    MExportedQuestionSet second(nullptr);
    second.className = "A";
    second.settings = "s";
    // Numbering carries across sets, so the second set's questions are 4 to 7. Its last question
    // repeats the value 3, so key 3 collects both 3 and 7.
    for (int v : {4, 5, 6, 3})
        second.appendQuestion(questionWithInts(v));
    // The additional question is not numbered. counter therefore stops at 7, and key 1 holds only
    // the first set's 1.
    second.appendAdditionalQuestion(questionWithInts(1));
    QHash<QByteArray, QList<int>> keys;
    int counter = 0;
    first.addQuestionKeys(keys, counter);
    second.addQuestionKeys(keys, counter);
    EXPECT_EQ(counter, 7);
    // There are six distinct values, 1 to 6, so there are six keys.
    EXPECT_EQ(keys.size(), 6);
    EXPECT_EQ(keys.value(first.questionKey(*first.questions()[2])), (QList<int>{3, 7}));
    EXPECT_EQ(keys.value(first.questionKey(*first.questions()[0])), (QList<int>{1}));
}

TEST(ExportRecordsTest, KeysTellApartTopicsThatShareTheirBytes)
{
    struct Side
    {
        const char* className;
        const char* settings;
        int kind;
    };
    struct Case
    {
        const char* name;
        Side a, b;
        bool same;
    };
    // A key depends on the class name, the settings and the kind together. Bytes that move between
    // the name and the settings, as in "AB" with "" against "A" with "B", must still give
    // different keys.
    const Case cases[] = {
        {"same topic", {"A", "s", 1}, {"A", "s", 1}, true},
        {"other class, equal bytes", {"A", "s", 1}, {"B", "s", 1}, false},
        {"other kind", {"A", "s", 1}, {"A", "s", 2}, false},
        {"bytes moved between name and settings", {"AB", "", 1}, {"A", "B", 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MExportedQuestionSet a(nullptr);
        a.className = c.a.className;
        a.settings = c.a.settings;
        MExportedQuestionSet b(nullptr);
        b.className = c.b.className;
        b.settings = c.b.settings;
        std::unique_ptr<MExportedQuestion> qa(questionWithInts(5, c.a.kind));
        std::unique_ptr<MExportedQuestion> qb(questionWithInts(5, c.b.kind));
        EXPECT_EQ(a.questionKey(*qa) == b.questionKey(*qb), c.same);
    }
}

TEST(ExportRecordsTest, FreeResponseOnlyNumbers)
{
    struct Case
    {
        const char* className;
        QList<bool> distinct;
        const char* numbers;
    };
    // For trig angles, the listed numbers are the questions whose choices are not distinct, 2 and
    // 5. Construction circles list every question whatever their flags. Construction angles has no
    // questions to list. The lowercase name matches no class, so nothing is listed for it.
    const Case cases[] = {
        {"MTrigAnglesGeneratorTRV", {true, false, true, true, false}, "2, 5"},
        {"MConstructCirclesGenerator", {true, true}, "1, 2"},
        {"MConstructAnglesGenerator", {}, ""},
        {"mconstructcirclesgenerator", {true}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        MExportedQuestionSet set(nullptr);
        set.className = c.className;
        for (bool distinct : c.distinct) {
            auto* q = new MExportedQuestion;
            q->setChoicesDistinct(distinct);
            set.appendQuestion(q);
        }
        set.appendAdditionalQuestion(new MExportedQuestion);
        QStringList out;
        int counter = 0;
        set.freeResponseOnlyNumbers(out, counter);
        EXPECT_EQ(out.join(", "), QString(c.numbers));
        // The counter advances only for regular questions; the additional question appended to
        // each set is not counted.
        EXPECT_EQ(counter, c.distinct.size());
    }
}

} // namespace records_test
