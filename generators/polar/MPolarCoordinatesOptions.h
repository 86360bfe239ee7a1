#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Polar coordinates" after the multiple-choice flag, in
// file order.
struct MPolarCoordinatesOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // Units.
    static constexpr int kDegrees = 0;
    static constexpr int kRadians = 1;
    static constexpr int kEitherUnit = 2;
    // Distance answers.
    static constexpr int kExact = 0;
    static constexpr int kApproximate = 1;
    static constexpr int kBoth = 2;
    // Complexity.
    static constexpr int kPlot = 0;
    static constexpr int kAllCoordinates = 1;
    static constexpr int kToRectangular = 2;
    static constexpr int kToPolar = 3;
    static constexpr int kDistance = 4;

    bool provideGraph = true;
    bool allowNegativeDistances = false;
    bool allowNegativeAngles = false;
    int units = kEitherUnit;
    int answers = kBoth;
    int complexity = kPlot;

    template <class F> void forEachField(F&& visit)
    {
        visit(provideGraph);
        visit(allowNegativeDistances);
        visit(allowNegativeAngles);
        visit(units);
        visit(answers);
        visit(complexity);
    }
    // Values the radio groups lack take the defaults; converting to polar
    // coordinates offers no "Either" unit, and takes it as radians.
    void normalise();
    bool operator==(const MPolarCoordinatesOptionsRecord& other) const;
};

// The options dialog of the polar coordinates: the angle unit, the form of
// distance answers, negative radii and angles, the blank graph and the kind
// of problem.
class MPolarCoordinatesOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MPolarCoordinatesOptions(QWidget* parent = nullptr);
    ~MPolarCoordinatesOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MPolarCoordinatesOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* unitsGroup = nullptr;
    QGroupBox* answersGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* unitButtons[3] = {};
    QRadioButton* answerButtons[3] = {};
    QRadioButton* complexityButtons[5] = {};
    QCheckBox* negativeDistancesBox = nullptr;
    QCheckBox* negativeAnglesBox = nullptr;
    QCheckBox* provideGraphBox = nullptr;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
};
