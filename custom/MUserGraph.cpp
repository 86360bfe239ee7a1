/*
 * Keeps a teacher's own graph, for a question or for one answer choice, saves and loads it, and
 * draws it. Each class holds an MGraphSettings and command lists. Serialize writes a version, the
 * flags, the settings and the lists in one fixed order, and loading reads that order into locals
 * before it assigns any member. reset restores a new graph's window and rows. attachTo and
 * toMathList make a graph from the settings, draw the rows on it and hand it on, either stacked
 * with text or as a question's work and answer shapes.
 */
#include "custom/MUserGraph.h"

#include "Common/MMathObject.h"
#include "Common/RecordSchema.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "graphics/plane/MGeometryGraph.h"
#include "object/CArchive.h"
#include "object/MException.h"

#include <memory>

namespace {

constexpr qint32 kUserGraphVersion = 1;

// The whole list is read first and its count checked afterwards, so a list longer than
// kMaxUserGraphRows raises a bad-length error before any caller keeps it.
void readRows(CArchive& ar, MUserGraphElementList& list)
{
    list.Serialize(ar);
    if (list.count() > kMaxUserGraphRows)
        MArchiveBadLength().raise();
}

// The window and decorations of a new graph of the given size; unit kinds
// and names stay.
void resetSettings(MGraphSettings& settings, double size)
{
    settings.setPhysicalSize(size, size);
    settings.setWindow(-8, 8, -8, 8);
    settings.setFlags(1, 1, 0, 1, 0);
}

void resetRows(MUserGraphElementList& list, int colour)
{
    // Every row, however many the list holds, then gets the colour, an empty command and width
    // 1.0.
    list.ensureCount(2);
    list.setColorAll(colour);
    list.setCommandAll(CString(""));
    list.setWidthAll(1.0);
}

// The text and the graph as the two lines of one vertical list.
MMathList stackWithGraph(const MMathList& text, MGeometryGraph* graph, bool graphBelow)
{
    // The text line is copied in and the graph line is moved in; graphBelow only decides which of
    // the two is added first.
    MVerticalList stack;
    MMathList graphLine;
    graphLine.add(graph);
    if (graphBelow) {
        stack.addLine(text);
        stack.addLine(std::move(graphLine));
    } else {
        stack.addLine(std::move(graphLine));
        stack.addLine(text);
    }
    return MMathList(MMathObject(stack));
}

} // namespace

MUserQuestionGraph::MUserQuestionGraph() = default;

MUserQuestionGraph::MUserQuestionGraph(const MUserQuestionGraph& other)
    : settings(other.settings), partOfQuestion(other.partOfQuestion),
      alwaysShowWorkShape(other.alwaysShowWorkShape), belowText(other.belowText),
      questionElements(other.questionElements), answerElements(other.answerElements)
{
}

MUserQuestionGraph& MUserQuestionGraph::operator=(const MUserQuestionGraph& other)
{
    if (&other == this)
        return *this;
    settings = other.settings;
    partOfQuestion = other.partOfQuestion;
    alwaysShowWorkShape = other.alwaysShowWorkShape;
    belowText = other.belowText;
    questionElements = other.questionElements;
    answerElements = other.answerElements;
    return *this;
}

MUserQuestionGraph::~MUserQuestionGraph() = default;

void MUserQuestionGraph::Serialize(CArchive& ar)
{
    // Stored fields go out as version, partOfQuestion, alwaysShowWorkShape, belowText, settings,
    // question rows and answer rows, and the loading branch must read them in exactly that order.
    if (ar.IsStoring()) {
        ar << kUserGraphVersion << partOfQuestion << alwaysShowWorkShape << belowText;
        settings.Serialize(ar);
        questionElements.Serialize(ar);
        answerElements.Serialize(ar);
        return;
    }
    readRecordSchema(ar, kUserGraphVersion);
    qint32 part = 0;
    qint32 always = 0;
    qint32 below = 0;
    ar >> part >> always >> below;
    // Every part is read into a local, and the members are assigned only after the last read, so a
    // read that raises leaves this graph as it was.
    MGraphSettings readSettings;
    readSettings.Serialize(ar);
    MUserGraphElementList readQuestion;
    readRows(ar, readQuestion);
    MUserGraphElementList readAnswer;
    readRows(ar, readAnswer);
    // Any nonzero stored flag becomes 1, so a stored 7 reads back as 1.
    partOfQuestion = part != 0 ? 1 : 0;
    alwaysShowWorkShape = always != 0 ? 1 : 0;
    belowText = below != 0 ? 1 : 0;
    settings = readSettings;
    questionElements = readQuestion;
    answerElements = readAnswer;
}

void MUserQuestionGraph::reset()
{
    resetSettings(settings, MGraphSettings::kDefaultSize);
    partOfQuestion = 1;
    alwaysShowWorkShape = 1;
    belowText = 1;
    resetRows(questionElements, kQuestionColour);
    resetRows(answerElements, kAnswerColour);
}

void MUserQuestionGraph::attachTo(MExpQuestion& question)
{
    // The unique_ptr frees the graph if drawing raises; release hands it on only once it is fully
    // drawn.
    std::unique_ptr<MGeometryGraph> graph(settings.makeGraph());
    questionElements.drawAll(graph.get());
    // A partOfQuestion of 0 makes the graph the work shape with a separate answer plane, and any
    // other value stacks the graph into the question text.
    if (partOfQuestion == 0) {
        question.setWorkShape(graph.release());
        // The answer is drawn alone, in the work shape's coordinates, so the
        // key lays it over the student's grid.
        std::unique_ptr<MGeometryGraph> answer(settings.makeGraph());
        answer->deleteAllChildren();
        answerElements.drawAll(answer.get());
        question.setAnswerShape(answer.release());
        question.setAlwaysShowWorkShape(alwaysShowWorkShape != 0);
        return;
    }
    // The question's current text is read, stacked with the graph and written back as one vertical
    // list.
    question.setQuestion(stackWithGraph(question.question(), graph.release(), belowText != 0));
}

MUserChoiceGraph::MUserChoiceGraph()
{
    settings.setPhysicalSize(kDefaultSize, kDefaultSize);
}

MUserChoiceGraph::MUserChoiceGraph(const MUserChoiceGraph& other)
    : settings(other.settings), belowText(other.belowText), elements(other.elements)
{
}

MUserChoiceGraph& MUserChoiceGraph::operator=(const MUserChoiceGraph& other)
{
    if (&other == this)
        return *this;
    settings = other.settings;
    belowText = other.belowText;
    elements = other.elements;
    return *this;
}

MUserChoiceGraph::~MUserChoiceGraph() = default;

void MUserChoiceGraph::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kUserGraphVersion << belowText;
        settings.Serialize(ar);
        elements.Serialize(ar);
        return;
    }
    // Like MUserQuestionGraph::Serialize, loading reads into locals first, so a bad record leaves
    // this choice graph unchanged.
    readRecordSchema(ar, kUserGraphVersion);
    qint32 below = 0;
    ar >> below;
    MGraphSettings readSettings;
    readSettings.Serialize(ar);
    MUserGraphElementList readElements;
    readRows(ar, readElements);
    belowText = below != 0 ? 1 : 0;
    settings = readSettings;
    elements = readElements;
}

void MUserChoiceGraph::reset()
{
    resetSettings(settings, kDefaultSize);
    belowText = 1;
    // Choice rows take the question colour, and there is no answer list to reset.
    resetRows(elements, MUserQuestionGraph::kQuestionColour);
}

MMathList MUserChoiceGraph::toMathList(const MMathList& text)
{
    MGeometryGraph* graph = settings.makeGraph();
    elements.drawAll(graph);
    return stackWithGraph(text, graph, belowText != 0);
}
