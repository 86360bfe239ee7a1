/*
 * Drives one posting through up to three requests on the assignment's client: ask which image
 * hashes the service lacks, upload the gzipped SVG of those, then post the assignment's JSON with
 * the document bytes. Each later step starts from the slot that receives the previous reply.
 * m_done turns away any reply that arrives after the task has ended. finished always comes last
 * and schedules the task's own deletion.
 */
#include "net/assignments/posting/MPostCorvelAssignmentTask.h"

#include "net/assignments/MCorvelInterface.h"
#include "net/assignments/export/MCorvelImage.h"
#include "net/assignments/posting/MCorvelAssignment.h"

#include <QHash>

MPostCorvelAssignmentTask::MPostCorvelAssignmentTask(MCorvelAssignment* assignment,
                                                     QObject* parent)
    : QObject(parent), m_assignment(assignment)
{
    // The task deletes itself after finished, so a caller must not use its pointer once that
    // signal has been handled.
    connect(this, &MPostCorvelAssignmentTask::finished, this, &QObject::deleteLater);
    MCorvelInterface& client = assignment->client();
    // These connections go to the client's signals, not to one request, so a reply that arrives
    // after finished still reaches the slots until deletion; the m_done checks ignore it.
    connect(&client, &MCorvelInterface::doneQueryImages, this,
            &MPostCorvelAssignmentTask::doneQueryImages);
    connect(&client, &MCorvelInterface::doneUploadImages, this,
            &MPostCorvelAssignmentTask::doneUploadImages);
    connect(&client, &MCorvelInterface::donePostAssignment, this,
            &MPostCorvelAssignmentTask::donePostAssignment);
}

MPostCorvelAssignmentTask::~MPostCorvelAssignmentTask() = default;

void MPostCorvelAssignmentTask::start()
{
    const QList<QByteArray> hashes = m_assignment->imageHashes();
    // With no images to check, the query and upload are skipped and the assignment is posted at
    // once.
    if (hashes.isEmpty()) {
        postAssignment();
        return;
    }
    m_assignment->client().queryImages(hashes);
}

void MPostCorvelAssignmentTask::fail(const MCorvelActionResult& result)
{
    m_errorMessage = result.message;
    m_done = true;
    emit finished(false);
}

void MPostCorvelAssignmentTask::doneQueryImages(MCorvelActionResult result, QByteArrayList needed)
{
    if (m_done)
        return;
    if (result.error) {
        fail(result);
        return;
    }
    // When the service lacks no image, the upload step is skipped.
    if (needed.isEmpty()) {
        postAssignment();
        return;
    }
    m_neededImages = needed;
    // Only what the service asked for and this assignment holds.
    QHash<QByteArray, QByteArray> upload;
    const QHash<QByteArray, MCorvelImage*> images = m_assignment->images();
    // Images the service did not ask for are left out, and a needed hash this assignment does not
    // hold simply has no entry in the upload.
    for (auto it = images.cbegin(); it != images.cend(); ++it) {
        if (m_neededImages.contains(it.key()))
            upload.insert(it.key(), it.value()->gzippedSvg());
    }
    m_assignment->client().uploadImages(upload);
}

void MPostCorvelAssignmentTask::doneUploadImages(MCorvelActionResult result)
{
    if (m_done)
        return;
    if (result.error) {
        fail(result);
        return;
    }
    postAssignment();
}

void MPostCorvelAssignmentTask::donePostAssignment(MCorvelActionResult result)
{
    if (m_done)
        return;
    // A failed post ends the task the same way fail() does: the message is kept, m_done is set and
    // finished(false) is emitted.
    if (result.error)
        m_errorMessage = result.message;
    m_done = true;
    emit finished(!result.error);
}

void MPostCorvelAssignmentTask::postAssignment()
{
    m_assignment->client().postAssignment(m_assignment->toJson(), m_assignment->documentBytes());
}
