#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The options of "Ellipses, writing equations" after the multiple-choice
// flag.
struct MEquationsEllipseTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kGivenKinds = 25;
    static constexpr int kStandard = 0;
    static constexpr int kGeneralConic = 1;
    // Given kinds the generator treats apart.
    static constexpr int kGivenStandard = 0;
    static constexpr int kGivenGeneral = 1;
    static constexpr int kAnyEquation = 2;
    static constexpr int kOriginIntercept = 15;
    static constexpr int kGraph = 18;

    // What the question gives: a row of the givens table (0 to 24).
    int givenKind = 4;
    // 0 standard form, 1 general conic form.
    int equationForm = kStandard;
    // "Avoid fractions and radicals".
    int niceNumbers = 0;
    int centerAtOrigin = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(givenKind);
        visit(equationForm);
        visit(niceNumbers);
        visit(centerAtOrigin);
    }
    // Values outside the tables take the defaults, check boxes are 0 or 1;
    // then the dialog's rule: an equation given in one form is asked in the
    // other.
    void normalise();
    bool operator==(const MEquationsEllipseTRVOptionsRecord& other) const
    {
        return givenKind == other.givenKind && equationForm == other.equationForm &&
               niceNumbers == other.niceNumbers && centerAtOrigin == other.centerAtOrigin;
    }
};

// The options dialog of "Ellipses, writing equations": what is given, the
// two number options and the form of the answer.
class MEquationsEllipseTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MEquationsEllipseTRVOptions(QWidget* parent = nullptr);
    ~MEquationsEllipseTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    // The fields of the easy (0), medium (1) or hard (2) preset.
    static void setPresetFields(MEquationsEllipseTRVOptionsRecord& r, int level);
    // The combo box texts of the given kinds, in order.
    static const char* const kGivenTexts[25];

    MEquationsEllipseTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QLabel* givenLabel = nullptr;
    QComboBox* givenCombo = nullptr;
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
