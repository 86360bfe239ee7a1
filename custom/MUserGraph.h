#pragma once

#include "custom/MGraphSettings.h"
#include "graphics/plane/MUserGraphElement.h"

class CArchive;
class MExpQuestion;
class MMathList;

// The most command rows one graph holds: far above any graph a page shows,
// and what the rows' "Add another" link stops at. A stored list with more is
// refused as damaged, so a file cannot make an editor build rows without end.
constexpr int kMaxUserGraphRows = 1000;

// The graph a teacher gives a question of its own: printed inside the
// question's text (above or below it), or as the question's work shape with
// the answer drawn on a second plane of the same window.
class MUserQuestionGraph
{
public:
    static constexpr int kQuestionColour = 0xAA0000;
    static constexpr int kAnswerColour = 0xFF;

    MUserQuestionGraph();
    MUserQuestionGraph(const MUserQuestionGraph& other);
    MUserQuestionGraph& operator=(const MUserQuestionGraph& other);
    virtual ~MUserQuestionGraph();

    // Version 1, no class tag: the three flags, the settings, the two
    // command lists. A newer version raises; a damaged record may leave the
    // parts read before the damage, as each part reads whole or not at all.
    virtual void Serialize(CArchive& ar);

    // The window and look of a new graph (unit kinds and names kept), the
    // flags set, at least two rows in each list, every row emptied.
    void reset();
    // Draws the graph and hangs it on the question (text or work shape).
    void attachTo(MExpQuestion& question);

    MGraphSettings settings;
    qint32 partOfQuestion = 1;
    qint32 alwaysShowWorkShape = 1;
    qint32 belowText = 1;
    MUserGraphElementList questionElements;
    MUserGraphElementList answerElements;
};

// The graph of one answer choice, above or below the choice's text.
class MUserChoiceGraph
{
public:
    static constexpr double kDefaultSize = 1872.0;

    MUserChoiceGraph();
    MUserChoiceGraph(const MUserChoiceGraph& other);
    MUserChoiceGraph& operator=(const MUserChoiceGraph& other);
    virtual ~MUserChoiceGraph();

    // Version 1, no class tag: belowText, the settings, the command list.
    virtual void Serialize(CArchive& ar);

    void reset();
    // The text and the drawn graph stacked in one vertical list, the list's
    // only item.
    MMathList toMathList(const MMathList& text);

    MGraphSettings settings;
    qint32 belowText = 1;
    MUserGraphElementList elements;
};
