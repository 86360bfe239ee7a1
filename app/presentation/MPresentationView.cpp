/*
 * Shows one to four consecutive worksheet questions, starting at m_nFirstQuestion, in up to four
 * white framed areas. Toolbar actions turn zoom, numbers, directions, answers and lines on or off
 * for every area. Regenerate fills m_pNewQuestions with fresh questions from the shown questions'
 * sets. While those are pending, the browsing and arrangement actions are hidden, and Discard,
 * Replace or Add decides what happens to them. showCurrentQuestions pushes the current state into
 * the areas, putting pending questions in place of the document's. Settings under "Isolate" are
 * read at construction and written on close, and closing also restores the document's answer
 * state.
 */
#include "app/presentation/MPresentationView.h"

#include "app/presentation/MPresentationViewForm.h"
#include "app/presentation/MPresentationViewWidget.h"
#include "document/CustomQuestionSet.h"
#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MPreferences.h"
#include "document/MQuestion.h"
#include "document/MReadOnlyGenerator.h"
#include "document/ProgramInfo.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QSlider>
#include <QSplitter>
#include <QToolBar>

namespace {

// The slider runs from 0 to 24. Each step adds 17 to a base of 100, so step 0 gives 100, the
// default step 7 gives 219 and step 24 gives 508.
constexpr int kZoomSteps = 24;
constexpr int kZoomBase = 100;
constexpr int kZoomStep = 17;
constexpr int kDefaultZoomStep = 7;
// The slider's long side is 50 to 120 pixels and its short side 19; onToolbarOrientationChanged
// swaps them.
constexpr int kSliderLength = 120;
constexpr int kSliderMinimum = 50;
constexpr int kSliderThickness = 19;
// The shown frames share the space equally.
constexpr int kEqualShare = 2000;

int zoomOf(int sliderValue)
{
    return kZoomBase + kZoomStep * sliderValue;
}

// A missing key or a value that is not a number gives the fallback. Zero reads as false and any
// other number as true.
bool readFlag(const QSettings& settings, const char* key, bool fallback)
{
    const QVariant value = settings.value(QLatin1String(key));
    if (!value.isValid())
        return fallback;
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number != 0 : fallback;
}

// A missing key fails the conversion, so it gives the fallback too.
int readInt(const QSettings& settings, const char* key, int fallback)
{
    bool ok = false;
    const int value = settings.value(QLatin1String(key)).toInt(&ok);
    return ok ? value : fallback;
}

} // namespace

MPresentationView::MPresentationView(QWidget* parent, int first)
    : QMainWindow(parent), ui(std::make_unique<MPresentationViewForm>())
{
    ui->setupUi(this);
    // The filter lets eventFilter take focus away from a menu bar that holds it with no menu open.
    ui->menuBar->installEventFilter(this);

    MAppContext& context = appContext();
    // The icon size depends on the screen's pixel ratio, rounded to a whole number.
    ui->toolBar->setIconSize(context.preferences().toolbarIconSize(qRound(devicePixelRatioF())));

    auto* gap = new QLabel(QStringLiteral("  "), ui->toolBar);
    m_pZoomSlider = new QSlider(Qt::Horizontal, ui->toolBar);
    m_pZoomSlider->setObjectName(QStringLiteral("zoomSlider"));
    m_pZoomSlider->setRange(0, kZoomSteps);
    m_pZoomSlider->setMaximumWidth(kSliderLength);
    m_pZoomSlider->setMaximumHeight(kSliderLength);
    m_pZoomSlider->setMinimumWidth(kSliderMinimum);
    m_pZoomSlider->setFocusPolicy(Qt::NoFocus);
    m_pZoomSlider->setToolTip(tr("Zoom"));
    // The gap, the slider and a separator all go in front of Regenerate, in that order.
    ui->toolBar->insertWidget(ui->actionRegenerate, gap);
    ui->toolBar->insertWidget(ui->actionRegenerate, m_pZoomSlider);
    ui->toolBar->insertSeparator(ui->actionRegenerate);
    connect(m_pZoomSlider, &QSlider::valueChanged, this, &MPresentationView::onZoomChanged);
    connect(ui->toolBar, &QToolBar::orientationChanged, this,
            &MPresentationView::onToolbarOrientationChanged);

    // Kept so that closeEvent can put the worksheet's own answer state back after drawing has
    // changed it.
    m_bAnswersRevealedOnOpen = document().answersRevealed();
    setWindowTitle(context.programInfo().displayNameText());
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) |
                   Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    connect(ui->splitter, &QSplitter::splitterMoved, this, &MPresentationView::on_splitterMoved);
    connect(ui->splitter_2, &QSplitter::splitterMoved, this, &MPresentationView::on_splitterMoved);

    // This must be set before loadSettings, because setProblemSetup looks questions up from it.
    // Zero or negative values start at question 1.
    m_nFirstQuestion = first > 0 ? first : 1;

    for (QFrame* frame : {ui->frameTL, ui->frameTR, ui->frameBL, ui->frameBR}) {
        frame->setPalette(QPalette(Qt::white));
        frame->setAutoFillBackground(true);
    }

    // Hides Discard, Replace and Add, since nothing is pending yet.
    setPending(false);
    loadSettings();

    // Called directly because setValue emits nothing when the stored step equals the slider's
    // current value.
    onZoomChanged(m_pZoomSlider->value());
    updateNavigationActions();
    updateRegenerateAction();
    // An action read unchecked from the settings runs no toggled slot: the
    // widgets take every display state here.
    showCurrentQuestions();
}

MPresentationView::~MPresentationView()
{
    // Pending questions belong to the view and are deleted with it.
    deletePendingQuestions();
}

MPresentationView* MPresentationView::showNew(QWidget* parent, int first)
{
    auto* view = new MPresentationView(parent, first);
    // The window deletes itself on close, so a caller must not keep the returned pointer past
    // that.
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->show();
    return view;
}

MDocument& MPresentationView::document() const
{
    return appContext().document();
}

int MPresentationView::slotCount(int problemSetup)
{
    // Worked example: setups 1 and 2 both give two slots. Any code outside 0 to 3, including a bad
    // value from the settings, gives four, which matches the frames setProblemSetup shows.
    switch (problemSetup) {
    case 0:
        return 1;
    case 1:
    case 2:
        return 2;
    case 3:
        return 3;
    default:
        return 4;
    }
}

MPresentationViewWidget* MPresentationView::slotWidget(int slot) const
{
    // Slot 1 is the bottom-left area when two questions stand one above the
    // other, else the top-right one.
    switch (slot) {
    case 0:
        return ui->questionWidgetTL;
    case 1:
        return m_nProblemSetup == 2 ? ui->questionWidgetBL : ui->questionWidgetTR;
    case 2:
        return ui->questionWidgetBL;
    case 3:
        return ui->questionWidgetBR;
    default:
        return nullptr;
    }
}

MGenerator* MPresentationView::regeneratingSet(MGenerator* set)
{
    // Missing sets, read-only sets and custom question sets cannot make new questions; the caller
    // gets null for them.
    if (!set || dynamic_cast<MReadOnlyGenerator*>(set) || isCustomQuestionSet(set))
        return nullptr;
    return set;
}

bool MPresentationView::eventFilter(QObject* watched, QEvent* event)
{
    // A menu bar that paints while it still holds focus with no menu open hands focus back to the
    // window, so keys reach keyPressEvent again.
    if (watched == ui->menuBar && event->type() == QEvent::Paint &&
        QApplication::focusWidget() == ui->menuBar && !ui->menuBar->activeAction())
        setFocus(Qt::OtherFocusReason);
    return QMainWindow::eventFilter(watched, event);
}

// --- showing ---

void MPresentationView::showCurrentQuestions()
{
    const int count = slotCount();
    for (int i = 0; i < count; ++i) {
        // A pending question is shown in place of the document's question in the same slot. Areas
        // beyond the slot count are left with what they had, hidden behind their frames.
        MQuestion* shown = m_pNewQuestions[i];
        if (!shown)
            shown = document().findQuestionByNumber(m_nFirstQuestion + i);
        slotWidget(i)->setQuestion(shown);
    }
    for (MPresentationViewWidget* widget :
         {ui->questionWidgetTL, ui->questionWidgetTR, ui->questionWidgetBL, ui->questionWidgetBR}) {
        // All four areas take the flags, hidden ones too, so an area shown later already matches
        // the actions.
        widget->setPrintNumber(ui->actionShowNumbers->isChecked());
        widget->showAnswers(ui->actionShowAnswers->isChecked());
        widget->showLines(ui->actionShowLines->isChecked());
    }
    on_actionShowDirections_toggled(ui->actionShowDirections->isChecked());
}

void MPresentationView::on_actionShowDirections_toggled(bool on)
{
    // Every area is cleared first, so an unused slot or one without a set keeps no old directions.
    for (MPresentationViewWidget* widget :
         {ui->questionWidgetTL, ui->questionWidgetTR, ui->questionWidgetBL, ui->questionWidgetBR})
        widget->setDirections(CString());
    if (!on)
        return;
    const int count = slotCount();
    for (int i = 0; i < count; ++i) {
        // Directions come from the document's question even when a pending question is shown,
        // since the pending one was made by that same set.
        MQuestion* question = document().findQuestionByNumber(m_nFirstQuestion + i);
        MGenerator* set = question ? document().findSetContaining(question) : nullptr;
        if (set)
            slotWidget(i)->setDirections(set->effectiveDirections());
    }
}

void MPresentationView::on_actionShowNumbers_toggled(bool on)
{
    for (MPresentationViewWidget* widget :
         {ui->questionWidgetTL, ui->questionWidgetTR, ui->questionWidgetBL, ui->questionWidgetBR})
        widget->setPrintNumber(on);
}

void MPresentationView::on_actionShowLines_toggled(bool on)
{
    for (MPresentationViewWidget* widget :
         {ui->questionWidgetTL, ui->questionWidgetTR, ui->questionWidgetBL, ui->questionWidgetBR})
        widget->showLines(on);
}

void MPresentationView::on_actionShowAnswers_toggled(bool on)
{
    for (MPresentationViewWidget* widget :
         {ui->questionWidgetTL, ui->questionWidgetTR, ui->questionWidgetBL, ui->questionWidgetBR})
        widget->showAnswers(on);
}

void MPresentationView::onZoomChanged(int value)
{
    for (MPresentationViewWidget* widget :
         {ui->questionWidgetTL, ui->questionWidgetTR, ui->questionWidgetBL, ui->questionWidgetBR})
        widget->setZoom(zoomOf(value));
}

void MPresentationView::setProblemSetup(int code)
{
    m_nProblemSetup = code;
    // The three splitters are reset to equal shares each time the arrangement changes.
    for (QSplitter* splitter : {ui->splitter, ui->splitter_2, ui->splitter_3})
        splitter->setSizes({kEqualShare, kEqualShare});
    ui->frameTL->show();
    // Visible frames per code: 0 shows only the top left, 1 the top row, 2 the left column, 3 all
    // but the bottom right, and any other code all four.
    ui->frameTR->setVisible(code != 0 && code != 2);
    ui->frameBL->setVisible(code != 0 && code != 1);
    ui->frameBR->setVisible(code < 0 || code > 3);
    QAction* arrangements[] = {ui->actionShowOneQuestion, ui->actionShowTwoQuestionsLeftRight,
                               ui->actionShowTwoQuestionsTopBottom, ui->actionShowThreeQuestions,
                               ui->actionShowFourQuestions};
    // Exactly one arrangement action ends up checked for codes 0 to 4; any other code leaves all
    // of them unchecked.
    for (int i = 0; i < 5; ++i)
        arrangements[i]->setChecked(i == code);
    showCurrentQuestions();
    updateRegenerateAction();
}

void MPresentationView::on_actionShowOneQuestion_triggered()
{
    setProblemSetup(0);
}

void MPresentationView::on_actionShowTwoQuestionsLeftRight_triggered()
{
    setProblemSetup(1);
}

void MPresentationView::on_actionShowTwoQuestionsTopBottom_triggered()
{
    setProblemSetup(2);
}

void MPresentationView::on_actionShowThreeQuestions_triggered()
{
    setProblemSetup(3);
}

void MPresentationView::on_actionShowFourQuestions_triggered()
{
    setProblemSetup(4);
}

void MPresentationView::updateNavigationActions()
{
    const MDocument& doc = document();
    // Previous and Next step by one question, not by a full set of slots, so the shown questions
    // overlap from one view to the next.
    ui->actionPrevious->setEnabled(doc.findQuestionByNumber(m_nFirstQuestion - 1) != nullptr);
    ui->actionNext->setEnabled(doc.findQuestionByNumber(m_nFirstQuestion + 1) != nullptr);
    ui->actionJump->setEnabled(doc.questionCount() > 1);
}

void MPresentationView::updateRegenerateAction()
{
    bool any = false;
    const int count = slotCount();
    // The loop stops at the first slot whose set can make new questions.
    for (int i = 0; i < count && !any; ++i) {
        MQuestion* question = document().findQuestionByNumber(m_nFirstQuestion + i);
        any = question && regeneratingSet(document().findSetContaining(question));
    }
    ui->actionRegenerate->setEnabled(any);
}

void MPresentationView::autoHideAnswers()
{
    // setChecked emits toggled, so on_actionShowAnswers_toggled hides the answers in every area.
    if (ui->actionAutoHide->isChecked() && ui->actionShowAnswers->isChecked())
        ui->actionShowAnswers->setChecked(false);
}

// --- browsing ---

bool MPresentationView::goTo(int first)
{
    // Zero and numbers without a question are refused, and the view stays where it was.
    if (first == 0 || !document().findQuestionByNumber(first))
        return false;
    autoHideAnswers();
    m_nFirstQuestion = first;
    showCurrentQuestions();
    updateNavigationActions();
    updateRegenerateAction();
    return true;
}

void MPresentationView::on_actionPrevious_triggered()
{
    goTo(m_nFirstQuestion - 1);
}

void MPresentationView::on_actionNext_triggered()
{
    goTo(m_nFirstQuestion + 1);
}

void MPresentationView::on_actionJump_triggered()
{
    const int start = document().startNum();
    const int last = start + document().questionCount() - 1;
    // Worked example: a worksheet starting at 1 with 20 questions asks for "1-20".
    const QString label = QStringLiteral("Jump to problem # (%1-%2):").arg(start).arg(last);
    // getInt keeps the number within start and last.
    const int number = QInputDialog::getInt(this, appContext().programInfo().displayNameText(),
                                            label, m_nFirstQuestion, start, last, 1, nullptr,
                                            Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                                Qt::WindowCloseButtonHint);
    // A cancelled dialog gives back the number it started with.
    goTo(number);
}

// --- new questions ---

void MPresentationView::setPending(bool pending)
{
    // While questions are pending, the first question and the slot count cannot change, so every
    // pending question stays tied to the slot it was made for.
    for (QAction* action : {ui->actionDiscard, ui->actionReplace, ui->actionAdd})
        action->setVisible(pending);
    for (QAction* action :
         {ui->actionPrevious, ui->actionNext, ui->actionJump, ui->actionShowOneQuestion,
          ui->actionShowTwoQuestionsLeftRight, ui->actionShowTwoQuestionsTopBottom,
          ui->actionShowThreeQuestions, ui->actionShowFourQuestions})
        action->setVisible(!pending);
}

void MPresentationView::deletePendingQuestions()
{
    for (MQuestion*& question : m_pNewQuestions) {
        delete question;
        // Nulling each entry keeps a later delete or showCurrentQuestions from touching freed
        // questions.
        question = nullptr;
    }
}

void MPresentationView::on_actionRegenerate_triggered()
{
    setPending(true);
    const int count = slotCount();
    // All sets are found first, so the duplicate check below can compare slots that share a set.
    MQuestion* shownQuestions[4] = {};
    MGenerator* sets[4] = {};
    for (int i = 0; i < count; ++i) {
        shownQuestions[i] = document().findQuestionByNumber(m_nFirstQuestion + i);
        if (shownQuestions[i])
            sets[i] = regeneratingSet(document().findSetContaining(shownQuestions[i]));
    }
    for (int i = 0; i < count; ++i) {
        MQuestion* shown = shownQuestions[i];
        MGenerator* set = sets[i];
        // A slot without a usable set keeps a null entry and goes on showing the document's
        // question.
        if (!set)
            continue;
        set->optionsToDialog();
        // The loop stops early on a usable question. Otherwise the last attempt is kept even if it
        // matches the shown question.
        for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
            // This also drops a question still pending from an earlier Regenerate, since that
            // action stays visible while questions are pending.
            delete m_pNewQuestions[i];
            m_pNewQuestions[i] = set->produceQuestion();
            MQuestion* made = m_pNewQuestions[i];
            // If the set makes nothing, the slot falls back to the document's question.
            if (!made)
                break;
            made->setNumber(shown->number());
            // A question of a signature that the set, or another slot's new
            // question for the same set, already holds could not join it.
            bool heldElsewhere = set->containsEquivalent(made);
            for (int j = 0; j < count && !heldElsewhere; ++j) {
                heldElsewhere = j != i && sets[j] == set && m_pNewQuestions[j] &&
                                m_pNewQuestions[j]->sameSignature(*made);
            }
            if (!made->sameSignature(*shown) && !heldElsewhere)
                break;
        }
        // The new question stands where the shown one stands: its letters,
        // answer format and room below.
        if (MQuestion* made = m_pNewQuestions[i]) {
            // The buffer takes the shown question's letters, up to five characters with the
            // terminator.
            char letters[5];
            shown->choiceLetters(letters);
            made->setChoiceLetters(letters);
            made->setAnswerFormat(shown->answerFormat());
            made->setSpaceTrailing(set->spaceTrailingFor(*made, shown->spaceTrailing()));
        }
    }
    autoHideAnswers();
    showCurrentQuestions();
}

void MPresentationView::on_actionDiscard_triggered()
{
    setPending(false);
    deletePendingQuestions();
    // The areas are refilled, so they let go of the deleted questions and show the document's ones
    // again.
    showCurrentQuestions();
}

void MPresentationView::on_actionReplace_triggered()
{
    setPending(false);
    MDocument& doc = document();
    const bool revealed = doc.answersRevealed();
    // Every slot's old question and set are found before the first change.
    MQuestion* old[4] = {};
    MGenerator* sets[4] = {};
    const int count = slotCount();
    for (int i = 0; i < count; ++i) {
        old[i] = doc.findQuestionByNumber(m_nFirstQuestion + i);
        sets[i] = old[i] ? doc.findSetContaining(old[i]) : nullptr;
    }
    for (int i = 0; i < count; ++i) {
        MQuestion* made = m_pNewQuestions[i];
        // The entry is cleared before the hand-off, so deletePendingQuestions cannot delete a
        // question a set has taken. A question the set refuses is deleted here instead.
        m_pNewQuestions[i] = nullptr;
        if (made && !(sets[i] && sets[i]->replaceQuestion(old[i], made)))
            delete made;
    }
    deletePendingQuestions();
    // The answer state read before the changes is written back, so the new questions follow it
    // too.
    doc.setAnswersRevealed(revealed);
    doc.setModified(true);
    showCurrentQuestions();
}

void MPresentationView::on_actionAdd_triggered()
{
    setPending(false);
    MDocument& doc = document();
    const bool revealed = doc.answersRevealed();
    // An appended question takes the number that the next slot looks up:
    // every slot's set is found before the first append.
    MGenerator* sets[4] = {};
    const int count = slotCount();
    for (int i = 0; i < count; ++i) {
        MQuestion* old = doc.findQuestionByNumber(m_nFirstQuestion + i);
        sets[i] = old ? doc.findSetContaining(old) : nullptr;
    }
    for (int i = 0; i < count; ++i) {
        MQuestion* made = m_pNewQuestions[i];
        m_pNewQuestions[i] = nullptr;
        if (made && !(sets[i] && sets[i]->addQuestion(made)))
            delete made;
    }
    deletePendingQuestions();
    doc.setAnswersRevealed(revealed);
    // Appended questions are numbered again, and the navigation actions are updated because the
    // count grew.
    doc.renumber();
    doc.setModified(true);
    showCurrentQuestions();
    updateNavigationActions();
}

// --- window ---

void MPresentationView::on_splitterMoved()
{
    QSplitter* moved = qobject_cast<QSplitter*>(sender());
    // Only the first two splitters are kept in step; moving splitter_3 syncs nothing.
    QSplitter* other = moved == ui->splitter     ? ui->splitter_2
                       : moved == ui->splitter_2 ? ui->splitter
                                                 : nullptr;
    if (!other)
        return;
    // Signals are blocked so that copying sizes into the other splitter does not call this slot
    // back.
    const bool blocked = other->blockSignals(true);
    other->setSizes(moved->sizes());
    other->blockSignals(blocked);
}

void MPresentationView::onToolbarOrientationChanged(Qt::Orientation orientation)
{
    m_pZoomSlider->setOrientation(orientation);
    if (orientation == Qt::Vertical) {
        m_pZoomSlider->setMaximumSize(kSliderThickness, kSliderLength);
        m_pZoomSlider->setMinimumSize(kSliderThickness, kSliderMinimum);
    } else {
        m_pZoomSlider->setMaximumSize(kSliderLength, kSliderThickness);
        m_pZoomSlider->setMinimumSize(kSliderMinimum, kSliderThickness);
    }
}

void MPresentationView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    const bool alt = event->modifiers() & Qt::AltModifier;
    const int key = event->key();
    // The slider keeps its value within 0 to 24, so extra presses at either end change nothing.
    // The base handler still gets every key except Escape.
    if (key == Qt::Key_Plus || key == Qt::Key_Equal || (alt && key == Qt::Key_Right))
        m_pZoomSlider->setValue(m_pZoomSlider->value() + 1);
    else if (key == Qt::Key_Minus || (alt && key == Qt::Key_Left))
        m_pZoomSlider->setValue(m_pZoomSlider->value() - 1);
    QWidget::keyPressEvent(event);
}

void MPresentationView::closeEvent(QCloseEvent* event)
{
    // Settings are saved before anything below changes the actions or the pending state.
    saveSettings();
    // Drawing set the shown questions' answer flags; the worksheet's own
    // state goes back into every question.
    document().setAnswersRevealed(m_bAnswersRevealedOnOpen);
    // The areas give up the new questions before they go, in case the
    // window is shown again.
    deletePendingQuestions();
    // Showing the questions again puts the document's questions back in the areas, so none of them
    // holds a deleted question.
    setPending(false);
    showCurrentQuestions();
    event->accept();
}

void MPresentationView::loadSettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Isolate"));
    const bool autoHide = readFlag(settings, "AutoHideAnswer", true);
    // With auto-hide on, answers always start hidden, whatever "PrintAnswer" holds.
    const bool answers = !autoHide && readFlag(settings, "PrintAnswer", false);
    // The arrangement is set before the flags, and its showCurrentQuestions uses the actions'
    // states at that moment; the constructor shows everything again once loading is done.
    setProblemSetup(readInt(settings, "N-up", 0));
    // A stored step outside 0 to 24 is clamped by the slider.
    m_pZoomSlider->setValue(readInt(settings, "Size", kDefaultZoomStep));
    ui->actionShowNumbers->setChecked(readFlag(settings, "PrintNumber", true));
    ui->actionShowDirections->setChecked(readFlag(settings, "PrintDirections", true));
    ui->actionShowAnswers->setChecked(answers);
    ui->actionAutoHide->setChecked(autoHide);
    ui->actionShowLines->setChecked(readFlag(settings, "DrawLines", true));
    // The window keys sit in the nested group "Isolate/Window", the same place saveSettings writes
    // them.
    settings.beginGroup(QStringLiteral("Window"));
    const QByteArray geometry = settings.value(QStringLiteral("Geometry")).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    const QByteArray state = settings.value(QStringLiteral("State")).toByteArray();
    if (!state.isEmpty())
        restoreState(state, 0);
    settings.endGroup();
    settings.endGroup();
    if (!ui->toolBar->isVisible())
        ui->toolBar->show();
    const Qt::ToolBarArea area = toolBarArea(ui->toolBar);
    // A restored state that left the toolbar undocked or out of the window docks it at the top
    // again.
    if (area != Qt::LeftToolBarArea && area != Qt::RightToolBarArea && area != Qt::TopToolBarArea &&
        area != Qt::BottomToolBarArea)
        addToolBar(Qt::TopToolBarArea, ui->toolBar);
}

void MPresentationView::saveSettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Isolate"));
    // Flags are written as 1 or 0, which readFlag reads back as true or false.
    settings.setValue(QStringLiteral("PrintNumber"), ui->actionShowNumbers->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("PrintDirections"),
                      ui->actionShowDirections->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("PrintAnswer"), ui->actionShowAnswers->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("AutoHideAnswer"), ui->actionAutoHide->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("DrawLines"), ui->actionShowLines->isChecked() ? 1 : 0);
    settings.setValue(QStringLiteral("Size"), m_pZoomSlider->value());
    settings.setValue(QStringLiteral("N-up"), m_nProblemSetup);
    settings.beginGroup(QStringLiteral("Window"));
    settings.setValue(QStringLiteral("Geometry"), saveGeometry());
    settings.setValue(QStringLiteral("State"), saveState(0));
    settings.endGroup();
    settings.endGroup();
}
