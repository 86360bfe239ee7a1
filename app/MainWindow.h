#pragma once

#include "document/MUndoRedoWindow.h"
#include "object/CString.h"

#include <QList>
#include <QModelIndex>
#include <QStringList>

#include <functional>
#include <memory>

class CRuntimeClass;
class MDocument;
class MGenerator;
class MHeading;
class MNotificationsTask;
class QDate;
class MScreenAssignment;
class MWinUpdateCheckTask;
class QComboBox;
class QFile;
class QKeyEvent;
class QPainter;
class QPagedPaintDevice;
class MPrintOptionsDlg;
class QListWidgetItem;
class QMenu;
class QPoint;
class QPushButton;
class QToolButton;
struct MTopicEntry;
struct MainWindowForm;

// The program's one window: menus and tool bar, the topic dock (the topic
// list with its filter and the list of the worksheet's question sets) and
// the worksheet's pages in the middle. It turns topics into question sets,
// opens, merges and saves documents, and keeps its layout, the recent files,
// the zoom and the topic order in the settings store.
//
// The window works on the application context's document. Its sources are
// split by concern: the form (MainWindowForm.cpp), construction and events
// (MainWindow.cpp), the topic list (MainWindowTopics.cpp), adding and
// merging question sets (MainWindowSets.cpp), files (MainWindowFiles.cpp)
// and settings (MainWindowSettings.cpp).
class MainWindow : public MUndoRedoWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    MainWindowForm& form() const { return *ui; }
    MScreenAssignment* pageView() const;
    QComboBox* zoomCombo() const { return m_zoomCombo; }
    QComboBox* columnsCombo() const { return m_columnsCombo; }
    QPushButton* desiredLengthButton() const { return m_desiredLengthButton; }
    QToolButton* scrambleButton() const { return m_scrambleButton; }
    QAction* recentFileAction(int i) const { return m_recentFileActions[i]; }
    QAction* recentFilesSeparator() const { return m_recentFilesSeparator; }
    QAction* corvelSignInAction() const { return m_actionCorvelSignIn; }
    QAction* corvelSignOutAction() const { return m_actionCorvelSignOut; }
    QAction* corvelPostAssignmentAction() const { return m_actionCorvelPostAssignment; }

    // --- the topic list (titles through tr, the context "MainWindow") ---
    // A row of the topic list: the title, and the generator's class record
    // (null for a heading or a class that is not registered) under the user
    // role. Rows without a class are in italics. The caller owns the row.
    static QListWidgetItem* makeTopicItem(const QString& title, const CString& className);
    // The same, three spaces in front of the title (a child row).
    static QListWidgetItem* makeIndentedTopicItem(const QString& title, const CString& className);
    void fillTopicLists();
    void fillTopicIndex();
    void buildTopicIndex();
    void buildChapterList();
    const QList<QListWidgetItem*>& indexRows() const { return m_indexItems; }
    const QList<QListWidgetItem*>& chapterRows() const { return m_chapterItems; }
    const QList<QListWidgetItem*>& noMatchRows() const { return m_noMatchItems; }
    const QList<QListWidgetItem*>& trailerRows() const { return m_trailerItems; }

    // --- question sets ---
    // A new set's options dialog, opened on the set's options with the
    // quantity (0: the field starts empty) and a second accept button
    // carrying the caption. On acceptance the set's questions are made
    // before it returns. 1 for OK, 909 for the second button, anything else
    // for a cancel. The program runs the set's own dialog (editOptions);
    // tests put a scripted one in its place, and without one a topic cannot
    // be added.
    using OptionsDialog = std::function<int(MGenerator* set, int quantity, const CString& caption)>;
    void setOptionsDialog(OptionsDialog dialog) { m_optionsDialog = std::move(dialog); }
    // The heading dialog, run over a copy of the document's heading: true
    // when accepted, with the edited heading in the copy.
    using HeadingDialog = std::function<bool(const MDocument& document, MHeading& heading)>;
    void setHeadingDialog(HeadingDialog dialog) { m_headingDialog = std::move(dialog); }
    // The directions dialog of a set: true when a set's directions changed
    // (the set's and those of the sets right after it that shared them,
    // without a further question).
    using DirectionsDialog = std::function<bool(MDocument& document, MGenerator* set)>;
    void setDirectionsDialog(DirectionsDialog dialog) { m_directionsDialog = std::move(dialog); }
    // The program's dialogs in the hooks above, as the constructor sets them.
    void useFrameworkDialogs();
    // Edits the document's heading or a set's directions through those
    // dialogs, as a double-click on the page asks; true when the document
    // changed (and is marked modified). Without a dialog nothing happens.
    bool editHeading();
    bool editDirections(MGenerator* set);
    // A topic's class record becomes question sets through its options
    // dialog: OK adds the set, "Add && Continue" adds it and offers a copy
    // with the same options and quantity, a cancel ends the run (the sets
    // added before it stay).
    void addSetsOfTopic(const CRuntimeClass* topic);
    // The preferred merge method (0 group similar topics, 1 end to end);
    // when the preference says to ask, the teacher chooses; 3 for a cancel.
    int askMergeMethod();
    // Appends the sets of every file in order to the document; a file that
    // cannot be read adds nothing after its message. The merged sets take the
    // document's answers shown or hidden; method 0 groups sets of the same
    // directions, 1 keeps them end to end.
    void mergeFiles(const QStringList& paths, int method);
    void updateCurrentSetsList();
    // The commands on the set list's current set, in the order of its
    // context menu.
    enum SetCommand
    {
        kSetModify,
        kSetRegenerate,
        kSetDelete,
        kSetChangeDirections,
        kSetToFreeResponse,
        kSetToMultipleChoice,
        kSetScrambleQuestions,
        kSetScrambleChoices,
        kSetIncreaseSpace,
        kSetDecreaseSpace,
        kSetMoveUp,
        kSetMoveDown,
        kSetHighlight,
        kSetCommandCount
    };
    QAction* setAction(SetCommand command) const { return m_setActions[command]; }
    QMenu* setContextMenu() const { return m_setMenu; }
    // Enables the menu's entries for the set of that row, as the menu shows
    // them (without showing it).
    void prepareSetContextMenu(int row);

    // --- files ---
    // Reads a document; on failure (after its message) the open document,
    // its title and its undo history stay as they were.
    bool openFile(const QString& path);
    // Writes the document; a failure is reported with its reason, and the
    // previous file and the modified mark stay.
    bool saveToFile(const QString& path);
    // Whether the caller may go on: saved, nothing to save, or not wanted.
    bool maybeSave();
    void openCommandLineFile();
    void setWindowTitleFor(const QString& path);
    const QString& currentFile() const { return m_currentFile; }

    // --- settings ---
    void saveSettings();
    void updateRecentFiles();
    QString startDirectory() const;
    QString proposedFileName() const;
    const QStringList& recentFiles() const { return m_recentFiles; }
    const QString& lastFolder() const { return m_lastFolder; }
    bool noSavedGeometry() const { return m_noSavedGeometry; }

    void updateActions();
    void updateStatusText();
    // Draws pages from..to of a printout. answerMode: 0 answer sheet, 1 the
    // sheet with odd-numbered questions only, 2 the assignment again with
    // its answers, 3 no answers. Pages count through the assignment and then
    // the answer pages, or through the answer pages alone without the
    // assignment; a `to` out of range means the last page.
    // Draws the pages first..last (0, 0: all) of every version the options
    // ask for on the device; false when the job was abandoned or the device
    // could not be opened or finished.
    bool printOrExport(QPagedPaintDevice* device, const MPrintOptionsDlg& options, int first,
                       int last);
    // Writes the chosen pages to a PDF file; a file that cannot be written is
    // reported.
    bool exportPdf(const QString& path, const MPrintOptionsDlg& options);
    void printPageRange(QPainter* painter, int from, int to, int answerMode, bool includeAssignment,
                        bool startsOnFreshPage);

public slots:
    // showAtStartup, then runStartupChecks.
    void applicationStartup();
    // The window as it was left (maximized at the first start), with the
    // command line's file.
    void showAtStartup();
    // The start-up update check, then the notifications check: network
    // work, which the program runs once the window is up.
    void runStartupChecks();
    void loadSettings();
    void updateTopicList();
    void selectGenerator(MGenerator* set);

    void on_listWidget_itemActivated(QListWidgetItem* item);
    void on_actionMerge_triggered();

    void on_currentGenerators_clicked(const QModelIndex& index);
    void questionSetContextMenu(const QPoint& point);
    void onSetModify();
    void onSetRegenerate();
    void onSetDelete();
    void onSetChangeDirections();
    void onSetToFreeResponse();
    void onSetToMultipleChoice();
    void onSetScrambleQuestions();
    void onSetScrambleChoices();
    void onSetIncreaseSpace();
    void onSetDecreaseSpace();
    void onSetMoveUp();
    void onSetMoveDown();
    void onSetHighlight();
    void onSetDragAndDrop(const QModelIndex& sourceParent, int sourceStart, int sourceEnd,
                          const QModelIndex& destinationParent, int destinationRow);

    void on_actionNew_triggered();
    void on_actionOpen_triggered();
    bool on_actionSave_triggered();
    bool on_actionSaveAs_triggered();
    void onRecentFile_triggered();

    void onDocumentChanged();
    void onDocumentChanged(bool saveUndoState);
    void onZoomComboChanged(int index);
    void onNumColumnsComboChanged(int index);
    void onDesiredLengthChanged(QAction* action);

    // --- worksheet commands (MainWindowCommands.cpp) ---
    void on_actionToggleAnswers_triggered();
    void on_actionPunchHoles_triggered();
    void on_actionAllFreeResponse_triggered();
    void on_actionAllMultipleChoice_triggered();
    void on_actionScrambleChoices_triggered();
    void on_actionScrambleQuestionsBySet_triggered();
    void on_actionScrambleQuestionsAll_triggered();
    void on_actionScrambleQuestionsByDirections_triggered();
    void on_actionConsolidateQuestionSets_triggered();
    void on_actionRegroupByDirections_triggered();
    void on_actionModifyHeading_triggered();
    void on_actionRegenerateAll_triggered();
    void on_actionStartingNumber_triggered();
    void on_actionScale_triggered();
    void on_actionPageSetup_triggered();
    void on_onePageShorter_clicked();
    void on_onePageLonger_clicked();
    void on_actionRespace_triggered();
    void on_respaceWithinEachPage_clicked();
    void on_actionUndo_triggered();
    void on_actionPrint_triggered();
    // --- window and help (MainWindowSettings.cpp) ---
    void updateToolbarIconSize();
    void on_actionLargeToolbarIcons_triggered(bool on);
    void on_actionResetLayout_triggered();
    void on_actionHelp_triggered();
    void on_actionGraphAndGraphPaper_triggered();
    void on_actionPrint_to_PDF_triggered();
    // --- the presentation view and the about box (MainWindowPresentation.cpp) ---
    void on_actionPresentation_View_triggered();
    void on_actionAbout_triggered();
    void on_actionRedo_triggered();
    // --- preferences (MainWindowPreferences.cpp) ---
    void on_actionPreferences_triggered();
    // --- the online service's account (MainWindowOnline.cpp) ---
    void updateCorvelSignedInStatus();
    // --- the software update (MainWindowUpdates.cpp) ---
    void updateAvailable();
    void on_actionCheckForUpdates_triggered();
    // Starts the saved installer and closes the window, after the user may
    // save; where the installer cannot start, the window stays as it is.
    void closeAndRunInstaller(const QString& path);
    // --- feedback and notifications (MainWindowFeedback.cpp) ---
    void on_actionFeedback_triggered();

public:
    // The start-up look at the notifications feed: not while the update
    // check runs, not when switched off, and not before the next check is
    // due (a date more than a week ahead counts as due).
    void checkForNotifications();
    static bool notificationCheckDue(const QDate& next, const QDate& today);
    MNotificationsTask* notificationsTask() const { return m_notificationsTask; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The online service's actions are made after the form's own, so their
    // handlers are connected by hand; as slots the form would look for
    // actions of their names that do not exist yet, and warn.
    void on_actionCorvelSignIn_triggered();
    void on_actionCorvelSignOut_triggered();
    void on_actionCorvelPostAssignment_triggered();
    // The sign-in and sign-out actions and the preferences page of the
    // online service (MainWindowOnline.cpp).
    void setupOnlineActions();
    // The post command, above the account commands (MainWindowPosting.cpp).
    void setupPostingAction();
    // What follows every change, undo and redo: the modified mark, the
    // actions, the status texts, the set list and the columns combo.
    void refreshAfterChange();
    void redrawPages();
    void buildToolBarControls();
    void buildSetContextMenu();
    // The set of the list's current row and the row; null when none.
    MGenerator* currentSet(int* row = nullptr) const;
    // Marks the document changed and makes that row current again.
    void setChangedAtRow(int row);
    void buildRecentFileActions();
    void setStandardShortcuts();
    void handleFileOpenEvent(QEvent* event);
    bool searchFieldKey(QKeyEvent* event);
    // Opens the file for reading or reports why it cannot be.
    bool openForReading(QFile& file);
    void showWarning(const QString& title, const QString& text);
    // At start-up: checks for a newer version when the teacher lets it and
    // the last good check is a week old (or never was).
    void checkForUpdates();
    // Runs the update wizard; an accepted one with a saved installer runs it.
    void runUpdateWizard(MWinUpdateCheckTask* task);

    bool m_promptToSave = true;
    // The start-up update check, once one started; a child of the window.
    MWinUpdateCheckTask* m_updateTask = nullptr;
    bool m_installerStarted = false;
    QList<QListWidgetItem*> m_indexItems;
    QList<QListWidgetItem*> m_chapterItems;
    QList<QListWidgetItem*> m_trailerItems;
    QList<QListWidgetItem*> m_noMatchItems;
    QList<MTopicEntry*> m_topicEntries;
    std::unique_ptr<MainWindowForm> ui;
    QStringList m_recentFiles;
    QAction* m_recentFileActions[4] = {};
    QAction* m_recentFilesSeparator = nullptr;
    QString m_currentFile;
    QString m_lastFolder;
    bool m_noSavedGeometry = false;
    bool m_printDeviceFailed = false;
    QAction* m_setActions[kSetCommandCount] = {};
    QMenu* m_setMenu = nullptr;
    QComboBox* m_zoomCombo = nullptr;
    QComboBox* m_columnsCombo = nullptr;
    QPushButton* m_desiredLengthButton = nullptr;
    QToolButton* m_scrambleButton = nullptr;
    OptionsDialog m_optionsDialog;
    HeadingDialog m_headingDialog;
    DirectionsDialog m_directionsDialog;
    QAction* m_actionCorvelSignIn = nullptr;
    QAction* m_actionCorvelSignOut = nullptr;
    MNotificationsTask* m_notificationsTask = nullptr;
    QAction* m_actionCorvelPostAssignment = nullptr;
};
