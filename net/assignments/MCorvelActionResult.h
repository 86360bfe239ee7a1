#pragma once

#include <QMetaType>
#include <QString>

// The outcome of one request to the online assignment service.
class MCorvelActionResult
{
public:
    int httpStatus = 0; // 0 until the status is read
    bool error = false;
    QString message;     // empty on success
    QString contentType; // lower case, without parameters
    // The network error (QNetworkReply's code) of a request that got no
    // answer; 0 when it got one or was not sent for another reason.
    int networkError = 0;
    // The proxy host such a request went through; empty when it went
    // direct.
    QString proxyHost;
};

Q_DECLARE_METATYPE(MCorvelActionResult)
