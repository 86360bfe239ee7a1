// The base shared by the conic kinds: normalisation, the general forms, the
// key, rotation, the graphs and the record.

#include "conic_test_support.h"

#include "graphics/conics/MConicCircle.h"
#include "graphics/conics/MEllipse.h"
#include "graphics/conics/MHyperbola.h"
#include "graphics/plane/MGeometryGraph.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "util/core/Random.h"

#include <memory>

namespace conic_section_test {

namespace {

// Builds an MEllipse from coefficient texts in setCoefficients order; the GeneralForms test shows
// that order is x^2, x, y^2, y, constant, then xy. Missing trailing texts stay 0, so a five-text
// list leaves the xy term at 0, and callers pass at most six texts.
MEllipse conicOf(std::initializer_list<const char*> texts)
{
    // All six slots start at 0 so a shorter list still hands setCoefficients a full set.
    MExpression c[6] = {MExpression(0), MExpression(0), MExpression(0),
                        MExpression(0), MExpression(0), MExpression(0)};
    int i = 0;
    for (const char* t : texts)
        c[i++] = MExpression(t);
    MEllipse conic;
    conic.setCoefficients(c[0], c[1], c[2], c[3], c[4], c[5]);
    return conic;
}

// The stored record of a conic with the given schema and coefficients (F only
// for schema 2 and above), followed by the kind's version 1.
QByteArray conicRecord(qint32 schema, std::initializer_list<int> coefficients)
{
    // The record is assembled by hand: schema, then each coefficient, then the kind's version.
    // Close runs before data() is read so the archive has finished writing.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    // The schema leads the record; passing 3 gives a record the loader must refuse.
    ar << schema;
    for (int c : coefficients)
        ar << MExpression(c);
    // The kind's version is the trailing qint32, so it fills the record's last four bytes, which
    // is where the newer-kind test edits it.
    ar << qint32(1);
    ar.Close();
    return buffer.data();
}

} // namespace

// A default conic has six zero coefficients, and hashKey writes 0 into all three outputs even
// though they start at 9, so it sets them rather than adding to them.
TEST(ConicSection, NewConicIsZero)
{
    const MEllipse conic;
    EXPECT_TRUE(coefficientsAre(conic, {0, 0, 0, 0, 0, 0}));
    int first = 9;
    int second = 9;
    int third = 9;
    EXPECT_EQ(conic.hashKey(&first, &second, &third), 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(third, 0);
    EXPECT_EQ(conic.largestCoefficient(), 0.0);
}

TEST(ConicSection, KeyAndLargestCoefficient)
{
    const MEllipse conic = conicOf({"2", "-8", "3", "6", "-1", "5"});
    int first = 0;
    int second = 0;
    int third = 0;
    // hashKey returns the same value it writes into third.
    EXPECT_EQ(conic.hashKey(&first, &second, &third), -1000);
    EXPECT_EQ(first, 199200);
    EXPECT_EQ(second, 300600);
    EXPECT_EQ(third, -1000);
    // F takes no part in either.
    EXPECT_EQ(conic.largestCoefficient(), 8.0);
    // A coefficient without a value counts as 0.
    const MEllipse unknown = conicOf({"x", "1/0", "3", "6", "-1"});
    // With x and 1/0 in A and B, first drops to 0 while the return stays -1000, since C, D and E
    // match the earlier conic. largestCoefficient works by magnitude: -8 gave 8 above, and here 6
    // is the largest of |3|, |6| and |-1|.
    EXPECT_EQ(unknown.hashKey(&first, &second, &third), -1000);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(unknown.largestCoefficient(), 6.0);
}

TEST(ConicSection, Normalisation)
{
    struct Case
    {
        std::initializer_list<const char*> in;
        std::initializer_list<int> out;
    };
    // Worked rows: 4,8,6,12,2 share the factor 2; 1/2,1/3,-1/6 times 6 give 3,2,-1; and 3,3,-12
    // share 3.
    const Case cases[] = {
        {{"4", "8", "6", "12", "2", "0"}, {2, 4, 3, 6, 1, 0}},
        // With A = 0 the common factor is kept.
        {{"0", "2", "4", "0", "6", "0"}, {0, 2, 4, 0, 6, 0}},
        // Denominators are cleared first.
        {{"1/2", "1/3", "1", "0", "-1/6", "0"}, {3, 2, 6, 0, -1, 0}},
        {{"3", "0", "3", "0", "-12", "0"}, {1, 0, 1, 0, -4, 0}},
    };
    for (const Case& c : cases) {
        MEllipse conic = conicOf(c.in);
        conic.normalizeCoefficients();
        // The row's first input text is streamed on failure to tell the rows apart.
        EXPECT_TRUE(coefficientsAre(conic, c.out)) << *c.in.begin();
    }
}

TEST(ConicSection, GeneralForms)
{
    const MEllipse conic = conicOf({"2", "-8", "3", "6", "-1"});
    // The expected text lists terms as x^2, y^2, x, y, constant with 0 on the right, but
    // equationIs compares by equivalence, so term order is not checked here.
    EXPECT_TRUE(equationIs(conic.generalFormEquation(), "2x^2 + 3y^2 - 8x + 6y - 1", "0"));

    MEllipse turned = conicOf({"1", "0", "4", "0", "-4"});
    // Turning x^2 + 4y^2 - 4 = 0 by 45 degrees brings in an xy term, so F becomes nonzero.
    ASSERT_TRUE(turned.rotate(45));
    EXPECT_FALSE(turned.coefficient(MConicSection::F).isEquivalent(MExpression(0)));
    // With true the form is written in u and v. The test checks only its shape: a sum of four
    // children whose second holds both u and v.
    const MEquation uv = turned.rotatedAxesGeneralForm(true);
    EXPECT_TRUE(uv.lhs().containsVariable('u'));
    ASSERT_EQ(uv.lhs().nodeType(), MExpression::Sum);
    // A u^2 first, the cross term second, no linear terms.
    EXPECT_TRUE(uv.lhs().child(1)->containsVariable('u'));
    EXPECT_TRUE(uv.lhs().child(1)->containsVariable('v'));
    EXPECT_EQ(uv.lhs().childCount(), 4);
    // With false the same turned conic comes back in x and y, twice the turned equation: (5x^2 +
    // 6xy + 5y^2)/2 - 4 = 0 times 2.
    EXPECT_TRUE(equationIs(turned.rotatedAxesGeneralForm(false), "5x^2 + 6xy + 5y^2 - 8", "0"));
}

TEST(ConicSection, ShuffledEquationIsEquivalentToTheGeneralForm)
{
    // Seeding makes the forty shuffles repeatable, so the check that one of them puts 0 on a side
    // sees the same draws on every run.
    runtimeSrand(7);
    const MEllipse conic = conicOf({"2", "-8", "3", "6", "-1"});
    bool oneSided = false;
    for (int i = 0; i < 40; ++i) {
        const MEquation e = conic.shuffledEquation();
        // However terms are moved between sides, lhs minus rhs stays equivalent to the general
        // form.
        EXPECT_TRUE((e.lhs() - e.rhs()).isEquivalent(MExpression("2x^2 - 8x + 3y^2 + 6y - 1")));
        oneSided = oneSided || e.lhs().isEquivalent(MExpression(0)) ||
                   e.rhs().isEquivalent(MExpression(0));
    }
    EXPECT_TRUE(oneSided);
}

TEST(ConicSection, Rotation)
{
    // By 90 degrees: A' = C, C' = A, B' = D, D' = -B, E' = E, F' = -F.
    MEllipse conic = conicOf({"2", "-8", "3", "6", "-1", "0"});
    // By the rule above, 2,-8,3,6,-1,0 becomes A' = C = 3, B' = D = 6, C' = A = 2, D' = -B = 8, E'
    // = -1 and F' = 0.
    ASSERT_TRUE(conic.rotate(90));
    EXPECT_TRUE(coefficientsAre(conic, {3, 6, 2, 8, -1, 0}));
    // A 0-degree turn succeeds and leaves the coefficients as they are.
    ASSERT_TRUE(conic.rotate(0));
    EXPECT_TRUE(coefficientsAre(conic, {3, 6, 2, 8, -1, 0}));

    // An angle without exact values leaves the conic alone.
    MEllipse kept = conicOf({"2", "-8", "3", "6", "-1", "0"});
    // rotate reports false for 10 degrees and the coefficients stay as given.
    EXPECT_FALSE(kept.rotate(10));
    EXPECT_TRUE(coefficientsAre(kept, {2, -8, 3, 6, -1, 0}));
}

TEST(ConicSection, SquareGraphOfAConicThatCannotDrawIsNull)
{
    const MEllipse nothing;
    // An all-zero conic gives no square graph.
    EXPECT_EQ(nothing.makeSquareGraph(8, 1872), nullptr);
    const MEllipse e = conicOf({"4", "0", "9", "0", "-36"});
    // For 4x^2 + 9y^2 = 36, makeSquareGraph(8, 1872) gives device width 1872 and a range reaching
    // -8 and 8. The test owns the result through unique_ptr.
    std::unique_ptr<MGeometryGraph> graph(e.makeSquareGraph(8, 1872));
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->deviceWidth(), 1872);
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    graph->getRange(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMin, -8);
    EXPECT_EQ(yMax, 8);
}

TEST(ConicSectionRecord, RoundTripsByteForByte)
{
    MEllipse e = conicOf({"4", "-1/2", "9", "sqrt(2)", "-36", "3"});
    const QByteArray bytes = storeObject(e);
    MEllipse back;
    // center() is asked before loading, so the ellipse holds a computed value that the load has to
    // replace.
    back.center();
    loadObject(bytes, back);
    // Storing the loaded ellipse reproduces the same bytes, and every coefficient is identical,
    // not just equivalent.
    EXPECT_EQ(storeObject(back), bytes);
    for (int i = 0; i < MConicSection::Count; ++i)
        EXPECT_TRUE(back.coefficient(i).isIdentical(e.coefficient(i))) << i;

    const MConicCircle circle(MOrderedPair(MExpression(3), MExpression(-2)), MExpression(25));
    const QByteArray circleBytes = storeObject(circle);
    MConicCircle circleBack;
    loadObject(circleBytes, circleBack);
    EXPECT_EQ(storeObject(circleBack), circleBytes);
    EXPECT_TRUE(pairIs(circleBack.center(), "3", "-2"));

    // A loaded hyperbola computes its values afresh.
    const MHyperbola hyperbola(MOrderedPair(MExpression(1), MExpression("1/2")), MExpression(3),
                               MExpression("sqrt(2)"), false);
    const QByteArray hyperbolaBytes = storeObject(hyperbola);
    // The target starts with a different centre, axes and orientation, so the checks after loading
    // show that the record replaced all of them.
    MHyperbola hyperbolaBack(MOrderedPair(MExpression(5), MExpression(5)), MExpression(1),
                             MExpression(1), true);
    EXPECT_TRUE(pairIs(hyperbolaBack.center(), "5", "5"));
    loadObject(hyperbolaBytes, hyperbolaBack);
    EXPECT_EQ(storeObject(hyperbolaBack), hyperbolaBytes);
    EXPECT_TRUE(pairIs(hyperbolaBack.center(), "1", "1/2"));
    EXPECT_FALSE(hyperbolaBack.isTransverseAxisHorizontal());
}

TEST(ConicSectionRecord, SchemaOneLoadsWithoutF)
{
    MEllipse e = conicOf({"1", "1", "1", "1", "1", "7"});
    // A schema 1 record holds only five coefficients; F loads as 0 even though e had 7 there.
    loadObject(conicRecord(1, {4, 0, 9, 0, -36}), e);
    EXPECT_TRUE(coefficientsAre(e, {4, 0, 9, 0, -36, 0}));
    // Saved again it is schema 2 with F = 0.
    EXPECT_EQ(storeObject(e), conicRecord(2, {4, 0, 9, 0, -36, 0}));
}

TEST(ConicSectionRecord, DamagedOrNewerRecordsChangeNothing)
{
    MEllipse e = conicOf({"4", "0", "9", "0", "-36"});
    // The centre is computed before the failed loads; it must still read (0,0) after them.
    e.center();
    const QByteArray before = storeObject(e);

    // Schema 3 is above what the loader accepts, so it throws MLoadingFutureVersionException.
    EXPECT_THROW(loadObject(conicRecord(3, {1, 0, 1, 0, -1, 0}), e),
                 MLoadingFutureVersionException);
    QByteArray newerKind = conicRecord(2, {1, 0, 1, 0, -1, 0});
    // Rewrites the first byte of the trailing kind version, giving a version the loader refuses
    // with the same exception.
    newerKind[newerKind.size() - 4] = 2;
    EXPECT_THROW(loadObject(newerKind, e), MLoadingFutureVersionException);
    // Every proper prefix of a good record, from empty up to one byte short, must make
    // tryLoadObject fail.
    for (int cut = 0; cut < before.size(); ++cut)
        EXPECT_FALSE(tryLoadObject(before.left(cut), e)) << cut;
    // After every failed load the conic stores the same bytes as before, so no load changed it
    // part way.
    EXPECT_EQ(storeObject(e), before);
    EXPECT_TRUE(pairIs(e.center(), "0", "0"));
}

} // namespace conic_section_test
