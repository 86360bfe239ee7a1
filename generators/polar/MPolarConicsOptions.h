#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Polar forms of conic sections" after the multiple-choice
// flag, in file order: the three conics, the blank graph, the five asked
// items, then the units and what is given.
struct MPolarConicsOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kDegrees = 0;
    static constexpr int kRadians = 1;
    static constexpr int kEitherUnits = 2;
    static constexpr int kStandardForm = 0;
    static constexpr int kToSimplify = 1;
    static constexpr int kEccentricityAndDirectrix = 2;
    static constexpr int kEccentricityAndVertices = 3;

    bool typeEllipse = true;
    bool typeParabola = true;
    bool typeHyperbola = true;
    bool provideGraph = true;
    bool identifyType = true;
    bool findEccentricity = true;
    bool findDirectrix = true;
    bool findEquation = false;
    bool graphEquation = true;
    int units = kRadians;
    int complexity = kToSimplify;

    template <class F> void forEachField(F&& visit)
    {
        visit(typeEllipse);
        visit(typeParabola);
        visit(typeHyperbola);
        visit(provideGraph);
        visit(identifyType);
        visit(findEccentricity);
        visit(findDirectrix);
        visit(findEquation);
        visit(graphEquation);
        visit(units);
        visit(complexity);
    }
    // The dialog's rules: values the radio groups lack take the defaults;
    // what is given is not asked (the eccentricity and directrix given, the
    // eccentricity with the vertices), the equation is asked only when it is
    // not given; some conic and some item asked; a blank graph only with
    // the graph.
    void normalise();
    bool operator==(const MPolarConicsOptionsRecord& other) const;
    // Of the five asked items, how many are set.
    int askedCount() const;
};

// The options dialog of the polar conics: units, conics, what is given and
// what is asked.
class MPolarConicsOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MPolarConicsOptions(QWidget* parent = nullptr);
    ~MPolarConicsOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MPolarConicsOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* unitsGroup = nullptr;
    QGroupBox* curvesGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* unitButtons[3] = {};
    QRadioButton* givenButtons[4] = {};
    // In file order: typeEllipse, typeParabola, typeHyperbola, provideGraph,
    // identifyType, findEccentricity, findDirectrix, findEquation,
    // graphEquation.
    QCheckBox* boxes[9] = {};

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
};
