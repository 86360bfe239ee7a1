// What is saved opens again. A tree built in code may nest deeper than the
// reader allows; saving it must fail with MArchiveTooDeepToSave rather than
// write a file that never opens. For every way objects nest, the deepest
// tree that saves reads back, and one level more is refused when saved.

#include "Common/MMathObject.h"
#include "Common/composite/MMatrix.h"
#include "Common/containers/MMathList.h"
#include "Common/containers/MVerticalList.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"

#include "support/object_archive.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace nesting_round_trip_test {

namespace {

// A nesting: grows a tree by one level of its kind, saves it, and reads
// saved bytes into a fresh object that it saves again.
struct Nesting
{
    std::string name;
    std::function<void()> grow;
    std::function<QByteArray()> save;
    std::function<QByteArray(const QByteArray&)> reload;
};

template <class T> QByteArray saveValue(const T& value)
{
    return storeValue(value);
}

// A root object with its class tag, as a document writes its body.
QByteArray saveRoot(const CObject& root)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    ar.WriteObject(&root);
    ar.Close();
    return buffer.data();
}

template <class T> QByteArray reloadValue(const QByteArray& bytes)
{
    T back;
    loadValue(bytes, back);
    return storeValue(back);
}

// Grows the nesting until saving refuses; the deepest saved tree must read
// back as it was. Returns that depth.
int deepestSaved(Nesting& nesting)
{
    QByteArray lastSaved;
    for (int depth = 1; depth <= 2 * MArchiveDepthGuard::kMaxDepth; ++depth) {
        nesting.grow();
        QByteArray bytes;
        try {
            bytes = nesting.save();
        } catch (const MArchiveTooDeepToSave& refusal) {
            EXPECT_FALSE(refusal.message().IsEmpty());
            EXPECT_FALSE(lastSaved.isEmpty()) << "nothing saved at all";
            if (lastSaved.isEmpty())
                return 0;
            QByteArray again;
            EXPECT_NO_THROW(again = nesting.reload(lastSaved)) << "the deepest saved tree";
            EXPECT_EQ(again, lastSaved);
            return depth - 1;
        }
        lastSaved = bytes;
    }
    ADD_FAILURE() << "saving never refused";
    return 0;
}

TEST(NestingRoundTrip, TheDeepestTreeThatSavesOpensAgain)
{
    using E = MExpression;
    std::vector<Nesting> nestings;

    {
        // Functions of functions: one node a level.
        auto tree = std::make_shared<MExpression>("x");
        nestings.push_back({"nested sines", [tree] { *tree = E(E::Sine, new E(std::move(*tree))); },
                            [tree] { return saveValue(*tree); }, reloadValue<MExpression>});
    }
    {
        // Subscripts holding expressions with subscripts.
        auto tree = std::make_shared<MExpression>("y");
        nestings.push_back({"subscripts", [tree] { *tree = E('x', *tree, 1); },
                            [tree] { return saveValue(*tree); }, reloadValue<MExpression>});
    }
    {
        // A matrix whose element is an expression holding a matrix.
        auto tree = std::make_shared<MExpression>("1");
        nestings.push_back({"matrices",
                            [tree] {
                                MMatrix matrix(1, 1);
                                *matrix.at(1, 1) = *tree;
                                *tree = E(matrix);
                            },
                            [tree] { return saveValue(*tree); }, reloadValue<MExpression>});
    }
    {
        // An equation whose side is a deep chain of products.
        auto side = std::make_shared<MExpression>("x");
        nestings.push_back({"equation sides",
                            [side] { *side = E(E::Product, new E(2), new E(std::move(*side))); },
                            [side] { return saveValue(MEquation(*side, MExpression(1))); },
                            reloadValue<MEquation>});
    }
    {
        // Question texts: a list holding a vertical list of lists, as
        // objects with their class tags, read as a document reads its root.
        auto list = std::make_shared<MMathList>(MMathObject(MExpression("z")));
        nestings.push_back({"lists of lists",
                            [list] {
                                MVerticalList stack;
                                stack.addLine(*list);
                                *list = MMathList(MMathObject(stack));
                            },
                            [list] { return saveRoot(*list); },
                            [](const QByteArray& bytes) {
                                QByteArray copy(bytes);
                                QBuffer buffer(&copy);
                                buffer.open(QIODevice::ReadOnly);
                                CArchive ar(&buffer, CArchive::load);
                                std::unique_ptr<MMathList> back(readObjectOf<MMathList>(ar));
                                ar.Close();
                                return saveRoot(*back);
                            }});
    }

    for (Nesting& nesting : nestings) {
        SCOPED_TRACE(nesting.name);
        const int depth = deepestSaved(nesting);
        // Every level is at least one guarded level of the reader.
        EXPECT_GT(depth, 0);
        EXPECT_LE(depth, MArchiveDepthGuard::kMaxDepth);
        EXPECT_EQ(MArchiveDepthGuard::currentDepth(), 0);
    }
}

// A tree far deeper than the limit, as code can build it, is refused at once
// and leaves the archive's depth count as it was.
TEST(NestingRoundTrip, AVeryDeepTreeIsRefusedWithoutExhaustingTheStack)
{
    using E = MExpression;
    MExpression tree("x");
    for (int i = 0; i < 7500; ++i)
        tree = E(E::AbsoluteValue, new E(std::move(tree)));
    EXPECT_THROW(saveValue(tree), MArchiveTooDeepToSave);
    EXPECT_EQ(MArchiveDepthGuard::currentDepth(), 0);
}

} // namespace

} // namespace nesting_round_trip_test
