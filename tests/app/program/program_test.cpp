// The program from main's entry to its end, in one test: the application
// object is the program's own, made after the attributes that scale the
// widgets for high-density screens, on a screen scaled by 125 %.

#include "app/ApplicationStartup.h"
#include "app/MScreenAssignment.h"
#include "app/MScreenPage.h"
#include "app/MainWindow.h"
#include "document/MAppContext.h"
#include "document/widgets/MFixedSizeDialog.h"
#include "object/CObject.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace program_test {

namespace {

// What the program had when its application object was made, and the first
// page of its window on the first turn of the event loop.
struct Seen
{
    bool constructed = false;
    bool highDpiScaling = false;
    bool highDpiPixmaps = false;
    Qt::HighDpiScaleFactorRoundingPolicy rounding = Qt::HighDpiScaleFactorRoundingPolicy::Unset;
    bool pageFound = false;
    qreal screenRatio = 0;
    qreal pageRatio = 0;
    QSize pixmap;
    QSize expectedPixmap;
};

Seen g_seen;

void endAfterLookingAtThePage()
{
    auto* window = qobject_cast<MainWindow*>(appContext().mainWindow());
    MScreenPage* page = window ? window->pageView()->pageWidget(1) : nullptr;
    if (page) {
        g_seen.pageFound = true;
        g_seen.screenRatio = page->devicePixelRatioF();
        g_seen.pageRatio = page->devicePixelRatioUsed();
        page->renderPage();
        g_seen.pixmap = page->pixmap().size();
        g_seen.expectedPixmap = scaleSize(page->sizeHint(), g_seen.screenRatio);
    }
    QCoreApplication::quit();
}

// Runs as the application object is made, before the program's own work.
void seeTheApplicationMade()
{
    g_seen.constructed = true;
    g_seen.highDpiScaling = QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling);
    g_seen.highDpiPixmaps = QCoreApplication::testAttribute(Qt::AA_UseHighDpiPixmaps);
    g_seen.rounding = QGuiApplication::highDpiScaleFactorRoundingPolicy();
    QTimer::singleShot(0, &endAfterLookingAtThePage);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(seeTheApplicationMade)

TEST(Program, ScalesForHighDensityScreensFromItsStart)
{
    // The settings, the data folder and the log in a folder of their own.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1.25");

    int argc = 1;
    char name[] = "worksheets";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(runProgram(argc, argv), 0);

    ASSERT_TRUE(g_seen.constructed);
    EXPECT_TRUE(g_seen.highDpiScaling);
    EXPECT_TRUE(g_seen.highDpiPixmaps);
    EXPECT_EQ(g_seen.rounding, Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    // The page renders at the screen's ratio as it is, not a whole number.
    ASSERT_TRUE(g_seen.pageFound);
    EXPECT_GE(g_seen.screenRatio, 1.25);
    EXPECT_NE(g_seen.screenRatio, qRound(g_seen.screenRatio));
    EXPECT_DOUBLE_EQ(g_seen.pageRatio, g_seen.screenRatio);
    EXPECT_EQ(g_seen.pixmap, g_seen.expectedPixmap);
}

// The program links every topic family whole, so that each family's classes
// register before main; one class of each is made by name here, as a topic
// row or a file makes it.
TEST(Program, MakesATopicOfEveryFamilyByName)
{
    for (const char* name :
         {"MTrigAnglesGeneratorTRV", "MSimpleTrigEquationsGeneratorTRV",
          "MGraphExponentialTRVGenerator", "MArithmeticSequencesTRVGenerator",
          "MDividePolyTRVGenerator", "MFundmentalIdentitiesGenerator",
          "MFunctionInverseTRVGenerator", "MDeterminantsTRVGenerator",
          "MGeometricSequencesTRVGenerator", "MCombinationsTRVGenerator",
          "MVector3DBasicsGenerator", "MPolarComplexNumbersGenerator",
          "MPolarGraphingGenerator", "MContinuityTRGenerator",
          "MPropertiesCircleTRVGenerator", "MEquationsParabolaTRVGenerator",
          "MPolarEquationsGenerator", "MDifferentiationInstROCTRVGenerator"}) {
        SCOPED_TRACE(name);
        const CRuntimeClass* type = CRuntimeClass::FromName(name);
        ASSERT_NE(type, nullptr);
        const std::unique_ptr<CObject> made(type->CreateObject());
        EXPECT_NE(made, nullptr);
    }
}

} // namespace program_test
