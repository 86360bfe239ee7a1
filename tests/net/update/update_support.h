#pragma once

// The update's tests share a loopback server publishing a signed update
// file, and ways to drive the modal windows.

#include "document/MAppContext.h"
#include "document/MPreferences.h"
#include "net/http/NetContext.h"
#include "net/update/MUpdateTrust.h"
#include "support/net/MFakeHttpsServer.h"

#include <QApplication>
#include <QDir>
#include <QCryptographicHash>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace updatetest {

using namespace testnet;

inline QByteArray installerBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 40000; ++i)
        bytes.append(char(i * 7 + i / 13));
    return bytes;
}

// An update file for the installer bytes (digest and size), three lines
// and the two more.
inline QByteArray updateFile(const QByteArray& version, const QByteArray& mainPath,
                             const QByteArray& downloadPath,
                             const QByteArray& installer = installerBytes())
{
    return version + "\n" + mainPath + "\n" + downloadPath + "\nsha256=" +
           QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex() +
           "\nsize=" + QByteArray::number(installer.size()) + "\n";
}

class UpdateFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.ok()) << server.errorText().toStdString();
        ASSERT_EQ(updatePublicKey().size(), 32);
        trust.install();
        // Two names for the loopback server tell the hosts apart.
        context.endpoints().setEndpoint(MServiceEndpoints::Web, {"127.0.0.1", server.port()});
        context.endpoints().setEndpoint(MServiceEndpoints::Download, {"localhost", server.port()});
        context.setTransferTimeout(3000);
        context.setInstallerTimeout(3000);
        appContext().preferences().lastUpdateCheck = QDate();
        appContext().preferences().autoCheckForUpdates = 1;
    }
    void TearDown() override { EXPECT_EQ(server.plainConnections(), 0); }

    // The file and its signature (by default the right one).
    void publish(const QByteArray& file) { publish(file, signWithUpdateKey(file)); }
    void publish(const QByteArray& file, const QByteArray& signature)
    {
        server.route("/updates/TRV-X.txt", Response::text(file));
        server.route("/updates/TRV-X.txt.sig", Response::text(signature));
    }
    int installerRequests() const
    {
        int count = 0;
        for (const Request& request : server.requests())
            count += request.path.endsWith(".msi") ? 1 : 0;
        return count;
    }

    MFakeHttpsServer server;
    LoopbackOnlyManager loopback;
    NetContext context{&loopback};
    MUpdateTrust trust{updatePublicKey()};
};

// With MT_SCREENSHOT_DIR set, writes the window as a PNG file there.
inline void writeShot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("MT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QApplication::processEvents();
    EXPECT_TRUE(widget->grab().save(QDir(folder).filePath(name)));
}

// Runs `act` on the next modal widget once it shows; one that never shows
// fails the test.
inline void whenModal(std::function<void(QWidget*)> act, int waited = 0)
{
    QTimer::singleShot(10, [act, waited] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            act(modal);
        } else if (waited < 10000) {
            whenModal(act, waited + 10);
        } else {
            ADD_FAILURE() << "no modal window opened";
        }
    });
}

} // namespace updatetest
