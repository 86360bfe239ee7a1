/*
 * Checks that the relation classes survive storage. Each entry in records() is stored, read into a
 * fresh object and stored again, and the two byte strings must match. Value types go through
 * storeValue and tryLoadValue, while classes with a runtime class record go through storeObject
 * and tryLoadObject; MMathObject holders wrap five of the relations. The same records are then
 * damaged, given a newer schema or built by hand, to check refusal, the defaults of older schemas
 * and the creation of registered classes by name.
 */
#include "Common/MMathObject.h"
#include "Common/numbers/MSciNumber.h"
#include "Common/relations/MApproximation.h"
#include "Common/relations/MCompoundInequality.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "Common/relations/MInterval.h"
#include "Common/relations/MLinearEquation.h"
#include "Common/relations/MLinearInequality.h"
#include "Common/relations/MSolutionSet.h"

#include "relation_archive.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace relations_archive_test {

namespace {

// A set with multiplicities shown, a custom empty text and two values, one of them holding a
// variable, so that every stored field differs from its default.
MSolutionSet sampleSet()
{
    MSolutionSet set;
    set.setShowMultiplicity(true);
    set.setEmptyText("None at all.");
    set.include(MExpression("1/2"), 2);
    set.include(MExpression("sqrt(3) + x"), 1);
    return set;
}

// One record of every stored relation class: its bytes, and a loader into a
// fresh object that re-stores what it read (empty when reading failed).
struct Record
{
    const char* name;
    QByteArray bytes;
    std::function<QByteArray(const QByteArray&)> reload;
};

// Returns a reloader for value types. An empty result marks a failed read, so callers can compare
// bytes without a separate flag.
template <class T> std::function<QByteArray(const QByteArray&)> valueReloader()
{
    return [](const QByteArray& bytes) {
        T value;
        return tryLoadValue(bytes, value) ? storeValue(value) : QByteArray();
    };
}

// The same reloader for classes stored with storeObject.
template <class T> std::function<QByteArray(const QByteArray&)> objectReloader()
{
    return [](const QByteArray& bytes) {
        T object;
        return tryLoadObject(bytes, object) ? storeObject(object) : QByteArray();
    };
}

// Builds the records anew on each call, so a test that changes bytes never shares them with
// another test.
std::vector<Record> records()
{
    MCompoundInequality chain{CString("1 < x <= 5")};
    MInterval interval(1, -2.5, 4.0, 0);
    MLinearEquation line(2, -3, 4);
    MLinearInequality lineBelow(1, 1, 2, 70);
    MSciNumber sci(6.02, 23);
    // Each relation kind the holder can wrap, matched by index with objectNames below.
    MMathObject objects[] = {MMathObject(MEquation("x^2 = 4")),
                             MMathObject(MInequality("2x + 1 >= 7")), MMathObject(sampleSet()),
                             MMathObject(chain), MMathObject(MApproximation("pi ~= 3.14"))};
    std::vector<Record> list = {
        {"equation", storeValue(MEquation("x^2 - 1 = 3y")), valueReloader<MEquation>()},
        {"inequality", storeValue(MInequality("x <> 7")), valueReloader<MInequality>()},
        {"approximation", storeValue(MApproximation("e ~= 2.718")),
         valueReloader<MApproximation>()},
        {"solution set", storeValue(sampleSet()), valueReloader<MSolutionSet>()},
        {"compound inequality", storeObject(chain), objectReloader<MCompoundInequality>()},
        {"interval", storeObject(interval), objectReloader<MInterval>()},
        {"line", storeObject(line), objectReloader<MLinearEquation>()},
        {"linear inequality", storeObject(lineBelow), objectReloader<MLinearInequality>()},
        {"scientific number", storeObject(sci), objectReloader<MSciNumber>()},
    };
    const char* objectNames[] = {"held equation", "held inequality", "held solution set",
                                 "held compound inequality", "held approximation"};
    // The count 5 must match the length of both arrays above.
    for (int i = 0; i < 5; ++i) {
        list.push_back({objectNames[i], storeObject(objects[i]), objectReloader<MMathObject>()});
    }
    return list;
}

TEST(RelationRecords, RoundTripsAreByteIdentical)
{
    for (const Record& r : records()) {
        SCOPED_TRACE(r.name);
        // An empty record would match an empty, failed reload, so it is rejected first.
        ASSERT_FALSE(r.bytes.isEmpty());
        EXPECT_EQ(r.reload(r.bytes), r.bytes);
    }
}

TEST(RelationRecords, LoadedValuesEqualTheStoredOnes)
{
    MSolutionSet set;
    ASSERT_TRUE(tryLoadValue(storeValue(sampleSet()), set));
    // Beyond matching bytes, the loaded set must compare equal and keep both display settings.
    EXPECT_TRUE(set == sampleSet());
    EXPECT_TRUE(set.showsMultiplicity());
    EXPECT_STREQ(set.emptyText().constData(), "None at all.");

    MMathObject original(MInequality("x < 3"));
    MMathObject held;
    ASSERT_TRUE(tryLoadObject(storeObject(original), held));
    // The holder must come back holding an inequality, not merely compare equal.
    ASSERT_NE(held.inequality(), nullptr);
    EXPECT_TRUE(held == original);
    EXPECT_STREQ(held.plainText().constData(), "x < 3");
}

TEST(RelationRecords, RegisteredClassesAreMadeByName)
{
    struct Case
    {
        const char* name;
        const char* base;
    };
    // Each registered class name is paired with the base class name that its runtime record
    // reports.
    const Case cases[] = {{"MCompoundInequality", "CObject"},
                          {"MInterval", "CObject"},
                          {"MLinearEquation", "CObject"},
                          {"MLinearInequality", "MLinearEquation"},
                          {"MSciNumber", "CObject"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuntimeClass* cls = CRuntimeClass::FromName(c.name);
        ASSERT_NE(cls, nullptr);
        EXPECT_STREQ(cls->getBaseClassName().constData(), c.base);
        // The new object is owned here by the unique_ptr, and its runtime class must be the one
        // that was looked up.
        std::unique_ptr<CObject> made(cls->CreateObject());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetRuntimeClass(), cls);
    }
    std::unique_ptr<CObject> made(CRuntimeClass::FromName("MCompoundInequality")->CreateObject());
    // The text of a compound made by name with no fields read is fixed here.
    EXPECT_STREQ(static_cast<MCompoundInequality*>(made.get())->plainText().constData(),
                 "1 < 1 and 1 > 1");

    // Through the object stream, as a document holds them.
    MLinearInequality original(3, -1, 2, 60);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    {
        // The storing archive is closed inside its own scope, so its bytes are written before the
        // buffer is rewound and read.
        CArchive ar(&buffer, CArchive::store);
        ar << static_cast<const CObject*>(&original);
        ar.Close();
    }
    buffer.seek(0);
    CArchive in(&buffer, CArchive::load);
    // The object is read back through the runtime class, and the object it returns is owned by the
    // unique_ptr.
    std::unique_ptr<MLinearInequality> read(readObjectOf<MLinearInequality>(in));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getRelation(), 60);
    // Storing the copy that was read must give the original's bytes, so every field came through,
    // relation code 60 included.
    EXPECT_EQ(storeObject(*read), storeObject(original));
}

TEST(RelationRecords, NewerSchemasAreRefused)
{
    // Every record starts with its schema; one above the current one throws.
    for (const Record& r : records()) {
        // Holder records are skipped because their first byte is the holder's own version, not the
        // relation's schema.
        if (QByteArray(r.name).startsWith("held")) {
            continue; // the holder's own version comes first
        }
        SCOPED_TRACE(r.name);
        QByteArray newer(r.bytes);
        // Raising the first byte by one makes the schema newer than the current one, so the reload
        // must fail and give empty bytes.
        newer[0] = static_cast<char>(r.bytes.at(0) + 1);
        EXPECT_TRUE(r.reload(newer).isEmpty());
    }
}

TEST(RelationRecords, OlderSolutionSetsLoadWithDefaults)
{
    const QByteArray value = storeValue(MExpression(5));
    // A hand-built record made of three 32-bit fields followed by one stored value, in the older
    // layout the test name refers to.
    const QByteArray schema1 = RecordBytes().i32(1).i32(-3).i32(1).bytes() + value;
    MSolutionSet set;
    ASSERT_TRUE(tryLoadValue(schema1, set));
    // Fields missing from the older layout take defaults: multiplicities are hidden, the empty
    // text is the stock one, and the value's multiplicity reads -1.
    EXPECT_FALSE(set.showsMultiplicity());
    EXPECT_STREQ(set.emptyText().constData(), "No solution.");
    MExpression v;
    int m = 0;
    ASSERT_TRUE(set.getSolution(0, v, m));
    EXPECT_EQ(m, -1);
    EXPECT_TRUE(v.isEquivalent(MExpression(5)));
}

TEST(RelationRecords, HostileBytesAreRefusedCleanly)
{
    for (const Record& r : records()) {
        SCOPED_TRACE(r.name);
        // A read counts as accepted when it re-stores to non-empty bytes, and every proper prefix
        // must be refused.
        const int accepted = sweepDamagedRecords(
            r.bytes, [&r](const QByteArray& bytes) { return !r.reload(bytes).isEmpty(); });
        EXPECT_EQ(accepted, 0);
    }

    // A huge or negative count is refused before anything is allocated, and
    // the target keeps what it held.
    for (qint32 count : {0x7FFFFFFF, -1}) {
        // The count field is set to the largest 32-bit value and to -1, and neither may lead to an
        // allocation.
        const QByteArray huge = RecordBytes().i32(2).i32(-3).i32(0).bytes() +
                                storeValue(CString("x")) + RecordBytes().i32(count).bytes();
        MSolutionSet kept = sampleSet();
        EXPECT_FALSE(tryLoadValue(huge, kept));
        // A failed load leaves the target equal to what it held before.
        EXPECT_TRUE(kept == sampleSet());
    }
}

} // namespace

} // namespace relations_archive_test
