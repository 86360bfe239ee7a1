// What the window does after every change of the document, and the tool
// bar's layout controls: zoom, columns and the desired length.

#include "app/MainWindow.h"

#include "app/MScreenAssignment.h"
#include "app/MainWindowForm.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MQuestion.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

void MainWindow::onDocumentChanged()
{
    onDocumentChanged(true);
}

void MainWindow::onDocumentChanged(bool saveUndo)
{
    // One snapshot for each change. A document marked unmodified (a new or
    // opened worksheet, whose history starts afresh) is no change to undo.
    if (saveUndo && appContext().document().isModified())
        saveUndoState();
    refreshAfterChange();
}

void MainWindow::refreshAfterChange()
{
    MDocument& document = appContext().document();
    setWindowModified(document.isModified());
    updateActions();
    updateStatusText();
    updateCurrentSetsList();
    // Setting the combo to the document's own value changes nothing there.
    m_columnsCombo->setCurrentIndex(document.numColumns() - 1);
}

void MainWindow::updateActions()
{
    MDocument& document = appContext().document();
    const int questions = document.questionCount();
    const int nonEmptySets = document.nonEmptySetCount();
    const bool any = questions > 0;

    for (QAction* action : {ui->actionToggleAnswers, ui->actionScrambleChoices, ui->actionRespace})
        action->setEnabled(any);
    ui->respaceWithinEachPage->setEnabled(any);
    ui->onePageLonger->setEnabled(any);
    m_desiredLengthButton->setEnabled(any);

    ui->actionAllFreeResponse->setEnabled(
        any && !document.allQuestionsHaveFormat(MQuestion::kFreeResponse));
    ui->actionAllMultipleChoice->setEnabled(
        any && !document.allQuestionsHaveFormat(MQuestion::kMultipleChoice));

    const bool several = questions > 1;
    for (QAction* action :
         {ui->actionScrambleQuestions, ui->actionScrambleQuestionsBySet,
          ui->actionScrambleQuestionsAll, ui->actionScrambleQuestionsByDirections})
        action->setEnabled(several);
    m_scrambleButton->setEnabled(several);

    ui->actionConsolidateQuestionSets->setEnabled(nonEmptySets > 1);
    ui->actionRegroupByDirections->setEnabled(nonEmptySets > 1);

    const bool regenerable = any && !document.allSetsCustomOrReadOnly();
    ui->actionRegenerateAll->setEnabled(regenerable);
    ui->actionScale->setEnabled(regenerable);

    ui->onePageShorter->setEnabled(any && document.commonTrailingSpace() != 0);

    ui->actionUndo->setEnabled(undoCount() > 0);
    ui->actionRedo->setEnabled(redoCount() > 0);

    // Punch holes are drawn only on the papers that have a pattern.
    const int paper = document.pageSize();
    ui->actionPunchHoles->setEnabled(paper == 0 || paper == 2 || paper == 8 || paper == 9);
}

void MainWindow::updateStatusText()
{
    MDocument& document = appContext().document();
    ui->statusNumPagesLabel->setText(
        tr("%1 pages").arg(document.measureLength(false, false), 0, 'f', 2));
    const int questions = document.questionCount();
    ui->statusNumQuestionsLabel->setText(questions == 1 ? tr("1 question")
                                                        : tr("%1 questions").arg(questions));
    ui->statusNumSetsLabel->setText(
        tr("Current question sets (%1):").arg(document.nonEmptySetCount()));
}

void MainWindow::onZoomComboChanged(int index)
{
    bool ok = false;
    const int zoom = m_zoomCombo->itemData(index).toInt(&ok);
    if (ok)
        pageView()->setZoom(zoom);
}

void MainWindow::onNumColumnsComboChanged(int index)
{
    bool ok = false;
    const int columns = m_columnsCombo->itemData(index).toInt(&ok);
    MDocument& document = appContext().document();
    if (ok && document.setNumColumns(columns))
        document.setModified(true);
}

void MainWindow::onDesiredLengthChanged(QAction* action)
{
    bool ok = false;
    const int pages = action ? action->data().toInt(&ok) : 0;
    if (!ok || pages <= 0)
        return;
    MDocument& document = appContext().document();
    // A cancelled question gives the questions their spacing back: nothing
    // changed, so no undo step.
    if (document.setLength(pages, true))
        document.setModified(true);
}
