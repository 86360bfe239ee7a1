#pragma once

#include "net/assignments/CorvelBytes.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

// A JSON Web Token made in the test: a header, the given claims and a
// signature the client never checks.
inline QString makeToken(const QByteArray& claimsJson)
{
    return corvel::toBase64Url("{\"alg\":\"HS256\",\"typ\":\"JWT\"}") + "." +
           corvel::toBase64Url(claimsJson) + "." + corvel::toBase64Url("not-checked");
}

inline QString makeTokenExp(qint64 exp)
{
    return makeToken("{\"sub\":\"teacher-claim\",\"exp\":" + QByteArray::number(exp) + "}");
}
