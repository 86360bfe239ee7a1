// "Circles, writing equations": the stored options byte for byte and their
// rules, the translation and tangent-line texts, and the questions over
// many seeds: the circle rebuilt from what the question shows (moved by the
// translation read from its words), compared with the answer up to a
// factor, and no wrong choice the answer's circle.

#include "generators/conics/conic_support.h"
#include "generators/conics/drawn_conic_support.h"

#include "document/MExpQuestion.h"
#include "generators/conics/MEquationsCircleTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace equations_circle_test {

namespace {

using Record = MEquationsCircleTRVOptionsRecord;
using Set = MEquationsCircleTRVGenerator;

// Used to turn a given area or circumference back into a squared radius.
constexpr double kPi = 3.14159265358979323846;

std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// Arguments are in record order: given kind, equation form, nice numbers, centre at origin.
Record options(int given, int form, int nice, int origin)
{
    Record r;
    r.givenKind = given;
    r.equationForm = form;
    r.niceNumbers = nice;
    r.centerAtOrigin = origin;
    return r;
}

// Centre and squared radius of a circle's coefficients.
bool circleParts(const Conic& c, double& h, double& k, double& r2)
{
    // Accepts only a non-zero x² coefficient that equals the y² coefficient to a relative 1e-9.
    // The xy coefficient is not looked at.
    if (std::fabs(c[0]) < 1e-12 || std::fabs(c[0] - c[2]) > 1e-9 * std::fabs(c[0]))
        return false;
    // Completing the square on x² + y² - 4x + 6y - 3 = 0 gives h = 4/2 = 2, k = -6/2 = -3, and r²
    // = 4 + 9 + 3 = 16.
    h = -c[3] / (2 * c[0]);
    k = -c[4] / (2 * c[0]);
    r2 = h * h + k * k - c[5] / c[0];
    return true;
}

// (dx, dy) read from "Translated 3 left, 2 up".
std::pair<int, int> translationOf(const QString& text)
{
    // Each match overwrites its own axis, so a later "left" replaces an earlier "right". Text with
    // no direction gives (0, 0).
    int dx = 0, dy = 0;
    const QRegularExpression part("(\\d+) (left|right|up|down)");
    auto it = part.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const int n = m.captured(1).toInt();
        const QString w = m.captured(2);
        if (w == "left")
            dx = -n;
        else if (w == "right")
            dx = n;
        else if (w == "down")
            dy = -n;
        else
            dy = n;
    }
    return {dx, dy};
}

struct Lines
{
    std::vector<double> vertical, horizontal; // x = c, y = c
};

// The tangent lines after "Tangent to ": equations and named axes.
Lines tangentLines(const MMathList& question, const Facts& f)
{
    Lines lines;
    // lineOf marks a vertical line with first true, so each equation lands in its own list.
    for (const MEquation* e : f.equations) {
        const auto line = lineOf(*e);
        if (line)
            (line->first ? lines.vertical : lines.horizontal).push_back(line->second);
    }
    // After "Tangent to": "Center lies on the x-axis" names no line.
    const QString named = f.text.mid(f.text.indexOf("Tangent to"));
    // Axes named as words count as the lines y = 0 and x = 0, since the question text never writes
    // them as equations.
    if (named.contains("the x-axis"))
        lines.horizontal.push_back(0);
    if (named.contains("the y-axis"))
        lines.vertical.push_back(0);
    (void)question;
    return lines;
}

double span(const std::vector<double>& two)
{
    // Half the gap between two parallel tangent lines is the radius. For lines x = 2 and x = 8,
    // the radius is 3. at() throws when fewer than two lines were read.
    return std::fabs(two.at(0) - two.at(1)) / 2;
}

std::optional<Conic> rebuilt(int kind, const MMathList& question)
{
    const Facts f = factsOf(question);
    // Kinds up to 5 give an equation and possibly a translation. The equation's circle is moved by
    // the (dx, dy) read from the words.
    if (kind <= 5) {
        if (f.equations.empty())
            return std::nullopt;
        const auto given = conicOf(*f.equations[0]);
        double h, k, r2;
        if (!given || !circleParts(*given, h, k, r2))
            return std::nullopt;
        const auto [dx, dy] = translationOf(f.text);
        return circleConic(h + dx, k + dy, r2);
    }
    if (kind == 12) {
        // Kind 12 gives the two ends of a diameter. For (0, 0) and (6, 8), the centre is (3, 4)
        // and r² = 9 + 16 = 25.
        const auto a = f.points.at(0), b = f.points.at(1);
        const double h = (a[0] + b[0]) / 2, k = (a[1] + b[1]) / 2;
        return circleConic(h, k, (a[0] - h) * (a[0] - h) + (a[1] - k) * (a[1] - k));
    }
    if (kind == 13) {
        // x² + y² + D x + E y + F = 0 through the three points.
        double m[3][4];
        // Each row is D x + E y + F = -(x² + y²), with unknowns D, E and F.
        for (int r = 0; r < 3; ++r) {
            const auto p = f.points.at(size_t(r));
            m[r][0] = p[0];
            m[r][1] = p[1];
            m[r][2] = 1;
            m[r][3] = -(p[0] * p[0] + p[1] * p[1]);
        }
        double d = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                   m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                   m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        // Collinear points make the determinant vanish, and no circle passes through them.
        if (std::fabs(d) < 1e-12)
            return std::nullopt;
        double out[3];
        // Cramer's rule: column c is replaced by the right-hand side, and its determinant over d
        // gives unknown c.
        for (int c = 0; c < 3; ++c) {
            double a[3][3];
            for (int r = 0; r < 3; ++r)
                for (int j = 0; j < 3; ++j)
                    a[r][j] = j == c ? m[r][3] : m[r][j];
            out[c] = (a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                      a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                      a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0])) /
                     d;
        }
        // Coefficients are in the order x², xy, y², x, y, constant, matching the distance reader.
        return Conic{1, 0, 1, out[0], out[1], out[2]};
    }
    if (kind == 11) {
        const Lines lines = tangentLines(question, f);
        // A centre on the y-axis is fixed by two horizontal tangents: x = 0, with k midway between
        // them.
        if (f.text.contains("on the y-axis")) {
            if (lines.horizontal.size() != 2 || !lines.vertical.empty())
                return std::nullopt;
            const double r = span(lines.horizontal);
            const double k = (lines.horizontal[0] + lines.horizontal[1]) / 2;
            return circleConic(0, k, r * r);
        }
        if (f.text.contains("on the x-axis")) {
            if (lines.vertical.size() != 2 || !lines.horizontal.empty())
                return std::nullopt;
            const double r = span(lines.vertical);
            return circleConic((lines.vertical[0] + lines.vertical[1]) / 2, 0, r * r);
        }
        // The quadrant decides which side of the single line the centre lies on. First or second
        // means above the horizontal line; first or fourth means right of the vertical line.
        const bool up = f.text.contains("first") || f.text.contains("second");
        const bool right = f.text.contains("first") || f.text.contains("fourth");
        if (lines.vertical.size() + lines.horizontal.size() != 3)
            return std::nullopt;
        double h, k, r;
        // Two parallel lines give the radius and one coordinate, and the third line gives the
        // other. For x = 1, x = 7 and y = 2 in the first quadrant: r = 3, h = 4, k = 5.
        if (lines.vertical.size() == 2) {
            r = span(lines.vertical);
            h = (lines.vertical[0] + lines.vertical[1]) / 2;
            k = up ? lines.horizontal.at(0) + r : lines.horizontal.at(0) - r;
        } else {
            r = span(lines.horizontal);
            k = (lines.horizontal[0] + lines.horizontal[1]) / 2;
            h = right ? lines.vertical.at(0) + r : lines.vertical.at(0) - r;
        }
        return circleConic(h, k, r * r);
    }
    // Graph questions have nothing to rebuild from text; the caller reads them back from the
    // drawing.
    if (kind == Record::kGraph)
        return std::nullopt;
    // Every remaining kind gives the centre as the first point.
    const auto c = f.points.at(0);
    double r2 = 0;
    switch (kind) {
    case 6:
        r2 = f.numbers.at(0) * f.numbers.at(0);
        break;
    case 7:
        // Kind 7 gives the area, so r² = A / π.
        r2 = f.numbers.at(0) / kPi;
        break;
    case 8:
        // Kind 8 gives the circumference. For C = 10π, r = 5 and r² = 25.
        r2 = std::pow(f.numbers.at(0) / (2 * kPi), 2);
        break;
    case 9: {
        // Kind 9 gives a point on the circle; r² is its squared distance from the centre.
        const auto p = f.points.at(1);
        r2 = (p[0] - c[0]) * (p[0] - c[0]) + (p[1] - c[1]) * (p[1] - c[1]);
        break;
    }
    case 10: {
        const Lines lines = tangentLines(question, f);
        // Kind 10 has one tangent line. The signed gap from the centre is squared, so its sign
        // does not matter. For centre (2, 3) and line x = 6, r² = 16.
        const double r = lines.vertical.empty() ? lines.horizontal.at(0) - c[1]
                                                : lines.vertical.at(0) - c[0];
        r2 = r * r;
        break;
    }
    default:
        return std::nullopt;
    }
    return circleConic(c[0], c[1], r2);
}

} // namespace

TEST(EquationsCircle, OptionBytesAndStoredOptions)
{
    Set set;
    // A fresh set stores given kind 6 with every other option zero.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 6, 0, 0, 0}).toHex());
    struct Case
    {
        const char* name;
        QByteArray stored, normalised;
    };
    // Out-of-range values are pulled back: kind 15 becomes 6, form 2 becomes 0, and nonzero flags
    // become 1. A given equation forces the other form, and tangent lines clear the centre at the
    // origin.
    const Case cases[] = {
        {"version 0 reads as 1", ints({0, 1, 9, 1, 1, 1}), ints({1, 1, 9, 1, 1, 1})},
        {"out of the tables", ints({1, 0, 15, 2, 7, -1}), ints({1, 0, 6, 0, 1, 1})},
        {"standard given, standard asked", ints({1, 0, 0, 0, 0, 0}), ints({1, 0, 0, 1, 0, 0})},
        {"general given, general asked", ints({1, 0, 1, 1, 0, 0}), ints({1, 0, 1, 0, 0, 0})},
        {"tangent lines at the origin", ints({1, 0, 11, 0, 0, 1}), ints({1, 0, 11, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        // Every normalised set must still be able to produce a question.
        runtimeSrand(3);
        EXPECT_NE(make(read), nullptr);
    }
    Set newer;
    // A stored version newer than 1 is refused.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 6, 0, 0, 0})), newer));
}

TEST(EquationsCircle, TextsOfTheSet)
{
    Set set;
    // Before any question is made, the description is still the placeholder. Making one sets it
    // from the given kind, 6 by default.
    EXPECT_EQ(QString(set.description()), QString("DESCRIPTION NOT SET"));
    runtimeSrand(5);
    const auto q = make(set);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(QString(set.description()),
              QString("Circles: Finding Standard Form Given Center / Radius"));
    EXPECT_EQ(QString(q->prompt()),
              QString("Write the standard form equation of the circle described: "));
    EXPECT_EQ(QString(set.defaultDirections()),
              QString("Use the information provided to write the standard form equation of "
                      "each circle."));
    EXPECT_EQ(q->spaceTrailing(), 1300);
    // Zero components are left out, and each sign picks the direction word.
    EXPECT_EQ(Set::translationText(-3, 2).plainText().toQString(),
              QString("Translated 3 left, 2 up"));
    EXPECT_EQ(Set::translationText(0, -4).plainText().toQString(), QString("Translated 4 down"));
    EXPECT_EQ(Set::translationText(5, 0).plainText().toQString(), QString("Translated 5 right"));
}

TEST(EquationsCircle, TranslationsAndAnyEquation)
{
    auto set = setWith<Set>(options(5, 0, 0, 0), 0);
    runtimeSrand(21);
    std::set<int> kinds;
    for (int i = 0; i < scaledSeeds(80, 30); ++i) {
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        EXPECT_TRUE(set->dx() != 0 || set->dy() != 0);
        // The signature encodes the translation as dx * 100 + dy. For dx = -3 and dy = 2, that is
        // -298.
        EXPECT_EQ(q->signature()[5], set->dx() * 100 + set->dy());
        kinds.insert(set->drawnKind());
    }
    // Standard form asked: the scrambled or the general equation given.
    EXPECT_EQ(kinds, (std::set<int>{4, 5}));
    auto any = setWith<Set>(options(2, 1, 0, 0), 0);
    kinds.clear();
    for (int i = 0; i < scaledSeeds(60, 30); ++i) {
        ASSERT_NE(make(*any), nullptr);
        kinds.insert(any->drawnKind());
    }
    // With general form asked for kind 2, only drawn kinds 0 and 2 occur over these seeds.
    EXPECT_EQ(kinds, (std::set<int>{0, 2}));
}

TEST(EquationsCircle, TangentLinesFixOneCircle)
{
    // On an axis: the two parallel lines across it; in a quadrant: three
    // lines, commas and "and " before the last.
    auto set = setWith<Set>(options(11, 0, 0, 0), 0);
    runtimeSrand(31);
    bool sawAxis = false;
    bool sawQuadrant = false;
    bool sawNamedAxis = false;
    for (int i = 0; i < scaledSeeds(200, 60); ++i) {
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        const Facts f = factsOf(q->question());
        const Lines lines = tangentLines(q->question(), f);
        // Axes are named in words, never written as the equation "= 0", and the centre is never at
        // the origin.
        EXPECT_FALSE(f.text.contains("at the origin"));
        EXPECT_FALSE(f.text.contains("= 0"));
        // At least one question must name an axis among its tangent lines, whether mid-list or
        // last.
        sawNamedAxis = sawNamedAxis || f.text.contains("-axis,") || f.text.endsWith("-axis");
        if (f.text.contains("on the y-axis") || f.text.contains("on the x-axis")) {
            sawAxis = true;
            const bool yAxis = f.text.contains("on the y-axis");
            EXPECT_EQ(lines.horizontal.size(), yAxis ? 2u : 0u)
                << f.text.toStdString();
            EXPECT_EQ(lines.vertical.size(), yAxis ? 0u : 2u) << f.text.toStdString();
            // Two lines on an axis are joined by " and " with no comma.
            EXPECT_TRUE(f.text.contains(" and ") && !f.text.contains(", "))
                << f.text.toStdString();
        } else {
            sawQuadrant = true;
            EXPECT_EQ(lines.horizontal.size() + lines.vertical.size(), 3u);
            // A three-line list uses commas and ", and " before the last line.
            EXPECT_TRUE(f.text.contains(", and ")) << f.text.toStdString();
        }
    }
    EXPECT_TRUE(sawAxis);
    EXPECT_TRUE(sawQuadrant);
    EXPECT_TRUE(sawNamedAxis);
}

TEST(EquationsCircle, NiceNumbersGiveWholeCentresAndRadii)
{
    for (int kind : {6, 7, 8}) {
        auto set = setWith<Set>(options(kind, 0, 1, 0), 0);
        runtimeSrand(unsigned(50 + kind));
        for (int i = 0; i < scaledSeeds(40, 20); ++i) {
            ASSERT_NE(make(*set), nullptr);
            // Starting from 0.5, a value that is not whole, means a read that leaves a variable
            // unwritten cannot pass the whole-number checks.
            double h = 0.5, k = 0.5, r = 0.5;
            ASSERT_TRUE(pairValues(set->circle().center(), h, k));
            ASSERT_TRUE(set->circle().radius().evaluate(r));
            EXPECT_EQ(h, std::round(h));
            EXPECT_EQ(k, std::round(k));
            EXPECT_EQ(r, std::round(r));
        }
    }
}

TEST(EquationsCircle, ThreePointsTakeTheNumberOptions)
{
    // Avoiding radicals: the points at offsets from a Pythagorean triple, a
    // whole radius; the general form keeps its coefficients within 800.
    for (int form = 0; form < 2; ++form) {
        auto set = setWith<Set>(options(13, form, 1, 0), 0);
        runtimeSrand(unsigned(70 + form));
        for (int i = 0; i < scaledSeeds(60, 20); ++i) {
            ASSERT_NE(make(*set), nullptr);
            double r = 0.5;
            ASSERT_TRUE(set->circle().radius().evaluate(r));
            EXPECT_EQ(r, std::round(r));
            // Only the general form is held to coefficients of at most 800.
            if (form == 1)
                EXPECT_LE(set->circle().largestCoefficient(), 800.0);
        }
    }
}

TEST(EquationsCircle, QuestionsOverManySeeds)
{
    std::vector<Record> table;
    for (int kind = 0; kind < 15; ++kind)
        table.push_back(options(kind, kind % 2, (kind / 2) % 2, kind % 5 == 2 ? 1 : 0));
    for (int level = 0; level < 3; ++level) {
        Record preset;
        MEquationsCircleTRVOptions::setPresetFields(preset, level);
        table.push_back(preset);
    }
    table.push_back(options(13, 1, 1, 0));
    table.push_back(options(13, 0, 0, 1));
    const int seeds = std::max(3, propertySeeds() / 20);
    int row = 0;
    for (Record r : table) {
        r.normalise();
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
            SCOPED_TRACE(testing::Message() << "given " << r.givenKind << " form "
                                            << r.equationForm << " nice " << r.niceNumbers
                                            << " origin " << r.centerAtOrigin << " mc "
                                            << multipleChoice);
            auto set = setWith<Set>(r, multipleChoice);
            // 2 * row + multipleChoice gives each record's two variants distinct seeds. row
            // advances once per record.
            runtimeSrand(unsigned(1900 + 2 * row + multipleChoice));
            for (int i = 0; i < seeds; ++i) {
                const auto q = make(*set);
                ASSERT_NE(q, nullptr);
                EXPECT_EQ(q->signature()[0], Set::kKindCode);
                const int kind = set->drawnKind();
                const MMathList& answerList = q->choice(q->answerIndex());
                ASSERT_EQ(answerList.getCount(), 1);
                ASSERT_NE(answerList.getAt(0)->equation(), nullptr);
                const auto answer = conicOf(*answerList.getAt(0)->equation());
                ASSERT_TRUE(answer);
                // Graph questions are checked against the drawing. Every other kind is rebuilt
                // from the question's facts and compared with the answer up to a constant factor.
                if (kind == Record::kGraph) {
                    // The curve read back from the graph lies on the answer's
                    // circle.
                    EXPECT_TRUE(drawn_conic::draws(q->question(), *answer, 1));
                } else {
                    const auto facts = rebuilt(kind, q->question());
                    ASSERT_TRUE(facts) << "kind " << kind;
                    EXPECT_TRUE(proportional(*facts, *answer))
                        << "kind " << kind << ": "
                        << answerList.plainText().toQString().toStdString();
                }
                // Each of the five choices must differ from every earlier one. The answer is then
                // skipped for the wrong-choice checks.
                for (int c = 0; c < 5; ++c) {
                    for (int d = 0; d < c; ++d)
                        EXPECT_FALSE(q->choice(c) == q->choice(d));
                    if (c == q->answerIndex())
                        continue;
                    const MMathList& choice = q->choice(c);
                    ASSERT_EQ(choice.getCount(), 1);
                    ASSERT_NE(choice.getAt(0)->equation(), nullptr);
                    // A wrong choice whose equation gives no conic is not compared. A readable one
                    // must not be a multiple of the answer's conic.
                    if (const auto wrong = conicOf(*choice.getAt(0)->equation())) {
                        EXPECT_FALSE(proportional(*wrong, *answer))
                            << choice.plainText().toQString().toStdString();
                        if (kind == Record::kGraph)
                            EXPECT_TRUE(drawn_conic::drawsNot(q->question(), *wrong));
                    }
                }
            }
        }
        ++row;
    }
}

} // namespace equations_circle_test
