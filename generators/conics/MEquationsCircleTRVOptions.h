#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The options of "Circles, writing equations" after the multiple-choice
// flag.
struct MEquationsCircleTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kGivenKinds = 15;
    static constexpr int kStandard = 0;
    static constexpr int kGeneralConic = 1;
    // Given kinds the generator treats apart.
    static constexpr int kGivenStandard = 0;
    static constexpr int kGivenGeneral = 1;
    static constexpr int kTangentLines = 11;
    static constexpr int kGraph = 14;

    // What the question gives: a row of the givens table (0 to 14).
    int givenKind = 6;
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
    // then the dialog's rules: an equation given in one form is asked in
    // the other, and tangent lines never go with a centre at the origin
    // (no such circle is near an axis without lying on both).
    void normalise();
    bool operator==(const MEquationsCircleTRVOptionsRecord& other) const
    {
        return givenKind == other.givenKind && equationForm == other.equationForm &&
               niceNumbers == other.niceNumbers && centerAtOrigin == other.centerAtOrigin;
    }
};

// The options dialog of "Circles, writing equations": what is given, the
// two number options and the form of the answer.
class MEquationsCircleTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MEquationsCircleTRVOptions(QWidget* parent = nullptr);
    ~MEquationsCircleTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    // The fields of the easy (0), medium (1) or hard (2) preset.
    static void setPresetFields(MEquationsCircleTRVOptionsRecord& r, int level);
    // The combo box texts of the given kinds, in order.
    static const char* const kGivenTexts[15];

    MEquationsCircleTRVOptionsRecord record;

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
