#include "Common/expression/MExpression.h"
#include "Common/numbers/MNumber.h"
#include "Common/numbers/MTerm.h"
#include "util/core/SmallHelpers.h"

#include <gtest/gtest.h>

namespace expression_hash_test {

namespace {

// A leaf in the term syntax ("3xx" is 3x^2, "PI" is pi).
MExpression t(const char* text)
{
    return MExpression(MTerm(text));
}

// A node of the given type over copies of its children.
MExpression node(int type, std::initializer_list<MExpression> children)
{
    MExpression result(type, nullptr);
    for (const MExpression& c : children)
        result.childArray().append(new MExpression(c));
    return result;
}

quint32 cube(quint32 p)
{
    return p * p * p;
}

std::string text(const MExpression& e)
{
    return e.readableText().toQString().toStdString();
}

TEST(ExpressionHash, ReorderedSumsAndProductsHashAlike)
{
    const struct
    {
        MExpression a;
        MExpression b;
    } pairs[] = {
        {t("x") + t("1"), t("1") + t("x")},
        {node(10, {t("x"), t("2y"), makeSin(t("x"))}),
         node(10, {makeSin(t("x")), t("x"), t("2y")})},
        {node(11, {t("a"), t("b"), t("c")}), node(11, {t("c"), t("a"), t("b")})},
        // Nesting is flattened away before hashing.
        {(t("a") + t("b")) + t("c"), t("a") + (t("b") + t("c"))},
        {(t("a") * t("b")) * t("c"), t("c") * (t("b") * t("a"))},
        // Deep inside other nodes too.
        {makeSquareRoot(t("x") * t("y")) / (t("1") + t("z")),
         makeSquareRoot(t("y") * t("x")) / (t("z") + t("1"))},
        {makeLog(t("2"), node(10, {t("x"), node(10, {t("y")})})), makeLog(t("2"), t("y") + t("x"))},
        // The term fingerprint leaves the letters out: the same question in
        // another variable counts as the same.
        {t("2x") + t("1"), t("2y") + t("1")},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(text(p.a) + " vs " + text(p.b));
        EXPECT_EQ(p.a.hash(), p.b.hash());
    }
}

TEST(ExpressionHash, DifferentTreesHashApart)
{
    const MExpression trees[] = {
        t("x") + t("1"),
        t("x") + t("2"),
        t("x") * t("1"),
        t("x") / t("2"),
        t("2") / t("x"),
        t("x") ^ t("2"),
        t("2") ^ t("x"),
        t("x") - t("2"),
        t("2") - t("x"),
        makeSin(t("x")),
        makeCos(t("x")),
        makeAsin(t("x")),
        makeRoot(t("2"), t("x")),
        makeRoot(t("3"), t("x")),
        makeLog(t("x"), t("2")),
        makePermutations(t("5"), t("2")),
        makeCombinations(t("5"), t("2")),
        makeCombinations(t("2"), t("5")),
        makeLimit(t("x"), t("0"), t("x"), -1),
        makeLimit(t("x"), t("0"), t("x"), 1),
        makeLimit(t("x"), t("0"), t("x"), 0),
        makeAbs(t("x")),
        makeNorm(t("x")),
        t("x"),
        t("2x"),
        t("xx"),
    };
    const int n = int(sizeof(trees) / sizeof(trees[0]));
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            EXPECT_NE(trees[i].hash(), trees[j].hash())
                << text(trees[i]) << " vs " << text(trees[j]);
        }
    }
}

TEST(ExpressionHash, DefinedValues)
{
    const quint32 fx = MTerm("x").fingerprint();
    const quint32 f2 = MTerm("2").fingerprint();
    const quint32 hx = cube(31) * fx;
    const quint32 h2 = cube(31) * f2;
    EXPECT_EQ(t("x").hash(), hx);
    // The prime is the node's own, the value that of its flattened copy.
    EXPECT_EQ(node(MExpression::Sum, {t("x")}).hash(), cube(17) * fx);
    EXPECT_EQ(node(MExpression::Product, {node(MExpression::Sum, {t("x")})}).hash(), cube(19) * fx);
    // Sums and products add their children's hashes.
    EXPECT_EQ((t("x") + t("2")).hash(), cube(17) * (hx + h2));
    EXPECT_EQ((t("x") * t("2")).hash(), cube(19) * (hx + h2));
    // Other nodes weigh and rotate by position: quotient (prime 23), sine (59),
    // inverse tangent (101, after 89 is left out), limit (103), norm (191).
    EXPECT_EQ((t("x") / t("2")).hash(), cube(23) * (rotateRight(1 * hx, 1) ^ (2 * h2)));
    EXPECT_EQ(makeSin(t("x")).hash(), cube(59) * hx);
    EXPECT_EQ(makeAtan(t("x")).hash(), cube(101) * hx);
    EXPECT_EQ(makeNorm(t("x")).hash(), cube(191) * hx);
    const MExpression three = node(MExpression::Limit, {t("x"), t("2"), t("x")});
    const quint32 h = rotateRight(rotateRight(hx, 1) ^ (2 * h2), 1) ^ (3 * hx);
    EXPECT_EQ(three.hash(), cube(103) * h);

    // Illegal nodes, whatever their children, and illegal children.
    EXPECT_EQ(makeIllegal().hash(), 0xF0F0F0F0u);
    MExpression broken = t("x") + t("1");
    broken.clear();
    broken.childArray().append(new MExpression(t("x")));
    EXPECT_EQ(broken.hash(), 0xF0F0F0F0u);
    EXPECT_EQ(makeSin(makeIllegal()).hash(), cube(59) * 0xF0F0F0F0u);
}

TEST(ExpressionHash, HashingLeavesTheTreeAlone)
{
    const MExpression original = (t("a") + t("b")) + node(MExpression::Product, {t("c")});
    MExpression e = original;
    e.hash();
    EXPECT_TRUE(e.isIdentical(original));
    EXPECT_EQ(e.childCount(), 2);
    EXPECT_EQ(e.child(1)->nodeType(), MExpression::Product);
}

TEST(ExpressionHash, ChildMatching)
{
    EXPECT_TRUE(MExpression::childrenMatchUnordered(t("x") * t("y"), t("y") * t("x")));
    EXPECT_FALSE(MExpression::childrenMatchUnordered(t("x") * t("x"), t("x") * t("y")));
    EXPECT_FALSE(
        MExpression::childrenMatchUnordered(t("x") * t("y"), node(11, {t("x"), t("y"), t("z")})));
    EXPECT_TRUE(MExpression::childrenMatchUnordered(node(10, {}), node(11, {})));
    // Each partner is used once.
    EXPECT_FALSE(MExpression::childrenMatchUnordered(node(10, {t("x"), t("y"), t("x")}),
                                                     node(10, {t("x"), t("y"), t("y")})));

    EXPECT_TRUE(MExpression::childrenMatchInOrder(t("x") / t("y"), t("x") / t("y")));
    EXPECT_FALSE(MExpression::childrenMatchInOrder(t("x") / t("y"), t("y") / t("x")));
    EXPECT_FALSE(MExpression::childrenMatchInOrder(t("x") / t("y"), makeSin(t("x"))));

    const MExpression left = makeLimit(t("x"), t("0"), t("f"), -1);
    const MExpression right = makeLimit(t("x"), t("0"), t("f"), 1);
    const MExpression twoSided = makeLimit(t("x"), t("0"), t("f"), 0);
    const MExpression odd = node(MExpression::Limit, {t("x"), t("0"), t("f"), t("5")});
    const struct
    {
        const MExpression& a;
        const MExpression& b;
        bool same;
    } sides[] = {
        {left, left, true},    {right, right, true},    {twoSided, odd, true},
        {odd, twoSided, true}, {left, twoSided, false}, {twoSided, left, false},
        {left, right, false},  {right, odd, false},     {t("x"), t("x"), false},
    };
    for (const auto& s : sides) {
        EXPECT_EQ(sameLimitSide(s.a, s.b), s.same) << text(s.a) << " vs " << text(s.b);
    }
}

} // namespace

} // namespace expression_hash_test
