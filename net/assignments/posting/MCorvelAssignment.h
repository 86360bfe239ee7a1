#pragma once

#include "net/assignments/MCorvelAssignmentOptions.h"
#include "net/assignments/export/MExportToCorvelThreadController.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class MCorvelCourse;
class MCorvelImage;
class MCorvelInterface;
class MDocument;
class MExportedQuestionSet;
class MPostCorvelAssignmentTask;

// Posts the open worksheet as an online assignment: exports every set and
// question (the questions on the thread pool, from construction on), refuses
// worksheets the service cannot take, makes sure the teacher is signed in,
// asks for the options, makes additional questions when asked, and hands
// the result to the posting task. It deletes itself when the flow ends.
//
// The document's bytes are read before the export starts: the workers
// change each question's display while they render it.
class MCorvelAssignment : public QObject
{
    Q_OBJECT

public:
    // The client is the program's own unless given.
    explicit MCorvelAssignment(MDocument& document, MCorvelInterface* client = nullptr);
    ~MCorvelAssignment() override;

    // The posting flow; true when the posting task was started. Called once.
    bool post();

    QJsonObject toJson() const;
    void waitForExport();
    void findIdenticalQuestions();
    QStringList freeResponseOnlyQuestions() const;
    // The numbers of the questions holding an image that could not be made.
    QStringList failedImageQuestions() const;
    bool anySetCanGenerateAdditional() const;
    bool generateAdditionalQuestions(bool differentQuestions, bool additionalQuestions);
    void collectImages();

    QByteArray documentBytes() const { return m_documentBytes; }
    QList<QByteArray> imageHashes() const { return m_images.keys(); }
    QHash<QByteArray, MCorvelImage*> images() const { return m_images; }
    const QList<MExportedQuestionSet*>& questionSets() const { return m_questionSets; }
    const QStringList& identicalGroups() const { return m_identicalGroups; }
    QHash<QByteArray, QList<int>>& questionKeys() { return m_questionKeys; }
    MCorvelInterface& client() const { return *m_client; }
    MExportToCorvelThreadController& exportController() { return m_exportController; }

    // What the options dialog gives, for the flow and the tests.
    void setDates(const QDateTime& start, const QDateTime& due);
    void setOptions(const MCorvelAssignmentOptions& options) { m_options = options; }
    void setCourses(const QList<MCorvelCourse*>& courses);

public slots:
    void postingFinished(bool success);

private:
    // The flow ends here: the assignment goes.
    bool end();

    QString m_title;
    QString m_subtitle;
    QList<MExportedQuestionSet*> m_questionSets;
    QDateTime m_startDate;
    QDateTime m_dueDate;
    MCorvelAssignmentOptions m_options;
    QList<MCorvelCourse*> m_courses;
    QStringList m_courseIds;
    QHash<QByteArray, MCorvelImage*> m_images;
    QPointer<MPostCorvelAssignmentTask> m_postingTask;
    QHash<QByteArray, QList<int>> m_questionKeys;
    QStringList m_identicalGroups;
    MExportToCorvelThreadController m_exportController;
    QByteArray m_documentBytes;
    MCorvelInterface* m_client;
};
