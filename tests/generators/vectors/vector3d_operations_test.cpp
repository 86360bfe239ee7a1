// "Operations" of the three-dimensional vectors: the stored options byte
// for byte, damaged options, the directions and description, and the
// questions over many seeds: u and v read back from what the question
// shows, the operation recomputed by component arithmetic.

#include "generators/functions/functions_support.h"

#include "Common/composite/MExpVector.h"
#include "Common/composite/MOrderedNTuple.h"
#include "Common/relations/MApproximation.h"
#include "document/MExpQuestion.h"
#include "generators/vectors/MVector3DOperationsGenerator.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <array>
#include <cmath>
#include <memory>

namespace vector3d_operations_test {

namespace {

using Record = MVector3DOperationsOptionsRecord;
using Set = MVector3DOperationsGenerator;
using Triple = std::array<double, 3>;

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

std::optional<Triple> valuesOf(const MExpVector3D& v)
{
    Triple out{};
    for (int i = 0; i < 3; ++i)
        if (!v.component(i + 1).evaluate(out[size_t(i)]))
            return std::nullopt;
    return out;
}

std::optional<Triple> tupleValues(const MOrderedNTuple* t)
{
    if (!t || t->count() != 3)
        return std::nullopt;
    Triple out{};
    for (int i = 0; i < 3; ++i)
        if (!t->at(i).evaluate(out[size_t(i)]))
            return std::nullopt;
    return out;
}

// A vector shown as an expression: component form, x i + y j + z k, or the
// term 0.
std::optional<Triple> vectorOf(const MExpression& e)
{
    if (e.plainText() == CString("0"))
        return Triple{0, 0, 0};
    MExpVector3D v;
    if (!e.toVector3D(v))
        return std::nullopt;
    return valuesOf(v);
}

// v = terminal - initial of the two tuples on a "Given" line.
std::optional<Triple> fromPoints(const MMathList& line)
{
    std::vector<Triple> points;
    for (int i = 0; i < line.getCount(); ++i)
        if (const auto p = tupleValues(line.getAt(i)->orderedNTuple()))
            points.push_back(*p);
    if (points.size() != 2)
        return std::nullopt;
    return Triple{points[1][0] - points[0][0], points[1][1] - points[0][1],
                  points[1][2] - points[0][2]};
}

double norm(const Triple& v)
{
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

} // namespace

TEST(Vector3DOperations, OptionBytesAndStoredOptions)
{
    Set set;
    EXPECT_EQ(set.optionBytes().toHex(),
              (ints({1, 0}) + flagBytes({1, 0, 0, 1, 0, 1, 0}) + ints({0})).toHex());
    struct Case
    {
        QByteArray stored, normalised;
    };
    const Case cases[] = {
        {ints({0, 1}) + flagBytes({0, 1, 1, 1, 1, 1, 1}) + ints({1}),
         ints({1, 1}) + flagBytes({0, 1, 1, 1, 1, 1, 1}) + ints({1})},
        // Nothing given, no operation, nothing shown, a format beyond the
        // radio group.
        {ints({1, 0}) + flagBytes({0, 0, 0, 0, 0, 0, 0}) + ints({7}),
         ints({1, 0}) + flagBytes({1, 0, 1, 0, 0, 1, 0}) + ints({0})},
        // The unit vector alone with its magnitude alone: no magnitude,
        // the vector shown.
        {ints({1, 0}) + flagBytes({1, 0, 0, 0, 1, 0, 1}) + ints({-1}),
         ints({1, 0}) + flagBytes({1, 0, 0, 0, 1, 1, 0}) + ints({0})},
        // Only the magnitude shown: no unit vector.
        {ints({1, 0}) + flagBytes({1, 0, 1, 0, 1, 0, 1}) + ints({0}),
         ints({1, 0}) + flagBytes({1, 0, 1, 0, 0, 0, 1}) + ints({0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toHex().constData());
        Set read;
        ASSERT_TRUE(tryLoadObject(withOptionBytes<Set>(c.stored), read));
        EXPECT_EQ(read.optionBytes().toHex(), c.normalised.toHex());
        runtimeSrand(3);
        EXPECT_NE(make(read), nullptr);
    }
    Set newer;
    EXPECT_FALSE(tryLoadObject(
        withOptionBytes<Set>(ints({2, 0}) + flagBytes({1, 0, 0, 1, 0, 1, 0}) + ints({0})), newer));
}

TEST(Vector3DOperations, DirectionsAndDescription)
{
    Record o;
    o.addSubtract = o.linearCombo = o.unitVector = true;
    o.findMagnitude = true;
    o.vectorFormat = 1;
    auto set = setWith<Set>(o, 0);
    runtimeSrand(4);
    const auto q = make(*set);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(QString(set->description()),
              QString("3D Vector Operations: Addition, Linear Combination, Unit Vector"));
    EXPECT_EQ(QString(set->defaultDirections()),
              QString("Express the resultant vector as a linear combination of unit vectors i, "
                      "j, and k.  Then find the magnitude."));
    EXPECT_EQ(QString(q->prompt()), QString("Complete the indicated operation:"));
    EXPECT_EQ(q->spaceTrailing(), 1500);
}

// The operation is read from the "Find" line: the pattern of signs or the
// scalars (the first and third numbers of s1 u + s2 v as shown), or the
// unit vector; the answer is compared with the resultant recomputed.
TEST(Vector3DOperations, AnswersRecomputedFromTheGivenVectors)
{
    for (int operation = 0; operation < 3; ++operation) {
        for (int points = 0; points < 2; ++points) {
            Record o;
            o.givenComponents = points == 0;
            o.givenPoints = points == 1;
            o.addSubtract = operation == 0;
            o.linearCombo = operation == 1;
            o.unitVector = operation == 2;
            o.writeVector = true;
            o.findMagnitude = operation != 2;
            // x i + y j + z k with radical coefficients does not read back
            // as a vector; the unit vectors are read in component form.
            o.vectorFormat = operation == 2 ? 0 : points;
            auto set = setWith<Set>(o, points);
            runtimeSrand(800 + 2 * operation + points);
            for (int i = 0; i < scaledSeeds(60, 15); ++i) {
                const auto q = make(*set);
                ASSERT_NE(q, nullptr);
                MMathList shown = q->question();
                const int given = operation == 2 ? 1 : 2;
                ASSERT_EQ(shown.lineCount(), given + 1);
                Triple uv[2];
                for (int k = 0; k < given; ++k) {
                    const MMathList* line = shown.line(k);
                    std::optional<Triple> read;
                    if (points) {
                        read = fromPoints(*line);
                    } else {
                        const std::vector<const MEquation*> eq = equationsOf(*line);
                        ASSERT_EQ(eq.size(), 1u);
                        read = vectorOf(eq[0]->rhs());
                    }
                    ASSERT_TRUE(read) << line->plainText().constData();
                    uv[k] = *read;
                }
                const Triple& u = uv[0];
                const Triple& v = uv[1];
                const QString find = shown.line(given)->plainText().toQString();
                Triple expected{};
                if (operation != 2) {
                    // "Find: " then two terms joined by " + ", each a
                    // name with its integer scalar, if any ("(-1 * u)",
                    // "(3 * a)", "g").
                    const QStringList terms = find.mid(6).split(" + ");
                    ASSERT_EQ(terms.size(), 2) << find.toStdString();
                    int s[2] = {1, 1};
                    for (int t = 0; t < 2; ++t) {
                        const QRegularExpressionMatch m =
                            QRegularExpression("-?\\d+").match(terms[t]);
                        if (m.hasMatch())
                            s[t] = m.captured(0).toInt();
                    }
                    if (operation == 0) {
                        EXPECT_TRUE(std::abs(s[0]) == 1 && std::abs(s[1]) == 1)
                            << find.toStdString();
                    } else {
                        EXPECT_TRUE(s[0] != 0 && s[1] != 0 && std::abs(s[0]) <= 10 &&
                                    std::abs(s[1]) <= 10)
                            << find.toStdString();
                    }
                    for (size_t c = 0; c < 3; ++c)
                        expected[c] = s[0] * u[c] + s[1] * v[c];
                } else {
                    ASSERT_GT(norm(u), 0) << "the unit vector of the zero vector was asked";
                    for (size_t c = 0; c < 3; ++c)
                        expected[c] = u[c] / norm(u);
                }
                MMathList answer = q->choice(q->answerIndex());
                ASSERT_GE(answer.lineCount(), 1);
                const MExpression* written = answer.line(0)->getAt(0)->expression();
                ASSERT_TRUE(written);
                const auto got = vectorOf(*written);
                ASSERT_TRUE(got) << written->plainText().constData();
                for (size_t c = 0; c < 3; ++c)
                    EXPECT_NEAR((*got)[c], expected[c], 1e-9) << find.toStdString();
                if (o.findMagnitude) {
                    ASSERT_EQ(answer.lineCount(), 2);
                    const MMathList* m = answer.line(1);
                    double exact = 0;
                    if (const MEquation* approx = m->getAt(0)->approximation()) {
                        ASSERT_TRUE(approx->lhs().evaluate(exact));
                    } else {
                        ASSERT_TRUE(m->getAt(0)->expression());
                        ASSERT_TRUE(m->getAt(0)->expression()->evaluate(exact));
                    }
                    EXPECT_NEAR(exact, norm(expected), 1e-9);
                }
            }
        }
    }
}

// Seed 3269 draws the zero vector first: the unit vector's u is drawn
// again, the other operations keep it.
TEST(Vector3DOperations, NoUnitVectorOfTheZeroVector)
{
    runtimeSrand(3269);
    const auto unitBase = valuesOf(Set::drawU(false, Set::kUnitVector));
    ASSERT_TRUE(unitBase);
    EXPECT_GT(norm(*unitBase), 0);
    runtimeSrand(3269);
    const auto summand = valuesOf(Set::drawU(false, Set::kAddSubtract));
    ASSERT_TRUE(summand);
    EXPECT_EQ(norm(*summand), 0);
}

} // namespace vector3d_operations_test
