#pragma once

#include "Common/expression/MExpression.h"
#include "document/MPresetSubKind.h"
#include "document/MRecordTopic.h"
#include "generators/identities/MProductToSumIdentitiesOptions.h"

// "Product-to-Sum Identities": a product of two sines or cosines written as
// a sum or difference, a sum or difference of two sines or two cosines
// written as a product, or the exact value of such an expression at angles
// where the identities lead to special angles.
class MProductToSumIdentitiesGenerator
    : public MRecordTopic<MProductToSumOptionsRecord, MProductToSumIdentitiesOptions>
{
    M_DECLARE_SERIAL(MProductToSumIdentitiesGenerator)

public:
    static constexpr int kKindCode = 561;
    // Draws of the arguments, and rounds of one wrong answer, before the
    // question is made again.
    static constexpr int kMaxDraws = 10000;
    // The wrong-answer candidate at which sum-to-product questions start
    // offering answers with a larger coefficient.
    static constexpr int kCoefficientChangeCandidate = 100;

    MProductToSumIdentitiesGenerator();
    ~MProductToSumIdentitiesGenerator() override;

    void buildQuestion(bool variant) override;
    // Each free-response question keeps the room its own answer takes.
    int spaceTrailingFor(const MQuestion& question, int space) const override
    {
        return roomForOwnAnswer(question, space);
    }
    void updateDirections() override;
    MMathList makeWrongAnswer() override;

    // The sine of that many degrees has an exact value.
    static bool sineIsExact(double degrees);

    // --- the draw of the last question, for tests ---
    int angleUnitCode = MExpression::AngleDegrees;
    bool algebraic = false;
    MExpression variable;
    MExpression firstArgument;
    MExpression secondArgument;
    MExpression coefficient;
    int direction = 0;
    int form = 0;

    // Test hook: sets the draw and makes the question and answer from it.
    void setDrawForTest(const MProductToSumOptionsRecord& options, int unitCode, bool isAlgebraic,
                        const MExpression& first, const MExpression& second, const MExpression& k,
                        int questionDirection, int questionForm);
    MExpression questionExpression() const { return buildQuestionExpression(); }
    MExpression answerExpression() const { return buildAnswerExpression(); }

private:
    // False at the draw bound.
    bool drawArguments();
    MExpression buildQuestionExpression() const;
    MExpression buildAnswerExpression() const;
    // The arguments as the answer shows them, then s and d with d made
    // positive when asked; true when d was negated.
    bool answerArguments(MExpression& s, MExpression& d) const;

    // The options of the question being made, with the dialog's rules.
    MProductToSumOptionsRecord m_options;
    // The question is simplified in standard mode (else factored).
    bool m_standardQuestion = true;
};

M_DECLARE_PRESET_SUBKIND(MSumToProductIdentitiesGenerator, MProductToSumIdentitiesGenerator);
