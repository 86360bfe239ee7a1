#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;

// The options of "Simple trig equations" after the multiple-choice flag,
// thirteen ints in stored order.
struct MSimpleTrigEquationsOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // The functions that may be drawn, in code order (0 sin ... 5 cot).
    int sine = 1;
    int cosine = 1;
    int tangent = 1;
    int cosecant = 0;
    int secant = 0;
    int cotangent = 0;
    // 0 degrees, 1 radians.
    int unitIndex = 0;
    // 0 all solutions; 1 to 5 the intervals.
    int intervalIndex = 1;
    // 0 exact, 1 rounded to hundredths.
    int accuracy = 0;
    int stepsOutside = 1;
    int stepsInside = 0;
    int likeTermsBothSides = 0;
    int includeNoSolution = 1;

    template <class F> void forEachField(F&& visit)
    {
        visit(sine);
        visit(cosine);
        visit(tangent);
        visit(cosecant);
        visit(secant);
        visit(cotangent);
        visit(unitIndex);
        visit(intervalIndex);
        visit(accuracy);
        visit(stepsOutside);
        visit(stepsInside);
        visit(likeTermsBothSides);
        visit(includeNoSolution);
    }
    // Check boxes 0 or 1, indexes into range; no function on turns sine on,
    // and all solutions force exact answers.
    void normalise();
    // The function flags in code order.
    bool functionOn(int code) const;
    bool operator==(const MSimpleTrigEquationsOptionsRecord& other) const;
};

// The options dialog of the simple equations.
class MSimpleTrigEquationsOptionsTRV : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MSimpleTrigEquationsOptionsTRV(QWidget* parent = nullptr);
    ~MSimpleTrigEquationsOptionsTRV() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // enforceOptionRules, then the samples are remade.
    void optionsChanged() override;
    // Sine back on when no function is; all solutions force Exact and
    // disable the accuracy.
    void enforceOptionRules();

    MSimpleTrigEquationsOptionsRecord record;

    QCheckBox* functionBoxes[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    QRadioButton* unitButtons[2] = {nullptr, nullptr};
    QComboBox* intervalBox = nullptr;
    QRadioButton* accuracyButtons[2] = {nullptr, nullptr};
    QCheckBox* noSolutionBox = nullptr;
    QRadioButton* outsideButtons[3] = {nullptr, nullptr, nullptr};
    QRadioButton* insideButtons[3] = {nullptr, nullptr, nullptr};
    QCheckBox* likeTermsBox = nullptr;
    QGroupBox* accuracyGroup = nullptr;

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_ratiosGroup = nullptr;
    QGroupBox* m_unitsGroup = nullptr;
    QGroupBox* m_intervalGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
