#pragma once

class MScreenAssignment;
class QAction;
class QDockWidget;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QComboBox;
class QMainWindow;
class QMenu;
class QMenuBar;
class QScrollArea;
class QSplitter;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The widgets of the main window, made by setupUi in the order the window
// shows them: the actions, the page view in its scroll area, the menus, the
// tool bar and the topic dock with the list of question sets. Every widget
// and action is a child of the window and has an object name, so slots named
// on_<object>_<signal> connect by name at the end of setupUi.
//
// Actions whose commands are not in the program yet (feedback and the online
// service) are not made.
struct MainWindowForm
{
    QAction* actionPrint;
    QAction* actionToggleAnswers;
    QAction* actionPresentation_View;
    QAction* actionAbout;
    QAction* actionCheckForUpdates;
    QAction* actionFeedback;
    QAction* actionStartingNumber;
    QAction* actionAllFreeResponse;
    QAction* actionAllMultipleChoice;
    QAction* actionScrambleChoices;
    QAction* actionModifyHeading;
    QAction* actionOpen;
    QAction* actionSave;
    QAction* actionNew;
    QAction* actionSaveAs;
    QAction* actionExit;
    QAction* actionScrambleQuestionsBySet;
    QAction* actionResetLayout;
    QAction* actionHelp;
    QAction* actionGraphAndGraphPaper;
    QAction* actionRegenerateAll;
    QAction* actionScale;
    QAction* actionPunchHoles;
    QAction* actionPageSetup;
    QAction* actionMerge;
    QAction* actionUndo;
    QAction* actionRedo;
    QAction* actionPrint_to_PDF;
    QAction* actionLargeToolbarIcons;
    QAction* actionScrambleQuestionsAll;
    QAction* actionScrambleQuestionsByDirections;
    QAction* actionConsolidateQuestionSets;
    QAction* actionScrambleQuestions;
    QAction* actionRegroupByDirections;
    QAction* actionRespace;
    QAction* actionPreferences;

    QWidget* centralWidget;
    QVBoxLayout* verticalLayout;
    QScrollArea* scrollArea;
    MScreenAssignment* scrollAreaWidgetContents;

    QMenuBar* menuBar;
    QMenu* menu_File;
    QMenu* menuEdit;
    QMenu* menuView;
    QMenu* menuModify;
    QMenu* menuUtilities;
    QMenu* menuHelp;
    QToolBar* mainToolBar;

    QDockWidget* dockWidget;
    QWidget* dockWidgetContents;
    QVBoxLayout* verticalLayout_4;
    QSplitter* splitter;
    QWidget* layoutWidget1;
    QVBoxLayout* verticalLayout_3;
    QHBoxLayout* horizontalLayout;
    QLineEdit* searchFilter;
    QComboBox* listOrder;
    QListWidget* listWidget;
    QWidget* layoutWidget2;
    QVBoxLayout* verticalLayout_2;
    QGroupBox* groupBox;
    QHBoxLayout* horizontalLayout_3;
    QVBoxLayout* verticalLayout_5;
    QHBoxLayout* horizontalLayout_2;
    QLabel* statusNumPagesLabel;
    QToolButton* onePageShorter;
    QToolButton* onePageLonger;
    QToolButton* respaceWithinEachPage;
    QLabel* statusNumQuestionsLabel;
    QLabel* statusNumSetsLabel;
    QListWidget* currentGenerators;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};
