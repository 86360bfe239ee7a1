/*
 * Tests the byte helpers used by the assignment client: base64url encoding in both directions,
 * wipers that overwrite a shared string or byte buffer before emptying the value, a one-byte
 * CRC-32 step, and the request-body signature. The signature is checked against an HMAC-SHA-256
 * built here from its definition, with key and suffix read from QSettings, which the
 * CorvelSignature fixture writes and then removes after every test.
 */
#include "net/assignments/CorvelBytes.h"
#include "net/secrets/SecretWipe.h"

#include <QCryptographicHash>
#include <QSettings>
#include <gtest/gtest.h>
#include <zlib.h>

namespace bytes_test {

namespace {

TEST(CorvelBytes, Base64UrlTextsAndBytes)
{
    QByteArray ints;
    for (qint32 i = 1; i <= 6; ++i)
        ints.append(reinterpret_cast<const char*>(&i), 4); // little-endian here
    struct Row
    {
        QByteArray bytes;
        QString text;
    };
    // Each row is checked both ways: encoding the bytes gives the text and decoding the text gives
    // the bytes back, and the empty row shows empty maps to empty.
    const Row rows[] = {
        {ints, "AQAAAAIAAAADAAAABAAAAAUAAAAGAAAA"},
        {QByteArray(), ""},
        {QByteArray("\xfb\xff", 2), "-_8"}, // the URL-safe letters, no "="
        {QByteArray("a"), "YQ"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(corvel::toBase64Url(row.bytes), row.text);
        EXPECT_EQ(corvel::fromBase64Url(row.text), row.bytes) << row.text.toStdString();
    }
    // Decoding accepts trailing padding even though encoding never writes it.
    EXPECT_EQ(corvel::fromBase64Url("YQ=="), QByteArray("a"));
    // The plain alphabet's letters and stray characters are not base64url.
    for (const char* bad : {"+/8", "YQ YQ", "YQ\n", "Y\xc3\xa9"})
        EXPECT_TRUE(corvel::fromBase64Url(QString::fromUtf8(bad)).isEmpty()) << bad;
}

// A copy taken before the wipe shares the buffer (as a text field's text, a
// request body or a stored value does): the wipe must reach that buffer,
// not a private copy of it.
TEST(CorvelBytes, WipersOverwriteTheSharedBufferAndEmptyTheValue)
{
    QString text = QString::fromUtf8("secr\xc3\xa9t");
    const QString original = text;
    const QChar* buffer = original.constData();
    corvel::wipeString(text);
    EXPECT_TRUE(text.isEmpty());
    // The copy still points at the same buffer, so the wipe wrote in place rather than detaching a
    // private copy first.
    EXPECT_EQ(original.constData(), buffer);
    EXPECT_EQ(original, "wp wp ");

    QByteArray bytes("token");
    const QByteArray bytesOriginal = bytes;
    corvel::wipeBytes(bytes);
    EXPECT_TRUE(bytes.isEmpty());
    // The same holds for QByteArray: the copy that shared the buffer shows the overwrite.
    EXPECT_EQ(bytesOriginal, "kr kr");

    // A holder that keeps the secret takes its own buffer first.
    QString secret = QString::fromLatin1("kept-apart");
    const QString kept = ownedCopy(secret);
    corvel::wipeString(secret);
    // kept owns a separate buffer, so wiping secret leaves it intact.
    EXPECT_EQ(kept, "kept-apart");

    // Nothing writable: a literal and raw data borrowed from elsewhere are
    // only emptied, never written to.
    QString literal = QStringLiteral("literal");
    corvel::wipeString(literal);
    EXPECT_TRUE(literal.isEmpty());
    EXPECT_EQ(QStringLiteral("literal"), "literal");
    static const char raw[] = "borrowed";
    QByteArray borrowed = QByteArray::fromRawData(raw, 8);
    corvel::wipeBytes(borrowed);
    EXPECT_TRUE(borrowed.isEmpty());
    // fromRawData does not copy, so the static array would show any write; it is unchanged, so the
    // wipe only dropped the reference.
    EXPECT_STREQ(raw, "borrowed");
    QString empty;
    corvel::wipeString(empty);
    EXPECT_TRUE(empty.isEmpty());
}

TEST(CorvelBytes, Crc32StepAgreesWithZlib)
{
    for (const QByteArray& data : {QByteArray("123456789"), QByteArray(), QByteArray(300, '\xa5')}) {
        // CRC-32 starts from all ones and inverts at the end; zlib's crc32 with an initial 0 does
        // both internally, so the two agree, and on empty input the two inversions cancel to 0.
        quint32 crc = 0xFFFFFFFFu;
        for (char c : data)
            crc = corvel::crc32(static_cast<quint8>(c), crc);
        crc ^= 0xFFFFFFFFu;
        const uLong expected =
            ::crc32(0L, reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size()));
        EXPECT_EQ(crc, expected);
    }
}

// HMAC-SHA-256 by its definition, apart from the toolkit's own.
QByteArray referenceHmac(const QByteArray& key, const QByteArray& message)
{
    // Keys longer than the 64-byte SHA-256 block are hashed first, then every key is zero-padded
    // to the block size.
    QByteArray k = key.size() > 64 ? QCryptographicHash::hash(key, QCryptographicHash::Sha256) : key;
    k = k.leftJustified(64, '\0');
    QByteArray inner(64, '\0');
    QByteArray outer(64, '\0');
    for (int i = 0; i < 64; ++i) {
        // The inner and outer pads are the key XORed with the standard 0x36 and 0x5c bytes.
        inner[i] = char(k[i] ^ 0x36);
        outer[i] = char(k[i] ^ 0x5c);
    }
    const QByteArray innerHash = QCryptographicHash::hash(inner + message, QCryptographicHash::Sha256);
    return QCryptographicHash::hash(outer + innerHash, QCryptographicHash::Sha256);
}

class CorvelSignature : public ::testing::Test
{
protected:
    void TearDown() override
    {
        QSettings settings;
        // Removing both values keeps one test's key and suffix from reaching the next test.
        settings.remove(corvel::kSignatureKeySetting);
        settings.remove(corvel::kSignatureSuffixSetting);
    }

    static void set(const QByteArray& key, const QByteArray& suffix)
    {
        QSettings settings;
        settings.setValue(corvel::kSignatureKeySetting, corvel::toBase64Url(key));
        settings.setValue(corvel::kSignatureSuffixSetting, corvel::toBase64Url(suffix));
    }
};

TEST_F(CorvelSignature, IsTheHmacOfDataAndSuffixUnderTheKey)
{
    QByteArray key(37, 0);
    QByteArray suffix(44, 0);
    for (int i = 0; i < 37; ++i)
        key[i] = char(i * 7 + 3);
    for (int i = 0; i < 44; ++i)
        suffix[i] = char(200 - i);
    set(key, suffix);
    EXPECT_TRUE(corvel::signatureConfigured());
    // The signature covers the data followed by the suffix; an empty body still gets a full
    // signature.
    for (const QByteArray& data : {QByteArray("{\"AppInfo\":{}}"), QByteArray()}) {
        const QByteArray signature = corvel::signRequestBody(data);
        // 32 bytes is the SHA-256 digest length.
        ASSERT_EQ(signature.size(), 32);
        EXPECT_EQ(signature.toHex(), referenceHmac(key, data + suffix).toHex());
    }
}

TEST_F(CorvelSignature, MissingOrMisfitValuesSignNothing)
{
    EXPECT_FALSE(corvel::signatureConfigured());
    EXPECT_TRUE(corvel::signRequestBody("data").isEmpty());
    set(QByteArray(36, 'k'), QByteArray(44, 's'));
    EXPECT_TRUE(corvel::signRequestBody("data").isEmpty());
    set(QByteArray(37, 'k'), QByteArray(45, 's'));
    EXPECT_TRUE(corvel::signRequestBody("data").isEmpty());
    // A key value that does not decode as base64url leaves the signature unconfigured.
    QSettings().setValue(corvel::kSignatureKeySetting, "not base64url!");
    EXPECT_FALSE(corvel::signatureConfigured());
}

} // namespace

} // namespace bytes_test
