#pragma once

#include "net/assignments/MCorvelAccount.h"
#include "net/assignments/MCorvelActionResult.h"
#include "net/assignments/MCorvelCourse.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class MProxyCheck;
class QNetworkAccessManager;
class QNetworkReply;
struct MSecretResult;

// The program's one client of the online assignment service: a REST
// service over https that takes and gives JSON. Every operation sends its
// request and returns; a slot reads the reply and reports through a signal.
//
// Every reply is outside input: only a 200 or 201 of type
// "application/json", at most 1 MB (a longer one is cut off) and of the
// shape the operation expects counts; redirects are never followed.
// Anything else reaches the result (and the log) as "Unexpected reply from
// the service", an HTTP status or a network error.
//
// The sign-in state: the token (a JSON Web Token, of which only "exp" is
// read), its expiry one second before "exp", and a timer that refreshes it
// 20 minutes before the expiry. Between runs the token rests in the secret
// store ("corvel-token"), never in the settings; the last e-mail address
// stays in the settings ("Corvel/email") when the teacher wants it kept.
class MCorvelInterface : public QObject
{
    Q_OBJECT

public:
    // The request kinds; the index selects the path.
    enum Request
    {
        kQueryImages = 0,
        kUploadImages = 1,
        kPostAssignment = 2,
        kSignIn = 3,
        kRefreshToken = 4,
        kCourseList = 5,
        kAddCourse = 6,
        kRequestCount = 7
    };

    // Replies larger than this are cut off and refused.
    static constexpr qint64 kMaxReplyBytes = 1024 * 1024;
    // The secret store's name for the token.
    static const char* const kTokenSecret;

    explicit MCorvelInterface(QObject* parent = nullptr);
    ~MCorvelInterface() override;

    // The program's one client, held by the current network context (a
    // client of its own when there is none, whose requests fail unsent).
    static MCorvelInterface& program();

    // The manager every request goes through; the program's by default.
    void setNetworkAccessManager(QNetworkAccessManager* manager) { m_manager = manager; }
    // The service's addresses: https on the "ApiHost", "SignUpHost" and
    // "HomeHost" of the "Services" settings.
    static QUrl apiUrl(const QString& path);
    static QUrl signUpUrl();
    static QUrl homeUrl();

    // --- sign-in state ---
    // Connects the refresh timer and reloads the stored session.
    void initialize();
    bool isSignedIn() const;
    // Runs the sign-in dialog over the main window; true when accepted.
    bool showSignInDialog();
    void signOut();
    // At program close: the token to the secret store (unless the teacher
    // signs out at close), the address to the settings (when remembered).
    void saveSession();
    // After the preferences dialog changed one of the two sign-in choices.
    void applyPreferences();
    // Ends a sign-in still under way (its proxy check or its request) at
    // once; its reply counts as failed.
    void abortSignIn();

    // --- the seven operations ---
    void queryImages(const QList<QByteArray>& hashes);
    // Each image's gzipped SVG under its hash; the bytes are copied into
    // the request.
    void uploadImages(const QHash<QByteArray, QByteArray>& gzippedImages);
    // Signed with the service's shared values; without them nothing is
    // sent and the result says the service is not configured.
    void postAssignment(const QJsonObject& assignment, const QByteArray& documentBytes);
    // Through a proxy, the proxy is tried first (MProxyCheck): one that
    // fails ends the sign-in at once with what it did and is never sent
    // the password.
    void signIn(const QString& email, const QString& password);
    void updateCourseList();
    void addCourse(const QString& title, const QDate& start, const QString& cloneFrom,
                   int numSemesters);

    // --- the wire ---
    QNetworkRequest createRequest(int index) const;
    QString userAgent() const;
    static QString requestPath(int index);
    QJsonObject appInfoJson() const;
    // Reads a finished reply of the given request kind into the document.
    MCorvelActionResult readReply(QNetworkReply* reply, QJsonDocument& document, int index) const;
    static QString unexpectedReplyText();

    // --- state, for the dialogs and the tests ---
    const QString& token() const { return m_token; }
    const QString& email() const { return m_email; }
    const QDateTime& expiry() const { return m_expiry; }
    const MCorvelAccount& account() const { return m_account; }
    MCorvelCourseList& courseList() { return m_courseList; }
    const QTimer& refreshTimer() const { return m_refreshTimer; }
    bool signInUnderWay() const { return !m_signInReply.isNull() || !m_signInCheck.isNull(); }
    // How the latest sign-in ended, for the dialog's words: the error of
    // its reply, or no error when the reply's token could not be used.
    const MCorvelActionResult& lastSignInResult() const { return m_lastSignInResult; }
    // The body of the sign-in request under way, shared with the network
    // layer; wiped once the reply has finished or was aborted.
    const QByteArray& signInBody() const { return m_signInBody; }
    // The stored session has been asked of the secret store and has not
    // answered yet.
    bool sessionLoading() const { return m_sessionLoading; }
    bool refreshInFlight() const { return !m_refreshReply.isNull(); }

signals:
    void doneQueryImages(MCorvelActionResult result, QByteArrayList neededHashes);
    void doneUploadImages(MCorvelActionResult result);
    void donePostAssignment(MCorvelActionResult result);
    void doneSignIn(bool success);
    void signedIn();
    void signedOut();
    void doneUpdateCourseList(bool success);
    void doneAddCourse(bool success);

public slots:
    void replyFinishedQueryImages();
    void replyFinishedUploadImages();
    void replyFinishedPostAssignment();
    void replyFinishedSignIn();
    void replyFinishedRefreshToken();
    void jwtRefreshTriggered();
    void replyFinishedUpdateCourseList();
    void replyFinishedAddCourse();

private:
    friend class MCorvelInterfaceTest;

    bool parseWebToken();
    void armRefreshTimer();
    void clearSession();
    // Asks the secret store for the stored token; applied when it answers.
    void loadSession();
    void sessionLoaded(const MSecretResult& stored);
    // Removes the stored token, without waiting for the store.
    void forgetStoredToken();
    void releaseSignInBody();
    // Sends the sign-in request with the body prepared by signIn.
    void sendSignIn(const QNetworkRequest& request);
    void proxyCheckFailed(int networkError);
    static void eraseSettingsKey(const QString& key);
    qint64 secondsLeft() const;
    // The retry rule of a refresh that brought no usable token.
    void refreshFailed();

    // The given manager, else the network context's; null when neither.
    QNetworkAccessManager* manager() const;
    static QNetworkAccessManager* contextManager();
    static int transferTimeout();
    static QString networkErrorMessage(QNetworkReply* reply);
    // Sends; the reply is watched for its size and connected to the slot.
    QNetworkReply* send(int index, const QNetworkRequest& request, const QByteArray* body,
                        const char* slot);
    QNetworkReply* sendMultipart(int index, const QNetworkRequest& request,
                                 class QHttpMultiPart* parts, const char* slot);
    void watch(QNetworkReply* reply, const char* slot);
    // Reports a request that could not be sent, on the next turn of the
    // event loop like a reply.
    void failLater(int index, const QString& message, int networkError = 0);
    void log(const char* where, const QString& message) const;

    MCorvelAccount m_account;
    MCorvelCourseList m_courseList;
    QString m_token;
    QString m_email;
    QDateTime m_expiry;
    QTimer m_refreshTimer;
    QNetworkAccessManager* m_manager = nullptr;
    QPointer<QNetworkReply> m_signInReply;
    QPointer<MProxyCheck> m_signInCheck;
    // The proxy host of the sign-in under way; empty when it goes direct.
    QString m_signInProxyHost;
    QPointer<QNetworkReply> m_refreshReply;
    MCorvelActionResult m_lastSignInResult;
    QByteArray m_signInBody;
    bool m_initialized = false;
    bool m_sessionLoading = false;
};
