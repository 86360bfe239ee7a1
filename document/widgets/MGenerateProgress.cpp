/*
 * Runs question generation behind a modal progress dialog whose frame carries only a title.
 * Showing the dialog starts the controller once, and queued progress signals update the label and
 * bar. The finished signal either opens the failure dialog for another try, or applies the results
 * and closes. Because reject does nothing, only onFinished ends the progress dialog. runGeneration
 * skips all of this when no question is wanted.
 */
#include "document/widgets/MGenerateProgress.h"

#include "document/MAppContext.h"
#include "document/MGeneratorThreadController.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

MGenerateProgress::MGenerateProgress(MRegenerateThreadController* controller, QWidget* parent,
                                     bool allowRetry)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      m_controller(controller), m_allowRetry(allowRetry), m_label(new QLabel(this)),
      m_bar(new QProgressBar(this))
{
    setWindowTitle(tr("Generating..."));
    resize(304, 64);
    auto* layout = new QVBoxLayout(this);
    m_label->setWordWrap(true);
    m_label->setMinimumWidth(280);
    m_bar->setTextVisible(false);
    m_bar->setValue(0);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The controller emits on worker threads: these arrive queued.
    connect(controller, &MGeneratorThreadController::progress, this,
            &MGenerateProgress::onProgress);
    connect(controller, &MGeneratorThreadController::finished, this,
            &MGenerateProgress::onFinished);
}

MGenerateProgress::~MGenerateProgress() = default;

void MGenerateProgress::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // m_started keeps a later show from starting the controller a second time.
    if (m_started)
        return;
    m_started = true;
    // start() returns the total wanted, so the label reads "#1 of total" before any worker
    // reports.
    onProgress(0, m_controller->start());
}

void MGenerateProgress::onProgress(int done, int total)
{
    // The question in progress is one past those done, capped at the total: done 0 of 5 shows #1,
    // done 5 of 5 shows #5, and a total of 0 shows #0.
    int shown = qMin(done + 1, total);
    if (shown <= 0)
        shown = 0;
    m_label->setText(tr("Generating question #%1 of %2...").arg(shown).arg(total));
    m_bar->setMaximum(total);
    m_bar->setValue(done);
}

void MGenerateProgress::onFinished(int done, int total)
{
    // A failure dialog is open already (its event loop delivers signals).
    if (m_asking)
        return;
    if (m_allowRetry && done < total) {
        // Brings the bar up to the final count before the failure dialog covers it.
        onProgress(done, total);
        MRegenerateFailedDlg failed(this);
        failed.setNumGenerated(done);
        // The flag stays set during the nested exec, so a finished signal arriving meanwhile is
        // dropped by the guard above.
        m_asking = true;
        const int answer = failed.exec();
        m_asking = false;
        if (answer == MRegenerateFailedDlg::kKeepTrying) {
            m_controller->retry();
            // After a retry the progress dialog stays open and waits for the controller's next
            // finished signal.
            return;
        }
    }
    // Reached on a full result, when retries are off, or when the failure dialog returns OK (1) or
    // 0 from being closed.
    m_controller->applyResults();
    QDialog::accept();
}

void MGenerateProgress::reject() {}

MRegenerateFailedDlg::MRegenerateFailedDlg(QWidget* parent)
    : MFixedSizeDialog(parent), m_label(new QLabel(this))
{
    setWindowTitle(tr("Possibilities Exhausted"));
    resize(409, 113);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Retry | QDialogButtonBox::Ok, Qt::Horizontal, this);
    m_retry = buttons->button(QDialogButtonBox::Retry);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_retry->setText(tr("Keep trying..."));
    const int margin =
        m_retry->style() ? m_retry->style()->pixelMetric(QStyle::PM_ButtonMargin) : 6;
    // Widens "Keep trying..." by four button margins past its hint, using 6 pixels when the button
    // has no style.
    m_retry->setMinimumWidth(m_retry->sizeHint().width() + 4 * margin);
    layout->addWidget(m_label);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::clicked, this, &MRegenerateFailedDlg::buttonClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

MRegenerateFailedDlg::~MRegenerateFailedDlg() = default;

void MRegenerateFailedDlg::setNumGenerated(int n)
{
    m_label->setText(tr("Only %n unique question(s) could be generated.", nullptr, n) +
                     QStringLiteral("\n\n") +
                     tr("This must be near the theoretical maximum for the selected options.  To "
                        "generate more questions, relax the options or keep trying."));
}

void MRegenerateFailedDlg::buttonClicked(QAbstractButton* button)
{
    if (button == m_retry)
        done(kKeepTrying);
    else if (button == m_ok)
        done(1);
}

void MRegenerateFailedDlg::accept() {}

void runGeneration(MRegenerateThreadController& controller, bool allowRetry)
{
    if (controller.totalWanted() <= 0)
        return;
    MGenerateProgress progress(&controller, appContext().mainWindow(), allowRetry);
    progress.exec();
}
