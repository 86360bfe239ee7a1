// The download dialog: shown only for slow requests, closed by itself at the
// end, Cancel aborts, and no credentials are ever offered.

#include "net/http/MDownloader.h"
#include "net/http/MNetworkRequestHelper.h"
#include "net/http/NetContext.h"
#include "support/net/MFakeHttpsServer.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace downloader_test {

using namespace testnet;

namespace {

// With MT_SCREENSHOT_DIR set, writes the window as a PNG file there.
void writeShot(QWidget* widget, const QString& name)
{
    // Without the variable set, the screenshot is skipped.
    const QString folder = qEnvironmentVariable("MT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(widget->grab().save(QDir(folder).filePath(name)));
}

class Downloader : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(server.ok()) << server.errorText().toStdString(); }
    void TearDown() override { EXPECT_EQ(server.plainConnections(), 0); }

    std::unique_ptr<QNetworkReply> get(const char* path)
    {
        MNetworkRequestHelper helper(context.manager());
        helper.url = server.url(path);
        // The caller owns the reply, so it outlives the dialog that watches it.
        return std::unique_ptr<QNetworkReply>(helper.get());
    }

    MFakeHttpsServer server;
    LoopbackOnlyManager loopback;
    NetContext context{&loopback};
};

TEST_F(Downloader, AQuickAnswerNeverShowsTheWindow)
{
    Response slow = Response::text("done");
    slow.delay = 300;
    server.route("/slow", slow);
    auto reply = get("/slow");
    MDownloader dialog(reply.get(), nullptr);
    // A show delay of 2000 ms is longer than the 300 ms reply delay. The 10 ms watch would catch
    // any moment the window was visible.
    dialog.showDelay = 2000;
    bool shown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { shown = shown || dialog.isVisible(); });
    watch.start(10);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_FALSE(shown);
    EXPECT_EQ(dialog.form()->status->text(), "Done");
}

TEST_F(Downloader, NoDelayShowsAtOnceAndClosesAtTheEnd)
{
    Response slow = Response::text("done");
    slow.delay = 200;
    server.route("/slow", slow);
    auto reply = get("/slow");
    MDownloader dialog(reply.get(), nullptr);
    bool shown = false;
    // At 50 ms the reply is still 150 ms away, so the dialog must already be the active modal
    // window.
    QTimer::singleShot(50, [&] { shown = QApplication::activeModalWidget() == &dialog; });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(shown);
}

TEST_F(Downloader, CancelAbortsTheRequest)
{
    Response silent;
    silent.mode = Response::NeverAnswer;
    server.route("/silent", silent);
    // With autoClose the dialog closes itself after Cancel. Without it, Cancel gives way to an OK
    // button that the test must click.
    for (bool autoClose : {true, false}) {
        auto reply = get("/silent");
        MDownloader dialog(reply.get(), nullptr);
        dialog.autoClose = autoClose;
        QTimer::singleShot(100, [&] {
            if (autoClose)
                writeShot(&dialog, "download-dialog.png");
            dialog.form()->cancelButton->click();
            if (!autoClose) {
                EXPECT_FALSE(dialog.form()->cancelButton->isVisible());
                EXPECT_TRUE(dialog.form()->okButton->isVisible());
                writeShot(&dialog, "download-dialog-canceled.png");
                dialog.form()->okButton->click();
            }
        });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_EQ(dialog.form()->status->text(), "Error");
        EXPECT_EQ(dialog.form()->details->text(), "Operation canceled");
    }
}

TEST_F(Downloader, AnAuthenticationRequestFailsWithoutAPrompt)
{
    Response denied = Response::text("who?", 401);
    denied.headers.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Basic realm=\"tests\"")));
    server.route("/private", denied);
    auto reply = get("/private");
    MDownloader dialog(reply.get(), nullptr);
    dialog.showDelay = -1;
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    // A single request with no Authorization header shows that the 401 was not retried with
    // credentials.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests()[0].header("Authorization").isEmpty());
    EXPECT_EQ(dialog.form()->status->text(), "Error");
}

TEST(DownloaderText, ProgressAmountsAndSpeed)
{
    MDownloader dialog(nullptr, nullptr);
    qint64 now = 0;
    MNetworkReplyInfo& info = dialog.replyInfo();
    // An injected clock makes the speed exact: 1258291 bytes in 1000 ms divided by 1048576 shows
    // as 1.2 MB/s.
    info.setClock([&now] { return now; });
    info.replyMetaDataChanged();
    info.replyDownloadProgress(0, -1);
    now = 1000;
    info.replyDownloadProgress(1258291, -1);
    dialog.replyDownloadProgress(76800, 20866662);
    EXPECT_EQ(dialog.form()->status->text(), "Downloading...");
    // 76800 / 1024 = 75.0 KB and 20866662 / 1048576 = 19.9 MB. The ratio of about 0.37% shows as
    // 0%, and the speed comes from the info's last sample.
    EXPECT_EQ(dialog.form()->details->text(), "75.0 KB / 19.9 MB (0%) at 1.2 MB/s");
    EXPECT_EQ(dialog.form()->progressBar->maximum(), 20866662);

    // No size announced: a busy bar and the amount alone.
    dialog.replyDownloadProgress(5120, -1);
    // An unknown total sets the bar's maximum to 0, which Qt draws as a busy bar.
    EXPECT_EQ(dialog.form()->progressBar->maximum(), 0);
    EXPECT_TRUE(dialog.form()->details->text().startsWith("5.0 KB at "));
    dialog.replyUploadProgress(512, 1024);
    // Upload progress switches the status to sending, even after download progress has been
    // reported.
    EXPECT_EQ(dialog.form()->status->text(), "Sending request...");
}

} // namespace

} // namespace downloader_test
