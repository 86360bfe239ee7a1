// The archive form of expression nodes: framing per node type, the older
// framing, and hostile records.

#include "Common/expression/MExpression.h"
#include "Common/numbers/MTerm.h"

#include "support/value_archive.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <vector>

namespace expression_archive_test {

namespace {

MExpression leaf(const char* text)
{
    return MExpression(MTerm(text));
}

MExpression node(int type, std::initializer_list<MExpression> children)
{
    MExpression result(type, nullptr);
    for (const MExpression& c : children)
        result.childArray().append(new MExpression(c));
    return result;
}

QByteArray header(const MExpression& e)
{
    return RecordBytes()
        .i32(50)
        .i32(3)
        .i32(e.quotientStyle())
        .i32(e.productSign())
        .i32(e.negativeParens())
        .i32(e.imaginaryParens())
        .i32(e.angleUnit())
        .i32(e.nodeType())
        .i32(e.state())
        .bytes();
}

// The node types with children, each with a child list its type allows.
std::vector<MExpression> everyOperatorNode()
{
    using E = MExpression;
    const MExpression x = leaf("x");
    const MExpression two = leaf("2");
    std::vector<MExpression> nodes = {
        node(E::Sum, {x, two, leaf("y")}),
        node(E::Product, {two, x}),
        node(E::Quotient, {x, two}),
        node(E::Power, {x, two}),
        node(E::AbsoluteValue, {x}),
        node(E::Root, {two, x}),
        node(E::Logarithm, {two, x}),
        node(E::Limit, {x, leaf("0"), leaf("f")}),
        node(E::Limit, {x, leaf("0"), leaf("f"), leaf("-1")}),
        node(E::Composition, {leaf("f"), leaf("g")}),
        node(E::PrimeDerivative, {leaf("1"), leaf("f")}),
        node(E::PrimeDerivative, {leaf("1"), leaf("f"), x}),
        node(E::LeibnizDerivative, {leaf("1"), leaf("f"), x}),
        node(E::GreatestInteger, {x}),
        node(E::Factorial, {x}),
        node(E::Permutations, {leaf("n"), leaf("r")}),
        node(E::Combinations, {leaf("n"), leaf("r")}),
        node(E::Norm, {x}),
    };
    for (int type : {E::Sine, E::Cosine, E::Tangent, E::Secant, E::Cosecant, E::Cotangent,
                     E::InverseSine, E::InverseCosine, E::InverseTangent, E::InverseSecant,
                     E::InverseCosecant, E::InverseCotangent})
        nodes.push_back(node(type, {x}));
    return nodes;
}

bool hasCount(int type)
{
    return type == MExpression::Sum || type == MExpression::Product || type == MExpression::Limit ||
           type == MExpression::Composition || type == MExpression::PrimeDerivative;
}

// Every operator node writes its fields, a child count only where its type
// varies, then its children as complete nodes; and reads back field for field.
TEST(ExpressionArchive, EveryNodeTypeFramesItsChildren)
{
    for (MExpression& e : everyOperatorNode()) {
        SCOPED_TRACE(e.readableText().constData());
        e.setDisplayCode(MExpression::ProductCross, true);
        e.setDisplayCode(MExpression::AngleRadians, false);
        QByteArray expected = header(e);
        if (hasCount(e.nodeType()))
            expected += RecordBytes().i32(e.childCount()).bytes();
        for (int i = 0; i < e.childCount(); ++i)
            expected += storeValue(*e.child(i));
        const QByteArray bytes = storeValue(e);
        EXPECT_EQ(bytes, expected);

        MExpression back = node(MExpression::Sum, {leaf("a"), leaf("b"), leaf("c")});
        loadValue(bytes, back);
        EXPECT_EQ(back.nodeType(), e.nodeType());
        EXPECT_EQ(back.childCount(), e.childCount());
        EXPECT_EQ(back.readableText(), e.readableText());
        EXPECT_EQ(back.productSign(), MExpression::ProductCross);
        EXPECT_EQ(back.child(0)->productSign(), MExpression::ProductDot);
        EXPECT_EQ(back.child(0)->angleUnit(), MExpression::AngleRadians);
        EXPECT_EQ(storeValue(back), bytes);
    }
}

TEST(ExpressionArchive, StatesAndCodesTravelAsHeld)
{
    MExpression e = node(MExpression::Quotient, {leaf("x"), MExpression(3)});
    e.setDisplayCodeEverywhere(MExpression::QuotientAuto);
    e.setDisplayCodeEverywhere(MExpression::NegativeInParens);
    e.setDisplayCode(MExpression::ImaginaryInParens, true);
    MExpression back;
    loadValue(storeValue(e), back);
    EXPECT_EQ(back.state(), MExpression::NotSimplified);
    EXPECT_EQ(back.child(1)->state(), MExpression::Simplified);
    EXPECT_EQ(back.quotientStyle(), MExpression::QuotientAuto);
    EXPECT_EQ(back.child(1)->negativeParens(), MExpression::NegativeInParens);
    EXPECT_EQ(back.imaginaryParens(), MExpression::ImaginaryInParens);
    EXPECT_EQ(back.child(0)->imaginaryParens(), MExpression::ImaginaryPlain);
    EXPECT_FALSE(back.isMeasured());
}

// Records written before the marker: three display codes (the third may pack
// two), no angle unit; children may be of either framing.
TEST(ExpressionArchive, OlderFramingNestsAndMixes)
{
    const QByteArray oldX =
        RecordBytes().i32(101).i32(202).i32(301 * 1000 + 401).i32(14).i32(850).bytes() +
        storeValue(MTerm("x"));
    const QByteArray newTwo = storeValue(MExpression(2));
    const QByteArray oldQuotient =
        RecordBytes().i32(102).i32(201).i32(302).i32(12).i32(850).bytes() + oldX + newTwo;

    MExpression q;
    q.setDisplayCode(MExpression::AngleRadians, true);
    loadValue(oldQuotient, q);
    ASSERT_EQ(q.nodeType(), MExpression::Quotient);
    EXPECT_EQ(q.quotientStyle(), MExpression::QuotientInline);
    EXPECT_EQ(q.angleUnit(), MExpression::AngleRadians); // not stored: kept
    const MExpression* x = q.child(0);
    EXPECT_EQ(x->productSign(), MExpression::ProductCross);
    EXPECT_EQ(x->negativeParens(), MExpression::NegativeInParens);
    EXPECT_EQ(x->imaginaryParens(), MExpression::ImaginaryInParens);
    EXPECT_EQ(x->angleUnit(), MExpression::AngleDegrees); // a fresh child's default
    EXPECT_EQ(x->readableText(), "x");
    EXPECT_TRUE(q.child(1)->equalsInteger(2));

    // Saving writes the current framing.
    EXPECT_EQ(storeValue(q).left(4), RecordBytes().i32(50).bytes());
}

// Damaged records end in an archive exception (never a crash, a hang or a
// huge allocation); counts are bounded by the bytes left before anything is
// allocated, and nesting by the archive's depth guard.
TEST(ExpressionArchive, RefusesHostileRecords)
{
    using E = MExpression;
    const MExpression one(1);
    MExpression target;

    // A count that the remaining bytes cannot hold, for every counted type.
    for (int type : {E::Sum, E::Product, E::Limit, E::Composition, E::PrimeDerivative}) {
        SCOPED_TRACE(type);
        MExpression shape(type, nullptr);
        const QByteArray bytes =
            header(shape) + RecordBytes().i32(1000).bytes() + storeValue(one) + storeValue(one);
        EXPECT_THROW(loadValue(bytes, target), MArchiveBadLength);
    }

    // Nesting deeper than the guard allows, through counted and fixed types.
    for (int type : {E::Sum, E::Sine}) {
        SCOPED_TRACE(type);
        MExpression shape(type, nullptr);
        QByteArray deep;
        for (int i = 0; i < 400; ++i) {
            deep += header(shape);
            if (type == E::Sum)
                deep += RecordBytes().i32(1).bytes();
        }
        deep += storeValue(one);
        EXPECT_THROW(loadValue(deep, target), MArchiveTooDeep);
    }

    // Payload records of zeros read as empty payloads, which are not well
    // formed; a newer version inside a child aborts the whole read.
    for (int type : {E::MatrixNode, E::SummationNode, E::EvaluationNode, E::IntegralNode}) {
        MExpression shape(type, nullptr);
        loadValue(header(shape) + QByteArray(64, '\0'), target);
        EXPECT_EQ(target.nodeType(), type);
        EXPECT_FALSE(target.isWellFormed()) << type;
    }
    for (int type : {E::Vector2D, E::Vector3D}) {
        MExpression shape(type, nullptr);
        EXPECT_THROW(loadValue(header(shape) + QByteArray(64, '\0'), target), MArchiveException)
            << type;
    }
    const QByteArray futureChild = header(MExpression(E::AbsoluteValue, nullptr)) +
                                   RecordBytes().i32(50).i32(4).bytes() + storeValue(one);
    EXPECT_THROW(loadValue(futureChild, target), MLoadingFutureVersionException);

    // An unknown node type reads no body.
    MExpression unknown(77, nullptr);
    loadValue(header(unknown), target);
    EXPECT_EQ(target.nodeType(), 77);
    EXPECT_EQ(target.childCount(), 0);
}

// A deterministic run of random and mutated records; the sanitizers watch.
TEST(ExpressionArchive, SurvivesRandomAndMutatedBytes)
{
    std::mt19937 random(20240501);
    std::vector<QByteArray> seeds;
    for (const MExpression& e : everyOperatorNode())
        seeds.push_back(storeValue(e));
    const MExpression big = node(
        MExpression::Sum,
        {node(MExpression::Limit, {leaf("x"), leaf("0"),
                                   node(MExpression::Quotient,
                                        {node(MExpression::Sine, {leaf("x")}), leaf("x_[n+1]")})}),
         node(MExpression::Power, {leaf("-2"), leaf("3")})});
    seeds.push_back(storeValue(big));

    const char interesting[] = {0, 1, 2, 4, 10, 12, 14, 29, 50, char(0x7F), char(0x80), char(0xFF)};
    int read = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = seeds[random() % seeds.size()];
        const int edits = 1 + int(random() % 4);
        for (int k = 0; k < edits; ++k) {
            const int at = int(random() % bytes.size());
            switch (random() % 4) {
            case 0:
                bytes[at] = interesting[random() % sizeof(interesting)];
                break;
            case 1:
                bytes[at] = char(bytes[at] ^ (1 << (random() % 8)));
                break;
            case 2:
                bytes.insert(at, seeds[random() % seeds.size()].left(int(random() % 40)));
                break;
            default:
                bytes.truncate(at);
                break;
            }
            if (bytes.isEmpty())
                break;
        }
        MExpression result;
        if (tryLoadValue(bytes, result)) {
            ++read;
            // Whatever was read writes and reads back as it stands.
            const QByteArray again = storeValue(result);
            MExpression back;
            ASSERT_TRUE(tryLoadValue(again, back));
            EXPECT_EQ(storeValue(back), again);
            (void)result.readableText();
            (void)result.editableText(true);
        }
    }
    EXPECT_GT(read, 0);

    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes(int(random() % 200), '\0');
        for (char& c : bytes)
            c = char(random());
        if (round % 2 == 0)
            bytes.prepend(RecordBytes().i32(50).i32(3).bytes());
        MExpression result;
        tryLoadValue(bytes, result);
    }
}

} // namespace

} // namespace expression_archive_test
