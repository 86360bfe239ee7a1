#include <QApplication>
#include <QTimer>

// The program's entry. Until the main window exists the program starts the
// toolkit and ends cleanly.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Worksheets");
    QApplication::setApplicationName("Worksheets");
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
