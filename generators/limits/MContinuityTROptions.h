#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"
#include "object/CString.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

// The options of "Continuity" after the question type (the multiple-choice
// flag).
struct MContinuityTROptionsRecord
{
    static constexpr qint32 kVersion = 2;
    static constexpr int kAtPoints = 0;
    static constexpr int kClassify = 1;
    static constexpr int kIntervals = 2;

    // No control sets it; kept as stored.
    int m_nSpare = 0;
    // No control either; every preset writes "5".
    CString m_strRange = CString("5");
    int m_bHalfValues = 0;
    int m_bBlankGraph = 0;
    int m_nComplexity = kAtPoints;
    int m_bOscillating = 0;
    int m_bRemovable = 1;
    int m_bJump = 1;
    int m_bEssential = 0;
    int m_bStep = 0;
    int m_bInfinite = 1;
    int m_bPoint = 0;
    int m_bTrickyContinuous = 1;
    int m_bClearlyContinuous = 1;
    int m_bFunctionGraph = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(m_nSpare);
        visit(m_strRange);
        visit(m_bHalfValues);
        visit(m_bBlankGraph);
        visit(m_nComplexity);
        visit(m_bOscillating);
        visit(m_bRemovable);
        visit(m_bJump);
        visit(m_bEssential);
        visit(m_bStep);
        visit(m_bInfinite);
        visit(m_bPoint);
        visit(m_bTrickyContinuous);
        visit(m_bClearlyContinuous);
        visit(m_bFunctionGraph, MFromVersion{2});
    }
    // Sets of the first version had one graph flag for both graphs.
    void upgradeFrom(qint32 storedVersion);
    // Check boxes 0 or 1, the complexity one of the three, some kind of
    // discontinuity named (Jump), no function graph without the blank one,
    // and no oscillating kind (nothing builds such a function). The range
    // text stays as it is but "2", which reads as "3".
    void normalise();
    // Whether any kind of discontinuity is named.
    bool anyKind() const;
    bool operator==(const MContinuityTROptionsRecord& other) const;
};

// The options dialog of "Continuity": the discontinuity names in two
// columns (the two names of one kind are never checked together), the
// kinds of continuous functions, the graphs and the complexity.
class MContinuityTROptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MContinuityTROptions(QWidget* parent = nullptr);
    ~MContinuityTROptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MContinuityTROptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QGroupBox* complexityGroup = nullptr;
    QLabel* discontinuitiesLabel = nullptr;
    QLabel* alternateLabel = nullptr;
    QLabel* alsoLabel = nullptr;
    QCheckBox* infiniteBox = nullptr;
    QCheckBox* jumpBox = nullptr;
    QCheckBox* removableBox = nullptr;
    QCheckBox* essentialBox = nullptr;
    QCheckBox* stepBox = nullptr;
    QCheckBox* pointBox = nullptr;
    QCheckBox* clearlyBox = nullptr;
    QCheckBox* trickyBox = nullptr;
    QCheckBox* blankGraphBox = nullptr;
    QCheckBox* functionGraphBox = nullptr;
    QRadioButton* complexityButtons[3] = {};

public slots:
    void onLeftOneSelected();
    void onRightOneSelected();
    void optionsChanged() override;
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;

private:
    void retranslateUi();
    void applyPreset(int complexity);
};
