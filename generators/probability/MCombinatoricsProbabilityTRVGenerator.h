#pragma once

#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "document/MRecordTopic.h"
#include "generators/probability/MCombinatoricsProbabilityTRVOptions.h"
#include "generators/probability/StoryTemplate.h"
#include "object/CString.h"

#include <vector>

// "With permutations and combinations": short word problems whose answer is
// a probability found by counting (one correct ordered or unordered
// selection, items of one type taken without replacement, successes in fair
// or unfair trials), shown as a percentage. Wrong answers are probabilities
// of the same kind drawn afresh.
class MCombinatoricsProbabilityTRVGenerator
    : public MRecordTopic<MCombinatoricsProbabilityTRVOptionsRecord,
                          MCombinatoricsProbabilityTRVOptions>
{
    M_DECLARE_SERIAL(MCombinatoricsProbabilityTRVGenerator)

public:
    static constexpr int kKindCode = 567;
    // The trailing space a new set gives its questions.
    static constexpr int kSpaceTrailing = 1000;

    // The families of problems; the signature's second integer is the tag
    // (the fair and the unfair trials share tag 3).
    enum Family
    {
        Ordered,
        Unordered,
        TypeSelection,
        FairTrial,
        UnfairTrial,
        FamilyCount
    };
    // Modes of the type and trial families.
    enum Mode
    {
        Exactly,
        AtLeast,
        AtMost
    };

    // A built problem: its text, exact probability and signature; `valid`
    // is false when the text could not be filled or a count left the int
    // range (the question is made anew then).
    struct Problem
    {
        CString text;
        MExpression answer;
        int signature[6] = {0, 0, 0, 0, 0, 0};
        bool valid = false;
    };

    MCombinatoricsProbabilityTRVGenerator();
    ~MCombinatoricsProbabilityTRVGenerator() override;

    void buildQuestion(bool variant) override;
    void updateDirections() override;
    // A probability of the question's kind drawn afresh, as a value choice.
    MMathList makeWrongAnswer() override;

    // The probability as a choice: the percentage rounded to thousandths and
    // "%"; with showExact the exact value first, then "=" or "≈".
    static MMathList valueChoice(const MExpression& value, bool showExact);
    // A fresh probability of the kind (0 to 6) with its own numbers.
    static MExpression makeWrongValue(int kind);

    // The scenario builders, one per family.
    static Problem orderedSelectionProblem();
    static Problem unorderedSelectionProblem();
    static Problem typeSelectionProblem(int mode);
    static Problem fairTrialProblem(int mode);
    static Problem binomialTrialProblem(int mode);

    // The catalogue's templates: the number of scenarios of a family, and
    // the template of a scenario (1 up) and variant (0, or 1 for the
    // scenarios told two ways); null past the end.
    static int scenarioCount(int family);
    static const char* scenarioTemplate(int family, int scenario, int variant = 0);

    using Fill = StoryFill;
    // The template with its placeholders filled in order and "%%" as "%";
    // false when the fills do not match the placeholders in number or kind.
    static bool fillTemplate(const char* format, const std::vector<Fill>& fills, CString& out)
    {
        return fillStoryTemplate(format, fills, out);
    }

    // The last build: its kind (0 to 6, "Any" resolved) and exact answer.
    int lastKind() const { return m_kind; }
    const MExpression& exactAnswer() const { return m_answer; }

private:
    int m_kind = 0;
    MExpression m_answer;
};
