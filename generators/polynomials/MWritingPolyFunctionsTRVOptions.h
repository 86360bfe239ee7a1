#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Writing polynomial functions and conjugate roots" after
// the multiple-choice flag, in stored order.
struct MWritingPolyFunctionsTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kIntegralCoefficients = 0;
    static constexpr int kLeadingOne = 1;
    static constexpr int kFindZeros = 0;
    static constexpr int kWriteFunction = 1;
    static constexpr int kNever = 0;
    static constexpr int kSometimes = 1;
    static constexpr int kAlways = 2;

    int coefficientForm = kIntegralCoefficients;
    int problemKind = kWriteFunction;
    int useIntegers = 1;
    int useFractions = 1;
    int useIrrational = 0;
    int useImaginary = 0;
    int rationalMultiplicities = 1;
    int nonRationalMultiplicities = 0;
    // How often a conjugate of a non-rational zero is listed; it picks a
    // chance from a table of three.
    int conjugateFrequency = kSometimes;

    template <class F> void forEachField(F&& visit)
    {
        visit(coefficientForm);
        visit(problemKind);
        visit(useIntegers);
        visit(useFractions);
        visit(useIrrational);
        visit(useImaginary);
        visit(rationalMultiplicities);
        visit(nonRationalMultiplicities);
        visit(conjugateFrequency);
    }

    // Values no control shows take their defaults, check boxes are 0 or 1,
    // and the dialog's rules hold (applyRules).
    void normalise();
    // Find problems never list every conjugate and need a non-rational zero
    // type; without non-rational types no pair repeats; some zero type is
    // on; without rational types no rational zero repeats.
    void applyRules();
    bool anyNonRational() const { return useIrrational || useImaginary; }
    bool anyRational() const { return useIntegers || useFractions; }

    bool operator==(const MWritingPolyFunctionsTRVOptionsRecord& other) const;
};

// The options dialog of "Writing polynomial functions and conjugate roots".
class MWritingPolyFunctionsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MWritingPolyFunctionsTRVOptions(QWidget* parent = nullptr);
    ~MWritingPolyFunctionsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    MWritingPolyFunctionsTRVOptionsRecord record;

    QRadioButton* coefficientButtons[2] = {};
    QRadioButton* problemButtons[2] = {};
    QCheckBox* integersBox = nullptr;
    QCheckBox* fractionsBox = nullptr;
    QCheckBox* irrationalBox = nullptr;
    QCheckBox* imaginaryBox = nullptr;
    QCheckBox* rationalMultiplicitiesBox = nullptr;
    QCheckBox* nonRationalMultiplicitiesBox = nullptr;
    QRadioButton* frequencyButtons[3] = {};

public slots:
    // The rules shown on the controls, then new samples.
    void optionsChanged() override;

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_coefficientGroup = nullptr;
    QGroupBox* m_typesGroup = nullptr;
    QGroupBox* m_frequencyGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
