#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Approximating area under a curve" after the question type
// (the multiple-choice flag).
struct MIntegrationRiemannTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // Rules: left, right, midpoint, inscribed, circumscribed, trapezoids.
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;
    static constexpr int kMidpoint = 2;
    static constexpr int kInscribed = 3;
    static constexpr int kCircumscribed = 4;
    static constexpr int kTrapezoids = 5;

    // No control reads or sets it; kept as stored.
    int reservedOption = 0;
    // Subintervals minus 3.
    int complexity = 0;
    int sumMethod = kLeft;
    int exactArea = 0;
    // No control: every preset sets it.
    int halfWidths = 1;
    int linear = 1;
    int quadratic = 1;
    int rational = 0;
    int provideGraph = 0;
    int graphOfFunction = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(reservedOption);
        visit(complexity);
        visit(sumMethod);
        visit(exactArea);
        visit(halfWidths);
        visit(linear);
        visit(quadratic);
        visit(rational);
        visit(provideGraph);
        visit(graphOfFunction);
    }
    // Check boxes 0 or 1, three to five subintervals, a rule of the table
    // (left endpoints otherwise), some family (quadratics), no function
    // graph without the graph.
    void normalise();
    bool anyFamily() const { return linear || quadratic || rational; }
    bool operator==(const MIntegrationRiemannTRVOptionsRecord& other) const;
};

// The options dialog of "Approximating area under a curve": the families,
// left or right endpoints, three to five rectangles, the exact area and the
// two graphs.
class MIntegrationRiemannTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MIntegrationRiemannTRVOptions(QWidget* parent = nullptr);
    ~MIntegrationRiemannTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MIntegrationRiemannTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* functionsGroup = nullptr;
    QGroupBox* rectanglesGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QCheckBox* linearBox = nullptr;
    QCheckBox* quadraticBox = nullptr;
    QCheckBox* rationalBox = nullptr;
    QRadioButton* ruleButtons[2] = {};
    QCheckBox* graphBox = nullptr;
    QCheckBox* shadeBox = nullptr;
    QRadioButton* countButtons[3] = {};
    QCheckBox* integralBox = nullptr;

public slots:
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void retranslateUi();
    void updateDependentControls();
    void applyPreset(int complexity, int linear, int quadratic);
};
