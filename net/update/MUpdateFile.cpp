/*
 * Parses and checks the signed update file. read() takes the version and the two paths from the
 * first three lines. It then scans the remaining lines for exactly one digest and one size. The
 * record is accepted only when the chosen path and the saved file name also pass the
 * installer-path and installer-name patterns. installerUrl() repeats the path check before
 * building an address on a service host.
 */
#include "net/update/MUpdateFile.h"

#include "net/http/MServiceEndpoints.h"
#include "net/http/NetworkText.h"

#include <QBuffer>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

void setReason(QString* reason, const char* text)
{
    if (reason)
        *reason = QString::fromLatin1(text);
}

} // namespace

bool MUpdateFile::isInstallerPath(const QString& path)
{
    // A rooted path of 1 to 200 allowed characters ending in ".msi". "/files/setup-2.1.msi"
    // passes; "/a//b.msi" and "/a/../b.msi" fail the extra checks, and blanks or "?" fail the
    // pattern.
    static const QRegularExpression pattern(QStringLiteral("^/[A-Za-z0-9._/-]{1,200}\\.msi$"));
    return pattern.match(path).hasMatch() && !path.contains(QLatin1String("//")) &&
           !path.contains(QLatin1String(".."));
}

bool MUpdateFile::isInstallerName(const QString& name)
{
    // The first character may not be a dot, so ".x.msi" is rejected while "x.msi" passes.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]{0,200}\\.msi$"));
    return pattern.match(name).hasMatch();
}

bool MUpdateFile::read(const QByteArray& bytes, QString* reason)
{
    // QBuffer needs a non-const array to read from, hence the copy.
    QByteArray copy(bytes);
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return read(readDeviceLines(&buffer, bytes.size() + 1), reason);
}

bool MUpdateFile::read(const QStringList& lines, QString* reason)
{
    *this = MUpdateFile();
    // The record was just reset, so nothing from an earlier read survives. A first line that does
    // not parse leaves a zero version, which the check below rejects.
    if (!lines.isEmpty() && !version.parse(CString(lines[0])))
        version = MVersion();
    mainPath = lines.value(1);
    downloadPath = lines.value(2);
    // Only one of the two paths needs 5 or more characters.
    if (version.isZero() || (mainPath.size() < 5 && downloadPath.size() < 5)) {
        setReason(reason, "no version or no installer path");
        return false;
    }

    bool hasDigest = false;
    bool hasSize = false;
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    // At most 12 digits, so toLongLong cannot overflow before the range check below.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,12}$"));
    // Lines from the fourth on that start with neither key are ignored.
    for (int i = 3; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QLatin1String("sha256="))) {
            const QString value = line.mid(7);
            if (hasDigest || !hex.match(value).hasMatch()) {
                setReason(reason, "a malformed or repeated digest");
                return false;
            }
            sha256 = QByteArray::fromHex(value.toLatin1());
            hasDigest = true;
        } else if (line.startsWith(QLatin1String("size="))) {
            const QString value = line.mid(5);
            if (hasSize || !digits.match(value).hasMatch()) {
                setReason(reason, "a malformed or repeated size");
                return false;
            }
            size = value.toLongLong();
            hasSize = true;
        }
    }
    if (!hasDigest || !hasSize) {
        setReason(reason, "no installer digest or size");
        return false;
    }
    // kMaxInstallerSize is 4 << 30, which is 4294967296 bytes.
    if (size <= 0 || size > kMaxInstallerSize) {
        setReason(reason, "an installer size out of range");
        return false;
    }
    if (!isInstallerPath(chosenPath())) {
        setReason(reason, "not a plain installer path");
        return false;
    }
    if (installerFileName().isEmpty()) {
        setReason(reason, "not a plain installer name");
        return false;
    }
    return true;
}

QUrl MUpdateFile::installerUrl(const MServiceEndpoint& host) const
{
    const QString path = chosenPath();
    if (!isInstallerPath(path))
        return QUrl();
    const QUrl url = host.url(path);
    // host.url() must keep the path exactly as given, and the endpoint must own the result;
    // otherwise the address is refused.
    if (!host.owns(url) || url.path() != path)
        return QUrl();
    return url;
}

QString MUpdateFile::installerFileName() const
{
    const QString name = QFileInfo(mainPath.isEmpty() ? downloadPath : mainPath).fileName();
    return isInstallerName(name) ? name : QString();
}
