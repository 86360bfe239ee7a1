#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Polynomial inequalities" after the multiple-choice flag,
// in stored order: seven one-byte flags and the form of the inequality.
struct MPolynomialInequalitiesOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    bool useQuadratic = true;
    bool useCubic = false;
    bool useQuartic = false;
    bool useQuintic = false;
    // Factors 2x - p and 3x - p, whose zeros are fractions.
    bool allowLeadingCoefficients = true;
    // One factor may be negated (3 - x).
    bool allowNegativeFactors = true;
    bool allowMultiplicities = true;
    // 0 factored, 1 multiplied out with zero on the right, 2 multiplied out
    // with terms on both sides.
    int inequalityForm = 1;

    template <class F> void forEachField(F&& visit)
    {
        visit(useQuadratic);
        visit(useCubic);
        visit(useQuartic);
        visit(useQuintic);
        visit(allowLeadingCoefficients);
        visit(allowNegativeFactors);
        visit(allowMultiplicities);
        visit(inequalityForm);
    }
    // The dialog's rule (quadratic when no degree is chosen) and a form the
    // radio group shows.
    void normalise();
    bool operator==(const MPolynomialInequalitiesOptionsRecord& other) const;
};

// The options dialog of "Polynomial inequalities": the degrees, the kinds
// of factor and the form the inequality is given in.
class MPolynomialInequalitiesOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MPolynomialInequalitiesOptions(QWidget* parent = nullptr);
    ~MPolynomialInequalitiesOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // A degree stays ticked, then the samples are remade.
    void optionsChanged() override;

    MPolynomialInequalitiesOptionsRecord record;

    // Quadratic ... quintic.
    QCheckBox* degreeBoxes[4] = {nullptr, nullptr, nullptr, nullptr};
    QCheckBox* fractionsBox = nullptr;
    QCheckBox* negativeBox = nullptr;
    QCheckBox* multiplicitiesBox = nullptr;
    QRadioButton* formButtons[3] = {nullptr, nullptr, nullptr};

private:
    void retranslateUi();

    QGroupBox* m_degreesGroup = nullptr;
    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_formGroup = nullptr;
};
