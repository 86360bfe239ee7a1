/*
 * Checks readWebTokenExpiry and refreshDelayMs on tokens built by makeToken and makeTokenExp. A
 * read either succeeds with a valid expiry and an empty error, or fails with an invalid expiry and
 * an error that names the kind of fault and a byte count but none of the token's claims. The
 * refresh rows fix the wait before renewing a token as a function of the seconds it has left.
 */
#include "net/assignments/MCorvelToken.h"
#include "token_support.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace token_test {

namespace {

TEST(WebToken, ExpiryIsOneSecondBeforeExp)
{
    // The values cross the 32-bit range at 2^31+5 and reach 2^53, the largest exp accepted.
    // 1700000000 must read as 1699999999000 ms, and 0 as -1000.
    const qint64 exps[] = {1700000000, (qint64(1) << 31) + 5, 0, qint64(1) << 40, qint64(1) << 53};
    for (qint64 exp : exps) {
        const MCorvelTokenExpiry read = readWebTokenExpiry(makeTokenExp(exp));
        ASSERT_TRUE(read.ok) << exp << " " << read.error.toStdString();
        EXPECT_EQ(read.expiry.toMSecsSinceEpoch(), exp * 1000 - 1000);
        EXPECT_TRUE(read.error.isEmpty());
    }
}

TEST(WebToken, RefusalsNameKindAndSizeNeverTheClaims)
{
    struct Row
    {
        const char* name;
        QString token;
        QString error;
    };
    const QString header = corvel::toBase64Url("{\"alg\":\"none\"}");
    // Byte counts come from two places. Character and length faults count the whole token: the
    // header plus the 9 characters of ".e30*.sig", or plus 13 for the CR LF line. JSON faults
    // count the decoded payload: 15 bytes for the array row and 5 for exp=5.
    const Row rows[] = {
        {"two parts", header + "." + corvel::toBase64Url("{\"exp\":1}"),
         "Token has unexpected format, 2 part(s)"},
        {"one part", "secretclaimtext", "Token has unexpected format, 1 part(s)"},
        {"empty middle", header + "..sig", "token payload not a JSON object (0 bytes)"},
        {"payload not base64url", header + ".e30*.sig",
         "token has unexpected characters (" + QString::number(header.size() + 9) + " bytes)"},
        {"payload not JSON", header + "." + corvel::toBase64Url("exp=5") + ".sig",
         "token payload not a JSON object (5 bytes)"},
        {"payload an array", makeToken("[\"secretclaim\"]"),
         "token payload not a JSON object (15 bytes)"},
        {"truncated JSON", makeToken("{\"exp\":12,\"sub\":\"secretclaim"),
         "token payload not a JSON object (28 bytes)"},
        {"no exp", makeToken("{\"sub\":\"secretclaim\"}"), "token has no exp"},
        {"exp a string", makeToken("{\"exp\":\"123\"}"), "token exp not understood (string)"},
        {"exp a fraction", makeToken("{\"exp\":1.5}"), "token exp not understood (number)"},
        {"exp negative", makeToken("{\"exp\":-5}"), "token exp not understood (number)"},
        {"exp past 2^53", makeToken("{\"exp\":18014398509481984}"),
         "token exp not understood (number)"},
        {"exp null", makeToken("{\"exp\":null}"), "token exp not understood (null)"},
        {"a header break", makeTokenExp(1700000000) + "\r\nX-secret: 1",
         "token has unexpected characters (" + QString::number(makeTokenExp(1700000000).size() + 13) +
             " bytes)"},
        {"too long", makeTokenExp(1700000000) + QString(20000, 'a'),
         "token too long (" + QString::number(makeTokenExp(1700000000).size() + 20000) + " bytes)"},
    };
    for (const Row& row : rows) {
        const MCorvelTokenExpiry read = readWebTokenExpiry(row.token);
        EXPECT_FALSE(read.ok) << row.name;
        EXPECT_FALSE(read.expiry.isValid()) << row.name;
        EXPECT_EQ(read.error, row.error) << row.name;
        // The rows carry "secret" and "123" in their claims or appended text, so either word in an
        // error would mean claim content had reached it.
        EXPECT_FALSE(read.error.contains("secret")) << row.name;
        EXPECT_FALSE(read.error.contains("123")) << row.name;
    }
}

TEST(WebToken, HostileTokensAreRefusedCleanly)
{
    const QString good = makeTokenExp(1700000000);
    // Every prefix, then random bit flips: never a crash, a refusal with a
    // reason or an expiry.
    for (int n = 0; n <= good.size(); ++n) {
        const MCorvelTokenExpiry read = readWebTokenExpiry(good.left(n));
        EXPECT_TRUE(read.ok ? read.expiry.isValid() : !read.error.isEmpty());
    }
    // A fixed seed keeps the 500 flips the same on every run. Each flip changes one bit of one
    // byte.
    QRandomGenerator random(57);
    for (int i = 0; i < 500; ++i) {
        QByteArray bytes = good.toLatin1();
        const int at = random.bounded(bytes.size());
        bytes[at] = char(bytes[at] ^ (1 << random.bounded(8)));
        const MCorvelTokenExpiry read = readWebTokenExpiry(QString::fromLatin1(bytes));
        EXPECT_TRUE(read.ok ? read.expiry.isValid() : !read.error.isEmpty());
    }
    // A deeply nested payload is refused, not recursed into without end.
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    EXPECT_FALSE(readWebTokenExpiry(makeToken(deep)).ok);
}

TEST(RefreshDelay, FallsTwentyMinutesAheadNeverBackToBack)
{
    struct Row
    {
        qint64 secondsLeft;
        qint64 delayMs;
    };
    // Together the rows require this. No time left gives -1. Under 120 s it is half the remaining
    // time in ms, so 119 gives 59500. Otherwise it is the wait until 1200 s before expiry, at
    // least 60000 and at most 86400000, so 1261 gives 61000 and 1230 is raised to 60000.
    const Row rows[] = {
        {1500, 300000},                 // 25 minutes left: 5 minutes
        {600, 60000},                   // 10 minutes: a minute, not at once
        {1200, 60000},   {1230, 60000}, // the minute is the least wait
        {1261, 61000},   {120, 60000},
        {119, 59500},                   // under two minutes: half the time left
        {1, 500},        {0, -1},      {-30, -1},
        {1200 + 86400, 86400000},       // at most a day ahead
        {(qint64(1) << 31) + 5, 86400000},
    };
    for (const Row& row : rows)
        EXPECT_EQ(refreshDelayMs(row.secondsLeft), row.delayMs) << row.secondsLeft;
}

} // namespace

} // namespace token_test
