#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Points in three dimensions" after the multiple-choice
// flag.
struct MPointsIn3DOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kDescribe = 0;
    static constexpr int kName = 1;
    static constexpr int kPlot = 2;

    // How a plotted point is tied to the axes: 0 base and altitude, 1 three
    // arrows, 2 a box.
    int guideStyle = 2;
    // 0 describe the location, 1 name the coordinates, 2 plot the point.
    int problemType = kName;
    // A plotting question comes with a blank graph to plot on.
    int providedGraph = 1;

    template <class F> void forEachField(F&& visit)
    {
        visit(guideStyle);
        visit(problemType);
        visit(providedGraph);
    }
    // A style or kind the radio groups do not have takes the default; the
    // check box is 0 or 1.
    void normalise();
    bool operator==(const MPointsIn3DOptionsRecord& other) const
    {
        return guideStyle == other.guideStyle && problemType == other.problemType &&
               providedGraph == other.providedGraph;
    }
};

// The options dialog of "Points in three dimensions": the guide style of a
// plotted point, whether plotting questions come with a graph, and the
// kind of problem.
class MPointsIn3DOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MPointsIn3DOptions(QWidget* parent = nullptr);
    ~MPointsIn3DOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MPointsIn3DOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* guideGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* styleButtons[3] = {};
    QRadioButton* typeButtons[3] = {};
    QCheckBox* provideGraphBox = nullptr;

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void enableControls();
    void retranslateUi();
};
