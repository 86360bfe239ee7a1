#pragma once

#include "document/MRecordTopic.h"
#include "generators/matrices/MCramersRuleTRVOptions.h"
#include "generators/matrices/MLinearSystem.h"

// "Cramer's Rule": a random system of two or three linear equations to
// solve; the answer is the ordered pair or triple, the value of x alone, or
// a text when the system has no unique solution.
class MCramersRuleTRVGenerator
    : public MRecordTopic<MCramersRuleOptionsRecord, MCramersRuleTRVOptions>
{
    M_DECLARE_SERIAL(MCramersRuleTRVGenerator)

public:
    static constexpr int kKindCode = 582;
    // Coefficient draws per system before the whole system is drawn again.
    static constexpr int kMaxCoefficientDraws = 1000;

    MCramersRuleTRVGenerator();
    ~MCramersRuleTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The verdict on a singular system, from the row-echelon form of its
    // augmented matrix: "No solution." when some row has only zero
    // coefficients and a nonzero constant, else "Infinitely many solutions".
    static const char* singularVerdict(const MMatrix& augmented);

    const MLinearSystem& system() const { return m_system; }

private:
    bool revealsX(const MCramersRuleOptionsRecord& options) const;
    MMathList solutionAnswer(const MCramersRuleOptionsRecord& options) const;
    MMathList makeAnswer(const MCramersRuleOptionsRecord& options) const;

    MLinearSystem m_system;
};
