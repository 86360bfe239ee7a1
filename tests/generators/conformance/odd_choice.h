#pragma once

// Whether a multiple-choice question lets a student who knows none of the
// mathematics pick the answer because it is the one choice that looks
// unlike all the others: the only two-line choice, the only one with a
// radical, the only one using all the question's letters, the only whole
// number among decimals. Wrong choices are the mistakes a student makes on
// the question, so they look like its answer.
//
// Each shown choice has visible features (ChoiceLook). Where in one feature
// a single choice differs from all the others and those agree among
// themselves, the choices split one against the rest; the answer is the odd
// one when it is that single choice. A sound topic's answer is the odd one
// about as often as chance makes it, one split in the number of choices;
// OddChoiceTally counts the splits per feature over a topic's questions and
// says when the answer's share is well above chance (see the rule in
// odd_choice.cpp).
//
// The number formats (how many decimals each choice shows) and the words
// around the math have their own checks (support/choice_format.h,
// ConformanceResult::answerAloneInWords); this one looks at what the math
// shows.

#include <QByteArray>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class MExpQuestion;
class MMathList;

enum class LookFeature
{
    Lines,     // the number of lines (vertical lists, line breaks)
    Letters,   // the set of variables shown
    Radical,   // a root sign
    Fraction,  // a fraction bar or a fractional number
    Decimal,   // a number with digits after the point
    Whole,     // every number shown is whole, and nothing but numbers and letters
    Negative,  // the first value shown has a leading minus
    Imaginary, // the imaginary unit
    Pi,        // pi
    Degrees,   // the degree sign
};
constexpr int kLookFeatures = 10;

// The feature's name for reports ("lines", "radical", ...).
const char* lookFeatureName(LookFeature feature);

// What a student sees in a choice.
struct ChoiceLook
{
    // Text alone of words and sentence marks, without a number, a bracket
    // or a math sign ("Hyperbola", "Mutually exclusive", "Does not
    // exist."): a choice in words, compared with no other.
    bool words = false;
    int lines = 1;
    // The variables, sorted, each once.
    QByteArray letters;
    std::array<bool, kLookFeatures> flags{};

    bool has(LookFeature f) const { return flags[size_t(f)]; }
    // Whether two choices look alike in the feature.
    bool sameIn(LookFeature f, const ChoiceLook& other) const;
};

ChoiceLook lookOf(const MMathList& choice);

// The choice among `looks` that alone differs in the feature from all the
// others, which agree among themselves; -1 when there is none (all alike,
// or a split of another shape). Fewer than three choices never split.
int oddOneIn(const std::vector<ChoiceLook>& looks, LookFeature feature);

// A topic's counts for one feature.
struct OddFeatureCount
{
    LookFeature feature = LookFeature::Lines;
    // Questions whose compared choices differ in the feature at all.
    int differ = 0;
    // Questions whose choices split one against the rest, and those where the
    // single choice is the answer.
    int splits = 0;
    int answerOdd = 0;
    // The answers expected to be the odd one by chance: the sum of
    // 1 / (choices compared) over the splits.
    double expected = 0;
    // The chance that a sound topic's answer is the odd one in answerOdd or
    // more of the splits.
    double tail = 1;
    bool tooOften = false;
    // A few questions whose answer was the odd one, for the report.
    std::vector<std::string> examples;

    double share() const { return splits > 0 ? double(answerOdd) / splits : 0.0; }
    double chanceShare() const { return splits > 0 ? expected / splits : 0.0; }
};

// The splits of a topic's multiple-choice questions. A question seen again
// (the same text and choices, as two presets with equal options make) counts
// once.
class OddChoiceTally
{
public:
    // `where` names the question in reports.
    void count(const MExpQuestion& q, const std::string& where);
    void add(const OddChoiceTally& other);

    // Per feature, in the order of LookFeature.
    std::vector<OddFeatureCount> counts() const;
    // One line of the features with a split: "decimal 9/9 (chance 1.8), ...".
    std::string summary() const;
    // A failure for each feature whose answer is the odd one too often.
    std::vector<std::string> failures(const std::string& topic) const;

    // One question's result, as count() records it.
    struct Question
    {
        size_t digest = 0;
        std::string where;
        // Choices compared (those not in words alone).
        int compared = 0;
        // Bit f: the choices differ in feature f / split one against the
        // rest / the single choice is the answer.
        unsigned differ = 0;
        unsigned split = 0;
        unsigned answerOdd = 0;
    };
    void record(const Question& q) { m_questions.push_back(q); }

private:
    std::vector<Question> m_questions;
};

// The chance that a sum of independent draws, each 1 with its probability in
// `chances`, reaches at least `atLeast`.
double chanceOfAtLeast(const std::vector<double>& chances, int atLeast);

// The rule that flags a topic: its answer is the odd one more than twice as
// often as chance makes it, and chance alone makes that many or more with
// less than kOddChoiceChance.
constexpr double kOddChoiceChance = 1e-6;
bool oddTooOften(const std::vector<double>& chances, int answerOdd);
