#include "app/ApplicationStartup.h"

#include "app/MainWindow.h"
#include "app/OnlineService.h"
#include "document/MAppContext.h"
#include "document/widgets/MBiggerIconProxyStyle.h"
#include "document/widgets/MDialogReporter.h"
#include "net/assignments/MCorvelInterface.h"
#include "net/http/NetContext.h"
#include "net/proxy/ProxySettings.h"
#include "net/secrets/MSecretStore.h"
#include "util/core/AllocatorTuning.h"
#include "util/core/Cores.h"
#include "util/core/Random.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <memory>

namespace {

// Start-up work waits for the window at most this long.
constexpr int kStartupWorkLatestMs = 3000;
// What the secret store is given at close to keep the token.
constexpr int kSecretStoreCloseWaitMs = 5000;

} // namespace

bool installTranslator(const QString& name)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, QStringLiteral(":/Lang/")) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

void setApplicationAttributes()
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // Rounded, a screen at 125 % would get no scaling and one at 150 % twice
    // the size.
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void runWhenWindowIdle(QWidget* window, std::function<void()> function)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    const QPointer<QWidget> target(window);
    auto done = std::make_shared<bool>(false);
    auto run = [target, done, function] {
        if (*done || !target)
            return;
        *done = true;
        function();
    };
    // However the window manager treats the window, the work comes.
    QTimer::singleShot(kStartupWorkLatestMs, window, run);
    if (!dispatcher)
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, window,
                                   [target, done, run, connection] {
        if (*done || !target) {
            QObject::disconnect(*connection);
            return;
        }
        const QWindow* handle = target->windowHandle();
        if (!target->isVisible() || !handle || !handle->isExposed())
            return;
        QObject::disconnect(*connection);
        // Not from inside the dispatcher's wait: on the next turn.
        QTimer::singleShot(0, target.data(), run);
    });
}

int runProgram(int& argc, char** argv)
{
    setApplicationAttributes();
    QApplication app(argc, argv);
    // Menus that show rendered math use it; it outlives every dialog.
    MBiggerIconProxyStyle bigIconStyle(32);
    MBiggerIconProxyStyle::setProgramStyle(&bigIconStyle);
    installTranslator(QStringLiteral("common_en"));
    MAppContext& context = appContext();
    context.initialize();
    seedRandom();
    sizeThreadPoolToCores();
    keepFreedMemoryForReuse();
    MDialogReporter reporter;
    context.setReporter(&reporter);
    // The one access manager and the service hosts, for the program's run.
    NetContext network;
    network.endpoints().load();
    installOnlineServicePreferences();

    int exitCode = 0;
    {
        MainWindow window;
        context.setMainWindow(&window);
        // After the window's own zero-delay loadSettings. The network and the
        // secret store wait until the window is up: the proxy and the stored
        // sign-in (the window follows the client's signals) are asked of the
        // store, and the start-up checks go out once the proxy has its
        // password.
        QTimer::singleShot(0, &window, [&window] {
            window.showAtStartup();
            runWhenWindowIdle(&window, [&window] {
                const QPointer<MainWindow> checking(&window);
                applyProxySettings([checking] {
                    if (checking)
                        checking->runStartupChecks();
                });
                MCorvelInterface::program().initialize();
            });
        });
        exitCode = app.exec();
        context.setMainWindow(nullptr);
    }
    // The token written at close: the window is gone, so waiting for the
    // store blocks nobody.
    MSecretStore::instance().finishPending(kSecretStoreCloseWaitMs);
    context.setReporter(nullptr);
    // The sets and the per-thread fonts go while the application object
    // still lives.
    context.shutdown();
    return exitCode;
}
