// Preset sub-kinds: a test topic with two sub-kinds made with the
// framework's macros, and every sub-kind of the manifest that has landed.

#include "catalogue/ClassManifest.h"
#include "document/MPresetSubKind.h"
#include "document/MRestartGenerator.h"
#include "object/ArchiveHelpers.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "support/object_archive.h"
#include "test_classes.h"

#include "Common/MMathObject.h"
#include "Common/RecordSchema.h"
#include "Common/expression/MExpression.h"

#include <gtest/gtest.h>

#include <memory>

namespace subkind_test {

// A topic with two options stored after the base record: "Complexity"
// (default 2) and "Provide a blank graph" (default off).
class MSubKindTestTopic : public MRestartGenerator
{
    M_DECLARE_SERIAL(MSubKindTestTopic)

public:
    void buildQuestion(bool) override
    {
        questionContent = MMathList(MMathObject(MExpression(complexity)));
        answerContent = questionContent;
    }
    void updateDirections() override {}
    void optionsToDialog() override {}
    void dialogToOptions() override {}
    void Serialize(CArchive& ar) override
    {
        MGenerator::Serialize(ar);
        if (ar.IsStoring()) {
            ar << qint32(1) << complexity << blankGraph;
            return;
        }
        readRecordSchema(ar, 1);
        ar >> complexity >> blankGraph;
    }

    qint32 complexity = 2;
    qint32 blankGraph = 0;
};

M_IMPLEMENT_SERIAL(MSubKindTestTopic, CObject, 1)

M_DECLARE_PRESET_SUBKIND(MSubKindTestGraphGenerator, MSubKindTestTopic);
M_DECLARE_PRESET_SUBKIND(MSubKindTestSameGenerator, MSubKindTestTopic);

M_IMPLEMENT_PRESET_SUBKIND(MSubKindTestGraphGenerator, MSubKindTestTopic)
{
    complexity = 1;
    blankGraph = 1;
}

// The parent's defaults: the sub-kind differs only in its class.
M_IMPLEMENT_PRESET_SUBKIND(MSubKindTestSameGenerator, MSubKindTestTopic) {}

namespace {

} // namespace

TEST(PresetSubKinds, CreatedByNameAsItselfWithItsPresets)
{
    struct Case
    {
        const char* name;
        qint32 complexity;
        qint32 blankGraph;
    };
    const Case cases[] = {{"MSubKindTestTopic", 2, 0},
                          {"MSubKindTestGraphGenerator", 1, 1},
                          {"MSubKindTestSameGenerator", 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CRuntimeClass* record = CRuntimeClass::FromName(c.name);
        ASSERT_NE(record, nullptr);
        const auto set = createByName<MSubKindTestTopic>(c.name);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->GetRuntimeClass(), record);
        EXPECT_EQ(set->className(), CString(c.name));
        EXPECT_TRUE(set->IsKindOf(RUNTIME_CLASS(MSubKindTestTopic)));
        EXPECT_EQ(set->complexity, c.complexity);
        EXPECT_EQ(set->blankGraph, c.blankGraph);
    }
    EXPECT_EQ(CRuntimeClass::FromName("MSubKindTestGraphGenerator")->getBaseClassName(),
              CString("MSubKindTestTopic"));
}

TEST(PresetSubKinds, StoredAsItselfAndStoredOptionsWin)
{
    auto set = createByName<MSubKindTestTopic>("MSubKindTestGraphGenerator");
    ASSERT_NE(set, nullptr);
    // Options changed back to the parent's defaults: still the sub-kind.
    set->complexity = 2;
    set->blankGraph = 0;
    const QByteArray bytes = storeTaggedObject(set.get());
    const std::unique_ptr<CObject> back = loadTaggedObject(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetRuntimeClass(), RUNTIME_CLASS(MSubKindTestGraphGenerator));
    const auto* read = dynamic_cast<const MSubKindTestTopic*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->complexity, 2);
    EXPECT_EQ(read->blankGraph, 0);

    // Copies through the archive ("Add && Continue", generation) too.
    set->complexity = 7;
    const std::unique_ptr<MSubKindTestTopic> copy(cloneObject(set.get()));
    EXPECT_EQ(copy->GetRuntimeClass(), RUNTIME_CLASS(MSubKindTestGraphGenerator));
    EXPECT_EQ(copy->complexity, 7);
    std::unique_ptr<CObList> clones(set->cloneWithoutQuestions(1));
    ASSERT_EQ(clones->GetCount(), 1);
    auto* clone = static_cast<MSubKindTestTopic*>(clones->RemoveHead());
    EXPECT_EQ(clone->GetRuntimeClass(), RUNTIME_CLASS(MSubKindTestGraphGenerator));
    EXPECT_EQ(clone->complexity, 7);
    delete clone;
}

// Every sub-kind of the manifest that is registered here is its parent with
// its own record, and survives the archive as itself.
TEST(PresetSubKinds, EveryRegisteredSubKindOfTheManifest)
{
    for (const MClassManifestEntry& entry : classManifest()) {
        if (!entry.presetSubKind)
            continue;
        const CRuntimeClass* record = CRuntimeClass::FromName(entry.name);
        if (!record)
            continue; // its family has not landed
        SCOPED_TRACE(entry.name);
        const CRuntimeClass* parent = CRuntimeClass::FromName(entry.baseName);
        ASSERT_NE(parent, nullptr);
        std::unique_ptr<CObject> set(record->CreateObject());
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->GetRuntimeClass(), record);
        EXPECT_TRUE(set->IsKindOf(parent));
        const std::unique_ptr<CObject> back = loadTaggedObject(storeTaggedObject(set.get()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GetRuntimeClass(), record);
    }
    EXPECT_FALSE(testOnlyClasses().empty());
}

} // namespace subkind_test
