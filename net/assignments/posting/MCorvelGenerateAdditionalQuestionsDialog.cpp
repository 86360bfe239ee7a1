/*
 * Shows a progress dialog over an additional-question run. setController connects the controller's
 * progress and finished signals. The first non-spontaneous show starts the run. onFinished either
 * accepts, or asks the failed dialog whether to retry, keep the result or cancel.
 * generateAdditionalQuestions puts it together: it queues the eligible sets, switches Unicode
 * symbol mode on around the dialog, and reports whether the teacher cancelled.
 */
#include "net/assignments/posting/MCorvelGenerateAdditionalQuestionsDialog.h"

#include "net/assignments/export/MExportedQuestionSet.h"
#include "net/assignments/posting/MCorvelGenerateAdditionalFailedDlg.h"
#include "net/assignments/posting/MCorvelGenerateAdditionalQuestionsThreadController.h"
#include "util/core/MathFonts.h"

#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

MCorvelGenerateAdditionalQuestionsDialog::MCorvelGenerateAdditionalQuestionsDialog(QWidget* parent)
    : QDialog(parent), m_status(new QLabel(this)), m_progressBar(new QProgressBar(this))
{
    setObjectName("MCorvelGenerateAdditionalQuestionsDialog");
    setWindowTitle(tr("Additional Questions"));
    resize(304, 64);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::CustomizeWindowHint);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_status->setObjectName("status");
    m_status->setMinimumSize(280, 0);
    layout->addWidget(m_status);
    m_progressBar->setObjectName("progressBar");
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    layout->addWidget(m_progressBar);
}

MCorvelGenerateAdditionalQuestionsDialog::~MCorvelGenerateAdditionalQuestionsDialog() = default;

// Call this before the dialog is first shown; without a controller, showEvent starts nothing.
void MCorvelGenerateAdditionalQuestionsDialog::setController(
    MCorvelGenerateAdditionalQuestionsThreadController* controller)
{
    m_controller = controller;
    connect(controller, &MGeneratorThreadController::progress, this,
            &MCorvelGenerateAdditionalQuestionsDialog::onProgress);
    connect(controller, &MGeneratorThreadController::finished, this,
            &MCorvelGenerateAdditionalQuestionsDialog::onFinished);
}

void MCorvelGenerateAdditionalQuestionsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Once: restoring the minimised program shows the dialog again, and a
    // second start would generate on the same jobs.
    if (event->spontaneous() || m_started || !m_controller)
        return;
    m_started = true;
    // start returns the number of questions wanted; the call right after shows "#1 of total".
    const int total = m_controller->start();
    onProgress(0, total);
    // The queued call runs after showEvent returns, from the event loop.
    if (total <= 0) {
        // No worker would ever report the end.
        QMetaObject::invokeMethod(
            this, [this] { onFinished(0, 0); }, Qt::QueuedConnection);
    }
}

void MCorvelGenerateAdditionalQuestionsDialog::reject() {}

void MCorvelGenerateAdditionalQuestionsDialog::onProgress(int done, int total)
{
    // Shows the question being made, one past those done and capped at the total. Done 2 of 5
    // shows "#3 of 5", done 5 of 5 shows "#5 of 5", and 0 of 0 shows "#0 of 0".
    int shown = std::min(done + 1, total);
    if (shown <= 0)
        shown = 0;
    m_status->setText(tr("Generating additional question #%1 of %2...").arg(shown).arg(total));
    m_progressBar->setMaximum(total);
    m_progressBar->setValue(done);
}

void MCorvelGenerateAdditionalQuestionsDialog::onFinished(int made, int total)
{
    // Also taken when nothing was wanted (0 of 0).
    if (made >= total) {
        accept();
        return;
    }
    // Updates the bar to the final count before the nested dialog opens.
    onProgress(made, total);
    MCorvelGenerateAdditionalFailedDlg failed(this);
    failed.setNumGenerated(made, total);
    failed.setWarnings(m_controller ? m_controller->missingReport() : QStringList());
    const int result = failed.exec();
    if (result == MCorvelGenerateAdditionalFailedDlg::kKeepTrying) {
        // The dialog stays open and waits for the controller's next finished signal.
        if (m_controller)
            m_controller->retry();
    } else if (result == 1) {
        accept();
    } else {
        // done(0) is used because reject is left empty.
        done(0);
    }
}

bool generateAdditionalQuestions(const QList<MExportedQuestionSet*>& sets,
                                 QHash<QByteArray, QList<int>>& questionKeys,
                                 bool differentQuestions, bool additionalQuestions,
                                 QWidget* parent)
{
    auto controller = std::make_unique<MCorvelGenerateAdditionalQuestionsThreadController>(
        &questionKeys, differentQuestions, additionalQuestions);
    // Sets that cannot generate get no job, so the run may have nothing to do and ends at once.
    for (MExportedQuestionSet* set : sets) {
        if (set->canGenerateAdditional())
            controller->addQuestionSet(set);
    }
    // Kept questions are exported on the workers: their images need the
    // symbols as Unicode characters, as the export of the worksheet had.
    setUnicodeSymbolMode(true);
    int result = 0;
    {
        MCorvelGenerateAdditionalQuestionsDialog dialog(parent);
        dialog.setController(controller.get());
        result = dialog.exec();
    }
    // The controller's destructor stops its workers, so no export is still running when Unicode
    // mode is switched off.
    controller.reset();
    setUnicodeSymbolMode(false);
    // Accepting gives 1; only done(0), after Cancel, gives false.
    return result != 0;
}
