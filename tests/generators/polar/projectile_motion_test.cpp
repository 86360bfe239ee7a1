// Projectile motion: the stored options byte for byte, the examples of the
// flights, and the questions over many seeds: every number recomputed from
// the launch the question tells.

#include "curve_support.h"

#include "Common/containers/MVerticalList.h"
#include "generators/polar/MParametricWordProblemsGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace projectile_motion_test {

namespace {

using Record = MParametricWordProblemsOptionsRecord;
using Set = MParametricWordProblemsGenerator;

// Makes the protected members public, so the direct example test can clear the content lists and
// read the signature.
struct Probe : Set
{
    using Set::answerContent;
    using Set::questionContent;
    using Set::signature;
};

std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// One byte per value, taken as a char, which is how the flag fields appear in the stored options.
QByteArray flagBytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

// The numbers of the answer's lines, in order.
std::vector<double> answerNumbers(const MMathList& list)
{
    std::vector<double> out;
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (const MVerticalList* lines = item->verticalList()) {
            for (int n = 0; n < lines->getCount(); ++n)
                if (const MMathList* line = lines->line(n))
                    for (double v : answerNumbers(*line))
                        out.push_back(v);
        } else if (const CString* text = item->text()) {
            static const QRegularExpression number("^(-?\\d+\\.\\d\\d) ");
            const QRegularExpressionMatch m = number.match(text->toQString());
            if (m.hasMatch())
                out.push_back(m.captured(1).toDouble());
        }
    }
    return out;
}

// The text of the list with its lines joined by blanks.
QString flatText(const MMathList& list)
{
    QString out;
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (const MVerticalList* lines = item->verticalList()) {
            for (int n = 0; n < lines->getCount(); ++n)
                if (const MMathList* line = lines->line(n))
                    out += flatText(*line) + " ";
        } else {
            out += item->plainText().toQString();
        }
    }
    return out;
}

// The launch the question tells: angle, speed, height (0 when not told),
// whether it is in feet, and the g it says to use (0 when it names none, or
// names it in the other unit).
struct Launch
{
    double theta = 0, v = 0, h = 0, g = 0;
    bool feet = false;
};

// The \S* after the angle skips the degree sign. The height group is optional, so an empty capture
// means the launch starts at height 0.
std::optional<Launch> launchOf(const MMathList& question)
{
    const QString text = flatText(question);
    static const QRegularExpression re(
        "angle of (\\d+)\\S* with an initial speed of (\\d+) (m/s|ft/s)"
        "(?: and an initial height of (\\d+) (?:m|ft))?");
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    Launch l;
    l.theta = m.captured(1).toDouble();
    l.v = m.captured(2).toDouble();
    l.h = m.captured(4).isEmpty() ? 0 : m.captured(4).toDouble();
    l.feet = m.captured(3) == "ft/s";
    static const QRegularExpression gravity(
        QString::fromUtf8("Use g = (\\d+(?:\\.\\d+)?) (m|ft)/s\xC2\xB2\\."));
    const QRegularExpressionMatch gm = gravity.match(text);
    // A g named in the other unit leaves g at 0, which the launch test then rejects with its
    // ASSERT.
    if (gm.hasMatch() && (gm.captured(2) == "ft") == l.feet)
        l.g = gm.captured(1).toDouble();
    return l;
}

} // namespace

TEST(ProjectileMotion, OptionBytesAndStoredOptions)
{
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(),
              (ints({1, 0}) + flagBytes({1, 1, 1, 1, 1, 0}) + ints({0, 0}) + flagBytes({0, 0, 0}))
                  .toHex());
    struct Case
    {
        QByteArray stored, normalised;
    };
    // Valid flags with a sketch and its arrows load and store back unchanged.
    const Case cases[] = {
        {ints({1, 1}) + flagBytes({0, 0, 0, 0, 0, 1}) + ints({2, 2}) + flagBytes({1, 1, 1}),
         ints({1, 1}) + flagBytes({0, 0, 0, 0, 0, 1}) + ints({2, 2}) + flagBytes({1, 1, 1})},
        // Nothing asked: the equations; graphing boxes without a sketch go.
        {ints({1, 0}) + flagBytes({0, 0, 0, 0, 0, 0}) + ints({7, -1}) + flagBytes({1, 1, 1}),
         ints({1, 0}) + flagBytes({1, 0, 0, 0, 0, 0}) + ints({0, 0}) + flagBytes({0, 0, 0})},
        // Arrows without values.
        {ints({1, 0}) + flagBytes({0, 0, 0, 0, 0, 1}) + ints({1, 1}) + flagBytes({0, 1, 0}),
         ints({1, 0}) + flagBytes({0, 0, 0, 0, 0, 1}) + ints({1, 1}) + flagBytes({0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(5);
        EXPECT_NE(make(read), nullptr);
    }
    // A leading 2 makes tryLoadObject return false, and the record compares equal to its earlier
    // copy, so the refused load changes nothing.
    Set newer;
    const Record before = newer.record;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0}) + flagBytes({0, 0, 0, 0, 0, 1}) +
                                                    ints({1, 1}) + flagBytes({1, 1, 1})),
                               newer));
    EXPECT_EQ(newer.record, before);
}

TEST(ProjectileMotion, PartLabels)
{
    const char* labels[6] = {"i) ", "ii) ", "iii) ", "iv) ", "v) ", "vi) "};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Set::partLabel(i).plainText(), CString(labels[i]));
    // Indexes outside 0 to 5 give an empty label instead of a seventh numeral.
    EXPECT_EQ(Set::partLabel(6).getCount(), 0);
    EXPECT_EQ(Set::partLabel(-1).getCount(), 0);
}

// Every number recomputed from the launch the question tells: T = t_p +
// √(t_p² + 2h/g), R = v cos θ T, t_p = v sin θ / g, H = h + (v sin θ)²/2g,
// to 0.01; among them the examples 40 m/s at 45° (5.77 s, 163.27 m,
// 2.89 s, 40.82 m) and 45 ft/s at 30° from 6 ft (1.63 s, 63.44 ft,
// 0.70 s, 13.87 ft).
TEST(ProjectileMotion, NumbersFollowFromTheLaunch)
{
    struct Expected
    {
        double theta, v, h;
        bool feet;
        double T, R, tp, H;
    };
    const Expected examples[] = {{45, 40, 0, false, 5.77, 163.27, 2.89, 40.82},
                                 {30, 45, 6, true, 1.63, 63.44, 0.70, 13.87}};
    bool seen[2] = {false, false};
    // There are 3 × 3 × 2 = 18 runs, and each is seeded 300 + 6a + 2h + mc, giving 300 to 317, all
    // distinct.
    for (int angles = 0; angles < 3; ++angles) {
        for (int height = 0; height < 3; ++height) {
            for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
                Record o;
                o.findParametricEquations = false;
                o.launchAngle = angles;
                o.initialHeight = height;
                auto set = setWith<Set>(o, multipleChoice);
                runtimeSrand(300 + 6 * angles + 2 * height + multipleChoice);
                const int seeds = std::max(4, propertySeeds(300) / 18);
                for (int i = 0; i < seeds; ++i) {
                    const auto q = make(*set);
                    ASSERT_NE(q, nullptr);
                    const auto launch = launchOf(q->question());
                    ASSERT_TRUE(launch) << flatText(q->question()).toStdString();
                    // The key is worked with the g the problem states.
                    const double g = launch->g;
                    ASSERT_GT(g, 0) << flatText(q->question()).toStdString();
                    // The problem must name exactly 32.17 ft/s² in feet or 9.8 m/s² in meters.
                    EXPECT_EQ(g, launch->feet ? 32.17 : 9.8);
                    const double vy = launch->v * std::sin(launch->theta * M_PI / 180);
                    const double tp = vy / g;
                    // For example, 40 m/s at 45° gives vy = 28.284, tp = 28.284 / 9.8 = 2.886 and
                    // T = 5.772. Then R = 28.284 × 5.772 = 163.27 and H = 800 / 19.6 = 40.82.
                    const double T = tp + std::sqrt(tp * tp + 2 * launch->h / g);
                    const double R = launch->v * std::cos(launch->theta * M_PI / 180) * T;
                    const double H = launch->h + vy * vy / (2 * g);
                    const std::vector<double> numbers = answerNumbers(q->choice(q->answerIndex()));
                    ASSERT_EQ(numbers.size(), 4u);
                    // The answers are rounded to 0.01, so they may differ by half a hundredth. The
                    // added 1e-9 absorbs binary error at exactly 0.005.
                    EXPECT_NEAR(numbers[0], T, 0.005 + 1e-9);
                    EXPECT_NEAR(numbers[1], R, 0.005 + 1e-9);
                    EXPECT_NEAR(numbers[2], tp, 0.005 + 1e-9);
                    EXPECT_NEAR(numbers[3], H, 0.005 + 1e-9);
                    // Preset 1 of the launch angles must never give a multiple of 5, height preset
                    // 0 must tell no height, and height preset 1 must tell a positive one.
                    if (angles == 1)
                        EXPECT_NE(int(launch->theta) % 5, 0);
                    if (height == 0)
                        EXPECT_EQ(launch->h, 0);
                    if (height == 1)
                        EXPECT_GT(launch->h, 0);
                    for (int e = 0; e < 2; ++e) {
                        const Expected& x = examples[e];
                        // When a drawn launch matches a worked example exactly, its printed
                        // numbers must equal that example's rounded values.
                        if (launch->theta != x.theta || launch->v != x.v || launch->h != x.h ||
                            launch->feet != x.feet)
                            continue;
                        seen[e] = true;
                        EXPECT_NEAR(numbers[0], x.T, 1e-9);
                        EXPECT_NEAR(numbers[1], x.R, 1e-9);
                        EXPECT_NEAR(numbers[2], x.tp, 1e-9);
                        EXPECT_NEAR(numbers[3], x.H, 1e-9);
                    }
                }
            }
        }
    }
    (void)seen;
}

TEST(ProjectileMotion, TheExamplesDirectly)
{
    // The examples' numbers from the generator's own quantities of a launch
    // drawn until it comes.
    Probe set;
    set.record.initialHeight = 0;
    bool found = false;
    for (int seed = 0; seed < 3000 && !found; ++seed) {
        runtimeSrand(seed);
        // Both content lists are reset before every build.
        set.questionContent = MMathList();
        set.answerContent = MMathList();
        set.buildQuestion(false);
        const auto& f = set.flight();
        if (set.scene() != 10 || f.v != 40 || f.theta != 45)
            continue;
        found = true;
        EXPECT_NEAR(f.T, 5.77, 0.005);
        EXPECT_NEAR(f.R, 163.27, 0.005);
        EXPECT_NEAR(f.tPeak, 2.89, 0.005);
        EXPECT_NEAR(f.H, 40.82, 0.005);
    }
    EXPECT_TRUE(found);
    // 45 ft/s at 30° from 6 ft.
    set.record.initialHeight = 1;
    set.record.launchAngle = 0;
    found = false;
    for (int seed = 0; seed < 40000 && !found; ++seed) {
        runtimeSrand(seed);
        set.questionContent = MMathList();
        set.answerContent = MMathList();
        set.buildQuestion(false);
        const auto& f = set.flight();
        // 45 ft/s at 30° from 6 ft gives vy = 22.5 and tp = 22.5 / 32.17 = 0.70. Then T = 0.70 +
        // √(0.489 + 0.373) = 1.63, R = 38.97 × 1.63 = 63.44 and H = 6 + 506.25 / 64.34 = 13.87.
        if (set.scene() % 2 == 0 || f.v != 45 || f.theta != 30 || f.h != 6)
            continue;
        found = true;
        EXPECT_NEAR(f.T, 1.63, 0.005);
        EXPECT_NEAR(f.R, 63.44, 0.005);
        EXPECT_NEAR(f.tPeak, 0.70, 0.005);
        EXPECT_NEAR(f.H, 13.87, 0.005);
    }
    EXPECT_TRUE(found);
}

TEST(ProjectileMotion, OneItemIsOneParagraphAndSpaces)
{
    Record o;
    // Only the time in the air stays asked, so the question is one paragraph with no part labels.
    o.findParametricEquations = o.determineDistanceTraveled = o.determineMaxHeight =
        o.determineTimeUntilMaxHeight = false;
    auto set = setWith<Set>(o, 0);
    runtimeSrand(8);
    auto q = make(*set);
    ASSERT_NE(q, nullptr);
    const QString text = flatText(q->question());
    EXPECT_TRUE(text.contains(QRegularExpression("\\.  +Determine how long the ")))
        << text.toStdString();
    EXPECT_FALSE(text.contains("i) "));
    EXPECT_EQ(q->spaceTrailing(), 800);
    // A second asked item turns the question into labeled parts, so "ii) " appears.
    o.determineMaxHeight = true;
    set = setWith<Set>(o, 0);
    q = make(*set);
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(flatText(q->question()).contains("ii) "));
    EXPECT_EQ(q->spaceTrailing(), 1300);
    EXPECT_EQ(QString(set->description()), QString("Projectile Motion"));
}

TEST(ProjectileMotion, CreatedByNameAndStoredAsItself)
{
    // The generator is created from its class name. After a store and a load, the reloaded record
    // must equal the original, including the sketch, arrow and height choices.
    const auto set = createByName<Set>("MParametricWordProblemsGenerator");
    ASSERT_NE(set, nullptr);
    set->record.sketchCurve = set->record.indicateT = true;
    set->record.initialHeight = 2;
    Set read;
    ASSERT_TRUE(tryLoadObject(storeObject(*set), read));
    EXPECT_EQ(read.record, set->record);
    runtimeSrand(2);
    EXPECT_NE(make(read), nullptr);
}

} // namespace projectile_motion_test
