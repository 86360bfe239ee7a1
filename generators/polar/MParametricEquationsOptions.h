#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The options of "Parametric equations" after the multiple-choice flag, in
// the order a file stores them.
struct MParametricEquationsOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // Curve families: parabolas, over intervals, with restricted domains,
    // circles, ellipses, hyperbolas.
    bool typeNoTrig = true;
    bool typeParabolasIntervals = false;
    bool typeParabolasRestricted = false;
    bool typeCircles = true;
    bool typeSinCos = true;
    bool typeSecTan = true;
    // 0 sketch, 1 rectangular form, 2 rectangular form and sketch, 3
    // parametric equations from a rectangular equation, 4 the same and
    // sketch, 5 parametric equations of a graphed conic.
    qint32 complexity = 1;
    // 0 no, 1 yes, 2 either.
    qint32 shift = 0;
    // 0 easy, 1 harder, 2 either.
    qint32 parameters = 0;
    bool provideGraph = false;
    bool indicateDirection = false;
    bool showParameterValues = false;

    template <class F> void forEachField(F&& visit)
    {
        visit(typeNoTrig);
        visit(typeParabolasIntervals);
        visit(typeParabolasRestricted);
        visit(typeCircles);
        visit(typeSinCos);
        visit(typeSecTan);
        visit(complexity);
        visit(shift);
        visit(parameters);
        visit(provideGraph);
        visit(indicateDirection);
        visit(showParameterValues);
    }
    // The dialog's rules: each choice within its radio group, the families
    // each problem kind offers, some family always (the parabola), and
    // direction arrows only with parameter values where curves are drawn.
    void normalise();
    bool operator==(const MParametricEquationsOptionsRecord& other) const;
};

// The options dialog of the parametric equations.
class MParametricEquationsOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MParametricEquationsOptions(QWidget* parent = nullptr);
    ~MParametricEquationsOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MParametricEquationsOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* curvesGroup = nullptr;
    QGroupBox* shiftGroup = nullptr;
    QGroupBox* parametersGroup = nullptr;
    QGroupBox* graphingGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    // typeNoTrig, typeParabolasIntervals, typeParabolasRestricted,
    // typeCircles, typeSinCos, typeSecTan.
    QCheckBox* curveBoxes[6] = {};
    QRadioButton* shiftButtons[3] = {};
    QRadioButton* parameterButtons[3] = {};
    QCheckBox* provideGraphBox = nullptr;
    QCheckBox* showValuesBox = nullptr;
    QCheckBox* directionBox = nullptr;
    QLabel* kindLabels[3] = {};
    QRadioButton* kindButtons[6] = {};

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
};
