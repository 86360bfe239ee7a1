// Where the client meets the program's network context: its owner, its
// access manager and the service's hosts.

#include "net/assignments/MCorvelInterface.h"

#include "net/http/NetContext.h"
#include "net/http/NetworkText.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

const QByteArray kAttachmentName = "corvel-interface";


} // namespace

MCorvelInterface& MCorvelInterface::program()
{
    if (NetContext* context = NetContext::current()) {
        if (auto* client = qobject_cast<MCorvelInterface*>(context->attached(kAttachmentName)))
            return *client;
        auto client = std::make_unique<MCorvelInterface>();
        MCorvelInterface& result = *client;
        context->attach(kAttachmentName, std::move(client));
        return result;
    }
    // Without a network context (a window built in a test) there is still a
    // client; with no manager its requests fail without being sent.
    static MCorvelInterface* detached = new MCorvelInterface;
    return *detached;
}

QNetworkAccessManager* MCorvelInterface::contextManager()
{
    const NetContext* context = NetContext::current();
    return context ? context->manager() : nullptr;
}

int MCorvelInterface::transferTimeout()
{
    const NetContext* context = NetContext::current();
    return context ? context->transferTimeout() : NetContext::kDefaultTransferTimeout;
}

QString MCorvelInterface::networkErrorMessage(QNetworkReply* reply)
{
    return networkErrorText(reply->error());
}

QUrl MCorvelInterface::apiUrl(const QString& path)
{
    return NetContext::currentEndpoints().api().url(path);
}

QUrl MCorvelInterface::signUpUrl()
{
    return NetContext::currentEndpoints().signUp().url(QStringLiteral("/signup"));
}

QUrl MCorvelInterface::homeUrl()
{
    QUrl url = NetContext::currentEndpoints().home().url(QStringLiteral("/"));
    url.setPath(QString());
    return url;
}
