#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QButtonGroup;
class QCheckBox;
class QRadioButton;

// The options of "With permutations and combinations" after the
// multiple-choice flag.
struct MCombinatoricsProbabilityTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;
    // The problem kinds the dialog offers; the last is "Any".
    static constexpr int kKindCount = 8;
    static constexpr int kAnyKind = 7;

    // 0 one correct selection, 1 and 2 fair trials (exactly, at least or at
    // most), 3 and 4 selecting of a type, 5 and 6 unfair trials, 7 any.
    qint32 problemKind = 0;
    // Choices show the exact fraction before the percentage.
    qint32 showExactAnswer = 0;

    template <class F> void forEachField(F&& visit)
    {
        visit(problemKind);
        visit(showExactAnswer);
    }
    // The dialog offers kinds 0 to 7 only; a stored kind outside them has no
    // family of problems and reads as the first kind.
    void normalise();
    bool operator==(const MCombinatoricsProbabilityTRVOptionsRecord& other) const
    {
        return problemKind == other.problemKind && showExactAnswer == other.showExactAnswer;
    }
};

// The options dialog of "With permutations and combinations".
class MCombinatoricsProbabilityTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MCombinatoricsProbabilityTRVOptions(QWidget* parent = nullptr);
    ~MCombinatoricsProbabilityTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MCombinatoricsProbabilityTRVOptionsRecord record;

    QCheckBox* exactAnswer = nullptr;
    QButtonGroup* kindButtons = nullptr;
    QRadioButton* kindRadios[MCombinatoricsProbabilityTRVOptionsRecord::kKindCount] = {};

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
};
