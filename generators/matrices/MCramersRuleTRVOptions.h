#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// The options of "Cramer's Rule" after the multiple-choice flag, in the
// order the file stores them.
struct MCramersRuleOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kMany = 0;
    static constexpr int kSome = 1;
    static constexpr int kFew = 2;

    // The slider position; MLinearSystem::largestEntry gives its entry.
    int numberSize = 3;
    int zerosAndOnes = kSome;
    int threeEquations = 0;
    int integerAnswersOnly = 0;
    int distinguishNoSolution = 0;
    int onlyXYZ = 1;
    int solveForXOnly = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(numberSize);
        visit(zerosAndOnes);
        visit(threeEquations);
        visit(integerAnswersOnly);
        visit(distinguishNoSolution);
        visit(onlyXYZ);
        visit(solveForXOnly);
    }
    // Radio indexes outside their groups take the defaults, check boxes 0
    // or 1; solving for x uses x, y and z, as the dialog forces. The amount
    // of zeros and ones is kept with two equations (where no draw reads it),
    // so that the defaults read back as they were written.
    void normalise();
    bool operator==(const MCramersRuleOptionsRecord& o) const
    {
        return numberSize == o.numberSize && zerosAndOnes == o.zerosAndOnes &&
               threeEquations == o.threeEquations && integerAnswersOnly == o.integerAnswersOnly &&
               distinguishNoSolution == o.distinguishNoSolution && onlyXYZ == o.onlyXYZ &&
               solveForXOnly == o.solveForXOnly;
    }
};

// The options dialog of "Cramer's Rule".
class MCramersRuleTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MCramersRuleTRVOptions(QWidget* parent = nullptr);
    ~MCramersRuleTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // The range label follows the slider; solving for x checks and greys
    // "Only use variables x, y, and z"; two equations select "Few" and grey
    // the group of zeros and ones.
    void optionsChanged() override;

    MCramersRuleOptionsRecord record;

    QSlider* rangeSlider = nullptr;
    QLabel* rangeLabel = nullptr;
    QGroupBox* zerosGroup = nullptr;
    QRadioButton* zerosButtons[3] = {nullptr, nullptr, nullptr};
    QCheckBox* xOnlyBox = nullptr;
    QCheckBox* onlyXYZBox = nullptr;
    QCheckBox* integersBox = nullptr;
    QCheckBox* differentiateBox = nullptr;
    QRadioButton* equationButtons[2] = {nullptr, nullptr};

private:
    void retranslateUi();
    void updateControls();

    QGroupBox* m_optionsGroup = nullptr;
    QLabel* m_sizeCaption = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
