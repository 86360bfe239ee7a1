#pragma once

#include "net/http/MNetworkReplyInfo.h"

#include <QCryptographicHash>
#include <QString>
#include <QWizard>
#include <QWizardPage>

#include <memory>

class MSaveFile;
class MWinUpdateCheckTask;
class MWinUpdateWizard;
class QLabel;
class QNetworkReply;
class QProgressBar;
class QTemporaryDir;

// Opens the product's update web page in the default browser.
void openUpdatePage();

// "Software Update": from a check to an installer saved and verified on
// disk. Started without a task it checks first; with a task that found an
// update it starts downloading at once. The user never goes back. Each page
// shows its whole text, the wizard growing for a long reason or a large font.
class MWinUpdateWizard : public QWizard
{
    Q_OBJECT

public:
    enum PageId { CheckPage = 0, AvailablePage = 1, UpToDatePage = 2, DownloadPage = 3,
                  CannotConnectPage = 4, SuccessPage = 5 };

    // The task is not owned.
    MWinUpdateWizard(QWidget* parent, MWinUpdateCheckTask* task);
    ~MWinUpdateWizard() override;

    // The saved installer's full path; empty unless it was saved whole with
    // the announced size and digest.
    QString installerPath() const { return m_installerPath; }
    // While the installer runs its folder must stay after the wizard; a
    // kept folder that was not used after all is dropped again.
    void keepInstaller(bool keep);

    MWinUpdateCheckTask* task = nullptr;
    // Why the check or the download could not go on, in words for the
    // teacher; the cannot-connect page shows it.
    QString problem;

public slots:
    void disableBackButton();

private:
    friend class MWinUpdateWizardPageDownload;
    // Grows the wizard to show the current page's whole text, at any font.
    void fitToPage();

    QString m_installerPath;
    std::unique_ptr<QTemporaryDir> m_folder;
};

class MWinUpdateWizardPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPage(QWidget* parent = nullptr);
    virtual MWinUpdateWizard* wizard() const;

protected:
    // Moves on unless the wizard was closed meanwhile.
    void moveOn();
};

class MWinUpdateWizardPageCheck : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageCheck(QWidget* parent = nullptr);
    void initializePage() override;
    bool isComplete() const override;
    int nextId() const override { return m_next; }

    QProgressBar* progressBar;

public slots:
    void beginTask();
    void taskFinished();

private:
    MWinUpdateCheckTask* m_task;
    int m_next = MWinUpdateWizard::CannotConnectPage;
};

class MWinUpdateWizardPageUpdateAvailable : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageUpdateAvailable(QWidget* parent = nullptr);
    void initializePage() override;
    int nextId() const override { return MWinUpdateWizard::DownloadPage; }

    QLabel* newVersion;
    QLabel* details;
    QLabel* currentVersion;

public slots:
    void on_details_linkActivated(const QString& link);

protected:
    void showEvent(QShowEvent* event) override;
};

class MWinUpdateWizardPageDownload : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageDownload(QWidget* parent = nullptr);
    ~MWinUpdateWizardPageDownload() override;
    void initializePage() override;
    bool isComplete() const override;
    int nextId() const override { return m_next; }

    QProgressBar* progressBar;
    QLabel* state;
    QLabel* speed;

public slots:
    void beginDownload();
    void stateChanged(MNetworkReplyInfo::State state);
    void downloadProgress(qint64 received, qint64 total);
    void downloadFinished();

private slots:
    void readyRead();

private:
    void drop();

    QNetworkReply* m_reply = nullptr;
    MNetworkReplyInfo* m_info = nullptr;
    int m_next = MWinUpdateWizard::CannotConnectPage;
    std::unique_ptr<MSaveFile> m_file;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    qint64 m_received = 0;
    bool m_broken = false;
};

class MWinUpdateWizardPageSuccess : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageSuccess(QWidget* parent = nullptr);
    void initializePage() override;
    int nextId() const override { return -1; }

    QLabel* label;
    QLabel* label_2;

protected:
    void showEvent(QShowEvent* event) override;
};

class MWinUpdateWizardPageUpToDate : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageUpToDate(QWidget* parent = nullptr);
    int nextId() const override { return -1; }

    QLabel* label;

protected:
    void showEvent(QShowEvent* event) override;
};

class MWinUpdateWizardPageCannotConnect : public MWinUpdateWizardPage
{
    Q_OBJECT

public:
    explicit MWinUpdateWizardPageCannotConnect(QWidget* parent = nullptr);
    void initializePage() override;
    int nextId() const override { return -1; }

    QLabel* knowNothing;
    QLabel* version;
    QLabel* updateAvailable;
    QLabel* reason;

public slots:
    void on_updateAvailable_linkActivated(const QString& link);
    void on_knowNothing_linkActivated(const QString& link);

protected:
    void showEvent(QShowEvent* event) override;
};
