/*
 * Shows the two-tab dialog in which the teacher chooses how an assignment is posted: content
 * options on the first tab, courses and dates on the second. The constructor builds both tabs,
 * wires the widgets, picks the "Due Tomorrow" preset and fixes the tab order. From then on, each
 * change of dates, course selection or scheduling box runs updatePostButton, which keeps the start
 * no later than the due date, checks the dates against the selected courses and enables Post. On
 * acceptance the widget values are copied into m_startDate, m_dueDate, m_options and m_courses for
 * the caller to read. The clock behind the presets can be replaced with setClock.
 */
#include "net/assignments/posting/MCorvelAssignmentOptionsDlg.h"

#include "net/assignments/MCorvelCourse.h"
#include "net/assignments/MCorvelCourseListWidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shared by both date edits; h with AP gives a 12-hour time such as "10:00 PM".
const char* const kDateFormat = "dddd, MMMM d, yyyy 'at' h:mm AP";

QDateTime atTenPm(const QDate& date)
{
    // Local time, matching the time spec both date edits use.
    return QDateTime(date, QTime(22, 0, 0, 0), Qt::LocalTime);
}

// A course date that is missing sets no limit.
bool before(const QDateTime& a, const QDateTime& limit)
{
    // An invalid limit makes the test false, so a course without a start date or expiration date
    // never conflicts on that side.
    return limit.isValid() && a < limit;
}
bool after(const QDateTime& a, const QDateTime& limit)
{
    return limit.isValid() && a > limit;
}

} // namespace

// The clock defaults to the current local time; setClock can replace it before a preset is used
// again.
MCorvelAssignmentOptionsDlg::MCorvelAssignmentOptionsDlg(QWidget* parent, MCorvelInterface* client)
    : QDialog(parent), m_now([] { return QDateTime::currentDateTime(); })
{
    setObjectName("MCorvelAssignmentOptionsDlg");
    // Removes the context-help button and asks for a fixed-size dialog on Windows.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(tr("Post Assignment"));
    resize(456, 477);
    auto* layout = new QVBoxLayout(this);
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName("tabWidget");
    layout->addWidget(m_tabWidget);
    // Both tabs must exist before the connections below, which refer to their widgets.
    buildContentTab();
    buildCoursesTab(client);

    m_errorMsg = new QLabel(this);
    m_errorMsg->setObjectName("errorMsg");
    m_errorMsg->setTextFormat(Qt::RichText);
    m_errorMsg->setWordWrap(true);
    layout->addWidget(m_errorMsg);
    auto* bottom = new QHBoxLayout;
    m_summary = new QLabel(tr("Posting to assignment bank only"), this);
    m_summary->setObjectName("summary");
    m_summary->setTextFormat(Qt::PlainText);
    bottom->addWidget(m_summary);
    bottom->addStretch();
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttonBox->setObjectName("buttonBox");
    bottom->addWidget(m_buttonBox);
    layout->addLayout(bottom);
    m_tabWidget->setCurrentIndex(0);

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The scramble options only apply to the same-questions variation, so they follow its radio
    // button on and off.
    connect(m_sameQuestions, &QRadioButton::toggled, m_scrambleChoices, &QWidget::setEnabled);
    connect(m_sameQuestions, &QRadioButton::toggled, m_scrambleQuestions, &QWidget::setEnabled);
    // The percentage and its label start disabled and follow the additional-questions box from
    // here on.
    connect(m_askAdditionalQuestions, &QCheckBox::toggled, m_percentRequired,
            &QWidget::setEnabled);
    connect(m_askAdditionalQuestions, &QCheckBox::toggled, m_labelPercent, &QWidget::setEnabled);
    connect(m_delayAppearanceOfChoices, &QCheckBox::toggled, m_choiceDelay,
            &QWidget::setEnabled);
    connect(this, &QDialog::accepted, this,
            &MCorvelAssignmentOptionsDlg::on_MCorvelAssignmentOptionsDlg_accepted);
    connect(m_errorMsg, &QLabel::linkActivated, this,
            &MCorvelAssignmentOptionsDlg::on_errorMsg_linkActivated);
    connect(m_dueIn30Min, &QPushButton::clicked, this,
            &MCorvelAssignmentOptionsDlg::on_dueIn30Min_clicked);
    connect(m_dueTomorrow, &QPushButton::clicked, this,
            &MCorvelAssignmentOptionsDlg::on_dueTomorrow_clicked);
    connect(m_dueFriday, &QPushButton::clicked, this,
            &MCorvelAssignmentOptionsDlg::on_dueFriday_clicked);

    // Clicking runs on_dueTomorrow_clicked, which fills both edits from the clock and leaves Due
    // Tomorrow checked. The dateTimeChanged connections are made further down, so this does not
    // reach updatePostButton while m_postButton is still unset.
    m_dueTomorrow->click();

    // The OK button is renamed Post, and a default Next/Back button is added beside it for moving
    // between the two tabs.
    m_postButton = m_buttonBox->button(QDialogButtonBox::Ok);
    m_postButton->setText(tr("Post"));
    m_nextBackButton = m_buttonBox->addButton(tr("Next"), QDialogButtonBox::ActionRole);
    m_nextBackButton->setObjectName("nextBackButton");
    m_nextBackButton->setDefault(true);
    updateNextBackButton();

    m_errorMsg->setStyleSheet("color:red");
    m_summary->setStyleSheet("color:blue");

    // The course widget's first selection is read before the first update, so the summary, the
    // scheduling box and the Post button start out correct.
    m_courses = m_coursesWidget->selectedCourses();
    updatePostButton();

    // The filter marks any hand edit of either date as a custom date.
    m_startEdit->installEventFilter(this);
    m_dueEdit->installEventFilter(this);
    connect(m_tabWidget, &QTabWidget::currentChanged, this,
            &MCorvelAssignmentOptionsDlg::updateNextBackButton);
    connect(m_coursesWidget, &MCorvelCourseListWidget::selectionChanged, this,
            &MCorvelAssignmentOptionsDlg::selectedCoursesChanged);
    connect(m_nextBackButton, &QPushButton::clicked, this,
            &MCorvelAssignmentOptionsDlg::nextBackButtonClicked);
    connect(m_startEdit, &QDateTimeEdit::dateTimeChanged, this,
            &MCorvelAssignmentOptionsDlg::updatePostButton);
    connect(m_dueEdit, &QDateTimeEdit::dateTimeChanged, this,
            &MCorvelAssignmentOptionsDlg::updatePostButton);
    // The box's check state decides whether dates are checked at all, so toggling it re-runs the
    // checks.
    connect(m_schedulingGroupBox, &QGroupBox::clicked, this,
            &MCorvelAssignmentOptionsDlg::updatePostButton);

    // Focus moves through the content tab top to bottom, then through the scheduling controls,
    // ending on the start edit after the due edit.
    setTabOrder(m_tabWidget, m_sameQuestions);
    setTabOrder(m_sameQuestions, m_scrambleQuestions);
    setTabOrder(m_scrambleQuestions, m_scrambleChoices);
    setTabOrder(m_scrambleChoices, m_differentQuestions);
    setTabOrder(m_differentQuestions, m_askAdditionalQuestions);
    setTabOrder(m_askAdditionalQuestions, m_percentRequired);
    setTabOrder(m_percentRequired, m_delayAppearanceOfChoices);
    setTabOrder(m_delayAppearanceOfChoices, m_choiceDelay);
    setTabOrder(m_choiceDelay, m_hideAnswers);
    setTabOrder(m_hideAnswers, m_schedulingGroupBox);
    setTabOrder(m_schedulingGroupBox, m_dueIn30Min);
    setTabOrder(m_dueIn30Min, m_dueTomorrow);
    setTabOrder(m_dueTomorrow, m_dueFriday);
    setTabOrder(m_dueFriday, m_dueCustom);
    setTabOrder(m_dueCustom, m_dueEdit);
    setTabOrder(m_dueEdit, m_startEdit);
}

MCorvelAssignmentOptionsDlg::~MCorvelAssignmentOptionsDlg() = default;

void MCorvelAssignmentOptionsDlg::buildContentTab()
{
    auto* page = new QWidget;
    page->setObjectName("contentTab");
    auto* layout = new QVBoxLayout(page);

    auto* variation = new QGroupBox(tr("Variation"), page);
    variation->setObjectName("groupBoxVariation");
    auto* variationLayout = new QVBoxLayout(variation);
    // The button group keeps the two variation choices exclusive; same questions is the starting
    // choice.
    auto* group = new QButtonGroup(this);
    group->setObjectName("buttonGroup");
    m_sameQuestions = new QRadioButton(tr("Every student gets the same questions"), variation);
    m_sameQuestions->setObjectName("sameQuestions");
    m_sameQuestions->setChecked(true);
    group->addButton(m_sameQuestions);
    variationLayout->addWidget(m_sameQuestions);
    auto* subchoices = new QVBoxLayout;
    subchoices->setObjectName("subchoicesLayout");
    // Only the left margin changes: 16 pixels indent the sub-options under their radio button, and
    // the other margins are kept.
    int left, top, right, bottom;
    subchoices->getContentsMargins(&left, &top, &right, &bottom);
    subchoices->setContentsMargins(16, top, right, bottom);
    m_scrambleQuestions = new QCheckBox(tr("Scramble questions within each set"), variation);
    m_scrambleQuestions->setObjectName("scrambleQuestions");
    m_scrambleChoices = new QCheckBox(tr("Scramble choices for each question"), variation);
    m_scrambleChoices->setObjectName("scrambleChoices");
    subchoices->addWidget(m_scrambleQuestions);
    subchoices->addWidget(m_scrambleChoices);
    variationLayout->addLayout(subchoices);
    m_differentQuestions = new QRadioButton(tr("Students get different questions"), variation);
    m_differentQuestions->setObjectName("differentQuestions");
    group->addButton(m_differentQuestions);
    variationLayout->addWidget(m_differentQuestions);
    layout->addWidget(variation);

    m_groupBoxAdditionalQuestions = new QGroupBox(tr("Additional Questions"), page);
    m_groupBoxAdditionalQuestions->setObjectName("groupBoxAdditionalQuestions");
    auto* additionalLayout = new QVBoxLayout(m_groupBoxAdditionalQuestions);
    m_askAdditionalQuestions = new QCheckBox(
        tr("Give additional questions to students until they get a certain number correct"),
        m_groupBoxAdditionalQuestions);
    m_askAdditionalQuestions->setObjectName("askAdditionalQuestions");
    m_askAdditionalQuestions->setToolTip(
        tr("After asking all of the questions in the question set, if a student didn't get a "
           "certain number correct, then give them additional questions until they have gotten "
           "that many correct.\n\nFor example, with a question set with 10 questions and a "
           "target of \"80% of designed length,\" students will be given the first 10 "
           "questions.  If they didn't get 8 right, they will receive more until they have "
           "gotten 8 right."));
    additionalLayout->addWidget(m_askAdditionalQuestions);
    auto* percentLayout = new QHBoxLayout;
    percentLayout->setObjectName("percentRequiredLayout");
    percentLayout->getContentsMargins(&left, &top, &right, &bottom);
    percentLayout->setContentsMargins(16, top, right, bottom);
    m_percentRequired = new QSpinBox(m_groupBoxAdditionalQuestions);
    m_percentRequired->setObjectName("percentRequired");
    // 90% of designed length is the default target; the spin box stays disabled until the ask box
    // is checked.
    m_percentRequired->setRange(1, 100);
    m_percentRequired->setValue(90);
    m_percentRequired->setSuffix("%");
    m_percentRequired->setEnabled(false);
    m_labelPercent = new QLabel(tr("of designed length"), m_groupBoxAdditionalQuestions);
    m_labelPercent->setObjectName("labelPercent");
    m_labelPercent->setEnabled(false);
    percentLayout->addWidget(m_percentRequired);
    percentLayout->addWidget(m_labelPercent, 1);
    additionalLayout->addLayout(percentLayout);
    layout->addWidget(m_groupBoxAdditionalQuestions);

    auto* options = new QGroupBox(tr("Options"), page);
    options->setObjectName("groupBoxOptions");
    auto* optionsLayout = new QVBoxLayout(options);
    auto* delayRow = new QHBoxLayout;
    m_delayAppearanceOfChoices = new QCheckBox(tr("Delay showing the choices"), options);
    m_delayAppearanceOfChoices->setObjectName("delayAppearanceOfChoices");
    m_delayAppearanceOfChoices->setToolTip(
        tr("The choices for each question will remain hidden for a brief period after the "
           "question appears to encourage students to just solve each question directly and "
           "not to use multiple-choice test-taking strategies."));
    m_choiceDelay = new QSpinBox(options);
    m_choiceDelay->setObjectName("choiceDelay");
    // The delay is between 1 and 600 seconds with 10 as the default, and it is enabled only while
    // delayed choices are checked.
    m_choiceDelay->setRange(1, 600);
    m_choiceDelay->setValue(10);
    m_choiceDelay->setSuffix(tr(" seconds"));
    m_choiceDelay->setEnabled(false);
    delayRow->addWidget(m_delayAppearanceOfChoices);
    delayRow->addWidget(m_choiceDelay);
    delayRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    optionsLayout->addLayout(delayRow);
    m_hideAnswers = new QCheckBox(tr("Answers hidden until after due date"), options);
    m_hideAnswers->setObjectName("hideAnswers");
    optionsLayout->addWidget(m_hideAnswers);
    layout->addWidget(options);
    layout->addSpacerItem(new QSpacerItem(20, 87, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_tabWidget->addTab(page, tr("Content"));
}

void MCorvelAssignmentOptionsDlg::buildCoursesTab(MCorvelInterface* client)
{
    auto* page = new QWidget;
    page->setObjectName("coursesTab");
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(6);
    layout->setContentsMargins(9, 9, 9, 9);
    m_coursesWidget = new MCorvelCourseListWidget(page, client);
    m_coursesWidget->setObjectName("coursesWidget");
    m_coursesWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_coursesWidget, 1);

    m_schedulingGroupBox = new QGroupBox(tr("Set the start date and due date"), page);
    m_schedulingGroupBox->setObjectName("schedulingGroupBox");
    // Checkable and checked: unchecking it means the assignment is posted without dates, as
    // on_MCorvelAssignmentOptionsDlg_accepted shows.
    m_schedulingGroupBox->setCheckable(true);
    m_schedulingGroupBox->setChecked(true);
    auto* scheduling = new QVBoxLayout(m_schedulingGroupBox);
    scheduling->setSpacing(6);
    scheduling->setContentsMargins(9, 9, 9, 9);
    auto* presets = new QHBoxLayout;
    auto* presetGroup = new QButtonGroup(this);
    presetGroup->setObjectName("dueDatePresetsButtonGroup");
    // Each preset is checkable and auto-exclusive, so at most one is down at a time. Custom has no
    // slot of its own; the event filter checks it.
    auto preset = [&](QPushButton*& button, const char* name, const QString& text) {
        button = new QPushButton(text, m_schedulingGroupBox);
        button->setObjectName(name);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        presetGroup->addButton(button);
        presets->addWidget(button);
    };
    preset(m_dueIn30Min, "dueIn30Min", tr("Due in 30 minutes"));
    preset(m_dueTomorrow, "dueTomorrow", tr("Due Tomorrow"));
    preset(m_dueFriday, "dueFriday", tr("Due Friday"));
    preset(m_dueCustom, "dueCustom", tr("Custom"));
    scheduling->addLayout(presets);
    auto* grid = new QGridLayout;
    auto* startLabel = new QLabel(tr("Start date"), m_schedulingGroupBox);
    startLabel->setObjectName("label_2");
    auto* dueLabel = new QLabel(tr("Due date"), m_schedulingGroupBox);
    dueLabel->setObjectName("label_3");
    m_startEdit = new QDateTimeEdit(m_schedulingGroupBox);
    m_startEdit->setObjectName("startDateTimeEdit");
    m_dueEdit = new QDateTimeEdit(m_schedulingGroupBox);
    m_dueEdit->setObjectName("dueDateTimeEdit");
    for (QDateTimeEdit* edit : {m_startEdit, m_dueEdit}) {
        edit->setDisplayFormat(kDateFormat);
        edit->setCalendarPopup(true);
        // Both edits work in local time, like the preset dates they are given.
        edit->setTimeSpec(Qt::LocalTime);
    }
    grid->addWidget(startLabel, 0, 0);
    grid->addWidget(m_startEdit, 0, 1);
    grid->addWidget(dueLabel, 1, 0);
    grid->addWidget(m_dueEdit, 1, 1);
    scheduling->addLayout(grid);
    layout->addWidget(m_schedulingGroupBox);
    m_tabWidget->addTab(page, tr("Courses"));
}

void MCorvelAssignmentOptionsDlg::setClock(std::function<QDateTime()> now)
{
    // Only later preset clicks use the new clock; dates already in the edits stay as they are.
    m_now = std::move(now);
}

void MCorvelAssignmentOptionsDlg::setAdditionalQuestionsEnabled(bool enabled)
{
    // When disabled, both the additional-questions box and the different-questions choice get a
    // tooltip saying why; enabling clears the tooltip.
    const QString tip =
        enabled ? QString() : tr("No question sets are capable to generating additional questions");
    m_groupBoxAdditionalQuestions->setEnabled(enabled);
    m_differentQuestions->setEnabled(enabled);
    m_groupBoxAdditionalQuestions->setToolTip(tip);
    m_differentQuestions->setToolTip(tip);
}

void MCorvelAssignmentOptionsDlg::updateNextBackButton()
{
    // There are exactly two tabs, so the button reads Next on the first tab and Back on the
    // second.
    m_nextBackButton->setText(m_tabWidget->currentIndex() == 0 ? tr("Next") : tr("Back"));
}

void MCorvelAssignmentOptionsDlg::nextBackButtonClicked()
{
    m_tabWidget->setCurrentIndex(m_tabWidget->currentIndex() == 0 ? 1 : 0);
}

void MCorvelAssignmentOptionsDlg::selectedCoursesChanged()
{
    // The selection is copied before the check, which reads m_courses to decide whether dates must
    // match any course.
    m_courses = m_coursesWidget->selectedCourses();
    updatePostButton();
}

// Examples: at 15:00 the due time is 22:00 the same day; at exactly 22:00 or at 23:30 it is 22:00
// the next day.
QDateTime MCorvelAssignmentOptionsDlg::dueTomorrowFrom(const QDateTime& now)
{
    QDateTime due = atTenPm(now.date());
    // After 22:00 today's would be past due when posted.
    if (!(due > now))
        due = due.addDays(1);
    return due;
}

QDateTime MCorvelAssignmentOptionsDlg::dueFridayFrom(const QDateTime& now)
{
    // Thursday evening: the assignment is done for Friday's class.
    const int toThursday = (4 - now.date().dayOfWeek() + 7) % 7;
    // dayOfWeek counts Monday as 1 through Sunday as 7, so (4 - d + 7) % 7 is the number of days
    // forward to Thursday: 3 from Monday, 0 from Thursday and 6 from Friday.
    QDateTime due = atTenPm(now.date().addDays(toThursday));
    // On a Thursday at or after 22:00 the zero-day result is not in the future, so the following
    // Thursday is used.
    if (!(due > now))
        due = due.addDays(7);
    return due;
}

void MCorvelAssignmentOptionsDlg::setDates(const QDateTime& start, const QDateTime& due)
{
    // The start is set first, so its dateTimeChanged runs updatePostButton while the edit still
    // holds the old due date; if the new start is later, that run swaps the two.
    m_startEdit->setDateTime(start);
    m_dueEdit->setDateTime(due);
}

void MCorvelAssignmentOptionsDlg::on_dueIn30Min_clicked()
{
    const QDateTime now = m_now();
    // 1800 seconds is 30 minutes; the start is the same moment as now.
    setDates(now, now.addSecs(1800));
}

void MCorvelAssignmentOptionsDlg::on_dueTomorrow_clicked()
{
    const QDateTime now = m_now();
    setDates(now, dueTomorrowFrom(now));
}

void MCorvelAssignmentOptionsDlg::on_dueFriday_clicked()
{
    const QDateTime now = m_now();
    setDates(now, dueFridayFrom(now));
}

bool MCorvelAssignmentOptionsDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_startEdit || watched == m_dueEdit) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            // Any press or wheel on either edit checks Custom, even if the value does not change.
            m_dueCustom->setChecked(true);
            break;
        default:
            break;
        }
    }
    // The event is passed on to QDialog's filter rather than consumed, so the edit still handles
    // it.
    return QDialog::eventFilter(watched, event);
}

bool MCorvelAssignmentOptionsDlg::courseConflicts(const MCorvelCourse& course,
                                                  const QDateTime& start, const QDateTime& due)
{
    // A course conflicts when the assignment starts before the course starts or is due after it
    // expires. A start after the expiration also shows up as a due date after it, because the due
    // date is kept no earlier than the start.
    return before(start, course.startDate) || after(due, course.expirationDate);
}

void MCorvelAssignmentOptionsDlg::updatePostButton()
{
    // A due date earlier than the start swaps the two. Each setDateTime re-enters this slot
    // through dateTimeChanged; after the first set the two are equal, and after the second the due
    // date is later, so the nested runs never swap again.
    if (m_dueEdit->dateTime() < m_startEdit->dateTime()) {
        const QDateTime start = m_startEdit->dateTime();
        const QDateTime due = m_dueEdit->dateTime();
        m_startEdit->setDateTime(due);
        m_dueEdit->setDateTime(start);
    }
    bool valid = true;
    m_courseDateDetails.clear();
    // Dates are checked only while the scheduling box is checked and at least one course was
    // selected when the selection last changed.
    if (m_schedulingGroupBox->isChecked() && !m_courses.isEmpty()) {
        // The course list is read again: a reload may have replaced it.
        m_courses = m_coursesWidget->selectedCourses();
        const QDateTime start = m_startEdit->dateTime();
        const QDateTime due = m_dueEdit->dateTime();
        QStringList conflicting;
        for (const MCorvelCourse* course : qAsConst(m_courses)) {
            if (courseConflicts(*course, start, due))
                conflicting.append(course->title);
        }
        if (conflicting.isEmpty()) {
            m_errorMsg->clear();
        } else {
            valid = false;
            QString specific;
            // With one course, a specific message is chosen. Start before the course start with
            // the due date inside gives the first message; due after the expiration with the start
            // inside gives the second. A start before the course start together with a due date
            // after its expiration matches none, and falls to the general message below.
            if (m_courses.size() == 1) {
                const MCorvelCourse& c = *m_courses.first();
                const bool startEarly = before(start, c.startDate);
                const bool startLate = after(start, c.expirationDate);
                const bool dueEarly = before(due, c.startDate);
                const bool dueLate = after(due, c.expirationDate);
                if (startEarly && !dueEarly && !dueLate)
                    specific = tr("Assignment start date is before course starts.");
                else if (dueLate && !startEarly && !startLate)
                    specific = tr("Assignment due date is after course ends.");
                else if (dueEarly)
                    specific = tr("Assignment due date is before course starts.");
                else if (startLate)
                    specific = tr("Assignment starts after course ends.");
            }
            if (!specific.isEmpty()) {
                // Escaped because the label shows rich text.
                m_errorMsg->setText(specific.toHtmlEscaped());
            } else {
                // The link's target is ignored; the slot shows m_courseDateDetails, which lists
                // each conflicting course on its own indented line.
                m_errorMsg->setText(tr("Assignment dates are incompatible with the selected "
                                       "courses. &nbsp;<a href=\"1\">More...</a>"));
                m_courseDateDetails =
                    (conflicting.size() == 1
                         ? tr("The assignment start date and due date do not occur during this "
                              "course:\n   ")
                         : tr("The assignment start date and due date do not occur during these "
                              "courses:\n   ")) +
                    conflicting.join("\n   ");
            }
        }
    } else {
        m_errorMsg->clear();
    }
    if (valid) {
        // %n chooses the singular or plural wording for the number of selected courses.
        m_summary->setText(m_courses.isEmpty()
                               ? tr("Posting to assignment bank only")
                               : tr("Posting to %n class(es)", nullptr, m_courses.size()));
    } else {
        m_summary->clear();
    }
    // Dates can only be set once a course is selected; Post follows the date check.
    m_schedulingGroupBox->setEnabled(!m_courses.isEmpty());
    m_postButton->setEnabled(valid);
}

void MCorvelAssignmentOptionsDlg::on_errorMsg_linkActivated(const QString&)
{
    // Empty unless the last update wrote the general message with its link.
    if (m_courseDateDetails.isEmpty())
        return;
    // The titles are the service's text: never markup.
    QMessageBox box(QMessageBox::Information, QString(), m_courseDateDetails, QMessageBox::Ok,
                    this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void MCorvelAssignmentOptionsDlg::on_MCorvelAssignmentOptionsDlg_accepted()
{
    // Taken while the box is checked, even when it is disabled.
    if (m_schedulingGroupBox->isChecked()) {
        m_startDate = m_startEdit->dateTime();
        m_dueDate = m_dueEdit->dateTime();
    } else {
        m_startDate = QDateTime();
        m_dueDate = QDateTime();
    }
    m_options.scrambleQuestions = m_scrambleQuestions->isChecked();
    m_options.scrambleChoices = m_scrambleChoices->isChecked();
    m_options.delayChoices = m_delayAppearanceOfChoices->isChecked();
    // The delay is stored only when delayed choices are on; otherwise m_options keeps its earlier
    // delay.
    if (m_options.delayChoices)
        m_options.setChoiceDelay(m_choiceDelay->value());
    m_options.askAdditionalQuestions = m_askAdditionalQuestions->isChecked();
    // Clamped to 1–100, the same range as the spin box.
    m_options.percentRequired = std::clamp(m_percentRequired->value(), 1, 100);
    // Content is 0 for the same questions and 1 for different questions; post() tests for 1.
    m_options.content = m_sameQuestions->isChecked() ? 0 : 1;
    m_options.hideAnswers = m_hideAnswers->isChecked();
    // Read again at acceptance, so the caller gets the widget's selection at the moment Post was
    // pressed.
    m_courses = m_coursesWidget->selectedCourses();
}
