/*
 * Builds the assignment's Options object. Nonzero content gives DifferentQuestions and leaves out
 * the scramble flags, while zero gives SameQuestions plus whichever scramble flags are set.
 * Additional questions add a nested rule with the required percent, and delayed choices add the
 * delay. setChoiceDelay ignores a change while choices are not delayed, or when seconds is zero or
 * less.
 */
#include "net/assignments/MCorvelAssignmentOptions.h"

void MCorvelAssignmentOptions::setChoiceDelay(int seconds)
{
    if (delayChoices && seconds > 0)
        choiceDelay = seconds;
}

QJsonObject MCorvelAssignmentOptions::toJson() const
{
    QJsonObject json;
    if (content != 0) {
        json.insert(QStringLiteral("Content"), QStringLiteral("DifferentQuestions"));
    } else {
        json.insert(QStringLiteral("Content"), QStringLiteral("SameQuestions"));
        if (scrambleQuestions)
            json.insert(QStringLiteral("ScrambleQuestions"), true);
        if (scrambleChoices)
            json.insert(QStringLiteral("ScrambleChoices"), true);
    }
    if (askAdditionalQuestions) {
        json.insert(QStringLiteral("AskAdditionalQuestions"), true);
        QJsonObject rule;
        rule.insert(QStringLiteral("PercentRequired"), percentRequired);
        json.insert(QStringLiteral("AdditionalQuestionsRule"), rule);
    }
    if (delayChoices) {
        json.insert(QStringLiteral("DelayChoices"), true);
        json.insert(QStringLiteral("ChoiceDelay"), choiceDelay);
    }
    if (hideAnswers)
        json.insert(QStringLiteral("HideAnswers"), true);
    return json;
}
