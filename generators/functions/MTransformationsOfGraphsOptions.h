#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// The options of "Transformations of graphs" after the multiple-choice
// flag.
struct MTransformationsOfGraphsOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // Question kinds.
    static constexpr int kDescribeGraphs = 0;
    static constexpr int kWriteFromGraphs = 1;
    static constexpr int kDescribeEquations = 2;
    static constexpr int kSketch = 3;
    static constexpr int kEquationFromGraph = 4;
    static constexpr int kEquationFromDescription = 5;

    // Parent functions: x², x³, 1/x, the square root, |x|, the greatest
    // integer.
    bool fxSquared = true;
    bool fxCubed = true;
    bool fxReciprocal = true;
    bool fxSquareRoot = true;
    bool fxAbsoluteValue = true;
    bool fxGreatestInteger = false;
    bool useTranslations = true;
    bool useDilations = true;
    bool useReflections = true;
    // A blank grid with each question that asks for a sketch.
    bool provideGraph = false;
    // How many transformations at once: 0 one, 1 few, 2 many, 3 all there are.
    int numTransformations = 1;
    int complexity = kDescribeEquations;

    template <class F> void forEachField(F&& visit)
    {
        visit(fxSquared);
        visit(fxCubed);
        visit(fxReciprocal);
        visit(fxSquareRoot);
        visit(fxAbsoluteValue);
        visit(fxGreatestInteger);
        visit(useTranslations);
        visit(useDilations);
        visit(useReflections);
        visit(provideGraph);
        visit(numTransformations);
        visit(complexity);
    }
    // A slider position or question kind the dialog does not have takes the
    // default (an unknown kind has no question or answer, so every wrong
    // candidate would equal the empty answer); then the dialog's rules.
    void normalise();
    // At least one parent (x²) and one kind of transformation
    // (translations). True when it changed something.
    bool applyRules();
    bool operator==(const MTransformationsOfGraphsOptionsRecord& other) const;
};

// The options dialog of "Transformations of graphs": parent functions,
// kinds of transformation, how many at once (a slider with its word), a
// blank graph for sketches and the kind of question.
class MTransformationsOfGraphsOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MTransformationsOfGraphsOptions(QWidget* parent = nullptr);
    ~MTransformationsOfGraphsOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    // The slider's word: "One", "Few", "Many", "Max"; empty for others.
    static QString countWord(int position);

    MTransformationsOfGraphsOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QLabel* countCaption = nullptr;
    QLabel* countDescription = nullptr;
    QSlider* countSlider = nullptr;
    QGroupBox* parentsGroup = nullptr;
    QCheckBox* parentBoxes[6] = {};
    QGroupBox* kindsGroup = nullptr;
    QCheckBox* kindBoxes[3] = {};
    QCheckBox* provideGraphBox = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* complexityButtons[6] = {};

public slots:
    void optionsChanged() override;

private:
    void retranslateUi();
};
