// The post command of the main window, whole: a trigonometry worksheet with
// figures, the teacher's own questions, a read-only set and a set whose
// options cannot give the additional questions asked goes through the
// sign-in, both tabs of the options dialog and the additional questions to
// the service on the loopback https server, which checks everything it
// receives. With MT_SCREENSHOT_DIR set the dialogs met on the way are
// written as PNG files there.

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
#include "net/secrets/MSecretStore.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QParallelAnimationGroup>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace post_action_test {

namespace {

void writeShot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("MT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(widget->grab().save(QDir(folder).filePath(name)));
}

// What a "Possibilities Exhausted" dialog said.
struct Shortage
{
    QString label;
    QString details;
};

// Answers whatever modal dialog the flow opens, until the outcome's box.
// A run that falls short gets "Keep trying..." the first time, then the
// given button.
class FlowDriver : public QObject
{
public:
    explicit FlowDriver(QDialogButtonBox::StandardButton afterKeepTrying)
        : m_afterKeepTrying(afterKeepTrying)
    {
        connect(&m_timer, &QTimer::timeout, this, &FlowDriver::poll);
        m_timer.start(10);
    }
    QStringList seen;
    QString outcome;
    QList<Shortage> shortages;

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
            // Three additional questions for each question of a set.
            options->findChild<QRadioButton*>("differentQuestions")->setChecked(true);
            options->findChild<QCheckBox*>("askAdditionalQuestions")->setChecked(false);
            options->nextBackButton()->click();
            writeShot(options, "post-options-courses.png");
            options->nextBackButton()->click();
            options->postButton()->click();
        } else if (auto* failed = qobject_cast<MCorvelGenerateAdditionalFailedDlg*>(modal)) {
            m_last = modal;
            seen.append("failed");
            shortages.append({failed->label()->text(), failed->detailsText()->toPlainText()});
            const auto button = shortages.size() == 1 ? QDialogButtonBox::Retry : m_afterKeepTrying;
            QTest::mouseClick(failed->buttonBox()->button(button), Qt::LeftButton);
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

    QDialogButtonBox::StandardButton m_afterKeepTrying;
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

} // namespace

// The inverse functions' simplest form has 25 questions in all (each
// inverse function at each of its special values): 8 of them on the sheet
// leave at most 17 of the 24 additional questions wanted, so both runs of
// the additional questions fall short (the second after the longer budget
// of "Keep trying...", which may find a few the first missed). The table's
// rows take what there is, or cancel the posting.
TEST(PostActionTest, AWorksheetGoesThroughTheWholeFlowToTheService)
{
    struct Row
    {
        const char* name;
        QDialogButtonBox::StandardButton afterKeepTrying;
        bool posted;
    };
    const Row rows[] = {
        {"keep trying, then take what there is", QDialogButtonBox::Ok, true},
        {"keep trying, then cancel", QDialogButtonBox::Cancel, false},
    };
    const QDateTime now(QDate(2026, 12, 15), QTime(8, 0), Qt::UTC);
    MCorvelClock::setSource([now] { return now; });
    // A run that falls short tries for its whole time budget (2 s, then 3 s
    // after "Keep trying..."), one worker per pool thread: two workers keep
    // the sanitizer run from spending every core on it.
    struct Restore
    {
        const int poolSize = QThreadPool::globalInstance()->maxThreadCount();
        ~Restore()
        {
            QThreadPool::globalInstance()->setMaxThreadCount(poolSize);
            MCorvelClock::setSource(nullptr);
        }
    } restore;
    QThreadPool::globalInstance()->setMaxThreadCount(2);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        runtimeSrand(41);
        MSecretStore::replaceInstance(std::make_unique<MMemorySecretStore>());
        // The program's client is the one of this service's network context.
        LoopbackService loopback;
        loopback.routeSignIn(now.toSecsSinceEpoch() + 7200);
        PostingService service(loopback);

        MDocument& document = appContext().document();
        document.reset();
        document.appendSet(topicSet("MRightTriTrigRatiosGeneratorTRV", 3).release());
        document.appendSet(topicSet("MCustomQuestionGenerator", 2).release());
        std::unique_ptr<MGenerator> law = topicSet("MLawOfSinesGeneratorTRV", 2);
        document.appendSet(law->makeReadOnlyCopy());
        std::unique_ptr<MGenerator> inverse =
            topicSet("MInverseTrigFunctionsGenerator", 8, true, 1);
        ASSERT_EQ(inverse->questionCount(), 8);
        const QString inverseTitle = QString::fromUtf8(inverse->description().constData());
        document.appendSet(inverse.release());
        document.renumber();
        const QByteArray saved = document.toByteArray();

        MainWindow window;
        appContext().setMainWindow(&window);
        struct WindowGone
        {
            ~WindowGone() { appContext().setMainWindow(nullptr); }
        } windowGone;
        QAction* post = window.findChild<QAction*>("actionCorvelPostAssignment");
        ASSERT_TRUE(post);
        FlowDriver driver(row.afterKeepTrying);
        // The flow's dialogs are modal: the command returns once the
        // posting task has started, or once the flow has ended without it.
        post->trigger();
        if (row.posted) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !driver.outcome.isEmpty(); }, 60000))
                << driver.seen.join(", ").toStdString();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(driver.seen.contains("sign-in"));
        EXPECT_TRUE(driver.seen.contains("options"));
        EXPECT_TRUE(driver.seen.contains("MCorvelGenerateAdditionalQuestionsDialog"));
        EXPECT_EQ(loopback.server.requestCount("/authentication_/signin"), 1);

        // Short twice: only the inverse functions' set (the triangles' set
        // gets its 9), and after "Keep trying..." the counts go on from
        // where they stood.
        ASSERT_EQ(driver.shortages.size(), 2) << driver.seen.join(", ").toStdString();
        const QRegularExpression line(
            "^" + QRegularExpression::escape(inverseTitle) + " -- Missing (\\d+) of 24$");
        QList<int> missing;
        for (const Shortage& shortage : driver.shortages) {
            const QRegularExpressionMatch match = line.match(shortage.details);
            ASSERT_TRUE(match.hasMatch()) << shortage.details.toStdString();
            missing.append(match.captured(1).toInt());
            EXPECT_GE(missing.last(), 7);
            EXPECT_EQ(shortage.label,
                      QString("Only %1 of 33 additional questions could be generated.")
                          .arg(33 - missing.last()));
        }
        EXPECT_LE(missing[1], missing[0]);

        // The document is as it was, and the symbols draw as before.
        EXPECT_EQ(document.toByteArray(), saved);
        EXPECT_FALSE(unicodeSymbolMode());
        EXPECT_EQ(service.problems, QStringList());
        if (row.posted) {
            EXPECT_EQ(driver.outcome, QString("Assignment successfully posted."));
            EXPECT_EQ(service.posts, 1);
            // The bytes posted are the save made before.
            EXPECT_EQ(service.postedDocument, saved);
            const QJsonObject assignment = QJsonDocument::fromJson(service.postedJson)
                                               .object()
                                               .value("Assignment")
                                               .toObject();
            const QJsonArray sets = assignment.value("Generator").toArray();
            ASSERT_EQ(sets.size(), 4);
            // The topic sets got what could be made; the custom and
            // read-only ones cannot make any.
            EXPECT_EQ(sets[0].toObject().value("AdditionalQuestions").toArray().size(), 9);
            EXPECT_FALSE(sets[1].toObject().contains("AdditionalQuestions"));
            EXPECT_FALSE(sets[2].toObject().contains("AdditionalQuestions"));
            EXPECT_EQ(sets[3].toObject().value("AdditionalQuestions").toArray().size(),
                      24 - missing[1]);
            EXPECT_EQ(assignment.value("Options").toObject().value("Content").toString(),
                      QString("DifferentQuestions"));
        } else {
            // Cancel ends the posting: nothing goes to the posting routes
            // and no outcome is shown.
            EXPECT_EQ(loopback.postingRequests(), 0);
            EXPECT_TRUE(driver.outcome.isEmpty()) << driver.outcome.toStdString();
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
        loopback.expectNothingLeaked();
    }
    appContext().document().reset();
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

} // namespace post_action_test
