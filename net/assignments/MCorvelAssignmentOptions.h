#pragma once

#include <QJsonObject>

// How an online assignment is given to the students; written as the
// assignment's "Options".
class MCorvelAssignmentOptions
{
public:
    // The delay changes only while choices are delayed, and only to a
    // positive number of seconds.
    void setChoiceDelay(int seconds);
    // Flags that are off are left out.
    QJsonObject toJson() const;

    int content = 0; // 0: the same questions for everyone
    bool scrambleQuestions = false;
    bool scrambleChoices = false;
    bool delayChoices = false;
    int choiceDelay = 10;
    bool askAdditionalQuestions = false;
    int percentRequired = 0;
    bool hideAnswers = false;
};
