#include "net/notifications/MNotification.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QMap>

namespace feed_test {

namespace {

const MServiceEndpoint kWeb{"web.school.test", -1};

QString url(const char* path)
{
    return QStringLiteral("https://web.school.test") + QLatin1String(path);
}

// One entry of a feed with good values unless a field is given; a field
// given as "-" is left out.
QByteArray entry(QMap<QString, QString> fields = {})
{
    const QMap<QString, QString> defaults{
        {"ID", "12"},
        {"ImageURL", url("/n/12.png")},
        {"ClickURL", url("/news/12.html")},
        {"StartDate", "1-1-2020"},
        {"EndDate", "12-31-2030"},
        {"ForProducts", "32"},
        {"MinVersion", "2.0"},
        {"MaxVersion", "3.0"},
        {"Platform", "all"},
    };
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        if (!fields.contains(it.key()))
            fields.insert(it.key(), it.value());
    }
    QByteArray xml = "<Notification>";
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (it.value() == "-")
            continue;
        xml += "<" + it.key().toUtf8() + ">" + it.value().toHtmlEscaped().toUtf8() + "</" +
               it.key().toUtf8() + ">";
        const QString codeField = it.key() == "ImageURL"        ? "hURL"
                                  : it.key() == "Image2xResURL" ? "hImage2xResURL"
                                  : it.key() == "ClickURL"      ? "hClickURL"
                                                                : QString();
        if (!codeField.isEmpty() && !fields.contains(codeField))
            xml += "<" + codeField.toUtf8() + ">" +
                   notificationUrlCheckCode(QUrl(it.value(), QUrl::TolerantMode)).toUtf8() + "</" +
                   codeField.toUtf8() + ">";
    }
    return xml + "</Notification>";
}

QByteArray feed(const QList<QByteArray>& entries)
{
    QByteArray xml = "<?xml version=\"1.0\"?><Notifications>";
    for (const QByteArray& e : entries)
        xml += e;
    return xml + "</Notifications>";
}

MNotificationFilter filter(int lastId = 0)
{
    MNotificationFilter f;
    f.lastReceivedId = lastId;
    f.today = QDate(2026, 12, 15);
    f.version = MVersion(2, 52, 0, 0);
    f.web = kWeb;
    return f;
}

bool wanted(const QMap<QString, QString>& fields, int lastId = 0)
{
    const QList<MNotification> read = readNotificationFeed(feed({entry(fields)}));
    return read.size() == 1 && read.first().isWanted(filter(lastId));
}

TEST(NotificationFeed, TheFilterRules)
{
    struct Case
    {
        const char* name;
        QMap<QString, QString> fields;
        bool wanted;
    };
    const Case cases[] = {
        {"good", {}, true},
        {"no ID", {{"ID", "-"}}, false},
        {"ID zero", {{"ID", "0"}}, false},
        {"ID not a number", {{"ID", "twelve"}}, false},
        {"mask 2047", {{"ForProducts", "2047"}}, true},
        {"mask 31", {{"ForProducts", "31"}}, false},
        {"hex mask", {{"ForProducts", "0x20"}}, false},
        {"no mask", {{"ForProducts", "-"}}, true},
        {"ALL", {{"Platform", "ALL"}}, true},
        {"Win", {{"Platform", "Win"}}, true},
        {"win", {{"Platform", "win"}}, true},
        {"mac", {{"Platform", "mac"}}, false},
        {"M-d-yyyy end today", {{"EndDate", "12-15-2026"}}, true},
        {"ended yesterday", {{"EndDate", "12-14-2026"}}, false},
        {"starts tomorrow", {{"StartDate", "12-16-2026"}}, false},
        {"text date", {{"StartDate", "Fri May 20 2016"}}, true},
        {"unreadable end", {{"EndDate", "soon"}}, false},
        {"unreadable start", {{"StartDate", "once"}}, true},
        {"too new for us", {{"MinVersion", "2.53"}}, false},
        {"too old for us", {{"MaxVersion", "2.51"}}, false},
        {"empty version keeps default", {{"MaxVersion", ""}}, true},
        {"no click address", {{"ClickURL", "-"}}, true},
        {"wrong check code", {{"hURL", "0123456789abcdef"}}, false},
        {"upper-case check code", {{"hURL", notificationUrlCheckCode(QUrl(url("/n/12.png"))).toUpper()}}, false},
        {"no image", {{"ImageURL", "-"}}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wanted(c.fields), c.wanted) << c.name;
    // Only entries newer than the last one shown.
    EXPECT_TRUE(wanted({}, 11));
    EXPECT_FALSE(wanted({}, 12));
}

// Whatever the check code says, an address must be the web host's own
// https address: a feed cannot make the program fetch or open anything else.
TEST(NotificationFeed, OnlyTheWebHostsHttpsAddressesPass)
{
    const char* const hostile[] = {
        "http://web.school.test/n/12.png",
        "file:///etc/passwd",
        "qrc:/AppSpecific/res/AboutBoxLogo.png",
        "data:image/png;base64,iVBORw0KGgo=",
        "\\\\host\\share\\picture.png",
        "//host/share/picture.png",
        "https://other.example.org/n/12.png",
        "https://web.school.test.other.example.org/n/12.png",
        "https://user:pass@web.school.test/n/12.png",
        "https://web.school.test:8443/n/12.png",
        "HTTPS://web.school.test@other.example.org/x.png",
    };
    for (const char* address : hostile) {
        for (const char* field : {"ImageURL", "Image2xResURL", "ClickURL"})
            EXPECT_FALSE(wanted({{field, address}})) << field << " " << address;
    }
    EXPECT_TRUE(wanted({{"Image2xResURL", url("/n/12@2x.png")}}));
    EXPECT_TRUE(wanted({{"ImageURL", "HTTPS://WEB.school.test/n/12.png"}}));
}

TEST(NotificationFeed, ReadsWhatItCanAndStopsAtTheFirstError)
{
    // Names in any case, fields in any order and at any depth (the later
    // value wins), unknown elements ignored.
    const QByteArray mixed = "<feed><NOTIFICATION><extra><id>99</id></extra><Id>5</Id>"
                             "<platform>Win</platform></NOTIFICATION></feed>";
    const QList<MNotification> read = readNotificationFeed(mixed);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].id, 5);
    EXPECT_EQ(read[0].platform, "Win");
    EXPECT_EQ(read[0].productMask, 2047);
    EXPECT_EQ(read[0].startDate, QDate(2000, 1, 1));
    EXPECT_EQ(read[0].endDate, QDate(2050, 1, 1));
    EXPECT_EQ(read[0].maxVersion, MVersion(10, 0, 0, 0));

    const QList<MNotification> dated = readNotificationFeed(
        feed({entry({{"StartDate", "5-20-2016"}, {"EndDate", "Sat Jan 2 2038"}, {"MinVersion", "2.5"}})}));
    ASSERT_EQ(dated.size(), 1);
    EXPECT_EQ(dated[0].startDate, QDate(2016, 5, 20));
    EXPECT_EQ(dated[0].endDate, QDate(2038, 1, 2));
    EXPECT_EQ(dated[0].minVersion, MVersion(2, 5, 0, 0));

    // Malformed midway: the entries before it and the one cut short stay.
    const QByteArray broken = feed({entry({{"ID", "3"}}), entry({{"ID", "4"}})})
                                  .replace("</Notifications>", "<Notification><ID>8</ID><Platform>a<b")
                              + "</Notification><Notification><ID>9</ID></Notification>";
    const QList<MNotification> partial = readNotificationFeed(broken);
    ASSERT_EQ(partial.size(), 3);
    EXPECT_EQ(partial[0].id, 3);
    EXPECT_EQ(partial[1].id, 4);
    EXPECT_EQ(partial[2].id, 8);
}

TEST(NotificationFeed, TheOldestNewEntryIsChosen)
{
    QList<MNotification> entries;
    for (int id : {12, 7, 9, 7}) {
        MNotification n;
        n.id = id;
        n.platform = QString::number(entries.size());
        entries.append(n);
    }
    EXPECT_EQ(chooseNotification(entries), 1);
    EXPECT_EQ(chooseNotification({}), -1);
}

TEST(NotificationFeed, HighResolutionPictureOnlyOnDenseScreens)
{
    MNotification n;
    n.imageUrl = QUrl(url("/n/1.png"));
    EXPECT_EQ(n.imageUrlForRatio(2.0), n.imageUrl);
    n.image2xUrl = QUrl(url("/n/1@2x.png"));
    EXPECT_EQ(n.imageUrlForRatio(1.0), n.imageUrl);
    EXPECT_EQ(n.imageUrlForRatio(1.5), n.imageUrl);
    EXPECT_EQ(n.imageUrlForRatio(2.0), n.image2xUrl);
    EXPECT_EQ(n.imageUrlForRatio(3.0), n.image2xUrl);
}

TEST(NotificationFeed, CheckCodeIsTheDigestOfTheDisplayText)
{
    const QString code = notificationUrlCheckCode(QUrl(url("/n/1.png")));
    EXPECT_EQ(code.size(), 16);
    EXPECT_EQ(code, code.toLower());
    // SHA-256 of "https://web.school.test/n/1.png".
    EXPECT_EQ(code, QString::fromLatin1(QCryptographicHash::hash("https://web.school.test/n/1.png",
                                                                 QCryptographicHash::Sha256)
                                            .toHex()
                                            .left(16)));
    EXPECT_NE(code, notificationUrlCheckCode(QUrl(url("/n/2.png"))));
}

// Hostile feeds: every prefix of a feed, bit flips, deep nesting and huge
// values end in a list, never a crash or a hang.
TEST(NotificationFeed, HostileFeeds)
{
    const QByteArray good = feed({entry({{"ID", "3"}}), entry({{"ID", "4"}, {"Image2xResURL", url("/a.png")}})});
    for (int n = 0; n <= good.size(); ++n)
        EXPECT_LE(readNotificationFeed(good.left(n)).size(), 2);
    for (int i = 0; i < good.size(); i += 7) {
        QByteArray flipped = good;
        flipped[i] = char(flipped[i] ^ (1 << (i % 8)));
        EXPECT_LE(readNotificationFeed(flipped).size(), 2);
    }

    QByteArray deep = "<Notification>";
    for (int i = 0; i < 20000; ++i)
        deep += "<a>";
    deep += "<ID>5</ID>";
    const QList<MNotification> nested = readNotificationFeed(deep);
    ASSERT_EQ(nested.size(), 1);
    EXPECT_EQ(nested[0].id, 5);

    const QByteArray huge = "<Notification><ID>" + QByteArray(100000, '9') + "</ID><Platform>" +
                            QByteArray(200000, 'x') + "</Platform><ForProducts>-99999999999999</ForProducts>"
                            "<StartDate>" + QByteArray(50000, '1') + "</StartDate></Notification>";
    const QList<MNotification> big = readNotificationFeed(huge);
    ASSERT_EQ(big.size(), 1);
    EXPECT_EQ(big[0].id, 0);
    EXPECT_EQ(big[0].productMask, 0);
    EXPECT_FALSE(big[0].startDate.isValid());

    // Entity expansion stays within the reader's own limit.
    const QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE f [<!ENTITY a \"aaaaaaaaaa\">"
                              "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                              "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                              "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                              "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                              "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
                              "<Notification><Platform>&f;&f;&f;&f;&f;&f;&f;&f;</Platform></Notification>";
    EXPECT_LE(readNotificationFeed(laughs).size(), 1);
}

} // namespace

} // namespace feed_test
