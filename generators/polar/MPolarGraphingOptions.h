#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Graphs of polar equations" after the multiple-choice
// flag, in file order: twelve check boxes, then the units and what is
// given.
struct MPolarGraphingOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kDegrees = 0;
    static constexpr int kRadians = 1;
    static constexpr int kEitherUnits = 2;
    static constexpr int kGivenEquation = 0;
    static constexpr int kGivenGraph = 1;

    bool typeSimpleCircle = false;
    bool typeLimacon = true;
    bool typeLemniscate = true;
    bool typeCircle = true;
    bool typeRose = true;
    bool typeSpiral = false;
    bool provideGraph = true;
    bool identifyType = true;
    bool identifyAxisOfSymmetry = true;
    bool findZerosAndMaxRValues = true;
    bool findEquation = false;
    bool graphEquation = true;
    int units = kRadians;
    int given = kGivenEquation;

    template <class F> void forEachField(F&& visit)
    {
        visit(typeSimpleCircle);
        visit(typeLimacon);
        visit(typeLemniscate);
        visit(typeCircle);
        visit(typeRose);
        visit(typeSpiral);
        visit(provideGraph);
        visit(identifyType);
        visit(identifyAxisOfSymmetry);
        visit(findZerosAndMaxRValues);
        visit(findEquation);
        visit(graphEquation);
        visit(units);
        visit(given);
    }
    // The dialog's rules: values the radio groups lack take the defaults;
    // the sketch goes with a given equation and the written equation with a
    // given graph; no spiral in degrees; some curve and some task; a blank
    // graph only with the sketch.
    void normalise();
    bool operator==(const MPolarGraphingOptionsRecord& other) const;
};

// The options dialog of the polar graphs: units, curves and tasks.
class MPolarGraphingOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MPolarGraphingOptions(QWidget* parent = nullptr);
    ~MPolarGraphingOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MPolarGraphingOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* unitsGroup = nullptr;
    QGroupBox* curvesGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* unitButtons[3] = {};
    QRadioButton* givenButtons[2] = {};
    // In file order: the six curves, provideGraph, identifyType,
    // identifyAxisOfSymmetry, findZerosAndMaxRValues, findEquation,
    // graphEquation.
    QCheckBox* boxes[12] = {};

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
};
