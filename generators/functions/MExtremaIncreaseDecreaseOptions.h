#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The options of "Extrema, intervals of increase and decrease" after the
// multiple-choice flag.
struct MExtremaIncreaseDecreaseOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // What the question shows.
    static constexpr int kGivenGraph = 0;
    static constexpr int kGivenEquation = 1;
    static constexpr int kGivenBoth = 2;
    // What is asked.
    static constexpr int kFindExtrema = 0;
    static constexpr int kFindIntervals = 1;
    static constexpr int kFindBoth = 2;

    // 0 "y =", 1 "f(x) =", 2 either, per question.
    int m_nNotation = 0;
    int m_bAllHaveExtrema = 1;
    // Relative and absolute extrema told apart.
    int m_bDifferentiateExtrema = 0;
    int m_nGiven = kGivenGraph;
    int m_nFind = kFindExtrema;

    template <class F> void forEachField(F&& visit)
    {
        visit(m_nNotation);
        visit(m_bAllHaveExtrema);
        visit(m_bDifferentiateExtrema);
        visit(m_nGiven);
        visit(m_nFind);
    }
    // An index the radio groups do not have takes the default (what is
    // given outside the three would show an empty question); check boxes
    // are 0 or 1.
    void normalise();
    bool operator==(const MExtremaIncreaseDecreaseOptionsRecord& other) const;
};

// The options dialog of "Extrema, intervals of increase and decrease": the
// notation, whether every problem has extrema, whether relative and
// absolute extrema are told apart, what is given and what is asked.
class MExtremaIncreaseDecreaseOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MExtremaIncreaseDecreaseOptions(QWidget* parent = nullptr);
    ~MExtremaIncreaseDecreaseOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MExtremaIncreaseDecreaseOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QLabel* notationLabel = nullptr;
    QRadioButton* notationButtons[3] = {};
    QCheckBox* allHaveExtremaBox = nullptr;
    QCheckBox* differentiateBox = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QRadioButton* givenButtons[3] = {};
    QRadioButton* findButtons[3] = {};

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
    void optionsChanged() override;

private:
    void retranslateUi();
};
