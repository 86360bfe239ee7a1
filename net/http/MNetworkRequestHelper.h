#pragma once

#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVector>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// Builds and sends one GET or form POST. Callers make one per request, as a
// local object; the reply it returns is the manager's and outlives it.
//
// Requests go out over https only, with the certificate checks on, without
// following redirections, with a transfer time-out, an overall deadline and a
// cap on the reply's size: a request whose URL
// is not https (or that finds no TLS support) is not sent at all.
class MNetworkRequestHelper : public QObject
{
    Q_OBJECT

public:
    explicit MNetworkRequestHelper(QNetworkAccessManager* manager);
    ~MNetworkRequestHelper() override;

    QUrl url;
    QString userAgent;
    // Milliseconds without progress before the reply fails with a time-out;
    // the current network context's value at construction.
    int transferTimeout;
    // A reply announcing or delivering more bytes is aborted; every request
    // has a cap (MReplyGuard::kDefaultMaxBytes when this is not above 0).
    qint64 maxBytes = 0;
    // The bytes the caller expects back (a download of a known size): the
    // request's overall deadline grows by the time they take at the minimum
    // rate. Every request has the deadline (see MReplyGuard).
    qint64 expectedBytes = 0;

    // Appends a pair; duplicates are kept, in order.
    void addQueryItem(const QString& key, const QString& value);
    // Switches the URL to https when TLS is available. It never falls back:
    // without TLS the URL stays as it is and get and post refuse it.
    bool useHttpsIfPossible();

    // Null when nothing was sent (an empty, invalid or not https URL).
    QNetworkReply* get();
    QNetworkReply* post();

    // The items as "key=value" pairs joined by "&", every character but the
    // unreserved ones percent-encoded ("+" too, which a form decoder would
    // read as a blank).
    QByteArray encodedItems() const;

private:
    bool sendable() const;
    QNetworkRequest request() const;
    QNetworkReply* guarded(QNetworkReply* reply) const;

    QNetworkAccessManager* m_manager;
    QVector<QPair<QString, QString>> m_items;
    bool m_hasQuery = false;
};
