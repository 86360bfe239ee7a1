/*
 * Turns network results into text for people and reads text replies within a byte limit.
 * readReplyLines accepts only a finished reply and then reads it the same way readDeviceLines
 * reads any device.
 */
#include "net/http/NetworkText.h"

#include <QNetworkReply>

QString networkErrorText(int code)
{
    // Codes that are not listed, including ones Qt may add, fall to the default, which shows the
    // number itself.
    switch (code) {
    case 0: return QStringLiteral("No error");
    case 1: return QStringLiteral("Connection refused");
    // The misspelling is the message's long-standing wording.
    case 2: return QStringLiteral("Remove host closed");
    case 3: return QStringLiteral("Host not found");
    case 4: return QStringLiteral("Timeout");
    case 5: return QStringLiteral("Operation canceled");
    case 6: return QStringLiteral("SSL handshake failed");
    case 7: return QStringLiteral("Temporary network failure");
    case 8: return QStringLiteral("Network session failed");
    case 9: return QStringLiteral("Background request not allowed");
    case 99: return QStringLiteral("Unknown network error");
    case 101: return QStringLiteral("Proxy connection refused");
    case 102: return QStringLiteral("Proxy connection closed");
    case 103: return QStringLiteral("Proxy not found");
    case 104: return QStringLiteral("Proxy timeout");
    case 105: return QStringLiteral("Proxy authentication required");
    case 199: return QStringLiteral("Unknown proxy error");
    case 201: return QStringLiteral("Content access denied");
    case 202: return QStringLiteral("Content operation not permitted");
    case 203: return QStringLiteral("Content not found");
    case 204: return QStringLiteral("Authentication required");
    case 205: return QStringLiteral("Content resend error");
    case 299: return QStringLiteral("Unknown content error");
    case 301: return QStringLiteral("Protocol unknown");
    case 302: return QStringLiteral("Protocol invalid operation");
    case 399: return QStringLiteral("Protocol failure");
    default: return QStringLiteral("Unknown error code (%1)").arg(code);
    }
}

QString byteSizeText(qint64 bytes)
{
    static const char* const units[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
    // Tries the largest unit first and stops at the first one the count reaches. For 1536, 1 EB
    // down to 2 KB are all too large; 1024 fits, so the result is 1536/1024 = "1.5 KB".
    for (int power = 6; power >= 1; --power) {
        // Power 6 gives 1 << 60, which still fits in a qint64. units[power - 1] matches power 1 to
        // "KB" and power 6 to "EB".
        const qint64 unit = qint64(1) << (10 * power);
        if (bytes >= unit)
            return QStringLiteral("%1 %2")
                .arg(double(bytes) / double(unit), 0, 'f', 1)
                .arg(QLatin1String(units[power - 1]));
    }
    return QStringLiteral("%1 B").arg(bytes);
}

bool isHttpOk(QNetworkReply* reply)
{
    if (!reply || reply->error() != QNetworkReply::NoError)
        return false;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A reply without an HTTP status, as from a non-HTTP scheme, is not OK even when it has no
    // network error. Any status other than 200, such as 204, also fails.
    return status.isValid() && status.toInt() == 200;
}

QStringList readReplyLines(QNetworkReply* reply, qint64 maxBytes)
{
    // Lines from a reply still in progress would be partial, so none are returned.
    if (!reply || !reply->isFinished())
        return QStringList();
    return readDeviceLines(reply, maxBytes);
}

QStringList readDeviceLines(QIODevice* device, qint64 maxBytes)
{
    QStringList lines;
    if (!device)
        return lines;
    qint64 total = 0;
    char buffer[2048];
    while (!device->atEnd() && total < maxBytes) {
        // readLine reads at most limit - 1 bytes, so the +1 lets exactly the remaining budget be
        // read. With maxBytes 100 and total 0, the limit is 101 and at most 100 bytes are read.
        // Within the 2048-byte buffer, one line is at most 2047 bytes.
        const qint64 limit = qMin<qint64>(sizeof buffer, maxBytes - total + 1);
        const qint64 n = device->readLine(buffer, limit);
        // A read error, or no progress on a device not yet at its end, must end the loop, or it
        // would spin forever.
        if (n <= 0)
            break;
        total += n;
        QString line = QString::fromLatin1(buffer, int(n));
        // Removes every trailing CR and LF, so both "\r\n" and a lone "\n" come off.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        lines.append(line);
    }
    return lines;
}
