#pragma once

#include "document/MOptionsRecord.h"
#include "document/widgets/MQueryOptions.h"

#include <QtGlobal>

class QCheckBox;
class QGroupBox;
class QRadioButton;

// The options of "Mathematical induction" after the multiple-choice flag
// (always free response): which steps the answer shows, then the kind of
// statement.
struct MInductionOptionsRecord
{
    static constexpr qint32 kVersion = 1;

    enum Statement
    {
        kSummation = 0,
        kDivisibility = 1,
        kInequality = 2,
    };

    bool writeAnchorStep = false;
    bool writeHypothesis = false;
    bool writeInductiveStep = false;
    bool writeProof = true;
    int statementType = kSummation;

    template <class F> void forEachField(F&& visit)
    {
        visit(writeAnchorStep);
        visit(writeHypothesis);
        visit(writeInductiveStep);
        visit(writeProof);
        visit(statementType);
    }
    // A kind the dialog cannot show takes the default; the whole proof
    // excludes the single steps, and with nothing to write the anchor step
    // is written.
    void normalise();
    bool operator==(const MInductionOptionsRecord& other) const
    {
        return writeAnchorStep == other.writeAnchorStep &&
               writeHypothesis == other.writeHypothesis &&
               writeInductiveStep == other.writeInductiveStep && writeProof == other.writeProof &&
               statementType == other.statementType;
    }
};

// The options dialog of "Mathematical induction". Its presets change
// nothing, and the question type is not offered: proofs are free response.
class MInductionOptions : public MStandardQueryOptions
{
    Q_OBJECT

public:
    explicit MInductionOptions(QWidget* parent = nullptr);
    ~MInductionOptions() override;

    void DoDataExchange(MDataExchange* dx) override;

    MInductionOptionsRecord record;

    QGroupBox* optionsGroup = nullptr;
    QRadioButton* statementButtons[3] = {nullptr, nullptr, nullptr};
    QGroupBox* complexityGroup = nullptr;
    QCheckBox* anchorBox = nullptr;
    QCheckBox* hypothesisBox = nullptr;
    QCheckBox* stepBox = nullptr;
    QCheckBox* proofBox = nullptr;

public slots:
    void optionsChanged() override;

private:
    void retranslateUi();
};
