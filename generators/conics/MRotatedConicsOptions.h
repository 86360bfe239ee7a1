#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Rotations of conic sections" after the multiple-choice
// flag, in file order.
struct MRotatedConicsOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kClassify = 0;
    static constexpr int kXYToUV = 1;
    static constexpr int kEliminateXY = 2;
    static constexpr int kUVToXY = 3;

    // 0 standard form when possible, 1 always the general conic form.
    int equationForm = 1;
    int complexity = kClassify;
    int useParabola = 1;
    int useEllipse = 1;
    int useHyperbola = 1;

    template <class F> void forEachField(F&& visit)
    {
        for (int* field : {&equationForm, &complexity, &useParabola, &useEllipse, &useHyperbola})
            visit(*field);
    }
    // A form the group lacks is the general form and a complexity outside
    // the four kinds is the first (a kind without an answer could never
    // find its wrong choices); check boxes 0 or 1, and with none checked the
    // parabola, as the dialog does.
    void normalise();
    bool operator==(const MRotatedConicsOptionsRecord& other) const;
};

// The options dialog of the rotations of conic sections.
class MRotatedConicsOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MRotatedConicsOptions(QWidget* parent = nullptr);
    ~MRotatedConicsOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MRotatedConicsOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* formGroup = nullptr;
    QRadioButton* formButtons[2] = {};
    QGroupBox* conicsGroup = nullptr;
    QCheckBox* parabolaBox = nullptr;
    QCheckBox* ellipseBox = nullptr;
    QCheckBox* hyperbolaBox = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* complexityButtons[4] = {};

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
    void updateControls();
    void setPreset(int complexity);
};
