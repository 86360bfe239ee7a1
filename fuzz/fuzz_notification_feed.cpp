// Reads arbitrary bytes as the notifications feed, then filters and chooses
// as the start-up check does, with every address put through the check
// that guards what is fetched and opened.

#include "net/notifications/MNotification.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;

    const QByteArray feed(reinterpret_cast<const char*>(data), int(size));
    const QList<MNotification> entries = readNotificationFeed(feed);
    MNotificationFilter filter;
    filter.lastReceivedId = 3;
    filter.today = QDate(2026, 12, 15);
    filter.version = MVersion(2, 52, 0, 0);
    filter.web = MServiceEndpoint{QStringLiteral("web.school.test"), -1};
    QList<MNotification> wanted;
    for (const MNotification& entry : entries) {
        notificationUrlCheckCode(entry.imageUrl);
        entry.imageUrlForRatio(2.0);
        if (entry.isWanted(filter))
            wanted.append(entry);
    }
    const int chosen = chooseNotification(wanted);
    if (chosen >= 0 && !wanted[chosen].imageUrl.isValid())
        __builtin_trap();
    return 0;
}
