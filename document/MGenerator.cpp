/*
 * Holds a set's options (start number, standard and custom directions, description, trailing
 * space, whether answers are revealed) and an owned list of question pointers. Serialize reads
 * either the keyed schema-3 record or an older positional one into locals and only commits them
 * after range and text checks, while storing always writes schema 3. The list operations add,
 * remove, replace, swap, move and shuffle questions; renumber then gives numbered questions
 * consecutive numbers from m_startNum and alternating choice letters. produceQuestion and
 * regenerateQuestion build new questions through makeQuestion, retrying illegal or duplicate
 * results.
 */
#include "document/MGenerator.h"

#include "Common/RecordSchema.h"
#include "document/MAppContext.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/MReadOnlyGenerator.h"
#include "document/TitleCase.h"
#include "object/ArchiveHelpers.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "object/MMutexLocker.h"
#include "object/MSerializeHelper.h"
#include "util/core/Random.h"

#include <QBuffer>
#include <QMutex>

#include <memory>

namespace {

// Schema written by serializeBase and passed to readRecordSchema when loading; Serialize treats 3
// as the keyed form and any other non-negative schema as positional.
constexpr qint32 kGeneratorSchema = 3;

// Guards the measuring of the base part and the writing of option bytes.
QMutex g_optionBytesMutex;
// The length of the base part of every set's record (fields at their
// defaults, no questions); measured once per run.
qint64 g_basePartLength = -1;

// The cast assumes every node's data is an MQuestion; lists loaded by Serialize are checked for
// this by takeQuestionList.
MQuestion* questionIn(POSITION pos)
{
    return static_cast<MQuestion*>(pos->data);
}

// Raising MArchiveBadValue aborts the load in Serialize before any member has been changed.
void requireValue(bool ok)
{
    if (!ok)
        MArchiveBadValue().raise();
}

// Reads an owned list of questions: the object must be a list and every
// element a question.
CObList* takeQuestionList(CObject* object)
{
    // If the element check throws, the list object is deleted before rethrowing, so the caller
    // never holds a list it must free on failure.
    CObList* list = castOwnedObject<CObList>(object);
    if (list) {
        try {
            checkListElementsAre<MQuestion>(*list);
        } catch (...) {
            delete list;
            throw;
        }
    }
    return list;
}

} // namespace

MGenerator::MGenerator() = default;

MGenerator::~MGenerator()
{
    deleteAllQuestions();
    releaseOptions();
}

// Schema 3: schema, then a keyed list: "startNum", "directions",
// "m_nSpaceTrailing", "p_strCustomDirections", "p_bUseCustomDirections",
// "description", "questionList" (the list of questions, each with its class
// tag). Schemas 0 to 2 are positional (schema 2 adds the description) and end
// with the list in its own form.
void MGenerator::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        serializeBase(ar);
        return;
    }
    // Every field is read into a local seeded with the current member value, and members are
    // assigned only after all checks pass, so a rejected record leaves the generator as it was.
    const qint32 schema = readRecordSchema(ar, kGeneratorSchema);
    requireValue(schema >= 0);
    qint32 startNum = m_startNum;
    CString directions = m_directions;
    qint32 spaceTrailing = m_spaceTrailing;
    CString customDirections = m_customDirections;
    qint32 useCustom = m_useCustomDirections;
    CString description = m_description;
    std::unique_ptr<CObList> questions;
    if (schema == 3) {
        MSerializeHelper helper;
        helper.load(ar);
        helper.getInt("startNum", startNum);
        helper.getString("directions", directions);
        helper.getInt("m_nSpaceTrailing", spaceTrailing);
        helper.getString("p_strCustomDirections", customDirections);
        helper.getInt("p_bUseCustomDirections", useCustom);
        helper.getString("description", description);
        questions.reset(takeQuestionList(helper.getObject("questionList", true)));
    } else {
        ar >> startNum >> directions >> spaceTrailing >> customDirections >> useCustom;
        if (schema == 2)
            ar >> description;
        // Older schemas read the list in its own form and then pass it through the same element
        // check as schema 3.
        questions = std::make_unique<CObList>();
        questions->Serialize(ar);
        questions.reset(takeQuestionList(questions.release()));
    }
    // Start number and trailing space must lie within their limits, and each text within its
    // length limit.
    try {
        requireValue(startNum >= 0 && startNum <= kMaxStartNum && spaceTrailing >= 0 &&
                     spaceTrailing <= MQuestion::kMaxSpaceTrailing);
        checkStoredText(directions, kMaxDirectionsLength);
        checkStoredText(customDirections, kMaxDirectionsLength);
        checkStoredText(description, kMaxDescriptionLength);
    } catch (...) {
        // On a failed check the loaded questions are deleted so they are not leaked, and the
        // exception propagates.
        if (questions)
            questions->deleteAll();
        throw;
    }
    m_startNum = startNum;
    m_directions = directions;
    m_spaceTrailing = spaceTrailing;
    m_customDirections = customDirections;
    m_useCustomDirections = useCustom;
    m_description = description;
    // Loaded questions are appended after any already held; emptying the temporary list afterwards
    // means the unique_ptr frees only the list, not the questions now owned by m_questions.
    if (questions) {
        m_questions.AddTail(questions.get());
        questions->RemoveAll();
    }
    // The revealed flag follows the first question alone; an empty set gets 0.
    const MQuestion* first = questionAt(0);
    m_answersRevealed = first && first->answersShown() ? 1 : 0;
}

void MGenerator::serializeBase(CArchive& ar)
{
    // Always stores schema 3 in keyed form, whatever schema the object was read from.
    ar << kGeneratorSchema;
    MSerializeHelper helper;
    helper.addInt("startNum", m_startNum);
    helper.addString("directions", m_directions);
    helper.addInt("m_nSpaceTrailing", m_spaceTrailing);
    helper.addString("p_strCustomDirections", m_customDirections);
    helper.addInt("p_bUseCustomDirections", m_useCustomDirections);
    helper.addString("description", m_description);
    helper.addObject("questionList", &m_questions, false, false);
    helper.store(ar);
}

void MGenerator::setAnswerFormat(int format)
{
    // Formats other than multiple choice and free response are ignored, leaving every question
    // unchanged.
    if (format != MQuestion::kMultipleChoice && format != MQuestion::kFreeResponse)
        return;
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next)
        questionIn(pos)->setAnswerFormat(format);
}

// An empty set gives kFormatNotSet; a first question with another format or any question differing
// gives kFormatMixed; three free-response questions give kFreeResponse.
int MGenerator::answerFormat() const
{
    if (m_questions.IsEmpty())
        return MQuestion::kFormatNotSet;
    const int first = questionIn(m_questions.GetHeadPosition())->answerFormat();
    if (first != MQuestion::kMultipleChoice && first != MQuestion::kFreeResponse)
        return MQuestion::kFormatMixed;
    return allQuestionsHaveFormat(first) ? first : MQuestion::kFormatMixed;
}

void MGenerator::invalidateLayout()
{
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next)
        questionIn(pos)->invalidateLayout();
}

// Returns the bytes a full Serialize writes beyond the base record, that is, what a subclass adds
// after serializeBase. The set fields are forced to fixed values (trailing space 480, empty texts,
// start 0, no custom directions) so that the base part has the same length every time and the cut
// at g_basePartLength falls on the boundary. The members are restored on both the normal and the
// exception path.
QByteArray MGenerator::optionBytes()
{
    QByteArray result;
    const qint32 spaceTrailing = m_spaceTrailing;
    const CString description = m_description;
    const CString directions = m_directions;
    const CString customDirections = m_customDirections;
    const qint32 startNum = m_startNum;
    const qint32 useCustom = m_useCustomDirections;
    withoutQuestions([&] {
        m_spaceTrailing = 480;
        m_description = CString();
        m_directions = CString();
        m_customDirections = CString();
        m_startNum = 0;
        m_useCustomDirections = 0;
        auto restore = [&] {
            m_spaceTrailing = spaceTrailing;
            m_description = description;
            m_directions = directions;
            m_customDirections = customDirections;
            m_startNum = startNum;
            m_useCustomDirections = useCustom;
        };
        // The lock covers both measuring g_basePartLength and writing, so concurrent callers never
        // see a half-set length.
        MMutexLocker<QMutex> lock(&g_optionBytesMutex);
        try {
            // Measured on the first call only; later calls reuse the stored length.
            if (g_basePartLength < 0) {
                QBuffer base;
                base.open(QIODevice::ReadWrite);
                CArchive ar(&base, CArchive::store);
                serializeBase(ar);
                ar.Close();
                g_basePartLength = base.size();
            }
            QBuffer whole;
            whole.open(QIODevice::ReadWrite);
            CArchive ar(&whole, CArchive::store);
            Serialize(ar);
            ar.Close();
            result = whole.data().mid(int(g_basePartLength));
        } catch (...) {
            restore();
            throw;
        }
        restore();
    });
    return result;
}

CString MGenerator::description() const
{
    return m_description;
}

CString MGenerator::sourceProductCode() const
{
    return CString();
}

CString MGenerator::className() const
{
    return GetRuntimeClass()->getClassName();
}

int MGenerator::addQuestion(MQuestion* question)
{
    // Refuses null, illegal, or signature-equivalent questions, returning 0 without taking
    // ownership. A numbered question gets the next number: with start 5 and three numbered
    // questions held, it becomes 8.
    if (!question || question->isIllegal() || containsEquivalent(question))
        return 0;
    if (question->isNumbered())
        question->setNumber(m_startNum + numberedQuestionCount());
    m_questions.AddTail(question);
    return 1;
}

int MGenerator::removeQuestion(MQuestion* question)
{
    // A question not held returns 0 and is not deleted; otherwise it is deleted and the rest
    // renumbered so numbers stay consecutive.
    POSITION pos = m_questions.Find(question);
    if (!pos)
        return 0;
    m_questions.RemoveAt(pos);
    delete question;
    renumber();
    return 1;
}

int MGenerator::removeLastQuestion()
{
    if (m_questions.IsEmpty())
        return 0;
    // Removing the tail leaves the numbers of the questions before it consecutive, so no renumber
    // is done here.
    delete static_cast<MQuestion*>(m_questions.RemoveTail());
    return 1;
}

void MGenerator::deleteAllQuestions()
{
    while (!m_questions.IsEmpty())
        delete static_cast<MQuestion*>(m_questions.RemoveHead());
}

int MGenerator::replaceQuestion(MQuestion* oldQuestion, MQuestion* newQuestion)
{
    // On a 0 result nothing is deleted and the caller still owns newQuestion; on success the new
    // question takes the old slot and the old one is deleted, its number not carried over here.
    if (!newQuestion || newQuestion->isIllegal())
        return 0;
    POSITION pos = m_questions.Find(oldQuestion);
    if (!pos)
        return 0;
    m_questions.SetAt(pos, newQuestion);
    delete oldQuestion;
    return 1;
}

// Only the list slots are exchanged; numbers are left as they were.
int MGenerator::swapQuestions(MQuestion* a, MQuestion* b)
{
    POSITION pa = m_questions.Find(a);
    POSITION pb = m_questions.Find(b);
    if (!pa || !pb)
        return 0;
    m_questions.SetAt(pa, b);
    m_questions.SetAt(pb, a);
    return 1;
}

int MGenerator::moveQuestion(MQuestion* question, MQuestion* target)
{
    POSITION from = m_questions.Find(question);
    POSITION to = m_questions.Find(target);
    if (!from || !to)
        return 0;
    // Direction comes from the questions' numbers, so this relies on numbers following list order.
    // The question is then swapped one node at a time toward the target: moving 2 to 5 in 1..6
    // gives the order 1,3,4,5,2,6. Numbers are not updated here.
    const bool forward = question->number() < target->number();
    while (from != to) {
        POSITION neighbour = forward ? from->next : from->prev;
        if (!neighbour)
            break;
        void* other = neighbour->data;
        m_questions.SetAt(neighbour, question);
        m_questions.SetAt(from, other);
        from = neighbour;
    }
    return 1;
}

bool MGenerator::contains(const MQuestion* question) const
{
    return m_questions.Find(question) != nullptr;
}

bool MGenerator::containsEquivalent(const MQuestion* question) const
{
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next) {
        if (questionIn(pos)->sameSignature(*question))
            return true;
    }
    return false;
}

MQuestion* MGenerator::questionAt(int index) const
{
    // An index outside the list makes FindIndex return null, so null is returned.
    POSITION pos = m_questions.FindIndex(index);
    return pos ? questionIn(pos) : nullptr;
}

MQuestion* MGenerator::findQuestionByNumber(int number) const
{
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next) {
        if (questionIn(pos)->number() == number)
            return questionIn(pos);
    }
    return nullptr;
}

int MGenerator::numberedQuestionCount() const
{
    int count = 0;
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next)
        count += questionIn(pos)->isNumbered() ? 1 : 0;
    return count;
}

// Moves every question pointer to list and leaves this set empty; ownership passes with them.
void MGenerator::takeQuestions(CObList& list)
{
    list.AddTail(&m_questions);
    m_questions.RemoveAll();
}

// Appends all of list's questions after the held ones and empties list; this set now owns them.
void MGenerator::adoptQuestions(CObList& list)
{
    m_questions.AddTail(&list);
    list.RemoveAll();
}

int MGenerator::setStartNum(int n)
{
    // Zero and negative start numbers are refused with 0 and nothing changes; otherwise all
    // numbered questions are renumbered from n.
    if (n <= 0)
        return 0;
    m_startNum = n;
    renumber();
    return 1;
}

void MGenerator::setAnswersRevealed(bool revealed)
{
    m_answersRevealed = revealed ? 1 : 0;
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next)
        questionIn(pos)->setAnswersShown(revealed);
}

void MGenerator::setNumChoices(int n)
{
    // Each question's own setNumChoices result is ignored; a question may refuse the count.
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next)
        questionIn(pos)->setNumChoices(n);
}

int MGenerator::spaceTrailingFor(const MQuestion&, int space) const
{
    // Every per-question trailing space in this file passes through here; as shown it returns the
    // requested space unchanged.
    return space;
}

void MGenerator::adjustQuestionSpace(MQuestion& question, int delta) const
{
    question.adjustSpaceTrailing(delta);
    const int space = spaceTrailingFor(question, question.spaceTrailing());
    if (space != question.spaceTrailing())
        question.setSpaceTrailing(space);
}

// For a free-response MExpQuestion the space is at least the right answer's height plus margin,
// clamped to 0..kMaxSpaceTrailing: space 300, answer height 400, margin 100 gives 500. Other
// questions get space unchanged.
int MGenerator::roomForOwnAnswer(const MQuestion& question, int space, int margin)
{
    const auto* q = dynamic_cast<const MExpQuestion*>(&question);
    if (!q || q->answerFormat() != MQuestion::kFreeResponse)
        return space;
    const qint64 needed = qint64(q->choice(q->answerIndex()).measure().height()) + margin;
    return int(qBound<qint64>(0, qMax<qint64>(space, needed), MQuestion::kMaxSpaceTrailing));
}

void MGenerator::setSpaceTrailing(int space)
{
    m_spaceTrailing = space;
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next) {
        MQuestion* q = questionIn(pos);
        q->setSpaceTrailing(spaceTrailingFor(*q, space));
    }
}

void MGenerator::adjustSpaceTrailing(int delta)
{
    // The set-level space saturates and floors at 0, while each question adjusts by the same delta
    // and then passes through spaceTrailingFor.
    m_spaceTrailing = qMax(0, saturatingAdd(m_spaceTrailing, delta));
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next)
        adjustQuestionSpace(*questionIn(pos), delta);
}

void MGenerator::applyQuestionFormats(const CObList* oldQuestions)
{
    // New questions are paired with old ones by position; those beyond the old list's length take
    // the set's trailing space and keep their own format.
    POSITION old = oldQuestions ? oldQuestions->GetHeadPosition() : nullptr;
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next) {
        MQuestion* q = questionIn(pos);
        if (old) {
            const MQuestion* before = questionIn(old);
            q->setSpaceTrailing(spaceTrailingFor(*q, before->spaceTrailing()));
            q->setAnswerFormat(before->answerFormat());
            old = old->next;
        } else {
            q->setSpaceTrailing(spaceTrailingFor(*q, m_spaceTrailing));
        }
        q->setAnswersShown(m_answersRevealed != 0);
    }
}

void MGenerator::setDirections(const CString& text)
{
    // Text equal to the standard directions drops any custom text; anything else becomes the
    // custom directions. Clearing the placement makes the directions lay out again.
    if (text == m_directions) {
        m_customDirections = CString();
        m_useCustomDirections = 0;
    } else {
        m_customDirections = text;
        m_useCustomDirections = 1;
    }
    m_directionsPlacement.clear();
}

void MGenerator::setCustomDirections(const CString& text, bool use)
{
    m_customDirections = text;
    m_useCustomDirections = use ? 1 : 0;
    m_directionsPlacement.clear();
}

CString MGenerator::effectiveDirections() const
{
    // Custom directions are used only when the flag is exactly 1.
    return m_useCustomDirections == 1 ? m_customDirections : m_directions;
}

bool MGenerator::hasDirections() const
{
    return !effectiveDirections().IsEmpty();
}

void MGenerator::scrambleAllChoices()
{
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next)
        questionIn(pos)->scrambleChoices(false);
}

bool MGenerator::shuffleQuestions()
{
    const int n = m_questions.GetCount();
    if (n <= 1)
        return false;
    bool moved = false;
    // Each pass takes a random node from the first n-i (those not yet moved) and appends it to the
    // tail. moved records whether any pick was other than the head, not whether the final order
    // differs.
    for (int i = 0; i < n; ++i) {
        const int c = runtimeRand() % (n - i);
        moved = moved || c != 0;
        POSITION pos = m_questions.FindIndex(c);
        void* question = pos->data;
        m_questions.RemoveAt(pos);
        m_questions.AddTail(question);
    }
    // Numbers follow the new order; unnumbered questions stay unnumbered.
    renumber();
    return moved;
}

void MGenerator::renumber()
{
    // Fewer than five preference letters fall back to "ABCDE". Odd numbers get the first five
    // letters and even numbers the last five: with "ABCDEFGHJK", question 3 gets ABCDE and
    // question 4 gets FGHJK; with exactly five letters both are the same.
    CString letters = appContext().preferences().letters;
    if (letters.GetLength() < 5)
        letters = "ABCDE";
    const CString odd = letters.Left(5);
    const CString even = letters.Right(5);
    int k = 0;
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next) {
        MQuestion* q = questionIn(pos);
        // Unnumbered questions are skipped and use up no number.
        if (!q->isNumbered())
            continue;
        const int number = saturatingAdd(m_startNum, k++);
        q->setNumber(number);
        q->setChoiceLetters((number % 2 != 0 ? odd : even).constData());
    }
}

bool MGenerator::allQuestionsHaveFormat(int format) const
{
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next) {
        if (questionIn(pos)->answerFormat() != format)
            return false;
    }
    return true;
}

bool MGenerator::containsNodeType(int nodeType) const
{
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next) {
        if (questionIn(pos)->containsNodeType(nodeType))
            return true;
    }
    return false;
}

bool MGenerator::containsGraphic() const
{
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next) {
        if (questionIn(pos)->containsGraphic())
            return true;
    }
    return false;
}

int MGenerator::noneOfTheseState() const
{
    // 0 when no question has a none-of-these choice (including an empty set), 2 when every
    // question has one, 1 otherwise.
    int with = 0;
    for (POSITION pos = m_questions.GetHeadPosition(); pos; pos = pos->next)
        with += questionIn(pos)->choiceIsNoneOfThese() >= 0 ? 1 : 0;
    if (with == 0)
        return 0;
    return with == m_questions.GetCount() ? 2 : 1;
}

void MGenerator::copyFrom(const MGenerator& other)
{
    deleteAllQuestions();
    // Only MExpQuestion entries are deep-copied; questions of any other class are left out of the
    // copy.
    for (POSITION pos = other.m_questions.GetHeadPosition(); pos; pos = pos->next) {
        if (const auto* q = dynamic_cast<const MExpQuestion*>(questionIn(pos)))
            m_questions.AddTail(new MExpQuestion(*q));
    }
    m_startNum = other.m_startNum;
    m_directions = other.m_directions;
    m_description = other.m_description;
    m_customDirections = other.m_customDirections;
    m_useCustomDirections = other.m_useCustomDirections;
    m_answersRevealed = other.m_answersRevealed;
    m_spaceTrailing = other.m_spaceTrailing;
    m_reserved = other.m_reserved;
}

// The record is written once and each copy is created from the runtime class and loaded from that
// same buffer, rewound each time. A null CreateObject ends the loop early with fewer than n
// copies; an exception deletes every copy made. The caller owns the returned list.
CObList* MGenerator::cloneWithoutQuestions(int n)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    withoutQuestions([&] {
        CArchive ar(&buffer, CArchive::store);
        Serialize(ar);
        ar.Close();
    });
    auto* copies = new CObList;
    try {
        for (int i = 0; i < n; ++i) {
            buffer.seek(0);
            std::unique_ptr<CObject> copy(GetRuntimeClass()->CreateObject());
            if (!copy)
                break;
            CArchive ar(&buffer, CArchive::load);
            copy->Serialize(ar);
            ar.Close();
            copies->AddTail(copy.release());
        }
    } catch (...) {
        copies->deleteAll();
        delete copies;
        throw;
    }
    return copies;
}

QByteArray MGenerator::serializeWithoutQuestions()
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    const qint32 startNum = m_startNum;
    withoutQuestions([&] {
        // The start number is written as 0 and restored afterwards, including when writing throws.
        m_startNum = 0;
        try {
            CArchive ar(&buffer, CArchive::store);
            Serialize(ar);
            ar.Close();
        } catch (...) {
            m_startNum = startNum;
            throw;
        }
        m_startNum = startNum;
    });
    return buffer.data();
}

MQuestion* MGenerator::produceQuestion()
{
    MQuestion* q = makeQuestion();
    m_description = titleCaseDescription(m_description);
    // Up to five retries replace an illegal question; after the last one the returned question may
    // still be illegal. The description is title-cased after every makeQuestion.
    for (int retry = 0; q && q->isIllegal() && retry < 5; ++retry) {
        delete q;
        q = makeQuestion();
        m_description = titleCaseDescription(m_description);
    }
    if (q && GetRuntimeClass()->className() != "MCustomQuestionGenerator") {
        // Except for the MCustomQuestionGenerator class, preference 2 always picks a none-of-these
        // choice, and 1 picks one only when randomChance(50) holds.
        const int noneOfThese = appContext().preferences().noneOfThese;
        if (noneOfThese == 2 || (noneOfThese == 1 && randomChance(50)))
            q->pickNoneOfTheseChoice();
    }
    return q;
}

// The old question is returned unchanged when it is not held, production fails, five attempts are
// all equivalent to held questions, or replacement fails.
MQuestion* MGenerator::regenerateQuestion(MQuestion* oldQuestion)
{
    if (!contains(oldQuestion))
        return oldQuestion;
    optionsToDialog();
    MQuestion* q = nullptr;
    for (int attempt = 0; attempt < 5; ++attempt) {
        q = produceQuestion();
        if (!q)
            return oldQuestion;
        if (!containsEquivalent(q))
            break;
        delete q;
        q = nullptr;
    }
    if (!q)
        return oldQuestion;
    // The new question inherits the old one's number, answer display, format, trailing space,
    // position and choice letters before replacing it.
    q->setNumber(oldQuestion->number());
    q->setAnswersShown(oldQuestion->answersShown());
    q->setAnswerFormat(oldQuestion->answerFormat());
    q->setSpaceTrailing(spaceTrailingFor(*q, oldQuestion->spaceTrailing()));
    q->placement().setPosition(CPoint(oldQuestion->placement().x, oldQuestion->placement().y),
                               oldQuestion->placement().page);
    char letters[5];
    oldQuestion->choiceLetters(letters);
    q->setChoiceLetters(letters);
    // On success the old question is deleted, so callers must drop their pointer to it when a
    // different pointer comes back.
    if (!replaceQuestion(oldQuestion, q)) {
        delete q;
        return oldQuestion;
    }
    return q;
}
