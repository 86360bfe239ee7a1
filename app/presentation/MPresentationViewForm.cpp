/*
 * Builds the presentation view's widgets in code: an icon action for each command, a horizontal
 * splitter holding two vertical splitters of two boxed question areas each, a tool bar and a Show
 * menu. setupUi creates everything, hands the window to retranslateUi for texts, tool tips and
 * shortcuts, and only then connects slots by name. The object names given here must therefore
 * match the slot names in the window class. retranslateUi reads the action pointers that setupUi
 * stored, so it can run only after setupUi.
 */
#include "app/presentation/MPresentationViewForm.h"

#include "app/presentation/MPresentationViewWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The icon path is built from the short name, so "office-plus" loads
// ":/res/Toolbar/office-plus.svg". The empty QSize registers the SVG without a fixed size.
// Checkable actions emit toggled, which is what the on_..._toggled slots expect.
QAction* makeAction(QMainWindow* window, const char* objectName, const char* icon, bool checkable)
{
    auto* action = new QAction(window);
    action->setObjectName(QLatin1String(objectName));
    action->setCheckable(checkable);
    QIcon picture;
    picture.addFile(QStringLiteral(":/res/Toolbar/%1.svg").arg(QLatin1String(icon)), QSize(),
                    QIcon::Normal, QIcon::Off);
    action->setIcon(picture);
    return action;
}

// Translates under the context "MPresentationView", so the texts are looked up under the window
// class's name rather than this form's.
QString tr(const char* text)
{
    return QCoreApplication::translate("MPresentationView", text);
}

// With collapsing turned off, dragging a splitter handle cannot shrink a question area to nothing.
QSplitter* makeSplitter(QWidget* parent, const char* name, Qt::Orientation orientation)
{
    auto* splitter = new QSplitter(parent);
    splitter->setObjectName(QLatin1String(name));
    splitter->setOrientation(orientation);
    splitter->setChildrenCollapsible(false);
    return splitter;
}

// Returns the frame and fills the form's layout and widget fields through the reference
// parameters. Frames are appended to the splitter in call order, so the first call gives the top
// area. The layout keeps its default top and bottom margins and gets 20 pixels on the left and
// right.
QFrame* makeFrame(QSplitter* splitter, const char* name, const char* layoutName,
                  QVBoxLayout*& layout, MPresentationViewWidget*& widget, const char* widgetName)
{
    auto* frame = new QFrame(splitter);
    frame->setObjectName(QLatin1String(name));
    frame->setFrameShape(QFrame::Box);
    layout = new QVBoxLayout(frame);
    layout->setObjectName(QLatin1String(layoutName));
    const QMargins margins = layout->contentsMargins();
    layout->setContentsMargins(20, margins.top(), 20, margins.bottom());
    widget = new MPresentationViewWidget(frame);
    widget->setObjectName(QLatin1String(widgetName));
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(widget);
    splitter->addWidget(frame);
    return frame;
}

} // namespace

void MPresentationViewForm::setupUi(QMainWindow* window)
{
    // A name the caller already gave the window is kept.
    if (window->objectName().isEmpty())
        window->setObjectName(QStringLiteral("MPresentationView"));
    // While open, the view blocks input to every other window of the application.
    window->setWindowModality(Qt::ApplicationModal);
    window->resize(1204, 586);

    actionShowNumbers = makeAction(window, "actionShowNumbers", "office-show-number", true);
    actionShowDirections =
        makeAction(window, "actionShowDirections", "office-show-directions", true);
    actionShowLines = makeAction(window, "actionShowLines", "office-show-lines", true);
    actionShowAnswers = makeAction(window, "actionShowAnswers", "office-reveal", true);
    actionAutoHide = makeAction(window, "actionAutoHide", "office-invisible", true);
    actionRegenerate = makeAction(window, "actionRegenerate", "office-regenerate", false);
    actionDiscard = makeAction(window, "actionDiscard", "office-cancel", false);
    actionReplace = makeAction(window, "actionReplace", "office-replace", false);
    actionAdd = makeAction(window, "actionAdd", "office-plus", false);
    actionPrevious = makeAction(window, "actionPrevious", "office-left-arrow", false);
    actionNext = makeAction(window, "actionNext", "office-right-arrow", false);
    actionJump = makeAction(window, "actionJump", "office-jump", false);
    actionShowOneQuestion = makeAction(window, "actionShowOneQuestion", "office-show-1", true);
    actionShowTwoQuestionsLeftRight =
        makeAction(window, "actionShowTwoQuestionsLeftRight", "office-show-2-left-right", true);
    actionShowTwoQuestionsTopBottom =
        makeAction(window, "actionShowTwoQuestionsTopBottom", "office-show-2-top-bottom", true);
    actionShowThreeQuestions =
        makeAction(window, "actionShowThreeQuestions", "office-show-3", true);
    actionShowFourQuestions = makeAction(window, "actionShowFourQuestions", "office-show-4", true);

    centralwidget = new QWidget(window);
    centralwidget->setObjectName(QStringLiteral("centralwidget"));
    verticalLayout_6 = new QVBoxLayout(centralwidget);
    verticalLayout_6->setObjectName(QStringLiteral("verticalLayout_6"));
    // The horizontal splitter_3 holds the left column (splitter) and then the right column
    // (splitter_2). Each column holds its top frame before its bottom frame, which gives TL and BL
    // on the left and TR and BR on the right.
    splitter_3 = makeSplitter(centralwidget, "splitter_3", Qt::Horizontal);
    splitter_3->setFrameShape(QFrame::NoFrame);
    splitter_3->setFrameShadow(QFrame::Plain);
    splitter_3->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    splitter = makeSplitter(splitter_3, "splitter", Qt::Vertical);
    frameTL = makeFrame(splitter, "frameTL", "verticalLayout", verticalLayout, questionWidgetTL,
                        "questionWidgetTL");
    frameBL = makeFrame(splitter, "frameBL", "verticalLayout_3", verticalLayout_3, questionWidgetBL,
                        "questionWidgetBL");
    splitter_3->addWidget(splitter);
    splitter_2 = makeSplitter(splitter_3, "splitter_2", Qt::Vertical);
    frameTR = makeFrame(splitter_2, "frameTR", "verticalLayout_2", verticalLayout_2,
                        questionWidgetTR, "questionWidgetTR");
    frameBR = makeFrame(splitter_2, "frameBR", "verticalLayout_4", verticalLayout_4,
                        questionWidgetBR, "questionWidgetBR");
    splitter_3->addWidget(splitter_2);
    verticalLayout_6->addWidget(splitter_3);
    window->setCentralWidget(centralwidget);

    toolBar = new QToolBar(window);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(16, 16));
    window->addToolBar(Qt::TopToolBarArea, toolBar);
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    menuBar->setGeometry(QRect(0, 0, 1203, 20));
    menuShow = new QMenu(menuBar);
    menuShow->setObjectName(QStringLiteral("menuShow"));
    window->setMenuBar(menuBar);

    menuBar->addAction(menuShow->menuAction());
    // The Show menu carries only the five display toggles. The tool bar repeats them, adds
    // regenerate, then groups the editing and navigation actions and finally the arrangement
    // choices, separated by separators.
    for (QAction* action : {actionShowNumbers, actionShowDirections, actionShowLines,
                            actionShowAnswers, actionAutoHide})
        menuShow->addAction(action);
    for (QAction* action : {actionShowNumbers, actionShowDirections, actionShowLines,
                            actionShowAnswers, actionAutoHide, actionRegenerate})
        toolBar->addAction(action);
    toolBar->addSeparator();
    for (QAction* action :
         {actionDiscard, actionReplace, actionAdd, actionPrevious, actionJump, actionNext})
        toolBar->addAction(action);
    toolBar->addSeparator();
    for (QAction* action :
         {actionShowOneQuestion, actionShowTwoQuestionsLeftRight, actionShowTwoQuestionsTopBottom,
          actionShowThreeQuestions, actionShowFourQuestions})
        toolBar->addAction(action);

    // Texts and shortcuts are set before connecting, so every action is complete by the time any
    // slot can fire.
    retranslateUi(window);
    // Connects each child's signal to the window slot named on_<objectName>_<signal>. For example,
    // actionNext's triggered reaches on_actionNext_triggered. A renamed object silently loses its
    // slot.
    QMetaObject::connectSlotsByName(window);
}

void MPresentationViewForm::retranslateUi(QMainWindow*)
{
    // One row per action. A null shortcut leaves that action without a key, as for the top/bottom
    // two-question arrangement.
    struct Texts
    {
        QAction* action;
        const char* text;
        const char* toolTip;
        const char* shortcut;
    };
    const Texts texts[] = {
        {actionShowNumbers, "Question numbers", "Display question numbers", nullptr},
        {actionShowDirections, "Directions", "Display directions", nullptr},
        {actionShowLines, "Lines", "Draw lines for showing work", nullptr},
        {actionShowAnswers, "Answers", "Reveal the answers", "A"},
        {actionAutoHide, "Hide answers when questions change",
         "Hide answers when the questions change", nullptr},
        {actionRegenerate, "regenerate", "Generate new questions like these", nullptr},
        {actionDiscard, "Discard", "Discard", "Del"},
        {actionReplace, "Replace", "Replace old questions with these", nullptr},
        {actionAdd, "Add", "Add these questions to the worksheet", nullptr},
        {actionPrevious, "Previous", "Previous", "Left"},
        {actionNext, "Next", "Next", "Right"},
        {actionJump, "Jump to question...", "Jump to...", "Up"},
        {actionShowOneQuestion, "One question", "Display one question at a time", "1"},
        {actionShowTwoQuestionsLeftRight, "Two questions (left/right)",
         "Display two questions at a time (left/right)", "2"},
        {actionShowTwoQuestionsTopBottom, "Two questions (top/bottom)",
         "Display two questions at a time (top/bottom)", nullptr},
        {actionShowThreeQuestions, "Three questions", "Display three questions at a time", "3"},
        {actionShowFourQuestions, "Four questions", "Display four questions at a time", "4"},
    };
    for (const Texts& t : texts) {
        t.action->setText(tr(t.text));
        t.action->setToolTip(tr(t.toolTip));
        // The shortcut text also passes through tr, so a translation may change the key.
        // QKeySequence parses names such as "Del" or "Left".
        if (t.shortcut)
            t.action->setShortcut(QKeySequence(tr(t.shortcut)));
    }
    // The tool bar's window title is the name the main window uses when it lists the tool bar, for
    // example in its context menu.
    toolBar->setWindowTitle(tr("Tool Bar"));
    menuShow->setTitle(tr("Show"));
}
