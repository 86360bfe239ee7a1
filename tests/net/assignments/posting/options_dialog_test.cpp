// The "Post Assignment" dialog: the date presets on a clock the test sets,
// the dates against the selected courses, what acceptance hands over, and
// the sets that cannot make additional questions. With MT_SCREENSHOT_DIR
// set it writes both tabs (one with a conflict shown) as PNG files there.

#include "posting_service.h"

#include "document/MAppContext.h"
#include "net/assignments/MCorvelClock.h"
#include "net/assignments/MCorvelCourse.h"
#include "net/assignments/MCorvelCourseListWidget.h"
#include "net/assignments/MCorvelInterface.h"
#include "net/assignments/posting/MCorvelAssignmentOptionsDlg.h"
#include "net/secrets/MSecretStore.h"
#include "support/widget_fit.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "document/widgets/modal_driver.h"

namespace options_dialog_test {

namespace {

// Saves a grab of the widget as a PNG named `name` in the folder given by MT_SCREENSHOT_DIR. The
// folder is created if needed, and a failed save counts as a test failure.
void writeShot(QWidget* widget, const char* name)
{
    const QString folder = qEnvironmentVariable("MT_SCREENSHOT_DIR");
    // With the variable unset or empty, no screenshots are written.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(widget->grab().save(QDir(folder).filePath(QLatin1String(name))));
}

// Builds a local-time date with minutes defaulting to 0, so local(2026, 12, 17, 22) is 22:00 on
// that Thursday.
QDateTime local(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
}

// Each test gets a fresh in-memory secret store, loopback server and client, with a course route
// that returns three courses.
class OptionsDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The store is replaced before the client is made and initialized below.
        MSecretStore::replaceInstance(std::make_unique<MMemorySecretStore>());
        // ASSERT in SetUp ends the test when the loopback server did not start.
        ASSERT_TRUE(m_service.server.ok());
        // The client goes through the loopback service's network context.
        m_client = std::make_unique<MCorvelInterface>();
        m_client->initialize();
        // Two courses that start in 2040, one open course without an end.
        testnet::Response courses = testnet::Response::text(R"([
            {"courseId":"f1","title":"Future <b>One</b>","courseStatus":"FUTURE","startDate":2200000000000},
            {"courseId":"f2","title":"Future Two","courseStatus":"FUTURE","startDate":2200000000000},
            {"courseId":"o","title":"Open","courseStatus":"ACTIVE","startDate":1000000000000}])");
        // The header marks the course list reply as JSON.
        courses.headers.append(
            qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        // The first title contains markup so the conflict message box can be checked for showing
        // it as plain text.
        m_service.server.route("/faculty_/veskgetcourses", courses);
    }
    void TearDown() override
    {
        // The client is dropped first so its connections are closed before the leak check counts
        // them.
        m_client.reset();
        m_service.expectNothingLeaked();
    }

    std::unique_ptr<MCorvelAssignmentOptionsDlg> makeDialog()
    {
        // The spy is attached before the dialog exists, so a course-list signal emitted while it
        // is built is still caught.
        QSignalSpy done(m_client.get(), &MCorvelInterface::doneUpdateCourseList);
        auto dialog = std::make_unique<MCorvelAssignmentOptionsDlg>(nullptr, m_client.get());
        // A timeout fails the test, but the dialog is still returned.
        EXPECT_TRUE(done.wait(30000));
        return dialog;
    }

    // Selects the courses with these titles, in this order.
    void select(MCorvelAssignmentOptionsDlg& dialog, const QStringList& titles)
    {
        // Clears the selection, then selects whole rows whose first-column text matches a title. A
        // title with no row selects nothing; duplicate titles select every match.
        MCorvelCourseListWidget* widget = dialog.coursesWidget();
        QTableView* table = widget->tableView();
        table->clearSelection();
        for (const QString& title : titles) {
            // Indexes come from the proxy, the model the view's selection model works on.
            for (int row = 0; row < widget->proxy()->rowCount(); ++row) {
                if (widget->proxy()->index(row, 0).data().toString() == title)
                    table->selectionModel()->select(widget->proxy()->index(row, 0),
                                                    QItemSelectionModel::Select |
                                                        QItemSelectionModel::Rows);
            }
        }
    }

    LoopbackService m_service;
    std::unique_ptr<MCorvelInterface> m_client;
};

} // namespace

// Both presets give 22:00 strictly after now. "Tomorrow" is the next such time, so Thursday 9:00
// gives Thursday 22:00, and exactly Monday 22:00 gives Tuesday. "Friday" is the next Thursday at
// 22:00, so Thursday 22:30 gives the following Thursday, the 24th.
TEST(DuePresetsTest, ThursdayEveningAndNeverInThePast)
{
    struct Case
    {
        const char* name;
        QDateTime now, tomorrow, friday;
    };
    // 2026-12-17 is a Thursday.
    const Case cases[] = {
        {"Thursday morning", local(2026, 12, 17, 9), local(2026, 12, 17, 22),
         local(2026, 12, 17, 22)},
        {"Thursday after ten", local(2026, 12, 17, 22, 30), local(2026, 12, 18, 22),
         local(2026, 12, 24, 22)},
        {"Friday", local(2026, 12, 18, 10), local(2026, 12, 18, 22), local(2026, 12, 24, 22)},
        {"Monday", local(2026, 12, 14, 8), local(2026, 12, 14, 22), local(2026, 12, 17, 22)},
        {"exactly ten", local(2026, 12, 14, 22), local(2026, 12, 15, 22), local(2026, 12, 17, 22)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The presets are static functions of `now`, so no clock has to be set.
        EXPECT_EQ(MCorvelAssignmentOptionsDlg::dueTomorrowFrom(c.now), c.tomorrow);
        EXPECT_EQ(MCorvelAssignmentOptionsDlg::dueFridayFrom(c.now), c.friday);
    }
}

// A course without dates never conflicts. A start at 10:00 after the assignment's 9:00 start
// conflicts, and so does an expiration at 12:00 on the 16th, before the 22:00 due time.
TEST(DuePresetsTest, ACourseDateThatIsMissingSetsNoLimit)
{
    MCorvelCourse course;
    const QDateTime start = local(2026, 12, 15, 9);
    const QDateTime due = local(2026, 12, 16, 22);
    EXPECT_FALSE(MCorvelAssignmentOptionsDlg::courseConflicts(course, start, due));
    course.startDate = local(2026, 12, 15, 10);
    EXPECT_TRUE(MCorvelAssignmentOptionsDlg::courseConflicts(course, start, due));
    course.startDate = QDateTime();
    course.expirationDate = local(2026, 12, 16, 12);
    EXPECT_TRUE(MCorvelAssignmentOptionsDlg::courseConflicts(course, start, due));
}

TEST_F(OptionsDialogTest, DatesAreCheckedAgainstTheSelectedCourses)
{
    auto dialog = makeDialog();
    dialog->show();
    // With no course selected the scheduling box is disabled and posting goes to the bank only.
    EXPECT_EQ(dialog->summary()->text(), QString("Posting to assignment bank only"));
    EXPECT_TRUE(dialog->postButton()->isEnabled());
    EXPECT_FALSE(dialog->findChild<QGroupBox*>("schedulingGroupBox")->isEnabled());
    writeShot(dialog.get(), "options-content.png");

    select(*dialog, {"Open"});
    EXPECT_TRUE(dialog->errorMsg()->text().isEmpty());
    EXPECT_EQ(dialog->summary()->text(), QString("Posting to 1 class(es)"));
    EXPECT_TRUE(dialog->postButton()->isEnabled());

    select(*dialog, {"Future Two"});
    // A conflict disables posting and clears the summary.
    EXPECT_EQ(dialog->errorMsg()->text(), QString("Assignment due date is before course starts."));
    EXPECT_FALSE(dialog->postButton()->isEnabled());
    EXPECT_TRUE(dialog->summary()->text().isEmpty());

    select(*dialog, {"Future <b>One</b>", "Future Two"});
    // With two conflicting courses the message offers a "More..." link, and the details list each
    // title verbatim.
    EXPECT_TRUE(dialog->errorMsg()->text().contains("More..."));
    EXPECT_EQ(dialog->courseDateDetails(),
              QString("The assignment start date and due date do not occur during these "
                      "courses:\n   Future <b>One</b>\n   Future Two"));
    // The same button moves to the courses tab and then reads "Back".
    dialog->nextBackButton()->click();
    EXPECT_EQ(dialog->tabWidget()->currentIndex(), 1);
    EXPECT_EQ(dialog->nextBackButton()->text(), QString("Back"));
    writeShot(dialog.get(), "options-courses-conflict.png");
    // The titles are the service's: shown as they are, never as markup.
    ModalDriver driver;
    // Starting from RichText makes the check below fail when no message box appeared.
    Qt::TextFormat format = Qt::RichText;
    // The handler returns false for any other widget, so only a QMessageBox is answered.
    driver.then([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box)
            return false;
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
        return true;
    });
    // Calls the link slot directly, as a click on "More..." would.
    dialog->on_errorMsg_linkActivated("1");
    EXPECT_EQ(format, Qt::PlainText);

    // Without dates nothing conflicts.
    auto* scheduling = dialog->findChild<QGroupBox*>("schedulingGroupBox");
    scheduling->setChecked(false);
    // Re-evaluates the button and summary after scheduling is switched off.
    dialog->updatePostButton();
    EXPECT_TRUE(dialog->postButton()->isEnabled());
    EXPECT_EQ(dialog->summary()->text(), QString("Posting to 2 class(es)"));
}

TEST_F(OptionsDialogTest, AcceptanceHandsOverTheChoices)
{
    auto dialog = makeDialog();
    // The dialog's clock is fixed at Thursday 9:00, so the Friday preset gives Thursday 22:00, as
    // in the preset table.
    dialog->setClock([] { return local(2026, 12, 17, 9); });
    // The presets work while a course is selected.
    select(*dialog, {"Open"});
    dialog->findChild<QPushButton*>("dueFriday")->click();
    dialog->findChild<QRadioButton*>("differentQuestions")->setChecked(true);
    // Choosing different questions disables scrambling.
    EXPECT_FALSE(dialog->findChild<QCheckBox*>("scrambleQuestions")->isEnabled());
    dialog->findChild<QCheckBox*>("askAdditionalQuestions")->setChecked(true);
    dialog->findChild<QCheckBox*>("delayAppearanceOfChoices")->setChecked(true);
    // Typing into a date marks the dates as the teacher's own.
    QTest::keyClick(dialog->dueDateTimeEdit(), Qt::Key_Up);
    EXPECT_TRUE(dialog->findChild<QPushButton*>("dueCustom")->isChecked());
    dialog->findChild<QPushButton*>("dueFriday")->click();
    dialog->accept();
    EXPECT_EQ(dialog->startDate(), local(2026, 12, 17, 9));
    EXPECT_EQ(dialog->dueDate(), local(2026, 12, 17, 22));
    EXPECT_EQ(dialog->options().content, 1);
    EXPECT_TRUE(dialog->options().askAdditionalQuestions);
    // The percentage and choice delay are not touched here, so these are the dialog's values as
    // opened.
    EXPECT_EQ(dialog->options().percentRequired, 90);
    EXPECT_TRUE(dialog->options().delayChoices);
    EXPECT_EQ(dialog->options().choiceDelay, 10);
    EXPECT_EQ(dialog->selectedCourses().size(), 1);
}

// With no course selected the scheduling box is disabled yet checked, and acceptance still gives a
// valid due date.
TEST_F(OptionsDialogTest, DatesAreTakenWhileTheBoxIsCheckedEvenDisabled)
{
    auto dialog = makeDialog();
    EXPECT_FALSE(dialog->findChild<QGroupBox*>("schedulingGroupBox")->isEnabled());
    dialog->accept();
    EXPECT_TRUE(dialog->dueDate().isValid());
    EXPECT_TRUE(dialog->selectedCourses().isEmpty());
}

TEST_F(OptionsDialogTest, SetsThatCannotMakeAdditionalQuestions)
{
    auto dialog = makeDialog();
    // Disabling marks both the group and the radio button with the same tooltip. Enabling clears
    // the radio button's tooltip.
    dialog->setAdditionalQuestionsEnabled(false);
    auto* group = dialog->findChild<QGroupBox*>("groupBoxAdditionalQuestions");
    auto* different = dialog->findChild<QRadioButton*>("differentQuestions");
    for (QWidget* widget : {static_cast<QWidget*>(group), static_cast<QWidget*>(different)}) {
        EXPECT_FALSE(widget->isEnabled());
        EXPECT_EQ(widget->toolTip(),
                  QString("No question sets are capable to generating additional questions"));
    }
    dialog->setAdditionalQuestionsEnabled(true);
    EXPECT_TRUE(group->isEnabled());
    EXPECT_TRUE(different->toolTip().isEmpty());
}

// The dates' message below the courses shows whole, at the default font and
// at a large one, as opened and shrunk to its smallest.
TEST_F(OptionsDialogTest, TheDatesMessageShowsWholeAtAnyFont)
{
    // A size of 0 keeps the default application font, and 20 uses a large one.
    for (int points : {0, 20}) {
        const testfit::ApplicationFont font(points);
        // The course list fetched for the first is kept for the second.
        auto dialog = points == 0
                          ? makeDialog()
                          : std::make_unique<MCorvelAssignmentOptionsDlg>(nullptr, m_client.get());
        dialog->show();
        select(*dialog, {"Future <b>One</b>", "Future Two"});
        // Processing events lets the layout settle around the new message before the check.
        QCoreApplication::processEvents();
        ASSERT_TRUE(dialog->errorMsg()->text().contains("More...")) << font.name();
        EXPECT_EQ(testfit::cutOffText(*dialog), testfit::kAllShown) << font.name();
        // The dialog is asked for 1 × 1, and its layout keeps it at its smallest allowed size.
        dialog->resize(1, 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(testfit::cutOffText(*dialog), testfit::kAllShown) << font.name() << ", shrunk";
    }
}

} // namespace options_dialog_test
