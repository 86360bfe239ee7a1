// The commands on the whole worksheet: answers and punch holes, answer
// formats, the scrambles, the heading, regeneration, numbering, the length
// controls, scaling, page setup, undo and redo. Every change ends by marking
// the document modified, whose changed() signal takes the undo snapshot.

#include "app/MainWindow.h"

#include "app/MScreenAssignment.h"
#include "app/MainWindowForm.h"
#include "app/PageSetup.h"
#include "app/PrintRuns.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MPreferences.h"
#include "document/MQuestion.h"
#include "document/widgets/MLengthDialogs.h"

#include <QInputDialog>
#include <QPageSetupDialog>
#include <QPrinter>

#include <cmath>

namespace {

// Every command here works on the application context's document, so this is the one place that
// reaches it.
MDocument& doc()
{
    return appContext().document();
}

// Used by the commands that report whether they changed anything; when they did not, the document
// is left unmarked, so no undo snapshot is taken.
void markModifiedWhen(bool changed)
{
    if (changed)
        doc().setModified(true);
}

// A length just below a whole number of pages (within this much) counts as
// that number: 2.98 pages is a short 3.
constexpr double kNearlyWhole = 0.035;

} // namespace

// Used by toggles that change only how the pages look, not the questions; they redraw without
// marking the document modified.
void MainWindow::redrawPages()
{
    pageView()->redrawAllPages();
    pageView()->update();
}

void MainWindow::on_actionToggleAnswers_triggered()
{
    doc().toggleAnswers();
    redrawPages();
}

void MainWindow::on_actionPunchHoles_triggered()
{
    MPreferences& preferences = appContext().preferences();
    // Punch holes are a preference stored as 0 or 1, not part of the document, so the preference
    // is saved at once and no undo step is taken.
    preferences.showPunchHoles = preferences.showPunchHoles ? 0 : 1;
    preferences.save();
    redrawPages();
}

void MainWindow::on_actionAllFreeResponse_triggered()
{
    doc().setAllAnswerFormats(MQuestion::kFreeResponse);
    doc().setModified(true);
}

void MainWindow::on_actionAllMultipleChoice_triggered()
{
    doc().setAllAnswerFormats(MQuestion::kMultipleChoice);
    doc().setModified(true);
}

void MainWindow::on_actionScrambleChoices_triggered()
{
    doc().scrambleAllChoices();
    doc().setModified(true);
}

void MainWindow::on_actionScrambleQuestionsBySet_triggered()
{
    doc().shuffleWithinSets();
    doc().setModified(true);
}

void MainWindow::on_actionScrambleQuestionsAll_triggered()
{
    markModifiedWhen(doc().scrambleAllQuestions());
}

void MainWindow::on_actionScrambleQuestionsByDirections_triggered()
{
    markModifiedWhen(doc().scrambleByDirections());
}

void MainWindow::on_actionConsolidateQuestionSets_triggered()
{
    markModifiedWhen(doc().consolidate());
}

void MainWindow::on_actionRegroupByDirections_triggered()
{
    markModifiedWhen(doc().regroupByDirections());
}

void MainWindow::on_actionModifyHeading_triggered()
{
    editHeading();
}

void MainWindow::on_actionRegenerateAll_triggered()
{
    // When regeneration reports no change, nothing is renumbered or marked.
    if (!doc().regenerateAll(true))
        return;
    doc().renumber();
    doc().setModified(true);
}

void MainWindow::on_actionStartingNumber_triggered()
{
    bool ok = false;
    // The dialog offers 1 to 999 in steps of 1, starting from the current number; ok stays false
    // on a cancel.
    const int value =
        QInputDialog::getInt(this, tr("Starting Number"), tr("Enter number for first question"),
                             doc().startNum(), 1, 999, 1, &ok);
    if (!ok)
        return;
    doc().setStartNum(value);
    doc().renumber();
    doc().setModified(true);
}

void MainWindow::on_actionScale_triggered()
{
    int current = 0, minimum = 0, maximum = 0;
    // The document fills in its current question total and the range it can be scaled to, and the
    // dialog offers that range.
    doc().scaleTotals(current, minimum, maximum);
    MQueryNumQuestionsDlg dialog(this);
    dialog.setValues(minimum, current, maximum);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!doc().scaleTo(dialog.value()))
        return;
    doc().renumber();
    doc().setModified(true);
}

void MainWindow::on_actionPageSetup_triggered()
{
    // The printer only carries the document's paper into the page setup dialog and the accepted
    // choice back out.
    QPrinter printer(QPrinter::HighResolution);
    paperToPrinter(doc(), printer);
    QPageSetupDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    paperFromPrinter(printer, doc());
    doc().setModified(true);
}

void MainWindow::on_onePageShorter_clicked()
{
    MDocument& document = doc();
    // For example, 3.4 pages gives a target of 3 and 2.98 pages a target of 2; 0.98 pages gives 0.
    const int target = onePageShorterTarget(document.measureLength(false, false));
    if (target <= 0) {
        // Already within one page: take every space out.
        document.setSpaceTrailingAll(0);
        document.setModified(true);
        return;
    }
    document.setLength(target, true);
    document.setModified(true);
}

void MainWindow::on_onePageLonger_clicked()
{
    MDocument& document = doc();
    document.setLength(onePageLongerTarget(document.measureLength(false, false)), true);
    document.setModified(true);
}

void MainWindow::on_actionRespace_triggered()
{
    doc().respaceAll(-1);
    doc().setModified(true);
}

void MainWindow::on_respaceWithinEachPage_clicked()
{
    on_actionRespace_triggered();
}

// The restore replaces every question, so the selection is emptied while
// its questions still exist: afterwards it would hold freed questions, and a
// new question at a freed address would pass for a selected one.
void MainWindow::on_actionUndo_triggered()
{
    pageView()->clearSelectedQuestions();
    onUndo();
    refreshAfterChange();
    pageView()->docChanged();
}

void MainWindow::on_actionRedo_triggered()
{
    pageView()->clearSelectedQuestions();
    onRedo();
    refreshAfterChange();
    pageView()->docChanged();
}

// Turns a requested page range into runs of the document's pages. Example: with 3 assignment
// pages, the assignment included, mode 0, total 5, and pages 2..5 asked for, the runs are 2..3 and
// then 4..5. Without the assignment (total 2), pages 1..2 map to document pages 4..5. In mode 2
// with total 6, pages 4..6 become 1..3 with answers shown. Mode 3 adds no run after the
// assignment.
QList<PrintRun> printRuns(int from, int to, int answerMode, bool includeAssignment,
                          bool startsOnFreshPage, int total, int assignmentPages)
{
    QList<PrintRun> runs;
    const int firstAnswerPage = includeAssignment ? assignmentPages + 1 : 1;
    from = qMax(from, 1);
    if (to < 1 || to > total)
        to = total;
    if (includeAssignment && from <= assignmentPages) {
        // qMax keeps the run's last page at or after its first page; only the first run starts on
        // a fresh page.
        runs.append({from, qMax(from, qMin(assignmentPages, to)), false, false, startsOnFreshPage});
        startsOnFreshPage = false;
    }
    // The range ends inside the assignment, so there are no answer pages to add.
    if (to < firstAnswerPage)
        return runs;
    int start = qMax(firstAnswerPage, qMin(from, to));
    if (answerMode == 0 || answerMode == 1) {
        // The answer key follows the assignment in the document's pages.
        if (start <= assignmentPages) {
            start += assignmentPages;
            to += assignmentPages;
        }
        runs.append({start, to, answerMode == 1, false, startsOnFreshPage});
    } else if (answerMode == 2) {
        // The assignment's own pages again, with their answers shown.
        if (start > assignmentPages) {
            start -= assignmentPages;
            to -= assignmentPages;
        }
        runs.append({start, to, false, true, startsOnFreshPage});
    }
    return runs;
}

void MainWindow::printPageRange(QPainter* painter, int from, int to, int answerMode,
                                bool includeAssignment, bool startsOnFreshPage)
{
    MDocument& document = doc();
    const int total = document.printPageCount(answerMode, includeAssignment);
    // Mode 3 with the assignment counts the assignment's pages alone; printRuns uses it to place
    // the answer pages after them.
    const int assignment = document.printPageCount(3, true);
    // The runs switch answers on or off one by one, so the teacher's setting is put back at the
    // end.
    const bool revealed = document.answersRevealed();
    for (const PrintRun& run :
         printRuns(from, to, answerMode, includeAssignment, startsOnFreshPage, total, assignment)) {
        document.setAnswersRevealed(run.answersShown);
        document.printPages(painter, run.first, run.last, run.oddAnswersOnly, run.freshPage);
    }
    document.setAnswersRevealed(revealed);
}

int onePageShorterTarget(double pages)
{
    const double n = std::round(pages);
    if (pages < n && n - pages < kNearlyWhole)
        return n > 1 ? int(n) - 1 : 0;
    return pages > 1 ? int(std::floor(pages)) : 0;
}

// Example: 2.98 pages counts as a short 3, so the result is 4; 3.4 pages gives ceil 4.
int onePageLongerTarget(double pages)
{
    const double n = std::round(pages);
    return int(pages < n && n - pages < kNearlyWhole ? n + 1 : std::ceil(pages));
}
