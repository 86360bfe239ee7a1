#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class MCorvelCourse;
class MCorvelCourseListModel;
class MCorvelInterface;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;
class QToolButton;

// The table from which the teacher picks the courses that receive an
// assignment: the current courses, filtered by title, refreshed from the
// service and added to with the add-course dialog. The selection is kept
// (by course id) across every reload.
class MCorvelCourseListWidget : public QWidget
{
    Q_OBJECT

public:
    // The client is the program's own unless given.
    explicit MCorvelCourseListWidget(QWidget* parent = nullptr,
                                     MCorvelInterface* client = nullptr);
    ~MCorvelCourseListWidget() override;

    QList<MCorvelCourse*> selectedCourses() const;
    QStringList selectedCourseIds() const;

    MCorvelCourseListModel* model() const { return m_model; }
    QSortFilterProxyModel* proxy() const { return m_proxy; }
    QTableView* tableView() const { return m_tableView; }
    const QString& selectionStyle() const { return m_selectionStyle; }
    // How long a failure notice shows (8 s); tests shorten it.
    void setNoticeTimeout(int ms) { m_noticeTimeoutMs = ms; }

signals:
    void selectionChanged();

public slots:
    void courseListGotUpdated(bool success);
    void on_refreshButton_clicked();
    void on_newCourseButton_clicked();
    void on_filter_textChanged(const QString& text);
    void updateTopControls();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupUi();
    void updateSelectionStyle();
    void applyFilterColours(const QString& text);
    void rememberSelection();

    QPointer<MCorvelInterface> m_client;
    MCorvelCourseListModel* m_model = nullptr;
    QSortFilterProxyModel* m_proxy = nullptr;
    QLineEdit* m_filter = nullptr;
    QLabel* m_notice = nullptr;
    QLabel* m_addFirstClassLabel = nullptr;
    QToolButton* m_newCourseButton = nullptr;
    QToolButton* m_refreshButton = nullptr;
    QTableView* m_tableView = nullptr;
    QStringList m_rememberedIds;
    QString m_failureText;
    QString m_selectionStyle;
    // Each failure notice clears itself after 8 s unless a later one came.
    int m_noticeGeneration = 0;
    int m_noticeTimeoutMs = 8000;
};
