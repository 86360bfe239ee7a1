#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// The options of "Multivariable linear systems and row operations" after
// the multiple-choice flag, in the order the file stores them.
struct MRowOperationsOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kWriteAugmented = 0;
    static constexpr int kWriteSystem = 1;
    static constexpr int kReducedForm = 2;
    static constexpr int kSolve = 3;

    int numberSize = 2;
    // 0 "Some", 1 "Few".
    int zerosAndOnes = 0;
    int threeEquations = 0;
    int includeNoUniqueSolution = 0;
    int problemKind = kWriteAugmented;

    template <class F> void forEachField(F&& visit)
    {
        visit(numberSize);
        visit(zerosAndOnes);
        visit(threeEquations);
        visit(includeNoUniqueSolution);
        visit(problemKind);
    }
    // Radio indexes outside their groups take the defaults (a problem kind
    // outside 0-3 would build no question at all), check boxes 0 or 1;
    // singular systems only where the dialog offers them (kinds 2 and 3).
    void normalise();
    bool operator==(const MRowOperationsOptionsRecord& o) const
    {
        return numberSize == o.numberSize && zerosAndOnes == o.zerosAndOnes &&
               threeEquations == o.threeEquations &&
               includeNoUniqueSolution == o.includeNoUniqueSolution &&
               problemKind == o.problemKind;
    }
};

// The options dialog of "Multivariable linear systems and row operations".
class MMultiVarSystemsRowOperationsOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MMultiVarSystemsRowOperationsOptions(QWidget* parent = nullptr);
    ~MMultiVarSystemsRowOperationsOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // The range label follows the slider; writing a matrix or a system
    // clears and greys the singular systems; two equations select "Few"
    // and grey the group of zeros and ones.
    void optionsChanged() override;

    MRowOperationsOptionsRecord record;

    QSlider* rangeSlider = nullptr;
    QLabel* rangeLabel = nullptr;
    QGroupBox* zerosGroup = nullptr;
    QRadioButton* zerosButtons[2] = {nullptr, nullptr};
    QCheckBox* singularBox = nullptr;
    QRadioButton* equationButtons[2] = {nullptr, nullptr};
    QRadioButton* kindButtons[4] = {nullptr, nullptr, nullptr, nullptr};

private:
    void retranslateUi();
    void updateControls();

    QGroupBox* m_optionsGroup = nullptr;
    QLabel* m_sizeCaption = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
