/*
 * Reads the shared signature values from the settings store and signs request bodies with
 * HMAC-SHA-256 over the data followed by the suffix. It also converts base64url, wipes secret
 * buffers, and steps a table-driven CRC-32. Each signing call reads the settings again and wipes
 * its own copies before returning, so no secret is held between calls.
 */
#include "net/assignments/CorvelBytes.h"

#include "net/secrets/SecretWipe.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QSettings>

#include <array>

namespace corvel {

namespace {

// Empty on any failure: no setting, a text outside base64url, or a decoded length other than
// `length`. Callers treat empty as not configured.
QByteArray readSetting(const char* key, int length)
{
    const QSettings settings;
    const QVariant value = settings.value(QLatin1String(key));
    if (!value.isValid())
        return QByteArray();
    QByteArray bytes = fromBase64Url(value.toString());
    if (bytes.size() != length) {
        // The wrong-length bytes may still be secret material, so they are wiped before being
        // dropped.
        wipeBytes(bytes);
        return QByteArray();
    }
    return bytes;
}

const std::array<quint32, 256>& crcTable()
{
    // Built once on first use; C++ makes the initialisation of this function-local static
    // thread-safe.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

} // namespace

QString notConfiguredText()
{
    return QCoreApplication::translate("MCorvelInterface", "The online service is not configured");
}

bool signatureConfigured()
{
    QByteArray key = readSetting(kSignatureKeySetting, kSignatureKeyLength);
    QByteArray suffix = readSetting(kSignatureSuffixSetting, kSignatureSuffixLength);
    const bool ok = !key.isEmpty() && !suffix.isEmpty();
    wipeBytes(key);
    wipeBytes(suffix);
    return ok;
}

QByteArray signRequestBody(const QByteArray& data)
{
    QByteArray key = readSetting(kSignatureKeySetting, kSignatureKeyLength);
    QByteArray suffix = readSetting(kSignatureSuffixSetting, kSignatureSuffixLength);
    QByteArray result;
    if (!key.isEmpty() && !suffix.isEmpty()) {
        QMessageAuthenticationCode mac(QCryptographicHash::Sha256, key);
        // Data first, then the suffix; this order is part of the signature.
        mac.addData(data);
        mac.addData(suffix);
        result = mac.result();
    }
    // Wiped on both paths, whether or not anything was signed.
    wipeBytes(key);
    wipeBytes(suffix);
    return result;
}

QString toBase64Url(const QByteArray& bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray fromBase64Url(const QString& text)
{
    // The toolkit's decoder skips characters outside the alphabet; a text
    // with any of them is not base64url at all.
    for (const QChar c : text) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                        (u >= '0' && u <= '9') || u == '-' || u == '_' || u == '=';
        if (!ok)
            return QByteArray();
    }
    return QByteArray::fromBase64(text.toLatin1(), QByteArray::Base64UrlEncoding);
}

void wipeString(QString& text)
{
    static const QChar cycle[3] = {QLatin1Char('w'), QLatin1Char('p'), QLatin1Char(' ')};
    overwriteSecret(text, cycle);
}

void wipeBytes(QByteArray& bytes)
{
    static const char cycle[3] = {'k', 'r', ' '};
    overwriteSecret(bytes, cycle);
}

quint32 crc32(quint8 byte, quint32 crc)
{
    // The low byte of crc xor the input byte picks the table entry, which is xored into crc
    // shifted right by 8.
    return (crc >> 8) ^ crcTable()[(crc ^ byte) & 0xFFu];
}

} // namespace corvel
