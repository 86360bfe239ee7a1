#pragma once

#include "net/update/MUpdateFile.h"
#include "object/MVersion.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkReply;

// One check for a newer version: fetches the update file and its signature
// from the web host, verifies the signature with the pinned key before
// reading a line, compares the version with the running one, and remembers
// the day of a good check. Nothing in an unsigned or altered file is used.
class MWinUpdateCheckTask : public QObject
{
    Q_OBJECT

public:
    enum Outcome { NotFinished = 0, UpdateAvailable = 1, UpToDate = 2, Cancelled = 3, Failed = 4 };
    Q_ENUM(Outcome)

    // The most the update file and its signature may hold.
    static constexpr qint64 kMaxFileSize = 4096;
    static constexpr qint64 kMaxSignatureSize = 1024;

    explicit MWinUpdateCheckTask(QObject* parent);
    ~MWinUpdateCheckTask() override;

    // Sends the request; called once per task.
    void begin();
    // Where the installer comes from: the download host when line 3 is a
    // path, else the web host; empty before a usable file was read.
    QUrl downloadUrl() const;

    Outcome outcome = NotFinished;
    MVersion latestVersion;
    QString mainPath;
    QString downloadPath;
    // The whole file as read, with the installer's digest and size.
    MUpdateFile file;
    // Why a failed check failed, in words for the teacher; empty otherwise.
    QString problem;

    // "Updater for <name> (v<version>)".
    static QString userAgent(const QString& phrase);
    // Why a finished request to the update server brought nothing usable,
    // in words for the teacher (a reply that answered 200 but was cut off
    // is unusable information, not a connection problem).
    static QString replyProblem(QNetworkReply* reply);
    // The same for the log, in the network's terms: the HTTP status (and a
    // redirection's target), the limit that cut the reply off, or the
    // network's error.
    static CString replyCause(QNetworkReply* reply);
    static QString unusableText();

signals:
    void updateAvailable();
    void finished(MWinUpdateCheckTask::Outcome outcome);

public slots:
    void cancel();
    void requestFinished();

private slots:
    void signatureFinished();

private:
    QNetworkReply* send(const QString& path, qint64 maxSize);
    void finish(Outcome outcome);
    void failed(const char* why, const QString& problemText = unusableText());

    bool m_cancelled = false;
    bool m_usable = false;
    std::unique_ptr<QNetworkReply> m_reply;
    std::unique_ptr<QNetworkReply> m_signatureReply;
    QByteArray m_bytes;
};
