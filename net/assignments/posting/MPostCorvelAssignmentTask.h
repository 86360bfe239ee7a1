#pragma once

#include "net/assignments/MCorvelActionResult.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QObject>
#include <QString>

class MCorvelAssignment;

// Talks to the service for one posting: asks which images it lacks, uploads
// those, and posts the assignment with the document's bytes. The first
// failed request ends it. It deletes itself after finished.
class MPostCorvelAssignmentTask : public QObject
{
    Q_OBJECT

public:
    MPostCorvelAssignmentTask(MCorvelAssignment* assignment, QObject* parent = nullptr);
    ~MPostCorvelAssignmentTask() override;

    void start();
    QString errorMessage() const { return m_errorMessage; }
    const QList<QByteArray>& neededImages() const { return m_neededImages; }

signals:
    void finished(bool success);

public slots:
    void doneQueryImages(MCorvelActionResult result, QByteArrayList needed);
    void doneUploadImages(MCorvelActionResult result);
    void donePostAssignment(MCorvelActionResult result);

private:
    void postAssignment();
    void fail(const MCorvelActionResult& result);

    MCorvelAssignment* m_assignment;
    QList<QByteArray> m_neededImages;
    QString m_errorMessage;
    bool m_done = false;
};
