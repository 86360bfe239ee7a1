/*
 * Presents a snapshot of the list's current courses as a four-column table, taken at construction
 * and again by reload(). Display text is formatted for the system locale, while Qt::UserRole gives
 * the raw title, date-time and status number that the course widget sorts by. Rows index into the
 * snapshot, which lets findCourse and course map course ids and rows back to records.
 */
#include "net/assignments/MCorvelCourseListModel.h"

#include "net/assignments/MCorvelCourse.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

MCorvelCourseListModel::MCorvelCourseListModel(MCorvelCourseList* list, QObject* parent)
    : QAbstractTableModel(parent), m_list(list),
      m_headers{tr("Title"), tr("Start Date"), tr("Last Day"), tr("Status")}
{
    m_courses = m_list->currentCourses();
}

int MCorvelCourseListModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: only the invisible root has rows.
    return parent.isValid() ? 0 : m_courses.size();
}

int MCorvelCourseListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 4;
}

QVariant MCorvelCourseListModel::alignment(int column)
{
    return column == 0 ? QVariant(int(Qt::AlignLeft | Qt::AlignVCenter))
                       : QVariant(int(Qt::AlignCenter));
}

QVariant MCorvelCourseListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 ||
        index.row() >= m_courses.size() || index.column() >= 4)
        return QVariant();
    const MCorvelCourse* course = m_courses.at(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case 0:
            return course->title;
        case 1:
            return QLocale::system().toString(course->startDate.date(), QLocale::ShortFormat);
        case 2:
            return QLocale::system().toString(course->lastDay(), QLocale::ShortFormat);
        default:
            return course->statusDisplay();
        }
    case Qt::FontRole:
        // Cells use the application's QLabel font, which the widget also uses for its header and
        // row height.
        return QApplication::font("QLabel");
    case Qt::TextAlignmentRole:
        return alignment(column);
    case Qt::UserRole:
        switch (column) {
        case 0:
            return course->title;
        case 1:
            return course->startDate;
        case 2:
            return course->expirationDate;
        default:
            // Status sorts by its enum number, so active (0) comes before future (1).
            return course->status;
        }
    default:
        return QVariant();
    }
}

QVariant MCorvelCourseListModel::headerData(int section, Qt::Orientation orientation,
                                            int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= 4)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return alignment(section);
    if (role == Qt::DisplayRole)
        return m_headers.at(section);
    return QVariant();
}

void MCorvelCourseListModel::reload()
{
    // The reset around the swap makes views drop their indexes into the old snapshot, whose
    // records the list may already have deleted.
    beginResetModel();
    m_courses = m_list->currentCourses();
    endResetModel();
}

QModelIndex MCorvelCourseListModel::findCourse(const QString& courseId) const
{
    for (int row = 0; row < m_courses.size(); ++row) {
        if (m_courses.at(row)->courseId == courseId)
            return index(row, 0);
    }
    return QModelIndex();
}

MCorvelCourse* MCorvelCourseListModel::course(int row) const
{
    // A row out of range gives null rather than failing.
    return row >= 0 && row < m_courses.size() ? m_courses.at(row) : nullptr;
}
