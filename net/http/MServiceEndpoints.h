#pragma once

#include <QString>
#include <QUrl>

class QSettings;

// One service host: where the program sends its requests. The port is the
// scheme's own (-1) except where tests point a service at their loopback
// server.
struct MServiceEndpoint
{
    QString host;
    int port = -1;

    // "https://host[:port]" with the path set as a path (never parsed as a
    // whole address, so a path cannot change the host).
    QUrl url(const QString& path) const;
    // The address is https on this host and port, with no user information.
    bool owns(const QUrl& url) const;
};

// The hosts of the services, read from the settings group "Services". A
// stored value that is not a bare host name (a scheme, a port, a path, a
// user, blanks) takes the default, so a changed setting can redirect the
// program only to another host, never to another scheme or place.
class MServiceEndpoints
{
public:
    // Adding a service is one value here and one row in the table of keys
    // and defaults in the source file.
    enum Service { Web, Download, ServiceCount };

    // Every service at its default host.
    MServiceEndpoints();

    // Reads the group "Services" of the program's settings store (or of the
    // given one); missing and unusable values take the defaults.
    void load();
    void load(QSettings& settings);

    MServiceEndpoint endpoint(Service service) const { return m_endpoints[service]; }
    void setEndpoint(Service service, const MServiceEndpoint& endpoint);
    MServiceEndpoint web() const { return endpoint(Web); }
    MServiceEndpoint download() const { return endpoint(Download); }

    static QString settingsKey(Service service);
    static QString defaultHost(Service service);
    static bool isBareHostName(const QString& text);

private:
    MServiceEndpoint m_endpoints[ServiceCount];
};
