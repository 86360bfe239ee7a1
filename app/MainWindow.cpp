/*
 * Builds the main window and connects its toolbar, menus, topic list, set list and page view to
 * the shared document and preferences. The constructor makes the extra toolbar controls, the
 * recent-file actions and the shortcuts, connects document and filter changes, and puts event
 * filters on several widgets and on the whole application. It then leaves loading the settings to
 * the event loop. The event filter sends search-field keys to the topic list, Home and End to the
 * scroll bar, and file-open events to the file handler, and it stops the dock from closing. On
 * close the user may refuse, or the settings, session and preferences are saved and the document
 * is reset.
 */
#include "app/MainWindow.h"

#include "app/GeneratorMetaType.h"
#include "app/MScreenAssignment.h"
#include "app/MainWindowForm.h"
#include "catalogue/MTopicEntry.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MPreferences.h"
#include "document/ProgramInfo.h"
#include "net/assignments/MCorvelInterface.h"
#include "object/MLogFile.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

MainWindow::MainWindow(QWidget* parent)
    : MUndoRedoWindow(parent), ui(std::make_unique<MainWindowForm>())
{
    registerGeneratorMetaType();
    useFrameworkDialogs();
    ui->setupUi(this);
    ui->splitter->setCollapsible(0, false);
    ui->splitter->setCollapsible(1, false);
    // The topic list is what the teacher browses: it gets the larger share.
    ui->splitter->setStretchFactor(0, 2);
    ui->splitter->setStretchFactor(1, 1);
    // The flag is set for the whole application, not only for this window.
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    updateStatusText();
    buildToolBarControls();
    buildRecentFileActions();
    setStandardShortcuts();
    buildSetContextMenu();
    setupOnlineActions();
    setupPostingAction();

    MPreferences& preferences = appContext().preferences();
    ui->actionLargeToolbarIcons->setChecked(preferences.largeToolbarIcons != 0);
    const int ratio = devicePixelRatio();
    updateToolbarIconSize();
    // Only a ratio of exactly 2 shrinks these three buttons' icons to 15 by 15; other ratios keep
    // their size from the form.
    if (ratio == 2) {
        for (QToolButton* b : {ui->onePageShorter, ui->onePageLonger, ui->respaceWithinEachPage})
            b->setIconSize(QSize(15, 15));
    }

    resetUndo();
    connect(ui->currentGenerators->model(), &QAbstractItemModel::rowsMoved, this,
            &MainWindow::onSetDragAndDrop);

    // The topic lists are filled once here, and each later change of the filter text or the list
    // order runs updateTopicList again.
    fillTopicLists();
    updateTopicList();
    connect(ui->searchFilter, &QLineEdit::textChanged, this, &MainWindow::updateTopicList);
    connect(ui->listOrder, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::updateTopicList);

    MDocument& document = appContext().document();
    connect(&document, &MDocument::changed, this, QOverload<>::of(&MainWindow::onDocumentChanged));
    connect(ui->actionExit, &QAction::triggered, this, &QWidget::close);

    pageView()->setMainWindow(this);

    ui->searchFilter->installEventFilter(this);
    ui->scrollArea->installEventFilter(this);
    // Filtering the application is what lets file-open events, which go to the application object,
    // reach eventFilter. Every event of the program now passes through it, so it must return false
    // quickly for anything it does not handle.
    qApp->installEventFilter(this);
    ui->currentGenerators->installEventFilter(this);
    ui->dockWidget->installEventFilter(this);

    setWindowTitleFor(QString());
    // With a zero delay, loadSettings runs once the event loop starts, after the constructor has
    // returned.
    QTimer::singleShot(0, this, &MainWindow::loadSettings);
    updateActions();
}

MainWindow::~MainWindow()
{
    // Removed first, so that no event reaches the filter while the window's members are being
    // destroyed.
    qApp->removeEventFilter(this);
    // A row still shown in a list belongs to that list as well. It is taken out before it is
    // deleted, so the list cannot delete it a second time.
    for (QList<QListWidgetItem*>* rows :
         {&m_indexItems, &m_chapterItems, &m_noMatchItems, &m_trailerItems}) {
        // Rows shown in the list belong to it too: take them out first.
        for (QListWidgetItem* row : *rows) {
            if (QListWidget* list = row->listWidget())
                list->takeItem(list->row(row));
            delete row;
        }
        rows->clear();
    }
    qDeleteAll(m_topicEntries);
    m_topicEntries.clear();
}

MScreenAssignment* MainWindow::pageView() const
{
    return ui->scrollAreaWidgetContents;
}

void MainWindow::buildToolBarControls()
{
    QToolBar* bar = ui->mainToolBar;
    bar->addSeparator();
    bar->addWidget(new QLabel(tr("Zoom:") + QLatin1Char(' '), bar));
    m_zoomCombo = new QComboBox(bar);
    m_zoomCombo->setObjectName(QStringLiteral("zoomCombo"));
    // Each item carries its percentage as data, for example "150%" carries 150, so the handler
    // reads the number rather than the text.
    for (int percent : {25, 50, 80, 100, 120, 150, 200})
        m_zoomCombo->addItem(tr("%1%").arg(percent), percent);
    bar->addWidget(m_zoomCombo);
    connect(m_zoomCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::onZoomComboChanged);

    bar->addSeparator();
    m_desiredLengthButton = new QPushButton(tr("Desired Length"), bar);
    m_desiredLengthButton->setObjectName(QStringLiteral("desiredLength"));
    auto* lengths = new QMenu(m_desiredLengthButton);
    // The items run from 1 to 10 pages, and each action's data is its page count.
    for (int pages = 1; pages <= 10; ++pages) {
        QAction* a = lengths->addAction(pages == 1 ? tr("1 page") : tr("%1 pages").arg(pages));
        a->setData(pages);
    }
    m_desiredLengthButton->setMenu(lengths);
    connect(lengths, &QMenu::triggered, this, &MainWindow::onDesiredLengthChanged);
    bar->addWidget(m_desiredLengthButton);

    bar->addSeparator();
    bar->addWidget(new QLabel(tr("Columns:") + QLatin1Char(' '), bar));
    m_columnsCombo = new QComboBox(bar);
    m_columnsCombo->setObjectName(QStringLiteral("columnsCombo"));
    m_columnsCombo->addItem(QStringLiteral("1"), 1);
    m_columnsCombo->addItem(QStringLiteral("2"), 2);
    // The index is the column count minus one, so one column selects index 0. It is set before the
    // connect, so this first setting does not run the handler.
    m_columnsCombo->setCurrentIndex(appContext().document().numColumns() - 1);
    bar->addWidget(m_columnsCombo);
    connect(m_columnsCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::onNumColumnsComboChanged);

    // "Scramble questions": the button runs scrambling within each set, its
    // arrow offers the other ways.
    auto* scrambleMenu = new QMenu(QStringLiteral("Scramble Menu"), this);
    scrambleMenu->addAction(ui->actionScrambleQuestionsByDirections);
    scrambleMenu->addAction(ui->actionScrambleQuestionsBySet);
    scrambleMenu->addAction(ui->actionScrambleQuestionsAll);
    scrambleMenu->addAction(ui->actionConsolidateQuestionSets);
    scrambleMenu->addAction(ui->actionRegroupByDirections);
    // Scrambling by set is the menu's default, and the click below triggers the same action
    // directly; only the button's arrow opens the menu.
    scrambleMenu->setDefaultAction(ui->actionScrambleQuestionsBySet);
    ui->actionScrambleQuestions->setMenu(scrambleMenu);
    m_scrambleButton = new QToolButton(bar);
    m_scrambleButton->setObjectName(QStringLiteral("scrambleButton"));
    m_scrambleButton->setIcon(QIcon(QStringLiteral(":/res/Toolbar/office-scramble-questions.svg")));
    m_scrambleButton->setToolTip(ui->actionScrambleQuestions->text());
    m_scrambleButton->setMenu(scrambleMenu);
    m_scrambleButton->setPopupMode(QToolButton::MenuButtonPopup);
    connect(m_scrambleButton, &QToolButton::clicked, ui->actionScrambleQuestionsBySet,
            &QAction::trigger);
    // The button is placed in the toolbar just before the scramble-choices action.
    bar->insertWidget(ui->actionScrambleChoices, m_scrambleButton);
}

void MainWindow::buildRecentFileActions()
{
    // The four recent-file actions start hidden with placeholder text, above Exit. The separator
    // is also inserted before Exit, so it sits between these actions and Exit.
    for (int i = 0; i < 4; ++i) {
        m_recentFileActions[i] = new QAction(this);
        m_recentFileActions[i]->setText(QStringLiteral("Sample %1").arg(i));
        m_recentFileActions[i]->setVisible(false);
        connect(m_recentFileActions[i], &QAction::triggered, this,
                &MainWindow::onRecentFile_triggered);
        ui->menu_File->insertAction(ui->actionExit, m_recentFileActions[i]);
    }
    m_recentFilesSeparator = ui->menu_File->insertSeparator(ui->actionExit);
    m_recentFilesSeparator->setVisible(false);
}

void MainWindow::setStandardShortcuts()
{
    ui->actionNew->setShortcuts(QKeySequence::New);
    ui->actionOpen->setShortcuts(QKeySequence::Open);
    ui->actionSave->setShortcuts(QKeySequence::Save);
    ui->actionSaveAs->setShortcuts(QKeySequence::SaveAs);
    ui->actionPrint->setShortcuts(QKeySequence::Print);
    ui->actionExit->setShortcuts(QKeySequence::Quit);
    ui->actionUndo->setShortcuts(QKeySequence::Undo);
    ui->actionRedo->setShortcuts(QKeySequence::Redo);
    ui->actionHelp->setShortcuts(QKeySequence::HelpContents);
}

// --- events ---

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // When searchFieldKey returns false, the key goes on to the line edit for normal typing.
    if (watched == ui->searchFilter && type == QEvent::KeyPress)
        return searchFieldKey(static_cast<QKeyEvent*>(event));
    // Home and End jump to the top or the end of the page view; every other key reaches the scroll
    // area unchanged.
    if (watched == ui->scrollArea && type == QEvent::KeyPress) {
        QScrollBar* bar = ui->scrollArea->verticalScrollBar();
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Home) {
            bar->setValue(bar->minimum());
            return true;
        }
        if (key == Qt::Key_End) {
            bar->setValue(bar->maximum());
            return true;
        }
        return false;
    }
    if (type == QEvent::FileOpen) {
        handleFileOpenEvent(event);
        return true;
    }
    // Ignoring the close event and consuming it keeps the dock open whatever closes it.
    if (watched == ui->dockWidget && type == QEvent::Close) {
        event->ignore();
        return true;
    }
    return false;
}

bool MainWindow::searchFieldKey(QKeyEvent* event)
{
    QListWidget* list = ui->listWidget;
    const int count = list->count();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const int row = list->currentRow();
        // With no current row, Return is passed on to the line edit instead.
        if (row < 0 || row >= count)
            return false;
        // As a double-click on the row would.
        emit list->itemActivated(list->item(row));
        return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int step = event->key() == Qt::Key_Up ? -1 : 1;
        const int row = list->currentRow();
        // With no current row, either key goes to row 0. Otherwise it moves one step and is held
        // inside the list, so Down on the last of 5 rows (row 4) gives 5, which is clamped back to
        // 4. The key is always consumed, even when the row does not change.
        int next = row < 0 ? 0 : row + step;
        next = count == 0 ? 0 : qBound(0, next, count - 1);
        list->setCurrentRow(next);
        return true;
    }
    default:
        return false;
    }
}

void MainWindow::applicationStartup()
{
    showAtStartup();
    runStartupChecks();
}

void MainWindow::showAtStartup()
{
    // The window opens maximized only when no saved geometry was found.
    if (m_noSavedGeometry)
        showMaximized();
    else
        show();
    // The command-line file is opened after the window is shown.
    openCommandLineFile();
}

void MainWindow::runStartupChecks()
{
    checkForUpdates();
    checkForNotifications();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // When saving is wanted and maybeSave returns false, the close is refused and nothing below
    // runs.
    if (m_promptToSave && !maybeSave()) {
        event->ignore();
        return;
    }
    // Settings, the session and the preferences are saved before the document is reset.
    saveSettings();
    MCorvelInterface::program().saveSession();
    MAppContext& context = appContext();
    context.preferences().save();
    context.document().reset();
    event->accept();
    applicationLog().add(1, "Program ending normally.");
}
