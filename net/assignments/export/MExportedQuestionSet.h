#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class MCorvelImage;
class MExportedQuestion;
class MGenerator;

// The export of one question set: the generator's class name and option
// bytes, its directions and description, the notation preferences its
// questions depend on, its questions and its additional questions. The set
// owns its questions; the generator is only remembered.
class MExportedQuestionSet
{
public:
    explicit MExportedQuestionSet(MGenerator* generator);
    MExportedQuestionSet(const MExportedQuestionSet&) = delete;
    MExportedQuestionSet& operator=(const MExportedQuestionSet&) = delete;
    ~MExportedQuestionSet();

    // False for a read-only set and a set of the teacher's own questions:
    // neither can make new questions.
    bool canGenerateAdditional() const;
    void appendQuestion(MExportedQuestion* question) { m_questions.append(question); }
    void appendAdditionalQuestion(MExportedQuestion* question);

    // The key that tells two questions of an assignment apart: the set's
    // class name and option bytes with the question's kind code and six
    // identity ints. Two topics may share option bytes (and two questions
    // their ints), so the bytes alone would call unrelated questions equal.
    QByteArray questionKey(const MExportedQuestion& question) const;

    bool collectImages(QHash<QByteArray, MCorvelImage*>& images) const;
    // Numbers the questions on from counter (one each) and enters each
    // number under the question's key. Additional questions are not entered.
    void addQuestionKeys(QHash<QByteArray, QList<int>>& keys, int& counter) const;
    // Numbers the questions on from counter and lists those that cannot be
    // offered as multiple choice: every question of a construction topic,
    // and each whose choices are not all different.
    void freeResponseOnlyNumbers(QStringList& out, int& counter) const;
    // Numbers the questions on from counter and lists those holding an image
    // that could not be made.
    void failedImageNumbers(QStringList& out, int& counter) const;
    QJsonObject toJson() const;
    // The notation preferences, read from the user's preferences now.
    QJsonObject preferencesJson() const;

    MGenerator* generator() const { return m_generator; }
    const QList<MExportedQuestion*>& questions() const { return m_questions; }
    const QList<MExportedQuestion*>& additionalQuestions() const { return m_additionalQuestions; }

    QString className;
    QByteArray settings;
    QString directions;
    QString description;
    QString originalProduct;
    int numChoices = 0;
    bool modifiedByUser = false;
    bool usesGreatestInteger = false;
    bool usesCombinatorics = false;
    bool usesVectorNotation = false;
    bool hasGraphics = false;
    // 0 never, 1 sometimes, 2 always.
    int noneOfTheseFrequency = 0;

private:
    MGenerator* m_generator;
    QList<MExportedQuestion*> m_questions;
    QList<MExportedQuestion*> m_additionalQuestions;
};
