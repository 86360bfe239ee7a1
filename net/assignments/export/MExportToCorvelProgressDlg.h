#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>

class MExportToCorvelThreadController;
class QLabel;
class QProgressBar;

// "Preparing assignment..." with a bar, while an export that was projected
// to last is still running. It cannot be cancelled: the posting needs the
// whole export. It closes itself at the end of the export.
class MExportToCorvelProgressDlg : public QDialog
{
    Q_OBJECT

public:
    MExportToCorvelProgressDlg(MExportToCorvelThreadController* controller,
                               QWidget* parent = nullptr);
    ~MExportToCorvelProgressDlg() override;

    QLabel* label() const { return m_label; }
    QProgressBar* progressBar() const { return m_progressBar; }

public slots:
    void progress(int done, int total);
    void finished(int done, int total);
    // The end of an export whose signal came before the dialog existed.
    void checkFinished();
    // Escape and the window system cannot close it.
    void reject() override;

private:
    MExportToCorvelThreadController* m_controller;
    QLabel* m_label;
    QProgressBar* m_progressBar;
    QTimer m_timer;
};

// One reading of a running export, in milliseconds.
struct MExportReading
{
    qint64 elapsedMs = 0;
    qint64 remainingMs = 0;
};

// The GUI thread's wait for an export: at least 100 ms from its start, then
// in 50 ms steps while the export is projected to end within 600 ms, for at
// most about 750 ms. True when the export has not been shown to end soon,
// so that the progress dialog is needed (the caller checks whether it has
// ended meanwhile). `read` takes a reading, `sleep` sleeps the thread.
bool waitBeforeExportDialog(const std::function<MExportReading()>& read,
                            const std::function<void(int)>& sleep);

// Waits for the whole export, with the progress dialog over the parent when
// it lasts, then stops drawing symbols as Unicode characters (the posting
// turned that on before the export started). Every set is complete after.
void waitForExport(MExportToCorvelThreadController& controller, QWidget* parent);
