// The yardstick of bench_startup: a bare toolkit window, shown, to idle.

#include "startup_idle.h"

int main(int argc, char* argv[])
{
    startup_idle::sinceMain().start();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    startup_idle::watchForIdle();
    QMainWindow window;
    window.resize(1280, 860);
    window.show();
    return app.exec();
}
