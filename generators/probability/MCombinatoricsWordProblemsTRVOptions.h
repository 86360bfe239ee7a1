#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QRadioButton;

// The options of "Permutations vs combinations" after the multiple-choice
// flag.
struct MCombinatoricsWordProblemsTRVOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    // 0 state the kind, 1 state the kind and solve, 2 solve.
    qint32 complexity = 1;
    // 0 permutations, 1 combinations, 2 both.
    qint32 type = 2;

    template <class F> void forEachField(F&& visit)
    {
        visit(complexity);
        visit(type);
    }
    // Values outside the dialog's radio groups read as its defaults.
    void normalise();
    bool operator==(const MCombinatoricsWordProblemsTRVOptionsRecord& other) const
    {
        return complexity == other.complexity && type == other.type;
    }
};

// The options dialog of "Permutations vs combinations".
class MCombinatoricsWordProblemsTRVOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MCombinatoricsWordProblemsTRVOptions(QWidget* parent = nullptr);
    ~MCombinatoricsWordProblemsTRVOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MCombinatoricsWordProblemsTRVOptionsRecord record;

    QRadioButton* typeRadios[3] = {};
    QRadioButton* complexityRadios[3] = {};

public slots:
    void setEasyOptions() override;
    void setMediumOptions() override;
    void setHardOptions() override;
};
