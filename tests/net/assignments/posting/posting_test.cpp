// Posting a worksheet: the refusals before anything is sent, the dates and
// members of the assignment JSON, and the posting task against the
// service's three routes on the loopback https server, which recompute what
// they receive.

#include "posting_service.h"
#include "posting_support.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MReadOnlyGenerator.h"
#include "document/widgets/MMessageWithDetailsDlg.h"
#include "document/widgets/modal_driver.h"
#include "net/assignments/CorvelBytes.h"
#include "net/assignments/MCorvelClock.h"
#include "net/assignments/MCorvelInterface.h"
#include "net/assignments/export/MExportedQuestionSet.h"
#include "net/assignments/posting/MCorvelAssignment.h"
#include "net/assignments/posting/MPostCorvelAssignmentTask.h"
#include "net/assignments/token_support.h"
#include "net/secrets/MSecretStore.h"
#include "util/core/Random.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace posting_test {

namespace {

// Each test gets a fixed clock, an in-memory secret store, a fresh document and a fixed random
// seed. Its client reaches the network only through the fixture's loopback service.
class PostingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_now = QDateTime(QDate(2026, 12, 15), QTime(8, 0), Qt::UTC);
        // The lambda captures this, so TearDown must clear the source before the fixture is
        // destroyed.
        MCorvelClock::setSource([this] { return m_now; });
        MSecretStore::replaceInstance(std::make_unique<MMemorySecretStore>());
        ASSERT_TRUE(m_service.server.ok());
        // The client goes through the loopback service's network context.
        m_client = std::make_unique<MCorvelInterface>();
        m_client->initialize();
        appContext().document().reset();
        // With a fixed seed, the topic sets generate the same questions on every run.
        runtimeSrand(31);
    }
    void TearDown() override
    {
        // Assignments that ended go with the posted deletions.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The client is destroyed before the clock source is cleared and before the leak check.
        // Any request it makes is then already on the server's record when expectNothingLeaked
        // looks at it.
        m_client.reset();
        MCorvelClock::setSource(nullptr);
        appContext().document().reset();
        m_service.expectNothingLeaked();
    }

    void signIn()
    {
        // The token expires at 08:00 + 7200 s, which is 10:00 on the fixed clock. It therefore
        // stays valid for the whole test, since the clock never moves.
        m_service.routeSignIn(m_now.toSecsSinceEpoch() + 7200);
        // The spy is created before signIn, so a reply that arrives during the wait is not missed.
        QSignalSpy done(m_client.get(), &MCorvelInterface::doneSignIn);
        m_client->signIn("teacher@example.org", "pass word");
        ASSERT_TRUE(done.wait(30000));
        ASSERT_TRUE(m_client->isSignedIn());
    }

    void addSet(std::unique_ptr<MGenerator> set)
    {
        // ASSERT_TRUE in a helper that returns void only leaves this helper. A null set therefore
        // stops the set from being added, but not the test that called addSet.
        ASSERT_TRUE(set);
        appContext().document().appendSet(set.release());
        appContext().document().renumber();
    }

    // An assignment exported and ready for the task (dates and options as
    // given), deleted by the test.
    std::unique_ptr<MCorvelAssignment> readyAssignment()
    {
        auto assignment =
            std::make_unique<MCorvelAssignment>(appContext().document(), m_client.get());
        // The images are collected from the finished export, so this wait has to come first.
        assignment->waitForExport();
        assignment->collectImages();
        return assignment;
    }

    // Runs the task to its end; its result.
    bool runTask(MCorvelAssignment& assignment, QString* error = nullptr)
    {
        auto* task = new MPostCorvelAssignmentTask(&assignment);
        QSignalSpy finished(task, &MPostCorvelAssignmentTask::finished);
        QString message;
        // The error text is read inside the finished signal, while the task still exists. The
        // lambda's context is the task itself, so the connection goes away when the task does.
        QObject::connect(task, &MPostCorvelAssignmentTask::finished, task,
                         [&message, task] { message = task->errorMessage(); });
        task->start();
        if (!finished.wait(30000))
            return false;
        if (error)
            *error = message;
        // The first argument of the finished signal is the task's success flag. On a timeout,
        // *error is left untouched.
        return finished.at(0).at(0).toBool();
    }

    QDateTime m_now;
    LoopbackService m_service;
    std::unique_ptr<MCorvelInterface> m_client;
};

} // namespace

TEST_F(PostingTest, TheTaskAsksOnlyForImagesTheServiceLacks)
{
    signIn();
    addSet(topicSet("MRightTriTrigRatiosGeneratorTRV", 2));
    addSet(topicSet("MTrigAnglesGeneratorTRV", 2));
    auto assignment = readyAssignment();
    const QList<QByteArray> hashes = assignment->imageHashes();
    ASSERT_GE(hashes.size(), 2);

    struct Case
    {
        const char* name;
        int known; // images the service already holds
        int uploads;
    };
    // One upload request carries every image the service lacks. So one or two missing images still
    // mean a single upload, and uploadedSvgs counts hashes.size() - known. The same assignment is
    // posted in each case, each time to a fresh PostingService.
    for (const Case& c : {Case{"none known", 0, 1}, Case{"one known", 1, 1},
                          Case{"all known", hashes.size(), 0}}) {
        SCOPED_TRACE(c.name);
        PostingService service(m_service);
        // The service holds its known hashes as base64url text, so the raw hashes are encoded the
        // same way.
        for (int i = 0; i < c.known; ++i)
            service.known.insert(corvel::toBase64Url(hashes[i]));
        EXPECT_TRUE(runTask(*assignment));
        EXPECT_EQ(service.problems, QStringList());
        EXPECT_EQ(service.queries, 1);
        EXPECT_EQ(service.uploads, c.uploads);
        EXPECT_EQ(service.uploadedSvgs.size(), hashes.size() - c.known);
        EXPECT_EQ(service.posts, 1);
        EXPECT_EQ(service.postedDocument, assignment->documentBytes());
    }
}

TEST_F(PostingTest, AWorksheetWithoutImagesPostsAtOnce)
{
    signIn();
    // The generated set is emptied and holds only three hand questions. These carry no images, so
    // the task skips the query and goes straight to the post.
    std::unique_ptr<MGenerator> set = topicSet("MTrigAnglesGeneratorTRV", 0);
    CObList questions;
    for (int n : {1, 2, 3})
        questions.AddTail(static_cast<CObject*>(handQuestion(n)));
    set->adoptQuestions(questions);
    addSet(std::move(set));
    auto assignment = readyAssignment();
    EXPECT_TRUE(assignment->imageHashes().isEmpty());
    PostingService service(m_service);
    EXPECT_TRUE(runTask(*assignment));
    EXPECT_EQ(service.queries, 0);
    EXPECT_EQ(service.posts, 1);
    EXPECT_EQ(service.problems, QStringList());
}

TEST_F(PostingTest, TheFirstFailedRequestEndsThePosting)
{
    signIn();
    addSet(topicSet("MRightTriTrigRatiosGeneratorTRV", 1));
    auto assignment = readyAssignment();
    ASSERT_FALSE(assignment->imageHashes().isEmpty());
    struct Case
    {
        const char* name;
        QByteArray queryBody;
        int uploadStatus, postStatus;
        int uploads, posts;
        const char* error;
        // What reached the service checks out (the unknown hash's reply
        // says the service holds images its table does not know).
        bool clean;
    };
    // The first case's reply is not an array, so the task stops before any upload or post. The
    // second asks for "AAAA", which is not among the assignment's hashes; the task still uploads
    // and posts and succeeds, so the service's problems are not checked. A 413 on upload stops the
    // task before the post, and a 500 on post fails it at the very end.
    const Case cases[] = {
        {"needed images not an array", "{\"NeededImages\":7}", 200, 201, 0, 0,
         "Unexpected reply from the service", true},
        {"an unknown hash asked for", "{\"NeededImages\":[\"AAAA\"]}", 200, 201, 1, 1, "",
         false},
        {"upload refused", QByteArray(), 413, 201, 1, 0, "HTTP Code 413", true},
        {"post fails", QByteArray(), 200, 500, 1, 1, "HTTP Code 500", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PostingService service(m_service);
        service.queryBody = c.queryBody;
        service.uploadStatus = c.uploadStatus;
        service.postStatus = c.postStatus;
        QString error;
        // The task should succeed exactly when the case expects no error text.
        EXPECT_EQ(runTask(*assignment, &error), QString(c.error).isEmpty());
        EXPECT_EQ(service.uploads, c.uploads);
        EXPECT_EQ(service.posts, c.posts);
        if (c.clean) {
            EXPECT_EQ(service.problems, QStringList());
        }
        // *c.error is false only for the empty string, so a case with no error requires an empty
        // message.
        if (*c.error)
            EXPECT_TRUE(error.startsWith(c.error)) << error.toStdString();
        else
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
}

TEST_F(PostingTest, TheAssignmentJson)
{
    // This test never signs in; building the JSON needs no request.
    appContext().document().reset();
    MHeading heading = appContext().document().heading();
    heading.Title = "Unit 4";
    heading.Subtitle = "Angles";
    appContext().document().setHeading(heading);
    addSet(topicSet("MTrigAnglesGeneratorTRV", 1));
    auto assignment = readyAssignment();
    QJsonObject json = assignment->toJson();
    EXPECT_EQ(json.value("Title").toString(), QString("Unit 4"));
    EXPECT_EQ(json.value("Subtitle").toString(), QString("Angles"));
    EXPECT_EQ(json.value("Generator").toArray().size(), 1);
    for (const char* absent : {"Courses", "DueDate", "StartDate"})
        EXPECT_FALSE(json.contains(absent)) << absent;

    // 22:00 five hours behind UTC is the next day's 03:00 with the zone
    // letter; fractions of a second are not written.
    const QDateTime start(QDate(2016, 3, 3), QTime(22, 0, 0, 250), Qt::OffsetFromUTC, -5 * 3600);
    // The due date is two days after the start, which is 2016-03-06T03:00:00Z in UTC.
    assignment->setDates(start, start.addDays(2));
    json = assignment->toJson();
    EXPECT_EQ(json.value("StartDate").toString(), QString("2016-03-04T03:00:00Z"));
    EXPECT_EQ(json.value("DueDate").toString(), QString("2016-03-06T03:00:00Z"));
}

TEST_F(PostingTest, TheBytesPostedAreTheDocumentAsSaved)
{
    addSet(topicSet("MGraphTrigGeneratorTRV", 3));
    // The bytes are taken before the assignment exists, so the two checks that follow cover both
    // the posted bytes and the document after the export.
    const QByteArray saved = appContext().document().toByteArray();
    auto assignment = readyAssignment();
    EXPECT_EQ(assignment->documentBytes(), saved);
    // And the export left every question as it was.
    EXPECT_EQ(appContext().document().toByteArray(), saved);
}

TEST_F(PostingTest, RefusalsComeBeforeAnythingIsAsked)
{
    struct Case
    {
        const char* name;
        std::vector<int> values; // hand questions' values, in one set
        const char* className;
        const char* title;
        const char* ending;
    };
    // In the first case the values 1, 2, 5, 4, 6, 8, 5 repeat 5 at positions 3 and 7. The message
    // therefore ends with "{3, 7}". In the second case, every question of a construction class is
    // listed as free-response only, so the ending is "1, 2".
    const Case cases[] = {
        {"identical 3 and 7", {1, 2, 5, 4, 6, 8, 5}, "MTrigAnglesGeneratorTRV",
         "Identical Questions", "\n\t\t\t{3, 7}"},
        {"construction topic", {1, 2}, "MConstructCirclesGenerator", "Free Response Only",
         ":\n1, 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        appContext().document().reset();
        std::unique_ptr<MGenerator> set = topicSet(c.className, 0);
        // A class the program lacks gives a null set, and that case is skipped without failing.
        if (!set)
            continue;
        CObList questions;
        for (int v : c.values) {
            MExpQuestion* q = handQuestion(v);
            questions.AddTail(static_cast<CObject*>(q));
        }
        set->adoptQuestions(questions);
        addSet(std::move(set));
        PostingService service(m_service);
        QString title;
        QString text;
        ModalDriver driver;
        // The driver handles only a QMessageBox. It records the box's title and text and presses
        // OK, so post() returns instead of waiting on the modal box.
        driver.then([&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box)
                return false;
            title = box->windowTitle();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
            return true;
        });
        auto* assignment = new MCorvelAssignment(appContext().document(), m_client.get());
        EXPECT_FALSE(assignment->post());
        EXPECT_EQ(title, QString(c.title));
        EXPECT_TRUE(text.endsWith(c.ending)) << text.toStdString();
        // Neither the sign-in nor the options dialog, nor any request.
        EXPECT_TRUE(m_service.server.requests().isEmpty());
    }
}

TEST_F(PostingTest, WithoutTheSigningValuesNothingIsExported)
{
    QSettings settings;
    const QVariant key = settings.value(corvel::kSignatureKeySetting);
    // The key is saved before it is removed and written back at the end. EXPECT failures do not
    // return early, so the restore always runs.
    settings.remove(corvel::kSignatureKeySetting);
    addSet(topicSet("MTrigAnglesGeneratorTRV", 1));
    QString text;
    ModalDriver driver;
    driver.then([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box)
            return false;
        text = box->text();
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    auto* assignment = new MCorvelAssignment(appContext().document(), m_client.get());
    // With no signing key, the assignment starts no export jobs at all.
    EXPECT_EQ(assignment->exportController().jobCount(), 0);
    EXPECT_FALSE(assignment->post());
    EXPECT_EQ(text, corvel::notConfiguredText());
    EXPECT_TRUE(m_service.server.requests().isEmpty());
    settings.setValue(corvel::kSignatureKeySetting, key);
}

} // namespace posting_test
