// The window's own settings (outside the preferences): its geometry and
// dock state, the topic dock's splitter, the recent files, the zoom, the
// topic order and the last folder. The store is outside input: a value that
// is missing, of another type or out of range gives the default, and blobs
// the toolkit refuses restore nothing.

#include "app/MainWindow.h"

#include "app/MainWindowForm.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MHeading.h"
#include "document/MPreferences.h"
#include "document/ProgramInfo.h"
#include "document/widgets/HelpPage.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QListWidget>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>

namespace {

// Keys for the window's values in the default QSettings store; loadSettings and saveSettings must
// use the same key for each value, or a saved value is never read back.
const char* const kGeometry = "mwGeometry";
const char* const kState = "mwState";
const char* const kSplitterGeometry = "dwSplitterGeometry";
const char* const kSplitterState = "dwSplitterState";
const char* const kRecentFiles = "recentFiles";
const char* const kZoom = "zoom";
const char* const kTopicOrder = "topicOrder";
const char* const kLastDir = "lastDir";
// Passed to both saveState and restoreState. A saved dock state with a different version number is
// refused by restoreState, so raising this number drops every saved layout once.
constexpr int kStateVersion = 1;

// The ok flag of toInt tells whether the stored value converts. A missing key gives an invalid
// QVariant, which also fails. So a stored "abc" and no value at all both return fallback, while a
// stored "150" returns 150.
int readInt(const QSettings& settings, const char* key, int fallback)
{
    bool ok = false;
    const int value = settings.value(QLatin1String(key)).toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

void MainWindow::loadSettings()
{
    QSettings settings;
    // A missing key gives an empty byte array, which the restore calls refuse, so the window and
    // splitter keep the layout they were built with.
    restoreGeometry(settings.value(QLatin1String(kGeometry)).toByteArray());
    restoreState(settings.value(QLatin1String(kState)).toByteArray(), kStateVersion);
    ui->splitter->restoreGeometry(settings.value(QLatin1String(kSplitterGeometry)).toByteArray());
    ui->splitter->restoreState(settings.value(QLatin1String(kSplitterState)).toByteArray());

    const int order = readInt(settings, kTopicOrder, 0);
    // Any stored order other than 1, such as 2 or -1, selects order 0, so the combo index always
    // stays in range.
    ui->listOrder->setCurrentIndex(order == 1 ? 1 : 0);
    m_lastFolder = settings.value(QLatin1String(kLastDir)).toString();
    // Records that no geometry was ever stored, as on a first start.
    if (!settings.contains(QLatin1String(kGeometry)))
        m_noSavedGeometry = true;
    // The dock is shown whatever the restored state said about it.
    ui->dockWidget->show();

    const QStringList recent = settings.value(QLatin1String(kRecentFiles)).toStringList();
    if (recent != m_recentFiles)
        m_recentFiles = recent;
    // Called even when the stored list equals the current one, so entries whose files are gone are
    // dropped and the menu actions are set on every load.
    updateRecentFiles();

    const int zoom = readInt(settings, kZoom, 100);
    // findData looks for the combo entry whose data equals the stored percentage. A value the
    // combo does not offer, say 137, falls back to the 100 entry.
    int index = m_zoomCombo->findData(zoom);
    if (index < 0)
        index = m_zoomCombo->findData(100);
    m_zoomCombo->setCurrentIndex(index);
    // Called directly so the zoom is applied even when setCurrentIndex leaves the index unchanged
    // and so reports no change.
    onZoomComboChanged(index);
}

void MainWindow::saveSettings()
{
    QSettings settings;
    settings.setValue(QLatin1String(kGeometry), saveGeometry());
    settings.setValue(QLatin1String(kState), saveState(kStateVersion));
    settings.setValue(QLatin1String(kSplitterGeometry), ui->splitter->saveGeometry());
    settings.setValue(QLatin1String(kSplitterState), ui->splitter->saveState());
    settings.setValue(QLatin1String(kRecentFiles), m_recentFiles);
    // The zoom is stored as the entry's percentage, not its index, which is what loadSettings
    // looks up with findData.
    settings.setValue(QLatin1String(kZoom), m_zoomCombo->currentData().toInt());
    settings.setValue(QLatin1String(kTopicOrder), ui->listOrder->currentIndex());
    settings.setValue(QLatin1String(kLastDir), m_lastFolder);
}

void MainWindow::updateRecentFiles()
{
    // Walks backwards so that removeAt does not shift entries that have not been checked yet.
    for (int i = m_recentFiles.size() - 1; i >= 0; --i) {
        if (!QFileInfo::exists(m_recentFiles.at(i)))
            m_recentFiles.removeAt(i);
    }
    // Only the first four paths get a menu action. The rest stay in m_recentFiles, are saved and
    // can move up as earlier ones disappear.
    for (int i = 0; i < 4; ++i) {
        QAction* action = m_recentFileActions[i];
        if (i < m_recentFiles.size()) {
            const QString& path = m_recentFiles.at(i);
            // An ampersand in a file name is text, not a mnemonic.
            QString name = QFileInfo(path).fileName();
            name.replace(QLatin1Char('&'), QLatin1String("&&"));
            // The number becomes the mnemonic. For example, the second file "A&B.ws" is shown as
            // "&2 A&&B.ws", which displays as "2 A&B.ws".
            action->setText(tr("&%1 %2").arg(QString::number(i + 1), name));
            action->setData(path);
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
    // The separator is hidden when pruning has left no recent files.
    m_recentFilesSeparator->setVisible(!m_recentFiles.isEmpty());
}

QString MainWindow::startDirectory() const
{
    // Tries the last folder, then its parent, then the user's Documents folder. For example, if
    // "/home/u/old" was deleted, "/home/u" is returned.
    if (!m_lastFolder.isEmpty()) {
        if (QDir(m_lastFolder).exists())
            return m_lastFolder;
        const QString parent = QFileInfo(m_lastFolder).absolutePath();
        if (QDir(parent).exists())
            return parent;
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString MainWindow::proposedFileName() const
{
    // completeBaseName drops only the last suffix, so "week 3.v2.ws" gives "week 3.v2". An unsaved
    // document uses its title instead.
    QString name = QFileInfo(m_currentFile).completeBaseName();
    if (name.isEmpty())
        name = appContext().document().heading().Title.toQString();
    // Removes every character in the set, so the title "Unit 2: Fractions?" becomes "Unit 2
    // Fractions". The result is empty if both the file name and the title are empty.
    for (QChar c : QStringLiteral("<>:\"/\\|?*"))
        name.remove(c);
    return name;
}

void MainWindow::updateToolbarIconSize()
{
    // The size depends on the screen's pixel ratio. The same size goes to the toolbar and to the
    // scramble button so that their icons match.
    const QSize size = appContext().preferences().toolbarIconSize(devicePixelRatio());
    ui->mainToolBar->setIconSize(size);
    m_scrambleButton->setIconSize(size);
}

void MainWindow::on_actionLargeToolbarIcons_triggered(bool on)
{
    // Saved with the other preferences when the window closes.
    appContext().preferences().largeToolbarIcons = on ? 1 : 0;
    updateToolbarIconSize();
}

void MainWindow::on_actionResetLayout_triggered()
{
    // The dock is taken out of floating first so that addDockWidget docks it in the left area.
    ui->dockWidget->setFloating(false);
    addDockWidget(Qt::LeftDockWidgetArea, ui->dockWidget);
    ui->dockWidget->show();
    addToolBar(Qt::TopToolBarArea, ui->mainToolBar);
    ui->mainToolBar->show();
    // Resetting the layout also returns the zoom to the 100 entry, when the combo has one.
    const int actualSize = m_zoomCombo->findData(100);
    if (actualSize >= 0)
        m_zoomCombo->setCurrentIndex(actualSize);
}

void MainWindow::on_actionHelp_triggered()
{
    openHelpPage(0);
}
