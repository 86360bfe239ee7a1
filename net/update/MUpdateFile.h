#pragma once

#include "object/MVersion.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

struct MServiceEndpoint;

// The update file: the newest version, the installer's path on the web
// host and on the download host (the three lines older programs read), then
// "sha256=<64 hex digits>" and "size=<bytes>" of the installer. Read only
// after its signature has been checked, and still read as outside input.
struct MUpdateFile
{
    MVersion version;
    QString mainPath;
    QString downloadPath;
    QByteArray sha256; // 32 bytes once read
    qint64 size = -1;

    // The largest installer the program accepts.
    static constexpr qint64 kMaxInstallerSize = qint64(4) << 30;

    // Fills the record from the file's lines; false with the reason when the
    // file is unusable (no version, no path of 5 or more characters, no or a
    // malformed digest or size, a path or file name that is not a plain
    // installer path).
    bool read(const QStringList& lines, QString* reason = nullptr);
    // The same from the file's bytes, line by line as the network reader
    // splits them.
    bool read(const QByteArray& bytes, QString* reason = nullptr);

    // The path the installer comes from: line 3 when it has 5 or more
    // characters (the download host), else line 2 (the web host).
    bool fromDownloadHost() const { return downloadPath.size() >= 5; }
    QString chosenPath() const { return fromDownloadHost() ? downloadPath : mainPath; }
    // The installer's address on the given host, or an empty URL when the
    // chosen path is not a plain installer path.
    QUrl installerUrl(const MServiceEndpoint& host) const;
    // The name the installer is saved under: line 2's file name, line 3's
    // when line 2 is empty; empty when it is not a plain installer name.
    QString installerFileName() const;

    static bool isInstallerPath(const QString& path);
    static bool isInstallerName(const QString& name);
};
