#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Graphing exponential functions" after the answer format
// (stored as the multiple-choice flag), in the order the file stores them.
struct MGraphExponentialOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kGrowth = 0;
    static constexpr int kDecay = 1;
    static constexpr int kEither = 2;
    static constexpr int kSketch = 0;
    static constexpr int kEquation = 1;

    int useIndex = kEither;
    // 0 the function is named y, 1 f(x).
    int notationIndex = 0;
    int complexityIndex = kSketch;
    int provideGraph = 1;
    int positiveCoefficients = 1;
    int negativeCoefficients = 0;
    int shiftLeftRight = 0;
    int shiftUpDown = 0;
    int includeBaseE = 0;
    int describeCharacteristics = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(useIndex);
        visit(notationIndex);
        visit(complexityIndex);
        visit(provideGraph);
        visit(positiveCoefficients);
        visit(negativeCoefficients);
        visit(shiftLeftRight);
        visit(shiftUpDown);
        visit(includeBaseE);
        visit(describeCharacteristics);
    }
    // Values out of range take their defaults (a complexity the generator
    // has no question for included), check boxes 0 or 1; then the dialog's
    // rule for equations (applyRules).
    void normalise();
    // Writing an equation from a graph always shows the graph, and never
    // with base e. True when a field changed.
    bool applyRules();
    bool operator==(const MGraphExponentialOptionsRecord& o) const;
};

// The options dialog of "Graphing exponential functions": growth or decay,
// notation, what to do with the function, a grid, coefficients, shifts, base
// e and the description of the function's characteristics.
class MGraphExponentialTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MGraphExponentialTRVOptions(QWidget* parent = nullptr);
    ~MGraphExponentialTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // The equation mode ticks and greys "Provide a graph" and clears and
    // greys base e; the sketch mode enables both.
    void optionsChanged() override;
    void updateControls();

    MGraphExponentialOptionsRecord record;

    QCheckBox* provideGraphBox = nullptr;
    QCheckBox* positiveBox = nullptr;
    QCheckBox* negativeBox = nullptr;
    QCheckBox* baseEBox = nullptr;
    QCheckBox* shiftHorizontalBox = nullptr;
    QCheckBox* shiftVerticalBox = nullptr;
    QRadioButton* useButtons[3] = {nullptr, nullptr, nullptr};
    QRadioButton* notationButtons[2] = {nullptr, nullptr};
    QRadioButton* complexityButtons[2] = {nullptr, nullptr};
    QCheckBox* characteristicsBox = nullptr;

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_shiftsGroup = nullptr;
    QGroupBox* m_useGroup = nullptr;
    QGroupBox* m_notationGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
