// The export of questions and sets: which pieces become text and which
// images, the question's state around its renderings, real topics through
// the export threads, and the order in which the results reach their sets.

#include "posting_support.h"

#include "document/MReadOnlyGenerator.h"
#include "graphics/shapes/MTriangle.h"
#include "net/assignments/export/CorvelExport.h"
#include "net/assignments/export/MCorvelImage.h"
#include "net/assignments/export/MExportedQuestion.h"
#include "net/assignments/export/MExportedQuestionSet.h"
#include "net/assignments/export/MExportedText.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QDomDocument>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace export_test {

namespace {

// A single body gives "image" or "text". Otherwise, four mode renderings are listed: free response
// without and then with the answer, then the other format without and with it, using "-" for one
// that is absent. For example, "image image text text" means both free-response renderings are
// images.
QString bodyShape(const MExportedQuestion& q)
{
    if (q.body())
        return q.body()->isImage() ? "image" : "text";
    QStringList modes;
    for (bool freeResponse : {true, false}) {
        for (bool withAnswer : {false, true}) {
            const MExportedText* piece = q.modeBody(freeResponse, withAnswer);
            modes.append(!piece ? "-" : piece->isImage() ? "image" : "text");
        }
    }
    return modes.join(' ');
}

} // namespace

TEST(QuestionExportTest, ChoicesAreTextUnlessTheyHaveNoMarkup)
{
    // The first byte of idConstants holds the number given to handQuestion, here 4, followed by
    // zero bytes, and the ordering test below reads it the same way.
    std::unique_ptr<MExpQuestion> q(handQuestion(4));
    MMathList figure;
    figure.add(new MTriangle(1500, 2000, 2500, MTriangle::ThreeSides, "tri"));
    // Choice 3 is replaced by a figure, so it is exported with an Image key and no Html, while
    // choice 0 stays as text.
    q->addChoice(3, figure, false);
    std::unique_ptr<MExportedQuestion> exported(exportQuestionForCorvel(*q));
    EXPECT_EQ(exported->answerIndex(), 0);
    EXPECT_EQ(exported->idConstants().toHex(),
              QByteArray("040000000000000000000000000000000000000000000000"));
    EXPECT_FALSE(exported->modifiedByUser());
    const QJsonArray choices = exported->toJson().value("Choice").toArray();
    ASSERT_EQ(choices.size(), q->numChoices());
    EXPECT_EQ(choices[0].toObject().value("Html").toString(), QString("`5`"));
    EXPECT_TRUE(choices[3].toObject().contains("Image"));
    EXPECT_FALSE(choices[3].toObject().contains("Html"));
    EXPECT_TRUE(exported->choicesDistinct());
    EXPECT_EQ(bodyShape(*exported), QString("text"));
}

TEST(QuestionExportTest, NoneOfTheseAndEqualChoices)
{
    // The seed fixes which slot pickNoneOfTheseChoice fills.
    runtimeSrand(5);
    std::unique_ptr<MExpQuestion> q(handQuestion(1));
    q->pickNoneOfTheseChoice();
    const int none = q->choiceIsNoneOfThese();
    ASSERT_GE(none, 0);
    std::unique_ptr<MExportedQuestion> exported(exportQuestionForCorvel(*q));
    EXPECT_EQ(exported->choice(none)->html(), QString("None of these"));
    EXPECT_TRUE(exported->choicesDistinct());

    // A stored choice that reads like the shown "None of these".
    const int other = none == 1 ? 2 : 1;
    q->addChoice(other, plainTextList("None of these"), false);
    exported.reset(exportQuestionForCorvel(*q));
    // choicesDistinct compares the shown texts, so a stored choice reading "None of these" clashes
    // with the generated one.
    EXPECT_FALSE(exported->choicesDistinct());
}

TEST(QuestionExportTest, TheBodyTakesOneOrFourRenderings)
{
    struct Case
    {
        const char* name;
        bool work, alwaysShowWork, answerShape;
        const char* shape;
    };
    // A work shape alone makes both free-response renderings images, while the other two stay
    // text. When the work shape is always shown, one image body is enough. Adding an answer shape
    // makes all four renderings images.
    const Case cases[] = {
        {"plain", false, false, false, "text"},
        {"work shape", true, false, false, "image image text text"},
        {"work shape always shown", true, true, false, "image"},
        {"work shape always shown with an answer shape", true, true, true,
         "image image image image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<MExpQuestion> q(handQuestion(2));
        if (c.work)
            q->setWorkShape(new MTriangle(1500, 2000, 2500, MTriangle::ThreeSides, "tri"));
        q->setAlwaysShowWorkShape(c.alwaysShowWork);
        if (c.answerShape)
            q->setAnswerShape(new MTriangle(1500, 2000, 2500, MTriangle::ThreeSides, "ans"));
        q->setAnswersShown(true);
        q->setHideChoices(false);
        std::unique_ptr<MExportedQuestion> exported(exportQuestionForCorvel(*q));
        EXPECT_EQ(bodyShape(*exported), QString(c.shape));
        // What the renderings changed is back.
        EXPECT_EQ(q->answerFormat(), MQuestion::kMultipleChoice);
        EXPECT_TRUE(q->answersShown());
        EXPECT_FALSE(q->hideChoices());
    }
}

TEST(SetExportTest, ReadOnlyAndCustomSetsMakeNoAdditionalQuestions)
{
    std::unique_ptr<MGenerator> trig = topicSet("MTrigAnglesGeneratorTRV", 2);
    ASSERT_TRUE(trig);
    std::unique_ptr<MReadOnlyGenerator> readOnly(trig->makeReadOnlyCopy());
    std::unique_ptr<MGenerator> custom = topicSet("MCustomQuestionGenerator", 2);
    struct Case
    {
        const char* name;
        MGenerator* set;
        bool additional;
        bool modified;
    };
    for (const Case& c : {Case{"topic", trig.get(), true, false},
                          Case{"read-only", readOnly.get(), false, false},
                          Case{"custom", custom.get(), false, true}}) {
        SCOPED_TRACE(c.name);
        // makeReadOnlyCopy may return null, and then that case is skipped.
        if (!c.set)
            continue;
        std::unique_ptr<MExportedQuestionSet> set(exportGeneratorForCorvel(*c.set));
        EXPECT_EQ(set->canGenerateAdditional(), c.additional);
        EXPECT_EQ(set->modifiedByUser, c.modified);
        // Exporting a set copies its metadata only; questions are appended separately, as
        // ExportedTopic does.
        EXPECT_TRUE(set->questions().isEmpty());
        EXPECT_EQ(set->numChoices, c.set->questionAt(0)->numChoices());
        EXPECT_EQ(set->originalProduct,
                  QString::fromUtf8(c.set->sourceProductCode().constData()));
    }
}

TEST(SetExportTest, DirectionsAreMathJaxTextAndTeachersOwnMarkTheSet)
{
    std::unique_ptr<MGenerator> set = topicSet("MTrigAnglesGeneratorTRV", 1);
    ASSERT_TRUE(set);
    std::unique_ptr<MExportedQuestionSet> plain(exportGeneratorForCorvel(*set));
    EXPECT_FALSE(plain->modifiedByUser);
    EXPECT_FALSE(plain->directions.isEmpty());
    EXPECT_EQ(plain->className, QString("MTrigAnglesGeneratorTRV"));
    EXPECT_EQ(plain->settings, set->optionBytes());

    set->setCustomDirections("Find [x^2].", true);
    std::unique_ptr<MExportedQuestionSet> custom(exportGeneratorForCorvel(*set));
    EXPECT_TRUE(custom->modifiedByUser);
    // The teacher's bracketed math comes out as MathJax inline math, with a \( delimiter.
    EXPECT_TRUE(custom->directions.contains("\\(")) << custom->directions.toStdString();

    // The teacher's directions equal to the generator's change nothing.
    set->setCustomDirections(set->defaultDirections(), true);
    std::unique_ptr<MExportedQuestionSet> same(exportGeneratorForCorvel(*set));
    EXPECT_FALSE(same->modifiedByUser);
}

TEST(ExportThreadsTest, ResultsReachTheirSetsInQuestionNumberOrder)
{
    // Numbered against list order, so completion order cannot give it.
    MGenerator* set = nullptr;
    std::unique_ptr<MGenerator> holder = topicSet("MTrigAnglesGeneratorTRV", 0);
    ASSERT_TRUE(holder);
    set = holder.get();
    CObList questions;
    // The numbers are shuffled in the list, so the sorted 1 to 8 read from the first idConstants
    // byte shows that results are placed by question number, not by list position.
    for (int n : {5, 3, 8, 1, 4, 2, 7, 6})
        questions.AddTail(static_cast<CObject*>(handQuestion(n)));
    set->adoptQuestions(questions);
    ASSERT_EQ(set->questionCount(), 8);
    auto exported = exportSets({set});
    QList<int> order;
    for (const MExportedQuestion* q : exported[0]->questions())
        order.append(static_cast<unsigned char>(q->idConstants().at(0)));
    EXPECT_EQ(order, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The export threads must leave Unicode symbol mode off once they finish.
    EXPECT_FALSE(unicodeSymbolMode());
}

TEST(ExportThreadsTest, AWorksheetWithFiguresCustomAndReadOnlySets)
{
    runtimeSrand(11);
    std::vector<std::unique_ptr<MGenerator>> owned;
    for (const char* name : {"MRightTriTrigRatiosGeneratorTRV", "MGraphTrigGeneratorTRV",
                             "MCustomQuestionGenerator", "MLawOfSinesGeneratorTRV"}) {
        owned.push_back(topicSet(name, 3));
        ASSERT_TRUE(owned.back()) << name;
    }
    // A read-only copy of the law-of-sines set, making five sets in all.
    owned.emplace_back(owned[3]->makeReadOnlyCopy());
    std::vector<MGenerator*> sets;
    for (auto& set : owned)
        sets.push_back(set.get());
    auto exported = exportSets(sets);
    ASSERT_EQ(exported.size(), sets.size());

    int images = 0;
    for (size_t i = 0; i < sets.size(); ++i) {
        SCOPED_TRACE(sets[i]->className().constData());
        const MExportedQuestionSet& set = *exported[i];
        ASSERT_EQ(set.questions().size(), sets[i]->questionCount());
        const QJsonObject json = set.toJson();
        // Written and read again as the service would.
        const QJsonDocument again =
            QJsonDocument::fromJson(QJsonDocument(json).toJson(QJsonDocument::Compact));
        EXPECT_EQ(again.object(), json);
        // Only the set at index 2, the custom one, has questions marked as the teacher's.
        for (const MExportedQuestion* q : set.questions())
            EXPECT_EQ(q->modifiedByUser(), i == 2) << "custom questions are the teacher's";
        QHash<QByteArray, MCorvelImage*> table;
        set.collectImages(table);
        QStringList hashes;
        imageHashesIn(json, hashes);
        // Each hash in the JSON is base64url text of a key in the image table, and each image it
        // names must be well-formed SVG, parsed with namespaces.
        for (const QString& hash : hashes) {
            MCorvelImage* image = table.value(
                QByteArray::fromBase64(hash.toLatin1(), QByteArray::Base64UrlEncoding));
            ASSERT_TRUE(image) << hash.toStdString();
            QDomDocument svg;
            EXPECT_TRUE(svg.setContent(image->svg(), true));
            ++images;
        }
        // As many images as distinct hashes, so the table holds no image the JSON leaves unused.
        EXPECT_EQ(table.size(), QSet<QString>(hashes.begin(), hashes.end()).size());
    }
    // The figures and graphs travel as images.
    EXPECT_GT(images, 0);
}

} // namespace export_test
