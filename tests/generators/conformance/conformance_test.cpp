// Every topic class either topic list names and this program registers
// passes the conformance checks, with its dialog's defaults and each preset,
// as free response and as multiple choice, over MT_PROPERTY_SEEDS seeds
// (50 when unset). A family joins the day it registers its classes.

#include "conformance.h"

#include "support/choice_format.h"
#include "support/registered_topics.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// A report lists this many failures and counts the rest.
constexpr size_t kFailuresShown = 25;

int conformanceSeeds()
{
    bool ok = false;
    const int seeds = qEnvironmentVariableIntValue("MT_PROPERTY_SEEDS", &ok);
    return ok && seeds > 0 ? seeds : 50;
}

bool inCiRun()
{
    return qgetenv("CI") == "true";
}

std::string report(const std::vector<std::string>& failures)
{
    std::string text;
    for (size_t i = 0; i < failures.size() && i < kFailuresShown; ++i)
        text += "\n  " + failures[i];
    if (failures.size() > kFailuresShown)
        text += "\n  ... and " + std::to_string(failures.size() - kFailuresShown) + " more";
    return text;
}

class Conformance : public ::testing::TestWithParam<std::string>
{
};

TEST(ConformanceTopics, EveryFamilyRegistersItsClasses)
{
    // The walk below would pass vacuously if the topics were not linked in.
    EXPECT_GE(registeredTopicClasses().size(), 9u);
}

TEST_P(Conformance, TopicMeetsTheChecks)
{
    const std::string className = GetParam();
    const int seeds = conformanceSeeds();
    std::vector<std::string> failures;
    std::vector<ConformanceFormula> formulas;
    int multipleChoice = 0;
    int alone = 0;
    int cases = 0;
    for (int preset = 0; preset < 4; ++preset) {
        for (bool mc : {false, true}) {
            // A class without a dialog has only its defaults.
            if (preset > 0 && !makeTopicSet(className, preset, mc))
                continue;
            ++cases;
            // A preset whose dialog allows free response only (a proof) is
            // checked as the set was made.
            bool effective = mc;
            if (mc) {
                const auto probe = makeTopicSet(className, preset, mc);
                if (const auto* standard = probe ? qobject_cast<const MStandardQueryOptions*>(
                                                       probe->options())
                                                 : nullptr)
                    effective = standard->answerFormatIndex != 0;
            }
            const ConformanceCase c{className, preset, effective};
            ConformanceResult result = checkTopic(
                c, seeds, [&] { return makeTopicSet(className, preset, mc); });
            failures.insert(failures.end(), result.failures.begin(), result.failures.end());
            formulas.insert(formulas.end(), result.formulas.begin(), result.formulas.end());
            if (mc) {
                multipleChoice += result.questions;
                alone += result.answerAloneInFormat;
            }
        }
    }
    ASSERT_GT(cases, 0);
    EXPECT_TRUE(failures.empty()) << failures.size() << " failures:" << report(failures);

    std::string unavailable;
    const std::vector<std::string> refused = formulasTeXRefuses(formulas, unavailable);
    if (!unavailable.empty()) {
        if (inCiRun())
            ADD_FAILURE() << "the LaTeX could not be checked: " << unavailable;
    } else {
        EXPECT_TRUE(refused.empty()) << refused.size() << " of " << formulas.size()
                                     << " formulas:" << report(refused);
    }

    const double share = multipleChoice > 0 ? double(alone) / multipleChoice : 0.0;
    std::printf("%s: %d multiple-choice questions, %.1f %% with the answer alone in its format, "
                "%zu formulas\n",
                className.c_str(), multipleChoice, 100 * share, formulas.size());
    RecordProperty("answer_alone_in_format_percent", std::to_string(100 * share));
    EXPECT_LE(share, kMostAloneShare)
        << className << ": " << alone << " of " << multipleChoice
        << " multiple-choice questions have the only answer written in its number format";
}

std::string testName(const ::testing::TestParamInfo<std::string>& info)
{
    return info.param;
}

INSTANTIATE_TEST_SUITE_P(RegisteredTopics, Conformance,
                         ::testing::ValuesIn(registeredTopicClasses()), testName);

} // namespace
