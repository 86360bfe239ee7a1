#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Byte routines of the online assignment service: the request signature,
// base64url, the wipers for secrets held in memory, and one step of the
// CRC-32 of gzip. They live in a namespace of their own because the linked
// zlib exports a crc32 too.
namespace corvel {

// The two values shared with the service that make a signature: a key of
// 37 bytes and 44 bytes appended to the signed data. They are settings
// ("Corvel/SignatureKey", "Corvel/SignatureSuffix", both base64url) with no
// default: a program without them signs nothing.
constexpr int kSignatureKeyLength = 37;
constexpr int kSignatureSuffixLength = 44;
const char* const kSignatureKeySetting = "Corvel/SignatureKey";
const char* const kSignatureSuffixSetting = "Corvel/SignatureSuffix";

// What a user reads when a signature is needed and the values are missing
// or of the wrong length.
QString notConfiguredText();

// Whether both values are in the settings store with their lengths.
bool signatureConfigured();

// HMAC-SHA-256 under the key of data followed by the suffix: 32 bytes, or
// an empty array when the values are not configured (never a made-up key).
QByteArray signRequestBody(const QByteArray& data);

// Base64 with the URL-safe alphabet and no trailing "=".
QString toBase64Url(const QByteArray& bytes);
// The bytes of such a text; "=" may end it or not. A character outside the
// alphabet gives an empty array.
QByteArray fromBase64Url(const QString& text);

// Overwrite every element where it lies, then empty the value. A buffer
// shared with copies is overwritten for all of them (overwriteSecret): a
// holder that must keep the secret takes a buffer of its own first.
void wipeString(QString& text);
void wipeBytes(QByteArray& bytes);

// One byte of the reflected CRC-32 (polynomial 0xEDB88320). The caller
// inverts before the first byte and after the last.
quint32 crc32(quint8 byte, quint32 crc);

} // namespace corvel
