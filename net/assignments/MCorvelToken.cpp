/*
 * Reads a sign-in token's expiry and turns the time left into a refresh delay. readWebTokenExpiry
 * splits the token on dots, decodes the second part from base64url, parses it as a JSON object and
 * checks its exp claim. It wipes the decoded payload right after parsing. refreshDelayMs depends
 * only on the seconds it is given.
 */
#include "net/assignments/MCorvelToken.h"

#include "net/assignments/CorvelBytes.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <cmath>

namespace {

// Names a JSON value's type for the log without showing the value itself.
const char* kindOf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return "null";
    case QJsonValue::Bool:
        return "bool";
    case QJsonValue::Double:
        return "number";
    case QJsonValue::String:
        return "string";
    case QJsonValue::Array:
        return "array";
    case QJsonValue::Object:
        return "object";
    default:
        return "undefined";
    }
}

MCorvelTokenExpiry failure(const QString& text)
{
    MCorvelTokenExpiry result;
    result.error = text;
    return result;
}

} // namespace

MCorvelTokenExpiry readWebTokenExpiry(const QString& token)
{
    // Empty parts are kept, so "a..c" still counts three parts. More than three also pass, and
    // only the second part is read.
    const QStringList parts = token.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() < 3)
        return failure(QStringLiteral("Token has unexpected format, %1 part(s)").arg(parts.size()));

    QByteArray payload = corvel::fromBase64Url(parts.at(1));
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(payload, &parseError);
    const int payloadSize = payload.size();
    // The size is kept for the error text before the bytes are wiped.
    corvel::wipeBytes(payload);
    if (!document.isObject())
        return failure(
            QStringLiteral("token payload not a JSON object (%1 bytes)").arg(payloadSize));

    const QJsonObject claims = document.object();
    if (!claims.contains(QLatin1String("exp")))
        return failure(QStringLiteral("token has no exp"));
    const QJsonValue exp = claims.value(QLatin1String("exp"));
    // Whole seconds up to 2^53, the largest whole number a JSON reader keeps
    // exactly; times 1000 it still fits 64 bits.
    constexpr double kMaxExp = 9007199254740992.0;
    const double seconds = exp.toDouble(-1.0);
    // exp must be a JSON number that is whole, finite and between 0 and 2^53. A string such as
    // "123" fails and is reported as "string".
    if (!exp.isDouble() || !std::isfinite(seconds) || std::floor(seconds) != seconds ||
        seconds < 0 || seconds > kMaxExp)
        return failure(QStringLiteral("token exp not understood (%1)").arg(QLatin1String(kindOf(exp))));

    MCorvelTokenExpiry result;
    result.expiry =
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(seconds) * 1000 - 1000, Qt::UTC);
    if (!result.expiry.isValid())
        return failure(QStringLiteral("token exp not understood (number)"));
    result.ok = true;
    return result;
}

qint64 refreshDelayMs(qint64 secondsLeft)
{
    // Covers an expiry that has already passed as well as none read.
    if (secondsLeft <= 0)
        return -1;
    if (secondsLeft > kRefreshLeadSeconds) {
        const qint64 wait = secondsLeft - kRefreshLeadSeconds;
        // A refresh due in under a minute still waits the minute.
        if (wait >= kMaxRefreshDelayMs / 1000)
            return kMaxRefreshDelayMs;
        // For example, 1,500 s left waits 300 s, which is 300,000 ms. With 1,230 s left the wait
        // would be 30 s, so it is raised to 60,000 ms.
        return qMax<qint64>(wait * 1000, 60000);
    }
    // With between 120 and 1,200 s left, the refresh comes in one minute.
    if (secondsLeft >= 120)
        return 60000;
    // Under two minutes left, the wait is half the time left: 90 s left gives 45,000 ms.
    return secondsLeft * 500;
}
