// The look of the numbers does not give the answer away: in every
// trigonometry topic (and each preset sub-kind), at most 15 % of the
// multiple-choice questions have a right answer that is the only shown
// choice of its number format; where the answer shows d decimals, the wrong
// choices show d decimals too.

#include "trig_support.h"

#include "document/MExpQuestion.h"
#include "document/MGenerator.h"
#include "object/CObject.h"
#include "support/choice_format.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

namespace choice_format_test {

namespace {

// A topic by class name with some of its stored option ints changed: the
// index counts from the first field after the version and the
// multiple-choice flag (which is set). The options go through the set's own
// stored form, as a file would give them.
struct TopicCase
{
    const char* name;
    const char* className;
    std::vector<std::pair<int, qint32>> fields;
};

std::unique_ptr<MGenerator> makeSet(const TopicCase& c)
{
    const CRuntimeClass* type = CRuntimeClass::FromName(CString(c.className));
    if (!type)
        return nullptr;
    std::unique_ptr<MGenerator> made(dynamic_cast<MGenerator*>(type->CreateObject()));
    if (!made)
        return nullptr;
    QByteArray whole = storeObject(*made);
    const int options = whole.size() - made->optionBytes().size();
    auto setInt = [&whole, options](int index, qint32 value) {
        char le[4];
        qToLittleEndian(value, le);
        whole.replace(options + 4 * index, 4, QByteArray(le, 4));
    };
    setInt(1, 1);
    for (const auto& [field, value] : c.fields)
        setInt(2 + field, value);
    std::unique_ptr<MGenerator> set(dynamic_cast<MGenerator*>(type->CreateObject()));
    if (!set || !tryLoadObject(whole, *set))
        return nullptr;
    return set;
}

std::vector<TopicCase> topicCases()
{
    // Law of sines fields: size, format, complexity (1 side, 2 angle, 3
    // all), units, extra, simple name, special cases, mostly integers. Law
    // of cosines: size, format, complexity (0 side, 1 angle, 2 all), given
    // form, units, simple name, integers only. Right triangles: size,
    // format, complexity (0 angle, 1 side, 2 all), units.
    return {
        {"degrees and radians", "MDegreesAndRadiansGeneratorTRV", {}},
        {"degrees to radians", "MDegreesToRadiansGenerator", {}},
        {"radians to degrees", "MRadiansToDegreesGenerator", {}},
        {"graphs", "MGraphTrigGeneratorTRV", {}},
        {"graphs: translations", "MGraphTrigTranslationsGenerator", {}},
        {"graphs: dilations", "MGraphTrigDilationsGenerator", {}},
        {"angles", "MTrigAnglesGeneratorTRV", {}},
        {"angles: sketch", "MSketchAngleGenerator", {}},
        {"angles: reference", "MStateReferenceAngleGenerator", {}},
        {"ratios of any angle", "MTrigRatiosAnyGeneratorTRV", {}},
        {"right-triangle ratios", "MRightTriTrigRatiosGeneratorTRV", {}},
        {"right triangles: angle", "MRightTriTrigAnglesSidesGeneratorTRV", {}},
        {"right triangles: side", "MRightTriTrigAnglesSidesGeneratorTRV", {{2, 1}}},
        {"right triangles: solve", "MRightTriTrigAnglesSidesGeneratorTRV", {{2, 2}}},
        {"area", "MLawOfSinesAreaGeneratorTRV", {}},
        {"area: Heron's formula", "MHeronsFormulaGeneratorTRV", {}},
        {"law of sines: angle", "MLawOfSinesGeneratorTRV", {}},
        {"law of sines: angle, decimals", "MLawOfSinesGeneratorTRV", {{7, 0}}},
        {"law of sines: side", "MLawOfSinesGeneratorTRV", {{2, 1}}},
        {"law of sines: side, decimals", "MLawOfSinesGeneratorTRV", {{2, 1}, {7, 0}}},
        {"law of sines: solve", "MLawOfSinesGeneratorTRV", {{2, 3}}},
        // The hard preset: text, all parts, units, special cases, decimals.
        {"law of sines: hard",
         "MLawOfSinesGeneratorTRV",
         {{0, 5}, {1, 1}, {2, 3}, {3, 1}, {5, 0}, {6, 1}, {7, 0}}},
        {"law of cosines: solve", "MLawOfCosinesGeneratorTRV", {}},
        {"law of cosines: side", "MLawOfCosinesGeneratorTRV", {{2, 0}}},
        {"law of cosines: angle", "MLawOfCosinesGeneratorTRV", {{2, 1}}},
        {"law of cosines: angle, whole", "MLawOfCosinesGeneratorTRV", {{2, 1}, {6, 1}}},
    };
}

// The topics whose answers are measurements rounded to tenths.
bool answersMeasurements(const TopicCase& c)
{
    const QString name = c.className;
    return name.startsWith("MLaw") || name.startsWith("MHeron") ||
           name.startsWith("MRightTriTrigAngles");
}

// Every wrong choice that shows numbers shows each with the decimals of the
// answer's number in its place (24.1° among 30.0°, 19.0°, 28.0°; 17 ft
// among 16 ft, 14 ft, 20 ft); the count of choices compared is added up.
void expectTheAnswersDecimals(const MExpQuestion& q, int seed, int& compared)
{
    const MMathList& answer = q.choice(q.answerIndex());
    const CString format = numberFormat(answer);
    if (format.IsEmpty())
        return;
    for (int i = 0; i < q.numChoices(); ++i) {
        const CString other = numberFormat(q.choice(i));
        if (i == q.answerIndex() || other.IsEmpty())
            continue;
        EXPECT_EQ(other.toQString().toStdString(), format.toQString().toStdString())
            << seed << ": " << q.choice(i).plainText().toQString().toStdString() << " beside "
            << answer.plainText().toQString().toStdString();
        ++compared;
    }
}

} // namespace

TEST(TrigChoiceFormat, TheAnswersFormatDoesNotGiveItAway)
{
    // Enough questions for a share, and not so many that the sanitizer
    // build crawls.
    const int seeds = qBound(50, propertySeeds(), 150);
    for (const TopicCase& c : topicCases()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<MGenerator> set = makeSet(c);
        ASSERT_NE(set, nullptr);
        std::vector<std::unique_ptr<MQuestion>> made;
        std::vector<const MQuestion*> questions;
        int compared = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            made.emplace_back(set->produceQuestion());
            const auto* q = dynamic_cast<const MExpQuestion*>(made.back().get());
            ASSERT_NE(q, nullptr) << seed;
            ASSERT_EQ(q->answerFormat(), MQuestion::kMultipleChoice) << seed;
            questions.push_back(q);
            if (answersMeasurements(c))
                expectTheAnswersDecimals(*q, seed, compared);
        }
        const FormatShare share = formatShareOf(*set, questions);
        EXPECT_EQ(share.questions, seeds);
        std::printf("%-34s %5.1f %% of %d\n", c.name, 100 * share.share(), share.questions);
        EXPECT_TRUE(share.withinBound())
            << share.topic << ": " << share.alone << " of " << share.questions;
        if (answersMeasurements(c)) {
            EXPECT_GT(compared, seeds);
        }
    }
}

} // namespace choice_format_test
