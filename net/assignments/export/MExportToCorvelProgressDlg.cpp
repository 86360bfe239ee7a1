/*
 * Keeps the GUI thread waiting until a background export ends. waitForExport first waits briefly
 * through waitBeforeExportDialog, which judges from elapsed and remaining readings whether the
 * export will end soon. Only when it will not does waitForExport show the modal dialog. The dialog
 * follows the controller's signals and polls isFinished every 100 ms, and it closes only by
 * accept.
 */
#include "net/assignments/export/MExportToCorvelProgressDlg.h"

#include "document/MAppContext.h"
#include "document/ProgramInfo.h"
#include "net/assignments/export/MExportToCorvelThreadController.h"
#include "util/core/MathFonts.h"

#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>

MExportToCorvelProgressDlg::MExportToCorvelProgressDlg(
    MExportToCorvelThreadController* controller, QWidget* parent)
    : QDialog(parent),
      m_controller(controller),
      m_label(new QLabel(this)),
      m_progressBar(new QProgressBar(this))
{
    setObjectName("MExportToCorvelProgressDlg");
    setWindowTitle(appContext().programInfo().displayNameText());
    resize(298, 58);
    // A title bar without buttons.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName("verticalLayout");
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_label->setObjectName("label");
    m_label->setMinimumSize(280, 0);
    m_label->setText(tr("Preparing assignment..."));
    layout->addWidget(m_label);
    m_progressBar->setObjectName("progressBar");
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    layout->addWidget(m_progressBar);

    connect(controller, &MExportToCorvelThreadController::progress, this,
            &MExportToCorvelProgressDlg::progress);
    connect(controller, &MExportToCorvelThreadController::finished, this,
            &MExportToCorvelProgressDlg::finished);
    connect(&m_timer, &QTimer::timeout, this, &MExportToCorvelProgressDlg::checkFinished);
    m_timer.start(100);
}

MExportToCorvelProgressDlg::~MExportToCorvelProgressDlg() = default;

void MExportToCorvelProgressDlg::progress(int done, int total)
{
    // The maximum is set first because QProgressBar ignores a value outside its range, so 7 done
    // against an old maximum of 5 would be dropped.
    m_progressBar->setMaximum(total);
    m_progressBar->setValue(done);
}

void MExportToCorvelProgressDlg::finished(int done, int total)
{
    progress(done, total);
    accept();
}

void MExportToCorvelProgressDlg::checkFinished()
{
    if (m_controller->isFinished())
        accept();
}

void MExportToCorvelProgressDlg::reject() {}

bool waitBeforeExportDialog(const std::function<MExportReading()>& read,
                            const std::function<void(int)>& sleep)
{
    MExportReading reading = read();
    // Before 90 ms the first reading says little: sleep up to the 100 ms mark and read again.
    if (reading.elapsedMs < 90) {
        sleep(static_cast<int>(100 - reading.elapsedMs));
        reading = read();
    }
    qint64 remaining = reading.remainingMs;
    qint64 elapsed = reading.elapsedMs;
    const qint64 projected = remaining + elapsed;
    qint64 current = projected;
    // Remaining reaches 0 only once the export is done, because a running export estimates at
    // least 1 ms; no dialog is needed.
    if (remaining <= 0)
        return false;
    // Example: elapsed 100 and remaining 300 project 400 ms. If 50 ms later the reading is 150 and
    // 600, current is 750, which is 350 over the projection, so the wait ends and true asks for
    // the dialog. Before any job is done remaining is 1000, so this loop never runs.
    while (elapsed < 750 && current < 600) {
        sleep(50);
        reading = read();
        remaining = reading.remainingMs;
        elapsed = reading.elapsedMs;
        current = remaining + elapsed;
        if (current - projected > 100 || remaining <= 0)
            break;
    }
    return remaining > 0;
}

void waitForExport(MExportToCorvelThreadController& controller, QWidget* parent)
{
    waitBeforeExportDialog(
        [&controller] {
            MExportReading reading;
            // Remaining first: elapsed then includes the time of the reading.
            reading.remainingMs = controller.remainingMs();
            reading.elapsedMs = controller.elapsedMs();
            return reading;
        },
        [](int ms) { QThread::msleep(static_cast<unsigned long>(std::max(ms, 0))); });
    // The export may have ended since the last reading; exec blocks in a nested event loop until
    // the dialog accepts.
    if (!controller.isFinished()) {
        MExportToCorvelProgressDlg dialog(&controller, parent);
        dialog.exec();
    }
    setUnicodeSymbolMode(false);
}
