// The identity engine: its tables, the expression pool, the rewrite modes,
// the search graph and the derivations with their proof tables.

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/relations/MEquation.h"
#include "generators/identities/MTrigIdentityEngine.h"
#include "graphics/tables/MTable.h"
#include "identity_support.h"
#include "support/printable_ink_check.h"
#include "util/core/Random.h"
#include "util/core/TwipsPainter.h"
#include "util/core/twips_canvas.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <cstdlib>
#include <set>

namespace engine_test {

namespace {

using Engine = MTrigIdentityEngine;

// Parses the expected text, simplifies it with 601 (the same argument the tests pass when they
// simplify inputs), then compares with isEquivalent. Because the expected side is simplified here,
// callers can write it as plain, unsimplified text.
bool sameExpression(const MExpression& a, const char* text)
{
    MExpression b(text);
    b.simplify(601);
    return a.isEquivalent(b);
}

// Groups are keyed by numericFingerprint, so this counts every filed expression that shares e's
// fingerprint. A fingerprint with no group gives 0 through find, instead of inserting an empty
// group as operator[] would.
int groupSize(const Engine& engine, const MExpression& e)
{
    const auto found = engine.groups.find(e.numericFingerprint());
    return found == engine.groups.end() ? 0 : int(found->second.size());
}

TEST(IdentityTables, FundamentalAndMultipleAngleSets)
{
    // One row per table loader: the expected number of identities and seeds, each category as
    // {first index, last index, code}, and the expected argument expressions in order.
    struct Row
    {
        const char* name;
        void (Engine::*load)();
        size_t identities;
        size_t seeds;
        std::vector<std::array<int, 3>> categories;
        std::vector<const char*> arguments;
    };
    // The fundamental table has 40 identities in two spans, 0–24 and 25–39, and no arguments. The
    // multiple-angle table keeps those spans, adds 40–49 and 50–52 to reach 53 identities, and has
    // the arguments 2x and 4x.
    const Row rows[] = {
        {"fundamental",
         &Engine::loadFundamentalIdentities,
         40,
         14,
         {{0, 24, 7003}, {25, 39, 7004}},
         {}},
        {"multiple angle",
         &Engine::loadMultipleAngleIdentities,
         53,
         31,
         {{0, 24, 7003}, {25, 39, 7004}, {40, 49, 7001}, {50, 52, 7005}},
         {"2x", "4x"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Engine engine;
        (engine.*row.load)();
        EXPECT_EQ(engine.identities.size(), row.identities);
        EXPECT_EQ(engine.seeds.size(), row.seeds);
        // This is an ASSERT rather than an EXPECT because the loop below indexes engine.categories
        // by the row's count and must not run if the sizes differ.
        ASSERT_EQ(engine.categories.size(), row.categories.size());
        for (size_t i = 0; i < row.categories.size(); ++i) {
            EXPECT_EQ(engine.categories[i].first, row.categories[i][0]);
            EXPECT_EQ(engine.categories[i].last, row.categories[i][1]);
            EXPECT_EQ(engine.categories[i].code, row.categories[i][2]);
        }
        // Same reason as above: arguments is indexed by the row's count.
        ASSERT_EQ(engine.arguments.size(), row.arguments.size());
        for (size_t i = 0; i < row.arguments.size(); ++i)
            EXPECT_TRUE(engine.arguments[i].isEquivalent(MExpression(row.arguments[i])));
        // Every identity of every table is true.
        for (size_t i = 0; i < engine.identities.size(); ++i) {
            const MTrigIdentity& identity = *engine.identities[i];
            std::string why;
            // Each side is rebuilt from its numerator and denominator by sideOf. The index is
            // passed as the third argument of agreeAtPoints and printed on failure, and why
            // carries back the reason.
            EXPECT_TRUE(agreeAtPoints(sideOf(identity.leftNumerator, identity.leftDenominator),
                                      sideOf(identity.rightNumerator, identity.rightDenominator),
                                      unsigned(i), &why))
                << "identity " << i << ": " << why;
        }
    }
}

TEST(IdentityTables, VariantsFollowTheirIdentityInFourArguments)
{
    Engine engine;
    engine.loadFundamentalIdentities();
    // cot(x)^2 + 1 = csc(x)^2 is the Pythagorean table's third identity; its
    // x/2 copy closes the table.
    const MTrigIdentity& half = *engine.identities[39];
    EXPECT_TRUE(sameExpression(half.leftNumerator, "cot(x/2)^2 + 1"));
    EXPECT_TRUE(sameExpression(half.rightNumerator, "csc(x/2)^2"));
    // Neither side is a fraction, so both whole flags are set. Compare tan(x) = sin(x)/cos(x) in
    // FlagsAndMasks, whose right side is not whole.
    EXPECT_TRUE(half.leftIsWhole && half.rightIsWhole);
    // sec(x) = 1/cos(x) in 3x: the second row's copies follow it in 2x, 3x.
    const MTrigIdentity& triple = *engine.identities[7];
    EXPECT_TRUE(sameExpression(triple.leftNumerator, "sec(3x)"));
    EXPECT_TRUE(sameExpression(triple.rightDenominator, "cos(3x)"));
    // The right side 1/cos(3x) is stored as numerator 1 over denominator cos(3x), which sets
    // rightNumeratorIsOne.
    EXPECT_TRUE(triple.rightNumeratorIsOne);
    // Variants are never made of variants: the identity after the four
    // copies is the next table row in x.
    EXPECT_TRUE(sameExpression(engine.identities[10]->leftNumerator, "cot(x)"));
}

TEST(IdentityTables, FlagsAndMasks)
{
    const MTrigIdentity quotient(MExpression("tan(x)"), MExpression("sin(x)/cos(x)"));
    EXPECT_TRUE(quotient.leftIsWhole);
    EXPECT_FALSE(quotient.rightIsWhole);
    EXPECT_FALSE(quotient.leftIsOne);
    // The masks read off per part: the left numerator tan(x) gives 4, the right numerator sin(x)
    // gives 1, and the right denominator cos(x) gives 2.
    EXPECT_EQ(quotient.leftNumeratorMask, 4);
    EXPECT_EQ(quotient.rightNumeratorMask, 1);
    EXPECT_EQ(quotient.rightDenominatorMask, 2);
    const MTrigIdentity pythagorean(MExpression("sin(x)^2 + cos(x)^2"), MExpression("1"));
    EXPECT_TRUE(pythagorean.rightIsOne);
    // hasSide matches the sum in either term order, but not a single term of it.
    EXPECT_TRUE(pythagorean.hasSide(MExpression("cos(x)^2 + sin(x)^2")));
    EXPECT_TRUE(pythagorean.hasSide(MExpression("1")));
    EXPECT_FALSE(pythagorean.hasSide(MExpression("sin(x)^2")));
}

TEST(IdentityRewrites, ConstantRightSideRewritesOnlyForward)
{
    const MTrigIdentity identity(MExpression("sin(x)^2 + cos(x)^2"), MExpression("1"));
    // Fractions are written as {numerator, denominator}. Each holds 1 or the left side somewhere,
    // yet modes 2, 4, 6 and 7 must refuse every one of them.
    const char* const fractions[][2] = {{"sin(x)^2 + cos(x)^2", "1"},
                                        {"1", "sin(x)^2 + cos(x)^2"},
                                        {"1", "1"},
                                        {"tan(x)", "sin(x)^2 + cos(x)^2"},
                                        {"(sin(x)^2 + cos(x)^2)*cos(x)", "sin(x)"}};
    for (const auto& fraction : fractions) {
        SCOPED_TRACE(std::string(fraction[0]) + " / " + fraction[1]);
        MExpression n(fraction[0]);
        MExpression m(fraction[1]);
        for (int mode : {2, 4, 6, 7})
            EXPECT_FALSE(identity.canApply(mode, n, m)) << "mode " << mode;
        // apply is also called with 0 and 8, which lie outside the modes checked by canApply, and
        // it must report that nothing was applied.
        EXPECT_FALSE(identity.apply(0, n, m));
        EXPECT_FALSE(identity.apply(8, n, m));
    }
    // Forward, the left side in a numerator becomes 1.
    for (int mode : {3, 5}) {
        MExpression n("(sin(x)^2 + cos(x)^2)*cos(x)");
        MExpression m("sin(x)");
        ASSERT_TRUE(identity.canApply(mode, n, m)) << "mode " << mode;
        ASSERT_TRUE(identity.apply(mode, n, m));
        EXPECT_TRUE(sameExpression(n, "cos(x)")) << n.editableText(false).constData();
        EXPECT_TRUE(sameExpression(m, "sin(x)"));
    }
    // ... and in a denominator.
    MExpression n("tan(x)");
    MExpression m("sin(x)^2 + cos(x)^2");
    // Mode 1 works on the denominator: tan(x) over sin² + cos² becomes tan(x) over 1, and the
    // numerator stays as it was.
    ASSERT_TRUE(identity.canApply(1, n, m));
    identity.apply(1, n, m);
    EXPECT_TRUE(sameExpression(n, "tan(x)"));
    EXPECT_TRUE(m.equalsInteger(1));
}

TEST(IdentityRewrites, EachModeGivesAnEqualFraction)
{
    // Each row gives one identity, one mode, and a starting fraction n/m that holds a side of that
    // identity where the mode works.
    struct Row
    {
        const char* left;
        const char* right;
        int mode;
        const char* n;
        const char* m;
    };
    const Row rows[] = {
        {"sec(x)", "1/cos(x)", 1, "sin(x)", "sec(x)*tan(x)"},
        {"tan(x)^2 + 1", "sec(x)^2", 2, "1", "sec(x)^2"},
        {"tan(x)", "sin(x)/cos(x)", 3, "tan(x)*cos(x)", "1"},
        {"tan(x)", "sin(x)/cos(x)", 4, "sin(x)*csc(x)", "cos(x)"},
        {"tan(x)^2 + 1", "sec(x)^2", 5, "tan(x)^2 + 1", "cos(x)"},
        {"tan(x)^2 + 1", "sec(x)^2", 6, "sec(x)^2*cos(x)", "sin(x)"},
        {"csc(x)", "1/sin(x)", 7, "sin(x)*cos(x)", "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.left) + " = " + row.right + ", mode " +
                     std::to_string(row.mode));
        const MTrigIdentity identity{MExpression(row.left), MExpression(row.right)};
        MExpression n(row.n);
        MExpression m(row.m);
        // Both parts are simplified before the snapshot is taken, so the "nothing was rewritten"
        // check compares with the simplified start rather than the raw text.
        n.simplify(601);
        m.simplify(601);
        const MExpression before = sideOf(n, m);
        ASSERT_TRUE(identity.canApply(row.mode, n, m));
        ASSERT_TRUE(identity.apply(row.mode, n, m));
        std::string why;
        // Agreeing at points shows that the new fraction equals the old one. The next check shows
        // it changed, because an apply that returned true without rewriting anything would pass
        // this check on its own.
        EXPECT_TRUE(agreeAtPoints(before, sideOf(n, m), 7, &why)) << why;
        EXPECT_FALSE(sideOf(n, m).isEquivalent(before)) << "nothing was rewritten";
    }
}

TEST(IdentityActions, ReverseModesInverseActionsAndCosts)
{
    // Pairs of {mode, reverseMode(mode)}: 1 and 2 flip sign; 3 and 4 swap; 5 and 6 swap; 7 maps to
    // 1; 0 stays 0; -1 maps to 1; and 9 maps to -9.
    const int modes[][2] = {{1, -1}, {2, -2}, {3, 4}, {4, 3},  {5, 6},
                            {6, 5},  {7, 1},  {0, 0}, {-1, 1}, {9, -9}};
    for (const auto& row : modes)
        EXPECT_EQ(MTrigIdentity::reverseMode(row[0]), row[1]) << row[0];
    // inverseAction swaps -5 and -8 and returns other actions unchanged, here 17 and -11.
    EXPECT_EQ(Engine::inverseAction(-5), -8);
    EXPECT_EQ(Engine::inverseAction(-8), -5);
    EXPECT_EQ(Engine::inverseAction(17), 17);
    EXPECT_EQ(Engine::inverseAction(-11), -11);
    Engine engine;
    engine.loadFundamentalIdentities();
    // Pairs of {action, cost}: identities 0–24 cost 11 and 25–39 cost 10; actions -5, -8, -9 and
    // -11 cost 10, 15, 13 and 12; and -99, the action of a derivation's first line, costs 0.
    const int costs[][2] = {{0, 11},  {24, 11}, {25, 10},  {39, 10}, {-5, 10},
                            {-8, 15}, {-9, 13}, {-11, 12}, {-99, 0}};
    for (const auto& row : costs)
        EXPECT_EQ(engine.actionCost(row[0]), row[1]) << row[0];
    // The flag changes between 24 and 25, the boundary between the table's two categories.
    EXPECT_TRUE(engine.isReciprocalQuotientIdentity(24));
    EXPECT_FALSE(engine.isReciprocalQuotientIdentity(25));
}

TEST(IdentityPool, FilesOnceAndJoinsConstantGroups)
{
    Engine engine;
    // The integers -2 to 2 each file under their own fingerprint, and the two sums then share the
    // fingerprint of 1.
    for (int n = -2; n <= 2; ++n)
        engine.addExpression(MExpression(n));
    engine.addExpression(MExpression("sin(x)^2 + cos(x)^2"));
    engine.addExpression(MExpression("cos(x)^2 + sin(x)^2"));
    const MExpression one(1);
    // The group of 1 holds 2 members, not 3: the integer 1 and one sum. The reordered sum is filed
    // only once.
    ASSERT_EQ(groupSize(engine, one), 2);
    // The first member filed, the integer 1, stays at the front of its group.
    EXPECT_TRUE(engine.groups[one.numericFingerprint()].front().expression.equalsInteger(1));
    // Such groups are never drawn: a pool of constant groups only offers no
    // pair.
    EXPECT_FALSE(engine.pickCandidatePair());
}

TEST(IdentityPool, ReducingDividesOutTheCommonFactor)
{
    Engine engine;
    // Both expressions have the value 2·sin²(x), so they share one group.
    engine.addExpression(MExpression("2*sin(x)^2"));
    engine.addExpression(MExpression("2 - 2*cos(x)^2"));
    const MExpression old("2*sin(x)^2");
    const quint32 oldHash = old.hash();
    ASSERT_EQ(groupSize(engine, old), 2);
    // Reduction divides the shared factor 2 out of each member. The group moves to the fingerprint
    // of sin², the old hash leaves knownHashes, and 2 - 2cos² becomes 1 - cos².
    engine.reduceGroups();
    EXPECT_EQ(groupSize(engine, old), 0);
    EXPECT_EQ(engine.knownHashes.count(oldHash), 0u);
    const MExpression reduced("sin(x)^2");
    ASSERT_EQ(groupSize(engine, reduced), 2);
    const auto& members = engine.groups[reduced.numericFingerprint()];
    std::vector<MExpression> expected = {MExpression("sin(x)^2"), MExpression("1 - cos(x)^2")};
    // Members keep their filing order, and each stored hash matches its new expression.
    for (size_t i = 0; i < members.size(); ++i) {
        MExpression want = expected[i];
        want.simplify(601);
        EXPECT_TRUE(members[i].expression.isEquivalent(want))
            << members[i].expression.editableText(false).constData();
        EXPECT_EQ(members[i].hash, members[i].expression.hash());
    }
}

TEST(IdentityPool, CandidatePairsAndPruning)
{
    Engine engine;
    engine.addExpression(MExpression("sin(x)"));
    engine.addExpression(MExpression("tan(x)"));
    engine.addExpression(MExpression("sin(x)/cos(x)"));
    for (const char* text : {"cos(x)", "1/sec(x)", "sin(x)*cot(x)", "cos(x)*sin(x)/sin(x)"})
        engine.addExpression(MExpression(text));
    // The three groups by value are sin(x) alone, tan(x) with sin/cos, and the four forms of
    // cos(x).
    ASSERT_EQ(engine.groups.size(), 3u);
    // Pairs within a group of n members number n(n-1)/2: 0 for one member, 1 for two, and 6 for
    // four.
    EXPECT_EQ(engine.countCandidatePairs(), 0 + 1 + 6);
    // After prune, the sin(x) group is gone and its hash is removed from knownHashes.
    engine.prune();
    EXPECT_EQ(engine.groups.size(), 2u);
    EXPECT_EQ(engine.knownHashes.count(MExpression("sin(x)").hash()), 0u);
    // Forgotten, so it may be filed again.
    engine.addExpression(MExpression("sin(x)"));
    EXPECT_EQ(groupSize(engine, MExpression("sin(x)")), 1);
}

TEST(IdentitySearch, NodesSharingAKeyStayApart)
{
    Engine engine;
    // Every fraction gets key 42, so the two nodes collide, yet addNode keeps them apart by their
    // fractions.
    engine.nodeKeyForTest = [](const MExpression&, const MExpression&) { return 42u; };
    MTrigIdentityNode* a = engine.addNode(nullptr, MExpression("sin(x)"), MExpression(1), -99, 0);
    MTrigIdentityNode* b = engine.addNode(a, MExpression("cos(x)"), MExpression(1), 3, 1);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(engine.nodeCount(), 2);
    EXPECT_TRUE(b->numerator.isEquivalent(MExpression("cos(x)")));
    // The same fraction again is the same node: an edge, no new node.
    EXPECT_EQ(engine.addNode(b, MExpression("sin(x)"), MExpression(1), 4, 2), nullptr);
    EXPECT_EQ(engine.nodeCount(), 2);
    EXPECT_TRUE(engine.isReachable(b, a));
}

TEST(IdentitySearch, SidesSharingAHashAreJudgedApart)
{
    Engine engine;
    engine.loadFundamentalIdentities();
    // Every side gets key 7, so the key alone cannot tell tan(x) from the drawn expression.
    engine.sideKeyForTest = [](const MExpression&) { return 7u; };
    const MExpression tangent("tan(x)");
    const MExpression drawn("sin(x)*tan(x)+cos(x)");
    const bool tangentSide = engine.isSideOfIdentity(tangent);
    const bool drawnSide = engine.isSideOfIdentity(drawn);
    // The verdicts differ, so neither of them was read from the other's cached answer.
    EXPECT_NE(tangentSide, drawnSide);
    // Asked again, each keeps its own verdict.
    EXPECT_EQ(engine.isSideOfIdentity(tangent), tangentSide);
    EXPECT_EQ(engine.isSideOfIdentity(drawn), drawnSide);
}

TEST(IdentitySearch, FirstEdgeStaysAndEqualCostsKeepTheForwardDirection)
{
    Engine engine;
    engine.loadFundamentalIdentities();
    MTrigIdentityNode* a = engine.addNode(nullptr, MExpression("tan(x)"), MExpression(1), -99, 0);
    MTrigIdentityNode* b =
        engine.addNode(nullptr, MExpression("sin(x)"), MExpression("cos(x)"), -99, 0);
    // One call adds two edges: the forward edge from a to b with action 15, and a reverse edge
    // whose mode is 4, which is reverseMode(3).
    engine.addEdgePair(a, b, 15, 3);
    // A cheaper rewrite between the same nodes found later changes nothing.
    engine.addEdgePair(a, b, 30, 3);
    ASSERT_EQ(engine.edgeList().size(), 2u);
    EXPECT_EQ(engine.edgeList()[0]->action, 15);
    EXPECT_EQ(engine.edgeList()[1]->mode, 4);
    MTrigIdentityDerivation out;
    // The derivation runs from a's start line, with action -99, to b in one step with action 15 at
    // cost 11.
    engine.shortestDerivation(a, b, out);
    ASSERT_EQ(out.count(), 2);
    EXPECT_TRUE(out.firstExpression().isEquivalent(MExpression("tan(x)")));
    EXPECT_EQ(out.steps[0].action, -99);
    EXPECT_EQ(out.steps[1].action, 15);
    EXPECT_EQ(out.steps[1].cost, 11);
}

TEST(IdentityDerivation, RepeatedExpressionsShowOnce)
{
    MTrigIdentityDerivation d;
    // Steps are prepended, so the last call gives the first line. The first and third lines are
    // both sin(x).
    d.prependStep(3, 1, 10, MExpression("sin(x)"));
    d.prependStep(-11, 0, 12, MExpression("cos(x)*tan(x)"));
    d.prependStep(-99, 0, 0, MExpression("sin(x)"));
    // The repeated sin(x) is shown only once, so three prepends give a count of 2. That count
    // survives both the copy and the move.
    EXPECT_EQ(d.count(), 2);
    MTrigIdentityDerivation copy(d);
    MTrigIdentityDerivation moved(std::move(d));
    EXPECT_EQ(copy.count(), 2);
    EXPECT_EQ(moved.count(), 2);
    // An empty derivation reports the integer 0 as its first expression.
    EXPECT_TRUE(MTrigIdentityDerivation().firstExpression().equalsInteger(0));
}

TEST(IdentityDerivation, ThreeLineProofTable)
{
    Engine engine;
    engine.loadFundamentalIdentities();
    MTrigIdentityDerivation d;
    // The proof is built back to front: tan·cos first, then sin/cos·cos by identity 18 in mode 3,
    // then sin by action -11.
    d.prependStep(-11, 0, 12, MExpression("sin(x)"));
    d.prependStep(18, 3, 11, MExpression("sin(x)/cos(x)*cos(x)"));
    d.prependStep(-99, 0, 0, MExpression("tan(x)*cos(x)"));
    MTable table;
    engine.fillStepTable(d, table);
    ASSERT_EQ(table.rowCount(), 3);
    ASSERT_EQ(table.columnCount(), 2);
    // There is one row per line: column 0 holds the line, and column 1 holds the reason for
    // reaching the next line.
    for (int row = 0; row < 3; ++row) {
        const MExpression* line = table.entry(row, 0)->content.getExpression();
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->isEquivalent(d.steps[size_t(row)].expression));
        EXPECT_EQ(table.entry(row, 0)->verticalAlignment, 2);
        EXPECT_EQ(table.entry(row, 0)->margins.bottom, 288);
        EXPECT_EQ(table.entry(row, 1)->margins.left, 360);
    }
    // Cell (0, 1) explains line 1, cell (1, 1) line 2; the end mark closes.
    const MMathList& use = table.entry(0, 1)->content;
    ASSERT_EQ(use.getCount(), 2);
    EXPECT_EQ(CString(use.getAt(0)->plainText()), "Use ");
    EXPECT_NE(use.getAt(1)->equation(), nullptr);
    // Row 1 explains step 2, which has action -11.
    EXPECT_EQ(table.entry(1, 1)->content.plainText(), "Simplify");
    EXPECT_EQ(table.entry(2, 1)->content.plainText(), "\u25A0");
    // writeStepTexts stores the formatted proof on the derivation, and stepTexts reads it back.
    engine.writeStepTexts(d);
    ASSERT_NE(d.stepTexts(), nullptr);
    EXPECT_NE(d.stepTexts()->getShape(), nullptr);
}

// On the teacher's copy the proof is coloured as an answer and drawn with the
// answer's red pen; its reasons stay grey beside the red lines.
TEST(IdentityDerivation, ReasonsStayGreyWhenTheProofIsTheAnswer)
{
    Engine engine;
    engine.loadFundamentalIdentities();
    MTrigIdentityDerivation d;
    d.prependStep(-11, 0, 12, MExpression("sin(x)"));
    d.prependStep(18, 3, 11, MExpression("sin(x)/cos(x)*cos(x)"));
    d.prependStep(-99, 0, 0, MExpression("tan(x)*cos(x)"));
    engine.writeStepTexts(d);
    ASSERT_NE(d.stepTexts(), nullptr);
    MMathList answer(*d.stepTexts());
    answer.markAsAnswer();
    const MExtent e = answer.measure();
    // On each axis, the canvas size is the extent divided by 15 plus 40. Drawing starts at x 150,
    // with y set to the negated ascent minus 150.
    TwipsCanvas canvas(int(e.width() / 15) + 40, int(e.height() / 15) + 40, 1.0);
    setupTwipsPainter(canvas.painter(), 0x0A0AFF, 1.0);
    CPoint at(150, -(e.ascent() + 150));
    answer.draw(canvas.painter(), at, false);
    int grey = 0;
    int red = 0;
    const QImage& image = canvas.image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pixels with alpha below 250 are skipped, so only solid ink is counted.
            if (c.alpha() < 250)
                continue;
            // A pixel is grey when its channels lie within 6 of each other and its red value is
            // between 120 and 180. It is red when red exceeds green by more than 100. No pixel can
            // count as both.
            if (std::abs(c.red() - c.green()) <= 6 && std::abs(c.green() - c.blue()) <= 6 &&
                c.red() >= 120 && c.red() <= 180)
                ++grey;
            if (c.red() > c.green() + 100)
                ++red;
        }
    }
    // More than 20 pixels of each colour show that the grey reasons and the red lines were both
    // drawn.
    EXPECT_GT(grey, 20);
    EXPECT_GT(red, 20);
}

// A proof's table is measured as tall as it is drawn, its last line a
// fraction hanging below the baseline included, so that the answer key
// leaves it room.
TEST(IdentityDerivation, ProofTableInkStaysInsideItsExtent)
{
    Engine engine;
    engine.loadFundamentalIdentities();
    MTrigIdentityDerivation d;
    d.prependStep(-11, 0, 12, MExpression("tan(x)^2/sec(x)"));
    d.prependStep(18, 3, 11, MExpression("cos(x)*tan(x)^2"));
    d.prependStep(-99, 0, 0, MExpression("cos(x)*(sec(x)^2-1)"));
    engine.writeStepTexts(d);
    ASSERT_NE(d.stepTexts(), nullptr);
    // The shape written by writeStepTexts is drawn, and its ink is compared with its measured
    // extent under the name "proof".
    expectDrawingMatchesExtent(*d.stepTexts(), "proof", 1600, 1600);
}

// Derivations drawn from a fresh pool: every line equals the one before,
// every identity named is true, and the line count keeps to the range.
TEST(IdentityDerivation, RandomProofsAreSound)
{
    // If propertySeeds(300) returns 300, dividing by 50 gives 6 draws per range. Smaller values
    // fall back to the floor of 3.
    const int seeds = std::max(3, propertySeeds(300) / 50);
    for (int range = 0; range < 2; ++range) {
        Engine engine;
        engine.loadFundamentalIdentities();
        // Each range uses a fresh engine seeded with its own value, so the pool and the proofs
        // repeat from run to run.
        runtimeSrand(unsigned(1000 + range));
        engine.growPool();
        // Range 0 asks for exactly 3 lines. Range 1 asks for 4 or 5 lines and for category 7004,
        // the table's span 25–39.
        const int low = range == 0 ? 3 : 4;
        const int high = range == 0 ? 3 : 5;
        engine.setStepRange(low, high);
        for (int seed = 0; seed < seeds; ++seed) {
            SCOPED_TRACE("range " + std::to_string(range) + " draw " + std::to_string(seed));
            MTrigIdentityDerivation d;
            ASSERT_TRUE(engine.randomDerivation(d, range == 1 ? 7004 : 0));
            ASSERT_GE(d.count(), low);
            ASSERT_LE(d.count(), high);
            EXPECT_EQ(d.steps[0].action, -99);
            if (range == 1) {
                EXPECT_TRUE(engine.usesCategory(d, 7004));
            }
            std::set<quint32> hashes;
            for (size_t i = 0; i < d.steps.size(); ++i) {
                // Step hashes must be distinct, so no line may repeat.
                EXPECT_TRUE(hashes.insert(d.steps[i].hash).second);
                if (i == 0)
                    continue;
                std::string why;
                // The third argument changes with both the draw and the line: seed·31 + i.
                EXPECT_TRUE(agreeAtPoints(d.steps[i - 1].expression, d.steps[i].expression,
                                          unsigned(seed * 31 + int(i)), &why))
                    << "line " << i << ": " << why;
                const int action = d.steps[i].action;
                // Any action that is not an identity index must be one of the four special actions
                // whose costs are listed in ReverseModesInverseActionsAndCosts.
                ASSERT_TRUE(action >= 0 || action == -5 || action == -8 || action == -9 ||
                            action == -11)
                    << action;
            }
            EXPECT_NE(d.stepTexts(), nullptr);
        }
    }
}

// A search told how many lines a proof needs stops early only for a proof
// that would have fewer; otherwise it finds what the full search finds.
TEST(IdentitySearch, StoppingForShortProofsLosesNoLongerOne)
{
    Engine engine;
    engine.loadFundamentalIdentities();
    runtimeSrand(500);
    engine.growPool();
    int stopped = 0;
    // Twenty pairs are drawn from one pool seeded with 500. Each is searched in full, then again
    // with fewest set to 4 and to 5.
    for (int draw = 0; draw < 20; ++draw) {
        ASSERT_TRUE(engine.pickCandidatePair());
        const MTrigIdentityDerivation full = engine.searchDerivation();
        for (int fewest : {4, 5}) {
            SCOPED_TRACE("draw " + std::to_string(draw) + " fewest " + std::to_string(fewest));
            const MTrigIdentityDerivation cut = engine.searchDerivation(fewest);
            // An empty cut while the full search found a proof is the early stop. It is allowed
            // only when the full proof has fewer lines than fewest.
            if (cut.isEmpty() && !full.isEmpty()) {
                EXPECT_LT(full.count(), fewest);
                ++stopped;
                continue;
            }
            // Otherwise, the bounded search must give the same lines, actions and modes as the
            // full search.
            ASSERT_EQ(cut.steps.size(), full.steps.size());
            for (size_t i = 0; i < full.steps.size(); ++i) {
                EXPECT_TRUE(cut.steps[i].expression.isIdentical(full.steps[i].expression));
                EXPECT_EQ(cut.steps[i].action, full.steps[i].action);
                EXPECT_EQ(cut.steps[i].mode, full.steps[i].mode);
            }
        }
    }
    // The draws include proofs short enough to stop for.
    EXPECT_GT(stopped, 0);
}

// What an engine draws with its memo, cold in the first question and warm in
// the next, is what it draws without; and so does an engine whose memo is so
// small that it fills and is emptied many times within a question, never
// holding more than its bound, and one whose frontiers are rewritten on the
// pool's threads too, with its memo and without, and one whose pairs are
// drawn ahead and searched side by side, which leaves the generator where the
// pairs drawn one at a time leave it. (That a set's questions do not depend
// on other sets of the thread is tested with the fundamental identities.)
TEST(IdentityDerivation, RememberedWorkGivesWhatTheWorkGives)
{
    // What one configuration leaves behind: the pool's expressions in group order, both proofs,
    // and the generator's next value.
    struct Drawn
    {
        std::vector<MExpression> pool;
        std::vector<MTrigIdentityDerivation> proofs;
        int nextDraw = 0;
    };
    // Options: memo enables the memo; limit is 200 in the tight runs and 0 otherwise; spread sets
    // setSpreadExpansions; sideBySide passes 2 to setSideBySideFromForTest, or 0 when it is off.
    auto draw = [](bool memo, size_t limit, bool spread, bool sideBySide = false) {
        Drawn drawn;
        Engine engine;
        engine.setMemoEnabled(memo);
        engine.setSpreadExpansions(spread);
        engine.setMemoLimitForTest(limit);
        engine.setSideBySideFromForTest(sideBySide ? 2 : 0);
        engine.loadFundamentalIdentities();
        // Every configuration is seeded with 77 after loading, so all of them start from the same
        // generator state.
        runtimeSrand(77);
        engine.setStepRange(4, 5);
        // Two questions run on one engine, so the memo is cold for the first question and warm for
        // the second. The pool grows before each question.
        for (int question = 0; question < 2; ++question) {
            engine.growPool();
            MTrigIdentityDerivation d;
            EXPECT_TRUE(engine.randomDerivation(d, MTrigIdentityCategory::kPythagorean));
            drawn.proofs.push_back(d);
            // This is checked after each question, so a tight memo that was emptied many times
            // never ended above its bound.
            EXPECT_LE(engine.memoEntryCount(), engine.memoEntryBound());
        }
        // The next random value shows whether a configuration moved the generator differently from
        // the plain one.
        drawn.nextDraw = runtimeRand();
        for (const auto& group : engine.groups)
            for (const MTrigIdentityEntry& entry : group.second)
                drawn.pool.push_back(entry.expression);
        // After two questions, an enabled memo holds entries and a disabled one holds none.
        EXPECT_EQ(engine.memoEntryCount() > 0, memo);
        return drawn;
    };
    // The plain configuration has no memo, no spread and no side-by-side drawing. The eight others
    // must match it in everything.
    const Drawn plain = draw(false, 0, false);
    const Drawn remembered = draw(true, 0, false);
    const Drawn tight = draw(true, 200, false);
    const Drawn spread = draw(false, 0, true);
    const Drawn spreadRemembered = draw(true, 0, true);
    const Drawn spreadTight = draw(true, 200, true);
    const Drawn sideBySide = draw(false, 0, true, true);
    const Drawn sideBySideRemembered = draw(true, 0, true, true);
    const Drawn sideBySideTight = draw(true, 200, true, true);
    const std::pair<const Drawn*, const char*> others[] = {
        {&remembered, "memo"},
        {&tight, "tight memo"},
        {&spread, "spread"},
        {&spreadRemembered, "spread with memo"},
        {&spreadTight, "spread with tight memo"},
        {&sideBySide, "side by side"},
        {&sideBySideRemembered, "side by side with memo"},
        {&sideBySideTight, "side by side with tight memo"}};
    for (const auto& [other, name] : others) {
        SCOPED_TRACE(name);
        EXPECT_EQ(other->nextDraw, plain.nextDraw);
        ASSERT_EQ(other->pool.size(), plain.pool.size());
        for (size_t i = 0; i < plain.pool.size(); ++i)
            EXPECT_TRUE(other->pool[i].isIdentical(plain.pool[i])) << i;
        ASSERT_EQ(other->proofs.size(), plain.proofs.size());
        for (size_t p = 0; p < plain.proofs.size(); ++p) {
            const auto& a = plain.proofs[p].steps;
            const auto& b = other->proofs[p].steps;
            ASSERT_EQ(a.size(), b.size()) << "proof " << p;
            for (size_t i = 0; i < a.size(); ++i) {
                EXPECT_TRUE(a[i].expression.isIdentical(b[i].expression)) << p << ", " << i;
                EXPECT_EQ(a[i].action, b[i].action);
                EXPECT_EQ(a[i].mode, b[i].mode);
            }
        }
    }
}

} // namespace

} // namespace engine_test
