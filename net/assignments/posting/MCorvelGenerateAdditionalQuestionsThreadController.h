#pragma once

#include "document/MGeneratorThreadController.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>

class MExportedQuestionSet;

// Makes a pool of extra questions for each set of an assignment that can
// make new ones, keeping a question only when no question of the assignment
// (posted or kept before) is the same question. Kept questions are exported
// at once, one at a time under the controller's mutex, and numbered from
// 1001 in the assignment's key table.
class MCorvelGenerateAdditionalQuestionsThreadController : public MGeneratorThreadController
{
    Q_OBJECT

public:
    // The first kept question's number.
    static constexpr int kFirstNumber = 1001;
    // Every set asks for at least this many.
    static constexpr int kMinimumWanted = 5;

    // The key table belongs to the assignment; it is read and extended here.
    MCorvelGenerateAdditionalQuestionsThreadController(QHash<QByteArray, QList<int>>* questionKeys,
                                                       bool differentQuestions,
                                                       bool additionalQuestions,
                                                       QObject* parent = nullptr);
    ~MCorvelGenerateAdditionalQuestionsThreadController() override;

    // Before the run, on the GUI thread: a job for the set's generator
    // wanting the set's question count times the multiplier (at least 5).
    void addQuestionSet(MExportedQuestionSet* set);
    // Additional questions wanted per question of a set.
    double multiplier() const { return m_multiplier; }
    // One line per set still short of its target: "<title> -- Missing m of n".
    QStringList missingReport() const;

protected:
    bool acceptQuestion(MGenerator* generator, MQuestion* question) override;

private:
    QHash<QByteArray, QList<int>>* m_questionKeys;
    QHash<MGenerator*, MExportedQuestionSet*> m_setsByGenerator;
    double m_multiplier;
    int m_nextNumber = kFirstNumber;
};
