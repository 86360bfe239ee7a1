#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Equations and Multiple-Angle Identities" after the
// multiple-choice flag, in stored order: four one-byte kinds and the unit.
struct MMoreTrigEquationsOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    bool doubleAngle = true;
    bool halfAngle = true;
    bool sumToProduct = true;
    bool sumToProductHarder = false;
    // 0 degrees, 1 radians.
    int unitIndex = 1;

    template <class F> void forEachField(F&& visit)
    {
        visit(doubleAngle);
        visit(halfAngle);
        visit(sumToProduct);
        visit(sumToProductHarder);
        visit(unitIndex);
    }
    // The dialog's rules: a kind always on (double angle), the unit 0 or 1.
    void normalise();
    bool operator==(const MMoreTrigEquationsOptionsRecord& other) const;
};

// The options dialog of the multiple-angle equations: units and kinds.
class MMoreTrigEquationsOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MMoreTrigEquationsOptions(QWidget* parent = nullptr);
    ~MMoreTrigEquationsOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // A kind stays checked, then the samples are remade.
    void optionsChanged() override;

    MMoreTrigEquationsOptionsRecord record;

    QRadioButton* unitButtons[2] = {nullptr, nullptr};
    QCheckBox* kindBoxes[4] = {nullptr, nullptr, nullptr, nullptr};

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_unitsGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
