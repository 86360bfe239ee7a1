#include "app/ApplicationStartup.h"

#include "app/MainWindow.h"
#include "app/OnlineService.h"
#include "document/MAppContext.h"
#include "document/widgets/MBiggerIconProxyStyle.h"
#include "document/widgets/MDialogReporter.h"
#include "net/assignments/MCorvelInterface.h"
#include "util/core/AllocatorTuning.h"
#include "util/core/Cores.h"
#include "util/core/Random.h"

#include <QApplication>
#include <QTimer>
#include <QTranslator>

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
    // The stored sign-in, before any window asks whether there is one.
    MCorvelInterface::program().initialize();
    installOnlineServicePreferences();
    seedRandom();
    sizeThreadPoolToCores();
    keepFreedMemoryForReuse();
    MDialogReporter reporter;
    context.setReporter(&reporter);

    int exitCode = 0;
    {
        MainWindow window;
        context.setMainWindow(&window);
        // After the window's own zero-delay loadSettings.
        QTimer::singleShot(0, &window, &MainWindow::applicationStartup);
        exitCode = app.exec();
        context.setMainWindow(nullptr);
    }
    context.setReporter(nullptr);
    // The sets and the per-thread fonts go while the application object
    // still lives.
    context.shutdown();
    return exitCode;
}
