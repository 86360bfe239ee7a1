#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Compound interest" after the multiple-choice flag.
struct MCompoundInterestOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kFinalBalance = 0;
    static constexpr int kTime = 1;
    static constexpr int kRate = 2;
    static constexpr int kInitialBalance = 3;

    // 0 compounded k times per year, 1 continuously.
    int continuous = 1;
    int solveFor = kFinalBalance;
    int nonIntegerRates = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(continuous);
        visit(solveFor);
        visit(nonIntegerRates);
    }
    // A quantity the radio group does not have asks for the final balance;
    // the check boxes are 0 or 1.
    void normalise();
    bool operator==(const MCompoundInterestOptionsRecord& other) const
    {
        return continuous == other.continuous && solveFor == other.solveFor &&
               nonIntegerRates == other.nonIntegerRates;
    }
};

// The options dialog of "Compound interest": how the interest is
// compounded, which quantity is asked for and whether rates have
// hundredths of a percent. It keeps the base's optionsChanged.
class MCompoundInterestOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MCompoundInterestOptions(QWidget* parent = nullptr);
    ~MCompoundInterestOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    MCompoundInterestOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* compoundedGroup = nullptr;
    QRadioButton* kTimesButton = nullptr;
    QRadioButton* continuousButton = nullptr;
    QCheckBox* nonIntegerBox = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* solveForButtons[4] = {nullptr, nullptr, nullptr, nullptr};

private:
    void retranslateUi();
};
