// The page view's actions on the selected questions: the set's options,
// regenerate, delete, answer format, scrambled choices, space, and a copy
// of one question as a picture. Each does nothing with an empty selection,
// which keeps their shortcuts harmless.

#include "app/MScreenAssignment.h"

#include "custom/MCustomQuestionGenerator.h"
#include "document/CustomQuestionSet.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/MReadOnlyGenerator.h"
#include "util/core/Clipboard.h"
#include "util/core/DeviceMapping.h"
#include "util/core/ImageMargins.h"
#include "util/core/TwipsPainter.h"

#include <QAction>
#include <QDateTime>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include <set>

namespace {

// One step of the space actions: a tenth of an inch.
constexpr int kSpaceStep = 144;
// The picture of a question: drawn at 400 % and offered at 4 × 96 dpi.
constexpr int kExportPercent = 400;
constexpr double kExportScale = 4.0;
constexpr int kExportDotsPerInch = 384;
// Room added on each side of the measured ink, both when the canvas is sized and when the drawing
// origin is placed.
constexpr int kExportPadding = 12;
// Pixels of blank border left around the ink that is found when the picture is cropped.
constexpr int kExportMargin = 10;
// The largest allowed canvas side; a larger canvas gives a null picture.
constexpr qint64 kMaxExportSide = 20000;

bool isReadOnly(const MGenerator* set)
{
    return dynamic_cast<const MReadOnlyGenerator*>(set) != nullptr;
}

} // namespace

void MScreenAssignment::buildQuestionContextMenu()
{
    struct Entry
    {
        const char* text;
        QList<QKeySequence> keys;
        void (MScreenAssignment::*slot)();
    };
    // The entries are indexed by the QuestionAction enum, because entry i becomes
    // m_questionActions[i]; reordering one without the other would bind the wrong text, shortcut
    // and slot to an action.
    const Entry entries[kQuestionActionCount] = {
        {QT_TR_NOOP("Change options for set"),
         {},
         &MScreenAssignment::onActionQuestionChangeOptions},
        {QT_TR_NOOP("Regenerate"),
         {QKeySequence(Qt::Key_Space)},
         &MScreenAssignment::onActionQuestionRegen},
        {QT_TR_NOOP("Delete"),
         {QKeySequence(Qt::Key_Delete)},
         &MScreenAssignment::onActionQuestionDelete},
        {QT_TR_NOOP("Change to free response"),
         {},
         &MScreenAssignment::onActionQuestionToFreeResponse},
        {QT_TR_NOOP("Change to multiple-choice"),
         {},
         &MScreenAssignment::onActionQuestionToMultipleChoice},
        {QT_TR_NOOP("Scramble choices"), {}, &MScreenAssignment::onActionQuestionScrambleChoices},
        {QT_TR_NOOP("Increase space"),
         {QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)},
         &MScreenAssignment::onActionQuestionIncreaseSpace},
        {QT_TR_NOOP("Decrease space"),
         {QKeySequence(Qt::Key_Minus)},
         &MScreenAssignment::onActionQuestionDecreaseSpace},
        {QT_TR_NOOP("Show in presentation mode"),
         {},
         &MScreenAssignment::onActionQuestionPresentationMode},
        {QT_TR_NOOP("Export to clipboard as bitmap"),
         {},
         &MScreenAssignment::onActionQuestionExport},
        {QT_TR_NOOP("Edit question"), {}, &MScreenAssignment::onActionQuestionEdit},
    };
    for (int i = 0; i < kQuestionActionCount; ++i) {
        // QT_TR_NOOP only marks the text for translation; tr translates it here, at run time.
        auto* action = new QAction(tr(entries[i].text), this);
        action->setShortcuts(entries[i].keys);
        connect(action, &QAction::triggered, this, entries[i].slot);
        // Added to the view, so the actions' shortcuts work while the view's window is active,
        // even with no menu open.
        addAction(action);
        m_questionActions[i] = action;
    }
}

QMenu* MScreenAssignment::prepareQuestionContextMenu()
{
    // The menu is created once and refilled on each call. The actions belong to this view, so
    // QMenu::clear only detaches them and does not delete them.
    if (!m_questionMenu)
        m_questionMenu = new QMenu(this);
    m_questionMenu->clear();
    for (QuestionAction a : {kChangeOptions, kEdit, kRegenerate, kDelete})
        m_questionMenu->addAction(m_questionActions[a]);
    m_questionMenu->addSeparator();
    for (QuestionAction a : {kToFreeResponse, kToMultipleChoice, kScrambleChoices})
        m_questionMenu->addAction(m_questionActions[a]);
    m_questionMenu->addSeparator();
    for (QuestionAction a : {kIncreaseSpace, kDecreaseSpace})
        m_questionMenu->addAction(m_questionActions[a]);
    // Presentation and export work on a single question, so they are listed only when one question
    // is selected.
    if (m_selection.size() == 1) {
        m_questionMenu->addSeparator();
        m_questionMenu->addAction(m_questionActions[kPresentationMode]);
        m_questionMenu->addAction(m_questionActions[kExport]);
    }

    bool someMultipleChoice = false, someFreeResponse = false, someSpace = false;
    std::set<MGenerator*> sets;
    bool anyReadOnly = false, allReadOnly = true;
    for (MQuestion* q : m_selection) {
        someMultipleChoice |= q->answerFormat() == MQuestion::kMultipleChoice;
        someFreeResponse |= q->answerFormat() == MQuestion::kFreeResponse;
        someSpace |= q->spaceTrailing() > 0;
        if (MGenerator* set = m_document->findSetContaining(q)) {
            sets.insert(set);
            anyReadOnly |= isReadOnly(set);
            allReadOnly &= isReadOnly(set);
        }
    }
    // Change options needs a single set that is not read-only, while regenerate needs at least one
    // set that is not. For example, a selection from a read-only set and a normal set disables
    // change options (two sets) but enables regenerate.
    m_questionActions[kChangeOptions]->setEnabled(sets.size() == 1 && !anyReadOnly);
    m_questionActions[kEdit]->setEnabled(editableQuestion() != nullptr);
    m_questionActions[kRegenerate]->setEnabled(!sets.empty() && !allReadOnly);
    m_questionActions[kToFreeResponse]->setEnabled(someMultipleChoice);
    m_questionActions[kToMultipleChoice]->setEnabled(someFreeResponse);
    m_questionActions[kScrambleChoices]->setEnabled(someMultipleChoice);
    m_questionActions[kDecreaseSpace]->setEnabled(someSpace);
    // These actions are always enabled; each handler returns on its own when the selection is
    // empty.
    for (QuestionAction a : {kDelete, kIncreaseSpace, kPresentationMode, kExport})
        m_questionActions[a]->setEnabled(true);
    return m_questionMenu;
}

QList<MQuestion*> MScreenAssignment::takeSelection()
{
    // Only questions that still belong to a set are handed on to the caller.
    QList<MQuestion*> chosen;
    for (MQuestion* q : m_selection) {
        if (m_document->findSetContaining(q))
            chosen.append(q);
    }
    clearAllOutlineRects();
    // The pages are redrawn while every chosen question still exists, before the caller deletes or
    // replaces any of them.
    clearSelectedQuestions();
    return chosen;
}

void MScreenAssignment::onActionQuestionChangeOptions()
{
    if (m_selection.size() != 1)
        return;
    MGenerator* set = m_document->findSetContaining(m_selection.first());
    if (!set || isReadOnly(set))
        return;
    clearAllOutlineRects();
    // When editSet reports false, nothing is renumbered or marked modified.
    if (!m_document->editSet(set))
        return;
    m_document->renumber();
    m_document->setModified(true);
}

MQuestion* MScreenAssignment::editableQuestion() const
{
    if (m_selection.size() != 1)
        return nullptr;
    MQuestion* question = m_selection.first();
    MGenerator* set = m_document->findSetContaining(question);
    if (set == nullptr)
        return nullptr;
    if (isCustomQuestionSet(set) || canEditAsCustomQuestion(question))
        return question;
    return nullptr;
}

void MScreenAssignment::onActionQuestionEdit()
{
    MQuestion* question = editableQuestion();
    if (question == nullptr)
        return;
    MGenerator* set = m_document->findSetContaining(question);
    clearAllOutlineRects();
    // A question of a custom set is edited through its set's editor; any other editable question
    // is rewritten on its own.
    if (isCustomQuestionSet(set)) {
        if (!m_document->editSet(set))
            return;
        m_document->renumber();
        m_document->setModified(true);
        return;
    }
    if (!editQuestionAsCustom(question))
        return;
    // The edited question is stamped with the time and its layout is dropped, so it is laid out
    // again from the new content.
    question->setLastModified(QDateTime::currentDateTime());
    question->invalidateLayout();
    m_document->setModified(true);
}

void MScreenAssignment::onActionQuestionRegen()
{
    if (m_selection.isEmpty())
        return;
    // Out of the selection before any old question is deleted.
    const QList<MQuestion*> chosen = takeSelection();
    QList<MQuestion*> regenerated;
    for (MQuestion* q : chosen) {
        MGenerator* set = m_document->findSetContaining(q);
        if (!set || isReadOnly(set))
            continue;
        // Read-only sets are skipped; each regenerated question takes its old question's place in
        // the list that is then selected.
        regenerated.append(set->regenerateQuestion(q));
    }
    m_document->renumber();
    // Renumbering comes first, so the new selection's numbers are current for later Shift-click
    // ranges.
    selectQuestionsExclusive(regenerated);
    m_document->setModified(true);
}

void MScreenAssignment::onActionQuestionDelete()
{
    if (m_selection.isEmpty())
        return;
    const QList<MQuestion*> chosen = takeSelection();
    for (MQuestion* q : chosen) {
        MGenerator* set = m_document->findSetContaining(q);
        if (!set)
            continue;
        set->removeQuestion(q);
        // A set emptied by the deletion is removed from the document as well.
        if (set->questionCount() == 0)
            m_document->deleteSet(set);
    }
    m_document->renumber();
    m_document->setModified(true);
}

void MScreenAssignment::setSelectionFormat(int format)
{
    if (m_selection.isEmpty())
        return;
    clearAllOutlineRects();
    std::set<MGenerator*> sets;
    for (MQuestion* q : m_selection) {
        q->setAnswerFormat(format);
        if (MGenerator* set = m_document->findSetContaining(q))
            sets.insert(set);
    }
    // A set whose every question changed takes the format itself, so that
    // its later questions follow.
    for (MGenerator* set : sets) {
        bool all = true;
        // The check stops at the first question of the set that is not selected.
        for (int i = 0; i < set->questionCount() && all; ++i)
            all = m_selection.contains(set->questionAt(i));
        if (all)
            set->setAnswerFormat(format);
    }
    m_document->setModified(true);
}

void MScreenAssignment::onActionQuestionToFreeResponse()
{
    setSelectionFormat(MQuestion::kFreeResponse);
}

void MScreenAssignment::onActionQuestionToMultipleChoice()
{
    setSelectionFormat(MQuestion::kMultipleChoice);
}

void MScreenAssignment::onActionQuestionScrambleChoices()
{
    if (m_selection.isEmpty())
        return;
    clearAllOutlineRects();
    for (MQuestion* q : m_selection)
        q->scrambleChoices(false);
    m_document->setModified(true);
}

void MScreenAssignment::changeSelectionSpace(int delta)
{
    if (m_selection.isEmpty())
        return;
    clearAllOutlineRects();
    for (MQuestion* q : m_selection)
        q->adjustSpaceTrailing(delta);
    m_document->setModified(true);
}

void MScreenAssignment::onActionQuestionIncreaseSpace()
{
    changeSelectionSpace(kSpaceStep);
}

void MScreenAssignment::onActionQuestionDecreaseSpace()
{
    changeSelectionSpace(-kSpaceStep);
}

void MScreenAssignment::onActionQuestionExport()
{
    if (m_selection.size() != 1)
        return;
    const QImage image = questionImage(m_selection.first());
    if (!image.isNull())
        copyImageToClipboard(image, kExportDotsPerInch);
}

QImage MScreenAssignment::questionImage(MQuestion* question)
{
    if (!question)
        return QImage();
    // Drawing moves the question's placement; the page needs it back.
    const MPageRect saved = question->placement();
    // The placement saved above is put back on every path that returns after this point, the
    // failure path included.
    const CRect ink = question->tightBounds(kExportPercent, true);
    // The measured ink can fall short of the drawing without the number
    // (a grid of choices laid out wider): the canvas has room to spare and
    // the crop below finds the real ink.
    const qint64 width = 2 * (qint64(ink.right) - ink.left + 2 * kExportPadding + 1);
    // The sizes are computed in 64 bits so a huge ink box cannot overflow an int. For ink spanning
    // 0 to 999, the side is 2*(999+24+1)=2048.
    const qint64 height = 2 * (qint64(ink.bottom) - ink.top + 2 * kExportPadding + 1);
    QImage image;
    // A non-positive or oversized canvas leaves image null, which returns an empty picture with
    // the placement restored.
    if (width > 0 && height > 0 && width <= kMaxExportSide && height <= kMaxExportSide)
        image = QImage(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        question->placement() = saved;
        return QImage();
    }
    // Filling with zero makes every pixel fully transparent.
    image.fill(0);
    {
        // A throwaway painter set up with the same twips mapping converts the device origin into
        // logical units, placing the ink kExportPadding in from the canvas corner.
        QPixmap probe(5, 5);
        QPainter mapping(&probe);
        setupTwipsPainter(&mapping, 0, kExportScale);
        CPoint origin(kExportPadding - ink.left, kExportPadding - ink.top);
        deviceToLogicalPoint(&mapping, origin);
        mapping.end();

        QPainter painter(&image);
        setupTwipsPainter(&painter, 0, kExportScale);
        question->print(&painter, &origin, false, false, true);
    }
    question->placement() = saved;

    int top = 0, bottom = 0, left = 0, right = 0;
    // The margins come back as counts of blank rows and columns on each side of the picture.
    findImageMargins(image, top, bottom, left, right, 0);
    const int w = image.width(), h = image.height();
    if (top >= h)
        return image; // no ink: the whole picture
    // The crop keeps the margin around the ink, clamped to the canvas. For a width of 2048, left
    // 30 and right 500, x runs from 20 to 2048-500+10=1558.
    const int x0 = qMax(left - kExportMargin, 0);
    const int y0 = qMax(top - kExportMargin, 0);
    const int x1 = qMin(w - right + kExportMargin, w);
    const int y1 = qMin(h - bottom + kExportMargin, h);
    return image.copy(x0, y0, x1 - x0, y1 - y0);
}
