#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Partial fraction decomposition" after the multiple-choice
// flag, in the order the file stores them.
struct MPartialFractionsOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // How often a decision comes out yes.
    enum Frequency { kNever = 0, kSometimes = 1, kAlways = 2 };

    bool factoredDenominator = false;
    bool twoFactors = true;
    bool threeFactors = true;
    bool fourFactors = false;
    // How often the function is proper (no whole-number part).
    int properFrequency = kSometimes;
    int repeatedFrequency = kSometimes;
    int irreducibleFrequency = kNever;

    template <class F> void forEachField(F&& visit)
    {
        visit(factoredDenominator);
        visit(twoFactors);
        visit(threeFactors);
        visit(fourFactors);
        visit(properFrequency);
        visit(repeatedFrequency);
        visit(irreducibleFrequency);
    }
    // A frequency outside its group takes the default. A set read with no
    // count of fractions allowed keeps that: its questions have two.
    void normalise();
    bool operator==(const MPartialFractionsOptionsRecord& o) const
    {
        return factoredDenominator == o.factoredDenominator && twoFactors == o.twoFactors &&
               threeFactors == o.threeFactors && fourFactors == o.fourFactors &&
               properFrequency == o.properFrequency && repeatedFrequency == o.repeatedFrequency &&
               irreducibleFrequency == o.irreducibleFrequency;
    }
};

// The options dialog of "Partial fraction decomposition": how often the
// function is proper, factors repeat and irreducible quadratics occur, the
// denominator factored or not, and how many fractions a question may have.
class MPartialFractionsOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MPartialFractionsOptions(QWidget* parent = nullptr);
    ~MPartialFractionsOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // Unchecking the last count of fractions checks "Two factors" again.
    void optionsChanged() override;

    MPartialFractionsOptionsRecord record;

    QRadioButton* properButtons[3] = {nullptr, nullptr, nullptr};
    QRadioButton* repeatButtons[3] = {nullptr, nullptr, nullptr};
    QRadioButton* irreducibleButtons[3] = {nullptr, nullptr, nullptr};
    QCheckBox* factoredBox = nullptr;
    QCheckBox* countBoxes[3] = {nullptr, nullptr, nullptr};

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_properGroup = nullptr;
    QGroupBox* m_repeatGroup = nullptr;
    QGroupBox* m_irreducibleGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
