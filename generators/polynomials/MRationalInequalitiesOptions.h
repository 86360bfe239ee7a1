#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Rational inequalities" after the multiple-choice flag, in
// stored order: two one-byte flags and the problem form.
struct MRationalInequalitiesOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kFormCount = 7;

    // Zeros may be positive halves and thirds.
    bool allowFractions = false;
    // A factor may appear squared (only the forms with a repeatable factor).
    bool allowMultiplicities = false;
    // 0 two zeros, 1 two zeros combining terms, 2 three zeros, 3 three zeros
    // to factor, 4 three zeros combining terms, 5 four zeros, 6 four zeros
    // to factor.
    int complexity = 1;

    template <class F> void forEachField(F&& visit)
    {
        visit(allowFractions);
        visit(allowMultiplicities);
        visit(complexity);
    }
    // The forms whose factors can repeat.
    static bool formRepeats(int complexity)
    {
        return complexity != 0 && complexity != 1 && complexity != 4;
    }
    // A form the radio group shows, and no multiplicities where no factor
    // can repeat (the dialog's rule).
    void normalise();
    bool operator==(const MRationalInequalitiesOptionsRecord& other) const;
};

// The options dialog of "Rational inequalities": fractions, repeated
// factors and the problem form.
class MRationalInequalitiesOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MRationalInequalitiesOptions(QWidget* parent = nullptr);
    ~MRationalInequalitiesOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // Multiplicities only for the forms that can repeat a factor, then the
    // samples are remade.
    void optionsChanged() override;

    MRationalInequalitiesOptionsRecord record;

    QCheckBox* fractionsBox = nullptr;
    QCheckBox* multiplicitiesBox = nullptr;
    QRadioButton* formButtons[MRationalInequalitiesOptionsRecord::kFormCount] = {};

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
