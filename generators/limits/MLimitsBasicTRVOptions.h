#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"
#include "object/CString.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;

// The options of "Limits by direct evaluation" after the question type (the
// multiple-choice flag).
struct MLimitsBasicTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    static constexpr int kKindCount = 6;

    // No control sets it; kept as stored.
    int m_nSpare = 0;
    // No control either; every preset writes "5".
    CString m_strRange = CString("5");
    int m_bHalfValues = 0;
    int m_bBlankGraph = 0;
    int m_bConstant = 1;
    int m_bLinear = 1;
    int m_bPolynomial = 0;
    int m_bRadical = 0;
    int m_bRational = 0;
    int m_bTrig = 0;
    int m_bFunctionGraph = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(m_nSpare);
        visit(m_strRange);
        visit(m_bHalfValues);
        visit(m_bBlankGraph);
        visit(m_bConstant);
        visit(m_bLinear);
        visit(m_bPolynomial);
        visit(m_bRadical);
        visit(m_bRational);
        visit(m_bTrig);
        visit(m_bFunctionGraph);
    }
    // Check boxes 0 or 1, some kind (the dialog's "Quadratic or cubic"), no
    // function graph without the blank one. The range text stays as it is.
    void normalise();
    bool anyKind() const;
    bool operator==(const MLimitsBasicTRVOptionsRecord& other) const;
};

// The options dialog of "Limits by direct evaluation": the two graphs and
// the six kinds of functions.
class MLimitsBasicTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MLimitsBasicTRVOptions(QWidget* parent = nullptr);
    ~MLimitsBasicTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MLimitsBasicTRVOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QCheckBox* blankGraphBox = nullptr;
    QCheckBox* functionGraphBox = nullptr;
    // Constant, linear, quadratic or cubic, radical, rational,
    // trigonometric.
    QCheckBox* kindBoxes[MLimitsBasicTRVOptionsRecord::kKindCount] = {};

public slots:
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void retranslateUi();
    void validateOptions();
    void applyPreset(const int (&kinds)[MLimitsBasicTRVOptionsRecord::kKindCount]);
};
