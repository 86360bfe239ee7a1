/*
 * Holds one exported question set and turns it into the service's JSON. The numbering helpers take
 * a running counter shared across the sets of an assignment. Each helper advances it once per
 * question of the main list, in the same order, so a number means the same question in the key
 * table, the free-response list and the failed-image list. Additional questions are owned and
 * written to JSON but never numbered. The preferences are read from the application context when
 * the JSON is written.
 */
#include "net/assignments/export/MExportedQuestionSet.h"

#include "document/CustomQuestionSet.h"
#include "document/MAppContext.h"
#include "document/MPreferences.h"
#include "document/MReadOnlyGenerator.h"
#include "net/assignments/export/MExportedQuestion.h"
#include "net/assignments/export/MExportedText.h"
#include "util/core/NumericHelpers.h"

#include <QDataStream>
#include <QJsonArray>

namespace {

// The construction topics: the service cannot draw their answers as choices.
const char* const kConstructionClasses[] = {
    "MConstructLineSegmentsGenerator", "MConstructMediansGenerator",
    "MConstructPerpBisectorGenerator", "MConstructTrianglesGenerator",
    "MConstructAltitudesGenerator",    "MConstructAngleBisectorGenerator",
    "MConstructAnglesGenerator",       "MConstructCirclesGenerator",
};

bool isConstructionClass(const QString& name)
{
    for (const char* construction : kConstructionClasses) {
        if (name == QLatin1String(construction))
            return true;
    }
    return false;
}

} // namespace

MExportedQuestionSet::MExportedQuestionSet(MGenerator* generator) : m_generator(generator) {}

MExportedQuestionSet::~MExportedQuestionSet()
{
    qDeleteAll(m_questions);
    qDeleteAll(m_additionalQuestions);
}

bool MExportedQuestionSet::canGenerateAdditional() const
{
    return dynamic_cast<const MReadOnlyGenerator*>(m_generator) == nullptr &&
           !isCustomQuestionSet(m_generator);
}

void MExportedQuestionSet::appendAdditionalQuestion(MExportedQuestion* question)
{
    m_additionalQuestions.append(question);
}

QByteArray MExportedQuestionSet::questionKey(const MExportedQuestion& question) const
{
    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    // Length-prefixed, so no two different pairs of texts give one key.
    stream << className.toUtf8() << settings << static_cast<qint32>(question.kindCode());
    // The identity ints are appended raw as the last field, so their length needs no prefix for
    // the key to stay unambiguous.
    key.append(question.idConstants());
    return key;
}

bool MExportedQuestionSet::collectImages(QHash<QByteArray, MCorvelImage*>& images) const
{
    for (const MExportedQuestion* question : m_questions)
        question->collectImages(images);
    for (const MExportedQuestion* question : m_additionalQuestions)
        question->collectImages(images);
    return true;
}

void MExportedQuestionSet::addQuestionKeys(QHash<QByteArray, QList<int>>& keys, int& counter) const
{
    for (const MExportedQuestion* question : m_questions) {
        // Example: with the counter at 0, two questions get numbers 1 and 2, and the next set
        // starts at 3. A key whose list holds two numbers names two equal questions.
        ++counter;
        keys[questionKey(*question)].append(counter);
    }
}

void MExportedQuestionSet::freeResponseOnlyNumbers(QStringList& out, int& counter) const
{
    // Decided once per set: a construction topic lists every one of its questions.
    const bool construction = isConstructionClass(className);
    for (const MExportedQuestion* question : m_questions) {
        // The counter advances even for questions that are not listed, to stay in step with the
        // other numbering.
        ++counter;
        if (construction || !question->choicesDistinct())
            out.append(QString::number(counter));
    }
}

void MExportedQuestionSet::failedImageNumbers(QStringList& out, int& counter) const
{
    for (const MExportedQuestion* question : m_questions) {
        ++counter;
        if (question->hasFailedImage())
            out.append(QString::number(counter));
    }
}

QJsonObject MExportedQuestionSet::preferencesJson() const
{
    const MPreferences& preferences = appContext().preferences();
    QJsonObject object;
    if (usesCombinatorics)
        object.insert("CombinatoricsStyle",
                      QLatin1String(combinatoricsStyleName(preferences.combinatoricsStyle)));
    if (usesGreatestInteger)
        object.insert("GreatestIntStyle",
                      QLatin1String(greatestIntegerStyleName(preferences.greatIntStyle)));
    if (hasGraphics)
        object.insert("LineThicknessFactor",
                      QString::number(roundToInt(preferences.lineThickness * 100.0)));
    // Any other value, 0 included, leaves the entry out.
    if (noneOfTheseFrequency == 1 || noneOfTheseFrequency == 2)
        object.insert("NoneOfThese", noneOfTheseFrequency == 1 ? "Sometimes" : "Always");
    // Always written, even when 0.
    object.insert("NumChoices", numChoices);
    if (usesVectorNotation)
        object.insert("VectorNotationStyle",
                      QLatin1String(vectorStyleName(preferences.vectorStyle)));
    return object;
}

QJsonObject MExportedQuestionSet::toJson() const
{
    QJsonObject object;
    // Written only when there are any, while the main question list is always present.
    if (!m_additionalQuestions.isEmpty()) {
        QJsonArray additional;
        for (const MExportedQuestion* question : m_additionalQuestions)
            additional.append(question->toJson());
        object.insert("AdditionalQuestions", additional);
    }
    object.insert("ClassName", className);
    object.insert("Description", description);
    object.insert("Directions", directions);
    if (modifiedByUser)
        object.insert("ModifiedByUser", true);
    if (!originalProduct.isEmpty())
        object.insert("OriginalProduct", originalProduct);
    object.insert("Preferences", preferencesJson());
    QJsonArray questions;
    for (const MExportedQuestion* question : m_questions)
        questions.append(question->toJson());
    object.insert("Question", questions);
    object.insert("Settings", exportBytesText(settings));
    return object;
}
