/*
 * Turns a question, or a question generator, into MExportedQuestion and MExportedQuestionSet
 * objects. exportQuestionForCorvel copies a question's signature, and for an MExpQuestion also its
 * answer index, choices and body. exportBody renders the body once for each answer format and
 * answer visibility. Doing so changes the question's own settings, and QuestionStateGuard puts
 * them back afterwards. exportGeneratorForCorvel sums up the generator's questions and the
 * features it uses, and converts its directions to MathJax text. Pieces made with new are handed
 * to the exported objects through their setters, and the ones left unused are deleted.
 */
#include "net/assignments/export/CorvelExport.h"

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/CustomQuestionSet.h"
#include "document/MAppContext.h"
#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "net/assignments/export/MCorvelImage.h"
#include "net/assignments/export/MExportedQuestion.h"
#include "net/assignments/export/MExportedQuestionSet.h"
#include "net/assignments/export/MExportedText.h"
#include "object/MLogFile.h"
#include "util/core/ScratchPainter.h"

#include <QSet>

namespace {

// Questions and choices take the shorter of AsciiMath and LaTeX; directions
// always LaTeX.
constexpr int kQuestionMode = 2;
constexpr int kDirectionsMode = 0;
// 1,000 inches: directions never wrap.
constexpr int kDirectionsWrapWidth = 1440000;

// Restores what the renderings change, however the export leaves.
class QuestionStateGuard
{
public:
    // Captures the three settings the renderings change, before any of them changes.
    explicit QuestionStateGuard(MExpQuestion& question)
        : m_question(question),
          m_format(question.answerFormat()),
          m_shown(question.answersShown()),
          m_hideChoices(question.hideChoices())
    {
    }
    ~QuestionStateGuard()
    {
        m_question.setAnswerFormat(m_format);
        m_question.setAnswersShown(m_shown);
        m_question.setHideChoices(m_hideChoices);
        // The layout is invalidated after the restore, so later drawing uses the restored settings
        // rather than the last rendering's.
        m_question.invalidateLayout();
    }
    QuestionStateGuard(const QuestionStateGuard&) = delete;
    QuestionStateGuard& operator=(const QuestionStateGuard&) = delete;

private:
    MExpQuestion& m_question;
    int m_format;
    bool m_shown;
    bool m_hideChoices;
};

void exportChoices(const MExpQuestion& question, MExportedQuestion& exported)
{
    // Holds a hash of each exported choice's content; equal choices collapse to one entry.
    QSet<QByteArray> hashes;
    const int shown = question.numChoices();
    // At most kMaxChoices choices are exported, however many the question has.
    for (int i = 0; i < shown && i < MExportedQuestion::kMaxChoices; ++i) {
        MExportedText* piece;
        // The choice at the index choiceIsNoneOfThese gives is written as fixed text instead of
        // being taken from the question.
        if (i == question.choiceIsNoneOfThese()) {
            MMathList noneOfThese;
            noneOfThese.setText("None of these");
            piece = new MExportedText(noneOfThese, kQuestionMode);
        } else {
            piece = new MExportedText(question.choice(i), kQuestionMode);
        }
        exported.setChoice(i, piece);
        hashes.insert(piece->contentHash());
    }
    // The choices count as distinct only when every one of the shown choices has its own hash.
    // Choices A, B, A give 2 hashes against 3, so false.
    exported.setChoicesDistinct(hashes.size() == shown);
}

void exportBody(MExpQuestion& question, MExportedQuestion& exported)
{
    const bool g = question.questionGraph() || question.answerGraph() || question.numberLine();
    const bool w = question.workShape() != nullptr;
    const bool aw = question.alwaysShowWorkShape();
    const bool a = question.answerShape() != nullptr;
    const bool m = question.multipleChoiceShape() != nullptr;
    const bool s = question.specialFreeResponseAnswer().getCount() > 0;
    const bool t = question.question().hasMarkupText(kQuestionMode);
    // With no graph, no work shape and no multiple-choice shape, one text body serves every mode.
    if (!g && !w && !m) {
        exported.setBody(new MExportedText(question.question(), kQuestionMode));
        return;
    }

    struct Rendering
    {
        bool freeResponse;
        bool withAnswer;
        bool asText;
    };
    // There is one entry for each mix of free response or multiple choice with the answer hidden
    // or shown. asText chooses text over an image. For example, free response with the answer
    // shown stays text only when there is no graph, no work shape and no special free-response
    // answer, and the question has markup text.
    const Rendering renderings[] = {
        {true, false, !g && !w},
        {true, true, !g && !w && !s && t},
        {false, false, !g && !m && !aw},
        {false, true, !g && !m && !aw},
    };
    MExportedText* pieces[4] = {};
    {
        // The guard restores the question when this block ends, before the pieces are stored.
        QuestionStateGuard guard(question);
        for (int i = 0; i < 4; ++i) {
            const Rendering& r = renderings[i];
            question.setAnswerFormat(r.freeResponse ? MQuestion::kFreeResponse
                                                    : MQuestion::kMultipleChoice);
            question.setAnswersShown(r.withAnswer);
            // Only the multiple-choice renderings hide the choices. The two free-response
            // renderings run first, so they see the question's own setting.
            if (!r.freeResponse)
                question.setHideChoices(true);
            // After each change of settings the question is laid out again.
            question.invalidateLayout();
            pieces[i] = r.asText ? new MExportedText(question.question(), kQuestionMode)
                                 : new MExportedText(new MCorvelImage(question));
        }
    }
    // This holds only for a work shape that is always shown, with no graph, no answer shape and no
    // multiple-choice shape.
    if (!g && w && !a && aw && !m) {
        // All four would look alike: one body.
        exported.setBody(pieces[0]);
        // The other three pieces are deleted here, since only the first is handed over.
        for (int i = 1; i < 4; ++i)
            delete pieces[i];
        return;
    }
    for (int i = 0; i < 4; ++i)
        exported.setModeBody(pieces[i], renderings[i].freeResponse, renderings[i].withAnswer);
}

} // namespace

MExportedQuestion* exportQuestionForCorvel(MQuestion& question)
{
    auto* exported = new MExportedQuestion;
    // The signature is read as seven values: the kind code, then six id constants.
    const qint32* signature = question.signature();
    exported->setKindCode(signature[0]);
    exported->setIdConstants(signature[1], signature[2], signature[3], signature[4],
                             signature[5], signature[6]);
    // Any question that is not generated counts as modified by the user.
    exported->setModifiedByUser(question.modificationStatus() != MQuestion::kGenerated);
    // The only concrete question; anything else exports its identity alone.
    auto* expQuestion = dynamic_cast<MExpQuestion*>(&question);
    if (!expQuestion)
        return exported;
    exported->setAnswerIndex(expQuestion->answerIndex());
    exportChoices(*expQuestion, *exported);
    exportBody(*expQuestion, *exported);
    return exported;
}

MExportedQuestionSet* exportGeneratorForCorvel(MGenerator& generator)
{
    auto* set = new MExportedQuestionSet(&generator);
    // Each byte string is read as UTF-8.
    set->className = QString::fromUtf8(generator.className().constData());
    set->settings = generator.optionBytes();
    set->description = QString::fromUtf8(generator.description().constData());
    set->originalProduct = QString::fromUtf8(generator.sourceProductCode().constData());

    int numChoices = 0;
    int withNoneOfThese = 0;
    const int count = generator.questionCount();
    for (int i = 0; i < count; ++i) {
        const MQuestion* question = generator.questionAt(i);
        numChoices = std::max(numChoices, question->numChoices());
        // A question counts as having a none-of-these choice when choiceIsNoneOfThese is 0 or
        // more.
        withNoneOfThese += question->choiceIsNoneOfThese() >= 0 ? 1 : 0;
    }
    set->numChoices = numChoices;
    set->usesGreatestInteger = generator.containsNodeType(MExpression::GreatestInteger);
    set->usesCombinatorics = generator.containsNodeType(MExpression::Permutations) ||
                             generator.containsNodeType(MExpression::Combinations);
    set->usesVectorNotation = generator.containsNodeType(MExpression::VectorVariable);
    set->hasGraphics = generator.containsGraphic();
    // The value is 0 when no question has a none-of-these choice, 1 when some do and 2 when all
    // do. For example, 3 of 10 gives 1.
    set->noneOfTheseFrequency =
        count == 0 || withNoneOfThese == 0 ? 0 : (withNoneOfThese < count ? 1 : 2);
    // The set counts as modified when custom directions are in use and differ from the default, or
    // when the generator is a custom question set.
    set->modifiedByUser = (generator.usesCustomDirections() &&
                           generator.customDirections() != generator.defaultDirections()) ||
                          isCustomQuestionSet(&generator);

    const CString directions = generator.effectiveDirections();
    MMathList list;
    {
        // The scratch painter lives only for the layout of the directions.
        ScratchPainter scratch;
        // The very wide wrap width keeps the directions on one line.
        list.setMarkup(directions, kDirectionsWrapWidth, scratch.painter());
    }
    // Directions with no MathJax form are logged, and the set's directions are not assigned.
    if (list.hasMarkupText(kDirectionsMode)) {
        set->directions = QString::fromUtf8(list.mathJaxText(kDirectionsMode).constData());
    } else {
        appContext().log().addText(2, CString("Directions cannot be written as MathJax text: ") +
                                          directions,
                                   false);
    }
    return set;
}
