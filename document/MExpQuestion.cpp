/*
 * Models a question made of an expression list, five choices, an answer index and optional owned
 * figures: a question graph, a number line, an answer graph and work, answer and multiple-choice
 * shapes. Copying resets the figure pointers to null and then deep-copies every figure through
 * copyFrom, and deleteFigures frees them in both the assignment and the destructor. Each edit to
 * the question, choices or shapes clears the cached layout validity. Serialize writes a schema-4
 * record after the base record. On load it reads into a temporary question and swaps the result in
 * only after the whole record has read without error.
 */
#include "document/MExpQuestion.h"

#include "Common/MMathObject.h"
#include "Common/RecordSchema.h"
#include "Common/expression/MExpression.h"
#include "document/QuestionFigures.h"
#include "graphics/graphs/MGraph.h"
#include "graphics/graphs/MLineGraph.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/Random.h"

#include <QCoreApplication>

#include <utility>

M_IMPLEMENT_SERIAL(MExpQuestion, CObject, 1)

namespace {

// The schema this code writes; loading also accepts records from schemas 1 to 3, whose later
// fields are missing.
constexpr qint32 kExpQuestionSchema = 4;

// Placeholder value given to the question and to every choice, so each list holds one expression
// even before content arrives.
MMathList zeroList()
{
    return MMathList(MMathObject(MExpression(0)));
}

// Deep copy through T's copy constructor; a null source stays null, so absent figures stay absent
// in the copy.
template <class T> T* copyOf(const T* object)
{
    return object ? new T(*object) : nullptr;
}

// A presence flag: 0 or 1; anything else is a damaged record.
bool readFlag(CArchive& ar)
{
    qint32 flag = 0;
    ar >> flag;
    if (flag != 0 && flag != 1)
        MArchiveBadValue().raise();
    return flag == 1;
}

// Returns null for flag 0. Otherwise it builds a default T and reads it; if reading throws, the
// partly read object is freed before the exception goes on, so nothing leaks.
template <class T> T* readPresent(CArchive& ar)
{
    if (!readFlag(ar))
        return nullptr;
    auto* object = new T();
    try {
        object->Serialize(ar);
    } catch (...) {
        delete object;
        throw;
    }
    return object;
}

// Counterpart of readPresent: the flag is always written, and the record follows only when the
// object exists.
template <class T> void writePresent(CArchive& ar, T* object)
{
    ar << qint32(object ? 1 : 0);
    if (object)
        object->Serialize(ar);
}

} // namespace

MExpQuestion::MExpQuestion()
{
    reset();
}

// reset nulls the figure pointers before copyFrom fills them, so no pointer is read uninitialised.
MExpQuestion::MExpQuestion(const MExpQuestion& other) : MQuestion(other)
{
    reset();
    copyFrom(other);
}

// deleteFigures must run before reset, because reset only nulls the pointers; in the other order
// the old figures would leak.
MExpQuestion& MExpQuestion::operator=(const MExpQuestion& other)
{
    if (this == &other)
        return *this;
    deleteFigures();
    reset();
    MQuestion::operator=(other);
    copyFrom(other);
    return *this;
}

MExpQuestion::~MExpQuestion()
{
    deleteFigures();
}

// Pointers are nulled after freeing, so a second call or the later destructor never frees the same
// figure twice.
void MExpQuestion::deleteFigures()
{
    delete m_questionGraph;
    delete m_numberLine;
    delete m_answerGraph;
    questionFigures::deleteShape(m_workShape);
    questionFigures::deleteShape(m_answerShape);
    questionFigures::deleteShape(m_multipleChoiceShape);
    m_questionGraph = nullptr;
    m_numberLine = nullptr;
    m_answerGraph = nullptr;
    m_workShape = nullptr;
    m_answerShape = nullptr;
    m_multipleChoiceShape = nullptr;
}

// Does not free anything; callers that already own figures must call deleteFigures first.
// clearChoices also sets the answer index back to 0.
void MExpQuestion::reset()
{
    m_question = zeroList();
    m_questionGraph = nullptr;
    m_numberLine = nullptr;
    m_answerGraph = nullptr;
    m_workShape = nullptr;
    m_answerShape = nullptr;
    m_multipleChoiceShape = nullptr;
    m_hideChoices = false;
    m_alwaysShowWorkShape = 0;
    m_showAnswerWithWorkShape = 0;
    clearChoices();
}

// Every figure gets a fresh copy owned by this question. m_alwaysShowWorkShape is copied only when
// there is a work shape; otherwise it keeps the 0 set by reset.
void MExpQuestion::copyFrom(const MExpQuestion& other)
{
    m_questionGraph = copyOf(other.m_questionGraph);
    m_numberLine = copyOf(other.m_numberLine);
    m_answerGraph = copyOf(other.m_answerGraph);
    m_workShape = questionFigures::copyShape(other.m_workShape);
    if (m_workShape)
        m_alwaysShowWorkShape = other.m_alwaysShowWorkShape;
    m_answerShape = questionFigures::copyShape(other.m_answerShape);
    m_multipleChoiceShape = questionFigures::copyShape(other.m_multipleChoiceShape);
    m_specialFreeResponseAnswer = other.m_specialFreeResponseAnswer;
    m_showAnswerWithWorkShape = other.m_showAnswerWithWorkShape;
    m_question = other.m_question;
    for (int i = 0; i < 5; ++i)
        m_choices[i] = other.m_choices[i];
    m_answerIndex = other.m_answerIndex;
}

// Swaps owned pointers instead of copying them, so ownership moves both ways; Serialize uses this
// so the temporary it loaded into frees the old figures. The base part and m_hideChoices are not
// exchanged.
void MExpQuestion::swapContent(MExpQuestion& other)
{
    std::swap(m_question, other.m_question);
    for (int i = 0; i < 5; ++i)
        std::swap(m_choices[i], other.m_choices[i]);
    std::swap(m_questionGraph, other.m_questionGraph);
    std::swap(m_numberLine, other.m_numberLine);
    std::swap(m_answerGraph, other.m_answerGraph);
    std::swap(m_workShape, other.m_workShape);
    std::swap(m_alwaysShowWorkShape, other.m_alwaysShowWorkShape);
    std::swap(m_answerShape, other.m_answerShape);
    std::swap(m_multipleChoiceShape, other.m_multipleChoiceShape);
    std::swap(m_specialFreeResponseAnswer, other.m_specialFreeResponseAnswer);
    std::swap(m_showAnswerWithWorkShape, other.m_showAnswerWithWorkShape);
    std::swap(m_answerIndex, other.m_answerIndex);
}

void MExpQuestion::clearChoices()
{
    for (MMathList& c : m_choices)
        c = zeroList();
    m_answerIndex = 0;
    clearLayoutValid();
}

void MExpQuestion::setQuestion(const MMathList& question)
{
    m_question = question;
    clearLayoutValid();
}

// Returns false and leaves out untouched when index falls outside 0..4.
bool MExpQuestion::getChoice(int index, MMathList& out) const
{
    if (index < 0 || index > 4)
        return false;
    out = m_choices[index];
    return true;
}

// Out-of-range indices are clamped instead of refused: 7 gives choice 4 and -1 gives choice 0.
const MMathList& MExpQuestion::choice(int index) const
{
    return m_choices[qBound(0, index, 4)];
}

// Only choices before index are checked for repeats, so filling the slots in order 0..4 keeps them
// distinct. For example, adding at index 2 a list equal to choice 0 returns false and leaves slot
// 2 unchanged. Filling slot 4 triggers fitChoicesToPage.
bool MExpQuestion::addChoiceChecked(int index, const MMathList& list, bool isAnswer,
                                    bool byFingerprint)
{
    if (index < 0 || index > 4)
        return false;
    // The fingerprint is computed only when repeats are compared by fingerprint; the other mode
    // uses list equality.
    const int fingerprint = byFingerprint ? list.fingerprint() : 0;
    for (int i = 0; i < index; ++i) {
        const bool repeat =
            byFingerprint ? m_choices[i].fingerprint() == fingerprint : m_choices[i] == list;
        if (repeat)
            return false;
    }
    m_choices[index] = list;
    if (isAnswer)
        m_answerIndex = index;
    if (index == 4)
        fitChoicesToPage();
    clearLayoutValid();
    return true;
}

bool MExpQuestion::addChoice(int index, const MMathList& list, bool isAnswer)
{
    return addChoiceChecked(index, list, isAnswer, false);
}

bool MExpQuestion::addChoice(int index, const MMathObject& object, bool isAnswer)
{
    return addChoiceChecked(index, MMathList(object), isAnswer, false);
}

bool MExpQuestion::addDistinctChoice(int index, const MMathList& list, bool isAnswer)
{
    return addChoiceChecked(index, list, isAnswer, true);
}

// Passing the shape already stored does nothing; without this check, the next line would free the
// shape that is about to be stored. Otherwise the old shape is freed and whatever plainShape
// returns for the new one is stored.
void MExpQuestion::replaceShape(MShape*& slot, MShape* shape)
{
    if (shape == slot)
        return;
    questionFigures::deleteShape(slot);
    slot = questionFigures::plainShape(shape);
    clearLayoutValid();
}

void MExpQuestion::setWorkShape(MShape* shape)
{
    replaceShape(m_workShape, shape);
}

// Passes a copy, so the caller's shape is never stored or freed here.
void MExpQuestion::setWorkShape(const MShape& shape)
{
    setWorkShape(questionFigures::copyShape(&shape));
}

void MExpQuestion::setAnswerShape(MShape* shape)
{
    replaceShape(m_answerShape, shape);
}

// Returns the stored shape, not the argument, so the caller can go on editing what the question
// actually holds.
MShape* MExpQuestion::setAnswerShape(const MShape& shape)
{
    setAnswerShape(questionFigures::copyShape(&shape));
    return m_answerShape;
}

// Text editing needs no question graph, number line or work shape. The question and all five
// choices must also be markup-editable, including choices past the ones in use.
bool MExpQuestion::isEditableAsText() const
{
    if (m_questionGraph || m_numberLine || m_workShape)
        return false;
    if (!m_question.isMarkupEditable(true))
        return false;
    for (const MMathList& c : m_choices) {
        if (!c.isMarkupEditable(true))
            return false;
    }
    return true;
}

CString MExpQuestion::questionMarkup() const
{
    if (!m_question.isMarkupEditable(true))
        return CString("This question can not be manually edited.");
    return m_question.toMarkup();
}

CString MExpQuestion::choiceMarkup(int index) const
{
    if (index < 0 || index > 4)
        return CString("Internal error 75");
    if (!m_choices[index].isMarkupEditable(true))
        return CString("This choice can not be manually edited.");
    // Choices at or beyond maxChoices() yield an empty string, but only after the editability
    // check above has passed.
    return index < maxChoices() ? m_choices[index].toMarkup() : CString();
}

// After the base class accepts the new count, the answer is swapped into a random slot among the
// first numChoices(). For example, with the answer in slot 4 and k = 1, choices 1 and 4 trade
// places and the answer index becomes 1.
bool MExpQuestion::setNumChoices(int count)
{
    if (!MQuestion::setNumChoices(count))
        return false;
    const int k = randomInt(0, numChoices() - 1);
    std::swap(m_choices[k], m_choices[m_answerIndex]);
    m_answerIndex = k;
    return true;
}

// Shuffles the choices in use by swapping each position with itself or a later one. The answer
// index and the none-of-these index follow every swap; the bool argument is ignored.
void MExpQuestion::scrambleChoices(bool)
{
    const int n = numChoices();
    for (int i = 0; i + 1 < n; ++i) {
        const int j = i + runtimeRand() % (n - i);
        std::swap(m_choices[i], m_choices[j]);
        if (m_answerIndex == i)
            m_answerIndex = j;
        else if (m_answerIndex == j)
            m_answerIndex = i;
        // Read again on every pass, because an earlier swap may already have moved it through
        // setNoneOfTheseIndex.
        const int none = choiceIsNoneOfThese();
        if (none == i)
            setNoneOfTheseIndex(j);
        else if (none == j)
            setNoneOfTheseIndex(i);
    }
    clearLayoutValid();
}

// Marks each part's layout invalid, then lets the base class do its own.
void MExpQuestion::invalidateLayout()
{
    m_question.invalidateLayout(true);
    for (MMathList& c : m_choices)
        c.invalidateLayout(true);
    m_specialFreeResponseAnswer.invalidateLayout(true);
    questionFigures::invalidateLabelLayout(m_workShape);
    questionFigures::invalidateLabelLayout(m_answerShape);
    questionFigures::invalidateLabelLayout(m_multipleChoiceShape);
    MQuestion::invalidateLayout();
}

// Checks the question, the special free-response answer and all five choices, then the three
// shapes, stopping at the first hit. The three graphs are not checked.
template <class ListTest, class ShapeTest>
bool MExpQuestion::anyPart(ListTest listTest, ShapeTest shapeTest) const
{
    if (listTest(m_question) || listTest(m_specialFreeResponseAnswer))
        return true;
    for (const MMathList& c : m_choices) {
        if (listTest(c))
            return true;
    }
    return shapeTest(m_workShape) || shapeTest(m_answerShape) || shapeTest(m_multipleChoiceShape);
}

bool MExpQuestion::isIllegal() const
{
    return anyPart(
        [](const MMathList& list) { return list.hasIllegalItem(); },
        [](const MShape* shape) { return questionFigures::labelsHaveIllegalItem(shape); });
}

bool MExpQuestion::containsNodeType(int nodeType) const
{
    return anyPart([nodeType](const MMathList& list) { return list.containsNodeType(nodeType); },
                   [nodeType](const MShape* shape) {
                       return questionFigures::labelsContainExpressionType(shape, nodeType);
                   });
}

bool MExpQuestion::containsGraphic() const
{
    return anyPart([](const MMathList& list) { return list.containsGraphic(); },
                   [](const MShape* shape) { return questionFigures::hasDrawnElements(shape); });
}

MMathList MExpQuestion::displayedChoice(int index) const
{
    if (index == choiceIsNoneOfThese())
        return MMathList(MMathObject("None of these"));
    return choice(index);
}

// Rows appear in a fixed order. A question with no work, answer or multiple-choice shape, no flags
// and an empty special answer gets the single row "No special options used".
QStringList MExpQuestion::previewOptionRows() const
{
    QStringList rows;
    if (m_workShape)
        rows << QStringLiteral("Work shape");
    if (m_answerShape)
        rows << QStringLiteral("Answer shape");
    if (m_alwaysShowWorkShape)
        rows << QStringLiteral("Always show work shape");
    if (m_showAnswerWithWorkShape)
        rows << QStringLiteral("Still show answer with work shape");
    if (m_multipleChoiceShape)
        rows << QStringLiteral("Multiple choice shape");
    if (m_specialFreeResponseAnswer.getCount() > 0)
        rows << QStringLiteral("Special free response answer");
    if (rows.isEmpty())
        rows << QStringLiteral("No special options used");
    return rows;
}

// After the base record, schema 4: schema, the question list, the five
// choices, answerIndex, then each of question graph, number line and answer
// graph as a flag (0/1) and its record; the work shape as flag 0, or flag 1,
// the shape and alwaysShowWorkShape (schema >= 2); the answer shape (>= 2)
// and multiple-choice shape (>= 3) likewise; the special answer (>= 3); and
// showAnswerWithWorkShape (>= 4). Lists, graphs and shapes go without class
// tags.
void MExpQuestion::Serialize(CArchive& ar)
{
    // The base record goes first on both store and load, so the two branches stay in step.
    if (ar.IsStoring()) {
        MQuestion::Serialize(ar);
        ar << kExpQuestionSchema;
        m_question.Serialize(ar);
        for (MMathList& c : m_choices)
            c.Serialize(ar);
        ar << m_answerIndex;
        writePresent(ar, m_questionGraph);
        writePresent(ar, m_numberLine);
        writePresent(ar, m_answerGraph);
        // The work shape is written inline rather than through writePresent, because its
        // alwaysShowWorkShape value belongs inside the flagged part.
        ar << qint32(m_workShape ? 1 : 0);
        if (m_workShape) {
            questionFigures::writeShape(ar, *m_workShape);
            ar << m_alwaysShowWorkShape;
        }
        ar << qint32(m_answerShape ? 1 : 0);
        if (m_answerShape)
            questionFigures::writeShape(ar, *m_answerShape);
        ar << qint32(m_multipleChoiceShape ? 1 : 0);
        if (m_multipleChoiceShape)
            questionFigures::writeShape(ar, *m_multipleChoiceShape);
        m_specialFreeResponseAnswer.Serialize(ar);
        ar << m_showAnswerWithWorkShape;
        return;
    }

    // Read aside, so a damaged record leaves this question as it was.
    MExpQuestion loaded;
    loaded.MQuestion::Serialize(ar);
    // Schema 0 and negative values are rejected as damage.
    const qint32 schema = readRecordSchema(ar, kExpQuestionSchema);
    if (schema < 1)
        MArchiveBadValue().raise();
    loaded.m_question.Serialize(ar);
    for (MMathList& c : loaded.m_choices)
        c.Serialize(ar);
    ar >> loaded.m_answerIndex;
    // The answer index must name one of the five choice slots.
    if (loaded.m_answerIndex < 0 || loaded.m_answerIndex > 4)
        MArchiveBadValue().raise();
    loaded.m_questionGraph = readPresent<MGraph>(ar);
    loaded.m_numberLine = readPresent<MLineGraph>(ar);
    loaded.m_answerGraph = readPresent<MGraph>(ar);
    // Schema-1 records carry a work shape but no alwaysShowWorkShape, so that value keeps the 0
    // set by the constructor.
    if (readFlag(ar)) {
        loaded.m_workShape = questionFigures::readShape(ar);
        if (schema >= 2) {
            ar >> loaded.m_alwaysShowWorkShape;
            if (loaded.m_alwaysShowWorkShape != 0 && loaded.m_alwaysShowWorkShape != 1)
                MArchiveBadValue().raise();
        }
    }
    if (schema >= 2 && readFlag(ar))
        loaded.m_answerShape = questionFigures::readShape(ar);
    if (schema >= 3) {
        if (readFlag(ar))
            loaded.m_multipleChoiceShape = questionFigures::readShape(ar);
        loaded.m_specialFreeResponseAnswer.Serialize(ar);
    }
    if (schema >= 4) {
        ar >> loaded.m_showAnswerWithWorkShape;
        if (loaded.m_showAnswerWithWorkShape != 0 && loaded.m_showAnswerWithWorkShape != 1)
            MArchiveBadValue().raise();
    }
    // Assigns the base part first, then swaps the content in. The old figures move into loaded and
    // are freed when it goes out of scope.
    MQuestion::operator=(loaded);
    swapContent(loaded);
    clearLayoutValid();
}
