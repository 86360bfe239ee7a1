#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// The options of "Dividing polynomial functions" after the multiple-choice
// flag, in stored order.
struct MDividePolyTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kCheckFactor = 0;
    static constexpr int kDivide = 1;
    static constexpr int kFractionForm = 0;
    static constexpr int kPolynomialForm = 1;

    bool m_bDividendDegree2 = true;
    bool m_bDividendDegree3 = true;
    bool m_bDividendDegree4 = true;
    bool m_bDividendDegree5 = true;
    bool m_bDividendDegree6 = false;
    bool m_bDividendDegree7 = false;
    bool m_bDivisorDegree1 = true;
    bool m_bDivisorDegree2 = false;
    bool m_bDivisorDegree3 = false;
    bool m_bDivisorDegree4 = false;
    bool m_bDivisorLeadCoefIsOne = false;
    bool m_bDivisorNoMissingPowers = true;
    bool m_bDividendNoMissingPowers = false;
    bool m_bAllStandardForm = true;
    // The slider index of the size of numbers (divisionNumberSize).
    int m_nNumberRange = 4;
    int m_nAnswerForm = kFractionForm;
    int m_nComplexity = kDivide;

    template <class F> void forEachField(F&& visit)
    {
        visit(m_bDividendDegree2);
        visit(m_bDividendDegree3);
        visit(m_bDividendDegree4);
        visit(m_bDividendDegree5);
        visit(m_bDividendDegree6);
        visit(m_bDividendDegree7);
        visit(m_bDivisorDegree1);
        visit(m_bDivisorDegree2);
        visit(m_bDivisorDegree3);
        visit(m_bDivisorDegree4);
        visit(m_bDivisorLeadCoefIsOne);
        visit(m_bDivisorNoMissingPowers);
        visit(m_bDividendNoMissingPowers);
        visit(m_bAllStandardForm);
        visit(m_nNumberRange);
        visit(m_nAnswerForm);
        visit(m_nComplexity);
    }

    // The flag of dividend degree 2 to 7, or of divisor degree 1 to 4.
    bool& dividendDegree(int degree);
    bool& divisorDegree(int degree);
    bool dividendDegree(int degree) const;
    bool divisorDegree(int degree) const;

    // Values the dialog cannot show take their defaults, and the degree
    // rules hold (applyDegreeRules).
    void normalise();
    // The dialog's rules: some divisor degree is on (1 when none is); some
    // dividend degree exceeds the lowest divisor degree (the one just above
    // it is turned on when none does); a linear divisor alone has no
    // missing powers. True when something changed.
    bool applyDegreeRules();
    // Only divisor degree 1 is on: the "no missing powers" box is forced.
    bool linearDivisorOnly() const;

    bool operator==(const MDividePolyTRVOptionsRecord& other) const;
};

// The options dialog of "Dividing polynomial functions".
class MDividePolyTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MDividePolyTRVOptions(QWidget* parent = nullptr);
    ~MDividePolyTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    MDividePolyTRVOptionsRecord record;

    QLabel* rangeLabel = nullptr;
    QSlider* numRange = nullptr;
    QCheckBox* dividendDegreeBoxes[6] = {};
    QCheckBox* divisorDegreeBoxes[4] = {};
    QCheckBox* divisorLeadCoefIsOneBox = nullptr;
    QCheckBox* divisorNoMissingPowersBox = nullptr;
    QCheckBox* dividendNoMissingPowersBox = nullptr;
    QCheckBox* allStandardFormBox = nullptr;
    QRadioButton* answerFormButtons[2] = {};
    QRadioButton* complexityButtons[2] = {};

public slots:
    // The size label, the degree rules shown on the check boxes, then new
    // samples.
    void optionsChanged() override;

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QLabel* m_sizeCaption = nullptr;
    QGroupBox* m_answerFormGroup = nullptr;
    QGroupBox* m_dividendGroup = nullptr;
    QGroupBox* m_divisorGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
