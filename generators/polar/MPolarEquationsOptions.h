#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Polar and rectangular forms of equations" after the
// multiple-choice flag, in the order a file stores them.
struct MPolarEquationsOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // The curves a question may show: lines through the pole, lines off the
    // pole, circles through the pole, the same with a shifted angle,
    // parabolas with the vertex at the pole, rectangular hyperbolas.
    bool typeLine = false;
    bool typeLineHard = false;
    bool typeCircle = true;
    bool typeCircleHard = false;
    bool typeParabola = true;
    bool typeHyperbola = false;
    bool provideGraph = false;
    bool graphEquation = false;
    // 0 degrees, 1 radians, 2 either.
    qint32 units = 1;
    // 0 rectangular to polar, 1 polar to rectangular.
    qint32 complexity = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(typeLine);
        visit(typeLineHard);
        visit(typeCircle);
        visit(typeCircleHard);
        visit(typeParabola);
        visit(typeHyperbola);
        visit(provideGraph);
        visit(graphEquation);
        visit(units);
        visit(complexity);
    }
    // The dialog's rules: units and direction within their choices, no
    // blank graph without graphing, the hard curves only from polar to
    // rectangular form, and some curve always offered (the line).
    void normalise();
    bool operator==(const MPolarEquationsOptionsRecord& other) const;
};

// The options dialog of the conversions between polar and rectangular
// equations.
class MPolarEquationsOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MPolarEquationsOptions(QWidget* parent = nullptr);
    ~MPolarEquationsOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MPolarEquationsOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* unitsGroup = nullptr;
    QGroupBox* curvesGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* unitButtons[3] = {};
    QRadioButton* directionButtons[2] = {};
    // typeLine, typeLineHard, typeCircle, typeCircleHard, typeParabola,
    // typeHyperbola.
    QCheckBox* curveBoxes[6] = {};
    QCheckBox* graphEquationBox = nullptr;
    QCheckBox* provideGraphBox = nullptr;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
};
