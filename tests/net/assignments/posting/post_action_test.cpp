// The post command of the main window, whole: a trigonometry worksheet with
// figures, the teacher's own questions and a read-only set goes through the
// sign-in, both tabs of the options dialog and the additional questions to
// the service, which checks everything it receives. With MT_SCREENSHOT_DIR
// set the dialogs met on the way are written as PNG files there.

#include "posting_service.h"
#include "posting_support.h"

#include "app/MainWindow.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MReadOnlyGenerator.h"
#include "document/widgets/MMessageWithDetailsDlg.h"
#include "document/widgets/Section.h"
#include "net/assignments/MCorvelClock.h"
#include "net/assignments/MCorvelInterface.h"
#include "net/assignments/MCorvelSignInDlg.h"
#include "net/assignments/export/MExportToCorvelProgressDlg.h"
#include "net/assignments/posting/MCorvelAssignmentOptionsDlg.h"
#include "net/assignments/posting/MCorvelGenerateAdditionalFailedDlg.h"
#include "net/assignments/posting/MCorvelGenerateAdditionalQuestionsDialog.h"
#include "net/assignments/token_support.h"
#include "net/secrets/MSecretStore.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QParallelAnimationGroup>
#include <QScrollArea>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

void writeShot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("MT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(widget->grab().save(QDir(folder).filePath(name)));
}

// Answers whatever modal dialog the flow opens, until the outcome's box.
class FlowDriver : public QObject
{
public:
    FlowDriver()
    {
        connect(&m_timer, &QTimer::timeout, this, &FlowDriver::poll);
        m_timer.start(10);
    }
    QStringList seen;
    QString outcome;
    int keepTrying = 0;

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_last)
            return;
        const QString name = modal->objectName().isEmpty()
                                 ? QString::fromLatin1(modal->metaObject()->className())
                                 : modal->objectName();
        if (auto* signIn = qobject_cast<MCorvelSignInDlg*>(modal)) {
            m_last = modal;
            seen.append("sign-in");
            signIn->emailEdit()->setText("teacher@example.org");
            signIn->passwordEdit()->setText("pass word");
            signIn->buttonBox()->button(QDialogButtonBox::Ok)->click();
        } else if (auto* options = qobject_cast<MCorvelAssignmentOptionsDlg*>(modal)) {
            m_last = modal;
            seen.append("options");
            options->findChild<QRadioButton*>("differentQuestions")->setChecked(true);
            options->nextBackButton()->click();
            writeShot(options, "post-options-courses.png");
            options->nextBackButton()->click();
            options->postButton()->click();
        } else if (auto* failed = qobject_cast<MCorvelGenerateAdditionalFailedDlg*>(modal)) {
            m_last = modal;
            seen.append("failed");
            failed->buttonBox()->button(QDialogButtonBox::Ok)->click();
        } else if (qobject_cast<MCorvelGenerateAdditionalQuestionsDialog*>(modal) ||
                   qobject_cast<MExportToCorvelProgressDlg*>(modal)) {
            // Progress: it ends by itself.
            if (!seen.contains(name)) {
                seen.append(name);
                writeShot(modal, name + ".png");
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            m_last = modal;
            outcome = box->text();
            box->button(QMessageBox::Ok)->click();
        } else if (auto* details = qobject_cast<MMessageWithDetailsDlg*>(modal)) {
            m_last = modal;
            outcome = "details: " + details->findChild<QWidget*>("details")->property("plainText").toString();
            details->accept();
        }
    }

    QTimer m_timer;
    QPointer<QWidget> m_last;
};

} // namespace

TEST(PostActionTest, AWorksheetGoesThroughTheWholeFlowToTheService)
{
    runtimeSrand(41);
    const QDateTime now(QDate(2026, 12, 15), QTime(8, 0), Qt::UTC);
    MCorvelClock::setSource([now] { return now; });
    MSecretStore::replaceInstance(std::make_unique<MMemorySecretStore>());
    FakeServiceManager manager;
    PostingService service(manager);
    FakeResponse token;
    token.body = "{\"Token\":\"" + makeTokenExp(now.toSecsSinceEpoch() + 7200).toLatin1() +
                 "\",\"FirstName\":\"Ada\",\"LastName\":\"B\",\"Location\":\"L\"}";
    manager.reply("POST /authentication_/signin", token);
    FakeResponse courses;
    courses.body = "[]";
    manager.reply("GET /faculty_/veskgetcourses", courses);
    MCorvelInterface& client = MCorvelInterface::program();
    client.setNetworkAccessManager(&manager);
    client.signOut();

    MDocument& document = appContext().document();
    document.reset();
    document.appendSet(topicSet("MRightTriTrigRatiosGeneratorTRV", 3).release());
    document.appendSet(topicSet("MCustomQuestionGenerator", 2).release());
    std::unique_ptr<MGenerator> law = topicSet("MLawOfSinesGeneratorTRV", 2);
    document.appendSet(law->makeReadOnlyCopy());
    document.renumber();
    const QByteArray saved = document.toByteArray();

    MainWindow window;
    appContext().setMainWindow(&window);
    QAction* post = window.findChild<QAction*>("actionCorvelPostAssignment");
    ASSERT_TRUE(post);
    FlowDriver driver;
    post->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !driver.outcome.isEmpty(); }, 60000))
        << driver.seen.join(", ").toStdString();
    EXPECT_EQ(driver.outcome, QString("Assignment successfully posted."));
    EXPECT_TRUE(driver.seen.contains("sign-in"));
    EXPECT_TRUE(driver.seen.contains("options"));
    EXPECT_TRUE(driver.seen.contains("MCorvelGenerateAdditionalQuestionsDialog") ||
                driver.seen.contains("failed"));
    EXPECT_EQ(service.problems, QStringList());
    EXPECT_EQ(service.posts, 1);
    // The bytes posted are the save made before, and the document is as it was.
    EXPECT_EQ(service.postedDocument, saved);
    EXPECT_EQ(document.toByteArray(), saved);
    EXPECT_FALSE(unicodeSymbolMode());

    const QJsonObject assignment =
        QJsonDocument::fromJson(service.postedJson).object().value("Assignment").toObject();
    const QJsonArray sets = assignment.value("Generator").toArray();
    ASSERT_EQ(sets.size(), 3);
    // The topic set got additional questions; the custom and read-only ones
    // cannot make any.
    EXPECT_TRUE(sets[0].toObject().contains("AdditionalQuestions"));
    EXPECT_FALSE(sets[1].toObject().contains("AdditionalQuestions"));
    EXPECT_FALSE(sets[2].toObject().contains("AdditionalQuestions"));
    EXPECT_EQ(assignment.value("Options").toObject().value("Content").toString(),
              QString("DifferentQuestions"));

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    appContext().setMainWindow(nullptr);
    client.signOut();
    client.setNetworkAccessManager(nullptr);
    MCorvelClock::setSource(nullptr);
    document.reset();
}

TEST(PostActionTest, TheFailedDialogWithItsDetailsOpen)
{
    MCorvelGenerateAdditionalFailedDlg dialog;
    dialog.setNumGenerated(3, 21);
    dialog.setWarnings({"Right Triangle Trigonometry -- Missing 14 of 15",
                        "Angles and Angle Measure -- Missing 4 of 6"});
    dialog.show();
    QTest::mouseClick(dialog.details()->headerButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return dialog.details()->expandAnimation()->state() == QAbstractAnimation::Stopped;
    }, 2000));
    QApplication::processEvents();
    EXPECT_GT(dialog.details()->bodyArea()->height(), 20);
    writeShot(&dialog, "possibilities-exhausted-details.png");

    MMessageWithDetailsDlg failure("There was an error posting the assingment.",
                                   "HTTP Code 500", "Worksheets");
    failure.show();
    QTest::mouseClick(failure.detailsSection()->headerButton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return failure.detailsSection()->expandAnimation()->state() ==
               QAbstractAnimation::Stopped;
    }, 2000));
    QApplication::processEvents();
    writeShot(&failure, "posting-error-details.png");
}
