// Renders the network services' dialogs to PNG files so that a person can
// look them over: the feedback form, a notification, and the proxy dialog
// with and without a system proxy.
//
//   network_dialogs_sheet [output prefix]
//
// Writes <prefix>-feedback.png, <prefix>-notification.png,
// <prefix>-proxy-system.png and <prefix>-proxy-none.png. Settings and the
// log go to a temporary folder, the proxy password to memory. The program
// sets QT_QPA_PLATFORM=offscreen itself unless another platform is chosen.

#include "document/MAppContext.h"
#include "document/ProgramInfo.h"
#include "net/feedback/MFeedbackDlg.h"
#include "net/notifications/MNotificationsDlg.h"
#include "net/proxy/MConfigureProxy.h"
#include "net/proxy/ProxySettings.h"
#include "net/secrets/MSecretStore.h"
#include "object/MLogFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLinearGradient>
#include <QNetworkProxyQuery>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cstdio>

namespace {

// Shows the widget and lets pending events run so that it is laid out and painted before the grab,
// then saves the grab to the path as PNG, prints whether that worked, and hides the widget again
// so the next dialog starts alone on screen.
bool write(QWidget& widget, const QString& path)
{
    widget.show();
    QApplication::processEvents();
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    widget.hide();
    return ok;
}

// Builds a 360 by 140 picture, a diagonal blue-to-green gradient with two centred lines of bold
// white text, for the notification dialog to show.
QPixmap samplePicture()
{
    QPixmap picture(360, 140);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 360, 140);
    gradient.setColorAt(0, QColor(30, 90, 160));
    gradient.setColorAt(1, QColor(60, 160, 140));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPointSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("New: polar graphs\nClick to read more"));
    return picture;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Only the first argument is read, as the prefix; any further arguments are ignored.
    const QString prefix = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("network");

    // Settings go in INI form under the temporary folder, which is removed when it goes out of
    // scope at the end of main, so the run does not touch the user's own settings.
    QTemporaryDir dir;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    applicationLog().setPath(CString(dir.filePath(QStringLiteral("debug.log"))));
    appContext().programInfo().initialize();
    // The in-memory store stays installed for every dialog below and is replaced with null only
    // after the last one is written.
    MSecretStore::replaceInstance(std::make_unique<MMemorySecretStore>());

    // Each result is combined as write(...) && ok, so write runs first and every image is still
    // attempted after an earlier failure.
    bool ok = true;
    {
        MFeedbackDlg feedback;
        feedback.form().message->setPlainText(
            QStringLiteral("The unit circle questions are great. Could the answer key show the "
                           "reference angle too?\n\nanna.b@school.example.org"));
        ok = write(feedback, prefix + QStringLiteral("-feedback.png")) && ok;
    }
    {
        MNotificationsDlg notification(samplePicture(), QUrl(QStringLiteral("https://web.example/news")));
        ok = write(notification, prefix + QStringLiteral("-notification.png")) && ok;
    }
    {
        // The proxy values are set in their own scope, before either proxy dialog is built, so
        // that both dialogs open with the stored host, port, user and password.
        QSettings settings;
        settings.setValue(QStringLiteral("Proxy/ProxyChoice"), 2);
        settings.setValue(QStringLiteral("Proxy/HostName"), QStringLiteral("proxy.school.example"));
        settings.setValue(QStringLiteral("Proxy/Port"), 3128);
        settings.setValue(QStringLiteral("Proxy/Type"), 1);
        settings.setValue(QStringLiteral("Proxy/UserName"), QStringLiteral("teacher"));
        storeProxyPassword(QStringLiteral("s3cret!"), nullptr, nullptr);
        // Waits up to 2000 for the store to finish saving the password before any dialog asks for
        // it.
        MSecretStore::instance().finishPending(2000);
    }
    // The system proxy lookup is overridden to report one HTTP proxy on port 8080, so the first
    // proxy dialog has a system proxy to show.
    setSystemProxyQuery([](const QNetworkProxyQuery&) {
        return QList<QNetworkProxy>{QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("gateway.district.example"), 8080)};
    });
    {
        MConfigureProxy proxy;
        // The stored password fills its field when the store answers.
        MSecretStore::instance().finishPending(2000);
        QCoreApplication::processEvents();
        ok = write(proxy, prefix + QStringLiteral("-proxy-system.png")) && ok;
    }
    // The second dialog sees an empty list, the case with no system proxy.
    setSystemProxyQuery([](const QNetworkProxyQuery&) { return QList<QNetworkProxy>(); });
    {
        MConfigureProxy proxy;
        MSecretStore::instance().finishPending(2000);
        QCoreApplication::processEvents();
        ok = write(proxy, prefix + QStringLiteral("-proxy-none.png")) && ok;
    }
    setSystemProxyQuery(nullptr);
    MSecretStore::replaceInstance(nullptr);
    appContext().shutdown();
    // Returns 1 when any of the four images could not be saved.
    return ok ? 0 : 1;
}
