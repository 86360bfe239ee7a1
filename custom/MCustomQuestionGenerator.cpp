/*
 * Keeps one custom question's record and turns it into an MExpQuestion. The record exists twice,
 * in the generator and in its options dialog. optionsToDialog and dialogToOptions copy between the
 * two, setAnswerFormat updates both, and makeQuestion reads the dialog's copy while the dialog
 * exists. Serialize writes the answer at position 0; on reading, it moves whichever stored
 * position holds the answer back into the answer slot. editQuestionAsCustom runs a temporary
 * generator to rewrite an existing question in place.
 */
#include "custom/MCustomQuestionGenerator.h"

#include "Common/containers/MMathList.h"
#include "custom/MCustomQuestionOptions.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/MPreferences.h"
#include "document/MRestartGenerator.h"
#include "object/ArchiveHelpers.h"
#include "object/CArchive.h"
#include "object/MException.h"

#include <QCryptographicHash>

#include <algorithm>
#include <memory>

namespace {

constexpr int kMaxMarkup = MMathList::kMaxMarkupLength;

void readText(CArchive& ar, CString& text)
{
    ar >> text;
    // Every text is typed in the editor, which never makes a longer one.
    checkStoredText(text, kMaxMarkup);
}

// Any nonzero stored value reads as 1, so a loaded flag is always 0 or 1.
qint32 readFlag(CArchive& ar)
{
    qint32 value = 0;
    ar >> value;
    return value != 0 ? 1 : 0;
}

} // namespace

M_IMPLEMENT_SERIAL(MCustomQuestionGenerator, CObject, 1)

MCustomQuestionGenerator::MCustomQuestionGenerator()
{
    setDescription("Custom Question");
    setDefaultDirections(CString(""));
}

MCustomQuestionGenerator::~MCustomQuestionGenerator() = default;

MQueryOptions* MCustomQuestionGenerator::createOptions()
{
    // The dialog starts with a copy of the record. editingExistingQuestion lets its initialUpdate
    // hide the optional controls.
    auto* made = new MCustomQuestionOptions(optionsDialogParent());
    made->record = record;
    made->editingExistingQuestion = m_editingExisting;
    return made;
}

MCustomQuestionOptions* MCustomQuestionGenerator::dialog() const
{
    return static_cast<MCustomQuestionOptions*>(options());
}

MCustomQuestionOptions* MCustomQuestionGenerator::ensureDialog()
{
    return static_cast<MCustomQuestionOptions*>(ensureOptions());
}

MCustomQuestionRecord MCustomQuestionGenerator::activeRecord() const
{
    if (const MCustomQuestionOptions* d = dialog())
        return d->record;
    return record;
}

void MCustomQuestionGenerator::optionsToDialog()
{
    if (MCustomQuestionOptions* d = dialog())
        d->record = record;
}

void MCustomQuestionGenerator::dialogToOptions()
{
    if (const MCustomQuestionOptions* d = dialog()) {
        record = d->record;
        // A copy taken for the editor's preview keeps the answer first.
        m_keepChoiceOrder = d->isVisible();
    }
}

void MCustomQuestionGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        // The loader reads fields in exactly this order. In particular, it reads the answer flag
        // and four wrong flags as one array of five, then the answer graph and four wrong graphs
        // as another, both indexed answer first.
        ar << kSchema;
        ar << record.m_bMultipleChoice;
        // The answer is always stored first.
        ar << qint32(0);
        ar << record.m_strQuestion;
        ar << record.m_strAnswer;
        for (const CString& text : record.m_strWrongChoice)
            ar << text;
        ar << record.m_bWholePageWidth;
        ar << record.m_bQuestionHasGraph;
        record.m_questionGraph.Serialize(ar);
        ar << record.m_bAnswerHasGraph;
        for (const qint32 flag : record.m_bWrongChoiceHasGraph)
            ar << flag;
        record.m_answerGraph.Serialize(ar);
        for (MUserChoiceGraph& graph : record.m_wrongChoiceGraph)
            graph.Serialize(ar);
        return;
    }

    qint32 schema = 0;
    ar >> schema;
    // A newer schema stops before any field is read; a schema of 0 or less is invalid.
    if (schema > kSchema)
        throwLoadingFutureVersion();
    if (schema < 1)
        throw MArchiveInvalidSchema();
    // Read into a copy: a damaged record leaves the set as it was.
    MCustomQuestionRecord read = record;
    read.m_bMultipleChoice = readFlag(ar);
    // The index among the five choice texts that holds the answer; this writer always stores 0.
    qint32 position = 0;
    ar >> position;
    readText(ar, read.m_strQuestion);
    CString texts[5];
    for (CString& text : texts)
        readText(ar, text);
    qint32 flags[5] = {0, 0, 0, 0, 0};
    MUserChoiceGraph graphs[5];
    // Before schema 3, no graphs are read. These copies of the record's graphs are what the
    // reordering below moves, and with every flag left at 0 none of them is shown.
    for (int i = 0; i < 5; ++i)
        graphs[i] = i == 0 ? record.m_answerGraph : record.m_wrongChoiceGraph[i - 1];
    if (schema >= 2) {
        read.m_bWholePageWidth = readFlag(ar);
    } else {
        // Older sets printed their questions across the whole page.
        read.m_bWholePageWidth = 1;
    }
    if (schema >= 3) {
        read.m_bQuestionHasGraph = readFlag(ar);
        read.m_questionGraph.Serialize(ar);
        for (qint32& flag : flags)
            flag = readFlag(ar);
        for (MUserChoiceGraph& graph : graphs)
            graph.Serialize(ar);
    } else {
        read.m_bQuestionHasGraph = 0;
    }

    // The stored answer moves to the answer slot and the others keep their order. For example,
    // with position 2 the answer is texts[2], and the wrong choices are texts 0, 1, 3 and 4.
    if (position >= 0 && position <= 4) {
        read.m_strAnswer = texts[position];
        read.m_bAnswerHasGraph = flags[position];
        read.m_answerGraph = graphs[position];
        int next = 0;
        for (int i = 0; i < 5; ++i) {
            if (i == position)
                continue;
            read.m_strWrongChoice[next] = texts[i];
            read.m_bWrongChoiceHasGraph[next] = flags[i];
            read.m_wrongChoiceGraph[next] = graphs[i];
            ++next;
        }
    } else {
        // An answer position out of range moves nothing: the answer stays,
        // the first four become the wrong choices and the fifth is dropped.
        for (int i = 0; i < 4; ++i) {
            read.m_strWrongChoice[i] = texts[i];
            read.m_bWrongChoiceHasGraph[i] = flags[i];
            read.m_wrongChoiceGraph[i] = graphs[i];
        }
    }
    // The record is replaced only after every field has been read; the dialog is then refreshed
    // from it.
    record = read;
    optionsToDialog();
}

void MCustomQuestionGenerator::setAnswerFormat(int format)
{
    // Format 9 clears the multiple-choice flag and 8 sets it. Any other format, or 8 with no wrong
    // choice given, changes neither copy.
    if (format == 9) {
        MGenerator::setAnswerFormat(9);
        record.m_bMultipleChoice = 0;
        if (MCustomQuestionOptions* d = dialog())
            d->record.m_bMultipleChoice = 0;
    } else if (format == 8 && record.anyWrongChoiceGiven()) {
        MGenerator::setAnswerFormat(8);
        record.m_bMultipleChoice = 1;
        if (MCustomQuestionOptions* d = dialog())
            d->record.m_bMultipleChoice = 1;
    }
}

// Bytes are read as signed chars. Empty text gives six zeros, and one byte gives that byte
// followed by zeros. Otherwise value i is the byte at (5·(i+1)) mod (n−1); a 10-byte text gives
// indices 5, 1, 6, 2, 7, 3. The last byte is never picked.
void MCustomQuestionGenerator::signatureOf(const CString& text, int values[6])
{
    const int n = text.GetLength();
    const char* bytes = text.constData();
    for (int i = 0; i < 6; ++i)
        values[i] = 0;
    if (n <= 1) {
        values[0] = n == 1 ? int(static_cast<signed char>(bytes[0])) : 0;
        return;
    }
    const int d = n - 1;
    for (int i = 0; i < 6; ++i)
        values[i] = int(static_cast<signed char>(bytes[(5 * (i + 1)) % d]));
}

MQuestion* MCustomQuestionGenerator::makeQuestion()
{
    // Read once, so every step below sees the same values even while the dialog is open.
    const MCustomQuestionRecord r = activeRecord();
    // Typed text is bounded: an over-long text makes no question instead of
    // one that could not be saved.
    if (r.m_strQuestion.GetLength() > kMaxMarkup)
        return nullptr;
    for (int i = 0; i < 5; ++i) {
        if (r.choiceText(i).GetLength() > kMaxMarkup)
            return nullptr;
    }

    const MDocument& document = appContext().document();
    // The wrapping choice selects between the document's two widths for the question text; choices
    // always use kChoiceWidth.
    const int width =
        r.m_bWholePageWidth ? document.customQuestionWidth() : document.questionTextWidth();
    MMathList questionList;
    questionList.setMarkup(r.m_strQuestion, width, nullptr);

    MMathList lists[5];
    for (int i = 0; i < 5; ++i) {
        lists[i].setMarkup(r.choiceText(i), kChoiceWidth, nullptr);
        if (r.choiceHasGraph(i)) {
            MUserChoiceGraph graph = i == 0 ? r.m_answerGraph : r.m_wrongChoiceGraph[i - 1];
            // A choice with a graph is rebuilt by its graph around the choice's text list.
            lists[i] = graph.toMathList(lists[i]);
        }
    }
    // Without an answer, slot 0 still gets a one-space list, so that place is never empty.
    if (!r.choiceGiven(0)) {
        MMathList blank;
        blank.setMarkup(CString(" "), kChoiceWidth, nullptr);
        lists[0] = blank;
    }

    // The question refuses a choice equal to an earlier one: only the
    // choices it will take are counted, so that no choice place stays
    // empty.
    bool taken[5] = {true, false, false, false, false};
    // taken[0] starts true, so a wrong choice equal to the answer is skipped too. For example,
    // with answer "2" and wrong choices "0", "2", "0" and none, and if equal texts give lists that
    // compare equal, taken ends {1,1,0,0,0} and wrongTaken is 1.
    int wrongTaken = 0;
    for (int i = 1; i <= 4; ++i) {
        if (!r.choiceGiven(i))
            continue;
        bool duplicate = false;
        for (int j = 0; j < i && !duplicate; ++j)
            duplicate = taken[j] && lists[j] == lists[i];
        if (!duplicate) {
            taken[i] = true;
            ++wrongTaken;
        }
    }

    int values[6];
    signatureOf(r.m_strQuestion, values);

    auto question = std::make_unique<MExpQuestion>();
    // Set from the flag first; the count check below can still force format 9.
    question->setAnswerFormat(r.m_bMultipleChoice ? 8 : 9);
    question->setAnswersShown(answersRevealed());
    // m counts the answer, if given, plus the wrong choices taken. Below 2 the format becomes 9
    // and m is left as it is. Otherwise maxChoices keeps the full count while the shown count is
    // capped by the preferences. For example, an answer with 4 distinct wrong choices and
    // numChoices 4 gives maxChoices 5 and numChoices 4.
    int m = (r.choiceGiven(0) ? 1 : 0) + wrongTaken;
    if (m < 2) {
        question->setAnswerFormat(9);
    } else {
        question->setMaxChoices(m);
        m = std::min(m, appContext().preferences().numChoices);
    }
    question->setSignature(kKindCode, values[0], values[1], values[2], values[3], values[4],
                           values[5]);
    question->setPrompt("");
    question->setQuestion(questionList);
    // The graph is attached from a copy, leaving the record's graph unchanged.
    if (r.m_bQuestionHasGraph) {
        MUserQuestionGraph graph = r.m_questionGraph;
        graph.attachTo(*question);
    }
    question->setNumChoices(m);
    question->addChoice(0, lists[0], true);
    int index = 1;
    // index advances only when addChoice accepts, so a refused choice leaves no gap in the places.
    for (int i = 1; i <= 4; ++i) {
        if (taken[i] && question->addChoice(index, lists[i], false))
            ++index;
    }
    // Scrambling is skipped for the editor's sample copies and while the dialog is visible, so
    // samples show the answer first.
    if (!m_keepChoiceOrder && !(dialog() != nullptr && dialog()->isVisible()))
        question->scrambleChoices(true);
    return question.release();
}

QByteArray MCustomQuestionGenerator::optionBytes()
{
    return QCryptographicHash::hash(MGenerator::optionBytes(), QCryptographicHash::Sha256);
}

bool canEditAsCustomQuestion(MQuestion* question)
{
    const auto* expQuestion = dynamic_cast<MExpQuestion*>(question);
    return expQuestion != nullptr && expQuestion->isEditableAsText();
}

bool editQuestionAsCustom(MQuestion* question)
{
    if (!canEditAsCustomQuestion(question))
        return false;
    auto* edited = static_cast<MExpQuestion*>(question);
    MCustomQuestionGenerator custom;
    custom.record.m_strQuestion = edited->questionMarkup();
    const int answer = edited->answerIndex();
    custom.record.m_strAnswer = edited->choiceMarkup(answer);
    int next = 0;
    // The wrong choices are the five choice places other than the answer, taken in order, at most
    // four.
    for (int i = 0; i < 5 && next < 4; ++i) {
        if (i == answer)
            continue;
        custom.record.m_strWrongChoice[next++] = edited->choiceMarkup(i);
    }
    // setAnswerFormat ignores 8 when no wrong choice was copied.
    custom.setAnswerFormat(edited->answerFormat());
    custom.record.m_lastModified = edited->lastModified();
    custom.m_editingExisting = true;
    custom.record.m_bWholePageWidth = 1;
    // Only a result of 1 or kAddAndContinue goes on; any other result leaves the question
    // untouched.
    const int result = custom.editOptions(true, 0, 1, CString("Add && Continue"));
    if (result != 1 && result != MQueryOptions::kAddAndContinue)
        return false;
    const auto* made = dynamic_cast<MExpQuestion*>(custom.questionAt(0));
    if (made == nullptr)
        return false;
    edited->setAnswerFormat(made->answerFormat());
    edited->setQuestion(made->question());
    edited->setMaxChoices(made->maxChoices());
    edited->setNumChoices(made->numChoices());
    // All five places are overwritten from the made question, with the answer flag wherever that
    // question put it.
    for (int i = 0; i < 5; ++i)
        edited->addChoice(i, made->choice(i), i == made->answerIndex());
    return true;
}
