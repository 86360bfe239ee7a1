// Interim wiring until the transport lands (not committed).
#include "net/assignments/MCorvelInterface.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

// Each call returns the same client, made on first use and never deleted.
MCorvelInterface& MCorvelInterface::program()
{
    static MCorvelInterface* client = new MCorvelInterface;
    return *client;
}

// One access manager shared by every caller, made on first use and never deleted.
QNetworkAccessManager& MCorvelInterface::defaultManager()
{
    static QNetworkAccessManager* manager = new QNetworkAccessManager;
    return *manager;
}

// Uses the reply's own error text.
QString MCorvelInterface::networkErrorMessage(QNetworkReply* reply)
{
    return reply->errorString();
}

// path is appended to the fixed base as it stands, so it should begin with a slash.
QUrl MCorvelInterface::apiUrl(const QString& path)
{
    return QUrl(QStringLiteral("https://api.worksheets.example.org") + path);
}

QUrl MCorvelInterface::signUpUrl()
{
    return QUrl(QStringLiteral("https://signup.worksheets.example.org/signup"));
}

QUrl MCorvelInterface::homeUrl()
{
    return QUrl(QStringLiteral("https://online.worksheets.example.org"));
}
