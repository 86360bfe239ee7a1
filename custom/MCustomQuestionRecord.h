#pragma once

#include "custom/MUserGraph.h"
#include "object/CString.h"

#include <QDateTime>

// The options of a question the teacher writes: its texts in bracket markup,
// the choice graphs and their flags. Held by the set (stored) and by its
// editor (live); ints are 0 or 1.
struct MCustomQuestionRecord
{
    qint32 m_bMultipleChoice = 0;
    CString m_strQuestion;
    CString m_strAnswer;
    CString m_strWrongChoice[4];
    qint32 m_bWholePageWidth = 0;
    qint32 m_bQuestionHasGraph = 0;
    MUserQuestionGraph m_questionGraph;
    qint32 m_bAnswerHasGraph = 0;
    MUserChoiceGraph m_answerGraph;
    qint32 m_bWrongChoiceHasGraph[4] = {0, 0, 0, 0};
    MUserChoiceGraph m_wrongChoiceGraph[4];
    // Of the question being rewritten; not stored.
    QDateTime m_lastModified;

    // Choice i: 0 the answer, 1 to 4 the wrong choices.
    const CString& choiceText(int i) const
    {
        return i == 0 ? m_strAnswer : m_strWrongChoice[i - 1];
    }
    bool choiceHasGraph(int i) const
    {
        return (i == 0 ? m_bAnswerHasGraph : m_bWrongChoiceHasGraph[i - 1]) != 0;
    }
    // A choice is given when its text is not empty (blanks count) or its
    // graph flag is set.
    bool choiceGiven(int i) const { return !choiceText(i).IsEmpty() || choiceHasGraph(i); }
    bool anyWrongChoiceGiven() const
    {
        for (int i = 1; i <= 4; ++i) {
            if (choiceGiven(i))
                return true;
        }
        return false;
    }
};
