#pragma once

#include "document/widgets/MFixedSizeDialog.h"
#include "net/http/MNetworkReplyInfo.h"

#include <QList>
#include <QNetworkReply>
#include <QSslError>

#include <memory>

class QAuthenticator;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

// The widgets of the download dialog, top to bottom.
struct MDownloaderForm
{
    QVBoxLayout* verticalLayout;
    QLabel* status;
    QProgressBar* progressBar;
    QLabel* details;
    QHBoxLayout* horizontalLayout;
    QPushButton* cancelButton;
    QPushButton* okButton;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// A transfer of a known size on a bar, which counts in ints: large sizes go
// in kilobytes.
void showTransferOnBar(QProgressBar* bar, qint64 done, qint64 total);

// Follows one running reply: what it is doing, a progress bar, the amounts
// and the speed, and at the end "Done" or the error. exec() keeps the event
// loop running and shows the window only once the request has taken longer
// than showDelay, so quick requests never flash a window.
class MDownloader : public MFixedSizeDialog
{
    Q_OBJECT

public:
    // The reply is followed, never deleted; a null reply is not followed.
    MDownloader(QNetworkReply* reply, QWidget* parent);
    ~MDownloader() override;

    // Close by itself at the end: Accepted without an error, else Rejected.
    bool autoClose = true;
    // Milliseconds before the window shows; negative: never.
    int showDelay = 0;

    MDownloaderForm* form() const { return ui.get(); }
    MNetworkReplyInfo& replyInfo() { return m_info; }

public slots:
    int exec() override;

    void replyUploadProgress(qint64 sent, qint64 total);
    void replyDownloadProgress(qint64 received, qint64 total);
    void replyError(QNetworkReply::NetworkError code);
    void replySslErrors(const QList<QSslError>& errors);
    void replyFinished();
    // Offers no credentials: a server or proxy that asks makes the request
    // fail.
    void authenticate(QNetworkReply* reply, QAuthenticator* authenticator);

    void on_cancelButton_clicked();
    void on_okButton_clicked();

private:
    void showProgress(qint64 done, qint64 total, const QString& status);
    int endResult() const;

    std::unique_ptr<MDownloaderForm> ui;
    QNetworkReply* m_reply;
    bool m_finished = false;
    MNetworkReplyInfo m_info;
};
