#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// The options of "The Remainder Theorem and bounds of real zeros" after the
// multiple-choice flag, in stored order.
struct MRemainderTheoremTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kEvaluate = 0;
    static constexpr int kFindRemainder = 1;
    static constexpr int kBoundTest = 2;
    static constexpr int kInterval = 3;

    bool m_bDividendDegree2 = false;
    bool m_bDividendDegree3 = true;
    bool m_bDividendDegree4 = true;
    bool m_bDividendDegree5 = false;
    bool m_bDividendDegree6 = false;
    bool m_bDividendDegree7 = false;
    bool m_bDividendNoMissingPowers = false;
    bool m_bAllStandardForm = true;
    bool m_bAllowZero = false;
    // The slider index of the size of numbers (divisionNumberSize).
    int m_nNumberRange = 3;
    int m_nComplexity = kFindRemainder;

    template <class F> void forEachField(F&& visit)
    {
        visit(m_bDividendDegree2);
        visit(m_bDividendDegree3);
        visit(m_bDividendDegree4);
        visit(m_bDividendDegree5);
        visit(m_bDividendDegree6);
        visit(m_bDividendDegree7);
        visit(m_bDividendNoMissingPowers);
        visit(m_bAllStandardForm);
        visit(m_bAllowZero);
        visit(m_nNumberRange);
        visit(m_nComplexity);
    }

    // The flag of degree 2 to 7.
    bool& degree(int d);
    bool degree(int d) const;

    // Values the dialog cannot show take their defaults (a complexity of 0
    // to 3, a slider index of 0 to 10), and some degree is on.
    void normalise();
    // Degree 2 when no degree is on; true when it changed.
    bool applyDegreeRule();

    bool operator==(const MRemainderTheoremTRVOptionsRecord& other) const;
};

// The options dialog of "The Remainder Theorem and bounds of real zeros".
class MRemainderTheoremTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MRemainderTheoremTRVOptions(QWidget* parent = nullptr);
    ~MRemainderTheoremTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

    MRemainderTheoremTRVOptionsRecord record;

    QLabel* rangeLabel = nullptr;
    QSlider* numRange = nullptr;
    QCheckBox* degreeBoxes[6] = {};
    QCheckBox* dividendNoMissingPowersBox = nullptr;
    QCheckBox* allStandardFormBox = nullptr;
    QCheckBox* allowZeroBox = nullptr;
    QRadioButton* complexityButtons[4] = {};

public slots:
    // The size label, a degree kept on, then new samples.
    void optionsChanged() override;

private:
    void retranslateUi();

    QGroupBox* m_optionsGroup = nullptr;
    QLabel* m_sizeCaption = nullptr;
    QGroupBox* m_degreeGroup = nullptr;
    QGroupBox* m_complexityGroup = nullptr;
};
