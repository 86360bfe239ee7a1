// "Cross products": the stored options byte for byte, damaged options, the
// directions of each kind, the wrong-vector helpers, and the questions over
// many seeds: the vectors read back from what the question shows and every
// answer recomputed by the determinant, the triple product and the norm.

#include "generators/functions/functions_support.h"

#include "Common/composite/MExpVector.h"
#include "Common/composite/MOrderedNTuple.h"
#include "Common/relations/MApproximation.h"
#include "document/MExpQuestion.h"
#include "generators/vectors/MVector3DCrossGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <set>

namespace vector3d_cross_test {

namespace {

using Record = MVector3DCrossOptionsRecord;
using Set = MVector3DCrossGenerator;
using Triple = std::array<double, 3>;

// Tests the cross-product question generator by reading the given vectors back out of each
// produced question and recomputing its answers independently, over many seeds. The helpers turn
// shown expressions, ordered tuples and nested vertical lists into double triples. They parse a
// measure answer into its exact value, rounded value and units, and rebuild u, v and w from either
// component equations or points. The tests then cover stored option bytes and their normalisation,
// the texts of each kind, the points layout, the wrong-vector helpers, and every answer and
// choice. make hands the produced question to a unique_ptr; when it is not an MExpQuestion, the
// dynamic_cast gives null, which the tests assert against.
std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

std::optional<Triple> valuesOf(const MExpVector3D& v)
{
    // Component indices are 1-based while the triple is 0-based; one component that fails to
    // evaluate makes the whole read nullopt.
    Triple out{};
    for (int i = 0; i < 3; ++i) {
        if (!v.component(i + 1).evaluate(out[size_t(i)]))
            return std::nullopt;
    }
    return out;
}

// A vector shown as an expression: component form or x i + y j + z k.
std::optional<Triple> vectorOf(const MExpression& e)
{
    MExpVector3D v;
    // A conversion failure returns before any evaluation, so expressions that are neither form are
    // rejected rather than read as zeros.
    if (!e.toVector3D(v))
        return std::nullopt;
    return valuesOf(v);
}

// The ordered triples of the list, line by line, in order.
void tuplesOf(const MMathList& list, std::vector<Triple>& found)
{
    // Recursion collects points nested on several lines in the order shown; an entry that fails to
    // evaluate records a failure but its partial triple is still pushed.
    for (int i = 0; i < list.getCount(); ++i) {
        const MMathObject* item = list.getAt(i);
        if (const MOrderedNTuple* t = item->orderedNTuple()) {
            Triple p{};
            for (int c = 0; c < 3; ++c)
                EXPECT_TRUE(t->at(c).evaluate(p[size_t(c)]));
            found.push_back(p);
        }
        // Not an else-if: an item is checked both as a tuple and as a vertical list.
        if (const MVerticalList* lines = item->verticalList()) {
            for (int n = 0; n < lines->getCount(); ++n) {
                if (const MMathList* line = lines->line(n))
                    tuplesOf(*line, found);
            }
        }
    }
}

// Argument order matters: minus(b, a) is the vector from a to b, e.g. a=(1,2,3), b=(4,0,5) gives
// (3,-2,2).
Triple minus(const Triple& b, const Triple& a)
{
    return {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
}

Triple cross(const Triple& a, const Triple& b)
{
    // Determinant expansion with the middle cofactor negated; e.g. (1,0,0)×(0,1,0) = (0,0,1).
    return {a[1] * b[2] - a[2] * b[1], -(a[0] * b[2] - a[2] * b[0]), a[0] * b[1] - a[1] * b[0]};
}

double dot(const Triple& a, const Triple& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double norm(const Triple& v)
{
    return std::sqrt(dot(v, v));
}

// The exact value of a measure answer (a whole number, expr = value or
// expr ~ value) and the rounded value shown; then "  " and the units.
struct Measure
{
    // The left side of an equation or approximation, or the whole expression when the answer is a
    // bare number.
    double exact = 0;
    double shown = 0;
    CString units;
};

std::optional<Measure> measureOf(const MMathList& answer)
{
    // A measure answer has exactly three items: the value, a two-space gap text and the units
    // expression.
    if (answer.getCount() != 3)
        return std::nullopt;
    Measure m;
    const MMathObject* first = answer.getAt(0);
    // An approximation is tried before an equation; either way the left side is exact and the
    // right side the rounded value, e.g. 2.6926… ~ 2.693.
    if (const MEquation* e = first->approximation() ? first->approximation() : first->equation()) {
        if (!e->lhs().evaluate(m.exact) || !e->rhs().evaluate(m.shown))
            return std::nullopt;
    } else if (const MExpression* x = first->expression()) {
        if (!x->evaluate(m.exact))
            return std::nullopt;
        // A bare expression is exact, so its shown value is the same number.
        m.shown = m.exact;
    } else {
        return std::nullopt;
    }
    const CString* gap = answer.getAt(1)->text();
    const MExpression* units = answer.getAt(2)->expression();
    if (!gap || *gap != CString("  ") || !units)
        return std::nullopt;
    m.units = units->plainText();
    return m;
}

// The vectors a question gives: u, v and, for a volume, w.
struct Given
{
    Triple u{}, v{}, w{};
};

std::optional<Given> givenOf(const MMathList& question, int kind, bool points)
{
    Given g;
    if (points) {
        std::vector<Triple> p;
        tuplesOf(question, p);
        // The cross product uses two separate pairs (four points, u from p0 to p1, v from p2 to
        // p3); volume uses four points sharing p0; the other kinds use three points sharing p0.
        const size_t count = kind == Set::kCrossProduct || kind == Set::kVolume ? 4 : 3;
        if (p.size() != count)
            return std::nullopt;
        // Every pair of points must differ, each compared only with the earlier ones.
        for (size_t i = 0; i < count; ++i) {
            for (size_t j = 0; j < i; ++j)
                EXPECT_NE(p[i], p[j]) << "two equal points";
        }
        g.u = minus(p[1], p[0]);
        g.v = kind == Set::kCrossProduct ? minus(p[3], p[2]) : minus(p[2], p[0]);
        if (kind == Set::kVolume)
            g.w = minus(p[3], p[0]);
        return g;
    }
    const std::vector<const MEquation*> eq = equationsOf(question);
    // One equation per given vector: three for a volume, two otherwise.
    if (eq.size() != (kind == Set::kVolume ? 3u : 2u))
        return std::nullopt;
    // Pointers let the loop fill u, v and w by index; w stays zero unless three equations are
    // read.
    Triple* out[3] = {&g.u, &g.v, &g.w};
    for (size_t i = 0; i < eq.size(); ++i) {
        const auto read = vectorOf(eq[i]->rhs());
        if (!read)
            return std::nullopt;
        *out[i] = *read;
        // Each given vector must be nonzero and differ from every earlier one.
        EXPECT_GT(norm(*read), 0) << "a zero vector given";
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(*out[i], *out[j]) << "two equal vectors given";
    }
    return g;
}

} // namespace

TEST(Vector3DCross, OptionBytesAndStoredOptions)
{
    Set set;
    // A new set stores the default option values shown here.
    EXPECT_EQ(set.optionBytes().toHex(), ints({1, 0, 0, 0, 0}).toHex());
    struct Case
    {
        QByteArray stored, normalised;
    };
    // Each stored value outside its range is reset as the normalised bytes show, and a leading 0
    // becomes 1; every case must still produce a question whose answer is not empty.
    const Case cases[] = {
        {ints({1, 1, 1, 1, 4}), ints({1, 1, 1, 1, 4})},
        {ints({0, 0, 0, 1, 2}), ints({1, 0, 0, 1, 2})},
        // Outside every radio group: a kind of 5 would leave the answer
        // empty and every candidate equal to it.
        {ints({1, 7, 2, -1, 5}), ints({1, 1, 0, 0, 0})},
        {ints({1, 0, 1, 0, INT_MIN}), ints({1, 0, 1, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        // Reseeding per case gives each loaded set the same random stream.
        runtimeSrand(3);
        const auto q = make(read);
        ASSERT_NE(q, nullptr);
        EXPECT_GT(q->choice(q->answerIndex()).getCount(), 0);
    }
    Set newer;
    // A leading 2 is refused, and the target keeps its default options.
    EXPECT_FALSE(tryLoadObject(withOptionBytes<Set>(ints({2, 0, 0, 0, 0})), newer));
    EXPECT_EQ(newer.optionBytes().toHex(), ints({1, 0, 0, 0, 0}).toHex());
}

TEST(Vector3DCross, DirectionsDescriptionAndPromptOfEachKind)
{
    struct Case
    {
        int find, given;
        const char* directions;
        const char* description;
        const char* prompt;
    };
    const Case cases[] = {
        {0, 0, "Find the cross product of the given vectors.", "3D Vectors: Cross Product",
         "Find cross product: "},
        {1, 1, "Find a vector that is perpendicular to the given vectors.",
         "3D Vectors: Perpendicular Vector", "Find a perpendicular vector: "},
        {2, 0, "Find the area of a triangle with the given vectors as two adjacent sides.",
         "3D Vectors: Area of Triangle",
         "Find the area of triangle with vectors as adjacent sides: "},
        {2, 1, "Find the area of a triangle with the given vertices.",
         "3D Vectors: Area of Triangle",
         "Find the area of triangle with vectors as adjacent sides: "},
        {3, 0, "Find the area of a parallelogram with the given vectors as two adjacent sides.",
         "3D Vectors: Area of Parallelogram",
         "Find the area of parallelogram with vectors as adjacent sides: "},
        {4, 1, "Find the volume of a parallelepiped with the given vectors as adjacent edges.",
         "3D Vectors: Volume of Parallelepiped",
         "Find the volume of parallelepiped with vectors as adjacent edges: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        Record o;
        o.find = c.find;
        o.given = c.given;
        auto set = setWith<Set>(o, 0);
        // The same seed for every case keeps the produced questions repeatable.
        runtimeSrand(5);
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(QString(set->defaultDirections()), QString(c.directions));
        EXPECT_EQ(QString(set->description()), QString(c.description));
        EXPECT_EQ(QString(q->prompt()), QString(c.prompt));
    }
}

// The question's layout in points mode: the vector names with their
// separator, then "Given:" and the points (a triangle lists its vertices
// only).
TEST(Vector3DCross, PointsModeLayout)
{
    struct Case
    {
        int find;
        int lines;
        const char* separator;
    };
    // The triangle has no separator: its first line lists the vertices and no "Given" line
    // follows; the separator bytes are compared as UTF-8.
    for (const Case& c :
         {Case{0, 3, " \xC3\x97 "}, Case{1, 3, " and "}, Case{2, 3, nullptr}, Case{4, 3, ", "}}) {
        Record o;
        o.given = 1;
        o.find = c.find;
        auto set = setWith<Set>(o, 0);
        // Each kind gets its own seed, 21 + find.
        runtimeSrand(21 + c.find);
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        MMathList shown = q->question();
        ASSERT_EQ(shown.lineCount(), c.lines);
        const QString first = shown.line(0)->plainText().toQString();
        if (!c.separator) {
            EXPECT_FALSE(first.contains("Given")) << first.toStdString();
            EXPECT_TRUE(first.contains(" = (")) << first.toStdString();
            continue;
        }
        EXPECT_TRUE(first.contains(QString::fromUtf8(c.separator))) << first.toStdString();
        EXPECT_TRUE(shown.line(1)->plainText().toQString().startsWith("Given:  "));
        // The continuation line of the points starts with the indentation.
        EXPECT_TRUE(shown.line(2)->plainText().toQString().startsWith("             "));
    }
}

// scrambleComponents reorders and negates; perturbPointVector gives in each
// component the sum of the coordinates or their difference either way.
TEST(Vector3DCross, WrongVectorHelpers)
{
    const MExpVector3D v(MExpression(2), MExpression(-3), MExpression(5));
    const MOrderedNTuple a(MExpression(1), MExpression(-4), MExpression(2));
    const MOrderedNTuple b(MExpression(6), MExpression(3), MExpression(-7));
    const Triple ta{1, -4, 2};
    const Triple tb{6, 3, -7};
    std::set<std::array<int, 3>> seenOrders;
    bool sawIdentity = false;
    runtimeSrand(17);
    // 400 draws make every random order of the components likely to appear.
    for (int i = 0; i < 400; ++i) {
        const auto s = valuesOf(Set::scrambleComponents(v));
        ASSERT_TRUE(s);
        std::array<int, 3> magnitudes{int(std::abs((*s)[0])), int(std::abs((*s)[1])),
                                      int(std::abs((*s)[2]))};
        std::array<int, 3> sorted = magnitudes;
        std::sort(sorted.begin(), sorted.end());
        // Sorted magnitudes of {2,3,5} show that scrambling only permutes and negates; six
        // distinct orders means all 3! permutations were seen.
        EXPECT_EQ(sorted, (std::array<int, 3>{2, 3, 5}));
        seenOrders.insert(magnitudes);
        sawIdentity = sawIdentity || *s == Triple{2, -3, 5};
        const auto p = valuesOf(Set::perturbPointVector(a, b));
        ASSERT_TRUE(p);
        for (size_t c = 0; c < 3; ++c) {
            const double x = (*p)[c];
            // Each component is a+b, b−a or a−b of the coordinates, e.g. the first is 7, 5 or −5.
            EXPECT_TRUE(x == ta[c] + tb[c] || x == tb[c] - ta[c] || x == ta[c] - tb[c]) << x;
        }
    }
    EXPECT_EQ(seenOrders.size(), 6u);
    EXPECT_TRUE(sawIdentity);
}

// Every kind, both ways of giving the vectors, free response and multiple
// choice: the answer recomputed from the vectors read back; the wrong
// choices differ from it in value, and no wrong perpendicular vector is
// perpendicular to both given vectors.
TEST(Vector3DCross, AnswersRecomputedFromTheGivenVectors)
{
    // Bit 0 of mode picks points, bit 1 multiple choice; (kind+mode)%2 alternates the vector
    // format, e.g. kind 2, mode 3 uses points, multiple choice and format 1.
    for (int kind = 0; kind <= 4; ++kind) {
        for (int mode = 0; mode < 4; ++mode) {
            const bool points = mode & 1;
            const bool multipleChoice = mode & 2;
            Record o;
            o.find = kind;
            o.given = points ? 1 : 0;
            o.vectorFormat = (kind + mode) % 2;
            auto set = setWith<Set>(o, multipleChoice ? 1 : 0);
            runtimeSrand(unsigned(700 + 4 * kind + mode));
            std::set<std::vector<qint32>> signatures;
            for (int i = 0; i < scaledSeeds(60, 15); ++i) {
                SCOPED_TRACE(testing::Message()
                             << "kind " << kind << " mode " << mode << " #" << i);
                const auto q = make(*set);
                ASSERT_NE(q, nullptr);
                const auto given = givenOf(q->question(), kind, points);
                ASSERT_TRUE(given) << q->question().plainText().constData();
                // u×v is the base of every kind's answer.
                const Triple c = cross(given->u, given->v);
                const qint32* sig = q->signature();
                // Signature entry 0 is the kind code, entry 3 the kind, entry 4 zero unless the
                // kind is a volume.
                EXPECT_EQ(sig[0], Set::kKindCode);
                EXPECT_EQ(sig[3], kind);
                if (kind != Set::kVolume)
                    EXPECT_EQ(sig[4], 0);
                signatures.insert(std::vector<qint32>(sig, sig + 7));
                // Free response examines only choice 0.
                const int shownChoices = multipleChoice ? q->numChoices() : 1;
                std::vector<double> values;
                for (int k = 0; k < shownChoices; ++k) {
                    const MMathList& choice = q->choice(k);
                    const bool right = k == q->answerIndex();
                    // Kinds up to the perpendicular answer with one vector: a right cross product
                    // equals c exactly, a right perpendicular may be c or −c, a wrong
                    // perpendicular is not orthogonal to both u and v, and any other wrong vector
                    // differs from c.
                    if (kind <= Set::kPerpendicular) {
                        ASSERT_EQ(choice.getCount(), 1);
                        const MExpression* e = choice.getAt(0)->expression();
                        ASSERT_TRUE(e);
                        const auto got = vectorOf(*e);
                        ASSERT_TRUE(got) << e->plainText().constData();
                        EXPECT_GT(norm(*got), 0);
                        if (right && kind == Set::kCrossProduct) {
                            EXPECT_EQ(*got, c);
                        } else if (right) {
                            const Triple back{-c[0], -c[1], -c[2]};
                            EXPECT_TRUE(*got == c || *got == back);
                        } else if (kind == Set::kPerpendicular) {
                            EXPECT_FALSE(dot(*got, given->u) == 0 && dot(*got, given->v) == 0)
                                << e->plainText().constData();
                        } else {
                            EXPECT_NE(*got, c);
                        }
                        continue;
                    }
                    const auto m = measureOf(choice);
                    ASSERT_TRUE(m) << choice.plainText().constData();
                    EXPECT_EQ(
                        QString(m->units),
                        QString(
                            MExpression(kind == Set::kVolume ? "units^3" : "units^2").plainText()));
                    // The shown value is the exact one rounded to three decimals.
                    EXPECT_NEAR(m->shown, std::round(m->exact * 1000) / 1000, 1e-9);
                    EXPECT_GT(m->exact, 0);
                    values.push_back(m->exact);
                    if (!right)
                        continue;
                    // Parallelogram gives |c|, triangle half of it, volume |w·c|; e.g. u=(1,0,0),
                    // v=(0,2,0) give c=(0,0,2), areas 2 and 1, and w=(0,0,3) a volume of 6.
                    double expected = norm(c);
                    if (kind == Set::kTriangle)
                        expected /= 2;
                    if (kind == Set::kVolume)
                        expected = std::fabs(dot(given->w, c));
                    EXPECT_NEAR(m->exact, expected, 1e-9);
                }
                // Measure choices must differ pairwise by more than 1e-9; vector kinds push no
                // values, so the check passes trivially for them.
                for (size_t a = 0; a < values.size(); ++a) {
                    for (size_t b = 0; b < a; ++b)
                        EXPECT_GT(std::fabs(values[a] - values[b]), 1e-9) << "equal choices";
                }
            }
            // More than 90% distinct seven-entry signatures; with 60 seeds, at least 55.
            EXPECT_GT(signatures.size(), size_t(scaledSeeds(60, 15)) * 9 / 10);
        }
    }
}

} // namespace vector3d_cross_test
