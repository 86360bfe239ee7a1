#pragma once

#include "net/http/MServiceEndpoints.h"
#include "object/MVersion.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QUrl>

// What a feed entry is checked against: the last entry shown, today, this
// program's version and the web host every address must be on.
struct MNotificationFilter
{
    int lastReceivedId = 0;
    QDate today;
    MVersion version;
    MServiceEndpoint web;

    // Today, the running program's version and the current network
    // context's web host.
    static MNotificationFilter current(int lastReceivedId);
};

// One entry of the notifications feed.
struct MNotification
{
    MNotification() { clear(); }
    void clear();

    // The entry is new, current, meant for this product, version and
    // platform, and every address it gives is an https address on the web
    // host whose check code matches.
    bool isWanted(int lastReceivedId) const;
    bool isWanted(const MNotificationFilter& filter) const;
    // The high-resolution picture on a screen of pixel ratio 2 or more, when
    // the entry has one.
    QUrl imageUrlForScreen() const;
    QUrl imageUrlForRatio(qreal devicePixelRatio) const;

    int id;
    QUrl imageUrl;
    QString imageUrlCheckCode;
    QUrl image2xUrl;
    QString image2xUrlCheckCode;
    QUrl clickUrl;
    QString clickUrlCheckCode;
    QDate startDate;
    QDate endDate;
    int productMask;
    MVersion minVersion;
    MVersion maxVersion;
    QString platform;
};

// The first 16 hexadecimal digits (lower case) of the SHA-256 digest of the
// address's display text. It tells whether an address was changed on the
// way, nothing more: anyone can compute it.
QString notificationUrlCheckCode(const QUrl& url);

// Every "Notification" element of the feed, in document order, read up to
// the end or the first XML error (the entries before it are kept, the one
// cut short too). Element names are matched without regard to case.
// The caller bounds the feed's size; the reader keeps no state per level
// of nesting beyond the XML reader's own.
QList<MNotification> readNotificationFeed(const QByteArray& xml);

// The entry to show of those wanted: the smallest ID, the first of equal
// ones; -1 for an empty list.
int chooseNotification(const QList<MNotification>& wanted);
