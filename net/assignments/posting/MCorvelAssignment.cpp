/*
 * Drives the posting of a worksheet to the online service, from construction until the object
 * deletes itself. The constructor copies the document's bytes, then exports each set into
 * m_questionSets and registers it with the export controller, which starts working at once. post()
 * waits for that export and then runs its refusals in order: failed images, identical questions
 * and free-response-only questions. It then signs the teacher in, reads the options dialog, may
 * generate more questions, gathers images by hash, and starts the posting task, whose finished
 * signal reaches postingFinished. Each way out of post() other than a started task goes through
 * end().
 */
#include "net/assignments/posting/MCorvelAssignment.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MHeading.h"
#include "document/ProgramInfo.h"
#include "document/widgets/MMessageWithDetailsDlg.h"
#include "net/assignments/CorvelBytes.h"
#include "net/assignments/MCorvelCourse.h"
#include "net/assignments/MCorvelInterface.h"
#include "net/assignments/export/CorvelExport.h"
#include "net/assignments/export/MExportToCorvelProgressDlg.h"
#include "net/assignments/export/MExportedQuestionSet.h"
#include "net/assignments/posting/MCorvelAssignmentOptionsDlg.h"
#include "net/assignments/posting/MCorvelGenerateAdditionalQuestionsDialog.h"
#include "net/assignments/posting/MPostCorvelAssignmentTask.h"
#include "util/core/MathFonts.h"

#include <QJsonArray>
#include <QMessageBox>

namespace {

QString messageTitle()
{
    return appContext().programInfo().displayNameText();
}

// Plain text format shows the message as written, so question numbers or service text are never
// read as rich text.
void showMessage(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok,
                    appContext().mainWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString dateText(const QDateTime& date)
{
    // UTC, whole seconds, with the zone letter.
    QDateTime utc = date.toUTC();
    // Rebuilding the time from hour, minute and second drops the milliseconds, so 14:05:09.731 UTC
    // is written as 14:05:09 followed by Z, with no fraction.
    utc.setTime(QTime(utc.time().hour(), utc.time().minute(), utc.time().second()));
    return utc.toString(Qt::ISODate);
}

} // namespace

MCorvelAssignment::MCorvelAssignment(MDocument& document, MCorvelInterface* client)
    : m_title(QString::fromUtf8(document.heading().Title.constData())),
      m_subtitle(QString::fromUtf8(document.heading().Subtitle.constData())),
      m_client(client ? client : &MCorvelInterface::program())
{
    // Nothing is exported, and nothing sent, for a program that cannot sign.
    if (!corvel::signatureConfigured())
        return;
    // The stored state of every question, before any worker changes one.
    m_documentBytes = document.toByteArray();
    // Sets are exported in document order, and m_questionSets keeps that order, so the question
    // numbers counted later follow the worksheet.
    for (int i = 0; i < document.setCount(); ++i) {
        MGenerator* set = document.setAt(i);
        MExportedQuestionSet* exported = exportGeneratorForCorvel(*set);
        m_questionSets.append(exported);
        // The controller gets the document's set and its exported copy together; it is only
        // started once every set has been added.
        m_exportController.addSet(set, exported);
    }
    // This is switched on before start(), so the workers have the mode from their first question.
    setUnicodeSymbolMode(true);
    m_exportController.start();
}

MCorvelAssignment::~MCorvelAssignment()
{
    // No worker may write into a set that goes.
    m_exportController.cancelAndWait();
    // The assignment owns the exported sets; m_images only points into their pieces, so nothing is
    // freed for it separately.
    qDeleteAll(m_questionSets);
}

bool MCorvelAssignment::end()
{
    // Deletion waits for the event loop, so post() or a slot still on the stack can return first;
    // the false result lets post() write "return end()".
    deleteLater();
    return false;
}

bool MCorvelAssignment::post()
{
    // The constructor exported nothing in this case, so the user is told why before the flow ends.
    if (!corvel::signatureConfigured()) {
        showMessage(messageTitle(), corvel::notConfiguredText());
        return end();
    }
    // The checks below read the workers' results, so they must not run before the export is
    // finished.
    waitForExport();

    const QStringList failed = failedImageQuestions();
    if (!failed.isEmpty()) {
        showMessage(messageTitle(),
                    tr("The assignment cannot be posted because the pictures of the following "
                       "questions could not be prepared:\n") +
                        failed.join(", "));
        return end();
    }
    // This also fills m_questionKeys, which generateAdditionalQuestions reads later, so it has to
    // run before that call.
    findIdenticalQuestions();
    if (!m_identicalGroups.isEmpty()) {
        QString text = tr("The assignment cannot be posted because the following questions are "
                          "identical to each other:");
        for (const QString& group : qAsConst(m_identicalGroups))
            text += "\n\t\t\t" + group;
        showMessage(tr("Identical Questions"), text);
        return end();
    }
    const QStringList freeResponseOnly = freeResponseOnlyQuestions();
    if (!freeResponseOnly.isEmpty()) {
        showMessage(tr("Free Response Only"),
                    tr("The assignment cannot be posted because the following questions are "
                       "only free response:\n") +
                        freeResponseOnly.join(", "));
        return end();
    }
    // Sign-in is asked for only when needed; a cancelled sign-in ends the flow.
    if (!m_client->isSignedIn() && !m_client->showSignInDialog())
        return end();

    {
        // The dialog lives only in this block, and its dates, options and courses are copied out
        // before it goes.
        MCorvelAssignmentOptionsDlg dialog(appContext().mainWindow(), m_client);
        // When no set can make more questions, the dialog disables both different questions and
        // additional questions.
        if (!anySetCanGenerateAdditional())
            dialog.setAdditionalQuestionsEnabled(false);
        if (dialog.exec() != QDialog::Accepted)
            return end();
        setDates(dialog.startDate(), dialog.dueDate());
        m_options = dialog.options();
        setCourses(dialog.selectedCourses());
    }
    // In the dialog, content is 1 for "Students get different questions" and 0 for the same
    // questions.
    const bool different = m_options.content == 1;
    if (different || m_options.askAdditionalQuestions) {
        if (!generateAdditionalQuestions(different, m_options.askAdditionalQuestions))
            return end();
    }
    // Images are gathered only after any generation, from the sets as they will be posted; equal
    // hashes share one entry.
    collectImages();
    auto* task = new MPostCorvelAssignmentTask(this);
    // m_postingTask is a QPointer, so it reads null once the task has been deleted.
    m_postingTask = task;
    connect(task, &MPostCorvelAssignmentTask::finished, this,
            &MCorvelAssignment::postingFinished);
    task->start();
    // true leaves the assignment alive; postingFinished ends it.
    return true;
}

void MCorvelAssignment::waitForExport()
{
    // An export that never started (nothing can be signed) has nothing to
    // wait for.
    if (!m_exportController.hasStarted())
        return;
    ::waitForExport(m_exportController, appContext().mainWindow());
}

void MCorvelAssignment::setDates(const QDateTime& start, const QDateTime& due)
{
    m_startDate = start;
    m_dueDate = due;
}

void MCorvelAssignment::setCourses(const QList<MCorvelCourse*>& courses)
{
    m_courses = courses;
    // Kept as text: a reload of the course list replaces the records.
    m_courseIds.clear();
    // Ids are kept as text, because the course records themselves can be replaced.
    for (const MCorvelCourse* course : courses)
        m_courseIds.append(course->courseId);
}

void MCorvelAssignment::findIdenticalQuestions()
{
    m_questionKeys.clear();
    m_identicalGroups.clear();
    // One counter runs across all sets, so a question's number counts from the start of the
    // worksheet rather than from its set.
    int counter = 0;
    for (const MExportedQuestionSet* set : qAsConst(m_questionSets))
        set->addQuestionKeys(m_questionKeys, counter);
    for (auto it = m_questionKeys.cbegin(); it != m_questionKeys.cend(); ++it) {
        // A key held by two or more question numbers is a group: numbers 3 and 7 under one key
        // give "{3, 7}".
        if (it.value().size() < 2)
            continue;
        QStringList numbers;
        for (int n : it.value())
            numbers.append(QString::number(n));
        m_identicalGroups.append("{" + numbers.join(", ") + "}");
    }
}

QStringList MCorvelAssignment::freeResponseOnlyQuestions() const
{
    QStringList numbers;
    // The counter runs across all sets, as in findIdenticalQuestions, so the reported numbers
    // match the worksheet.
    int counter = 0;
    for (const MExportedQuestionSet* set : m_questionSets)
        set->freeResponseOnlyNumbers(numbers, counter);
    return numbers;
}

QStringList MCorvelAssignment::failedImageQuestions() const
{
    QStringList numbers;
    int counter = 0;
    for (const MExportedQuestionSet* set : m_questionSets)
        set->failedImageNumbers(numbers, counter);
    return numbers;
}

bool MCorvelAssignment::anySetCanGenerateAdditional() const
{
    for (const MExportedQuestionSet* set : m_questionSets) {
        if (set->canGenerateAdditional())
            return true;
    }
    return false;
}

bool MCorvelAssignment::generateAdditionalQuestions(bool differentQuestions,
                                                    bool additionalQuestions)
{
    return ::generateAdditionalQuestions(m_questionSets, m_questionKeys, differentQuestions,
                                         additionalQuestions, appContext().mainWindow());
}

void MCorvelAssignment::collectImages()
{
    // Cleared first, so calling this again starts from nothing.
    m_images.clear();
    for (const MExportedQuestionSet* set : qAsConst(m_questionSets))
        set->collectImages(m_images);
}

QJsonObject MCorvelAssignment::toJson() const
{
    QJsonObject json;
    // Courses, due date and start date are optional: an empty list or an invalid date leaves out
    // the key entirely.
    if (!m_courseIds.isEmpty())
        json.insert("Courses", QJsonArray::fromStringList(m_courseIds));
    if (m_dueDate.isValid())
        json.insert("DueDate", dateText(m_dueDate));
    QJsonArray sets;
    for (const MExportedQuestionSet* set : m_questionSets)
        sets.append(set->toJson());
    json.insert("Generator", sets);
    json.insert("Options", m_options.toJson());
    if (m_startDate.isValid())
        json.insert("StartDate", dateText(m_startDate));
    json.insert("Subtitle", m_subtitle);
    json.insert("Title", m_title);
    return json;
}

void MCorvelAssignment::postingFinished(bool success)
{
    // Read now: the task goes once control is back in the event loop.
    const QString details = m_postingTask ? m_postingTask->errorMessage() : QString();
    if (success) {
        QMessageBox::information(appContext().mainWindow(), messageTitle(),
                                 tr("Assignment successfully posted."), QMessageBox::Ok,
                                 QMessageBox::NoButton);
    } else {
        // details is empty when the task was already gone, and the dialog then has no details to
        // show.
        MMessageWithDetailsDlg dialog(tr("There was an error posting the assingment."), details,
                                      messageTitle(), appContext().mainWindow());
        dialog.exec();
    }
    // Both outcomes end here, so the assignment is deleted once the posting task has reported
    // back.
    deleteLater();
}
