/*
 * Implements the shared behaviour of the topic option dialogs. Controls found by object name are
 * wired to slots. Each option change saves the controls with UpdateData(true) and starts an
 * MSampleRun on a copy of the set. The pass posts takeSamples back to the dialog's thread, which
 * fills the preview slots. The running pass lives in m_run, while cancelled passes wait in
 * m_cancelledRuns until they report finished, because their threads may still post to the dialog.
 * sampleQuestions owns the samples shown in previewWidget, slot for slot. initCommonControls must
 * run after the form has built its children, and without a generator no samples are made.
 */
#include "document/widgets/MQueryOptions.h"

#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "document/widgets/MDataExchange.h"
#include "document/widgets/MPreviewWidget.h"
#include "document/widgets/MSampleRun.h"
#include "document/widgets/MTextLengthValidator.h"
#include "object/MLogFile.h"
#include "util/core/Random.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHideEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSlider>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// Sets the text of the first descendant of type T with that object name (findChild searches
// recursively by default); a missing control is skipped, which is what keeps every shared control
// optional.
template <class T> void setTextIf(QObject* root, const char* name, const QString& text)
{
    if (T* control = root->findChild<T*>(QLatin1String(name)))
        control->setText(text);
}

} // namespace

// The second accept button's caption starts as the translated default; showEvent writes it to the
// button only when showAddContinue is set.
MQueryOptions::MQueryOptions(QWidget* parent)
    : MMFCDialog(parent), addContinueText(tr("Add && Continue"))
{
}

MQueryOptions::~MQueryOptions()
{
    // The passes' threads post to this dialog: they end before it goes.
    m_run.reset();
    // Each cancelled pass's destructor cancels and joins its thread, so destruction can wait here
    // for at most the build each thread is in.
    m_cancelledRuns.clear();
    // Samples go after the passes, and each preview slot is emptied before its question is
    // deleted.
    clearSamples();
}

// All kMaxExamples slots are cleared whatever numExamples is; the preview drops its pointer before
// the question is freed, so it is not left pointing at a deleted sample.
void MQueryOptions::clearSamples()
{
    for (int i = 0; i < kMaxExamples; ++i) {
        if (previewWidget)
            previewWidget->setQuestion(i, nullptr);
        delete sampleQuestions[i];
        sampleQuestions[i] = nullptr;
    }
}

void MQueryOptions::initCommonControls()
{
    quantityEdit = findChild<QLineEdit*>(QStringLiteral("quantity"));
    if (quantityEdit) {
        const QFontMetrics metrics(quantityEdit->font());
        // Fixed width of six 'x' glyphs in the edit's own font, with the hint's height.
        quantityEdit->setFixedSize(metrics.horizontalAdvance(QStringLiteral("xxxxxx")),
                                   quantityEdit->sizeHint().height());
        // Accepts 0 to 99; intermediate input such as an empty text is still allowed, and
        // onQuantityChanged then disables OK because toInt fails.
        quantityEdit->setValidator(new QIntValidator(0, 99, quantityEdit));
        connect(quantityEdit, &QLineEdit::textChanged, this, &MQueryOptions::onQuantityChanged);
    }
    okButton = findChild<QPushButton*>(QStringLiteral("ok"));
    if (okButton)
        connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    addContinueButton = findChild<QPushButton*>(QStringLiteral("addContinue"));
    if (addContinueButton)
        connect(addContinueButton, &QPushButton::clicked, this, &MQueryOptions::addAndContinue);
    cancelButton = findChild<QPushButton*>(QStringLiteral("cancel"));
    if (cancelButton)
        connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    moreExamplesLabel = findChild<QLabel*>(QStringLiteral("moreExamples"));
    // updateExamples takes no argument, so the link text is dropped; a click starts a fresh pass
    // with a new seed without saving the controls first.
    if (moreExamplesLabel)
        connect(moreExamplesLabel, &QLabel::linkActivated, this, &MQueryOptions::updateExamples);
    directionsEdit = findChild<QLineEdit*>(QStringLiteral("directions"));
    if (directionsEdit) {
        // Directions are stored, and read back, as markup of bounded length.
        directionsEdit->setValidator(
            new MTextLengthValidator(MGenerator::kMaxDirectionsLength, directionsEdit));
        connect(directionsEdit, &QLineEdit::textChanged, this, &MQueryOptions::onDirectionsChanged);
    }
    // Sizes the label for the widest range text, fixes that as its minimum size, then restores its
    // own text, so later range texts up to that width do not shift the layout.
    if (auto* range = findChild<QLabel*>(QStringLiteral("rangeLabel"))) {
        // Room for the widest range any topic shows.
        const QString own = range->text();
        range->setText(QStringLiteral("(\u00B1100)"));
        range->setMinimumSize(range->sizeHint());
        range->setText(own);
    }
    if (auto* easy = findChild<QPushButton*>(QStringLiteral("easy")))
        connect(easy, &QPushButton::clicked, this, &MQueryOptions::onEasyClicked);
    if (auto* medium = findChild<QPushButton*>(QStringLiteral("medium")))
        connect(medium, &QPushButton::clicked, this, &MQueryOptions::onMediumClicked);
    if (auto* hard = findChild<QPushButton*>(QStringLiteral("hard")))
        connect(hard, &QPushButton::clicked, this, &MQueryOptions::onHardClicked);
    // One MQuestionWidget per slot index 0 to kMaxExamples-1, followed by an expanding spacer that
    // pushes them to the top of the column.
    if (auto* area = findChild<QScrollArea*>(QStringLiteral("preview"))) {
        area->setWidgetResizable(true);
        previewWidget = new MPreviewWidget;
        for (int i = 0; i < kMaxExamples; ++i)
            previewWidget->addWidget(new MQuestionWidget(previewWidget));
        previewWidget->columnLayout()->addItem(
            new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
        area->setWidget(previewWidget);
    }
    retranslateCommonUi();
    // Sized after the texts are in, so the size hint follows the translated captions.
    adjustSize();
    connectOptionControls();
}

// '&&' shows a literal ampersand and a single '&' marks a mnemonic; the second argument of tr is a
// disambiguation for the difficulty words. Only controls that exist get a text.
void MQueryOptions::retranslateCommonUi()
{
    setTextIf<QLabel>(this, "numQuestionsLabel", tr("Number of questions:"));
    setTextIf<QLabel>(this, "moreExamples",
                      QStringLiteral("<a href=\"More\">") + tr("More samples") +
                          QStringLiteral("</a>"));
    if (auto* group = findChild<QGroupBox*>(QStringLiteral("presetsGroup")))
        group->setTitle(tr("&Preset choices"));
    if (auto* group = findChild<QGroupBox*>(QStringLiteral("typeGroup")))
        group->setTitle(tr("Question &type"));
    setTextIf<QPushButton>(this, "ok", tr("OK"));
    setTextIf<QPushButton>(this, "addContinue", tr("Add && Continue"));
    setTextIf<QPushButton>(this, "cancel", tr("Cancel"));
    setTextIf<QPushButton>(this, "easy", tr("&Easy", "Difficulty"));
    setTextIf<QPushButton>(this, "medium", tr("&Medium", "Difficulty"));
    setTextIf<QPushButton>(this, "hard", tr("&Hard", "Difficulty"));
    setTextIf<QRadioButton>(this, "freeResponse", tr("&Free response"));
    setTextIf<QRadioButton>(this, "multipleChoice", tr("Multiple &choice"));
}

// Covers every slider, check box, radio button, combo box and plain text edit found under the
// dialog, a topic's own controls included, so a change to any of them rebuilds the samples.
void MQueryOptions::connectOptionControls()
{
    for (QAbstractSlider* slider : findChildren<QSlider*>()) {
        // A click in the trough moves two units; a drag rebuilds only on release, and steps go
        // through onSliderAction.
        slider->setPageStep(2);
        connect(slider, &QAbstractSlider::actionTriggered, this, &MQueryOptions::onSliderAction);
        connect(slider, &QAbstractSlider::sliderReleased, this, &MQueryOptions::optionsChanged);
    }
    for (QCheckBox* box : findChildren<QCheckBox*>())
        connect(box, &QCheckBox::clicked, this, &MQueryOptions::optionsChanged);
    for (QRadioButton* button : findChildren<QRadioButton*>())
        connect(button, &QRadioButton::clicked, this, &MQueryOptions::optionsChanged);
    for (QComboBox* box : findChildren<QComboBox*>())
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &MQueryOptions::optionsChanged);
    for (QPlainTextEdit* edit : findChildren<QPlainTextEdit*>())
        connect(edit, &QPlainTextEdit::textChanged, this, &MQueryOptions::optionsChanged);
}

// disconnect returns false when no matching connection exists, e.g. for a box that was never
// connected; such cases are counted and logged once with the total.
void MQueryOptions::disconnectComboBoxes()
{
    const QList<QComboBox*> boxes = findChildren<QComboBox*>();
    int failed = 0;
    for (QComboBox* box : boxes) {
        if (!disconnect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
                        &MQueryOptions::optionsChanged))
            ++failed;
    }
    if (failed > 0)
        applicationLog().add(2, "Failed to disconnect signal for %i out of %i combo boxes", failed,
                             int(boxes.size()));
}

void MQueryOptions::disconnectPlainTextEdits()
{
    const QList<QPlainTextEdit*> edits = findChildren<QPlainTextEdit*>();
    int failed = 0;
    for (QPlainTextEdit* edit : edits) {
        if (!disconnect(edit, &QPlainTextEdit::textChanged, this, &MQueryOptions::optionsChanged))
            ++failed;
    }
    if (failed > 0)
        applicationLog().add(2, "Failed to disconnect signal for %i out of %i plain text edits",
                             failed, int(edits.size()));
}

// For example 7 or -1 give 4, while 0 stays 0, so a pass then makes no sample at all.
void MQueryOptions::setNumExamples(int n)
{
    numExamples = n < 0 || n > kMaxExamples ? kMaxExamples : n;
}

void MQueryOptions::initialUpdate()
{
    optionsChanged();
}

// Hooks for topics to override; here they change nothing, so a preset only saves the controls and
// writes them back.
void MQueryOptions::setEasyOptions() {}
void MQueryOptions::setMediumOptions() {}
void MQueryOptions::setHardOptions() {}

// The controls are saved into the variables first, so the pass started next sees the options just
// set.
void MQueryOptions::optionsChanged()
{
    UpdateData(true);
    updateExamples();
}

void MQueryOptions::runPreset(void (MQueryOptions::*preset)())
{
    // A preset sets the topic's options, not how many questions to make:
    // writing the controls back would turn an empty count into "0" (which
    // keeps OK disabled), so the count stays exactly as typed.
    const QString typedQuantity = quantityEdit ? quantityEdit->text() : QString();
    // Saved first so the preset starts from what is on screen, and written back after it so the
    // controls show the preset's values.
    UpdateData(true);
    (this->*preset)();
    UpdateData(false);
    if (quantityEdit && quantityEdit->text() != typedQuantity)
        quantityEdit->setText(typedQuantity);
    // Saves once more and starts a pass with the preset's options.
    optionsChanged();
}

void MQueryOptions::onEasyClicked()
{
    runPreset(&MQueryOptions::setEasyOptions);
}

void MQueryOptions::onMediumClicked()
{
    runPreset(&MQueryOptions::setMediumOptions);
}

void MQueryOptions::onHardClicked()
{
    runPreset(&MQueryOptions::setHardOptions);
}

void MQueryOptions::debugSignals()
{
    optionsChanged();
}

// The range covers single and page steps and moves to the minimum or maximum; SliderNoAction and
// SliderMove fall outside it, so a drag rebuilds on sliderReleased instead. The zero-delay timer
// runs the rebuild from the event loop, after the value has been applied.
void MQueryOptions::onSliderAction(int action)
{
    // The slider takes its new value after this signal: rebuild afterwards.
    if (action >= QAbstractSlider::SliderSingleStepAdd &&
        action <= QAbstractSlider::SliderToMaximum)
        QTimer::singleShot(0, this, &MQueryOptions::optionsChanged);
}

void MQueryOptions::addAndContinue()
{
    UpdateData(true);
    // done() closes with kAddAndContinue directly, without going through accept().
    done(kAddAndContinue);
}

// For example "12" enables both buttons, while "0" or an empty text disables them; without a
// quantity edit they stay enabled.
void MQueryOptions::onQuantityChanged()
{
    bool enabled = true;
    if (quantityEdit) {
        bool ok = false;
        const int n = quantityEdit->text().toInt(&ok, 10);
        enabled = ok && n > 0;
    }
    if (okButton)
        okButton->setEnabled(enabled);
    if (addContinueButton)
        addContinueButton->setEnabled(enabled);
}

// Any difference from the set's defaults records the text as custom and tints the edit; matching
// text clears both, so retyping the defaults undoes the override. Without a set the defaults are
// empty, so any non-empty text counts as custom. The setText in showDirections also comes through
// here.
void MQueryOptions::onDirectionsChanged(const QString& text)
{
    const QString defaults = generator ? generator->defaultDirections().toQString() : QString();
    if (text != defaults) {
        directionsDiffer = 1;
        customDirections = CString(text);
        if (directionsEdit)
            directionsEdit->setStyleSheet(QStringLiteral("QLineEdit{background:") +
                                          QColor(255, 250, 224).name() + QStringLiteral(";}"));
    } else {
        if (directionsEdit)
            directionsEdit->setStyleSheet(QString());
        directionsDiffer = 0;
        customDirections = CString();
    }
}

void MQueryOptions::showEvent(QShowEvent* event)
{
    MMFCDialog::showEvent(event);
    // A spontaneous show comes from the window system, for example a restore; only a show the
    // program requests reloads the controls and rebuilds the samples.
    if (event->spontaneous())
        return;
    // The variables the set filled reach the controls before the button states and the samples,
    // which both depend on them, are worked out.
    UpdateData(false);
    onQuantityChanged();
    if (addContinueButton) {
        if (showAddContinue)
            addContinueButton->setText(addContinueText.toQString());
        addContinueButton->setVisible(showAddContinue != 0);
    }
    if (quantityEdit) {
        // A count of 0 or less clears the edit, so OK starts disabled; otherwise the text is
        // selected, ready to be typed over.
        if (quantity > 0)
            quantityEdit->selectAll();
        else
            quantityEdit->clear();
        quantityEdit->setFocus();
    }
    initialUpdate();
}

void MQueryOptions::hideEvent(QHideEvent* event)
{
    cancelSamples();
    MMFCDialog::hideEvent(event);
}

void MQueryOptions::cancelSamples()
{
    // Passes that have ended are gone at once; the others on a later call.
    m_cancelledRuns.erase(
        std::remove_if(m_cancelledRuns.begin(), m_cancelledRuns.end(),
                       [](const std::unique_ptr<MSampleRun>& run) { return run->finished(); }),
        m_cancelledRuns.end());
    if (!m_run)
        return;
    // The running pass is only flagged, not waited for; moving it aside lets a new pass start at
    // once while the old thread ends its current build.
    m_run->cancel();
    m_cancelledRuns.push_back(std::move(m_run));
    if (previewWidget)
        previewWidget->unsetCursor();
}

void MQueryOptions::updateExamples()
{
    cancelSamples();
    clearSamples();
    MGenerator* copy = nullptr;
    if (generator) {
        try {
            // This copy may throw; the failure is logged and handled like a missing set, so the
            // preview stays empty.
            copy = generator->copyWithDialogOptions();
        } catch (const std::exception& e) {
            applicationLog().add(3, "Making a sample question failed: %s", e.what());
        }
    }
    // The set's directions now; those of the new options when the pass ends.
    showDirections();
    if (!copy) {
        samplesDone();
        return;
    }
    // Drawn here, so that the same seed gives the same samples.
    const unsigned seed = unsigned(runtimeRand());
    // The callback runs on the pass's thread, so it only queues takeSamples by name onto the
    // dialog's thread; the captured this stays valid because the destructor ends every pass first.
    m_run = std::make_unique<MSampleRun>(copy, numExamples, seed, [this] {
        QMetaObject::invokeMethod(this, "takeSamples", Qt::QueuedConnection);
    });
    if (previewWidget)
        previewWidget->setCursor(Qt::BusyCursor);
}

void MQueryOptions::takeSamples()
{
    // Notifications from a cancelled pass can still arrive; with no current pass they do nothing,
    // otherwise they just take whatever the current pass has made.
    if (!m_run)
        return;
    // Asked first: once the pass is over, take() holds its last sample.
    const bool over = m_run->finished();
    for (const MSampleRun::Sample& sample : m_run->take()) {
        const int i = sample.index;
        MQuestion* q = sample.question;
        // An index outside the slots, possible if numExamples was set above kMaxExamples without
        // setNumExamples, is deleted instead of being shown.
        if (i < 0 || i >= kMaxExamples) {
            delete q;
            continue;
        }
        // A topic that found no question within its bounds leaves the slot
        // empty.
        if (q) {
            // Numbered from 1 for display, e.g. slot 0 shows as question 1.
            q->setNumber(i + 1);
            q->setAnswersShown(true);
        }
        // The slot's previous question is deleted and replaced; the preview gets the new pointer,
        // null included, which empties that slot.
        delete sampleQuestions[i];
        sampleQuestions[i] = q;
        if (previewWidget)
            previewWidget->setQuestion(i, q);
    }
    if (!over)
        return;
    // Moving m_run into a local destroys the pass at the end of this scope; its thread has already
    // set finished, so the join waits at most for its last notify call.
    const std::unique_ptr<MSampleRun> done = std::move(m_run);
    if (previewWidget)
        previewWidget->unsetCursor();
    if (generator) {
        // The set takes the texts the copy ended with, so its defaults follow the options just
        // tried; samplesDone then shows them unless the typed directions differ.
        generator->setDefaultDirections(done->directions());
        generator->setDescription(done->description());
    }
    samplesDone();
}

void MQueryOptions::samplesDone()
{
    // previewFitted lets the fit happen once per dialog, and only when a set exists.
    if (generator && !previewFitted) {
        fitToPreview();
        previewFitted = true;
    }
    showDirections();
}

void MQueryOptions::showDirections()
{
    if (directionsEdit) {
        // Custom text wins only when a set exists; without one the edit shows nothing.
        const CString shown = directionsDiffer && generator ? customDirections
                              : generator                   ? generator->defaultDirections()
                                                            : CString();
        directionsEdit->setText(shown.toQString());
        // Cursor at 0 and no selection, so a long text shows its beginning.
        directionsEdit->setCursorPosition(0);
        directionsEdit->deselect();
    }
}

void MQueryOptions::fitToPreview()
{
    auto* area = findChild<QScrollArea*>(QStringLiteral("preview"));
    if (!area || !previewWidget)
        return;
    // The margins are how far the window frame reaches beyond the client area on each side.
    const QRect client = geometry();
    const QRect frame = frameGeometry();
    const int marginLeft = client.left() - frame.left();
    const int marginTop = client.top() - frame.top();
    const int marginRight = frame.right() - client.right();
    const int marginBottom = frame.bottom() - client.bottom();
    const int w = client.width();
    const int h = client.height();
    QScreen* screen = this->screen();
    if (!screen)
        return;
    // The limits are 9/10 of the available area minus the frame, and a height at most 30% above
    // the current one; e.g. an area 1000 high, margins 30 and 10 and h=400 give min(900-40, 520) =
    // 520.
    const QRect available = screen->availableVirtualGeometry();
    const int largestW = (9 * available.width()) / 10 - marginLeft - marginRight;
    const int largestH =
        qMin((9 * available.height()) / 10 - marginTop - marginBottom, (13 * h) / 10);
    // growW/growH is the room left to grow; hintW/hintH is how far the size hint exceeds the
    // current size, floored at 0.
    const int growW = qMax(largestW - w, 0);
    const int growH = qMax(largestH - h, 0);
    const QSize hint = sizeHint();
    const int hintW = qMax(hint.width() - w, 0);
    const int hintH = qMax(hint.height() - h, 0);

    const QSize viewport = area->viewport()->size();
    const int vw = viewport.width();
    const int vh = viewport.height();
    // needed[k] is the preview size for the first k samples; index 0 is unused.
    QSize needed[kMaxExamples + 1];
    for (int k = 1; k <= kMaxExamples; ++k)
        needed[k] = previewWidget->sizeForCount(k);
    // n is how many samples show whole. It is the first count whose height reaches the viewport if
    // the extra height fits in growH, else one fewer, and kMaxExamples if all fit. E.g. vh=300,
    // heights 150, 290, 420 and growH=130: k=3 needs 120 <= 130, so n=3.
    int n = kMaxExamples;
    if (needed[1].height() >= vh) {
        n = 1;
    } else {
        for (int k = 2; k <= kMaxExamples; ++k) {
            if (needed[k].height() >= vh) {
                n = needed[k].height() - vh <= growH ? k : k - 1;
                break;
            }
        }
    }
    // How much the viewport must grow to show n samples whole.
    int needW = qMax(needed[n].width() - vw, 0);
    const int needH = qMax(needed[n].height() - vh, 0);
    // Width adds the hint's growth to the preview's, while height takes the larger of the two,
    // e.g. hintH 20 and needH 120 give dH 120.
    int dW = hintW + needW;
    int dH = qMax(hintH, needH);

    // A little more width shows every sample without a horizontal scroll bar.
    const int excess = needed[kMaxExamples].width() - (vw + needW);
    // E.g. all samples need 620 wide and the viewport is 600 with needW 0: the excess of 20 is
    // added if the dialog can still grow by it.
    if (excess > 0 && excess <= 25 && dW + excess <= growW) {
        needW += excess;
        dW += excess;
    }
    // The horizontal scroll bar goes once the samples fit the wider viewport.
    QScrollBar* bar = area->horizontalScrollBar();
    // Once the bar is not needed, its height no longer has to be found for the samples, so dH
    // shrinks by it.
    if (dW < growW && bar && bar->isVisible() && needed[kMaxExamples].width() <= vw + dW)
        dH = qMax(hintH, needH - bar->height());

    if (dW <= 0 && dH <= 0)
        return;
    // The new size is at least the current one and at most the limits, so the dialog never shrinks
    // here.
    const int newW = qMax(qMin(w + dW, largestW), w);
    const int newH = qMax(qMin(h + dH, largestH), h);
    if (newW == w && newH == h)
        return;
    // Centred on the parent, or on the available area without one, then moved inside the available
    // area, keeping the frame margins on screen.
    const QWidget* parent = parentWidget();
    const QRect around = parent ? parent->geometry() : available;
    int x = around.left() + (around.width() - newW) / 2;
    int y = around.top() + (around.height() - newH) / 2;
    x = qMax(x, available.left() + marginLeft);
    y = qMax(y, available.top() + marginTop);
    if (x + newW + marginRight > available.left() + available.width())
        x = available.left() + available.width() - marginRight - newW;
    if (y + newH + marginBottom > available.top() + available.height())
        y = available.top() + available.height() - marginBottom - newH;
    setGeometry(x, y, newW, newH);
}

MStandardQueryOptions::MStandardQueryOptions(QWidget* parent) : MQueryOptions(parent) {}

MStandardQueryOptions::~MStandardQueryOptions() = default;

// The radio button is looked up while the pointer is still null, so a button created after
// construction is found. The base exchange runs first, then the quantity, then the index of the
// checked button in freeResponse's group.
void MStandardQueryOptions::DoDataExchange(MDataExchange* dx)
{
    if (!freeResponseButton)
        freeResponseButton = findChild<QRadioButton*>(QStringLiteral("freeResponse"));
    MQueryOptions::DoDataExchange(dx);
    exchangeLineEditInt(dx, quantityEdit, &quantity);
    exchangeRadioIndex(dx, freeResponseButton, &answerFormatIndex);
}
