/*
 * Turns exported question sets into generation jobs and screens each generated question before a
 * set keeps it. Each set's wanted count is its question count times a multiplier fixed by the two
 * options. acceptQuestion exports a candidate and refuses it if its image failed or its key is
 * already in the shared key hash. Otherwise it records the key with a running number and appends
 * the question to the set. missingReport lists the jobs that fell short.
 */
#include "net/assignments/posting/MCorvelGenerateAdditionalQuestionsThreadController.h"

#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "net/assignments/export/CorvelExport.h"
#include "net/assignments/export/MExportedQuestion.h"
#include "net/assignments/export/MExportedQuestionSet.h"
#include "object/MMutexLocker.h"
#include "util/core/NumericHelpers.h"

#include <algorithm>
#include <memory>

namespace {

// Different and additional questions gives 4, different only gives 3, additional only gives 1, and
// neither gives 0.
double multiplierFor(bool differentQuestions, bool additionalQuestions)
{
    if (differentQuestions)
        return additionalQuestions ? 4.0 : 3.0;
    return additionalQuestions ? 1.0 : 0.0;
}

} // namespace

MCorvelGenerateAdditionalQuestionsThreadController::
    MCorvelGenerateAdditionalQuestionsThreadController(QHash<QByteArray, QList<int>>* questionKeys,
                                                       bool differentQuestions,
                                                       bool additionalQuestions, QObject* parent)
    : MGeneratorThreadController(parent),
      m_questionKeys(questionKeys),
      m_multiplier(multiplierFor(differentQuestions, additionalQuestions))
{
}

MCorvelGenerateAdditionalQuestionsThreadController::
    ~MCorvelGenerateAdditionalQuestionsThreadController()
{
    // No worker may reach acceptQuestion once this object is going.
    stopWorkers();
    m_setsByGenerator.clear();
}

void MCorvelGenerateAdditionalQuestionsThreadController::addQuestionSet(MExportedQuestionSet* set)
{
    // Sets are looked up by their generator; a second set with the same generator replaces the
    // first.
    m_setsByGenerator.insert(set->generator(), set);
    const int count = set->questions().size();
    // With 5 questions and a multiplier of 4, 20 are wanted. A multiplier of 0 leaves
    // kMinimumWanted.
    const int wanted = std::max(kMinimumWanted, ceilToInt(count * m_multiplier));
    addJob(set->generator(), wanted);
}

bool MCorvelGenerateAdditionalQuestionsThreadController::acceptQuestion(MGenerator* generator,
                                                                        MQuestion* question)
{
    MExportedQuestionSet* set = m_setsByGenerator.value(generator);
    std::unique_ptr<MExportedQuestion> exported(exportQuestionForCorvel(*question));
    // The question is deleted on every path, accepted or not, so the caller must not use it
    // afterwards.
    delete question;
    // A question whose image could not be made cannot be posted.
    if (!set || exported->hasFailedImage())
        return false;
    const QByteArray key = set->questionKey(*exported);
    if (m_questionKeys->contains(key))
        return false;
    (*m_questionKeys)[key].append(m_nextNumber);
    ++m_nextNumber;
    // The set takes ownership of the exported question.
    set->appendAdditionalQuestion(exported.release());
    return true;
}

QStringList MCorvelGenerateAdditionalQuestionsThreadController::missingReport() const
{
    // The jobs' counts are read under the controller's mutex.
    MMutexLocker<QMutex> locker(&mutex());
    QStringList lines;
    for (const MGenerationJob* job : jobs()) {
        // If 20 are wanted and 17 accepted, the line reads "<description> -- Missing 3 of 20".
        const int missing = job->wanted - job->accepted;
        if (missing <= 0)
            continue;
        lines.append(QString("%1 -- Missing %2 of %3")
                         .arg(QString::fromUtf8(job->set->description().constData()))
                         .arg(missing)
                         .arg(job->wanted));
    }
    return lines;
}
