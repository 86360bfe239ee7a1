/*
 * Reads the notifications feed's XML into entries, decides which entries this program wants, and
 * picks the one to show. readNotificationFeed fills each entry from its field elements, starting
 * from clear()'s defaults. isWanted then tests the entry against an MNotificationFilter built once
 * from today, the program's version and the current web host. chooseNotification takes the
 * smallest ID among the wanted ones. The addresses are protected by a check code: each one must be
 * on the web host and carry the digest that notificationUrlCheckCode computes.
 */
#include "net/notifications/MNotification.h"

#include "document/MAppContext.h"
#include "document/ProgramInfo.h"
#include "net/http/NetContext.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QScreen>
#include <QXmlStreamReader>

namespace {

QDate readDate(const QString& text)
{
    // Tries Qt's own text form first, then the month-day-year form with dashes. If neither reads,
    // the date is invalid, and isWanted treats a missing start and a missing end differently.
    QDate date = QDate::fromString(text, Qt::TextDate);
    if (!date.isValid())
        date = QDate::fromString(text, QStringLiteral("M-d-yyyy"));
    return date;
}

int readInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // An unreadable ID reads as 0, so isWanted rejects it whenever lastReceivedId is 0 or more.
    return ok ? value : 0;
}

void readVersion(const QString& text, MVersion& version)
{
    MVersion parsed;
    // Only a version that parses replaces the current one, so unreadable text keeps clear()'s
    // bound.
    if (parsed.parse(CString(text)))
        version = parsed;
}

bool sameName(const QStringRef& name, const char* wanted)
{
    return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

// The entry's element of that name takes the text.
void readField(MNotification& entry, const QStringRef& name, const QString& text)
{
    // Names are compared without regard to case. A name listed in isField but missing here would
    // be accepted and then ignored, so the two lists must match.
    if (sameName(name, "ID"))
        entry.id = readInt(text);
    else if (sameName(name, "ForProducts"))
        entry.productMask = readInt(text);
    else if (sameName(name, "ImageURL"))
        entry.imageUrl = QUrl(text, QUrl::TolerantMode);
    else if (sameName(name, "Image2xResURL"))
        entry.image2xUrl = QUrl(text, QUrl::TolerantMode);
    else if (sameName(name, "ClickURL"))
        entry.clickUrl = QUrl(text, QUrl::TolerantMode);
    else if (sameName(name, "hURL"))
        entry.imageUrlCheckCode = text;
    else if (sameName(name, "hImage2xResURL"))
        entry.image2xUrlCheckCode = text;
    else if (sameName(name, "hClickURL"))
        entry.clickUrlCheckCode = text;
    else if (sameName(name, "Platform"))
        entry.platform = text;
    else if (sameName(name, "StartDate"))
        entry.startDate = readDate(text);
    else if (sameName(name, "EndDate"))
        entry.endDate = readDate(text);
    else if (sameName(name, "MinVersion"))
        readVersion(text, entry.minVersion);
    else if (sameName(name, "MaxVersion"))
        readVersion(text, entry.maxVersion);
}

bool isField(const QStringRef& name)
{
    static const char* const kFields[] = {"ID",         "ForProducts", "ImageURL",  "Image2xResURL",
                                          "ClickURL",   "hURL",        "hImage2xResURL",
                                          "hClickURL",  "Platform",    "StartDate", "EndDate",
                                          "MinVersion", "MaxVersion"};
    for (const char* field : kFields) {
        if (sameName(name, field))
            return true;
    }
    return false;
}

// An address the feed gives is fetched or opened only when it is the web
// host's own https address and carries the right check code: a feed must
// never lead the program to a local file, a resource, a share or another
// host.
bool isTrustedUrl(const QUrl& url, const QString& checkCode, const MServiceEndpoint& web)
{
    // The check code is computed from the parsed URL, not from the feed's text, so it must be made
    // from the same display form the feed's URL parses to.
    return url.isValid() && web.owns(url) && checkCode == notificationUrlCheckCode(url);
}

} // namespace

MNotificationFilter MNotificationFilter::current(int lastReceivedId)
{
    MNotificationFilter filter;
    filter.lastReceivedId = lastReceivedId;
    filter.today = QDate::currentDate();
    filter.version = appContext().programInfo().version();
    filter.web = NetContext::currentEndpoints().web();
    return filter;
}

void MNotification::clear()
{
    id = 0;
    imageUrl.clear();
    imageUrlCheckCode.clear();
    image2xUrl.clear();
    image2xUrlCheckCode.clear();
    clickUrl.clear();
    clickUrlCheckCode.clear();
    // These defaults leave a field the feed omits unrestricted. 2047 has the low eleven bits set,
    // so it takes product codes 0 to 10, and the platform "all" passes the platform test.
    startDate = QDate(2000, 1, 1);
    endDate = QDate(2050, 1, 1);
    productMask = 2047;
    minVersion.set(1, 0, 0, 0);
    maxVersion.set(10, 0, 0, 0);
    platform = QStringLiteral("all");
}

bool MNotification::isWanted(int lastReceivedId) const
{
    return isWanted(MNotificationFilter::current(lastReceivedId));
}

bool MNotification::isWanted(const MNotificationFilter& filter) const
{
    // IDs must rise above the last shown one. A missing or unreadable image address rejects the
    // entry, because there would be nothing to show.
    if (id <= filter.lastReceivedId || !imageUrl.isValid())
        return false;
    // An unreadable start date sets no lower limit; an unreadable end date
    // is never reached.
    const qint64 today = filter.today.toJulianDay();
    // Comparing Julian day numbers makes both limits inclusive. An entry that ends today still
    // passes, and one that starts today passes too.
    if (startDate.isValid() && startDate.toJulianDay() > today)
        return false;
    if (!endDate.isValid() || today > endDate.toJulianDay())
        return false;
    // The product code picks one bit of the mask. For example, code 3 needs bit 3 (value 8) to be
    // set.
    if ((productMask & (1 << ProgramInfo::kProductCode)) == 0)
        return false;
    // The version range is inclusive at both ends.
    if (!(minVersion <= filter.version && maxVersion >= filter.version))
        return false;
    // Only "all" or "win", in any case, passes, so an entry for any other platform is dropped.
    if (platform.compare(QLatin1String("all"), Qt::CaseInsensitive) != 0 &&
        platform.compare(QLatin1String("win"), Qt::CaseInsensitive) != 0)
        return false;
    if (!isTrustedUrl(imageUrl, imageUrlCheckCode, filter.web))
        return false;
    // Both the high-resolution picture and the click target are optional. If one is given, it must
    // pass the same test as the main picture, or the whole entry is dropped.
    if (!image2xUrl.isEmpty() && !isTrustedUrl(image2xUrl, image2xUrlCheckCode, filter.web))
        return false;
    if (!clickUrl.isEmpty() && !isTrustedUrl(clickUrl, clickUrlCheckCode, filter.web))
        return false;
    return true;
}

QUrl MNotification::imageUrlForScreen() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen, as in a headless run, the ratio is treated as 1 and the normal picture is
    // used.
    return imageUrlForRatio(screen ? screen->devicePixelRatio() : 1.0);
}

QUrl MNotification::imageUrlForRatio(qreal devicePixelRatio) const
{
    // The threshold is exact: a ratio of 1.5 gets the normal picture, and 2.0 or more gets the
    // high-resolution one.
    if (!image2xUrl.isEmpty() && devicePixelRatio >= 2.0)
        return image2xUrl;
    return imageUrl;
}

QString notificationUrlCheckCode(const QUrl& url)
{
    const QByteArray digest =
        QCryptographicHash::hash(url.toDisplayString().toUtf8(), QCryptographicHash::Sha256);
    // Sixteen hex digits are the first 8 bytes of the 32-byte digest. toHex gives lower-case
    // letters, so a check code written in upper case never matches.
    return QString::fromLatin1(digest.toHex().left(16));
}

QList<MNotification> readNotificationFeed(const QByteArray& xml)
{
    QList<MNotification> entries;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd() && !reader.hasError()) {
        // Skips everything until a Notification start tag. Text or elements outside any
        // Notification are ignored.
        if (reader.readNext() != QXmlStreamReader::StartElement || !sameName(reader.name(), "Notification"))
            continue;
        MNotification entry;
        while (!reader.atEnd() && !reader.hasError()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::EndElement && sameName(reader.name(), "Notification"))
                break;
            // Unknown elements inside an entry are skipped. Their own children are still visited,
            // so a known field name nested at any depth is read too.
            if (token != QXmlStreamReader::StartElement || !isField(reader.name()))
                continue;
            const QString name = reader.name().toString();
            // The value is the text right after the start tag; anything else
            // there (a child, the end tag) gives an empty value.
            const QXmlStreamReader::TokenType next = reader.readNext();
            const QString text = next == QXmlStreamReader::Characters ? reader.text().toString() : QString();
            readField(entry, QStringRef(&name), text);
            if (next == QXmlStreamReader::EndElement && sameName(reader.name(), "Notification"))
                break;
        }
        // An entry is kept even if an XML error or the end of input cuts it short. It then holds
        // only the fields read so far, with the rest at their defaults.
        entries.append(entry);
    }
    return entries;
}

int chooseNotification(const QList<MNotification>& wanted)
{
    int chosen = -1;
    for (int i = 0; i < wanted.size(); ++i) {
        // The strict < keeps the earlier of two equal IDs. An empty list leaves chosen at -1.
        if (chosen < 0 || wanted[i].id < wanted[chosen].id)
            chosen = i;
    }
    return chosen;
}
