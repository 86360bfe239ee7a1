#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The options of "The Binomial Theorem" after the multiple-choice flag.
struct MBinomialTheoremTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // Three-way settings: 0 never, 1 sometimes, 2 always.
    qint32 coefficients = 1;
    qint32 exponents = 0;
    qint32 difference = 1;
    // 0 one letter, 1 one or two, 2 two letters.
    qint32 variables = 1;
    // 0 find a coefficient, 1 find a term, 2 find the entire expansion.
    qint32 complexity = 1;
    // Combo indexes of the powers 2 to 7 (power = index + 2).
    qint32 minPower = 1;
    qint32 maxPower = 2;

    template <class F> void forEachField(F&& visit)
    {
        visit(coefficients);
        visit(exponents);
        visit(difference);
        visit(variables);
        visit(complexity);
        visit(minPower);
        visit(maxPower);
    }
    // Every setting within its choices, and the powers within the combos'
    // 2 to 7 and ordered, as the combos keep them.
    void normalise();
    bool operator==(const MBinomialTheoremTRVOptionsRecord& other) const;
};

// The options dialog of "The Binomial Theorem".
class MBinomialTheoremTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MBinomialTheoremTRVOptions(QWidget* parent = nullptr);
    ~MBinomialTheoremTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MBinomialTheoremTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    // Coefficients, Difference, Exponents Inside Binomial, Variables,
    // Complexity: three radios each.
    QRadioButton* radios[5][3] = {};
    QComboBox* minCombo = nullptr;
    QComboBox* maxCombo = nullptr;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void OnCbnSelChangeMinDegree();
    void OnCbnSelChangeMaxDegree();

private:
    void setPreset(std::initializer_list<int> values);
};
