/*
 * Drives the sign-in dialog, the course list widget, the add-course dialog and the course model
 * against the fake service of the ClientTest fixture. The fixture's m_service answers each route
 * with a canned or routed reply, and m_client is the interface the widgets talk to. Tests click
 * and type through QTest and wait on QSignalSpy for the client's done signals before they check
 * labels, styles, focus and what was sent. Modal dialogs are driven from a zero-delay timer, which
 * runs inside their exec loop. Screenshots are written only when MT_SCREENSHOT_DIR is set.
 */
#include "client_support.h"
#include "document/widgets/HelpPage.h"
#include "net/assignments/MCorvelAddCourseDlg.h"
#include "net/assignments/MCorvelCourseListModel.h"
#include "net/assignments/MCorvelCourseListWidget.h"
#include "net/assignments/MCorvelSignInDlg.h"
#include "support/CapturingReporter.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Catches the pages the dialogs would open in the browser.
class UrlCatcher
{
public:
    // Replaces the browser opener with one that records each URL and reports success, so the
    // dialogs act as if a page opened and nothing launches.
    UrlCatcher()
    {
        setBrowserOpener([this](const QUrl& url) {
            urls.append(url);
            return true;
        });
    }
    // Resets the opener, because the lambda captures this and would point at a destroyed object
    // once the catcher is gone.
    ~UrlCatcher() { setBrowserOpener(nullptr); }
    QList<QUrl> urls;
};

// Returns before grabbing anything when the variable is unset. Otherwise it creates the folder if
// needed and fails the test if the image cannot be saved.
void writeShot(QWidget* widget, const char* name)
{
    const QString folder = qEnvironmentVariable("MT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(widget->grab().save(QDir(folder).filePath(QLatin1String(name))));
}

using SignInDialogTest = ClientTest;

TEST_F(SignInDialogTest, ARememberedAddressPutsTheCursorInThePassword)
{
    // Both cases run: with a remembered address, focus must land in the password; with an empty
    // one, in the address.
    for (const QString& email : {QStringLiteral("t@example.org"), QString()}) {
        MCorvelSignInDlg dialog(nullptr, m_client.get());
        dialog.setEmail(email);
        dialog.show();
        dialog.activateWindow();
        // Waits until the window is active, so the focus has settled before it is compared.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(dialog.focusWidget(),
                  email.isEmpty() ? dialog.emailEdit() : dialog.passwordEdit());
        EXPECT_EQ(dialog.emailEdit()->text(), email);
    }
}

TEST_F(SignInDialogTest, AWrongPasswordTurnsBothRedAndSelectsIt)
{
    // A 401 is the service refusing the address and password, the one kind of failure that turns
    // the fields red.
    m_service.reply("POST /authentication_/signin", json("{}", 401));
    MCorvelSignInDlg dialog(nullptr, m_client.get());
    dialog.show();
    QTest::keyClicks(dialog.emailEdit(), "t@example.org");
    QTest::keyClicks(dialog.passwordEdit(), "wrong");
    // Shares the field's own buffer: what OK leaves there shows here.
    const QString typed = dialog.passwordEdit()->text();
    QPushButton* ok = dialog.buttonBox()->button(QDialogButtonBox::Ok);
    QSignalSpy done(m_client.get(), &MCorvelInterface::doneSignIn);
    QTest::mouseClick(ok, Qt::LeftButton);
    // Only OK waits; Cancel would end the request.
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(dialog.buttonBox()->button(QDialogButtonBox::Cancel)->isEnabled());
    // Sent, then wiped where it was typed; the address stays.
    EXPECT_EQ(typed, "wp wp");
    EXPECT_TRUE(dialog.passwordEdit()->text().isEmpty());
    EXPECT_EQ(dialog.emailEdit()->text(), "t@example.org");
    // OK is disabled while the request runs, so this click must not send; the count of 1 below
    // proves it.
    QTest::mouseClick(ok, Qt::LeftButton); // no second request
    ASSERT_TRUE(done.wait(30000));
    EXPECT_EQ(m_service.count("/authentication_/signin"), 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog.emailEdit()->styleSheet(), "color: red");
    EXPECT_EQ(dialog.passwordEdit()->styleSheet(), "color: red");
    // The password went out in the request body even though the field was already empty.
    EXPECT_TRUE(m_service.requests.last().body.contains("wrong"));
    EXPECT_EQ(dialog.focusWidget(), dialog.passwordEdit());
    // Typing anything clears the red. The reset style is "color:black", written without a space.
    QTest::keyClicks(dialog.passwordEdit(), "x");
    EXPECT_EQ(dialog.emailEdit()->styleSheet(), "color:black");
    EXPECT_EQ(dialog.passwordEdit()->styleSheet(), "color:black");

    // The retry in the same dialog succeeds with a valid token and accepts the dialog.
    m_service.reply("POST /authentication_/signin", tokenReply(makeTokenExp(at(3600))));
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_TRUE(done.wait(30000));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_client->isSignedIn());
}

// A failed sign-in says what failed. Only the service's refusal of the
// address and password turns the fields red: no connection must not read
// as a wrong password.
TEST_F(SignInDialogTest, AFailedSignInSaysWhatFailed)
{
    // Builds a reply that fails with only a network error set, so no HTTP status or body plays a
    // part.
    auto failing = [](QNetworkReply::NetworkError error) {
        FakeResponse r;
        r.error = error;
        return r;
    };
    // The body holds a Token field but the content type is text/html. The row expects the reply to
    // be refused as unusable on that account.
    FakeResponse notJson = json("{\"Token\":\"x.y.z\"}");
    notJson.contentType = "text/html";
    const struct
    {
        const char* name;
        FakeResponse reply;
        const char* says;
        // Only the 401 and 403 rows set this, matching the rule above that only a refusal of the
        // credentials turns the fields red.
        bool red;
    } rows[] = {
        {"offline", failing(QNetworkReply::NetworkSessionFailedError),
         "Worksheets Online could not be reached: there is no network connection. Check that "
         "this computer is connected to the internet, then try again.",
         false},
        {"host not found", failing(QNetworkReply::HostNotFoundError),
         "Worksheets Online could not be found (host not found). Check that this computer is "
         "connected to the internet, then try again.",
         false},
        {"connection refused", failing(QNetworkReply::ConnectionRefusedError),
         "Worksheets Online refused the connection or broke it off. Try again later.", false},
        {"timed out", failing(QNetworkReply::OperationCanceledError),
         "Worksheets Online did not answer in time. Check the internet connection, then try "
         "again.",
         false},
        {"proxy", failing(QNetworkReply::ProxyAuthenticationRequiredError),
         "The proxy server did not accept its user name and password. Check the proxy settings.",
         false},
        {"wrong password", json("{\"error\":\"bad password\"}", 401),
         "Worksheets Online did not accept this e-mail address and password.", true},
        {"forbidden", json("{}", 403),
         "Worksheets Online did not accept this e-mail address and password.", true},
        {"service down", json("{}", 503),
         "Worksheets Online is not available at the moment (HTTP Code 503). Try again later.",
         false},
        {"not found", json("{}", 404), "Worksheets Online refused the sign-in (HTTP Code 404).",
         false},
        {"not JSON", notJson,
         "Worksheets Online sent a reply that could not be used. Try again later.", false},
        {"expired token", tokenReply(makeTokenExp(at(-10))),
         "Worksheets Online answered, but its sign-in could not be used. Check that this "
         "computer's date and time are right, then try again.",
         false},
    };
    MCorvelSignInDlg dialog(nullptr, m_client.get());
    dialog.show();
    QTest::keyClicks(dialog.emailEdit(), "t@example.org");
    QTest::keyClicks(dialog.passwordEdit(), "secret-word");
    EXPECT_FALSE(dialog.messageLabel()->isVisible());
    QPushButton* ok = dialog.buttonBox()->button(QDialogButtonBox::Ok);
    // One dialog serves every row, as a teacher retrying would use it, so each row must start from
    // the state the previous one left.
    for (const auto& row : rows) {
        m_service.reply("POST /authentication_/signin", row.reply);
        QSignalSpy done(m_client.get(), &MCorvelInterface::doneSignIn);
        QTest::mouseClick(ok, Qt::LeftButton);
        // Starting an attempt hides the previous message straight away.
        EXPECT_FALSE(dialog.messageLabel()->isVisible()) << row.name << ": a new attempt";
        ASSERT_TRUE(done.wait(30000)) << row.name;
        EXPECT_TRUE(dialog.isVisible()) << row.name;
        EXPECT_TRUE(dialog.messageLabel()->isVisible()) << row.name;
        EXPECT_EQ(dialog.messageLabel()->text(), row.says) << row.name;
        EXPECT_FALSE(dialog.messageLabel()->text().contains("secret")) << row.name;
        EXPECT_EQ(dialog.passwordEdit()->styleSheet() == "color: red", row.red) << row.name;
        EXPECT_EQ(dialog.emailEdit()->styleSheet() == "color: red", row.red) << row.name;
        // The password was wiped once sent: it is typed again.
        EXPECT_TRUE(dialog.passwordEdit()->text().isEmpty()) << row.name;
        EXPECT_EQ(dialog.focusWidget(), dialog.passwordEdit()) << row.name;
        EXPECT_TRUE(ok->isEnabled()) << row.name;
        // The password is typed again, because the failed attempt wiped it.
        QTest::keyClicks(dialog.passwordEdit(), "secret-word");
    }

    // Without any access manager nothing is sent: no connection, too.
    MCorvelInterface detached;
    // The sign-in still ends with doneSignIn, reporting no network connection rather than waiting.
    MCorvelSignInDlg unsent(nullptr, &detached);
    QSignalSpy done(&detached, &MCorvelInterface::doneSignIn);
    unsent.show();
    QTest::keyClicks(unsent.passwordEdit(), "secret-word");
    QTest::mouseClick(unsent.buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    ASSERT_TRUE(done.wait(30000));
    EXPECT_TRUE(unsent.messageLabel()->text().contains("there is no network connection"))
        << unsent.messageLabel()->text().toStdString();
}

TEST_F(SignInDialogTest, EscapeWhileWaitingEndsTheRequest)
{
    FakeResponse stalled;
    stalled.stall = true;
    m_service.reply("POST /authentication_/signin", stalled);
    MCorvelSignInDlg dialog(nullptr, m_client.get());
    int result = -1;
    // The zero-delay timer runs inside the modal loop that exec() starts, once the dialog is up.
    // The stalled reply keeps the request under way until Escape arrives.
    QTimer::singleShot(0, [&] {
        QTest::keyClicks(dialog.emailEdit(), "t@example.org");
        QTest::keyClicks(dialog.passwordEdit(), "secret");
        QTest::mouseClick(dialog.buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        EXPECT_TRUE(m_client->signInUnderWay());
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
    });
    result = dialog.exec();
    // Escape rejects the dialog and ends the request with it, and no sign-in is left behind.
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(m_client->signInUnderWay());
    EXPECT_FALSE(m_client->isSignedIn());
}

TEST_F(SignInDialogTest, LinksOpenTheServicePages)
{
    UrlCatcher catcher;
    MCorvelSignInDlg dialog(nullptr, m_client.get());
    auto* signUp = dialog.findChild<QLabel*>("signUpLabel");
    auto* about = dialog.findChild<QLabel*>("aboutLabel");
    ASSERT_TRUE(signUp && about);
    // The link text passed is ignored by the test; each label decides its own URL. Sign-up opens
    // https at /signup, and about opens the bare host.
    emit signUp->linkActivated("1");
    emit about->linkActivated("2");
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(catcher.urls.at(0).scheme(), "https");
    EXPECT_EQ(catcher.urls.at(0).path(), "/signup");
    EXPECT_EQ(catcher.urls.at(1).scheme(), "https");
    EXPECT_TRUE(catcher.urls.at(1).path().isEmpty());

    // No browser: the teacher is told so, with the address.
    CapturingReporter reporter;
    appContext().setReporter(&reporter);
    // An opener that reports failure makes the dialog tell the teacher through the reporter,
    // quoting the address. The catcher is not called, so its count stays at 2.
    setBrowserOpener([](const QUrl&) { return false; });
    emit signUp->linkActivated("1");
    setBrowserOpener(nullptr);
    appContext().setReporter(nullptr);
    ASSERT_EQ(reporter.texts.size(), 1);
    EXPECT_TRUE(reporter.texts.first().startsWith("The page could not be opened in a web browser."));
    EXPECT_TRUE(reporter.texts.first().endsWith(catcher.urls.at(0).toDisplayString()))
        << reporter.texts.first().toStdString();
    EXPECT_EQ(catcher.urls.size(), 2);
}

// The course route reads m_courses at each request, so a test can change the list before a
// refresh. In the starting list one course is archived and has no start date.
class CourseWidgetTest : public ClientTest
{
protected:
    void SetUp() override
    {
        ClientTest::SetUp();
        m_service.route("GET /faculty_/veskgetcourses", [this](const RecordedRequest&) {
            return m_courses;
        });
        m_courses = json(R"([
            {"courseId":"a","title":"Algebra","courseStatus":"ACTIVE","startDate":1600000000000},
            {"courseId":"b","title":"Biology","courseStatus":"FUTURE","startDate":1500000000000},
            {"courseId":"c","title":"Calculus","courseStatus":"ACTIVE","startDate":1700000000000},
            {"courseId":"d","title":"Drawing","courseStatus":"ARCHIVED"}])");
    }

    // A widget that has fetched the list once.
    std::unique_ptr<MCorvelCourseListWidget> makeWidget()
    {
        // The spy is made before the widget, because building the widget starts the first fetch.
        // The 50 ms notice timeout lets a failure notice clear quickly.
        QSignalSpy done(m_client.get(), &MCorvelInterface::doneUpdateCourseList);
        auto widget = std::make_unique<MCorvelCourseListWidget>(nullptr, m_client.get());
        widget->setNoticeTimeout(50);
        EXPECT_TRUE(done.wait(30000));
        widget->show();
        return widget;
    }

    QStringList shownTitles(const MCorvelCourseListWidget& widget) const
    {
        QStringList titles;
        // Reads column 0 through the sort/filter proxy, so the titles show the current filter and
        // order.
        for (int row = 0; row < widget.proxy()->rowCount(); ++row)
            titles << widget.proxy()->index(row, 0).data().toString();
        return titles;
    }

    FakeResponse m_courses;
};

TEST_F(CourseWidgetTest, ShowsCurrentCoursesAndFiltersThem)
{
    auto widget = makeWidget();
    EXPECT_EQ(m_service.count("/faculty_/veskgetcourses"), 1);
    // Start date ascending; the archived course is not current.
    EXPECT_EQ(shownTitles(*widget), QStringList({"Biology", "Algebra", "Calculus"}));
    auto* filter = widget->findChild<QLineEdit*>("filter");
    QSignalSpy selection(widget.get(), &MCorvelCourseListWidget::selectionChanged);
    // The filter ignores case. A match tints the field, and no match tints both the field and the
    // table with the reddish colour.
    QTest::keyClicks(filter, "CAL");
    EXPECT_EQ(shownTitles(*widget), QStringList({"Calculus"}));
    EXPECT_TRUE(filter->styleSheet().contains("#f5f5ff"));
    QTest::keyClicks(filter, "x");
    EXPECT_TRUE(shownTitles(*widget).isEmpty());
    EXPECT_TRUE(filter->styleSheet().contains("#fff5f5"));
    EXPECT_TRUE(widget->tableView()->styleSheet().endsWith("QTableView{background-color:#fff5f5}"));
    // Four selectionChanged signals are expected across the four characters typed.
    EXPECT_EQ(selection.count(), 4);
    filter->clear();
    EXPECT_TRUE(filter->styleSheet().contains("white"));
    EXPECT_EQ(shownTitles(*widget).size(), 3);
    widget->tableView()->selectRow(1);
    writeShot(widget.get(), "course_list_widget.png");

    // Status sorts by code: active before future.
    widget->tableView()->sortByColumn(3, Qt::AscendingOrder);
    // Both active courses sort ahead of the future one, leaving it in row 2.
    EXPECT_EQ(widget->proxy()->index(2, 3).data().toString(), "Future");
    // The course list is not fetched again by a second widget within a day.
    MCorvelCourseListWidget second(nullptr, m_client.get());
    EXPECT_EQ(m_service.count("/faculty_/veskgetcourses"), 1);
}

TEST_F(CourseWidgetTest, SelectionSurvivesARefreshAndAFailureShowsANotice)
{
    auto widget = makeWidget();
    QTableView* table = widget->tableView();
    // Rows 0 and 2 are Biology and Calculus in start-date order.
    table->selectRow(0);
    table->selectionModel()->select(widget->proxy()->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(widget->selectedCourseIds().size(), 2);

    // Biology is archived meanwhile: it leaves the table and the selection.
    m_courses = json(R"([
            {"courseId":"a","title":"Algebra","courseStatus":"ACTIVE","startDate":1600000000000},
            {"courseId":"b","title":"Biology","courseStatus":"ARCHIVED","startDate":1500000000000},
            {"courseId":"c","title":"Calculus","courseStatus":"ACTIVE","startDate":1700000000000}])");
    QSignalSpy done(m_client.get(), &MCorvelInterface::doneUpdateCourseList);
    QTest::mouseClick(widget->findChild<QToolButton*>("refreshButton"), Qt::LeftButton);
    EXPECT_FALSE(table->isEnabled());
    ASSERT_TRUE(done.wait(30000));
    EXPECT_TRUE(table->isEnabled());
    // Biology is gone after the refresh, so only Calculus stays selected. The table is disabled
    // for as long as the refresh runs.
    EXPECT_EQ(widget->selectedCourseIds(), QStringList({"c"}));

    // Selects the two remaining rows, Algebra and Calculus.
    table->selectAll();
    m_courses = json("{}", 500);
    QTest::mouseClick(widget->findChild<QToolButton*>("refreshButton"), Qt::LeftButton);
    ASSERT_TRUE(done.wait(30000));
    auto* notice = widget->findChild<QLabel*>("notice");
    // A failed refresh keeps the previous list and selection and only shows a notice.
    EXPECT_EQ(notice->text(), "Refresh failed");
    EXPECT_EQ(shownTitles(*widget).size(), 2);
    EXPECT_EQ(widget->selectedCourseIds().size(), 2);
    // With the 50 ms timeout, the notice must clear well within a second.
    QTRY_COMPARE_WITH_TIMEOUT(notice->text(), QString(), 1000);
}

TEST_F(CourseWidgetTest, DisabledSelectionTurnsGrey)
{
    auto widget = makeWidget();
    // Selection is drawn blue when enabled and grey when disabled, and the table's style sheet
    // starts with that selection style.
    EXPECT_TRUE(widget->selectionStyle().contains("#39f"));
    widget->setEnabled(false);
    EXPECT_TRUE(widget->selectionStyle().contains("background-color:#f0f0f0;color:black"));
    EXPECT_TRUE(widget->tableView()->styleSheet().startsWith(widget->selectionStyle()));
    widget->setEnabled(true);
    EXPECT_TRUE(widget->selectionStyle().contains("background-color:#39f;color:white"));
}

TEST_F(CourseWidgetTest, NoCourseOffersTheFirstOneAndTheDialogAddsIt)
{
    // An expired course alone is not a current course. The widget offers to add the first one and
    // hides the filter.
    m_courses = json("[{\"courseId\":\"z\",\"title\":\"Zoology\",\"courseStatus\":\"EXPIRED\"}]");
    auto widget = makeWidget();
    auto* link = widget->findChild<QLabel*>("addFirstClassLabel");
    EXPECT_TRUE(link->isVisible());
    EXPECT_FALSE(widget->findChild<QLineEdit*>("filter")->isVisible());

    m_service.reply("POST /faculty_/veskaddcourse",
                    json(R"({"courseId":"n","title":"Geometry","courseStatus":"ACTIVE"})"));
    // The link opens the add-course dialog modally, so the steps run from a timer inside its loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<MCorvelAddCourseDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QPushButton* ok =
            dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
        // OK stays disabled until a title is entered.
        EXPECT_FALSE(ok->isEnabled());
        // The expired course can still be cloned.
        auto* clone = dialog->findChild<QComboBox*>("cloneComboBox");
        EXPECT_TRUE(clone->isEnabled());
        ASSERT_EQ(clone->count(), 2);
        // Index 1 chooses the expired course, which is why cloneFrom goes out as "z".
        clone->setCurrentIndex(1);
        // The duration at index 1 is sent as two semesters, and the summary asks for 2 seats per
        // student.
        dialog->findChild<QComboBox*>("duration")->setCurrentIndex(1);
        QTest::keyClicks(dialog->findChild<QLineEdit*>("title"), "Geometry");
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_TRUE(dialog->findChild<QLabel*>("summaryLabel")->text().endsWith("Requires 2 seats/student."));
        writeShot(dialog, "add_course_dialog.png");
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QSignalSpy added(m_client.get(), &MCorvelInterface::doneAddCourse);
    emit link->linkActivated("1");
    ASSERT_TRUE(added.wait(30000));
    const QJsonObject sent = QJsonDocument::fromJson(m_service.requests.last().body).object();
    EXPECT_EQ(sent.value("title").toString(), "Geometry");
    EXPECT_EQ(sent.value("cloneFrom").toString(), "z");
    EXPECT_EQ(sent.value("numSemesters").toInt(), 2);
    // The new course replaces the empty state: it is listed, the link hides, and nothing is
    // selected.
    EXPECT_EQ(shownTitles(*widget), QStringList({"Geometry"}));
    EXPECT_FALSE(link->isVisible());
    EXPECT_TRUE(widget->selectedCourseIds().isEmpty()); // not selected by itself
}

TEST(CourseModel, LastDayAndSortRoles)
{
    MCorvelCourseList list;
    // The expiration date is midnight at the start of 2021 in local time. The last day shown is
    // the day before, 31 December 2020, in the system short date format.
    const qint64 newYear = QDateTime(QDate(2021, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
    list.replaceFromJson(QJsonDocument::fromJson(
                             "[{\"title\":\"<b>T</b>\",\"courseStatus\":\"future\","
                             "\"expirationDate\":" + QByteArray::number(newYear) + "}]")
                             .array());
    MCorvelCourseListModel model(&list);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.index(0, 2).data().toString(),
              QLocale::system().toString(QDate(2020, 12, 31), QLocale::ShortFormat));
    // The lowercase status "future" still gets sort code 1 under Qt::UserRole.
    EXPECT_EQ(model.index(0, 3).data(Qt::UserRole).toInt(), 1);
    // The title is returned as given, markup included.
    EXPECT_EQ(model.index(0, 0).data().toString(), "<b>T</b>");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Start Date");
    EXPECT_FALSE(model.headerData(1, Qt::Vertical).isValid());
    // An unknown course id gives an invalid index.
    EXPECT_FALSE(model.findCourse("missing").isValid());
}

} // namespace
