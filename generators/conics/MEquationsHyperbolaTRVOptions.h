#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The options of "Hyperbolas, writing equations" after the multiple-choice
// flag.
struct MEquationsHyperbolaTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kGivenKinds = 20;
    static constexpr int kStandard = 0;
    static constexpr int kGeneralConic = 1;
    static constexpr int kGivenStandard = 0;
    static constexpr int kGivenGeneral = 1;
    static constexpr int kAnyEquation = 2;
    static constexpr int kGraph = 15;

    // What the question gives: a row of the givens table (0 to 19).
    int givenKind = 4;
    // 0 up and down, 1 left and right, 2 either.
    int orientation = 2;
    int equationForm = kStandard;
    // "Avoid fractions and radicals".
    int niceNumbers = 0;
    int centerAtOrigin = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(givenKind);
        visit(orientation);
        visit(equationForm);
        visit(niceNumbers);
        visit(centerAtOrigin);
    }
    // Values outside the tables take the defaults, check boxes are 0 or 1;
    // then the dialog's rule: an equation given in one form is asked in the
    // other.
    void normalise();
    bool operator==(const MEquationsHyperbolaTRVOptionsRecord& other) const
    {
        return givenKind == other.givenKind && orientation == other.orientation &&
               equationForm == other.equationForm && niceNumbers == other.niceNumbers &&
               centerAtOrigin == other.centerAtOrigin;
    }
};

// The options dialog of "Hyperbolas, writing equations": what is given,
// the way the hyperbolas open, the two number options and the form of the
// answer.
class MEquationsHyperbolaTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MEquationsHyperbolaTRVOptions(QWidget* parent = nullptr);
    ~MEquationsHyperbolaTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    // The fields of the easy (0), medium (1) or hard (2) preset.
    static void setPresetFields(MEquationsHyperbolaTRVOptionsRecord& r, int level);
    static const char* const kGivenTexts[20];

    MEquationsHyperbolaTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QLabel* givenLabel = nullptr;
    QComboBox* givenCombo = nullptr;
    QGroupBox* orientationGroup = nullptr;
    QRadioButton* orientationButtons[3] = {};
    QCheckBox* niceNumbersBox = nullptr;
    QCheckBox* centerBox = nullptr;
    QGroupBox* formGroup = nullptr;
    QRadioButton* formButtons[2] = {};

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void updateControls();
    void retranslateUi();
};
