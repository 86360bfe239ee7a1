#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class MCorvelCourse;
class MCorvelCourseList;

// The current (active and future) courses of the client's course list as a
// table: title, start date, last day and status. It holds pointers into the
// list, taken afresh by reload(); the list only replaces its records on a
// reply, after which every model reloads.
class MCorvelCourseListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit MCorvelCourseListModel(MCorvelCourseList* list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void reload();
    QModelIndex findCourse(const QString& courseId) const;
    MCorvelCourse* course(int row) const;

private:
    static QVariant alignment(int column);

    MCorvelCourseList* m_list;
    QStringList m_headers;
    QList<MCorvelCourse*> m_courses;
};
