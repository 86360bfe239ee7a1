#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The options of "Parabolas, writing equations" after the multiple-choice
// flag.
struct MEquationsParabolaTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kGivenKinds = 17;
    static constexpr int kForms = 5;
    // Forms of the answer, in the order of the dialog's buttons.
    static constexpr int kStandard = 0;
    static constexpr int kVertexForm = 1;
    static constexpr int kInterceptForm = 2;
    static constexpr int kTransformational = 3;
    static constexpr int kGeneralConic = 4;
    // Given kinds the generator treats apart.
    static constexpr int kAnyEquation = 5;
    static constexpr int kGraph = 14;

    // What the question gives: a row of the givens table (0 to 16).
    int givenKind = 8;
    // 0 up or down, 1 left or right, 2 either.
    int orientation = 0;
    // 0 "y = ...", 1 "f(x) = ...".
    int notation = 0;
    int equationForm = kVertexForm;

    template <class F> void forEachField(F&& visit)
    {
        visit(givenKind);
        visit(orientation);
        visit(notation);
        visit(equationForm);
    }
    // Values outside the tables take the defaults; then the dialog's rules:
    // an answer is never asked in the form the question gives it, and
    // transformational and general conic equations are never in function
    // notation.
    void normalise();
    // The form the answer moves to when the question gives an equation in
    // its form.
    static int formInstead(int form);
    bool operator==(const MEquationsParabolaTRVOptionsRecord& other) const
    {
        return givenKind == other.givenKind && orientation == other.orientation &&
               notation == other.notation && equationForm == other.equationForm;
    }
};

// The options dialog of "Parabolas, writing equations": what is given, the
// way the parabolas open, the notation and the form of the answer.
class MEquationsParabolaTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MEquationsParabolaTRVOptions(QWidget* parent = nullptr);
    ~MEquationsParabolaTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MEquationsParabolaTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QLabel* givenLabel = nullptr;
    QComboBox* givenCombo = nullptr;
    QGroupBox* orientationGroup = nullptr;
    QRadioButton* orientationButtons[3] = {};
    QGroupBox* notationGroup = nullptr;
    QRadioButton* notationButtons[2] = {};
    QGroupBox* formGroup = nullptr;
    QRadioButton* formButtons[5] = {};

    // The fields of the easy (0), medium (1) or hard (2) preset.
    static void setPresetFields(MEquationsParabolaTRVOptionsRecord& r, int level);

    // The combo box texts of the given kinds, in order.
    static const char* const kGivenTexts[17];

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void updateControls();
    void retranslateUi();
};
