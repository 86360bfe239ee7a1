// "Hyperbolas, writing equations": the stored options byte for byte and
// their rule, the texts of the set, the Pythagorean semi-axes, the graph's
// guides, and the questions over many seeds: the hyperbola rebuilt from
// what the question shows with c² = a² + b² and e = c/a, compared with the
// answer up to a factor, and no wrong choice the answer's hyperbola.

#include "generators/conics/conic_support.h"
#include "generators/conics/drawn_conic_support.h"

#include "document/MExpQuestion.h"
#include "generators/conics/MEquationsHyperbolaTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace equations_hyperbola_test {

namespace {

using Record = MEquationsHyperbolaTRVOptionsRecord;
using Set = MEquationsHyperbolaTRVGenerator;
using Point = std::array<double, 2>;

// Takes ownership of the produced question. dynamic_cast gives null when it is not an
// MExpQuestion.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// Only these five fields are set; every other field keeps its default.
Record options(int given, int orientation, int form, int nice, int origin)
{
    Record r;
    r.givenKind = given;
    r.orientation = orientation;
    r.equationForm = form;
    r.niceNumbers = nice;
    r.centerAtOrigin = origin;
    return r;
}

// The hyperbola of centre c, transverse semi-axis a, conjugate b.
Conic hyperbolaConic(const Point& c, bool horizontal, double a2, double b2)
{
    // Coefficients in the order x², xy, y², x, y, constant, multiplied through by a²b². Example:
    // centre (0,0), horizontal, a²=9, b²=16 gives {16, 0, -9, 0, 0, -144}.
    const double h = c[0], k = c[1];
    if (horizontal)
        return {b2, 0, -a2, -2 * h * b2, 2 * k * a2, b2 * h * h - a2 * k * k - a2 * b2};
    return {-a2, 0, b2, 2 * h * a2, -2 * k * b2, b2 * k * k - a2 * h * h - a2 * b2};
}

Point mid(const Point& a, const Point& b)
{
    return {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2};
}

double dist2(const Point& a, const Point& b)
{
    return (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]);
}

// |slope| of a line given as an equation.
double slopeOf(const MEquation& e)
{
    // For a line Ax + By + C = 0 read as a conic, the slope's size is |A/B|. A non-conic gives
    // NaN.
    const auto c = conicOf(e);
    return c ? std::fabs((*c)[3] / (*c)[4]) : NAN;
}

// Rebuilds the hyperbola from the facts of the question for each non-graph kind. Kinds 0 to 2 read
// the shown equation directly, and kinds with no case return nullopt.
std::optional<Conic> rebuilt(int kind, const MMathList& question)
{
    const Facts f = factsOf(question);
    const auto& p = f.points;
    if (kind <= 2)
        return f.equations.empty() ? std::nullopt : conicOf(*f.equations[0]);
    if (kind == 13 || kind == 14 || kind == 18 || kind == 19) {
        const Point c = p.at(0);
        // Orientation comes from the wording, or, for kinds 18 and 19, from the second point
        // sharing the centre's y.
        const bool horizontal = f.text.contains("Transverse axis is horizontal") ||
                                (kind >= 18 && p.at(1)[1] == c[1]);
        if (kind == 13) {
            const double a = f.numbers.at(0) / 2, b = f.numbers.at(1) / 2;
            return hyperbolaConic(c, horizontal, a * a, b * b);
        }
        if (kind == 14) {
            // The width's half goes to a when the transverse axis is horizontal; otherwise the
            // height's half does.
            const double w = f.numbers.at(0) / 2, h = f.numbers.at(1) / 2;
            return horizontal ? hyperbolaConic(c, true, w * w, h * h)
                              : hyperbolaConic(c, false, h * h, w * w);
        }
        const double e = f.numbers.at(0);
        const double d2 = dist2(p.at(1), c);
        // Kind 18 gives a vertex, so d² = a². Kind 19 gives a focus, so a² = c²/e². Then b² =
        // a²(e² - 1) follows from c = e·a and c² = a² + b². Example: a²=9 and e=5/3 give b²=16.
        const double a2 = kind == 18 ? d2 : d2 / (e * e);
        return hyperbolaConic(c, horizontal, a2, a2 * (e * e - 1));
    }
    // Vertices or foci first: the centre and orientation from them.
    const Point c = mid(p.at(0), p.at(1));
    const bool horizontal = p[0][1] == p[1][1];
    const bool foci = f.text.startsWith("Foci");
    // first2 is a² when the first pair are vertices and c² when the text starts with "Foci".
    const double first2 = dist2(p[0], c);
    switch (kind) {
    case 3:
    case 10: {
        const double b = f.numbers.at(0) / 2;
        // With foci, a² = c² - b²; with vertices, first2 is already a².
        return foci ? hyperbolaConic(c, horizontal, first2 - b * b, b * b)
                    : hyperbolaConic(c, horizontal, first2, b * b);
    }
    case 4:
    case 11: {
        const double b2 = dist2(p.at(2), c);
        return foci ? hyperbolaConic(c, horizontal, first2 - b2, b2)
                    : hyperbolaConic(c, horizontal, first2, b2);
    }
    case 5:
        // The third point is a focus, so b² = c² - a².
        return hyperbolaConic(c, horizontal, first2, dist2(p.at(2), c) - first2);
    case 6: {
        // The shown number is taken to be 4(a + b). Example: a=3 with the number 28 gives b=4.
        const double b = f.numbers.at(0) / 4 - std::sqrt(first2);
        return hyperbolaConic(c, horizontal, first2, b * b);
    }
    case 7: {
        const double cc = f.numbers.at(0);
        // The number is c itself, so b² = c² - a².
        return hyperbolaConic(c, horizontal, first2, cc * cc - first2);
    }
    case 8:
    case 9: {
        // Slope b/a opening sideways, a/b up and down.
        const double m = slopeOf(*f.equations.at(0));
        // Squaring the slope turns it into b²/a², inverted when the hyperbola opens up and down.
        const double ratio2 = horizontal ? m * m : 1 / (m * m); // b²/a²
        if (!foci)
            return hyperbolaConic(c, horizontal, first2, first2 * ratio2);
        // From foci, c² = a²(1 + b²/a²). Example: foci (±5,0) and slope 4/3 give a²=25/(25/9)=9
        // and b²=16.
        const double a2 = first2 / (1 + ratio2);
        return hyperbolaConic(c, horizontal, a2, a2 * ratio2);
    }
    case 12: {
        const double a = f.numbers.at(0) / 2;
        // Half the stated transverse length is a, so b² = c² - a².
        return hyperbolaConic(c, horizontal, a * a, first2 - a * a);
    }
    case 16:
    case 17: {
        const double e = f.numbers.at(0);
        // Foci give c, so a² = c²/e²; vertices give a² directly.
        const double a2 = foci ? first2 / (e * e) : first2;
        return hyperbolaConic(c, horizontal, a2, a2 * (e * e - 1));
    }
    default:
        return std::nullopt;
    }
}

} // namespace

TEST(EquationsHyperbola, OptionBytesAndStoredOptions)
{
    Set set;
    // Seven bytes: version 1, a zero byte, given kind 4, orientation 2 (either), then form, nice
    // numbers and origin.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 4, 2, 0, 0, 0}).toHex());
    struct Case
    {
        const char* name;
        QByteArray stored, normalised;
    };
    // Out-of-range values are replaced: 20 becomes 4, 3 becomes 2, 2 becomes 0, and 7 and -1 each
    // become 1. A standard-form given forces the general form and the reverse, as with ellipses.
    const Case cases[] = {
        {"version 0 reads as 1", ints({0, 1, 9, 0, 1, 1, 1}), ints({1, 1, 9, 0, 1, 1, 1})},
        {"out of the tables", ints({1, 0, 20, 3, 2, 7, -1}), ints({1, 0, 4, 2, 0, 1, 1})},
        {"standard given, standard asked", ints({1, 0, 0, 1, 0, 0, 0}),
         ints({1, 0, 0, 1, 1, 0, 0})},
        {"general given, general asked", ints({1, 0, 1, 1, 1, 0, 0}), ints({1, 0, 1, 1, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(3);
        EXPECT_NE(make(read), nullptr);
    }
    Set newer;
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 4, 2, 0, 0, 0})), newer));
}

TEST(EquationsHyperbola, TextsAndTheGraph)
{
    // Given kind 15 is the dialog's "A graph" entry, so the question must carry a figure.
    auto set = setWith<Set>(options(15, 2, 0, 0, 0), 0);
    runtimeSrand(5);
    const auto q = make(*set);
    ASSERT_NE(q, nullptr);
    // The framework writes descriptions in title case afterwards.
    EXPECT_EQ(QString(set->description()).toLower(),
              QString("Hyperbolas: Finding Standard Form Given The graph").toLower());
    EXPECT_EQ(QString(q->prompt()),
              QString("Write the standard form equation of the hyperbola described: "));
    EXPECT_EQ(q->spaceTrailing(), 1300);
    EXPECT_NE(figureInText(q->question()), nullptr);
}

TEST(EquationsHyperbola, NiceFocusKindsUsePythagoreanSemiAxes)
{
    std::set<std::pair<int, int>> seen;
    // The x and y semi-axes, in that order, must be (3,4) or (5,12), so the focal distance is the
    // integer 5 or 13. Both pairs must occur somewhere across the four kinds and all seeds.
    for (int kind : {5, 9, 12, 17}) {
        auto set = setWith<Set>(options(kind, 2, 0, 1, 0), 0);
        runtimeSrand(unsigned(60 + kind));
        for (int i = 0; i < scaledSeeds(40, 20); ++i) {
            ASSERT_NE(make(*set), nullptr);
            double sx = 0, sy = 0, c = 0;
            ASSERT_TRUE(set->hyperbola().xSemiAxis().evaluate(sx));
            ASSERT_TRUE(set->hyperbola().ySemiAxis().evaluate(sy));
            ASSERT_TRUE(set->hyperbola().focalDistance().evaluate(c));
            const std::pair<int, int> axes{int(std::lround(sx)), int(std::lround(sy))};
            EXPECT_TRUE(axes == std::make_pair(3, 4) || axes == std::make_pair(5, 12)) << sx << " " << sy;
            EXPECT_EQ(c, std::round(c));
            seen.insert(axes);
        }
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST(EquationsHyperbola, QuestionsOverManySeeds)
{
    std::vector<Record> table;
    // Orientation cycles through all three values, while form, nice numbers and origin vary as in
    // the ellipse table.
    for (int kind = 0; kind < 20; ++kind)
        table.push_back(options(kind, kind % 3, kind % 2, (kind / 2) % 2, kind % 7 == 3 ? 1 : 0));
    for (int level = 0; level < 3; ++level) {
        Record preset;
        MEquationsHyperbolaTRVOptions::setPresetFields(preset, level);
        table.push_back(preset);
    }
    const int seeds = std::max(3, propertySeeds() / 40);
    int row = 0;
    for (Record r : table) {
        r.normalise();
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
            SCOPED_TRACE(testing::Message() << "given " << r.givenKind << " orientation "
                                            << r.orientation << " form " << r.equationForm
                                            << " nice " << r.niceNumbers << " mc "
                                            << multipleChoice);
            auto set = setWith<Set>(r, multipleChoice);
            runtimeSrand(unsigned(4900 + 2 * row + multipleChoice));
            for (int i = 0; i < seeds; ++i) {
                const auto q = make(*set);
                ASSERT_NE(q, nullptr);
                EXPECT_EQ(q->signature()[0], Set::kKindCode);
                const int kind = set->drawnKind();
                // A fixed orientation must be kept: 1 means a horizontal transverse axis and 0 a
                // vertical one.
                if (r.orientation < 2)
                    EXPECT_EQ(set->hyperbola().isTransverseAxisHorizontal(), r.orientation == 1);
                const MMathList& answerList = q->choice(q->answerIndex());
                ASSERT_NE(answerList.getAt(0)->equation(), nullptr);
                const auto answer = conicOf(*answerList.getAt(0)->equation());
                ASSERT_TRUE(answer);
                if (kind == Record::kGraph) {
                    // Both branches read back from the graph lie on the answer's
                    // hyperbola.
                    EXPECT_TRUE(drawn_conic::draws(q->question(), *answer, 2));
                } else {
                    const auto facts = rebuilt(kind, q->question());
                    ASSERT_TRUE(facts) << "kind " << kind;
                    EXPECT_TRUE(proportional(*facts, *answer))
                        << "kind " << kind << ": "
                        << answerList.plainText().toQString().toStdString();
                }
                // Choices must be pairwise distinct, and no wrong choice that parses as a conic
                // may match the answer up to a factor.
                for (int c = 0; c < 5; ++c) {
                    for (int d = 0; d < c; ++d)
                        EXPECT_FALSE(q->choice(c) == q->choice(d));
                    if (c == q->answerIndex())
                        continue;
                    const MMathList& choice = q->choice(c);
                    ASSERT_NE(choice.getAt(0)->equation(), nullptr);
                    if (const auto wrong = conicOf(*choice.getAt(0)->equation())) {
                        EXPECT_FALSE(proportional(*wrong, *answer));
                        if (kind == Record::kGraph)
                            EXPECT_TRUE(drawn_conic::drawsNot(q->question(), *wrong));
                    }
                }
            }
        }
        ++row;
    }
}

} // namespace equations_hyperbola_test
