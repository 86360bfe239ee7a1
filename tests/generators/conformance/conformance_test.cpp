// Every topic class either topic list names and this program registers
// passes the conformance checks, with its dialog's defaults and each preset,
// as free response and as multiple choice, over MT_CONFORMANCE_SEEDS or
// MT_PROPERTY_SEEDS seeds (50 when neither is set). A family joins the day
// it registers its classes.

#include "conformance.h"
#include "topic_shards.h"

#include "support/choice_format.h"
#include "support/registered_topics.h"

#include <QDir>
#include <QFile>
#include <QWidget>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace conformance_test {

namespace {

// A report lists this many failures and counts the rest.
constexpr size_t kFailuresShown = 25;

// MT_CONFORMANCE_SEEDS when set (this test is most of the sanitizer run, so
// CI gives it fewer seeds than the other property tests), else
// MT_PROPERTY_SEEDS, else 50.
int conformanceSeeds()
{
    for (const char* name : {"MT_CONFORMANCE_SEEDS", "MT_PROPERTY_SEEDS"}) {
        bool ok = false;
        const int seeds = qEnvironmentVariableIntValue(name, &ok);
        if (ok && seeds > 0)
            return seeds;
    }
    return 50;
}

// MT_QUESTION_LINES names a folder: each topic half writes there a file of
// its questions, one line each (support/question_line.h), so that test.sh
// can compare the questions the two builds made with the same seeds.
QString questionLinesFolder()
{
    return qEnvironmentVariable("MT_QUESTION_LINES");
}

bool writeQuestionLines(const std::string& half, const std::vector<std::string>& lines)
{
    QFile file(QDir(questionLinesFolder()).filePath(QString::fromStdString(half) + ".txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const std::string& line : lines) {
        file.write(line.data(), qint64(line.size()));
        file.write("\n", 1);
    }
    return file.flush() && file.error() == QFileDevice::NoError;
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

std::map<std::string, double> measuredCosts()
{
    return readTopicCosts(MT_CONFORMANCE_COSTS);
}

// A topic's free-response and multiple-choice runs are checked apart, so
// that the costliest topics split over two shards; each half counts for half
// the topic's measured cost.
constexpr const char* kFreeResponseHalf = "_FreeResponse";
constexpr const char* kMultipleChoiceHalf = "_MultipleChoice";

std::vector<std::string> topicHalves(const std::vector<std::string>& topics)
{
    std::vector<std::string> halves;
    for (const std::string& topic : topics) {
        halves.push_back(topic + kFreeResponseHalf);
        halves.push_back(topic + kMultipleChoiceHalf);
    }
    return halves;
}

std::map<std::string, double> halfCosts(const std::map<std::string, double>& topicCosts)
{
    std::map<std::string, double> costs;
    for (const auto& entry : topicCosts) {
        costs[entry.first + kFreeResponseHalf] = entry.second / 2;
        costs[entry.first + kMultipleChoiceHalf] = entry.second / 2;
    }
    return costs;
}

std::vector<std::string> halvesOfThisShard()
{
    const ShardChoice choice = shardChoiceFromEnvironment();
    return topicsOfShard(topicHalves(registeredTopicClasses()), halfCosts(measuredCosts()),
                         choice.count, choice.index);
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(ConformanceTopics, EveryFamilyRegistersItsClasses)
{
    SKIP_UNLESS_FIRST_SHARD();
    // The walk below would pass vacuously if the topics were not linked in.
    EXPECT_GE(registeredTopicClasses().size(), 9u);
}

TEST(ConformanceTopics, EveryTopicIsCheckedInExactlyOneShard)
{
    SKIP_UNLESS_FIRST_SHARD();
    const std::vector<std::string> topics = topicHalves(registeredTopicClasses());
    const std::map<std::string, double> costs = halfCosts(measuredCosts());
    EXPECT_FALSE(costs.empty()) << "the measured costs were not found at " << MT_CONFORMANCE_COSTS;
    for (int count : {1, 2, 7, 24, 200}) {
        std::map<std::string, int> seen;
        for (int index = 0; index < count; ++index) {
            for (const std::string& topic : topicsOfShard(topics, costs, count, index))
                ++seen[topic];
            EXPECT_EQ(topicsOfShard(topics, costs, count, index),
                      topicsOfShard(topics, costs, count, index));
        }
        EXPECT_EQ(seen.size(), topics.size()) << count << " shards";
        for (const auto& entry : seen)
            EXPECT_EQ(entry.second, 1) << entry.first << " in " << count << " shards";
    }
}

TEST(ConformanceTopics, ShardsShareTheWorkByCost)
{
    SKIP_UNLESS_FIRST_SHARD();
    // Heaviest first to the lightest shard; a topic without a cost counts as
    // the middling one (here 2), and equal loads go to the first shard.
    const std::vector<std::string> topics{"a", "b", "c", "d", "e", "unmeasured"};
    const std::map<std::string, double> costs{{"a", 10}, {"b", 9}, {"c", 2}, {"d", 1}, {"e", 1}};
    EXPECT_EQ(topicsOfShard(topics, costs, 2, 0),
              (std::vector<std::string>{"a", "e", "unmeasured"}));
    EXPECT_EQ(topicsOfShard(topics, costs, 2, 1), (std::vector<std::string>{"b", "c", "d"}));
    // More shards than topics leaves some empty; one shard holds everything.
    EXPECT_TRUE(topicsOfShard(topics, costs, 9, 8).empty());
    EXPECT_EQ(topicsOfShard(topics, {}, 1, 0), topics);
}

TEST_P(Conformance, TopicMeetsTheChecks)
{
    const std::string half = GetParam();
    const bool multipleChoiceHalf = endsWith(half, kMultipleChoiceHalf);
    const std::string className = half.substr(
        0, half.size() - std::strlen(multipleChoiceHalf ? kMultipleChoiceHalf : kFreeResponseHalf));
    const int seeds = conformanceSeeds();
    std::vector<std::string> failures;
    std::vector<std::string> choiceFailures;
    std::vector<ConformanceFormula> formulas;
    std::vector<std::string> questionLines;
    const bool keepLines = !questionLinesFolder().isEmpty();
    int multipleChoice = 0;
    int alone = 0;
    int aloneInWords = 0;
    OddChoiceTally oddChoices;
    int cases = 0;
    const bool mc = multipleChoiceHalf;
    for (int preset = 0; preset < 4; ++preset) {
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
        const ConformanceCase c{className, preset, effective, keepLines};
        ConformanceResult result = checkTopic(
            c, seeds, [&] { return makeTopicSet(className, preset, mc); });
        failures.insert(failures.end(), result.failures.begin(), result.failures.end());
        choiceFailures.insert(choiceFailures.end(), result.choiceFailures.begin(),
                              result.choiceFailures.end());
        formulas.insert(formulas.end(), result.formulas.begin(), result.formulas.end());
        questionLines.insert(questionLines.end(), result.questionLines.begin(),
                             result.questionLines.end());
        if (mc) {
            multipleChoice += result.questions;
            alone += result.answerAloneInFormat;
            aloneInWords += result.answerAloneInWords;
            oddChoices.add(result.oddChoices);
        }
    }
    ASSERT_GT(cases, 0);
    if (keepLines) {
        EXPECT_TRUE(writeQuestionLines(half, questionLines))
            << "the questions could not be written to " << questionLinesFolder().toStdString();
    }
    EXPECT_TRUE(failures.empty()) << failures.size() << " failures:" << report(failures);
    if (multipleChoice > 0 && double(aloneInWords) / multipleChoice > kMostAloneShare)
        choiceFailures.push_back(className + ": " + std::to_string(aloneInWords) + " of " +
                                 std::to_string(multipleChoice) +
                                 " multiple-choice questions word the answer alone as it is");
    EXPECT_TRUE(choiceFailures.empty())
        << choiceFailures.size() << " choice failures:" << report(choiceFailures);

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
    if (multipleChoice > 0) {
        std::printf("%s: answer the odd one out: %s\n", className.c_str(),
                    oddChoices.summary().c_str());
        const std::vector<std::string> odd = oddChoices.failures(className);
        EXPECT_TRUE(odd.empty()) << odd.size() << " features:" << report(odd);
    }
}

TEST_P(Conformance, DialogKeysAreDistinct)
{
    // One dialog a class: the free-response half looks.
    const std::string half = GetParam();
    if (!endsWith(half, kFreeResponseHalf))
        return;
    const std::string className = half.substr(0, half.size() - std::strlen(kFreeResponseHalf));
    const auto set = makeTopicSet(className, 0, false);
    const QWidget* dialog = set ? set->options() : nullptr;
    if (!dialog)
        return;
    EXPECT_TRUE(sharedMnemonics(*dialog).empty())
        << className << ":" << report(sharedMnemonics(*dialog));
    // The frame's own controls each answer to a letter.
    const std::vector<std::string> missing = controlsWithoutMnemonic(
        *dialog, {"presetsGroup", "easy", "medium", "hard", "typeGroup", "freeResponse",
                  "multipleChoice"});
    EXPECT_TRUE(missing.empty()) << className << ":" << report(missing);
}

std::string testName(const ::testing::TestParamInfo<std::string>& info)
{
    return info.param;
}

INSTANTIATE_TEST_SUITE_P(RegisteredTopics, Conformance, ::testing::ValuesIn(halvesOfThisShard()),
                         testName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Conformance);

} // namespace

} // namespace conformance_test
