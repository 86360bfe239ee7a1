// "Ellipses, writing equations": the stored options byte for byte and
// their rule, the texts of the set, the Pythagorean semi-axes, and the
// questions over many seeds: the ellipse rebuilt from what the question
// shows (points, lengths, c², a and b, eccentricity) with c² = a² - b²,
// compared with the answer up to a factor, and no wrong choice the
// answer's ellipse.

#include "generators/conics/conic_support.h"
#include "generators/conics/drawn_conic_support.h"

#include "document/MExpQuestion.h"
#include "generators/conics/MEquationsEllipseTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace equations_ellipse_test {

namespace {

using Record = MEquationsEllipseTRVOptionsRecord;
using Set = MEquationsEllipseTRVGenerator;
using Point = std::array<double, 2>;

// Takes ownership of the produced question. dynamic_cast yields null when the product is not an
// MExpQuestion, which is why callers assert non-null.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// Builds a record with only these four fields set; every other field keeps its default.
Record options(int given, int form, int nice, int origin)
{
    Record r;
    r.givenKind = given;
    r.equationForm = form;
    r.niceNumbers = nice;
    r.centerAtOrigin = origin;
    return r;
}

// (x - h)²/sx2 + (y - k)²/sy2 = 1, cleared of denominators.
Conic ellipseConic(double h, double k, double sx2, double sy2)
{
    // Coefficients in the order x², xy, y², x, y, constant. The equation is multiplied through by
    // sx2·sy2, which is harmless because answers are compared only up to a factor. Example: h=1,
    // k=2, sx2=4, sy2=9 gives {9, 0, 4, -18, -16, -11}.
    return {sy2, 0, sx2, -2 * h * sy2, -2 * k * sx2, sy2 * h * h + sx2 * k * k - sx2 * sy2};
}

Point mid(const Point& a, const Point& b)
{
    return {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2};
}

// Squared distance, so integer points keep exact squares and no square root is taken.
double dist2(const Point& a, const Point& b)
{
    return (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]);
}

// From the centre, the orientation and the squares of the semi-major and
// semi-minor axes.
Conic fromAxes(const Point& c, bool horizontal, double a2, double b2)
{
    // A horizontal major axis puts a² under the x term; a vertical one swaps the two denominators.
    return horizontal ? ellipseConic(c[0], c[1], a2, b2) : ellipseConic(c[0], c[1], b2, a2);
}

// Numeric value of the i-th equation's right side. A side that is not a number gives NaN, which
// then carries into the rebuilt conic.
double rhsOf(const Facts& f, size_t i)
{
    return valueOf(f.equations.at(i)->rightSide()).value_or(NAN);
}

// Rebuilds the ellipse from the facts of the question text for each non-graph kind. Kinds 0 to 2
// show an equation and read it as it stands. Kinds with no case return nullopt. p.at throws if the
// question shows fewer points than the kind reads, and p[i] is used only after a higher index was
// already checked with at.
std::optional<Conic> rebuilt(int kind, const MMathList& question)
{
    const Facts f = factsOf(question);
    const auto& p = f.points;
    if (kind <= 2)
        return f.equations.empty() ? std::nullopt : conicOf(*f.equations[0]);
    switch (kind) {
    case 3:
    case 16: {
        // The first two points are the ends of the major axis and the third point gives b from the
        // centre. Example: (-5,2), (5,2), (0,5) gives centre (0,2), a²=25, b²=9, horizontal.
        const Point c = mid(p.at(0), p.at(1));
        return fromAxes(c, p[0][1] == p[1][1], dist2(p[0], c), dist2(p.at(2), c));
    }
    case 4:
    case 6: {
        // Vertices and foci, in either order of lines.
        const bool vFirst = kind == 4;
        const Point v = vFirst ? p.at(0) : p.at(2);
        const Point fo = vFirst ? p.at(2) : p.at(0);
        const Point c = mid(p.at(0), p.at(1));
        // b² = a² - c². Example: vertices (±5,0) and focus (4,0) give a²=25 and b²=25-16=9.
        const double a2 = dist2(v, c);
        return fromAxes(c, p[0][1] == p[1][1], a2, a2 - dist2(fo, c));
    }
    case 5:
    case 7: {
        // The first pair sits at distance c from their midpoint and the third point at distance b,
        // so a² = b² + c².
        const Point c = mid(p.at(0), p.at(1));
        const double c2 = dist2(p[0], c);
        const double b2 = dist2(p.at(2), c);
        return fromAxes(c, p[0][1] == p[1][1], b2 + c2, b2);
    }
    case 8: {
        // The centre is listed first; the second point's distance gives a², and its sharing the
        // centre's y means the major axis is horizontal.
        const Point c = p.at(0);
        const double a2 = dist2(p.at(1), c);
        return fromAxes(c, p[1][1] == c[1], a2, a2 - dist2(p.at(2), c));
    }
    case 9: {
        const Point c = p.at(0);
        return fromAxes(c, p.at(1)[1] == c[1], dist2(p[1], c), dist2(p.at(2), c));
    }
    case 10: {
        const Point c = p.at(0);
        const double a2 = dist2(p.at(1), c);
        // c² is read from the first equation's right side rather than from a point.
        return fromAxes(c, p[1][1] == c[1], a2, a2 - rhsOf(f, 0));
    }
    case 11: {
        const Point c = p.at(0);
        const double c2 = dist2(p.at(1), c);
        const double b2 = dist2(p.at(2), c);
        return fromAxes(c, p[1][1] == c[1], b2 + c2, b2);
    }
    case 12: {
        const Point c = p.at(0);
        const double c2 = dist2(p.at(1), c);
        const bool horizontal = p[1][1] == c[1];
        // Half of the one stated length is a or b, depending on whether a width is given and which
        // way the axis runs. Example: horizontal, width 10, c²=16 gives a²=25, b²=9; a height of 6
        // instead gives b²=9, a²=9+16=25.
        const double half = f.numbers.at(0) / 2;
        // A width along a horizontal major axis is the major axis.
        const bool major = f.text.contains("Width") == horizontal;
        return major ? fromAxes(c, horizontal, half * half, half * half - c2)
                     : fromAxes(c, horizontal, half * half + c2, half * half);
    }
    case 13: {
        const Point c = p.at(0);
        const double h = f.numbers.at(0) / 2, w = f.numbers.at(1) / 2;
        // Half the height goes under y and half the width under x, so no orientation is needed.
        return ellipseConic(c[0], c[1], w * w, h * h);
    }
    case 14: {
        const Point c = p.at(0);
        const double a = rhsOf(f, 0), b = rhsOf(f, 1);
        const double half = f.numbers.at(0) / 2;
        const bool height = f.text.contains("Height");
        // The stated length picks the orientation: a height whose half equals b means the vertical
        // extent is the minor axis, so the major axis is horizontal. The 1e-9 tolerance allows for
        // floating-point halves.
        const bool horizontal = height ? std::fabs(half - b) < 1e-9 : std::fabs(half - a) < 1e-9;
        return fromAxes(c, horizontal, a * a, b * b);
    }
    case 15: {
        const Point c{0, 0};
        // The centre is the origin and the first point is a focus. The second point is a vertex
        // when it lies on the focal axis, giving d² = a²; otherwise it is a co-vertex, giving d² =
        // b².
        const double c2 = dist2(p.at(0), c);
        const bool horizontal = p[0][1] == 0;
        const Point q = p.at(1);
        const double d2 = dist2(q, c);
        const bool onMajor = horizontal ? q[1] == 0 : q[0] == 0;
        return onMajor ? fromAxes(c, horizontal, d2, d2 - c2) : fromAxes(c, horizontal, d2 + c2, d2);
    }
    case 17: {
        // Orientation comes only from the question's wording; both numbers are full axis lengths
        // and are halved.
        const bool horizontal = f.text.contains("Major axis is horizontal") ||
                                f.text.contains("Minor axis is vertical");
        const double a = f.numbers.at(0) / 2, b = f.numbers.at(1) / 2;
        return fromAxes(p.at(0), horizontal, a * a, b * b);
    }
    default:
        break;
    }
    // The eccentricity kinds: e = c / a.
    const double e = f.numbers.at(0);
    switch (kind) {
    case 19: {
        const Point c = mid(p.at(0), p.at(1));
        const double a2 = dist2(p[0], c);
        // From c = e·a and b² = a² - c², b² = a²(1 - e²). Example: a²=25 and e=0.6 give b²=16.
        return fromAxes(c, p[0][1] == p[1][1], a2, a2 * (1 - e * e));
    }
    case 20: {
        const Point c = mid(p.at(0), p.at(1));
        // The first pair sit at distance c, so a² = c²/e². Example: c²=9 and e=0.6 give a²=25 and
        // b²=16.
        const double a2 = dist2(p[0], c) / (e * e);
        return fromAxes(c, p[0][1] == p[1][1], a2, a2 * (1 - e * e));
    }
    case 21: {
        const Point c = mid(p.at(0), p.at(1));
        const double b2 = dist2(p[0], c);
        // Co-vertices one above the other: the major axis is horizontal.
        return fromAxes(c, p[0][0] == p[1][0], b2 / (1 - e * e), b2);
    }
    case 22: {
        const Point c = p.at(0);
        const double a2 = dist2(p.at(1), c);
        return fromAxes(c, p[1][1] == c[1], a2, a2 * (1 - e * e));
    }
    case 23: {
        const Point c = p.at(0);
        const double a2 = dist2(p.at(1), c) / (e * e);
        return fromAxes(c, p[1][1] == c[1], a2, a2 * (1 - e * e));
    }
    case 24: {
        const Point c = p.at(0);
        const double b2 = dist2(p.at(1), c);
        // A co-vertex straight above the centre means the major axis is horizontal.
        return fromAxes(c, p[1][0] == c[0], b2 / (1 - e * e), b2);
    }
    default:
        return std::nullopt;
    }
}

} // namespace

TEST(EquationsEllipse, OptionBytesAndStoredOptions)
{
    Set set;
    // A fresh set stores version 1, then a zero byte, given kind 4 (the dialog's default entry),
    // form 0, and nice numbers and origin both 0.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 4, 0, 0, 0}).toHex());
    struct Case
    {
        const char* name;
        QByteArray stored, normalised;
    };
    // Loading normalises the bytes. Version 0 is upgraded to 1. Out-of-range values are replaced:
    // given 25 becomes 4, form 2 becomes 0, and 7 and -1 each become 1. A standard-form given
    // forces the general form, and a general-form given forces the standard form.
    const Case cases[] = {
        {"version 0 reads as 1", ints({0, 1, 21, 1, 1, 1}), ints({1, 1, 21, 1, 1, 1})},
        {"out of the tables", ints({1, 0, 25, 2, 7, -1}), ints({1, 0, 4, 0, 1, 1})},
        {"standard given, standard asked", ints({1, 0, 0, 0, 0, 0}), ints({1, 0, 0, 1, 0, 0})},
        {"general given, general asked", ints({1, 0, 1, 1, 0, 0}), ints({1, 0, 1, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        // Every normalised set must still produce a question.
        runtimeSrand(3);
        EXPECT_NE(make(read), nullptr);
    }
    Set newer;
    // A version newer than 1 must be refused.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 4, 0, 0, 0})), newer));
}

TEST(EquationsEllipse, TextsOfTheSet)
{
    Set set;
    runtimeSrand(5);
    const auto q = make(set);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(QString(set.description()), QString("Ellipse: Finding Standard Form Given Vertices / Foci"));
    EXPECT_EQ(QString(q->prompt()),
              QString("Write the standard form equation of the ellipse described: "));
    EXPECT_EQ(QString(set.defaultDirections()),
              QString("Use the information provided to write the standard form equation of "
                      "each ellipse."));
    EXPECT_EQ(q->spaceTrailing(), 1300);
}

TEST(EquationsEllipse, NiceFocusKindsUsePythagoreanSemiAxes)
{
    // Each pair (a, b) has an integer c: 4, 3, 12 and 5. Across the four kinds and all seeds every
    // pair must occur, and no other pair may occur.
    const std::set<std::pair<int, int>> allowed = {{5, 3}, {5, 4}, {13, 5}, {13, 12}};
    std::set<std::pair<int, int>> seen;
    for (int kind : {4, 10, 15, 21}) {
        auto set = setWith<Set>(options(kind, 0, 1, 0), 0);
        runtimeSrand(unsigned(60 + kind));
        for (int i = 0; i < scaledSeeds(40, 20); ++i) {
            ASSERT_NE(make(*set), nullptr);
            double a = 0, b = 0;
            ASSERT_TRUE(set->ellipse().semiMajorAxis().evaluate(a));
            ASSERT_TRUE(set->ellipse().semiMinorAxis().evaluate(b));
            // The semi-axes are evaluated as doubles and rounded, so they can be compared with the
            // integer pairs.
            const std::pair<int, int> axes{int(std::lround(a)), int(std::lround(b))};
            EXPECT_TRUE(allowed.count(axes)) << a << " " << b;
            seen.insert(axes);
        }
    }
    EXPECT_EQ(seen, allowed);
}

TEST(EquationsEllipse, QuestionsOverManySeeds)
{
    std::vector<Record> table;
    // One row for each of the 25 given kinds, cycling form and nice numbers. Origin is set for
    // kinds 3, 10, 17 and 24. The three presets are appended after them.
    for (int kind = 0; kind < 25; ++kind)
        table.push_back(options(kind, kind % 2, (kind / 2) % 2, kind % 7 == 3 ? 1 : 0));
    for (int level = 0; level < 3; ++level) {
        Record preset;
        MEquationsEllipseTRVOptions::setPresetFields(preset, level);
        table.push_back(preset);
    }
    const int seeds = std::max(3, propertySeeds() / 30);
    int row = 0;
    for (Record r : table) {
        // Normalising first means rows such as kind 0 with form 0 are tested with the form that
        // the set will actually use.
        r.normalise();
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
            SCOPED_TRACE(testing::Message() << "given " << r.givenKind << " form "
                                            << r.equationForm << " nice " << r.niceNumbers
                                            << " origin " << r.centerAtOrigin << " mc "
                                            << multipleChoice);
            auto set = setWith<Set>(r, multipleChoice);
            // A distinct seed for each row and choice mode keeps failures reproducible.
            runtimeSrand(unsigned(3900 + 2 * row + multipleChoice));
            for (int i = 0; i < seeds; ++i) {
                const auto q = make(*set);
                ASSERT_NE(q, nullptr);
                EXPECT_EQ(q->signature()[0], Set::kKindCode);
                // The checks use the kind the set reports having drawn, not the record's given
                // kind.
                const int kind = set->drawnKind();
                const MMathList& answerList = q->choice(q->answerIndex());
                ASSERT_EQ(answerList.getCount(), 1);
                ASSERT_NE(answerList.getAt(0)->equation(), nullptr);
                const auto answer = conicOf(*answerList.getAt(0)->equation());
                ASSERT_TRUE(answer);
                // An ellipse, never a circle.
                EXPECT_GT(std::fabs((*answer)[0] - (*answer)[2]), 1e-9 * std::fabs((*answer)[0]));
                // The coefficient bound applies only when the general form is asked or a given
                // equation is of kind 1 or 2.
                if (r.equationForm == 1 || kind == 1 || kind == 2) {
                    double largest = set->ellipse().largestCoefficient();
                    EXPECT_LE(largest, 400.0);
                }
                if (kind == Record::kGraph) {
                    // The curve read back from the graph lies on the answer's
                    // ellipse.
                    EXPECT_TRUE(drawn_conic::draws(q->question(), *answer, 1));
                } else {
                    const auto facts = rebuilt(kind, q->question());
                    ASSERT_TRUE(facts) << "kind " << kind;
                    EXPECT_TRUE(proportional(*facts, *answer))
                        << "kind " << kind << ": "
                        << answerList.plainText().toQString().toStdString();
                }
                // The five choices must be pairwise distinct. Only wrong choices are then compared
                // with the answer, and a wrong choice that does not parse as a conic is skipped.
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

} // namespace equations_ellipse_test
