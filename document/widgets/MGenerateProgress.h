#pragma once

#include "document/widgets/MFixedSizeDialog.h"

#include <QDialog>

class MRegenerateThreadController;
class QAbstractButton;
class QLabel;
class QProgressBar;
class QPushButton;

// The modal dialog shown while questions are made on the thread pool. It
// starts the controller when it is shown, follows its signals, and closes
// once generation has ended; when fewer questions than wanted were made and
// retries are allowed it asks whether to keep trying. It cannot be closed
// from its frame or with Escape: only the controller's end closes it.
class MGenerateProgress : public QDialog
{
    Q_OBJECT

public:
    // The controller is not owned; it outlives the dialog.
    MGenerateProgress(MRegenerateThreadController* controller, QWidget* parent, bool allowRetry);
    ~MGenerateProgress() override;

    QLabel* label() const { return m_label; }
    QProgressBar* progressBar() const { return m_bar; }

public slots:
    // "Generating question #n of total..." with n = min(done + 1, total).
    void onProgress(int done, int total);
    // Offers to keep trying when allowed and short; otherwise gives the
    // results to the sets and closes.
    void onFinished(int done, int total);
    // Does nothing: generation cannot be cancelled.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    MRegenerateThreadController* m_controller;
    bool m_allowRetry;
    bool m_started = false;
    bool m_asking = false;
    QLabel* m_label;
    QProgressBar* m_bar;
};

// "Possibilities Exhausted": how many unique questions could be made, with
// "Keep trying..." (result 56) and OK (result 1); closing it gives 0.
class MRegenerateFailedDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    static constexpr int kKeepTrying = 56;

    explicit MRegenerateFailedDlg(QWidget* parent = nullptr);
    ~MRegenerateFailedDlg() override;

    QLabel* label() const { return m_label; }
    QPushButton* retryButton() const { return m_retry; }
    QPushButton* okButton() const { return m_ok; }

public slots:
    void setNumGenerated(int n);
    void buttonClicked(QAbstractButton* button);
    // Does nothing: the dialog ends through its buttons.
    void accept() override;

private:
    QLabel* m_label;
    QPushButton* m_retry;
    QPushButton* m_ok;
};

// Runs the controller's generation behind a modal progress dialog over the
// main window, when it wants any question; the sets have their results
// afterwards.
void runGeneration(MRegenerateThreadController& controller, bool allowRetry);
