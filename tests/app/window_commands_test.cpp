// The window's own commands: tool-bar icon size, the layout reset and help.

#include "app_support.h"

#include "app/MScreenAssignment.h"
#include "app/MainWindowForm.h"
#include "custom/MGraphDialog.h"
#include "document/MPreferences.h"
#include "document/ProgramInfo.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDockWidget>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {

// Receives the addresses the program asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace

TEST_F(MainWindowTest, LargeToolbarIconsFollowThePreference)
{
    MPreferences& preferences = appContext().preferences();
    const int ratio = window->devicePixelRatio();
    window->form().actionLargeToolbarIcons->setChecked(false);
    window->form().actionLargeToolbarIcons->trigger();
    EXPECT_EQ(preferences.largeToolbarIcons, 1);
    EXPECT_EQ(window->form().mainToolBar->iconSize(), preferences.toolbarIconSize(ratio));
    EXPECT_EQ(window->scrambleButton()->iconSize(), preferences.toolbarIconSize(ratio));
    window->form().actionLargeToolbarIcons->trigger();
    EXPECT_EQ(preferences.largeToolbarIcons, 0);
    EXPECT_EQ(window->form().mainToolBar->iconSize(), preferences.toolbarIconSize(ratio));
}

TEST_F(MainWindowTest, ResetLayoutDocksTheTopicsAndZoomsToActualSize)
{
    window->show();
    window->zoomCombo()->setCurrentIndex(window->zoomCombo()->findData(150));
    ASSERT_EQ(window->pageView()->zoom(), 150);
    window->form().dockWidget->setFloating(true);
    window->form().mainToolBar->hide();
    window->form().actionResetLayout->trigger();
    EXPECT_FALSE(window->form().dockWidget->isFloating());
    EXPECT_EQ(window->dockWidgetArea(window->form().dockWidget), Qt::LeftDockWidgetArea);
    EXPECT_FALSE(window->form().mainToolBar->isHidden());
    EXPECT_EQ(window->toolBarArea(window->form().mainToolBar), Qt::TopToolBarArea);
    EXPECT_EQ(window->pageView()->zoom(), 100);
    window->hide();
}

TEST_F(MainWindowTest, HelpOpensTheWebHelpsHomePage)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    window->form().actionHelp->setEnabled(true);
    window->form().actionHelp->trigger();
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened.first().toString(), appContext().programInfo().helpPage(0));
    EXPECT_TRUE(catcher.opened.first().path().startsWith("/help"));
}

#include "window_commands_test.moc"

// Each use opens one more graph-paper window beside the document; Escape
// closes one and it goes.
TEST_F(MainWindowTest, GraphAndGraphPaperOpensAWindowEachTime)
{
    window->show();
    window->form().actionGraphAndGraphPaper->trigger();
    window->form().actionGraphAndGraphPaper->trigger();
    QList<MGraphDialog*> opened = window->findChildren<MGraphDialog*>();
    ASSERT_EQ(opened.size(), 2);
    QPointer<MGraphDialog> first = opened[0];
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Graphing and Graph Paper Utility"));
    QTest::keyClick(first.data(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(window->findChildren<MGraphDialog*>().size(), 1);
    EXPECT_EQ(window->form().actionGraphAndGraphPaper->text(),
              QStringLiteral("Graph and graph paper..."));
}
