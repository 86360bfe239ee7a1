// The window's own settings: first start, values out of range or of the
// wrong kind, the recent files, the start folder and the proposed name.

#include "app_support.h"

#include "app/MScreenAssignment.h"
#include "app/MainWindowForm.h"
#include "document/MDocument.h"
#include "document/MHeading.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace settings_test {

namespace {

// Creates an empty file that closes when file leaves scope. A failed ASSERT here returns only from
// touch, not from the test.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

// With no stored settings, the window reports no saved geometry and shows default zoom, order and
// an empty recent list.
TEST_F(MainWindowTest, FirstStartAsksForAMaximizedWindowAndKeepsDefaults)
{
    EXPECT_TRUE(window->noSavedGeometry());
    EXPECT_EQ(window->form().listOrder->currentIndex(), 0);
    EXPECT_EQ(window->zoomCombo()->currentData().toInt(), 100);
    EXPECT_EQ(window->pageView()->zoom(), 100);
    EXPECT_TRUE(window->recentFiles().isEmpty());
    EXPECT_FALSE(window->recentFilesSeparator()->isVisible());
    // There are four recent-file slots, and all are hidden while the list is empty.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(window->recentFileAction(i)->isVisible());

    // Once settings are saved and the window rebuilt, geometry counts as stored.
    window->saveSettings();
    rebuildWindow();
    EXPECT_FALSE(window->noSavedGeometry());
}

TEST_F(MainWindowTest, StoredValuesOutOfRangeGiveTheDefaults)
{
    struct Case
    {
        QVariant zoom;
        QVariant order;
        int expectedZoom;
        QString zoomText;
        int expectedOrder;
    };
    // Zoom 90, the text "150abc" and -7 fall back to 100, while 150 and 25 are kept. Topic order 1
    // and 0 are kept, while 5, -1 and a non-number give 0.
    const Case cases[] = {
        {90, 1, 100, "100%", 1},
        {150, 0, 150, "150%", 0},
        {QStringLiteral("150abc"), 5, 100, "100%", 0},
        {-7, -1, 100, "100%", 0},
        {25, QStringLiteral("x"), 25, "25%", 0},
    };
    for (const Case& c : cases) {
        QSettings settings;
        settings.setValue(QStringLiteral("zoom"), c.zoom);
        settings.setValue(QStringLiteral("topicOrder"), c.order);
        // Blobs the toolkit refuses restore nothing.
        settings.setValue(QStringLiteral("mwGeometry"), QByteArray("\x01\xd9\xd0\xcb garbage"));
        settings.setValue(QStringLiteral("mwState"), QStringLiteral("not a state"));
        settings.setValue(QStringLiteral("dwSplitterState"), QByteArray(3, '\xff'));
        settings.sync();
        rebuildWindow();
        EXPECT_EQ(window->pageView()->zoom(), c.expectedZoom) << c.zoom.toString().toStdString();
        EXPECT_EQ(window->zoomCombo()->currentText(), c.zoomText);
        EXPECT_EQ(window->form().listOrder->currentIndex(), c.expectedOrder);
        // Geometry that is present but refused still counts as saved.
        EXPECT_FALSE(window->noSavedGeometry());
    }
}

TEST_F(MainWindowTest, SettingsComeBackAsSaved)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.qd-trv");
    writeDocumentFile(file, {2});
    ASSERT_TRUE(window->openFile(file));
    // findData selects the combo entry whose data is 200.
    window->zoomCombo()->setCurrentIndex(window->zoomCombo()->findData(200));
    window->form().listOrder->setCurrentIndex(1);
    window->saveSettings();

    rebuildWindow();
    EXPECT_EQ(window->pageView()->zoom(), 200);
    EXPECT_EQ(window->form().listOrder->currentIndex(), 1);
    EXPECT_EQ(window->recentFiles(), QStringList{file});
    // lastFolder becomes the absolute path of the opened file's folder.
    EXPECT_EQ(window->lastFolder(), QDir(dir.path()).absolutePath());
    EXPECT_TRUE(window->recentFileAction(0)->isVisible());
    EXPECT_EQ(window->recentFileAction(0)->text(), QStringLiteral("&1 a.qd-trv"));
    EXPECT_EQ(window->recentFileAction(0)->data().toString(), file);
    EXPECT_TRUE(window->recentFilesSeparator()->isVisible());
}

TEST_F(MainWindowTest, RecentFilesThatAreGoneAreDropped)
{
    QTemporaryDir dir;
    // The ampersand tests how a file name is escaped in the menu text.
    const QString kept = dir.filePath("kept & more.qd-trv");
    const QString gone = dir.filePath("gone.qd-trv");
    touch(kept);
    // The stored list names the missing file first; only the existing file survives loading.
    QSettings().setValue(QStringLiteral("recentFiles"), QStringList{gone, kept});
    rebuildWindow();
    EXPECT_EQ(window->recentFiles(), QStringList{kept});
    // An ampersand of a file name is shown, not taken as a mnemonic.
    EXPECT_EQ(window->recentFileAction(0)->text(), QStringLiteral("&1 kept && more.qd-trv"));
    EXPECT_FALSE(window->recentFileAction(1)->isVisible());

    window->saveSettings();
    // Saving writes the pruned list back, so the missing file is gone from storage too.
    EXPECT_EQ(QSettings().value(QStringLiteral("recentFiles")).toStringList(), QStringList{kept});
}

TEST_F(MainWindowTest, OpeningAFileTwiceKeepsItOnceAtTheFront)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.qd-trv");
    const QString b = dir.filePath("b.qd-trv");
    writeDocumentFile(a, {1});
    writeDocumentFile(b, {1});
    ASSERT_TRUE(window->openFile(a));
    ASSERT_TRUE(window->openFile(b));
    ASSERT_TRUE(window->openFile(a));
    // Reopening a moves it to the front without a second entry.
    EXPECT_EQ(window->recentFiles(), (QStringList{a, b}));
}

TEST_F(MainWindowTest, DialogsStartInTheLastFolderOrTheNearestThatExists)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("work");
    ASSERT_TRUE(QDir().mkpath(folder));
    QSettings().setValue(QStringLiteral("lastDir"), folder);
    rebuildWindow();
    EXPECT_EQ(window->startDirectory(), folder);

    ASSERT_TRUE(QDir(folder).removeRecursively());
    // startDirectory is worked out on each call: with the folder deleted and no rebuild, it gives
    // the folder's parent.
    EXPECT_EQ(window->startDirectory(), QDir(dir.path()).absolutePath());

    QSettings().setValue(QStringLiteral("lastDir"), dir.filePath("no/such/folder"));
    rebuildWindow();
    // A stored folder whose two parents are both missing gives the documents location, not dir.
    EXPECT_EQ(window->startDirectory(),
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

TEST_F(MainWindowTest, ProposedFileNameDropsCharactersFileNamesCannotHold)
{
    MHeading heading = document().heading();
    heading.Title = "Quiz: <one>? * \"two\" / three\\ | end";
    document().setHeading(heading);
    // ':', '<', '>', '?', '*', '"', '/', '\' and '|' are dropped while the spaces beside them
    // stay, so "one>? * \"two\"" becomes "one  two" with two spaces.
    EXPECT_EQ(window->proposedFileName(), QStringLiteral("Quiz one  two  three  end"));

    QTemporaryDir dir;
    const QString file = dir.filePath("unit.test.qd-trv");
    ASSERT_TRUE(window->saveToFile(file));
    // After saving, the name comes from the file with only its last suffix removed:
    // "unit.test.qd-trv" gives "unit.test".
    EXPECT_EQ(window->proposedFileName(), QStringLiteral("unit.test"));
}

} // namespace settings_test
