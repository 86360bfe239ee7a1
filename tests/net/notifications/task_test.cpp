/*
 * Drives the notifications task end to end against a loopback HTTPS server that serves both the
 * XML feed and the pictures. The network context's web endpoint points at that server. Each test
 * routes a feed built with entry and serveFeed, then calls runTask, which starts one task and uses
 * a polling timer to record and close any notifications dialog it shows. Results are read from the
 * stored last received ID, the next check date preference, the server's request list and the log
 * lines written since SetUp. SetUp resets that state before each test, and TearDown checks that no
 * plain connection was made and no host was refused.
 */
#include "document/MAppContext.h"
#include "document/MPreferences.h"
#include "document/widgets/HelpPage.h"
#include "net/http/NetContext.h"
#include "net/notifications/MClickableLabel.h"
#include "net/notifications/MNotificationsDlg.h"
#include "net/notifications/MNotificationsTask.h"
#include "object/MLogFile.h"
#include "support/net/MFakeHttpsServer.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Encodes a solid-colour picture of the given size as PNG bytes, so the size of the picture shown
// in the dialog tells which entry was shown.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Computes the CRC-32 that PNG stores after each chunk, one bit at a time: each byte is folded
// into the low bits, then eight shifts apply the reversed polynomial only when the bit shifted out
// was 1. Starting from all ones and inverting at the end gives that checksum, so a decoder accepts
// the forged header below as well formed.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A well-formed PNG signature and header chunk announcing a huge picture,
// followed by no picture data worth the name.
QByteArray hugePngHeader(quint32 width, quint32 height)
{
    // The CRC covers the chunk type and its data but not the length, so the type goes first into
    // the array the CRC is taken over.
    QByteArray chunk("IHDR");
    char size[8];
    qToBigEndian(width, size);
    qToBigEndian(height, size + 4);
    chunk.append(size, 8);
    chunk.append("\x08\x02\x00\x00\x00", 5);
    char length[4];
    // The length counts only the data: 8 bytes of width and height plus the 5 bytes appended
    // above, 13 in all.
    qToBigEndian(quint32(13), length);
    char crc[4];
    qToBigEndian(crc32(chunk), crc);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(length, 4) + chunk + QByteArray(crc, 4) +
           QByteArray(64, '\0');
}

// Catches the addresses the program asks the browser to open.
class UrlCatcher
{
public:
    // Installs a browser-opening hook that records each address and reports success, so clicks in
    // the dialog open nothing real.
    UrlCatcher()
    {
        setBrowserOpener([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
    }
    // Removes the hook so no later code reaches the list of a destroyed catcher.
    ~UrlCatcher() { setBrowserOpener(nullptr); }
    QList<QUrl> opened;
};

class NotificationsTaskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ASSERT stops SetUp if the fake server could not start, and the message says why.
        ASSERT_TRUE(m_server.ok()) << m_server.errorText().toStdString();
        m_context = std::make_unique<NetContext>(&m_manager);
        // Points the web endpoint at the loopback server so that feed and picture requests reach
        // it.
        m_context->endpoints().setEndpoint(MServiceEndpoints::Web, {"127.0.0.1", m_server.port()});
        m_context->setTransferTimeout(2000);
        // Removing the group resets the last received ID to 0, and the next check date is cleared,
        // so each test starts as if no notification was ever seen.
        QSettings().remove("Notifications");
        appContext().preferences().nextNotificationCheck = QDate();
        // The log's current size marks where newLog starts reading, so only lines written during
        // this test are searched.
        m_logStart = QFile(applicationLog().path().toQString()).size();
    }

    void TearDown() override
    {
        // Every request must have used TLS, and the loopback-only manager must not have refused
        // any host.
        EXPECT_EQ(m_server.plainConnections(), 0);
        EXPECT_TRUE(m_manager.refusedHosts().isEmpty());
    }

    QString address(const QString& path) const { return m_server.url(path).toString(); }

    // Builds one feed entry whose check codes are computed from the same addresses, so the check
    // code matches and only the address itself can get the entry refused. A click address and its
    // code are added only when one is given, and addresses are HTML-escaped because they sit
    // inside XML text.
    QByteArray entry(int id, const QString& image, const QString& click = QString()) const
    {
        QByteArray xml = "<Notification><ID>" + QByteArray::number(id) + "</ID><ImageURL>" +
                         image.toHtmlEscaped().toUtf8() + "</ImageURL><hURL>" +
                         notificationUrlCheckCode(QUrl(image, QUrl::TolerantMode)).toUtf8() + "</hURL>";
        if (!click.isEmpty())
            xml += "<ClickURL>" + click.toHtmlEscaped().toUtf8() + "</ClickURL><hClickURL>" +
                   notificationUrlCheckCode(QUrl(click, QUrl::TolerantMode)).toUtf8() + "</hClickURL>";
        return xml + "</Notification>";
    }

    void serveFeed(const QList<QByteArray>& entries)
    {
        QByteArray xml = "<?xml version=\"1.0\"?><Notifications>";
        for (const QByteArray& e : entries)
            xml += e;
        // Replaces whatever feed route an earlier call left.
        m_server.route(MNotificationsTask::kFeedPath, testnet::Response::text(xml + "</Notifications>"));
    }

    // Runs one task to its end; a dialog it shows is recorded, its picture
    // clicked when asked, and closed.
    struct Run
    {
        // Counts the visible dialogs seen; the other fields hold what the last one showed.
        int dialogs = 0;
        QString title;
        QUrl clickUrl;
        QSize pictureSize;
        qreal pictureRatio = 0;
        bool pointingCursor = false;
    };
    // The timer fires every 5 ms, also inside the dialog's own modal loop, so the lambda sees the
    // dialog while it is open, records it, right-clicks the picture if asked and rejects it so the
    // task can go on. The wait for finished lasts up to 5000 ms, and whatever was recorded is
    // returned even if the task never finished.
    Run runTask(bool clickPicture = false)
    {
        Run run;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<MNotificationsDlg*>(QApplication::activeModalWidget());
            // A dialog that is not yet visible is left for a later tick; once rejected it is
            // hidden, so it is not counted twice.
            if (!dialog || !dialog->isVisible())
                return;
            ++run.dialogs;
            run.title = dialog->windowTitle();
            run.clickUrl = dialog->clickUrl();
            const QPixmap picture = dialog->form().imageLabel->pixmap(Qt::ReturnByValue);
            run.pictureSize = picture.size();
            run.pictureRatio = picture.devicePixelRatio();
            run.pointingCursor = dialog->form().imageLabel->cursor().shape() == Qt::PointingHandCursor;
            // The right button is enough, because the ClickableLabel test below shows that any
            // button clicks.
            if (clickPicture)
                QTest::mouseClick(dialog->form().imageLabel, Qt::RightButton);
            dialog->reject();
        });
        watcher.start(5);
        MNotificationsTask task;
        bool finished = false;
        QObject::connect(&task, &MNotificationsTask::finished, [&] { finished = true; });
        task.begin();
        EXPECT_TRUE(testnet::waitFor([&] { return finished; }, 5000));
        return run;
    }

    // Reads 0 when nothing was ever received, which is the state SetUp leaves.
    static int lastReceived() { return QSettings().value("Notifications/LastNotificationReceived", 0).toInt(); }
    static int daysToNextCheck()
    {
        // Example: a check date one week from today gives 7.
        return int(QDate::currentDate().daysTo(appContext().preferences().nextNotificationCheck));
    }
    QString newLog() const
    {
        QFile file(applicationLog().path().toQString());
        // Returns an empty string if the log cannot be opened, which makes any contains check on
        // it fail.
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        file.seek(m_logStart);
        return QString::fromUtf8(file.readAll());
    }

    testnet::MFakeHttpsServer m_server;
    testnet::LoopbackOnlyManager m_manager;
    std::unique_ptr<NetContext> m_context;
    qint64 m_logStart = 0;
};

TEST_F(NotificationsTaskTest, ShowsOneEntryPerRunOldestFirst)
{
    // Each picture is 30 plus its ID pixels wide (37, 39 and 42), which tells the shown entries
    // apart.
    for (int id : {12, 7, 9})
        m_server.route(QString("/n/%1.png").arg(id), testnet::Response::text(png(30 + id, 20)));
    serveFeed({entry(12, address("/n/12.png"), address("/news/12.html")),
               entry(7, address("/n/7.png"), address("/news/7.html")),
               entry(9, address("/n/9.png"))});

    struct Step
    {
        int shown;
        int daysAhead;
        bool clickable;
    };
    // The feed lists 12, 7, 9, yet the runs show 7, then 9, then 12, because each run shows the
    // smallest ID above the last one received. While a newer entry is still waiting, the next
    // check is one day ahead; after the last entry it is seven days. Entry 9 has no click address,
    // so its picture gets no pointing cursor and the right-click opens nothing.
    for (const Step& step : {Step{7, 1, true}, Step{9, 1, false}, Step{12, 7, true}}) {
        UrlCatcher catcher;
        const Run run = runTask(true);
        EXPECT_EQ(run.dialogs, 1);
        EXPECT_EQ(run.pictureSize, QSize(30 + step.shown, 20));
        EXPECT_EQ(lastReceived(), step.shown);
        EXPECT_EQ(daysToNextCheck(), step.daysAhead);
        EXPECT_EQ(run.title, "Worksheets Notification");
        EXPECT_EQ(run.pointingCursor, step.clickable);
        const QList<QUrl> wantedClicks =
            step.clickable ? QList<QUrl>{QUrl(address(QString("/news/%1.html").arg(step.shown)))} : QList<QUrl>{};
        EXPECT_EQ(catcher.opened, wantedClicks);
    }
    // Nothing new: nothing shown, the next look in a week.
    const Run none = runTask();
    EXPECT_EQ(none.dialogs, 0);
    EXPECT_EQ(lastReceived(), 12);
    EXPECT_EQ(daysToNextCheck(), 7);
    // The picture for 12 was fetched only by the run that showed it; the final run found nothing
    // new and fetched no picture.
    EXPECT_EQ(m_server.requestCount("/n/12.png"), 1);

    // The first request is the feed and the second is the first run's picture, and each carries
    // its own user agent.
    const testnet::Request& request = m_server.requests().first();
    EXPECT_EQ(request.header("user-agent"), "Notification check - Worksheets (v2.52)");
    EXPECT_EQ(m_server.requests().at(1).header("user-agent"), "Notification getting image - Worksheets (v2.52)");
}

TEST_F(NotificationsTaskTest, FeedFailuresMoveTheNextCheck)
{
    struct Case
    {
        const char* name;
        testnet::Response response;
        int daysAhead;
        const char* logged;
        int timeout = 2000;
    };
    // 300 KB of spaces inside an otherwise valid element.
    testnet::Response tooLong = testnet::Response::text(
        "<Notifications>" + QByteArray(300 * 1024, ' ') + "</Notifications>");
    testnet::Response silent;
    silent.mode = testnet::Response::NeverAnswer;
    // The no-answer case lowers the transfer timeout to 200 so that the task gives up well within
    // runTask's 5000 ms wait.
    const Case cases[] = {
        {"404", testnet::Response::text("gone", 404), 7, "Error getting notification file - Content not found"},
        {"500", testnet::Response::text("broken", 500), 3, "Error getting notification file - error "},
        {"203", testnet::Response::text("<Notifications/>", 203), 3, "Error getting notification file - error 0"},
        {"300 KB", tooLong, 3, "Error getting notification file - error "},
        {"no answer", silent, 3, "Error getting notification file - ", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_context->setTransferTimeout(c.timeout);
        // The date is cleared for each case, so each case's days ahead come from its own failure
        // alone.
        appContext().preferences().nextNotificationCheck = QDate();
        m_server.route(MNotificationsTask::kFeedPath, c.response);
        const Run run = runTask();
        EXPECT_EQ(run.dialogs, 0);
        EXPECT_EQ(daysToNextCheck(), c.daysAhead);
        // On failure the whole new log is printed, to show what was written instead.
        EXPECT_TRUE(newLog().contains(c.logged)) << newLog().toStdString();
    }
    EXPECT_EQ(lastReceived(), 0);
}

TEST_F(NotificationsTaskTest, OnlyAGoodPictureIsShown)
{
    QByteArray notAnImage(2000, 'x');
    // A valid 10 by 10 PNG followed by 2 MB of zero bytes, so only its length sets it apart from a
    // picture that can be shown.
    QByteArray twoMegabytes = png(10, 10);
    twoMegabytes.append(QByteArray(2 * 1024 * 1024, '\0'));
    const std::pair<const char*, QByteArray> pictures[] = {
        {"not an image", notAnImage},
        {"2 MB", twoMegabytes},
        {"20000 x 20000", hugePngHeader(20000, 20000)},
        {"2049 wide", hugePngHeader(2049, 10)},
        {"missing", QByteArray()},
    };
    for (const auto& [name, bytes] : pictures) {
        SCOPED_TRACE(name);
        // The empty byte array stands for the missing case, which is served as a 404.
        if (bytes.isEmpty())
            m_server.route("/n/5.png", testnet::Response::text("no such picture", 404));
        else
            m_server.route("/n/5.png", testnet::Response::text(bytes));
        serveFeed({entry(5, address("/n/5.png"))});
        const Run run = runTask();
        EXPECT_EQ(run.dialogs, 0);
        EXPECT_EQ(lastReceived(), 0);
    }
    m_server.route("/n/5.png", testnet::Response::text(png(2048, 16)));
    EXPECT_EQ(runTask().dialogs, 1);
    EXPECT_EQ(lastReceived(), 5);
}

// A feed that names anything but the web host's own https addresses gets
// nothing fetched and nothing shown, whatever its check codes say.
TEST_F(NotificationsTaskTest, HostileAddressesAreNeitherFetchedNorShown)
{
    m_server.route("/n/1.png", testnet::Response::text(png(10, 10)));
    const QString good = address("/n/1.png");
    const QString plain = QString("http://127.0.0.1:%1/n/1.png").arg(m_server.port());
    const QString otherPort = QString("https://127.0.0.1:%1/n/1.png").arg(m_server.plainPort());
    // Besides foreign schemes and hosts, the list has addresses that differ from the good one only
    // in scheme (plain http), port (the server's plain port) or host spelling (localhost instead
    // of the loopback address).
    const QString hostile[] = {plain,
                               otherPort,
                               "file:///etc/hostname",
                               "qrc:/AppSpecific/res/AboutBoxLogo.png",
                               "data:image/png;base64," + QString::fromLatin1(png(2, 2).toBase64()),
                               "\\\\host\\share\\n.png",
                               "https://example.org/n/1.png",
                               QString("https://localhost:%1/n/1.png").arg(m_server.port())};
    QList<QByteArray> entries;
    int id = 1;
    // Each address is used twice: once as the picture, and once as the click address of a good
    // picture. A refused click address therefore keeps even a good picture from being fetched or
    // shown.
    for (const QString& address : hostile) {
        entries << entry(id++, address);
        entries << entry(id++, good, address);
    }
    serveFeed(entries);
    UrlCatcher catcher;
    const Run run = runTask(true);
    EXPECT_EQ(run.dialogs, 0);
    // Only the feed was requested; no picture was fetched, not even the good ones.
    EXPECT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(m_server.requests().first().path, MNotificationsTask::kFeedPath);
    EXPECT_TRUE(catcher.opened.isEmpty());
    EXPECT_EQ(lastReceived(), 0);
    // More than one entry came, none was wanted: a week.
    EXPECT_EQ(daysToNextCheck(), 7);
}

TEST_F(NotificationsTaskTest, HighResolutionPictureCarriesItsRatio)
{
    // The screen's ratio decides the result: at 2 or more, the 80 by 40 picture is shown with
    // ratio 2, otherwise the 40 by 20 one with ratio 1.
    m_server.route("/n/3.png", testnet::Response::text(png(40, 20)));
    m_server.route("/n/3@2x.png", testnet::Response::text(png(80, 40)));
    QByteArray e = entry(3, address("/n/3.png"));
    const QString big = address("/n/3@2x.png");
    // The high-resolution address and its check code go in before the closing tag, the same way
    // entry adds a click address.
    e.replace("</Notification>", "<Image2xResURL>" + big.toUtf8() + "</Image2xResURL><hImage2xResURL>" +
                                     notificationUrlCheckCode(QUrl(big)).toUtf8() +
                                     "</hImage2xResURL></Notification>");
    serveFeed({e});
    const Run run = runTask();
    ASSERT_EQ(run.dialogs, 1);
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    EXPECT_EQ(run.pictureSize, ratio >= 2.0 ? QSize(80, 40) : QSize(40, 20));
    EXPECT_EQ(run.pictureRatio, ratio >= 2.0 ? 2.0 : 1.0);
}

TEST(ClickableLabel, AnyButtonClicks)
{
    MClickableLabel label;
    int clicks = 0;
    QObject::connect(&label, &MClickableLabel::clicked, [&] { ++clicks; });
    // A press alone counts as a click, whatever the button, so three presses give three clicks.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        QTest::mousePress(&label, button);
    EXPECT_EQ(clicks, 3);
}

} // namespace
