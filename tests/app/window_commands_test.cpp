// The window's own commands: tool-bar icon size, the layout reset and help.

#include "app_support.h"

#include "app/MScreenAssignment.h"
#include "app/MainWindowForm.h"
#include "custom/MAddGraphToChoiceDlg.h"
#include "custom/MAddGraphToQuestionDlg.h"
#include "custom/MCustomQuestionOptions.h"
#include "custom/MGraphDialog.h"
#include "document/MPreferences.h"
#include "document/ProgramInfo.h"
#include "document/widgets/HelpPage.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <functional>
#include <iterator>
#include <vector>

namespace {

// Receives the addresses the program asks the browser to open.
class UrlCatcher
{
public:
    UrlCatcher()
    {
        // The opener stands in for the browser while the catcher lives: it records each address
        // and returns true, so the command counts as opened and the reporter receives no message,
        // which the first pass of the help test checks.
        setBrowserOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    // Clearing the opener when the catcher goes keeps a catcher scoped to one case from recording
    // the next case's requests.
    ~UrlCatcher() { setBrowserOpener(nullptr); }
    QList<QUrl> opened;
};

} // namespace

TEST_F(MainWindowTest, LargeToolbarIconsFollowThePreference)
{
    MPreferences& preferences = appContext().preferences();
    // The expected size comes from the window's device pixel ratio, so the comparison holds on a
    // scaled screen as well as on a plain one.
    const int ratio = window->devicePixelRatio();
    // Starting unchecked makes the first trigger check the action, so the preference must read 1;
    // the second trigger unchecks it and the preference returns to 0.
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
    // findData(150) picks the entry whose data is 150 per cent; the check on the page view proves
    // the combo really changed the zoom before the reset.
    window->zoomCombo()->setCurrentIndex(window->zoomCombo()->findData(150));
    ASSERT_EQ(window->pageView()->zoom(), 150);
    // The dock floats and the tool bar hides, giving the reset something to undo: afterwards the
    // dock is back on the left, the bar shows at the top and the zoom is 100.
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

// Every help command opens its own page of the web help, once.
TEST_F(MainWindowTest, HelpCommandsOpenTheirPagesOfTheWebHelp)
{
    // An ASSERT inside this void lambda returns only from the lambda, so a dialog without a button
    // box ends that case's click and the size check below then fails for it.
    auto helpButton = [](QDialog& dialog) {
        auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(box, nullptr);
        box->button(QDialogButtonBox::Help)->click();
    };
    // name labels the failure messages, ask runs the command, and fragment is the part after '#'
    // that the opened help address must carry.
    struct Case
    {
        const char* name;
        std::function<void()> ask;
        const char* fragment;
    };
    const Case cases[] = {
        {"main window",
         [this] {
             window->form().actionHelp->setEnabled(true);
             window->form().actionHelp->trigger();
         },
         "/home"},
        {"graph-paper window",
         [this] {
             window->form().actionGraphAndGraphPaper->trigger();
             auto* graphs = window->findChild<MGraphDialog*>();
             ASSERT_NE(graphs, nullptr);
             graphs->findChild<QAction*>(QStringLiteral("actionHelp"))->trigger();
             // Deleting the dialog leaves the window without a graph dialog, so in the second pass
             // findChild finds the one that trigger opened.
             delete graphs;
         },
         "/features/graph"},
        {"question graph",
         [helpButton] {
             MAddGraphToQuestionDlg dialog;
             helpButton(dialog);
         },
         "/features/configure-question-graph"},
        {"choice graph",
         [helpButton] {
             MAddGraphToChoiceDlg dialog;
             helpButton(dialog);
         },
         "/features/configure-choice-graph"},
        {"question editor",
         [] {
             MCustomQuestionOptions dialog;
             dialog.findChild<QPushButton*>(QStringLiteral("help"))->click();
         },
         "/features/custom-question"},
    };
    for (const Case& c : cases) {
        QList<QUrl> opened;
        {
            // The catcher lives only for this block: its list is copied out before it goes, and
            // its destructor resets the opener before the assertions and the next case.
            UrlCatcher catcher;
            c.ask();
            opened = catcher.opened;
        }
        ASSERT_EQ(opened.size(), 1) << c.name;
        const QUrl& url = opened.first();
        EXPECT_EQ(url.path(), "/help/v1/index.html") << c.name;
        EXPECT_EQ(url.fragment(), c.fragment) << c.name;
        EXPECT_TRUE(reporter.texts.isEmpty()) << c.name;
    }

    // Without a browser each of them says so, with the page's address.
    std::vector<Case> noBrowser(std::begin(cases), std::end(cases));
    // F1 joins only the no-browser pass; the key goes to the active window, so the window must be
    // shown and active before the click.
    noBrowser.push_back({"F1",
                         [this] {
                             window->show();
                             window->activateWindow();
                             ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
                             QTest::keyClick(window.get(), Qt::Key_F1);
                         },
                         "/home"});
    QList<QUrl> asked;
    // Returning false plays a machine without a browser: each command must ask exactly once and
    // report one "Help" message that ends with the address it asked for.
    setBrowserOpener([&asked](const QUrl& url) {
        asked << url;
        return false;
    });
    for (const Case& c : noBrowser) {
        asked.clear();
        reporter.clear();
        c.ask();
        ASSERT_EQ(asked.size(), 1) << c.name;
        EXPECT_EQ(asked.first().fragment(), c.fragment) << c.name;
        ASSERT_EQ(reporter.texts.size(), 1) << c.name;
        EXPECT_EQ(reporter.titles.first(), "Help") << c.name;
        EXPECT_EQ(reporter.texts.first(),
                  "The help could not be opened in a web browser.\n\nTo read it, open this "
                  "address in a web browser:\n" +
                      asked.first().toDisplayString())
            << c.name;
    }
    setBrowserOpener(nullptr);
    window->hide();
    // Index 5 yields an empty page, and openHelpPage returns false for it and for -1, so
    // out-of-range topics open nothing.
    EXPECT_EQ(appContext().programInfo().helpPage(5), QString()) << "no sixth topic";
    EXPECT_FALSE(openHelpPage(5));
    EXPECT_FALSE(openHelpPage(-1));
}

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
    // Not modal, so both windows stay usable beside the document at once.
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Graphing and Graph Paper Utility"));
    QTest::keyClick(first.data(), Qt::Key_Escape);
    // Flushing deferred deletes lets a deleteLater queued by the close run now; the QPointer nulls
    // itself when the dialog is destroyed, so isNull shows it went.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(window->findChildren<MGraphDialog*>().size(), 1);
    EXPECT_EQ(window->form().actionGraphAndGraphPaper->text(),
              QStringLiteral("Graph and graph paper..."));
}
