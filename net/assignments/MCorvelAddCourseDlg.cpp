/*
 * Builds the add-course form in code, keeps its summary line in step with the start date and
 * duration, and copies the chosen values into members when the dialog is accepted. The title edit
 * and the dialog itself are named so that connectSlotsByName wires their signals to the on_ slots,
 * so the getters hold the typed values only after acceptance. Today comes from MCorvelClock, so a
 * test that sets the clock also fixes the allowed date range.
 */
#include "net/assignments/MCorvelAddCourseDlg.h"

#include "net/assignments/MCorvelClock.h"
#include "net/assignments/MCorvelCourse.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

MCorvelAddCourseDlg::MCorvelAddCourseDlg(QWidget* parent, const MCorvelCourseList* courses)
    : MFixedSizeDialog(parent)
{
    // The widgets must exist before the connections below and before updateDurationText reads
    // them.
    setupUi(courses);
    connect(m_duration, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MCorvelAddCourseDlg::updateDurationText);
    connect(m_startDateEdit, &QDateEdit::dateChanged, this,
            &MCorvelAddCourseDlg::updateDurationText);
    // Replaces the sample summary with the real last day and seats for the defaults, today and one
    // semester.
    updateDurationText();
    resize(sizeHint());
}

MCorvelAddCourseDlg::~MCorvelAddCourseDlg() = default;

void MCorvelAddCourseDlg::setupUi(const MCorvelCourseList* courses)
{
    // connectSlotsByName matches on_MCorvelAddCourseDlg_accepted through this name, so renaming it
    // leaves the result slot unconnected.
    setObjectName(QStringLiteral("MCorvelAddCourseDlg"));
    resize(302, 196);
    setWindowTitle(tr("Create New Course"));
    auto* layout = new QVBoxLayout(this);
    m_titleEdit = new QLineEdit(this);
    m_titleEdit->setObjectName(QStringLiteral("title"));
    m_titleEdit->setPlaceholderText(tr("Title"));
    layout->addWidget(m_titleEdit);

    auto addRow = [this, layout](const char* labelName, const QString& text, QWidget* field) {
        auto* row = new QHBoxLayout();
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(labelName));
        row->addWidget(label);
        row->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        row->addWidget(field);
        // Stretch index 1 is the spacer and 2 the field, so the field gets twice the spacer's
        // spare width and the label none.
        row->setStretch(1, 1);
        row->setStretch(2, 2);
        layout->addLayout(row);
        return label;
    };
    const QDate today = MCorvelClock::now().date();
    m_startDateEdit = new QDateEdit(this);
    m_startDateEdit->setObjectName(QStringLiteral("startDate"));
    m_startDateEdit->setCalendarPopup(true);
    m_startDateEdit->setDateRange(today, today.addYears(1));
    m_startDateEdit->setDate(today);
    addRow("label", tr("Start Date:"), m_startDateEdit);

    m_duration = new QComboBox(this);
    m_duration->setObjectName(QStringLiteral("duration"));
    m_duration->addItem(tr("One semester (26 weeks)"));
    m_duration->addItem(tr("Two semesters (52 weeks)"));
    addRow("label_3", tr("Duration:"), m_duration);

    m_cloneComboBox = new QComboBox(this);
    m_cloneComboBox->setObjectName(QStringLiteral("cloneComboBox"));
    m_cloneComboBox->addItem(tr("None"));
    // With no course list only "None" is offered, and the clone row is disabled.
    const QList<MCorvelCourse*> cloneable =
        courses ? courses->cloneableCourses() : QList<MCorvelCourse*>();
    for (const MCorvelCourse* course : cloneable)
        m_cloneComboBox->addItem(course->title, course->courseId);
    m_cloneLabel = addRow("cloneLabel", tr("Clone from:"), m_cloneComboBox);
    m_cloneLabel->setEnabled(!cloneable.isEmpty());
    m_cloneComboBox->setEnabled(!cloneable.isEmpty());

    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_summaryLabel = new QLabel(this);
    m_summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    m_summaryLabel->setStyleSheet(QStringLiteral("color:blue"));
    // The sample text sets the label's minimum width from a full-length summary before
    // updateDurationText replaces it.
    m_summaryLabel->setText(tr("Course good through 12/22/22.  Requires 2 seats/student."));
    m_summaryLabel->setMinimumWidth(m_summaryLabel->sizeHint().width());
    layout->addWidget(m_summaryLabel);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_buttonBox = new QDialogButtonBox(this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setOrientation(Qt::Horizontal);
    m_buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // OK stays off until the title is non-empty; see on_title_textChanged.
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QMetaObject::connectSlotsByName(this);
}

QDate MCorvelAddCourseDlg::lastDayFor(const QDate& start, int semesters)
{
    // The count is widened first because 182 days in milliseconds (15,724,800,000) exceeds 32-bit
    // int. For example, a start of 1 Jan 2024 with one semester lands on 1 Jul 2024, so the last
    // day is 30 Jun 2024.
    const qint64 span = qint64(semesters) * 182 * 24 * 3600 * 1000;
    return QDateTime(start, QTime(0, 0)).addMSecs(span).date().addDays(-1);
}

void MCorvelAddCourseDlg::updateDurationText()
{
    // Combo index 0 is one semester and 1 is two.
    const int semesters = m_duration->currentIndex() + 1;
    const QDate last = lastDayFor(m_startDateEdit->date(), semesters);
    const QString seats = semesters == 1 ? tr("1 seat/student") : tr("2 seats/student");
    m_summaryLabel->setText(tr("Course good through %1.  Requires %2.")
                                .arg(last.toString(QStringLiteral("M/d/yy")), seats));
}

void MCorvelAddCourseDlg::on_title_textChanged(const QString& text)
{
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!text.isEmpty());
}

void MCorvelAddCourseDlg::on_MCorvelAddCourseDlg_accepted()
{
    m_title = m_titleEdit->text();
    m_startDate = m_startDateEdit->date();
    m_numSemesters = m_duration->currentIndex() + 1;
    // Index 0 is "None", which carries no data; it gives an empty id, meaning no course to clone.
    m_cloneFrom = m_cloneComboBox->currentIndex() == 0
                      ? QString()
                      : m_cloneComboBox->currentData(Qt::UserRole).toString();
}
