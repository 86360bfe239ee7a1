#pragma once

#include "document/widgets/MMFCDialog.h"
#include "object/CString.h"

#include <memory>
#include <vector>

class MGenerator;
class MPreviewWidget;
class MQuestion;
class MSampleRun;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The base of every topic's options dialog. A topic's dialog builds its
// controls with the object names below, calls initCommonControls and binds
// its own controls in DoDataExchange. The base finds the shared controls by
// name (each is optional), gives them their texts and behaviour, rebuilds the
// sample questions whenever an option control changes, runs the Easy, Medium
// and Hard presets through three hooks and fits the dialog to its preview
// the first time samples are made.
//
// The question set owns the dialog (MGenerator::ensureOptions), fills its
// variables before each run (MGenerator::editOptions) and takes them back.
// Results: 1 OK, 909 the second accept button, 0 Cancel.
//
// Shared controls: "quantity" (line edit), "ok", "addContinue", "cancel"
// (push buttons), "moreExamples" (label with a link), "directions" (line
// edit), "rangeLabel", "easy", "medium", "hard", "preview" (scroll area),
// "numQuestionsLabel", "presetsGroup", "typeGroup", "freeResponse",
// "multipleChoice".
class MQueryOptions : public MMFCDialog
{
    Q_OBJECT

public:
    static constexpr int kAddAndContinue = 909;
    static constexpr int kMaxExamples = 4;

    explicit MQueryOptions(QWidget* parent = nullptr);
    // Deletes the sample questions.
    ~MQueryOptions() override;

    // After the form has built the controls: finds and sets up the shared
    // ones, sets their texts, takes the size hint and connects every option
    // control to optionsChanged.
    void initCommonControls();
    // Values above 4, and negative values, give 4.
    void setNumExamples(int n);
    // For dialogs that handle these controls themselves: undoes their
    // connection to optionsChanged (failures are logged).
    void disconnectComboBoxes();
    void disconnectPlainTextEdits();
    // Samples are being made (on a thread of their own: the dialog stays
    // usable meanwhile).
    bool updatingExamples() const { return m_run != nullptr; }

    // Grows the dialog, once, so that as many samples as fit show whole.
    virtual void fitToPreview();
    // Makes the first samples (optionsChanged).
    virtual void initialUpdate();
    // The presets: set the topic's option variables (empty here).
    virtual void setEasyOptions();
    virtual void setMediumOptions();
    virtual void setHardOptions();

    MQuestion* sampleQuestions[kMaxExamples] = {nullptr, nullptr, nullptr, nullptr};
    int numExamples = kMaxExamples;
    int showAddContinue = 0;
    CString addContinueText;
    // The set whose options are edited and which makes the samples.
    MGenerator* generator = nullptr;
    int quantity = 0;
    // The directions as typed, when they differ from the set's default ones.
    CString customDirections;
    int directionsDiffer = 0;
    QLineEdit* quantityEdit = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* addContinueButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QLabel* moreExamplesLabel = nullptr;
    QLineEdit* directionsEdit = nullptr;
    MPreviewWidget* previewWidget = nullptr;
    bool previewFitted = false;

public slots:
    // Empties the preview at once and makes numExamples new samples from
    // the options the dialog holds, on a copy of the set on a thread of its
    // own; they show one by one as they come. A pass still running for
    // earlier options is cancelled. When the pass ends, the set takes the
    // directions its topic wrote for these options and the directions edit
    // shows them; the first time, the dialog is fitted to the samples.
    void updateExamples();
    // Saves the controls and closes with 909.
    void addAndContinue();
    // OK and the second accept button are enabled exactly when the quantity
    // is a whole number above 0.
    void onQuantityChanged();
    void onDirectionsChanged(const QString& text);
    // Saves the controls and rebuilds the samples.
    virtual void optionsChanged();
    void onSliderAction(int action);
    void debugSignals();
    virtual void onEasyClicked();
    virtual void onMediumClicked();
    virtual void onHardClicked();

private slots:
    // Shows the samples the pass has made; when it is over, its texts.
    // Invoked by name from the pass's thread: nothing of that thread's
    // making travels with the call, the samples come through the pass's
    // lock.
    void takeSamples();

protected:
    void showEvent(QShowEvent* event) override;
    // A hidden dialog makes no samples: the pass that runs is cancelled.
    void hideEvent(QHideEvent* event) override;
    void retranslateCommonUi();
    void connectOptionControls();

private:
    void runPreset(void (MQueryOptions::*preset)());
    void clearSamples();
    // The pass that runs is cancelled and left to end on its own.
    void cancelSamples();
    // After a pass (or without a set): the fit, once, and the directions.
    void samplesDone();
    // The typed directions when they differ, else the set's.
    void showDirections();

    // The pass for the options shown, null when none runs.
    std::unique_ptr<MSampleRun> m_run;
    // Cancelled passes whose threads may still be finishing a build; the
    // dialog waits for them only when it goes.
    std::vector<std::unique_ptr<MSampleRun>> m_cancelledRuns;
};

// The options dialog of most topics: the base with the free-response /
// multiple-choice radio group ("freeResponse" and its group) bound to
// answerFormatIndex, and the quantity bound to quantity.
class MStandardQueryOptions : public MQueryOptions
{
    Q_OBJECT

public:
    explicit MStandardQueryOptions(QWidget* parent = nullptr);
    ~MStandardQueryOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    // 0 free response, 1 multiple choice (the checked button's index).
    int answerFormatIndex = 0;
    QRadioButton* freeResponseButton = nullptr;
};
