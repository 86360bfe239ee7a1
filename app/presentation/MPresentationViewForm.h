#pragma once

class MPresentationViewWidget;
class QAction;
class QFrame;
class QMainWindow;
class QMenu;
class QMenuBar;
class QSplitter;
class QToolBar;
class QVBoxLayout;
class QWidget;

// The widgets of the presentation view, made by setupUi: the actions, the
// two columns of two framed question areas each, the tool bar and the Show
// menu. Every widget and action has an object name, so slots named
// on_<object>_<signal> connect by name at the end of setupUi.
struct MPresentationViewForm
{
    QAction* actionShowNumbers;
    QAction* actionShowDirections;
    QAction* actionShowLines;
    QAction* actionShowAnswers;
    QAction* actionAutoHide;
    QAction* actionRegenerate;
    QAction* actionDiscard;
    QAction* actionReplace;
    QAction* actionAdd;
    QAction* actionPrevious;
    QAction* actionNext;
    QAction* actionJump;
    QAction* actionShowOneQuestion;
    QAction* actionShowTwoQuestionsLeftRight;
    QAction* actionShowTwoQuestionsTopBottom;
    QAction* actionShowThreeQuestions;
    QAction* actionShowFourQuestions;

    QWidget* centralwidget;
    QVBoxLayout* verticalLayout_6;
    QSplitter* splitter_3;
    QSplitter* splitter;
    QSplitter* splitter_2;
    QFrame* frameTL;
    QFrame* frameBL;
    QFrame* frameTR;
    QFrame* frameBR;
    QVBoxLayout* verticalLayout;
    QVBoxLayout* verticalLayout_3;
    QVBoxLayout* verticalLayout_2;
    QVBoxLayout* verticalLayout_4;
    MPresentationViewWidget* questionWidgetTL;
    MPresentationViewWidget* questionWidgetBL;
    MPresentationViewWidget* questionWidgetTR;
    MPresentationViewWidget* questionWidgetBR;
    QToolBar* toolBar;
    QMenuBar* menuBar;
    QMenu* menuShow;

    void setupUi(QMainWindow* window);
    void retranslateUi(QMainWindow* window);
};
