// The set list's context menu and its commands on one question set: options,
// regeneration, deletion, directions, answer format, scrambles, space, order
// and highlighting. Their shortcuts work anywhere in the window.

#include "app/MainWindow.h"

#include "app/GeneratorMetaType.h"
#include "app/MChangeDirectionsDlg.h"
#include "app/MScreenAssignment.h"
#include "app/MainWindowForm.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MGeneratorThreadController.h"
#include "document/MQuestion.h"
#include "document/MReadOnlyGenerator.h"
#include "document/widgets/MGenerateProgress.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

namespace {

MDocument& doc()
{
    return appContext().document();
}

// One step of "Increase space" or "Decrease space": a tenth of an inch.
constexpr int kSpaceStep = 144;
// A shuffle of two or more questions changes the order with probability at
// least 1/2; the cap only guards against a broken random source.
constexpr int kMaxShuffles = 1000;

// The set's position in the document order by linear scan, or -1 when it is null or not held.
int indexOfSet(const MGenerator* set)
{
    for (int i = 0; i < doc().setCount(); ++i) {
        if (doc().setAt(i) == set)
            return i;
    }
    return -1;
}

// Read-only means an MReadOnlyGenerator or a subclass of it.
bool isReadOnly(const MGenerator* set)
{
    return dynamic_cast<const MReadOnlyGenerator*>(set) != nullptr;
}

} // namespace

void MainWindow::buildSetContextMenu()
{
    // One row per command: its menu text marked for translation, its shortcuts (none, one or two)
    // and its slot. Rows must follow the SetCommand index order, since m_setActions is later read
    // by those names.
    struct Entry
    {
        const char* text;
        QList<QKeySequence> keys;
        void (MainWindow::*slot)();
    };
    const Entry entries[kSetCommandCount] = {
        {QT_TR_NOOP("Change options for this set"), {}, &MainWindow::onSetModify},
        {QT_TR_NOOP("Regenerate this set"), {QKeySequence("Alt+8")}, &MainWindow::onSetRegenerate},
        {QT_TR_NOOP("Delete this set"), {QKeySequence("Alt+Del")}, &MainWindow::onSetDelete},
        {QT_TR_NOOP("Change the directions"), {}, &MainWindow::onSetChangeDirections},
        {QT_TR_NOOP("Change to free response"),
         {QKeySequence("Alt+F")},
         &MainWindow::onSetToFreeResponse},
        {QT_TR_NOOP("Change to multiple choice"),
         {QKeySequence("Alt+M")},
         &MainWindow::onSetToMultipleChoice},
        {QT_TR_NOOP("Scramble questions"),
         {QKeySequence("Alt+Q")},
         &MainWindow::onSetScrambleQuestions},
        {QT_TR_NOOP("Scramble choices"),
         {QKeySequence("Alt+C")},
         &MainWindow::onSetScrambleChoices},
        {QT_TR_NOOP("Increase space"),
         {QKeySequence("Alt++"), QKeySequence("Alt+=")},
         &MainWindow::onSetIncreaseSpace},
        {QT_TR_NOOP("Decrease space"), {QKeySequence("Alt+-")}, &MainWindow::onSetDecreaseSpace},
        {QT_TR_NOOP("Move up"), {QKeySequence("Alt+Up")}, &MainWindow::onSetMoveUp},
        {QT_TR_NOOP("Move down"), {QKeySequence("Alt+Down")}, &MainWindow::onSetMoveDown},
        {QT_TR_NOOP("Highlight these questions\tShift-Click"), {}, &MainWindow::onSetHighlight},
    };
    m_setMenu = new QMenu(this);
    for (int i = 0; i < kSetCommandCount; ++i) {
        // The text marked by QT_TR_NOOP is translated here, at run time.
        auto* action = new QAction(tr(entries[i].text), this);
        action->setShortcuts(entries[i].keys);
        // Added to the window as well, so the shortcuts work while the menu is closed.
        addAction(action);
        connect(action, &QAction::triggered, this, entries[i].slot);
        m_setActions[i] = action;
        // A separator goes before these four entries, splitting the menu into groups.
        if (i == kSetToFreeResponse || i == kSetIncreaseSpace || i == kSetMoveUp ||
            i == kSetHighlight)
            m_setMenu->addSeparator();
        m_setMenu->addAction(action);
    }
    QListWidget* list = ui->currentGenerators;
    // Activating a row opens its options, as Change options does.
    connect(list, &QListWidget::itemActivated, this, &MainWindow::onSetModify);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, &MainWindow::questionSetContextMenu);
}

// Writes the current row, or -1 when there is none, even when the returned set is null.
MGenerator* MainWindow::currentSet(int* row) const
{
    QListWidget* list = ui->currentGenerators;
    QListWidgetItem* item = list->currentItem();
    if (row)
        *row = item ? list->row(item) : -1;
    MGenerator* set = item ? item->data(Qt::UserRole).value<MGenerator*>() : nullptr;
    // A row outlived its set only if the list was not refreshed; never act
    // on a set the document no longer holds.
    return set && doc().sets().Find(set) ? set : nullptr;
}

// Re-selects the row so the changed set stays current.
void MainWindow::setChangedAtRow(int row)
{
    doc().setModified(true);
    ui->currentGenerators->setCurrentRow(row);
}

void MainWindow::prepareSetContextMenu(int row)
{
    QListWidget* list = ui->currentGenerators;
    QListWidgetItem* item = list->item(row);
    MGenerator* set = item ? item->data(Qt::UserRole).value<MGenerator*>() : nullptr;
    if (!set)
        return;
    // Enabling follows the clicked row, not the current one.
    const bool editable = !isReadOnly(set);
    m_setActions[kSetModify]->setEnabled(editable);
    m_setActions[kSetRegenerate]->setEnabled(editable);
    m_setActions[kSetScrambleQuestions]->setEnabled(set->questionCount() > 1);
    m_setActions[kSetMoveUp]->setEnabled(row > 0);
    m_setActions[kSetMoveDown]->setEnabled(row < list->count() - 1);
}

void MainWindow::questionSetContextMenu(const QPoint& point)
{
    QListWidget* list = ui->currentGenerators;
    QListWidgetItem* item = list->itemAt(point);
    if (!item)
        return;
    prepareSetContextMenu(list->row(item));
    // exec blocks until the menu closes.
    m_setMenu->exec(list->viewport()->mapToGlobal(point));
    // Their shortcuts check the current set themselves.
    for (SetCommand c : {kSetMoveUp, kSetMoveDown, kSetScrambleQuestions})
        m_setActions[c]->setEnabled(true);
}

void MainWindow::onSetModify()
{
    MGenerator* set = currentSet();
    // Nothing more happens unless editSet returns true.
    if (!set || !doc().editSet(set))
        return;
    doc().renumber();
    doc().setModified(true);
}

void MainWindow::onSetRegenerate()
{
    int row = 0;
    MGenerator* set = currentSet(&row);
    // A read-only set has no generator behind its questions.
    if (!set || isReadOnly(set))
        return;
    // One job that regenerates as many questions as the set has now.
    MRegenerateThreadController controller(true);
    controller.addJob(set, set->questionCount());
    runGeneration(controller, true);
    doc().renumber();
    setChangedAtRow(row);
}

void MainWindow::onSetDelete()
{
    int row = 0;
    MGenerator* set = currentSet(&row);
    if (!set)
        return;
    QListWidget* list = ui->currentGenerators;
    // The row below becomes current, or the one above when the last row is deleted; with a single
    // row next is -1 and the current row is left alone. Example: of three rows, deleting row 2
    // selects row 1.
    const int next = row + 1 < list->count() ? row + 1 : row - 1;
    if (next >= 0)
        list->setCurrentRow(next);
    // Questions of the set may be selected on the page.
    pageView()->clearSelectedQuestions();
    doc().deleteSet(set);
    doc().renumber();
    doc().setModified(true);
}

void MainWindow::onSetChangeDirections()
{
    MGenerator* set = currentSet();
    if (!set)
        return;
    const CString old = set->effectiveDirections();
    MChangeDirectionsDlg dialog(this, &doc());
    dialog.setDirections(old);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // With false, propagateDirections may ask about later sets; the document is marked modified
    // only when it reports a change.
    if (doc().propagateDirections(set, old, dialog.directions(), false))
        doc().setModified(true);
}

void MainWindow::onSetToFreeResponse()
{
    int row = 0;
    if (MGenerator* set = currentSet(&row)) {
        set->setAnswerFormat(MQuestion::kFreeResponse);
        setChangedAtRow(row);
    }
}

void MainWindow::onSetToMultipleChoice()
{
    int row = 0;
    if (MGenerator* set = currentSet(&row)) {
        set->setAnswerFormat(MQuestion::kMultipleChoice);
        setChangedAtRow(row);
    }
}

void MainWindow::onSetScrambleQuestions()
{
    int row = 0;
    MGenerator* set = currentSet(&row);
    if (!set)
        return;
    if (set->questionCount() > 1) {
        // Shuffles until shuffleQuestions returns true or the cap is reached; the document is
        // marked modified either way.
        for (int i = 0; i < kMaxShuffles && !set->shuffleQuestions(); ++i) {
        }
        doc().setModified(true);
    }
    // The row is re-selected even when nothing changed.
    ui->currentGenerators->setCurrentRow(row);
}

void MainWindow::onSetScrambleChoices()
{
    int row = 0;
    if (MGenerator* set = currentSet(&row)) {
        set->scrambleAllChoices();
        setChangedAtRow(row);
    }
}

void MainWindow::onSetIncreaseSpace()
{
    int row = 0;
    if (MGenerator* set = currentSet(&row)) {
        // Adds 144 units, a tenth of an inch, to the space after the set; Decrease subtracts the
        // same.
        set->adjustSpaceTrailing(kSpaceStep);
        setChangedAtRow(row);
    }
}

void MainWindow::onSetDecreaseSpace()
{
    int row = 0;
    if (MGenerator* set = currentSet(&row)) {
        set->adjustSpaceTrailing(-kSpaceStep);
        setChangedAtRow(row);
    }
}

void MainWindow::onSetMoveUp()
{
    int row = 0;
    MGenerator* set = currentSet(&row);
    const int index = indexOfSet(set);
    // A null set gives -1 and the first set gives 0, so both stop here.
    if (index <= 0 || !doc().moveSet(index, index - 1))
        return;
    doc().renumber();
    // The moved set is now one row up.
    setChangedAtRow(row - 1);
}

void MainWindow::onSetMoveDown()
{
    int row = 0;
    MGenerator* set = currentSet(&row);
    const int index = indexOfSet(set);
    // There is no end check here; moveSet returning false on the last set stops it.
    if (index < 0 || !doc().moveSet(index, index + 1))
        return;
    doc().renumber();
    setChangedAtRow(row + 1);
}

void MainWindow::onSetHighlight()
{
    if (MGenerator* set = currentSet()) {
        // Selects only this set's questions, then scrolls to them.
        pageView()->selectSetExclusive(set);
        pageView()->ensureVisible(set);
    }
}
