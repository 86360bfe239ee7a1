// What the window does after every change of the document, and the tool
// bar's layout controls: zoom, columns and the desired length.

#include "app/MainWindow.h"

#include "app/MScreenAssignment.h"
#include "app/MainWindowForm.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"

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
    if (saveUndo)
        saveUndoState();
    MDocument& document = appContext().document();
    setWindowModified(document.isModified());
    updateActions();
    updateStatusText();
    updateCurrentSetsList();
    m_columnsCombo->setCurrentIndex(document.numColumns() - 1);
}

void MainWindow::updateActions()
{
    const int questions = appContext().document().questionCount();
    m_desiredLengthButton->setEnabled(questions > 0);
    // The worksheet commands behind these actions come with the set and
    // document commands; until then the actions are shown but off.
    for (QAction* action : {ui->actionPrint,
                            ui->actionToggleAnswers,
                            ui->actionStartingNumber,
                            ui->actionAllFreeResponse,
                            ui->actionAllMultipleChoice,
                            ui->actionScrambleChoices,
                            ui->actionModifyHeading,
                            ui->actionScrambleQuestionsBySet,
                            ui->actionResetLayout,
                            ui->actionHelp,
                            ui->actionRegenerateAll,
                            ui->actionScale,
                            ui->actionPunchHoles,
                            ui->actionPageSetup,
                            ui->actionUndo,
                            ui->actionRedo,
                            ui->actionPrint_to_PDF,
                            ui->actionLargeToolbarIcons,
                            ui->actionScrambleQuestionsAll,
                            ui->actionScrambleQuestionsByDirections,
                            ui->actionConsolidateQuestionSets,
                            ui->actionScrambleQuestions,
                            ui->actionRegroupByDirections})
        action->setEnabled(false);
    m_scrambleButton->setEnabled(false);
    for (QToolButton* button : {ui->onePageShorter, ui->onePageLonger, ui->respaceWithinEachPage})
        button->setEnabled(false);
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
    document.setLength(pages);
    document.setModified(true);
}
