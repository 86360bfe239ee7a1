#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Sum and Difference Identities" after the multiple-choice
// flag, visited in the order the file stores them.
struct MSumDifferenceOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // Units.
    static constexpr int kDegrees = 0;
    static constexpr int kRadians = 1;
    static constexpr int kEither = 2;
    // Question kinds.
    static constexpr int kNumericAngle = 0;
    static constexpr int kNumericExpression = 1;
    static constexpr int kSimplify = 2;
    static constexpr int kTrigToAlgebra = 3;
    static constexpr int kVerify = 4;

    bool sine = true;
    bool cosine = true;
    bool tangent = true;
    int units = kEither;
    int complexity = kSimplify;

    template <class F> void forEachField(F&& visit)
    {
        visit(sine);
        visit(cosine);
        visit(tangent);
        visit(units);
        visit(complexity);
    }
    // Indexes outside their groups take their defaults; with no function
    // on, sine is.
    void normalise();
    bool operator==(const MSumDifferenceOptionsRecord& other) const
    {
        return sine == other.sine && cosine == other.cosine && tangent == other.tangent &&
               units == other.units && complexity == other.complexity;
    }
};

// The options dialog of "Sum and Difference Identities": units, the
// functions asked, and the kind of question.
class MSumDifferenceIdentitiesTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MSumDifferenceIdentitiesTRVOptions(QWidget* parent = nullptr);
    ~MSumDifferenceIdentitiesTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    // Sine comes back on when every function is off; the kinds without
    // angles take no units. Then the samples are made again.
    void optionsChanged() override;

    MSumDifferenceOptionsRecord record;

    QCheckBox* functionBoxes[3] = {nullptr, nullptr, nullptr};
    QRadioButton* unitButtons[3] = {nullptr, nullptr, nullptr};
    QRadioButton* complexityButtons[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    QGroupBox* unitsGroup = nullptr;

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QGroupBox* m_functionsGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
