/*
 * Builds a filter row and a sortable table over a proxy of the course model, and asks the client
 * for refreshes and new courses. Each request remembers the selected course ids and waits for
 * doneUpdateCourseList or doneAddCourse. Both signals land in courseListGotUpdated, which either
 * reloads the model and reselects the remembered courses or shows a failure notice that clears
 * itself. The table's style sheet is rebuilt from the selection style plus a filter tint whenever
 * either of them changes.
 */
#include "net/assignments/MCorvelCourseListWidget.h"

#include "net/assignments/MCorvelAddCourseDlg.h"
#include "net/assignments/MCorvelCourse.h"
#include "net/assignments/MCorvelCourseListModel.h"
#include "net/assignments/MCorvelInterface.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

MCorvelCourseListWidget::MCorvelCourseListWidget(QWidget* parent, MCorvelInterface* client)
    : QWidget(parent), m_client(client ? client : &MCorvelInterface::program())
{
    // The model and proxy must exist before setupUi, which joins them to the table.
    m_model = new MCorvelCourseListModel(&m_client->courseList(), this);
    m_proxy = new QSortFilterProxyModel(this);
    setupUi();
    // Both of these read widgets that setupUi creates.
    updateSelectionStyle();
    updateTopControls();
    connect(m_client.data(), &MCorvelInterface::doneUpdateCourseList, this,
            &MCorvelCourseListWidget::courseListGotUpdated);
    connect(m_client.data(), &MCorvelInterface::doneAddCourse, this,
            &MCorvelCourseListWidget::courseListGotUpdated);
    connect(m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MCorvelCourseListWidget::selectionChanged);
    // Filtering can drop selected rows, so listeners hear of it as a selection change.
    // on_filter_textChanged, wired earlier by connectSlotsByName, runs first.
    connect(m_filter, &QLineEdit::textChanged, this, &MCorvelCourseListWidget::selectionChanged);
    // The link's target is ignored; the link opens the same dialog as the plus button.
    connect(m_addFirstClassLabel, &QLabel::linkActivated, this,
            &MCorvelCourseListWidget::on_newCourseButton_clicked);
    // A list last fetched whole more than 1440 minutes (a day) ago, or never, is refreshed at
    // once.
    if (m_client->courseList().minutesSinceUpdate() > 1440)
        on_refreshButton_clicked();
}

MCorvelCourseListWidget::~MCorvelCourseListWidget() = default;

void MCorvelCourseListWidget::setupUi()
{
    setObjectName(QStringLiteral("MCorvelCourseListWidget"));
    resize(400, 300);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout();
    top->setSpacing(6);
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("filter"));
    m_filter->setPlaceholderText(tr("Filter"));
    m_filter->setClearButtonEnabled(true);
    top->addWidget(m_filter);
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setStyleSheet(QStringLiteral("color:red"));
    m_notice->setMinimumWidth(90);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setTextFormat(Qt::PlainText);
    top->addWidget(m_notice);
    m_addFirstClassLabel = new QLabel(this);
    m_addFirstClassLabel->setObjectName(QStringLiteral("addFirstClassLabel"));
    m_addFirstClassLabel->setText(
        QStringLiteral("<a href=\"1\">%1</a>&nbsp;&nbsp;&nbsp;→&nbsp;&nbsp;")
            .arg(tr("Create your first course")));
    m_addFirstClassLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(m_addFirstClassLabel, 1);
    m_newCourseButton = new QToolButton(this);
    m_newCourseButton->setObjectName(QStringLiteral("newCourseButton"));
    m_newCourseButton->setIcon(QIcon(QStringLiteral(":/res/Images/Corvel-Plus-16.png")));
    m_newCourseButton->setToolTip(tr("Create a new course..."));
    top->addWidget(m_newCourseButton);
    m_refreshButton = new QToolButton(this);
    m_refreshButton->setObjectName(QStringLiteral("refreshButton"));
    m_refreshButton->setIcon(QIcon(QStringLiteral(":/res/Images/Corvel-Refresh-16.png")));
    m_refreshButton->setToolTip(tr("Refresh"));
    top->addWidget(m_refreshButton);
    layout->addLayout(top);

    m_tableView = new QTableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_proxy->setSourceModel(m_model);
    // Sorting on raw values keeps dates in time order; as short-format text, "12/1/20" would sort
    // before "5/1/20".
    m_proxy->setSortRole(Qt::UserRole);
    m_tableView->setModel(m_proxy);
    m_tableView->setSortingEnabled(true);
    m_tableView->sortByColumn(1, Qt::AscendingOrder);
    m_tableView->setCornerButtonEnabled(false);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const QFont font = QApplication::font("QLabel");
    const QFontMetrics metrics(font);
    m_tableView->verticalHeader()->hide();
    m_tableView->verticalHeader()->setDefaultSectionSize(metrics.lineSpacing() + 7);
    QHeaderView* header = m_tableView->horizontalHeader();
    header->setFont(font);
    header->setStretchLastSection(true);
    header->setHighlightSections(false);
    // The start dates show in the system's short format, which need not be
    // month/day/year: the column takes the widest of a few such dates.
    int dateWidth = metrics.horizontalAdvance(QStringLiteral("12/22/2020"));
    for (const QDate& date : {QDate(2020, 12, 22), QDate(2020, 9, 28), QDate(2020, 5, 30)})
        dateWidth = qMax(dateWidth, metrics.horizontalAdvance(QLocale::system().toString(date, QLocale::ShortFormat)));
    const int w1 = dateWidth + 10;
    const int w2 = metrics.horizontalAdvance(QStringLiteral("Expiration Date")) + 10;
    const int w3 = metrics.horizontalAdvance(QStringLiteral("Future")) + 10;
    m_tableView->setColumnWidth(1, w1);
    m_tableView->setColumnWidth(2, w2);
    m_tableView->setColumnWidth(3, w3);
    // The title column gets whatever header length is left, but at least 50 pixels.
    m_tableView->setColumnWidth(0, qMax(header->length() - w1 - w2 - w3, 50));
    layout->addWidget(m_tableView);
    QMetaObject::connectSlotsByName(this);
}

QList<MCorvelCourse*> MCorvelCourseListWidget::selectedCourses() const
{
    QList<MCorvelCourse*> courses;
    // selectedRows gives one column-0 index per fully selected proxy row; each is mapped back to a
    // source row before the record is looked up.
    const QModelIndexList rows = m_tableView->selectionModel()->selectedRows();
    for (const QModelIndex& row : rows) {
        if (MCorvelCourse* course = m_model->course(m_proxy->mapToSource(row).row()))
            courses.append(course);
    }
    return courses;
}

QStringList MCorvelCourseListWidget::selectedCourseIds() const
{
    QStringList ids;
    for (const MCorvelCourse* course : selectedCourses())
        ids.append(course->courseId);
    return ids;
}

void MCorvelCourseListWidget::rememberSelection()
{
    // Ids are kept rather than pointers, because reload takes fresh pointers and replacing the
    // list deletes the old records.
    m_rememberedIds = selectedCourseIds();
}

void MCorvelCourseListWidget::on_filter_textChanged(const QString& text)
{
    m_proxy->setFilterKeyColumn(0);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Matches the title column as plain text, ignoring case: "alg" keeps "Algebra I".
    m_proxy->setFilterFixedString(text);
    applyFilterColours(text);
}

void MCorvelCourseListWidget::applyFilterColours(const QString& text)
{
    QString colour = QStringLiteral("white");
    if (!text.isEmpty())
        colour = m_proxy->rowCount() > 0 ? QStringLiteral("#f5f5ff") : QStringLiteral("#fff5f5");
    // setStyleSheet replaces the whole sheet, so the selection rule is written again with each
    // background.
    m_tableView->setStyleSheet(m_selectionStyle + QStringLiteral("QTableView{background-color:") +
                               colour + QStringLiteral("}"));
    m_filter->setStyleSheet(QStringLiteral("QLineEdit{background:") + colour +
                            QStringLiteral("}"));
}

void MCorvelCourseListWidget::updateSelectionStyle()
{
    m_selectionStyle =
        isEnabled() ? QStringLiteral("QTableView::item:selected{background-color:#39f;color:white}")
                    : QStringLiteral(
                          "QTableView::item:selected{background-color:#f0f0f0;color:black}");
    applyFilterColours(m_filter->text());
}

void MCorvelCourseListWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        updateSelectionStyle();
}

void MCorvelCourseListWidget::updateTopControls()
{
    // This counts source rows, so a filter that hides every row does not bring back the
    // first-course link.
    const bool none = m_model->rowCount() == 0;
    m_addFirstClassLabel->setVisible(none);
    m_filter->setVisible(!none);
    m_notice->setVisible(!none);
}

void MCorvelCourseListWidget::on_refreshButton_clicked()
{
    // The table stays disabled until courseListGotUpdated re-enables it, whatever the outcome.
    m_tableView->setEnabled(false);
    rememberSelection();
    m_client->updateCourseList();
    // The notice text depends on which request is pending; any earlier notice is cleared.
    m_failureText = tr("Refresh failed");
    m_notice->clear();
}

void MCorvelCourseListWidget::on_newCourseButton_clicked()
{
    MCorvelAddCourseDlg dialog(this, &m_client->courseList());
    // A cancelled dialog sends nothing and leaves the current notice alone.
    if (dialog.exec() != QDialog::Accepted)
        return;
    rememberSelection();
    m_client->addCourse(dialog.title(), dialog.startDate(), dialog.cloneFrom(),
                        dialog.numSemesters());
    m_failureText = tr("Add course failed");
    m_notice->clear();
}

void MCorvelCourseListWidget::courseListGotUpdated(bool success)
{
    m_tableView->setEnabled(true);
    if (success) {
        m_model->reload();
        QItemSelectionModel* selection = m_tableView->selectionModel();
        // The old selection is cleared first. Only remembered courses that are still listed and
        // pass the filter are reselected, because findCourse or mapFromSource gives an invalid
        // index for the rest.
        selection->clear();
        QItemSelection rows;
        for (const QString& id : m_rememberedIds) {
            const QModelIndex found = m_proxy->mapFromSource(m_model->findCourse(id));
            if (found.isValid())
                rows.select(found, found);
        }
        // A single select call, so selectionChanged is relayed once for the whole set.
        selection->select(rows, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        m_tableView->setFocus();
        // The row count may have changed, so the filter tint is worked out again.
        applyFilterColours(m_filter->text());
    } else {
        m_notice->setText(m_failureText);
        const int generation = ++m_noticeGeneration;
        // For example, with failures at 0 s and 5 s, the first timer fires at 8 s, sees generation
        // 1 against 2 and leaves the newer notice, which clears at 13 s. The timer is tied to this
        // widget, so it does not fire once the widget is gone.
        QTimer::singleShot(m_noticeTimeoutMs, this, [this, generation] {
            if (generation == m_noticeGeneration)
                m_notice->clear();
        });
    }
    updateTopControls();
}
