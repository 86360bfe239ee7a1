#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Projectile motion" after the multiple-choice flag, in the
// order a file stores them.
struct MParametricWordProblemsOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // What is asked.
    bool findParametricEquations = true;
    bool determineTimeInAir = true;
    bool determineDistanceTraveled = true;
    bool determineTimeUntilMaxHeight = true;
    bool determineMaxHeight = true;
    bool sketchCurve = false;
    // 0 angles of 30, 45 or 60 degrees, 1 harder angles, 2 either.
    qint32 launchAngle = 0;
    // 0 zero, 1 non-zero, 2 either.
    qint32 initialHeight = 0;
    bool provideGraph = false;
    // Direction arrows and parameter values on the sketched path.
    bool indicateD = false;
    bool indicateT = false;

    template <class F> void forEachField(F&& visit)
    {
        visit(findParametricEquations);
        visit(determineTimeInAir);
        visit(determineDistanceTraveled);
        visit(determineTimeUntilMaxHeight);
        visit(determineMaxHeight);
        visit(sketchCurve);
        visit(launchAngle);
        visit(initialHeight);
        visit(provideGraph);
        visit(indicateD);
        visit(indicateT);
    }
    // The number of asked items.
    int askedCount() const;
    // The dialog's rules: something asked (the equations), the graphing
    // boxes only with a sketch, arrows only with parameter values, each
    // choice within its radio group.
    void normalise();
    bool operator==(const MParametricWordProblemsOptionsRecord& other) const;
};

// The options dialog of the projectile word problems.
class MParametricWordProblemsOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MParametricWordProblemsOptions(QWidget* parent = nullptr);
    ~MParametricWordProblemsOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MParametricWordProblemsOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* angleGroup = nullptr;
    QGroupBox* heightGroup = nullptr;
    QGroupBox* graphingGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* angleButtons[3] = {};
    QRadioButton* heightButtons[3] = {};
    QCheckBox* provideGraphBox = nullptr;
    QCheckBox* indicateTBox = nullptr;
    QCheckBox* indicateDBox = nullptr;
    // The six asked items in the record's order.
    QCheckBox* askedBoxes[6] = {};

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
};
