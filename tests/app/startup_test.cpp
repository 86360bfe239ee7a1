// Start-up and the pieces around it: the first showing of the window, the
// document's messages as message boxes, the "MGenerator*" toolkit value and
// the set list's moves.

#include "app_support.h"

#include "app/ApplicationStartup.h"
#include "app/GeneratorMetaType.h"
#include "app/MainWindowForm.h"
#include "document/MDocument.h"
#include "document/widgets/MDialogReporter.h"

#include <QBuffer>
#include <QDataStream>
#include <QEventLoop>
#include <QListWidget>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QVariant>

namespace startup_test {

TEST_F(MainWindowTest, FirstStartShowsTheWindowMaximized)
{
    window->applicationStartup();
    processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isMaximized());
    window->showNormal();
    window->saveSettings();
    window->hide();

    rebuildWindow();
    window->applicationStartup();
    processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isMaximized());
    window->hide();
}

// The network and the secret store wait for the window: the work given to
// runWhenWindowIdle runs once the window is shown, exposed and the event
// loop idle, once, and never for a window that is gone.
TEST_F(MainWindowTest, StartupWorkWaitsForTheShownWindow)
{
    // An event loop that waits for events, as the program's does.
    const auto runLoop = [](int ms, QEventLoop& loop) {
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    };
    QEventLoop loop;
    int runs = 0;
    bool exposedThen = false;
    MainWindow* shown = window.get();
    runWhenWindowIdle(shown, [&] {
        ++runs;
        exposedThen = shown->isVisible() && shown->windowHandle()->isExposed();
        loop.quit();
    });
    runLoop(200, loop);
    EXPECT_EQ(runs, 0);
    window->show();
    runLoop(2000, loop);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(exposedThen);
    QEventLoop more;
    runLoop(100, more);
    EXPECT_EQ(runs, 1);
    window->hide();

    int orphaned = 0;
    auto* gone = new QWidget;
    runWhenWindowIdle(gone, [&orphaned] { ++orphaned; });
    gone->show();
    delete gone;
    QEventLoop after;
    runLoop(100, after);
    EXPECT_EQ(orphaned, 0);
}

TEST_F(MainWindowTest, AMissingTranslationLeavesTheBuiltInTexts)
{
    EXPECT_FALSE(installTranslator(QStringLiteral("common_en")));
    EXPECT_EQ(MainWindow::tr("Assignment"), QStringLiteral("Assignment"));
}

TEST_F(MainWindowTest, DocumentMessagesBecomeMessageBoxesOverTheWindow)
{
    MDialogReporter boxes;
    QString title;
    QWidget* parent = nullptr;
    whenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        parent = modal->parentWidget();
        pressButton(modal, QStringLiteral("OK"));
    });
    boxes.warning(QStringLiteral("Corrupted File"), QStringLiteral("Damaged."));
    EXPECT_EQ(title, QStringLiteral("Corrupted File"));
    EXPECT_EQ(parent, window.get());
}

TEST(GeneratorMetaType, PointersTravelAtFullWidth)
{
    registerGeneratorMetaType();
    EXPECT_EQ(QMetaType::type("MGenerator*"), qMetaTypeId<MGenerator*>());
    const quintptr wide = sizeof(quintptr) == 8 ? quintptr(0x7f12345678abcdefULL) : 0x12345678u;
    auto* set = reinterpret_cast<MGenerator*>(wide);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QVariant::fromValue(set);
    }
    QDataStream in(bytes);
    QVariant back;
    in >> back;
    EXPECT_EQ(back.value<MGenerator*>(), set);

    // A value cut short reads as no set.
    QByteArray shortBytes = bytes.left(bytes.size() - 4);
    QDataStream cut(shortBytes);
    QVariant broken;
    cut >> broken;
    EXPECT_EQ(broken.value<MGenerator*>(), nullptr);
}

TEST_F(MainWindowTest, SetListTakesInternalMovesOnlyAndTheDocumentFollows)
{
    QListWidget* list = window->form().currentGenerators;
    EXPECT_EQ(list->dragDropMode(), QAbstractItemView::InternalMove);
    EXPECT_EQ(list->defaultDropAction(), Qt::MoveAction);

    MGenerator* a = addSet(1, "A");
    MGenerator* b = addSet(2, "B");
    MGenerator* c = addSet(3, "C");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("2 \u00d7 test sums of a kind"));
    list->setCurrentRow(0);
    // Row 0 dropped below row 2 (destination row 3): after the third set.
    ASSERT_TRUE(list->model()->moveRow(QModelIndex(), 0, QModelIndex(), 3));
    EXPECT_EQ(document().setAt(0), b);
    EXPECT_EQ(document().setAt(1), c);
    EXPECT_EQ(document().setAt(2), a);
    EXPECT_EQ(a->questionAt(0)->number(), 6);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(list->item(2)->data(Qt::UserRole).value<MGenerator*>(), a);
}

} // namespace startup_test
