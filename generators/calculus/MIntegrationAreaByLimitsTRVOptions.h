#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The options of "Area under a curve by limit of sums" after the question
// type (the multiple-choice flag).
struct MIntegrationAreaByLimitsTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // Skills: evaluate a sum, a limit, an area by the upper or the lower
    // sum, an area with plain directions (stored only).
    static constexpr int kSum = 0;
    static constexpr int kLimit = 1;
    static constexpr int kUpperSum = 2;
    static constexpr int kLowerSum = 3;
    static constexpr int kArea = 4;

    int problemType = kSum;
    int linear = 1;
    int quadratic = 1;
    int cubic = 0;
    // 0 one term, 1 two (a constant added), 2 either.
    int numberOfTerms = 1;
    // 0 the interval starts at 0, 1 at 1 to 3, 2 either.
    int startAtZero = 0;
    int provideGraph = 0;
    int graphOfFunction = 0;
    // No control: the answer shows the working.
    int showWork = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(problemType);
        visit(linear);
        visit(quadratic);
        visit(cubic);
        visit(numberOfTerms);
        visit(startAtZero);
        visit(provideGraph);
        visit(graphOfFunction);
        visit(showWork);
    }
    static bool isAreaType(int type) { return type >= kUpperSum && type <= kArea; }
    // Check boxes 0 or 1, choices within their groups, some family
    // (linear), no graph for a sum or limit, the lower sum from 0, no
    // function graph without the graph.
    void normalise();
    bool anyFamily() const { return linear || quadratic || cubic; }
    bool operator==(const MIntegrationAreaByLimitsTRVOptionsRecord& other) const;
};

// The options dialog of "Area under a curve by limit of sums": the
// families, one or two terms, where the interval starts, the graphs and the
// skill.
class MIntegrationAreaByLimitsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MIntegrationAreaByLimitsTRVOptions(QWidget* parent = nullptr);
    ~MIntegrationAreaByLimitsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MIntegrationAreaByLimitsTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* functionsGroup = nullptr;
    QGroupBox* termsGroup = nullptr;
    QGroupBox* startGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QCheckBox* familyBoxes[3] = {};
    QRadioButton* termButtons[3] = {};
    QRadioButton* startButtons[3] = {};
    QCheckBox* graphBox = nullptr;
    QCheckBox* shadeBox = nullptr;
    QLabel* skillsLabel = nullptr;
    QLabel* areaLabel = nullptr;
    // Sum, limit, upper sum, lower sum.
    QRadioButton* skillButtons[4] = {};

public slots:
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void retranslateUi();
    void updateDependentControls();
    void applyPreset(int problemType);
};
