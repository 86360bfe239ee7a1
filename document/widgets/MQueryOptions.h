#pragma once

#include "document/widgets/MMFCDialog.h"
#include "object/CString.h"

class MGenerator;
class MPreviewWidget;
class MQuestion;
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
    // Samples are being made (events are processed between them).
    bool updatingExamples() const { return m_updating; }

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
    // Makes numExamples new samples with the set (one by one, repainting in
    // between); the first time, fits the dialog to them.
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

protected:
    void showEvent(QShowEvent* event) override;
    void retranslateCommonUi();
    void connectOptionControls();

private:
    void runPreset(void (MQueryOptions::*preset)());
    void clearSamples();

    bool m_updating = false;
    bool m_updateAgain = false;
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
