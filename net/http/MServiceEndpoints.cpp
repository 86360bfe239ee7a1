/*
 * Keeps one endpoint per service, starting at the defaults in the table of keys and defaults and
 * replaced from settings only by values that pass the bare host name check. An endpoint builds
 * https URLs on its host and port and tells whether an address belongs to it.
 */
#include "net/http/MServiceEndpoints.h"

#include <QRegularExpression>
#include <QSettings>

namespace {

struct ServiceRow
{
    const char* key;
    const char* defaultHost;
};

// Indexed by Service value, so the rows must stay in the enum's order.
const ServiceRow kServices[MServiceEndpoints::ServiceCount] = {
    {"WebHost", "worksheets.example.org"},
    {"DownloadHost", "download.worksheets.example.org"},
};

} // namespace

QUrl MServiceEndpoint::url(const QString& path) const
{
    QUrl result;
    result.setScheme(QStringLiteral("https"));
    result.setHost(host);
    // A port of 0 or -1 is left out, so the scheme's own applies.
    if (port > 0)
        result.setPort(port);
    // "files" and "/files" both become the path "/files".
    result.setPath(path.startsWith('/') ? path : '/' + path);
    return result;
}

bool MServiceEndpoint::owns(const QUrl& url) const
{
    return url.isValid() && url.scheme() == QLatin1String("https") &&
           url.host().compare(host, Qt::CaseInsensitive) == 0 && url.port(-1) == port &&
           url.userInfo().isEmpty();
}

MServiceEndpoints::MServiceEndpoints()
{
    for (int i = 0; i < ServiceCount; ++i)
        m_endpoints[i].host = defaultHost(Service(i));
}

void MServiceEndpoints::load()
{
    QSettings settings;
    load(settings);
}

void MServiceEndpoints::load(QSettings& settings)
{
    settings.beginGroup(QStringLiteral("Services"));
    for (int i = 0; i < ServiceCount; ++i) {
        const QString value = settings.value(settingsKey(Service(i))).toString().trimmed();
        MServiceEndpoint endpoint;
        // Host names are stored lower-cased; the port always stays -1 after a load.
        endpoint.host = isBareHostName(value) ? value.toLower() : defaultHost(Service(i));
        m_endpoints[i] = endpoint;
    }
    settings.endGroup();
}

void MServiceEndpoints::setEndpoint(Service service, const MServiceEndpoint& endpoint)
{
    // Values outside the table are ignored.
    if (service >= 0 && service < ServiceCount)
        m_endpoints[service] = endpoint;
}

QString MServiceEndpoints::settingsKey(Service service)
{
    return QString::fromLatin1(kServices[service].key);
}

QString MServiceEndpoints::defaultHost(Service service)
{
    return QString::fromLatin1(kServices[service].defaultHost);
}

bool MServiceEndpoints::isBareHostName(const QString& text)
{
    // Dot-separated labels of letters, digits and inner hyphens.
    static const QRegularExpression pattern(QStringLiteral(
        "^(?=.{1,253}$)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
        "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    return pattern.match(text).hasMatch();
}
