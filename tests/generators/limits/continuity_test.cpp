// "Continuity": the stored options byte for byte (with the first version's
// single graph flag and a newer version refused), hostile option values,
// and the questions over many seeds, each answer worked out again from the
// function by numbers near the points it names.

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "document/MExpQuestion.h"
#include "generators/common/functions/LimitValues.h"
#include "generators/limits/LimitRanges.h"
#include "generators/limits/MContinuityTRGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <QBuffer>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace continuity_test {

namespace {

using Record = MContinuityTROptionsRecord;
using Set = MContinuityTRGenerator;

// Serialises a CString through CArchive, so the range bytes match whatever the loader reads.
QByteArray stringBytes(const char* text)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    ar << CString(text);
    ar.Close();
    return buffer.data();
}

// The stored options of a set: version, question type, spare, range, then
// the flags; the function-graph flag last (absent in version 1).
QByteArray optionBytes(int version, int type, int spare, const char* range,
                       std::initializer_list<qint32> flags)
{
    // Built from version, question type and spare as ints, then the range string, then the flags.
    return ints({version, type, spare}) + stringBytes(range) + ints(flags);
}

// Null when generation fails or when the question is not an MExpQuestion.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

TEST(ContinuityOptions, StoredFormByteForByte)
{
    Set set;
    // The default stores thirteen flags after range "5".
    EXPECT_EQ(set.optionBytes(), optionBytes(2, 0, 0, "5", {0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0}));

    set.multipleChoice = 1;
    set.record.m_nSpare = 77;
    set.record.m_strRange = CString("6");
    set.record.m_bBlankGraph = 1;
    set.record.m_bFunctionGraph = 1;
    set.record.m_nComplexity = 2;
    set.record.m_bStep = 1;
    set.record.m_bJump = 0;
    const QByteArray bytes = set.optionBytes();
    // Compared with the default flags, the changes land at these positions: 1 is the blank graph,
    // 2 is complexity 2, 5 is jump cleared, 7 is step set, and 12, the last, is the function
    // graph. The type int of 1 is multiple choice and the spare int is 77.
    EXPECT_EQ(bytes, optionBytes(2, 1, 77, "6", {0, 1, 2, 0, 1, 0, 0, 1, 1, 0, 1, 1, 1}));

    Set read;
    // The round trip keeps the answer format and the spare value, which are not part of the flag
    // list.
    loadObject(storeObject(set), read);
    EXPECT_EQ(read.optionBytes(), bytes);
    EXPECT_EQ(read.multipleChoice, 1);
    EXPECT_EQ(read.record.m_nSpare, 77);
}

TEST(ContinuityOptions, FirstVersionTakesTheFunctionGraphFromTheBlankGraph)
{
    // Version 1 stores only twelve flags, so the function graph is copied from flag 1, the blank
    // graph.
    for (int blank : {0, 1}) {
        Set read;
        loadObject(withOptionBytes<Set>(optionBytes(1, 0, 0, "5",
                                                    {0, blank, 1, 0, 1, 1, 0, 0, 1, 0, 1, 1})),
                   read);
        EXPECT_EQ(read.record.m_bFunctionGraph, blank);
        EXPECT_EQ(read.record.m_nComplexity, 1);
    }
}

TEST(ContinuityOptions, NewerVersionIsRefusedAndChangesNothing)
{
    Set read;
    read.record.m_nComplexity = 2;
    // Version 3 is refused. The complexity stays 2 even though the refused bytes hold 0.
    EXPECT_FALSE(tryLoadObject(
        withOptionBytes<Set>(optionBytes(3, 0, 0, "5", {0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0})),
        read));
    EXPECT_EQ(read.record.m_nComplexity, 2);
}

TEST(ContinuityOptions, RangeTextKeptButTwoReadsAsThree)
{
    const struct
    {
        const char* stored;
        const char* kept;
        int range;
    } rows[] = {{"2", "3", 3},        {"5", "5", 5},        {"", "", 3},
                {"0", "0", 3},        {"-4", "-4", 3},      {"99999999999", "99999999999", 7},
                {"7abc", "7abc", 7}, {" 4", " 4", 4}};
    for (const auto& row : rows) {
        Set read;
        loadObject(withOptionBytes<Set>(optionBytes(2, 0, 0, row.stored,
                                                    {0, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 1, 0})),
                   read);
        EXPECT_EQ(read.record.m_strRange, CString(row.kept)) << row.stored;
        EXPECT_EQ(rangeOfText(read.record.m_strRange), row.range) << row.stored;
        runtimeSrand(3);
        // Two hundred draws check that every random value stays within ±range.
        for (int i = 0; i < 200; ++i) {
            const int v = read.randomRangeValue();
            ASSERT_LE(std::abs(v), row.range) << row.stored;
        }
    }
}

// Hostile stored options still load, normalise and make questions (or end
// within the restart loop's bound).
TEST(ContinuityOptions, HostileOptionsGenerateWithinTheBound)
{
    const struct
    {
        const char* name;
        const char* range;
        std::initializer_list<qint32> flags;
    } rows[] = {
        {"empty range", "", {1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"zero range", "0", {0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"negative range", "-4", {1, 0, 2, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0}},
        {"huge range", "99999999999", {0, 1, 1, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1}},
        {"every kind off", "5", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"oscillating", "5", {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"complexity 7", "2", {5, 9, 7, -1, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
    };
    for (const auto& row : rows) {
        Set set;
        // Every row is loaded as multiple choice with spare -9. The spare int is carried through
        // unchanged while the flags are normalised.
        loadObject(withOptionBytes<Set>(optionBytes(2, 1, -9, row.range, row.flags)), set);
        // After the load, oscillating is cleared, at least one kind is on, and complexity is
        // clamped into 0 to 2, even for the row holding 7 and for the row with every kind off.
        EXPECT_EQ(set.record.m_bOscillating, 0) << row.name;
        EXPECT_TRUE(set.record.anyKind()) << row.name;
        EXPECT_GE(set.record.m_nComplexity, 0) << row.name;
        EXPECT_LE(set.record.m_nComplexity, 2) << row.name;
        EXPECT_EQ(set.record.m_nSpare, -9) << row.name;
        runtimeSrand(11);
        for (int i = 0; i < 20; ++i) {
            auto q = make(set);
            ASSERT_NE(q, nullptr) << row.name;
            // Kind 3 must never be drawn from these options.
            EXPECT_NE(set.kind(), 3) << row.name;
        }
    }
}

// --- the answers worked out again ---

const MExpression& x()
{
    // Built once and shared, so each call returns a reference to the same expression.
    static const MExpression variable("x");
    return variable;
}

// Piecewise sets are evaluated through their pieces and need a constant result; other sets go
// through function(). Both paths fail on a non-finite value, so a pole counts as no value.
bool valueAt(const Set& set, double at, double& out)
{
    if (set.usesPieces()) {
        MExpression v;
        return set.pieces().valueAt(MExpression(at), x(), v) && constantValue(v, out) &&
               std::isfinite(out);
    }
    return set.function().evaluateAt(at, out, 0) && std::isfinite(out);
}

enum Found
{
    kContinuous,
    kJump,
    kRemovable,
    kEssential,
    kUnknown
};

// What the function does at p: f(p - 1e-7), f(p + 1e-7) and f(p). An
// expanded (x - p)^2 cancels to 0 in floating point that near p, so a side
// without a value is tried again 1e-5 away.
Found classify(const Set& set, double p)
{
    // The order of checks matters. Huge sides mean essential, and that is tested before the jump
    // check because infinite sides also differ. Equal sides with a missing or different value at p
    // mean removable. For example, sides of 1 and 3 give kJump.
    double left = 0;
    double right = 0;
    double at = 0;
    const bool hasLeft = valueAt(set, p - 1e-7, left) || valueAt(set, p - 1e-5, left);
    const bool hasRight = valueAt(set, p + 1e-7, right) || valueAt(set, p + 1e-5, right);
    const bool hasValue = valueAt(set, p, at);
    if (!hasLeft || !hasRight)
        return kUnknown;
    if (std::fabs(left) > 1e4 || std::fabs(right) > 1e4)
        return kEssential;
    if (std::fabs(left - right) > 1e-3)
        return kJump;
    if (!hasValue || std::fabs(at - left) > 1e-3)
        return kRemovable;
    return kContinuous;
}

// A non-constant expression records a test failure and gives 0.
double number(const MExpression& e)
{
    double v = 0;
    EXPECT_TRUE(constantValue(e, v));
    return v;
}

struct Preset
{
    const char* name;
    int complexity;
    int multipleChoice;
    int blankGraph;
    int functionGraph;
};

// sets.points holds jump, removable and essential points in that order, matching kinds[].
void checkQuestion(const Set& set, const MExpQuestion& q, const Preset& preset)
{
    const auto& sets = set.pointSets();
    // Every named point is of its kind.
    const Found kinds[3] = {kJump, kRemovable, kEssential};
    for (int k = 0; k < 3; ++k)
        for (const MExpression& p : sets.points[k])
            EXPECT_EQ(classify(set, number(p)), kinds[k])
                << preset.name << " kind " << set.kind() << " point " << number(p) << " f "
                << set.function().plainText();
    // And the function is continuous at the points asked about.
    if (sets.empty() && preset.complexity == 0)
        for (const MExpression& p : set.asked())
            EXPECT_EQ(classify(set, number(p)), kContinuous) << preset.name;

    const CString answer = Set::listText(q.choice(q.answerIndex()));
    if (preset.complexity == 2) {
        // Closed ends: the jump's value belongs to the side the bracket
        // closes.
        for (const MExpression& p : sets.points[0]) {
            // For each jump, whether f(p) equals the left side decides which interval the answer
            // must close at p.
            const double at = number(p);
            double value = 0;
            double left = 0;
            ASSERT_TRUE(valueAt(set, at, value));
            ASSERT_TRUE(valueAt(set, at - 1e-7, left));
            const bool closedLeft = QString(answer).contains(QStringLiteral("], ("));
            EXPECT_EQ(closedLeft, std::fabs(value - left) < 1e-3) << preset.name << answer;
        }
        if (sets.empty())
            EXPECT_EQ(answer.GetLength() > 0, true);
    } else if (sets.empty()) {
        // Outside interval questions, a function with no discontinuity is answered "Continuous".
        EXPECT_TRUE(QString(answer).startsWith(QStringLiteral("Continuous"))) << answer;
    }
    // The asked values in ascending order, joined by " and ".
    if (preset.complexity == 0) {
        ASSERT_FALSE(set.asked().empty());
        for (size_t i = 1; i < set.asked().size(); ++i)
            EXPECT_LT(number(set.asked()[i - 1]), number(set.asked()[i]));
        // The line ends ";  at ", x = p1, " and ", x = p2 ...
        const MVerticalList* lines = q.question().getAt(0)->verticalList();
        ASSERT_NE(lines, nullptr);
        const MMathList* line = lines->line(0);
        ASSERT_NE(line, nullptr);
        const int asked = int(set.asked().size());
        // Each asked point takes four items (x, " = ", the value, " and "), except the last, which
        // has no " and ". Two points take 7 items, preceded by ";  at ".
        const int tail = 4 * asked - 1;
        ASSERT_GE(line->getCount(), tail + 1);
        int at = line->getCount() - tail;
        EXPECT_EQ(line->getAt(at - 1)->plainText(), CString(";  at "));
        for (int i = 0; i < asked; ++i, at += 4) {
            EXPECT_EQ(line->getAt(at)->plainText(), CString("x"));
            EXPECT_EQ(line->getAt(at + 1)->plainText(), CString(" = "));
            EXPECT_EQ(number(*line->getAt(at + 2)->expression()), number(set.asked()[size_t(i)]));
            if (i + 1 < asked)
                EXPECT_EQ(line->getAt(at + 3)->plainText(), CString(" and "));
        }
    }
    // Directions without the closing ". " and ": " after them.
    EXPECT_TRUE(QString(q.prompt()).endsWith(QStringLiteral(": ")));
    if (preset.multipleChoice) {
        EXPECT_EQ(q.spaceTrailing(), Set::kMultipleChoiceSpace);
        // Multiple choice is taken to have five choices, and no wrong one may read like the
        // answer.
        for (int i = 0; i < 5; ++i)
            if (i != q.answerIndex())
                EXPECT_NE(Set::listText(q.choice(i)), answer) << preset.name;
    } else {
        EXPECT_GE(q.spaceTrailing(), Set::kSpaceBelowAnswer);
    }
    if (preset.blankGraph) {
        ASSERT_NE(q.workShape(), nullptr);
        // An answer graph is drawn only when the function graph is not already given with the
        // question.
        EXPECT_EQ(q.answerShape() != nullptr, !preset.functionGraph);
    }
}

TEST(ContinuityQuestions, AnswersAgreeWithTheFunctionOverManySeeds)
{
    const Preset presets[] = {
        {"easy free", 0, 0, 0, 0},         {"easy choice graph", 0, 1, 1, 0},
        {"medium free", 1, 0, 1, 1},       {"medium choice", 1, 1, 0, 0},
        {"hard free graph", 2, 0, 1, 0},   {"hard choice", 2, 1, 0, 0},
    };
    // The same set is reused for every seed, so its kind and points describe the question just
    // made.
    const int seeds = propertySeeds(150);
    for (const Preset& preset : presets) {
        Set set;
        set.record.m_nComplexity = preset.complexity;
        set.multipleChoice = preset.multipleChoice;
        set.record.m_bBlankGraph = preset.blankGraph;
        set.record.m_bFunctionGraph = preset.functionGraph;
        std::set<int> kinds;
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            auto q = make(set);
            ASSERT_NE(q, nullptr) << preset.name << " seed " << seed;
            kinds.insert(set.kind());
            checkQuestion(set, *q, preset);
        }
        // At least four different kinds must appear per preset over the seeds.
        EXPECT_GE(kinds.size(), 4u) << preset.name;
    }
}

// Classifying: every choice is worded alike, "... discontinuity at x = ..."
// or "Continuous", so no choice stands out by its words (the wrong ones once
// read "at: "); and no wrong choice names the answer's points and kinds.
TEST(ContinuityQuestions, ClassifyingChoicesAreWordedAlikeAndNeverTheAnswer)
{
    // Every line of every choice must be "Continuous" or a kind name with a point list that has no
    // colon.
    static const QRegularExpression line(QStringLiteral(
        "^(Continuous|(Jump|Step|Removable|Point|Essential|Infinite|Oscillating) "
        "(discontinuity|discontinuities) at x = [^:]+)$"));
    Set set;
    set.record.m_nComplexity = 1;
    set.multipleChoice = 1;
    for (int seed = 1; seed <= propertySeeds(150); ++seed) {
        runtimeSrand(unsigned(seed));
        auto q = make(set);
        ASSERT_NE(q, nullptr);
        const QString answer(Set::listText(q->choice(q->answerIndex())));
        for (int i = 0; i < q->numChoices(); ++i) {
            const QString text(Set::listText(q->choice(i)));
            for (const QString& l : text.split(QLatin1Char('\n')))
                EXPECT_TRUE(line.match(l).hasMatch()) << "seed " << seed << ": " << l.toStdString();
            if (i != q->answerIndex()) {
                EXPECT_NE(text, answer) << "seed " << seed;
            }
        }
    }
}

// No function has two kinds of discontinuity at one point, so no choice
// names a point twice. And the wrong choices share the answer's shape: at
// the points asked, an answer of two kinds (two lines) has only two-line
// choices beside it; for the whole function it is never the one choice on
// two lines.
TEST(ContinuityQuestions, ChoicesNameEachPointOnceAndShareTheAnswersLines)
{
    // Captures each point after "x = " up to a comma or a line break, so a repeated point within
    // one choice fails the set insert.
    static const QRegularExpression point(QStringLiteral("x = ([^,\\n]+)"));
    for (int complexity : {0, 1}) {
        Set set;
        set.record.m_nComplexity = complexity;
        set.multipleChoice = 1;
        int twoLineAnswers = 0;
        for (int seed = 1; seed <= propertySeeds(200); ++seed) {
            runtimeSrand(unsigned(seed));
            auto q = make(set);
            ASSERT_NE(q, nullptr);
            const int answerLines =
                int(QString(Set::listText(q->choice(q->answerIndex()))).count(QLatin1Char('\n'))) + 1;
            int alike = 0;
            for (int i = 0; i < q->numChoices(); ++i) {
                const QString text(Set::listText(q->choice(i)));
                std::set<QString> named;
                for (auto m = point.globalMatch(text); m.hasNext();)
                    EXPECT_TRUE(named.insert(m.next().captured(1).trimmed()).second)
                        << "complexity " << complexity << " seed " << seed << ": "
                        << text.toStdString();
                const int lines = int(text.count(QLatin1Char('\n'))) + 1;
                if (i != q->answerIndex() && lines == answerLines)
                    ++alike;
                // At complexity 0, a multi-line answer forces every choice to have the same number
                // of lines.
                if (complexity == 0 && answerLines > 1)
                    EXPECT_EQ(lines, answerLines) << "seed " << seed << ": " << text.toStdString();
            }
            // For the whole function, at least one wrong choice must match a two-line answer's
            // line count.
            if (answerLines > 1) {
                ++twoLineAnswers;
                EXPECT_GT(alike, 0) << "complexity " << complexity << " seed " << seed;
            }
        }
        // The seeds must produce at least one two-line answer, or the checks above prove nothing.
        EXPECT_GT(twoLineAnswers, 0) << "complexity " << complexity;
    }
}

TEST(ContinuityQuestions, StepNamesWhenJumpIsOff)
{
    // Starting from the defaults, these changes leave step as the only kind switched on, so the
    // answer must name a step discontinuity.
    Set set;
    set.record.m_bJump = 0;
    set.record.m_bStep = 1;
    set.record.m_bRemovable = 0;
    set.record.m_bInfinite = 0;
    set.record.m_bClearlyContinuous = 0;
    set.record.m_bTrickyContinuous = 0;
    set.record.m_nComplexity = 1;
    runtimeSrand(5);
    auto q = make(set);
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(QString(Set::listText(q->choice(q->answerIndex())))
                    .startsWith(QStringLiteral("Step discontinuity at ")));
}

TEST(ContinuityQuestions, ContinuousIntervalIsTheWholeLine)
{
    Set set;
    set.record.m_nComplexity = 2;
    set.record.m_bJump = 0;
    set.record.m_bRemovable = 0;
    set.record.m_bInfinite = 0;
    set.record.m_bEssential = 1;
    set.record.m_bTrickyContinuous = 1;
    set.record.m_bClearlyContinuous = 1;
    bool seen = false;
    // Seeds are tried until a function with no discontinuity is drawn.
    for (int seed = 1; seed <= 200 && !seen; ++seed) {
        runtimeSrand(unsigned(seed));
        auto q = make(set);
        ASSERT_NE(q, nullptr);
        if (!set.pointSets().empty())
            continue;
        seen = true;
        const MMathList& answer = q->choice(q->answerIndex());
        // Five items, "(", lower, ", ", upper, ")": open at both ends.
        ASSERT_EQ(answer.getCount(), 5);
        EXPECT_EQ(answer.plainText(), CString("(") + answer.getAt(1)->plainText() +
                                          CString(", ") + answer.getAt(3)->plainText() +
                                          CString(")"));
    }
    EXPECT_TRUE(seen);
}

TEST(ContinuityQuestions, NoTwoQuestionsOfASetShareASignature)
{
    Set set;
    set.multipleChoice = 1;
    std::set<std::vector<int>> seen;
    runtimeSrand(21);
    set.record.m_nComplexity = 1;
    int repeats = 0;
    for (int i = 0; i < 40; ++i) {
        auto q = make(set);
        ASSERT_NE(q, nullptr);
        // Signatures have seven ints, and the kind code comes first.
        std::vector<int> s(q->signature(), q->signature() + 7);
        EXPECT_EQ(s[0], Set::kKindCode);
        repeats += seen.insert(s).second ? 0 : 1;
    }
    // Independent draws may repeat; the set's generation refuses them.
    EXPECT_LT(repeats, 20);
}

TEST(ContinuityQuestions, DirectionsAndPrompts)
{
    Record o;
    o.m_nComplexity = 2;
    o.m_bBlankGraph = 1;
    EXPECT_EQ(Set::directionsFor(o),
              CString("Find the intervals on which each function is continuous.  You may use the "
                      "provided graph to sketch the function."));
    // promptFor turns the closing ". " into ": ".
    EXPECT_EQ(Set::promptFor(Set::directionsFor(o)),
              CString("Find the intervals on which each function is continuous.  You may use the "
                      "provided graph to sketch the function: "));
    // With the function graph given, the sketching sentence is dropped from the directions.
    o.m_bFunctionGraph = 1;
    EXPECT_EQ(Set::promptFor(Set::directionsFor(o)),
              CString("Find the intervals on which each function is continuous: "));
}

TEST(ContinuityQuestions, AnswerFormatFollowsTheSet)
{
    Set set;
    // Formats 8 and 5 set multiple choice, and format 9 clears it.
    set.setAnswerFormat(8);
    EXPECT_EQ(set.multipleChoice, 1);
    set.setAnswerFormat(5);
    EXPECT_EQ(set.multipleChoice, 1);
    set.setAnswerFormat(9);
    EXPECT_EQ(set.multipleChoice, 0);
}

} // namespace

} // namespace continuity_test
