// "Limits at essential discontinuities": the stored options byte for byte
// (the first version's single graph flag, a newer version refused, the
// fields without a control kept), hostile option values, the examples (a
// hole when the limits exist, "Does not exist." two-sided, the wrong
// choices, the graph windows), and the questions over many seeds with each
// limit worked out again from the values just beside the point.

#include "negated_choice.h"

#include "Common/MMathObject.h"
#include "Common/containers/ChoiceValues.h"
#include "document/MExpQuestion.h"
#include "generators/common/functions/LimitValues.h"
#include "generators/limits/MLimitsAtVerticalAsymptotesTRVGenerator.h"
#include "graphics/plane/MGeometryGraph.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace limits_asymptotes_test {

namespace {

using Record = MLimitsAtVerticalAsymptotesTRVOptionsRecord;
using Set = MLimitsAtVerticalAsymptotesTRVGenerator;

// Writes one CString through a CArchive into memory, giving the exact bytes stored for the range
// text.
QByteArray stringBytes(const char* text)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    ar << CString(text);
    ar.Close();
    return buffer.data();
}

// Expected options stream: version, type and reserved as ints, then the range string, then the
// flag ints.
QByteArray optionBytes(int version, int type, int reserved, const char* range,
                       std::initializer_list<qint32> flags)
{
    return ints({version, type, reserved}) + stringBytes(range) + ints(flags);
}

// Owns the produced question as an MExpQuestion; a result of any other type becomes nullptr.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// The texts of the two infinities as a choice shows them.
CString plusInfinityText()
{
    // Wraps the infinity in a one-object list so its text is rendered the same way a choice is
    // rendered.
    return MMathList(MMathObject(plusInfinity())).plainText();
}
CString minusInfinityText()
{
    MExpression minus = minusInfinity();
    // Simplified with 600 before rendering, because choice texts are compared against this exact
    // string.
    minus.simplifyWith(600);
    return MMathList(MMathObject(minus)).plainText();
}

CString answerText(const MExpQuestion& q)
{
    return q.choice(q.answerIndex()).plainText();
}

TEST(LimitsAsymptotesOptions, StoredFormByteForByte)
{
    Set set;
    // Defaults: version 2, type 0, reserved 0, range "5", and seven flags.
    EXPECT_EQ(set.optionBytes(), optionBytes(2, 0, 0, "5", {0, 0, 0, 0, 1, 0, 0}));
    set.multipleChoice = 1;
    set.record.reservedOption = 41;
    set.record.halfPoints = 3;
    set.record.provideGraph = 1;
    set.record.sideMode = 2;
    set.record.existenceMode = 1;
    set.record.trigonometric = 1;
    set.record.graphOfFunction = 1;
    const QByteArray bytes = set.optionBytes();
    // multipleChoice sets the type int to 1 and reservedOption fills the third int. halfPoints = 3
    // lands in the first flag and sideMode = 2 in the third.
    EXPECT_EQ(bytes, optionBytes(2, 1, 41, "5", {3, 1, 2, 1, 1, 1, 1}));
    // The fields without a control come back as they were stored.
    Set read;
    loadObject(storeObject(set), read);
    EXPECT_EQ(read.optionBytes(), bytes);
    EXPECT_EQ(read.record.reservedOption, 41);
    EXPECT_EQ(read.record.halfPoints, 3);

    // Version 1 has six flags. Its second flag is a single graph flag copied into graphOfFunction,
    // its fourth, 2, becomes the existence mode, and trigonometric comes out as 1.
    for (int graph : {0, 1}) {
        Set first;
        loadObject(withOptionBytes<Set>(optionBytes(1, 0, 0, "5", {0, graph, 1, 2, 1, 1})), first);
        EXPECT_EQ(first.record.graphOfFunction, graph);
        EXPECT_EQ(first.record.existenceMode, 2);
        EXPECT_EQ(first.record.trigonometric, 1);
    }
    Set refused;
    EXPECT_FALSE(tryLoadObject(
        withOptionBytes<Set>(optionBytes(3, 0, 0, "5", {0, 0, 0, 0, 1, 0, 0})), refused));
}

TEST(LimitsAsymptotesOptions, HostileOptionsGenerateWithinTheBound)
{
    const struct
    {
        const char* name;
        const char* range;
        std::initializer_list<qint32> flags;
        // The largest |a| allowed for non-trigonometric points: 3 for the empty, zero, negative
        // and "2" ranges, 5 for "5", and 7 for the huge range.
        int largestPoint;
    } rows[] = {
        {"empty range", "", {1, 1, 2, 2, 1, 1, 1}, 3},
        {"zero range", "0", {0, 0, 0, 0, 1, 0, 0}, 3},
        {"negative range", "-4", {1, 1, 1, 1, 1, 0, 1}, 3},
        {"two", "2", {0, 0, 2, 0, 1, 0, 0}, 3},
        {"huge range", "99999999999", {1, 0, 1, 0, 1, 0, 0}, 7},
        {"every function off", "5", {0, 0, 0, 0, 0, 0, 0}, 5},
        {"modes beyond the buttons", "5", {7, 9, 9, -5, 9, 9, 9}, 5},
    };
    for (const auto& row : rows) {
        Set set;
        loadObject(withOptionBytes<Set>(optionBytes(2, 1, 4, row.range, row.flags)), set);
        EXPECT_TRUE(set.record.anyFunction()) << row.name;
        EXPECT_EQ(set.record.range, CString(row.range)) << row.name;
        // Modes outside 0 to 2, such as 9 or -5, are brought back into range on load.
        EXPECT_GE(set.record.sideMode, 0) << row.name;
        EXPECT_LE(set.record.sideMode, 2) << row.name;
        EXPECT_GE(set.record.existenceMode, 0) << row.name;
        EXPECT_LE(set.record.existenceMode, 2) << row.name;
        runtimeSrand(9);
        for (int i = 0; i < 20; ++i) {
            auto q = make(set);
            ASSERT_NE(q, nullptr) << row.name;
            double a = 0;
            ASSERT_TRUE(constantValue(set.point(), a));
            // Trigonometric points are angles and are not held to largestPoint.
            if (set.kind() != Set::kTrigonometric)
                EXPECT_LE(std::fabs(a), row.largestPoint) << row.name;
        }
    }
    // A mode beyond the buttons asks what the questions take for it: limits
    // from both sides, existing or not.
    Set beyond;
    loadObject(withOptionBytes<Set>(optionBytes(2, 0, 0, "5", {0, 0, 9, -1, 1, 0, 0})), beyond);
    EXPECT_EQ(beyond.record.sideMode, Record::kTwoSided);
    EXPECT_EQ(beyond.record.existenceMode, Record::kEitherExistence);
}

TEST(LimitsAsymptotesExamples, ExistingLimitsAreAtHolesFromEitherSide)
{
    // Existing limits with either side: every seed must give a hole with a constant limit. Over 40
    // seeds, three distinct side() values must appear.
    Set set;
    set.record.existenceMode = Record::kLimitsExist;
    set.record.sideMode = Record::kEitherSide;
    std::set<int> sides;
    for (int seed = 1; seed <= 40; ++seed) {
        runtimeSrand(unsigned(seed));
        auto q = make(set);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(set.kind(), Set::kHole);
        double limit = 0;
        EXPECT_TRUE(constantValue(set.limitValue(), limit)) << answerText(*q);
        sides.insert(set.side());
    }
    EXPECT_EQ(sides.size(), 3u);
}

TEST(LimitsAsymptotesExamples, TwoSidedLimitsDoNotExistButAtADoublePole)
{
    Set set;
    set.record.sideMode = Record::kTwoSided;
    set.record.existenceMode = Record::kLimitsDoNotExist;
    set.multipleChoice = 1;
    std::set<int> kinds;
    for (int seed = 1; seed <= 80; ++seed) {
        runtimeSrand(unsigned(seed));
        auto q = make(set);
        ASSERT_NE(q, nullptr);
        kinds.insert(set.kind());
        CString choices[5];
        for (int i = 0; i < 5; ++i)
            choices[i] = q->choice(i).plainText();
        const CString answer = answerText(*q);
        // Only a double pole has an existing two-sided limit, which is one of the infinities, so
        // "Does not exist." is offered just once, as a wrong choice. Every other kind answers
        // "Does not exist.".
        if (set.kind() == Set::kDoublePole) {
            EXPECT_TRUE(set.limitValue().isEquivalent(plusInfinity()) ||
                        set.limitValue().isEquivalent(minusInfinity()));
            // The second candidate of a two-sided question.
            EXPECT_TRUE(std::count(choices, choices + 5, CString("Does not exist.")) == 1)
                << answer;
        } else {
            EXPECT_EQ(answer, CString("Does not exist.")) << set.function().plainText();
        }
        // Both infinities are offered, the answer or not.
        EXPECT_EQ(std::count(choices, choices + 5, plusInfinityText()), 1) << answer;
        EXPECT_EQ(std::count(choices, choices + 5, minusInfinityText()), 1) << answer;
    }
    // When limits must not exist, 80 seeds give at least five kinds, and never a hole or a
    // trigonometric function.
    EXPECT_GE(kinds.size(), 5u);
    EXPECT_EQ(kinds.count(Set::kHole), 0u);
    EXPECT_EQ(kinds.count(Set::kTrigonometric), 0u);
}

TEST(LimitsAsymptotesExamples, OneSidedChoicesNeverOfferDoesNotExist)
{
    Set set;
    set.multipleChoice = 1;
    for (int seed = 1; seed <= 30; ++seed) {
        runtimeSrand(unsigned(seed));
        auto q = make(set);
        ASSERT_NE(q, nullptr);
        // Default options ask one-sided questions, so side() is never 0. Exactly two of the five
        // choices are infinities.
        ASSERT_NE(set.side(), 0);
        int infinities = 0;
        for (int i = 0; i < 5; ++i) {
            const CString text = q->choice(i).plainText();
            EXPECT_NE(text, CString("Does not exist."));
            infinities += text == plusInfinityText() || text == minusInfinityText();
        }
        EXPECT_EQ(infinities, 2) << q->choice(0).plainText() << " | " << q->choice(1).plainText()
                                 << " | " << q->choice(2).plainText() << " | "
                                 << q->choice(3).plainText() << " | " << q->choice(4).plainText()
                                 << " | " << minusInfinityText();
    }
}

// Holes and trigonometric limits have answers such as -1/4 and the square
// root of 3 over 2.
TEST(LimitsAsymptotesExamples, AFractionOrRootAnswerHasItsNegationAmongTheChoices)
{
    Set set;
    set.record.existenceMode = Record::kLimitsExist;
    set.record.sideMode = Record::kEitherSide;
    set.record.trigonometric = 1;
    set.multipleChoice = 1;
    // The lambda captures set by reference, so every question the helper asks for uses these
    // options.
    limit_choices::expectNegatedAnswersOffered([&] { return make(set); });
}

// A linear quotient b x / (x - a) has the horizontal asymptote y = b: the
// window's y range is centred on b; the others on 0. Trigonometric
// functions are asked at an angle, the window centred on its truncation.
TEST(LimitsAsymptotesExamples, GraphWindows)
{
    for (int trig : {0, 1}) {
        Set set;
        set.record.provideGraph = 1;
        set.record.rational = 1 - trig;
        set.record.trigonometric = trig;
        set.record.existenceMode = Record::kEitherExistence;
        bool linearThree = false;
        for (int seed = 1; seed <= (trig ? 60 : 200); ++seed) {
            runtimeSrand(unsigned(seed));
            auto q = make(set);
            ASSERT_NE(q, nullptr);
            ASSERT_NE(q->workShape(), nullptr);
            ASSERT_NE(q->answerShape(), nullptr);
            // The window as x from, x to, y from, y to. For example, a = -2.5 truncates to -2 with
            // half 8, giving x from -10 to 6; a linear quotient with b = 3 then gets y from -5 to
            // 11.
            const int(&work)[4] = set.graphWindow();
            double a = 0;
            ASSERT_TRUE(constantValue(set.point(), a));
            const int f = int(std::trunc(a));
            const int half = trig ? 4 : 8;
            const int h = set.kind() == Set::kLinearQuotient ? set.horizontalAsymptote() : 0;
            EXPECT_EQ(work[0], f - half);
            EXPECT_EQ(work[1], f + half);
            EXPECT_EQ(work[2], h - half);
            EXPECT_EQ(work[3], h + half);
            // At least one rational seed must give a linear quotient with asymptote 3, so a window
            // centred away from 0 is checked.
            linearThree = linearThree || (set.kind() == Set::kLinearQuotient && h == 3);
            EXPECT_EQ(q->prompt(), CString("Evaluate each limit.  You may use the provided "
                                           "graph to sketch the function: "));
        }
        if (!trig)
            EXPECT_TRUE(linearThree);
    }
}

// The one-sided values at a -+ 1e-7: a finite value, or large with one sign
// (an infinity of that sign).
struct SideValue
{
    // False when the function gives no value at the sampled point.
    bool defined = false;
    // +1 or -1 when the value's magnitude exceeds 1e4, and 0 for a finite value.
    int infinity = 0;
    // The finite value itself; it is used only when infinity is 0.
    double value = 0;
};

// The value at t worked out node by node down to the leaves: the
// expression's own evaluation refuses a quotient whose denominator is nearly
// 0, as (x - a)^2 is 1e-7 from a.
bool valueAt(const MExpression& e, double t, double& out)
{
    // Only Sum, Product and Quotient nodes are walked here; every other node uses evaluateAt.
    const int type = e.nodeType();
    if (type != MExpression::Sum && type != MExpression::Product && type != MExpression::Quotient)
        return e.evaluateAt(t, out, 0);
    double values[2] = {0, 0};
    // The running result starts at 1 for a product and 0 for a sum. A quotient keeps its first two
    // children in values.
    out = type == MExpression::Product ? 1 : 0;
    for (int i = 0; i < e.childCount(); ++i) {
        double v = 0;
        if (!valueAt(*e.child(i), t, v))
            return false;
        if (type == MExpression::Sum)
            out += v;
        else if (type == MExpression::Product)
            out *= v;
        else if (i < 2)
            values[i] = v;
    }
    if (type == MExpression::Quotient) {
        // Only an exact zero denominator fails. A tiny one divides: 1 over 1e-14 gives 1e14, which
        // sideValue then reads as +infinity.
        if (values[1] == 0)
            return false;
        out = values[0] / values[1];
    }
    // A result that overflows to a non-finite value counts as no value.
    return std::isfinite(out);
}

SideValue sideValue(const MExpression& f, double t)
{
    SideValue s;
    double v = 0;
    if (!valueAt(f, t, v))
        return s;
    s.defined = true;
    // At 1e-7 from a simple pole, 1/(x - a) is 1e7, well past 1e4, so it is taken as an infinity
    // of that sign.
    if (std::fabs(v) > 1e4)
        s.infinity = v > 0 ? 1 : -1;
    else
        s.value = v;
    return s;
}

bool sameSide(const SideValue& l, const SideValue& r)
{
    // If either side is infinite, the sides match only when both are infinities of the same sign.
    // Finite sides use a tolerance of 1e-4 scaled by the left magnitude (at least 1): 250 and
    // 250.02 differ by 0.02, under 0.025, so they match.
    if (l.infinity != 0 || r.infinity != 0)
        return l.infinity == r.infinity;
    return std::fabs(l.value - r.value) < 1e-4 * std::max(1.0, std::fabs(l.value));
}

TEST(LimitsAsymptotesQuestions, LimitsAgreeWithTheOneSidedValuesOverManySeeds)
{
    struct Preset
    {
        const char* name;
        int sides;
        int existence;
        int trigonometric;
        int halfPoints;
        int multipleChoice;
        int graph;
    };
    const Preset presets[] = {
        {"easy free", 0, 0, 0, 0, 0, 1},     {"easy choice", 0, 0, 0, 0, 1, 0},
        {"medium free", 2, 2, 0, 0, 0, 0},   {"medium choice", 2, 2, 0, 0, 1, 1},
        {"hard free", 2, 2, 1, 0, 0, 1},     {"hard choice", 2, 2, 1, 0, 1, 0},
        {"halved points", 2, 2, 0, 1, 1, 0},
    };
    const int seeds = propertySeeds(150);
    for (const Preset& p : presets) {
        Set set;
        set.record.sideMode = p.sides;
        set.record.existenceMode = p.existence;
        set.record.trigonometric = p.trigonometric;
        set.record.halfPoints = p.halfPoints;
        set.record.provideGraph = p.graph;
        set.multipleChoice = p.multipleChoice;
        std::set<int> kinds;
        for (int seed = 1; seed <= seeds; ++seed) {
            runtimeSrand(unsigned(seed));
            auto q = make(set);
            ASSERT_NE(q, nullptr) << p.name << " seed " << seed;
            kinds.insert(set.kind());
            double a = 0;
            ASSERT_TRUE(constantValue(set.point(), a));
            // Both sides are sampled 1e-7 from the point.
            const SideValue left = sideValue(set.function(), a - 1e-7);
            const SideValue right = sideValue(set.function(), a + 1e-7);
            ASSERT_TRUE(left.defined && right.defined)
                << p.name << " " << set.function().plainText() << " at " << a;
            const std::string what = std::string(p.name) + " kind " + std::to_string(set.kind()) +
                                     ": " + set.function().plainText().toQString().toStdString() +
                                     " at " + std::to_string(a) + " side " +
                                     std::to_string(set.side());
            const CString answer = answerText(*q);
            // A two-sided question whose sides differ must answer "Does not exist.". Otherwise the
            // limit follows the matching side: an equivalent infinity, or a constant within the
            // relative tolerance.
            if (set.side() == 0 && !sameSide(left, right)) {
                EXPECT_EQ(answer, CString("Does not exist.")) << what;
            } else {
                const SideValue& expected = set.side() == -1 ? left : right;
                if (expected.infinity > 0) {
                    EXPECT_TRUE(set.limitValue().isEquivalent(plusInfinity())) << what;
                } else if (expected.infinity < 0) {
                    EXPECT_TRUE(set.limitValue().isEquivalent(minusInfinity())) << what;
                } else {
                    double limit = 0;
                    ASSERT_TRUE(constantValue(set.limitValue(), limit)) << what << " " << answer;
                    EXPECT_NEAR(limit, expected.value, 1e-4 * std::max(1.0, std::fabs(limit)))
                        << what;
                }
                EXPECT_NE(answer, CString("Does not exist.")) << what;
            }
            // When limits must not exist, both sides must blow up.
            if (p.existence == Record::kLimitsDoNotExist)
                EXPECT_TRUE(left.infinity != 0 && right.infinity != 0) << what;
            EXPECT_EQ(q->spaceTrailing(),
                      p.multipleChoice ? Set::kMultipleChoiceSpace : Set::kFreeResponseSpace);
            if (p.multipleChoice) {
                const MMathList& right = q->choice(q->answerIndex());
                for (int i = 0; i < 5; ++i)
                    if (i != q->answerIndex() && q->choice(i).getCount() > 0)
                        EXPECT_FALSE(equalInValue(q->choice(i), right)) << what;
            }
            // A work shape appears exactly when the graph option is on.
            EXPECT_EQ(q->workShape() != nullptr, p.graph != 0);
        }
        // Over all seeds, at least five kinds must appear when limits must not exist, and six
        // otherwise. The trigonometric kind appears if and only if trig is on.
        EXPECT_GE(kinds.size(), p.existence == Record::kLimitsDoNotExist ? 5u : 6u) << p.name;
        EXPECT_EQ(kinds.count(Set::kTrigonometric) != 0, p.trigonometric != 0) << p.name;
    }
}

} // namespace

} // namespace limits_asymptotes_test
