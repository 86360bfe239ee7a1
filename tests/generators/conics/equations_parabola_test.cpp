// "Parabolas, writing equations": the stored options byte for byte and
// their rules, the texts of the set, the facts of particular kinds, and
// the questions over many seeds: the parabola rebuilt from what the
// question shows, compared with the answer up to a factor, and no wrong
// choice the answer's parabola.

#include "generators/conics/conic_support.h"
#include "generators/conics/drawn_conic_support.h"

#include "document/MExpQuestion.h"
#include "generators/conics/MEquationsParabolaTRVGenerator.h"
#include "support/object_archive.h"
#include "support/property_seeds.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace equations_parabola_test {

namespace {

using Record = MEquationsParabolaTRVOptionsRecord;
using Set = MEquationsParabolaTRVGenerator;

// Takes ownership of the produced question. The result is null when the produced object is not an
// MExpQuestion, which the tests check with ASSERT_NE or EXPECT_NE.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// Only the four named fields are set; every other field of the record keeps its default.
Record options(int given, int orientation, int notation, int form)
{
    Record r;
    r.givenKind = given;
    r.orientation = orientation;
    r.notation = notation;
    r.equationForm = form;
    return r;
}

// Solves an augmented 3×4 matrix by Cramer's rule: unknown k is the determinant with column k
// replaced by the right-hand column, divided by the determinant of the first three columns. For
// rows u², u, 1 | w of the points (0, 1), (1, 2), (-1, 2), the base determinant is -2 and the
// column-0 determinant is -2, so the first unknown is 1. The whole result is 1, 0, 1, that is w =
// u² + 1.
std::optional<std::array<double, 3>> solve3(double m[3][4])
{
    // Cofactor expansion along the first row.
    auto det = [](double a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
               a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    double base[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            base[r][c] = m[r][c];
    const double d = det(base);
    // A near-zero determinant, as when two points share the same u, leaves no unique solution, so
    // nothing is returned.
    if (std::fabs(d) < 1e-12)
        return std::nullopt;
    std::array<double, 3> out{};
    for (int k = 0; k < 3; ++k) {
        double a[3][3];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                a[r][c] = c == k ? m[r][3] : m[r][c];
        out[size_t(k)] = det(a) / d;
    }
    return out;
}

// The parabola fixed by the facts of the kind, rebuilt from them alone.
std::optional<Conic> rebuilt(int kind, const MMathList& question)
{
    const Facts f = factsOf(question);
    // Kinds 0 to 5 show an equation in the question, so the parabola is read from that equation
    // directly.
    if (kind <= 5) {
        const auto given = answerEquationOf(question);
        if (!given)
            return std::nullopt;
        return conicOf(*given);
    }
    switch (kind) {
    case 6:
    case 8: {
        const auto v = kind == 6 ? std::array<double, 2>{0, 0} : f.points.at(0);
        const auto F = f.points.at(kind == 6 ? 0 : 1);
        // The vertex and focus share x only on a parabola opening up or down. p is the signed
        // offset from vertex to focus along the axis; for example, vertex (2, 3) and focus (2, 5)
        // give p = 2.
        const bool vertical = F[0] == v[0];
        return parabolaConic(vertical, v[0], v[1], vertical ? F[1] - v[1] : F[0] - v[0]);
    }
    case 7:
    case 9: {
        const auto v = kind == 7 ? std::array<double, 2>{0, 0} : f.points.at(0);
        const auto line = lineOf(*f.equations.at(0));
        if (!line)
            return std::nullopt;
        // A directrix x = c belongs to a parabola that opens sideways.
        const bool vertical = !line->first;
        // p is the signed distance from the directrix to the vertex: vertex (0, 0) and directrix y
        // = -2 give p = 2.
        return parabolaConic(vertical, v[0], v[1],
                             vertical ? v[1] - line->second : v[0] - line->second);
    }
    case 10: {
        const auto v = f.points.at(0);
        const double i = f.numbers.at(0);
        // A y-intercept fixes a parabola opening up or down, whose intercept lies at the vertex's
        // own x distance from the y-axis.
        const bool vertical = f.text.contains("y-intercept");
        const double d = vertical ? v[0] : v[1];
        // This comes from i = a·d² + k. Vertex (2, 1) with y-intercept 5 gives a = (5 - 1) / 4 =
        // 1, and p = 1 / (4a) = 0.25.
        const double a = ((vertical ? i - v[1] : i - v[0])) / (d * d);
        return parabolaConic(vertical, v[0], v[1], 1 / (4 * a));
    }
    case 11: {
        const bool vertical = f.text.contains("up or down");
        const auto v = f.points.at(0);
        const auto p = f.points.at(1);
        // d is the offset of the second point across the axis, so a is the rise along the axis
        // over d². Vertex (1, 1) and point (3, 9) on a vertical parabola give d = 2, a = 2 and p =
        // 1/8.
        const double d = vertical ? p[0] - v[0] : p[1] - v[1];
        const double a = (vertical ? p[1] - v[1] : p[0] - v[0]) / (d * d);
        return parabolaConic(vertical, v[0], v[1], 1 / (4 * a));
    }
    case 12: {
        const auto F = f.points.at(0);
        const auto line = lineOf(*f.equations.at(0));
        if (!line)
            return std::nullopt;
        const bool vertical = !line->first;
        if (vertical) {
            // The vertex lies midway between focus and directrix: focus (0, 3) and directrix y =
            // -1 give k = 1 and p = 2.
            const double k = (F[1] + line->second) / 2;
            return parabolaConic(true, F[0], k, F[1] - k);
        }
        const double h = (F[0] + line->second) / 2;
        return parabolaConic(false, h, F[1], F[0] - h);
    }
    case 13: {
        const bool vertical = f.text.contains("up or down");
        if (f.points.size() != 3)
            return std::nullopt;
        double m[3][4];
        for (int r = 0; r < 3; ++r) {
            // u is the coordinate across the axis and w the one along it. Each point gives a row
            // u², u, 1 | w, and solving fits w = a·u² + b·u + c through all three points.
            const double u = vertical ? f.points[size_t(r)][0] : f.points[size_t(r)][1];
            const double w = vertical ? f.points[size_t(r)][1] : f.points[size_t(r)][0];
            m[r][0] = u * u;
            m[r][1] = u;
            m[r][2] = 1;
            m[r][3] = w;
        }
        const auto s = solve3(m);
        if (!s)
            return std::nullopt;
        // The fit is written as a·u² + b·u - w + c = 0, with u and w placed according to the
        // orientation.
        if (vertical)
            return Conic{(*s)[0], 0, 0, (*s)[1], -1, (*s)[2]};
        return Conic{0, 0, (*s)[0], -1, (*s)[1], (*s)[2]};
    }
    case 15: {
        const double p = f.numbers.at(0);
        // The number is the distance |p|. The direction text gives both the axis and the sign,
        // with down and left being negative.
        const bool vertical = f.text.contains("opens up") || f.text.contains("opens down");
        const bool negative = f.text.contains("opens down") || f.text.contains("opens left");
        return parabolaConic(vertical, 0, 0, negative ? -p : p);
    }
    case 16: {
        const auto v = f.points.at(0);
        const auto axis = lineOf(*f.equations.at(0));
        if (!axis || f.inequalities.size() != 1)
            return std::nullopt;
        // An axis x = h: the parabola opens up or down.
        const bool vertical = axis->first;
        const bool positive = f.inequalities[0]->plainText().toQString().contains(">");
        // The latus rectum is 4|p| long, so a length of 8 gives p = 2, negated when the inequality
        // on a has no '>'.
        const double p = f.numbers.at(0) / 4;
        return parabolaConic(vertical, v[0], v[1], positive ? p : -p);
    }
    // Any kind not listed gives nothing, which the caller's ASSERT_TRUE reports.
    default:
        return std::nullopt;
    }
}

} // namespace

TEST(EquationsParabola, OptionBytesAndStoredOptions)
{
    Set set;
    // As the cases bear out, the six stored ints are: version, multipleChoice, given kind,
    // orientation, notation and answer form. The defaults are version 1, free response, given 8,
    // orientation 0, y = notation and vertex form.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 8, 0, 0, 1}).toHex());
    struct Case
    {
        const char* name;
        QByteArray stored, normalised;
    };
    // Out-of-range or negative values fall back to the defaults. An answer form equal to given
    // form 0, 1 or 4 moves to 1, 0 or 3. Function notation is cleared under the transformational
    // form 3 or a given general equation, kind 4.
    const Case cases[] = {
        {"version 0 reads as 1", ints({0, 1, 9, 2, 1, 0}), ints({1, 1, 9, 2, 1, 0})},
        {"out of the tables", ints({1, 0, 17, 3, 2, 5}), ints({1, 0, 8, 0, 0, 1})},
        {"negative", ints({1, 0, -1, -1, -1, -1}), ints({1, 0, 8, 0, 0, 1})},
        {"given vertex form, asked vertex form", ints({1, 0, 1, 0, 0, 1}), ints({1, 0, 1, 0, 0, 0})},
        {"given standard, asked standard", ints({1, 0, 0, 0, 1, 0}), ints({1, 0, 0, 0, 1, 1})},
        {"given general, asked general", ints({1, 0, 4, 0, 0, 4}), ints({1, 0, 4, 0, 0, 3})},
        {"transformational answer keeps y =", ints({1, 0, 8, 1, 1, 3}), ints({1, 0, 8, 1, 0, 3})},
        {"general equation given keeps y =", ints({1, 0, 4, 1, 1, 0}), ints({1, 0, 4, 1, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        // A fixed seed shows that each normalised record still produces a question.
        runtimeSrand(3);
        EXPECT_NE(make(read), nullptr);
    }
    Set newer;
    // A version-2 record fails to load and leaves the set at its defaults.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 8, 0, 0, 1})), newer));
    EXPECT_EQ(newer.optionBytes().toHex(), ints({1, 0, 8, 0, 0, 1}).toHex());
}

TEST(EquationsParabola, TextsOfTheSetAndAnswerFormat)
{
    Set set;
    // The texts are placeholders until a question has been produced; after that they name the
    // answer form and the given kind.
    EXPECT_EQ(QString(set.defaultDirections()), QString("DIRECTIONS NOT SET"));
    EXPECT_EQ(QString(set.description()), QString("DESCRIPTION NOT SET"));
    runtimeSrand(5);
    const auto q = make(set);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(QString(set.description()),
              QString("Parabolas: Finding Vertex Form Given Vertex / Focus"));
    EXPECT_EQ(QString(set.defaultDirections()),
              QString("Use the information provided to write the vertex form equation of each "
                      "parabola."));
    EXPECT_EQ(QString(q->prompt()),
              QString("Write the vertex form equation of the parabola described: "));
    EXPECT_EQ(q->spaceTrailing(), 700);
    EXPECT_EQ(set.spaceTrailing(), 700);
    // Answer format 9 is free response and 8 is multiple choice, as the seed loop below also
    // checks.
    EXPECT_EQ(q->answerFormat(), 9);

    // Format 10 clears multipleChoice and format 8 sets it, which shows up in the second stored
    // int.
    set.setAnswerFormat(10);
    EXPECT_EQ(set.multipleChoice, 0);
    set.setAnswerFormat(8);
    EXPECT_EQ(set.multipleChoice, 1);
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 1, 8, 0, 0, 1}).toHex());

    // Given kind 12 (focus and directrix) with form 4 names the general conic form.
    auto general = setWith<Set>(options(12, 2, 0, 4), 1);
    runtimeSrand(6);
    ASSERT_NE(make(*general), nullptr);
    EXPECT_EQ(QString(general->description()),
              QString("Parabolas: Finding General Conic Form Given Focus / Directrix"));
    const char* presets[3] = {"Parabolas: Finding Vertex Form Given Vertex at Origin / Focus",
                              "Parabolas: Finding Vertex Form Given Vertex / Directrix",
                              "Parabolas: Finding Vertex Form Given Any Three Points / Orientation"};
    // Once a question is made, each difficulty level's preset fields give their own description.
    for (int level = 0; level < 3; ++level) {
        Record r;
        MEquationsParabolaTRVOptions::setPresetFields(r, level);
        auto preset = setWith<Set>(r, 0);
        runtimeSrand(7);
        ASSERT_NE(make(*preset), nullptr);
        EXPECT_EQ(QString(preset->description()), QString(presets[level]));
    }
}

TEST(EquationsParabola, FactsOfParticularKinds)
{
    // Kind 15: "unit" after a distance of 1, "units" otherwise; kinds 6, 7
    // and 15 at the origin; kind 16's sign of a.
    bool sawOne = false;
    bool sawMore = false;
    for (int kind : {6, 7, 15, 16}) {
        auto set = setWith<Set>(options(kind, 2, 0, 1), 0);
        runtimeSrand(40 + kind);
        // A distance of 1 comes about once in twenty: enough draws to see
        // it whatever the seed count.
        for (int i = 0; i < scaledSeeds(80, 80); ++i) {
            const auto q = make(*set);
            ASSERT_NE(q, nullptr);
            const Facts f = factsOf(q->question());
            ASSERT_EQ(set->drawnKind(), kind);
            if (kind != 16) {
                // h and k start at 1, so a pairValues that left them unwritten could not pass the
                // origin check.
                double h = 1, k = 1;
                ASSERT_TRUE(pairValues(set->parabola().vertex(), h, k));
                EXPECT_EQ(h, 0.0);
                EXPECT_EQ(k, 0.0);
            }
            if (kind == 15) {
                const double p = f.numbers.at(0);
                if (p == 1.0) {
                    sawOne = true;
                    EXPECT_TRUE(f.text.endsWith(" unit between the vertex and focus"))
                        << f.text.toStdString();
                } else {
                    sawMore = true;
                    EXPECT_TRUE(f.text.endsWith(" units between the vertex and focus"));
                }
                EXPECT_TRUE(f.text.startsWith("Vertex at origin, opens "));
            }
            if (kind == 16) {
                const MParabola& p = set->parabola();
                // For kind 16 the inequality shows '>' exactly when the drawn parabola opens up or
                // right.
                const bool positive = p.isVertical() ? p.opensUp() : p.opensRight();
                ASSERT_EQ(f.inequalities.size(), 1u);
                EXPECT_EQ(f.inequalities[0]->plainText().toQString().contains(">"), positive);
            }
        }
    }
    // Both the singular and the plural wording must have turned up over the draws.
    EXPECT_TRUE(sawOne);
    EXPECT_TRUE(sawMore);
}

TEST(EquationsParabola, AnyEquationNeverGivesTheAskedForm)
{
    // Given kind 5 with the vertex form asked draws another kind for each question, and
    // signature()[4] records that kind.
    auto set = setWith<Set>(options(5, 2, 0, 1), 1);
    runtimeSrand(11);
    std::set<int> kinds;
    for (int i = 0; i < scaledSeeds(150, 60); ++i) {
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        EXPECT_NE(q->signature()[4], 1);
        EXPECT_EQ(q->signature()[4], set->drawnKind());
        kinds.insert(set->drawnKind());
    }
    // Over all the draws each of 0, 2, 3, 4 and 5 appears, and 1 never does.
    EXPECT_EQ(kinds, (std::set<int>{0, 2, 3, 4, 5}));
}

TEST(EquationsParabola, QuestionsOverManySeeds)
{
    std::vector<Record> table;
    // There is one row per given kind, spreading the other options over it; for example, kind 4
    // gets orientation 1, notation 0 and form 1.
    for (int kind = 0; kind < 17; ++kind)
        table.push_back(options(kind, kind % 3, kind % 2, (kind + 2) % 5));
    Record easy, medium, hard;
    MEquationsParabolaTRVOptions::setPresetFields(easy, 0);
    MEquationsParabolaTRVOptions::setPresetFields(medium, 1);
    MEquationsParabolaTRVOptions::setPresetFields(hard, 2);
    table.push_back(easy);
    table.push_back(medium);
    table.push_back(hard);
    table.push_back(options(8, 2, 1, 2));
    table.push_back(options(10, 1, 0, 4));
    // At least three seeds per row, however few property seeds are configured.
    const int seeds = std::max(3, propertySeeds() / 20);
    int row = 0;
    // r is a copy, so normalise leaves the table alone. Normalising first makes r hold the
    // notation and form the set really uses, which the notation check below relies on.
    for (Record r : table) {
        r.normalise();
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
            SCOPED_TRACE(testing::Message() << "given " << r.givenKind << " form "
                                            << r.equationForm << " mc " << multipleChoice);
            auto set = setWith<Set>(r, multipleChoice);
            // Each row and answer mode gets its own seed, 900 + 2·row + multipleChoice, so no two
            // runs share one.
            runtimeSrand(unsigned(900 + 2 * row + multipleChoice));
            for (int i = 0; i < seeds; ++i) {
                const auto q = make(*set);
                ASSERT_NE(q, nullptr);
                EXPECT_EQ(q->signature()[0], Set::kKindCode);
                EXPECT_EQ(q->answerFormat(), multipleChoice ? 8 : 9);
                const int kind = set->drawnKind();
                const auto answerEq = answerEquationOf(q->choice(q->answerIndex()));
                ASSERT_TRUE(answerEq);
                const auto answer = conicOf(*answerEq);
                ASSERT_TRUE(answer) << answerEq->plainText().toQString().toStdString();
                if (kind == Record::kGraph) {
                    // The curve read back from the graph lies on the answer's
                    // parabola.
                    EXPECT_TRUE(drawn_conic::draws(q->question(), *answer, 1));
                } else {
                    // Every other kind is checked by rebuilding the parabola from the question's
                    // facts alone and comparing it with the answer up to a factor.
                    const auto facts = rebuilt(kind, q->question());
                    ASSERT_TRUE(facts) << "kind " << kind;
                    EXPECT_TRUE(proportional(*facts, *answer))
                        << "kind " << kind << ": " << answerEq->plainText().toQString().toStdString();
                }
                // The function notation only where the form allows it.
                EXPECT_EQ(inFunctionNotation(q->choice(q->answerIndex())),
                          r.notation == 1 && r.equationForm <= 2);
                // All five choices must differ pairwise. A wrong choice that parses as a conic
                // must not be proportional to the answer, and for the graph kind it must not be
                // the drawn curve.
                for (int c = 0; c < 5; ++c) {
                    for (int d = 0; d < c; ++d)
                        EXPECT_FALSE(q->choice(c) == q->choice(d));
                    if (c == q->answerIndex())
                        continue;
                    const auto wrongEq = answerEquationOf(q->choice(c));
                    ASSERT_TRUE(wrongEq);
                    const auto wrong = conicOf(*wrongEq);
                    if (wrong && kind == Record::kGraph)
                        EXPECT_TRUE(drawn_conic::drawsNot(q->question(), *wrong));
                    if (wrong)
                        EXPECT_FALSE(proportional(*wrong, *answer))
                            << wrongEq->plainText().toQString().toStdString() << " | "
                            << answerEq->plainText().toQString().toStdString();
                }
            }
        }
        // Moves the seed base on to the next table row.
        ++row;
    }
}

} // namespace equations_parabola_test
