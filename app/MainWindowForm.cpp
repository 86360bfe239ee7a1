/*
 * Builds the main window's widgets in code. setupUi creates the actions, the scrolling page view
 * at the centre, the menu bar, the toolbar, and a left dock that holds the topic list above the
 * current question sets. It then places the shared actions into the menus and the toolbar.
 * retranslateUi sets every visible text, tooltip and shortcut, and it runs at the end of setupUi.
 * The object names set here matter because connectSlotsByName links each object's signals to
 * window slots named from them. setupUi must run before any member is used, and retranslateUi only
 * after it.
 */
#include "app/MainWindowForm.h"

#include "app/MScreenAssignment.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QSpacerItem>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Icons come from the Qt resource system, so "office-open" names ":/res/Toolbar/office-open.svg".
QIcon toolbarIcon(const char* name)
{
    return QIcon(QStringLiteral(":/res/Toolbar/%1.svg").arg(QLatin1String(name)));
}

// The window is the parent, so Qt deletes the action with it. The object name is the key
// connectSlotsByName matches against, and the icon is optional for menu-only commands.
QAction* makeAction(QMainWindow* window, const char* objectName, const char* icon = nullptr)
{
    auto* action = new QAction(window);
    action->setObjectName(QLatin1String(objectName));
    if (icon)
        action->setIcon(toolbarIcon(icon));
    return action;
}

// Local tr that looks strings up under the "MainWindow" translation context. That keeps these free
// functions and the form's strings in one context with the window's own texts.
QString tr(const char* text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// The button gets only its icon here. Its tooltip and text come from retranslateUi.
QToolButton* makeToolButton(QWidget* parent, const char* objectName, const char* icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setIcon(toolbarIcon(icon));
    return button;
}

} // namespace

void MainWindowForm::setupUi(QMainWindow* window)
{
    // A name the window already has is kept; only an unnamed window gets "MainWindow".
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MainWindow"));
    // Starting size in pixels, before the layouts or the user change it.
    window->resize(1020, 650);

    // Each object name must match the slot it drives; for example, "actionPrint" is joined to
    // on_actionPrint_triggered. Actions made without an icon name show only as text, where they
    // appear.
    actionPrint = makeAction(window, "actionPrint", "office-print");
    actionToggleAnswers = makeAction(window, "actionToggleAnswers", "office-reveal");
    actionPresentation_View =
        makeAction(window, "actionPresentation_View", "office-presentation");
    actionAbout = makeAction(window, "actionAbout");
    actionCheckForUpdates = makeAction(window, "actionCheckForUpdates");
    actionFeedback = makeAction(window, "actionFeedback");
    actionStartingNumber = makeAction(window, "actionStartingNumber", "office-starting-number");
    actionAllFreeResponse = makeAction(window, "actionAllFreeResponse", "office-free-response");
    actionAllMultipleChoice =
        makeAction(window, "actionAllMultipleChoice", "office-multiple-choice");
    actionScrambleChoices = makeAction(window, "actionScrambleChoices", "office-scramble-choices");
    actionModifyHeading = makeAction(window, "actionModifyHeading", "office-heading");
    actionOpen = makeAction(window, "actionOpen", "office-open");
    actionSave = makeAction(window, "actionSave", "office-save");
    actionNew = makeAction(window, "actionNew", "office-file");
    actionSaveAs = makeAction(window, "actionSaveAs");
    actionExit = makeAction(window, "actionExit");
    actionScrambleQuestionsBySet = makeAction(window, "actionScrambleQuestionsBySet");
    actionResetLayout = makeAction(window, "actionResetLayout");
    actionHelp = makeAction(window, "actionHelp", "office-help");
    actionRegenerateAll = makeAction(window, "actionRegenerateAll", "office-regenerate");
    actionScale = makeAction(window, "actionScale", "office-scale");
    actionPunchHoles = makeAction(window, "actionPunchHoles", "office-show-holes");
    actionPageSetup = makeAction(window, "actionPageSetup");
    actionMerge = makeAction(window, "actionMerge", "office-merge");
    actionUndo = makeAction(window, "actionUndo", "office-undo");
    actionRedo = makeAction(window, "actionRedo", "office-redo");
    actionPrint_to_PDF = makeAction(window, "actionPrint_to_PDF");
    actionLargeToolbarIcons = makeAction(window, "actionLargeToolbarIcons");
    // Checkable, so the action keeps an on/off state and emits toggled(bool) along with triggered.
    actionLargeToolbarIcons->setCheckable(true);
    actionScrambleQuestionsAll = makeAction(window, "actionScrambleQuestionsAll");
    actionScrambleQuestionsByDirections = makeAction(window, "actionScrambleQuestionsByDirections");
    actionConsolidateQuestionSets = makeAction(window, "actionConsolidateQuestionSets");
    actionScrambleQuestions =
        makeAction(window, "actionScrambleQuestions", "office-scramble-questions");
    actionRegroupByDirections = makeAction(window, "actionRegroupByDirections");
    actionRespace = makeAction(window, "actionRespace");
    actionGraphAndGraphPaper = makeAction(window, "actionGraphAndGraphPaper");
    actionPreferences = makeAction(window, "actionPreferences");

    // The page view in its scroll area.
    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    // With zero spacing and margins, the scroll area fills the central widget edge to edge.
    verticalLayout = new QVBoxLayout(centralWidget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea = new QScrollArea(centralWidget);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    // Resizable contents let the scroll area size the page view to its viewport. When the pages
    // are narrower than the viewport, the alignment centres them horizontally and keeps them at
    // the top.
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Created without a parent; setWidget below reparents it into the scroll area, which then owns
    // it.
    scrollAreaWidgetContents = new MScreenAssignment();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    // Mouse tracking delivers move events even when no button is held.
    scrollAreaWidgetContents->setMouseTracking(true);
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout->addWidget(scrollArea);
    window->setCentralWidget(centralWidget);

    // The menus are children of the menu bar. They appear only once their menuAction is added to
    // the bar further down.
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menu_File = new QMenu(menuBar);
    menu_File->setObjectName(QStringLiteral("menu_File"));
    menuEdit = new QMenu(menuBar);
    menuEdit->setObjectName(QStringLiteral("menuEdit"));
    menuView = new QMenu(menuBar);
    menuView->setObjectName(QStringLiteral("menuView"));
    menuModify = new QMenu(menuBar);
    menuModify->setObjectName(QStringLiteral("menuModify"));
    menuUtilities = new QMenu(menuBar);
    menuUtilities->setObjectName(QStringLiteral("menuUtilities"));
    menuHelp = new QMenu(menuBar);
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    window->setMenuBar(menuBar);

    mainToolBar = new QToolBar(window);
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    mainToolBar->setIconSize(QSize(16, 16));
    // Preventing the context menu stops the right-click menu that QMainWindow would otherwise
    // offer here for hiding toolbars and docks.
    mainToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    window->addToolBar(Qt::TopToolBarArea, mainToolBar);

    // The topic dock: the topic list above, the question sets below.
    dockWidget = new QDockWidget(window);
    dockWidget->setObjectName(QStringLiteral("dockWidget"));
    // Closable is left out, so the dock can be moved and floated but has no close button. It may
    // sit only at the left or right edge.
    dockWidget->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dockWidget->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    dockWidget->setContextMenuPolicy(Qt::PreventContextMenu);
    // Created without a parent; the dock takes ownership when setWidget runs further down.
    dockWidgetContents = new QWidget();
    dockWidgetContents->setObjectName(QStringLiteral("dockWidgetContents"));
    verticalLayout_4 = new QVBoxLayout(dockWidgetContents);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(6);
    verticalLayout_4->setContentsMargins(11, 11, 11, 11);
    splitter = new QSplitter(dockWidgetContents);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setOrientation(Qt::Vertical);
    // Children cannot collapse, so dragging the splitter can never squeeze the topic list or the
    // question-set pane to zero height.
    splitter->setChildrenCollapsible(false);

    layoutWidget1 = new QWidget(splitter);
    layoutWidget1->setObjectName(QStringLiteral("layoutWidget1"));
    verticalLayout_3 = new QVBoxLayout(layoutWidget1);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(6);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    // This layout has no parent yet. addLayout on verticalLayout_3 takes ownership of it.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    searchFilter = new QLineEdit(layoutWidget1);
    searchFilter->setObjectName(QStringLiteral("searchFilter"));
    searchFilter->setClearButtonEnabled(true);
    // Stretch 1 gives the filter all spare width, while the order combo keeps its size hint.
    horizontalLayout->addWidget(searchFilter, 1);
    listOrder = new QComboBox(layoutWidget1);
    listOrder->setObjectName(QStringLiteral("listOrder"));
    horizontalLayout->addWidget(listOrder);
    verticalLayout_3->addLayout(horizontalLayout);
    listWidget = new QListWidget(layoutWidget1);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    verticalLayout_3->addWidget(listWidget);
    // Fixed 5-pixel gap below the topic list.
    verticalLayout_3->addItem(new QSpacerItem(0, 5, QSizePolicy::Minimum, QSizePolicy::Fixed));
    splitter->addWidget(layoutWidget1);

    layoutWidget2 = new QWidget(splitter);
    layoutWidget2->setObjectName(QStringLiteral("layoutWidget2"));
    verticalLayout_2 = new QVBoxLayout(layoutWidget2);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(6);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    // Fixed 13-pixel gap at the top of the lower pane.
    verticalLayout_2->addItem(new QSpacerItem(0, 13, QSizePolicy::Minimum, QSizePolicy::Fixed));
    groupBox = new QGroupBox(layoutWidget2);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    horizontalLayout_3 = new QHBoxLayout(groupBox);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(6);
    horizontalLayout_3->setContentsMargins(11, 11, 11, 11);
    // Expanding spacers on both sides centre the status column inside the group box. The matching
    // spacer is added after the column.
    horizontalLayout_3->addItem(
        new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_5 = new QVBoxLayout();
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    verticalLayout_5->setSpacing(6);
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(0);
    statusNumPagesLabel = new QLabel(groupBox);
    statusNumPagesLabel->setObjectName(QStringLiteral("statusNumPagesLabel"));
    statusNumPagesLabel->setAlignment(Qt::AlignCenter);
    horizontalLayout_2->addWidget(statusNumPagesLabel);
    // Fixed 10-pixel gap between the page count and the three buttons.
    horizontalLayout_2->addItem(new QSpacerItem(10, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    onePageShorter = makeToolButton(groupBox, "onePageShorter", "office-minus-basic");
    horizontalLayout_2->addWidget(onePageShorter);
    onePageLonger = makeToolButton(groupBox, "onePageLonger", "office-plus-basic");
    horizontalLayout_2->addWidget(onePageLonger);
    respaceWithinEachPage =
        makeToolButton(groupBox, "respaceWithinEachPage", "office-distribute-bottom-space");
    horizontalLayout_2->addWidget(respaceWithinEachPage);
    verticalLayout_5->addLayout(horizontalLayout_2);
    statusNumQuestionsLabel = new QLabel(groupBox);
    statusNumQuestionsLabel->setObjectName(QStringLiteral("statusNumQuestionsLabel"));
    verticalLayout_5->addWidget(statusNumQuestionsLabel);
    horizontalLayout_3->addLayout(verticalLayout_5);
    horizontalLayout_3->addItem(
        new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_2->addWidget(groupBox);
    statusNumSetsLabel = new QLabel(layoutWidget2);
    statusNumSetsLabel->setObjectName(QStringLiteral("statusNumSetsLabel"));
    verticalLayout_2->addWidget(statusNumSetsLabel);
    currentGenerators = new QListWidget(layoutWidget2);
    currentGenerators->setObjectName(QStringLiteral("currentGenerators"));
    // Rows carry their set's address: only moves inside the list are taken.
    currentGenerators->setAcceptDrops(true);
    currentGenerators->setDragEnabled(true);
    currentGenerators->setDragDropMode(QAbstractItemView::InternalMove);
    // With InternalMove, a dropped row is moved to its new place rather than copied.
    currentGenerators->setDefaultDropAction(Qt::MoveAction);
    verticalLayout_2->addWidget(currentGenerators);
    splitter->addWidget(layoutWidget2);
    verticalLayout_4->addWidget(splitter);
    dockWidget->setWidget(dockWidgetContents);
    // The dock starts on the left, beside the page view.
    window->addDockWidget(Qt::LeftDockWidgetArea, dockWidget);

    // Tab moves from the filter to the order combo, then to the current question sets, then to the
    // page view.
    QWidget::setTabOrder(searchFilter, listOrder);
    QWidget::setTabOrder(listOrder, currentGenerators);
    QWidget::setTabOrder(currentGenerators, scrollArea);

    // The order of these calls sets the order of the menus on the bar.
    menuBar->addAction(menu_File->menuAction());
    menuBar->addAction(menuEdit->menuAction());
    menuBar->addAction(menuView->menuAction());
    menuBar->addAction(menuModify->menuAction());
    menuBar->addAction(menuUtilities->menuAction());
    menuBar->addAction(menuHelp->menuAction());

    menu_File->addAction(actionNew);
    menu_File->addAction(actionOpen);
    menu_File->addAction(actionMerge);
    menu_File->addAction(actionSave);
    menu_File->addAction(actionSaveAs);
    menu_File->addSeparator();
    menu_File->addAction(actionPrint);
    menu_File->addAction(actionPrint_to_PDF);
    menu_File->addAction(actionPageSetup);
    menu_File->addSeparator();
    menu_File->addAction(actionExit);

    menuEdit->addAction(actionUndo);
    menuEdit->addAction(actionRedo);

    menuView->addAction(actionToggleAnswers);
    menuView->addAction(actionPresentation_View);
    menuView->addAction(actionPunchHoles);
    menuView->addSeparator();
    menuView->addAction(actionLargeToolbarIcons);
    menuView->addAction(actionResetLayout);

    menuModify->addAction(actionModifyHeading);
    menuModify->addAction(actionScale);
    menuModify->addAction(actionStartingNumber);
    menuModify->addSeparator();
    menuModify->addAction(actionRegenerateAll);
    menuModify->addAction(actionAllFreeResponse);
    menuModify->addAction(actionAllMultipleChoice);
    menuModify->addAction(actionScrambleQuestions);
    menuModify->addAction(actionScrambleChoices);
    menuModify->addAction(actionRespace);
    menuModify->addSeparator();
    menuModify->addAction(actionPreferences);

    menuUtilities->addAction(actionGraphAndGraphPaper);

    menuHelp->addAction(actionHelp);
    menuHelp->addSeparator();
    menuHelp->addAction(actionCheckForUpdates);
    menuHelp->addAction(actionFeedback);
    menuHelp->addSeparator();
    menuHelp->addAction(actionAbout);

    // The toolbar reuses the menu's action objects. Enabling, disabling or checking one shows up
    // in both places.
    mainToolBar->addAction(actionNew);
    mainToolBar->addAction(actionOpen);
    mainToolBar->addAction(actionSave);
    mainToolBar->addAction(actionMerge);
    mainToolBar->addAction(actionPrint);
    mainToolBar->addSeparator();
    mainToolBar->addAction(actionUndo);
    mainToolBar->addAction(actionRedo);
    mainToolBar->addSeparator();
    mainToolBar->addAction(actionScale);
    mainToolBar->addAction(actionModifyHeading);
    mainToolBar->addAction(actionStartingNumber);
    mainToolBar->addSeparator();
    mainToolBar->addAction(actionToggleAnswers);
    mainToolBar->addAction(actionScrambleChoices);
    mainToolBar->addAction(actionRegenerateAll);
    mainToolBar->addAction(actionAllMultipleChoice);
    mainToolBar->addAction(actionAllFreeResponse);
    mainToolBar->addAction(actionPunchHoles);
    mainToolBar->addAction(actionPresentation_View);
    mainToolBar->addSeparator();
    mainToolBar->addAction(actionHelp);

    // Texts are set before the slots are connected, so the form is complete when MainWindow's
    // slots first see it.
    retranslateUi(window);
    // Links each descendant's signals to window slots named on_<objectName>_<signal>, for example
    // actionSave's triggered to on_actionSave_triggered. The match happens by name at run time, so
    // renaming either side drops the link with no build error.
    QMetaObject::connectSlotsByName(window);
}

// Sets only texts, tooltips, shortcuts and the order choices. Calling it again clears and refills
// listOrder, which puts its selection back on the first item.
void MainWindowForm::retranslateUi(QMainWindow* window)
{
    // Generic title; setWindowTitleFor replaces it with the file name and program name.
    window->setWindowTitle(tr("MainWindow"));
    actionPrint->setText(tr("Print..."));
    // Shortcuts pass through tr, so a translation can change them. QKeySequence parses the
    // portable text, and on macOS Qt maps Ctrl to the Command key.
    actionPrint->setShortcut(QKeySequence(tr("Ctrl+P")));
    actionToggleAnswers->setText(tr("Show/hide answers"));
    actionToggleAnswers->setToolTip(tr("Show/hide the answers"));
    // Ctrl+A here toggles the answers, so it takes the key many programs use to select all.
    actionToggleAnswers->setShortcut(QKeySequence(tr("Ctrl+A")));
    actionAbout->setText(tr("About..."));
    actionCheckForUpdates->setText(tr("Check for updates..."));
    actionFeedback->setText(tr("Send feedback..."));
    actionPresentation_View->setText(tr("Presentation View"));
    actionPresentation_View->setToolTip(tr("Show the questions large, for a class"));
    actionStartingNumber->setText(tr("Starting number..."));
    actionStartingNumber->setToolTip(tr("Change the number of the first question"));
    actionStartingNumber->setShortcut(QKeySequence(tr("Ctrl+T")));
    actionAllFreeResponse->setText(tr("Change all to free response"));
    actionAllFreeResponse->setToolTip(tr("Change to free response"));
    actionAllFreeResponse->setShortcut(QKeySequence(tr("Alt+Shift+F")));
    actionAllMultipleChoice->setText(tr("Change all to multiple choice"));
    actionAllMultipleChoice->setToolTip(tr("Change to multiple-choice"));
    actionAllMultipleChoice->setShortcut(QKeySequence(tr("Alt+Shift+M")));
    actionScrambleChoices->setText(tr("Scramble all choices"));
    actionScrambleChoices->setToolTip(tr("Scramble all choices"));
    actionScrambleChoices->setShortcut(QKeySequence(tr("Alt+Shift+C")));
    actionModifyHeading->setText(tr("Heading..."));
    actionModifyHeading->setToolTip(tr("Modify the heading"));
    actionModifyHeading->setShortcut(QKeySequence(tr("Ctrl+H")));
    actionOpen->setText(tr("Open..."));
    actionOpen->setToolTip(tr("Open"));
    actionSave->setText(tr("Save"));
    actionSave->setToolTip(tr("Save"));
    actionNew->setText(tr("New"));
    actionNew->setToolTip(tr("New"));
    actionSaveAs->setText(tr("Save As..."));
    actionSaveAs->setToolTip(tr("Save as..."));
    // The ampersand makes "x" this item's mnemonic inside the open File menu.
    actionExit->setText(tr("E&xit"));
    actionScrambleQuestionsBySet->setText(tr("Scramble questions within each set"));
    actionScrambleQuestionsBySet->setToolTip(tr("Scramble the questions within each question set"));
    actionScrambleQuestionsBySet->setShortcut(QKeySequence(tr("Alt+Shift+Q")));
    actionResetLayout->setText(tr("Reset window layout"));
    actionHelp->setText(tr("Help"));
    actionRegenerateAll->setText(tr("Regenerate all questions"));
    actionRegenerateAll->setToolTip(tr("Regenerate all"));
    actionRegenerateAll->setShortcut(QKeySequence(tr("Alt+Shift+Space")));
    actionScale->setText(tr("Scale assignment..."));
    actionScale->setToolTip(tr("Proportionally make the assignment longer or shorter"));
    actionScale->setShortcut(QKeySequence(tr("Ctrl+L")));
    actionPunchHoles->setText(tr("Show/hide punch holes"));
    actionPunchHoles->setToolTip(tr("Show/hide punch hole locations"));
    actionPageSetup->setText(tr("Page setup..."));
    actionPageSetup->setToolTip(tr("Choose the paper size and set the margins"));
    actionPageSetup->setShortcut(QKeySequence(tr("Ctrl+Shift+P")));
    actionMerge->setText(tr("Merge..."));
    actionMerge->setToolTip(tr("Merge assignments into this one"));
    actionMerge->setShortcut(QKeySequence(tr("Ctrl+M")));
    actionUndo->setText(tr("Undo"));
    actionUndo->setToolTip(tr("Undo"));
    actionRedo->setText(tr("Redo"));
    actionRedo->setToolTip(tr("Redo"));
    actionPrint_to_PDF->setText(tr("Print to PDF..."));
    actionLargeToolbarIcons->setText(tr("Large toolbar icons"));
    actionLargeToolbarIcons->setToolTip(tr("Use large toolbar icons"));
    actionScrambleQuestionsAll->setText(tr("Scramble all questions in assignment"));
    actionScrambleQuestionsAll->setToolTip(tr("Scramble all questions in the assignment"));
    actionScrambleQuestionsByDirections->setText(tr("Scramble questions by directions"));
    actionScrambleQuestionsByDirections->setToolTip(
        tr("Scramble questions with the same directions"));
    actionConsolidateQuestionSets->setText(tr("Consolidate identical question sets"));
    actionConsolidateQuestionSets->setToolTip(tr("Merge equivalent question sets"));
    actionScrambleQuestions->setText(tr("Scramble questions"));
    actionRegroupByDirections->setText(tr("Regroup by directions"));
    actionRegroupByDirections->setToolTip(tr("Reorder question sets by their directions"));
    actionRespace->setText(tr("Respace within each page"));
    actionRespace->setToolTip(tr("Distribute space at bottom of each page"));
    actionPreferences->setText(tr("Preferences..."));

    // No mnemonic: Alt+F belongs to the set command "Change to free response",
    // and a key that two commands share reaches neither.
    menu_File->setTitle(tr("File"));
    menuEdit->setTitle(tr("Edit"));
    menuView->setTitle(tr("View"));
    menuModify->setTitle(tr("Modify"));
    menuUtilities->setTitle(tr("Utilities"));
    menuHelp->setTitle(tr("Help"));
    actionGraphAndGraphPaper->setText(tr("Graph and graph paper..."));
    actionGraphAndGraphPaper->setToolTip(tr("Create and print graphs"));

    searchFilter->setPlaceholderText(tr("Filter"));
    // Cleared first so that repeated calls do not duplicate the entries. Index 0 is "Index Order"
    // and index 1 is "Suggested Order".
    listOrder->clear();
    listOrder->addItem(tr("Index Order"));
    listOrder->addItem(tr("Suggested Order"));
    // An empty title, so the box only frames the status column.
    groupBox->setTitle(QString());
    statusNumPagesLabel->setText(tr("1.98 pages"));
    onePageShorter->setToolTip(tr("Shorten the assignment"));
    // A QToolButton shows only its icon by default, so "..." stays hidden and the tooltip is the
    // button's only words.
    onePageShorter->setText(tr("..."));
    onePageLonger->setToolTip(tr("Lengthen the assignment"));
    onePageLonger->setText(tr("..."));
    respaceWithinEachPage->setToolTip(tr("Distribute space at bottom of each page"));
    respaceWithinEachPage->setText(tr("..."));
    statusNumQuestionsLabel->setText(tr("18 questions"));
    statusNumSetsLabel->setText(tr("Current question sets (2):"));
}
