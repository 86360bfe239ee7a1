#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// The options of "Rational equations" after the multiple-choice flag, in
// stored order, each a 32-bit value.
struct MRationalEquationsTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kLargestSize = 10;

    // The "Size of numbers" slider's position; numberBound gives the
    // largest number.
    int numberSize = 3;
    // 0 linear, 1 a quadratic equation to solve.
    int quadratic = 0;
    // 0 monomial denominators, 1 binomials and trinomials.
    int denominators = 0;
    // A term may have no denominator.
    int noDenominator = 1;

    template <class F> void forEachField(F&& visit)
    {
        for (int* field : {&numberSize, &quadratic, &denominators, &noDenominator})
            visit(*field);
    }
    // The largest number of a slider position: 3, 4, 5, 6, 8, 10, 12, 14, 20,
    // 50, 100 for positions 0 to 10, 13 for any other.
    static int numberBound(int position);
    // Positions the slider shows, radio indexes of their groups, the check
    // box 0 or 1.
    void normalise();
    bool operator==(const MRationalEquationsTRVOptionsRecord& other) const;
};

// The options dialog of "Rational equations": the size of the numbers, the
// kind of equation the terms clear to and the denominators.
class MRationalEquationsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MRationalEquationsTRVOptions(QWidget* parent = nullptr);
    ~MRationalEquationsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // The range label follows the slider, then the samples.
    void optionsChanged() override;
    void updateRangeLabel();

    MRationalEquationsTRVOptionsRecord record;

    QSlider* sizeSlider = nullptr;
    QLabel* boundLabel = nullptr;
    QCheckBox* noDenominatorBox = nullptr;
    QRadioButton* quadraticButtons[2] = {nullptr, nullptr};
    QRadioButton* denominatorButtons[2] = {nullptr, nullptr};

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
    QLabel* m_sizeCaption = nullptr;
    QLabel* m_denominatorsCaption = nullptr;
};
