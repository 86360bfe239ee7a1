// The main window's form, title and keyboard handling.

#include "app_support.h"

#include "app/MainWindowForm.h"
#include "document/MDocument.h"
#include "document/MPreferences.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace main_window_test {

namespace {

// What a menu or tool bar shows, in order: action object names, "-" for a
// separator, the text of an entry without a name, and for a widget of a tool
// bar its object name or, without one, its class in brackets.
QStringList entries(const QList<QAction*>& actions)
{
    QStringList names;
    for (QAction* a : actions) {
        // widget is set only for a QWidgetAction, which is how a tool bar holds the widgets added
        // to it.
        auto* widgetAction = qobject_cast<QWidgetAction*>(a);
        QWidget* widget = widgetAction ? widgetAction->defaultWidget() : nullptr;
        // The separator test comes first. A named widget then gives its object name, and an
        // unnamed widget gives its class; for example, the tool bar's two unnamed labels each
        // appear as "[QLabel]". A plain action gives its object name, or its text when it has
        // none.
        if (a->isSeparator())
            names << QStringLiteral("-");
        else if (widget && !widget->objectName().isEmpty())
            names << widget->objectName();
        else if (widget)
            names << QStringLiteral("[%1]").arg(widget->metaObject()->className());
        else if (!a->objectName().isEmpty())
            names << a->objectName();
        else
            names << a->text();
    }
    return names;
}

} // namespace

TEST_F(MainWindowTest, TitleNamesTheDocumentAndCarriesTheModifiedMark)
{
    // "[*]" is Qt's marker for the modified mark. It shows only while windowModified is true, so
    // the title string itself stays the same when the flag changes.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Assignment[*] - Worksheets"));
    EXPECT_FALSE(window->isWindowModified());

    // Adding a set marks the window modified.
    addSet(2);
    EXPECT_TRUE(window->isWindowModified());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("title test.qd-trv"));
    // After saving under a name, the title uses the file name without its folder, the modified
    // flag clears and currentFile holds the full path.
    ASSERT_TRUE(window->saveToFile(path));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("title test.qd-trv[*] - Worksheets"));
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->currentFile(), path);
    // The file is removed so the temporary folder can be deleted.
    QFile::remove(path);
}

TEST_F(MainWindowTest, MenusAndToolBarFollowTheFormOrder)
{
    MainWindowForm& f = window->form();
    QStringList menus;
    // Menu titles are compared by text, as menus on the bar carry no object names here.
    for (QAction* a : f.menuBar->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"File", "Edit", "View", "Modify", "Utilities", "Help"}));

    // The four recent files and their separator sit before the online
    // service's commands and Exit, hidden until there are recent files.
    QStringList file = entries(f.menu_File->actions());
    // Recent-file entries have no object name, so entries() lists their text, "Sample 0" to
    // "Sample 3". The list is split in two after the first of them.
    EXPECT_EQ(
        file.mid(0, 11),
        (QStringList{"actionNew", "actionOpen", "actionMerge", "actionSave", "actionSaveAs", "-",
                     "actionPrint", "actionPrint_to_PDF", "actionPageSetup", "-", "Sample 0"}));
    EXPECT_EQ(file.mid(11), (QStringList{"Sample 1", "Sample 2", "Sample 3", "-",
                                         "actionCorvelPostAssignment", "actionCorvelSignIn",
                                         "actionCorvelSignOut", "-", "actionExit"}));
    EXPECT_EQ(entries(f.menuEdit->actions()), (QStringList{"actionUndo", "actionRedo"}));
    EXPECT_EQ(entries(f.menuView->actions()),
              (QStringList{"actionToggleAnswers", "actionPresentation_View", "actionPunchHoles",
                           "-", "actionLargeToolbarIcons", "actionResetLayout"}));
    EXPECT_EQ(
        entries(f.menuModify->actions()),
        (QStringList{"actionModifyHeading", "actionScale", "actionStartingNumber", "-",
                     "actionRegenerateAll", "actionAllFreeResponse", "actionAllMultipleChoice",
                     "actionScrambleQuestions", "actionScrambleChoices", "actionRespace", "-",
                     "actionPreferences"}));
    EXPECT_EQ(entries(f.menuUtilities->actions()), (QStringList{"actionGraphAndGraphPaper"}));
    EXPECT_EQ(entries(f.menuHelp->actions()),
              (QStringList{"actionHelp", "-", "actionCheckForUpdates", "actionFeedback", "-",
                           "actionAbout"}));
    // The scramble command carries its own submenu, which is checked with the same helper.
    EXPECT_EQ(entries(f.actionScrambleQuestions->menu()->actions()),
              (QStringList{"actionScrambleQuestionsByDirections", "actionScrambleQuestionsBySet",
                           "actionScrambleQuestionsAll", "actionConsolidateQuestionSets",
                           "actionRegroupByDirections"}));

    // Widgets on the tool bar appear by object name (scrambleButton, zoomCombo, desiredLength,
    // columnsCombo), each unnamed label as "[QLabel]", and commands by action name.
    EXPECT_EQ(entries(f.mainToolBar->actions()), (QStringList{"actionNew",
                                                              "actionOpen",
                                                              "actionSave",
                                                              "actionMerge",
                                                              "actionPrint",
                                                              "-",
                                                              "actionUndo",
                                                              "actionRedo",
                                                              "-",
                                                              "actionScale",
                                                              "actionModifyHeading",
                                                              "actionStartingNumber",
                                                              "-",
                                                              "actionToggleAnswers",
                                                              "scrambleButton",
                                                              "actionScrambleChoices",
                                                              "actionRegenerateAll",
                                                              "actionAllMultipleChoice",
                                                              "actionAllFreeResponse",
                                                              "actionPunchHoles",
                                                              "actionPresentation_View",
                                                              "-",
                                                              "actionHelp",
                                                              "-",
                                                              "[QLabel]",
                                                              "zoomCombo",
                                                              "-",
                                                              "desiredLength",
                                                              "-",
                                                              "[QLabel]",
                                                              "columnsCombo"}));
    QStringList zoom;
    // The zoom levels must appear in rising order.
    for (int i = 0; i < window->zoomCombo()->count(); ++i)
        zoom << window->zoomCombo()->itemText(i);
    EXPECT_EQ(zoom, (QStringList{"25%", "50%", "80%", "100%", "120%", "150%", "200%"}));
    // The desired-length menu holds ten entries, and its second entry reads "2 pages".
    EXPECT_EQ(window->desiredLengthButton()->menu()->actions().size(), 10);
    EXPECT_EQ(window->desiredLengthButton()->menu()->actions().at(1)->text(),
              QStringLiteral("2 pages"));
}

TEST_F(MainWindowTest, ActionsHaveTheirStandardShortcuts)
{
    MainWindowForm& f = window->form();
    // New and Save use the platform's standard bindings, so the comparison holds on each system.
    // Merge and the answers toggle use fixed keys.
    EXPECT_EQ(f.actionNew->shortcut(), QKeySequence(QKeySequence::New));
    EXPECT_EQ(f.actionSave->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(f.actionMerge->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
    EXPECT_EQ(f.actionToggleAnswers->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
}

TEST_F(MainWindowTest, NoTwoCommandsShareAKey)
{
    // Every key of the window: the actions' shortcuts (menus, tool bar, the
    // set commands, the page view's question commands), the menu bar's
    // mnemonics and those of buttons and labelled fields. A key that two of
    // them share is dropped by the toolkit as ambiguous.
    MainWindowForm& f = window->form();
    // Maps each key's text form to the distinct owners that claim it; any key with more than one
    // owner fails below.
    QMap<QString, QStringList> owners;
    // Empty sequences are ignored, which covers text with no mnemonic. A repeated owner name is
    // counted once, so only distinct owners can clash.
    auto claim = [&owners](const QKeySequence& key, const QString& owner) {
        if (!key.isEmpty() && !owners[key.toString()].contains(owner))
            owners[key.toString()] << owner;
    };
    // Falls back to the visible text when an object has no object name.
    auto nameOf = [](const QObject* o, const QString& text) {
        return o->objectName().isEmpty() ? text : o->objectName();
    };
    // findChildren finds every action under the window, including ones not placed in any menu or
    // tool bar.
    for (QAction* a : window->findChildren<QAction*>())
        for (const QKeySequence& key : a->shortcuts())
            claim(key, nameOf(a, a->text()));
    // Prefixed with "menu " so that a menu title is not merged with an action of the same text.
    for (QAction* a : f.menuBar->actions())
        claim(QKeySequence::mnemonic(a->text()), QStringLiteral("menu ") + a->text());
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        claim(QKeySequence::mnemonic(b->text()), nameOf(b, b->text()));
    // A label's mnemonic counts only with a buddy, because only then does it move focus anywhere.
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy())
            claim(QKeySequence::mnemonic(l->text()), nameOf(l, l->text()));
    // Guards against passing with nothing collected.
    ASSERT_FALSE(owners.isEmpty());
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1)
            << it.key().toStdString() << ": " << it.value().join(", ").toStdString();

    // Inside each open menu its entries' mnemonics differ too.
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        // Keyed like owners, listing each entry's text under its mnemonic.
        QMap<QString, QStringList> inMenu;
        for (QAction* a : menu->actions()) {
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            if (!key.isEmpty())
                inMenu[key.toString()] << a->text();
        }
        for (auto it = inMenu.cbegin(); it != inMenu.cend(); ++it)
            EXPECT_EQ(it.value().size(), 1)
                << menu->title().toStdString() << " " << it.key().toStdString() << ": "
                << it.value().join(", ").toStdString();
    }

    // The set command keeps its Alt+F, and the key reaches it.
    QAction* toFreeResponse = window->setAction(MainWindow::kSetToFreeResponse);
    EXPECT_EQ(toFreeResponse->shortcut(), QKeySequence(QStringLiteral("Alt+F")));
    // Counts triggered signals, so the check below sees exactly one delivery.
    QSignalSpy triggered(toFreeResponse, &QAction::triggered);
    // Shortcuts only reach the active window, so the test waits for activation. The ASSERT ends
    // the test if the window never becomes active.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The key goes to the window itself, showing the shortcut resolves from there.
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(triggered.count(), 1);
    window->hide();
}

TEST_F(MainWindowTest, SearchFieldKeysMoveThroughTheTopicList)
{
    MainWindowForm& f = window->form();
    QListWidget* list = f.listWidget;
    QList<QListWidgetItem*> activated;
    // Records each activated item, so the test can count them and check which row was opened.
    QObject::connect(list, &QListWidget::itemActivated,
                     [&activated](QListWidgetItem* item) { activated << item; });
    ASSERT_GT(list->count(), 3);
    // Row -1 clears the current row.
    list->setCurrentRow(-1);

    // Return with no current row does nothing.
    QTest::keyClick(f.searchFilter, Qt::Key_Return);
    EXPECT_EQ(activated.count(), 0);

    // Pairs a key with the starting row and the row expected after the key.
    struct Step
    {
        Qt::Key key;
        int from;
        int expected;
    };
    const int last = list->count() - 1;
    // Traced: with no current row, both Down and Up go to 0. From row 0, Down gives 1 and Up stays
    // at 0. At the last row, Down stays and Up gives last - 1. Movement stops at the ends and does
    // not wrap.
    const Step steps[] = {
        {Qt::Key_Down, -1, 0}, {Qt::Key_Up, -1, 0},        {Qt::Key_Down, 0, 1},
        {Qt::Key_Up, 0, 0},    {Qt::Key_Down, last, last}, {Qt::Key_Up, last, last - 1},
    };
    for (const Step& s : steps) {
        list->setCurrentRow(s.from);
        QTest::keyClick(f.searchFilter, s.key);
        EXPECT_EQ(list->currentRow(), s.expected) << "from " << s.from;
    }

    // Row 2 is a heading: with the warning off it opens nothing.
    appContext().preferences().warnOnHeadingClick = 0;
    list->setCurrentRow(2);
    QTest::keyClick(f.searchFilter, Qt::Key_Return);
    // ASSERT because at(0) below needs one entry.
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0), list->item(2));
    // The keys stay in the field.
    EXPECT_TRUE(f.searchFilter->text().isEmpty());
}

TEST_F(MainWindowTest, TheTopicDockCannotBeClosed)
{
    QDockWidget* dock = window->form().dockWidget;
    // The dock may float but offers no close.
    EXPECT_FALSE(dock->features() & QDockWidget::DockWidgetClosable);
    EXPECT_TRUE(dock->features() & QDockWidget::DockWidgetFloatable);
    // Shown and processed first, so the visibility check reflects a real, laid-out window.
    window->show();
    processEvents();
    // A close request is sent anyway; the dock must still be visible after it.
    dock->close();
    EXPECT_TRUE(dock->isVisible());
    window->hide();
}

} // namespace main_window_test
