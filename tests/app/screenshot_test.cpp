// What the teacher sees: the main window with the topic dock and a page.
// The test checks that the page shows white paper on the grey view; with
// MT_SCREENSHOT_DIR set it also writes the window as PNG files there.

#include "app_support.h"

#include "app/MScreenAssignment.h"
#include "app/MScreenPage.h"
#include "app/MainWindowForm.h"
#include "document/MDocument.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScrollArea>
#include <QToolBar>

namespace screenshot_test {

namespace {

void writeShot(QWidget* widget, const char* name)
{
    const QString folder = qEnvironmentVariable("MT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(widget->grab().save(QDir(folder).filePath(QLatin1String(name))));
}

} // namespace

TEST_F(MainWindowTest, WindowShowsTheTopicDockAndWhitePages)
{
    addSet(6, "Evaluate.");
    addSet(5, "Find the sum.", 20);
    window->resize(1280, 800);
    window->show();
    processEvents();

    MScreenAssignment* view = window->pageView();
    ASSERT_GE(view->pageCount(), 1);
    MScreenPage* page = view->pageWidget(1);
    const QImage image = page->pixmap().toImage();
    // Paper in the middle, transparent beyond the shadow.
    const int shadow = qRound(MScreenPage::kMargin * page->devicePixelRatioUsed());
    EXPECT_EQ(QColor(image.pixel(image.width() / 2, image.height() - shadow - 1)).rgb(),
              QColor(Qt::white).rgb());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    writeShot(window.get(), "main_window.png");

    // A selected set, as after a Shift-click on its row.
    view->selectSetExclusive(document().setAt(1));
    processEvents();
    writeShot(window.get(), "main_window_selected.png");

    window->zoomCombo()->setCurrentIndex(window->zoomCombo()->findData(150));
    processEvents();
    writeShot(window.get(), "main_window_150.png");

    // The tool bar's icons, large and enabled, for a look at them.
    if (!qEnvironmentVariableIsEmpty("MT_SCREENSHOT_DIR")) {
        QToolBar* bar = window->form().mainToolBar;
        bar->setIconSize(QSize(40, 40));
        for (QAction* a : bar->actions())
            a->setEnabled(true);
        processEvents();
        writeShot(bar, "toolbar_large.png");
    }
    window->hide();
}

} // namespace screenshot_test
