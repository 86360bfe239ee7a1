#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Equations with factoring and fundamental identities"
// after the multiple-choice flag, in stored order: seven one-byte flags and
// the unit.
struct MTrigEquationsOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    bool basicRatios = true;
    bool reciprocalRatios = true;
    bool squareRoot = false;
    bool commonFactor = true;
    bool trinomial = true;
    bool pythagoreanIdentity = false;
    bool squareBothSides = false;
    // 0 degrees, 1 radians.
    int unitIndex = 1;

    template <class F> void forEachField(F&& visit)
    {
        visit(basicRatios);
        visit(reciprocalRatios);
        visit(squareRoot);
        visit(commonFactor);
        visit(trinomial);
        visit(pythagoreanIdentity);
        visit(squareBothSides);
        visit(unitIndex);
    }
    // The dialog's rules: a ratio family and a kind always on (the basic
    // ratios, taking square roots), the unit 0 or 1.
    void normalise();
    bool operator==(const MTrigEquationsOptionsRecord& other) const;
};

// The options dialog of the factoring equations: ratios, units and kinds.
class MTrigEquationsOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MTrigEquationsOptions(QWidget* parent = nullptr);
    ~MTrigEquationsOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // A ratio family and a kind stay checked, then the samples are remade.
    void optionsChanged() override;

    MTrigEquationsOptionsRecord record;

    QCheckBox* ratioBoxes[2] = {nullptr, nullptr};
    QRadioButton* unitButtons[2] = {nullptr, nullptr};
    QCheckBox* kindBoxes[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_ratiosGroup = nullptr;
    QGroupBox* m_unitsGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
