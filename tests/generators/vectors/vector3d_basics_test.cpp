// "Basics" of the three-dimensional vectors: the stored options byte for
// byte, damaged options, the magnitude lines and directions of the
// examples, and the questions over many seeds: the vector recomputed from
// what the question shows, the answer lines from the vector.

#include "generators/functions/functions_support.h"

#include "Common/composite/MExpVector.h"
#include "Common/composite/MOrderedNTuple.h"
#include "Common/relations/MApproximation.h"
#include "document/MExpQuestion.h"
#include "generators/vectors/MVector3DBasicsGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <set>

namespace vector3d_basics_test {

namespace {

using Record = MVector3DBasicsOptionsRecord;
using Set = MVector3DBasicsGenerator;

// Appends each value as one byte, so the eight flags after the two ints take eight bytes.
QByteArray flagBytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

std::unique_ptr<MExpQuestion> make(Set& set)
{
    return std::unique_ptr<MExpQuestion>(dynamic_cast<MExpQuestion*>(set.produceQuestion()));
}

// Collects each line's plain text in order; an answer with no lines gives an empty list, which the
// tests treat as a failure.
QStringList linesOf(MMathList list)
{
    QStringList lines;
    for (int n = 0; n < list.lineCount(); ++n)
        lines << list.line(n)->plainText().toQString();
    return lines;
}

// The vector's components are numbered from 1, hence i + 1; if any component fails to evaluate,
// the result is nullopt.
std::optional<std::array<double, 3>> componentsOf(const MExpVector3D& v)
{
    std::array<double, 3> out{};
    for (int i = 0; i < 3; ++i)
        if (!v.component(i + 1).evaluate(out[size_t(i)]))
            return std::nullopt;
    return out;
}

// A null tuple or one without exactly three entries gives nullopt, so the callers' ASSERT_TRUE
// catches a wrongly shaped point.
std::optional<std::array<double, 3>> tupleValues(const MOrderedNTuple* t)
{
    if (!t || t->count() != 3)
        return std::nullopt;
    std::array<double, 3> out{};
    for (int i = 0; i < 3; ++i)
        if (!t->at(i).evaluate(out[size_t(i)]))
            return std::nullopt;
    return out;
}

} // namespace

TEST(Vector3DBasics, OptionBytesAndStoredOptions)
{
    Set set;
    // A default set is version 1 followed by 0. Its flags give points and ask for the component
    // form, matching the dialog's default marks "100" and "100".
    EXPECT_EQ(set.optionBytes().toHex(),
              (ints({1, 0}) + flagBytes({1, 0, 0, 1, 0, 0, 0, 0})).toHex());
    struct Case
    {
        QByteArray stored, normalised;
    };
    // In the fourth case nothing is set, and the points become given and the magnitude asked. This
    // is what the dialog does when its last given box or last asked box is cleared.
    const Case cases[] = {
        // The graph flags are kept as they stand; version 0 reads as 1.
        {ints({0, 1}) + flagBytes({0, 1, 1, 0, 1, 0, 1, 1}),
         ints({1, 1}) + flagBytes({0, 1, 1, 0, 1, 0, 1, 1})},
        // Component form given and asked, nothing else: the form is not
        // asked and the magnitude is.
        {ints({1, 0}) + flagBytes({0, 1, 0, 1, 0, 0, 0, 0}),
         ints({1, 0}) + flagBytes({0, 1, 0, 0, 0, 0, 1, 0})},
        // Only the linear combination given and asked.
        {ints({1, 0}) + flagBytes({0, 0, 1, 0, 0, 1, 0, 0}),
         ints({1, 0}) + flagBytes({0, 0, 1, 0, 0, 0, 1, 0})},
        // Nothing given, nothing asked.
        {ints({1, 0}) + flagBytes({0, 0, 0, 0, 0, 0, 0, 0}),
         ints({1, 0}) + flagBytes({1, 0, 0, 0, 0, 0, 1, 0})},
        // The component form the only thing asked: it is never given.
        {ints({1, 0}) + flagBytes({1, 1, 0, 1, 0, 0, 0, 0}),
         ints({1, 0}) + flagBytes({1, 0, 0, 1, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(3);
        const auto q = make(read);
        ASSERT_NE(q, nullptr);
        // Every normalised set must still produce a question with at least one answer line.
        EXPECT_FALSE(linesOf(q->choice(q->answerIndex())).isEmpty());
    }
    Set newer;
    EXPECT_FALSE(tryLoadObject(
        withOptionBytes<Set>(ints({2, 0}) + flagBytes({1, 0, 0, 1, 0, 0, 0, 0})), newer));
}

TEST(Vector3DBasics, MagnitudeLines)
{
    // With only the magnitude asked, each answer is a single line.
    Record options;
    options.findComponents = false;
    options.findMag = true;
    struct Case
    {
        int x, y, z;
        const char* line;
    };
    // The magnitude is √(4 + 9 + 36) = 7 and √(16 + 0 + 9) = 5, and the zero vector gives "0";
    // whole magnitudes are written with no approximation.
    for (const Case& c : {Case{2, 3, 6, "7"}, Case{0, 0, 0, "0"}, Case{-4, 0, 3, "5"}}) {
        const MExpVector3D v(MExpression(c.x), MExpression(c.y), MExpression(c.z));
        EXPECT_EQ(linesOf(Set::answerFor(options, Set::kGivenComponents, v)),
                  QStringList{QString(c.line)});
    }
    const MExpVector3D v(MExpression(1), MExpression(2), MExpression(3));
    const QStringList lines = linesOf(Set::answerFor(options, Set::kGivenComponents, v));
    // √14 ≈ 3.74166 is not whole, so the line shows the exact root and a value rounded to three
    // places.
    EXPECT_EQ(lines, QStringList{QString("root(2, 14) ~= 3.742")});
}

TEST(Vector3DBasics, AGivenFormIsNeverAsked)
{
    Record options;
    options.findComponents = options.findIJ = options.findMag = true;
    const MExpVector3D v(MExpression(1), MExpression(-2), MExpression(2));
    // With points given, none of the three asked forms is already shown, so all three lines
    // appear.
    EXPECT_EQ(linesOf(Set::answerFor(options, Set::kGivenPoints, v)).size(), 3);
    const QStringList fromComponents = linesOf(Set::answerFor(options, Set::kGivenComponents, v));
    ASSERT_EQ(fromComponents.size(), 2);
    // A '<' in the plain text is taken as the mark of the component form. It is absent here
    // because the components were given, and the magnitude of (1, -2, 2) is √9 = 3.
    EXPECT_FALSE(fromComponents[0].contains('<')) << fromComponents[0].toStdString();
    EXPECT_EQ(fromComponents[1], QString("3"));
    options.findMag = false;
    // With the linear combination given and the magnitude off, only the component form is left to
    // ask.
    const QStringList fromIJ = linesOf(Set::answerFor(options, Set::kGivenIJ, v));
    ASSERT_EQ(fromIJ.size(), 1);
    EXPECT_TRUE(fromIJ[0].contains('<')) << fromIJ[0].toStdString();
}

TEST(Vector3DBasics, DirectionsDescriptionAndPrompt)
{
    struct Case
    {
        bool comp, ij, mag;
        const char* directions;
        const char* description;
        const char* prompt;
    };
    const Case cases[] = {
        {true, false, false, "Write each vector in component form.", "3D Vectors: Component Form",
         "Find Component Form: "},
        {true, true, false,
         "Write each vector in component form and as a linear combination, if not provided.",
         "3D Vectors: Component Form, Linear Combination",
         "Find Component Form and Linear Combination: "},
        {false, true, false, "Write each vector as a linear combination.",
         "3D Vectors: Linear Combination", "Write Linear Combination: "},
        {false, false, true, "Find the magnitude of each vector.", "3D Vectors: Magnitude",
         "Find the Magnitude: "},
        {true, false, true, "Write each vector in component form.  Then find the magnitude.",
         "3D Vectors: Component Form, Magnitude", "Find the Component Form and Magnitude: "},
        {false, true, true, "Write each vector as a linear combination.  Then find the magnitude.",
         "3D Vectors: Linear Combination, Magnitude",
         "Find the Linear Combination and Magnitude: "},
        {true, true, true,
         "Write each vector in component form and as a linear combination, if not provided.  "
         "Then find the magnitude.",
         "3D Vectors: Component Form, Linear Combination, Magnitude",
         "Find the Component Form, Linear Combination, and Magnitude: "},
    };
    // These texts depend only on the three find flags; a fixed seed and free response keep the
    // produced question, and so its prompt, reproducible.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prompt);
        Record options;
        options.findComponents = c.comp;
        options.findIJ = c.ij;
        options.findMag = c.mag;
        auto set = setWith<Set>(options, 0);
        runtimeSrand(7);
        const auto q = make(*set);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(QString(set->defaultDirections()), QString(c.directions));
        EXPECT_EQ(QString(set->description()), QString(c.description));
        EXPECT_EQ(QString(q->prompt()), QString(c.prompt));
    }
}

// Each question's vector is recomputed from what it shows (terminal minus
// initial point, or the components given), and the answer's component
// form and magnitude from that vector.
TEST(Vector3DBasics, AnswersFollowFromTheGivenVector)
{
    struct Preset
    {
        bool points, comp, ij;
    };
    // Each preset gives exactly one form, so the expected answer has one fewer line unless the
    // points are given.
    for (const Preset p :
         {Preset{true, false, false}, Preset{false, true, false}, Preset{false, false, true}}) {
        for (int multipleChoice = 0; multipleChoice < 2; ++multipleChoice) {
            Record options;
            options.givenPoints = p.points;
            options.givenComponents = p.comp;
            options.givenIJ = p.ij;
            options.findComponents = true;
            options.findIJ = true;
            options.findMag = true;
            auto set = setWith<Set>(options, multipleChoice);
            // The seeds 500 to 505 are distinct for each preset and mode.
            runtimeSrand(500 + multipleChoice + 2 * int(p.comp) + 4 * int(p.ij));
            for (int i = 0; i < scaledSeeds(60, 15); ++i) {
                const auto q = make(*set);
                ASSERT_NE(q, nullptr);
                // Multiple choice must offer more than one choice; free response is not checked.
                EXPECT_EQ(q->numChoices() > 1 || multipleChoice == 0, true);
                EXPECT_EQ(q->signature()[0], Set::kKindCode);
                const MMathList shown = q->question();
                std::array<double, 3> v{};
                if (p.points) {
                    // The points question is read as nine items, with the initial point's tuple at
                    // item 4 and the terminal point's at item 8. A start of (1, 2, 3) and an end
                    // of (4, 0, 3) give the vector (3, -2, 0).
                    ASSERT_EQ(shown.getCount(), 9);
                    const auto start = tupleValues(shown.getAt(4)->orderedNTuple());
                    const auto end = tupleValues(shown.getAt(8)->orderedNTuple());
                    ASSERT_TRUE(start && end);
                    // Distinct points guarantee a nonzero vector in this preset.
                    EXPECT_NE(*start, *end);
                    for (size_t k = 0; k < 3; ++k)
                        v[k] = (*end)[k] - (*start)[k];
                } else {
                    // The other presets show one equation whose right side holds the vector.
                    const std::vector<const MEquation*> given = equationsOf(shown);
                    ASSERT_EQ(given.size(), 1u);
                    // The zero vector as a linear combination is the term 0.
                    MExpVector3D read;
                    const MExpression& rhs = given[0]->rhs();
                    if (rhs.plainText() != CString("0")) {
                        ASSERT_TRUE(rhs.toVector3D(read)) << rhs.plainText().constData();
                    }
                    const auto values = componentsOf(read);
                    ASSERT_TRUE(values);
                    v = *values;
                }
                MMathList answer = q->choice(q->answerIndex());
                const int lines = answer.lineCount();
                // Component form unless given, the linear combination
                // unless given, and the magnitude.
                ASSERT_EQ(lines, p.points ? 3 : 2);
                int next = 0;
                // The component form line must carry a vector payload whose components equal the
                // recomputed vector.
                if (!p.comp) {
                    const MMathList* line = answer.line(next++);
                    const MExpression* e = line->getAt(0)->expression();
                    ASSERT_TRUE(e && e->vector3DPayload());
                    const auto c = componentsOf(*e->vector3DPayload());
                    ASSERT_TRUE(c);
                    EXPECT_EQ(*c, v);
                }
                // The linear combination is turned back into a vector with toVector3D, so its
                // terms must rebuild the same components.
                if (!p.ij) {
                    const MMathList* line = answer.line(next++);
                    const MExpression* e = line->getAt(0)->expression();
                    ASSERT_TRUE(e);
                    MExpVector3D read;
                    ASSERT_TRUE(e->toVector3D(read)) << e->plainText().constData();
                    const auto c = componentsOf(read);
                    ASSERT_TRUE(c);
                    EXPECT_EQ(*c, v);
                }
                // An integer magnitude alone; otherwise "exact ~= rounded".
                const MMathList* magnitude = answer.line(next);
                const double expected = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
                double exact = 0;
                // For (2, 3, 6) the magnitude is exactly 7, so the line is a plain expression. For
                // (1, 2, 3) it is √14, so the line is an approximation whose left side is exact
                // and whose right side is rounded.
                if (expected == std::round(expected)) {
                    const MExpression* whole = magnitude->getAt(0)->expression();
                    ASSERT_TRUE(whole);
                    ASSERT_TRUE(whole->evaluate(exact));
                } else {
                    const MEquation* approx = magnitude->getAt(0)->approximation();
                    ASSERT_TRUE(approx) << magnitude->plainText().constData();
                    double rounded = 0;
                    ASSERT_TRUE(approx->lhs().evaluate(exact));
                    ASSERT_TRUE(approx->rhs().evaluate(rounded));
                    // Rounding to three places moves the value by at most 0.0005; the extra 1e-9
                    // absorbs floating-point error at the boundary.
                    EXPECT_NEAR(rounded, expected, 0.0005 + 1e-9);
                }
                // In either branch the exact value must match the recomputed length.
                EXPECT_NEAR(exact, expected, 1e-9);
            }
        }
    }
}

TEST(Vector3DBasics, CreatedByNameAndStoredAsItself)
{
    const auto set = createByName<Set>("MVector3DBasicsGenerator");
    ASSERT_NE(set, nullptr);
    set->record.findMag = true;
    set->record.givenIJ = true;
    Set read;
    // A set made by its class name, with two flags changed, must load back with an equal record.
    ASSERT_TRUE(tryLoadObject(storeObject(*set), read));
    EXPECT_EQ(read.record, set->record);
}

} // namespace vector3d_basics_test
