// Damaged and hostile archives must end in an MException or a clean result:
// never a crash, a hang, a leak or an oversized allocation (the sanitizers
// and the leak checker watch the whole run).

#include "object/ArchiveHelpers.h"
#include "object/MException.h"
#include "object/MLogFile.h"

#include "fixtures.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace hostile_input_test {

namespace {

// Reads one object the way a document reader would; true when it came back.
bool tryLoad(const QByteArray& bytes)
{
    try {
        std::unique_ptr<CObject> object(loadObject(bytes));
        return true;
    } catch (const MException&) {
        return false;
    }
}

TestTree* sampleTree()
{
    auto* tree = new TestTree;
    tree->children.AddTail(new TestItem(1, "one"));
    auto* inner = new TestTree;
    inner->children.AddTail(new TestItem(2, "caf\xC3\xA9"));
    tree->children.AddTail(inner);
    auto* keyed = new TestKeyed;
    keyed->value = 5;
    keyed->child = new TestKeyed;
    tree->children.AddTail(keyed);
    tree->children.AddTail(static_cast<void*>(nullptr));
    return tree;
}

// Silences the warnings that damaged keyed lists log.
struct QuietLog
{
    QuietLog() : saved(applicationLog().minimumLevel()) { applicationLog().setMinimumLevel(4); }
    ~QuietLog() { applicationLog().setMinimumLevel(saved); }
    int saved;
};

} // namespace

TEST(HostileArchive, EveryTruncationFailsCleanly)
{
    QuietLog quiet;
    std::unique_ptr<TestTree> tree(sampleTree());
    QByteArray bytes = storeObject(tree.get());
    ASSERT_TRUE(tryLoad(bytes));
    for (int n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(tryLoad(bytes.left(n))) << "prefix of " << n << " bytes";
}

TEST(HostileArchive, BitFlipsAndRandomBytes)
{
    QuietLog quiet;
    std::unique_ptr<TestTree> tree(sampleTree());
    const QByteArray bytes = storeObject(tree.get());
    for (int i = 0; i < bytes.size() * 8; ++i) {
        QByteArray flipped = bytes;
        flipped[i / 8] = char(flipped[i / 8] ^ (1 << (i % 8)));
        tryLoad(flipped);
    }
    QRandomGenerator random(12345);
    for (int i = 0; i < 2000; ++i) {
        QByteArray noise(int(random.bounded(64)), '\0');
        for (char& c : noise)
            c = char(random.bounded(256));
        // Start most of them like a real record so the reader goes deeper.
        if (i % 2)
            noise.prepend(bytes.left(int(random.bounded(bytes.size()))));
        tryLoad(noise);
    }
}

TEST(HostileArchive, HugeCountsAreRefusedBeforeAllocating)
{
    const char* cases[] = {
        // a list claiming 0x7FFFFFFF elements
        "FFFF 0000 0700 434F624C697374 FFFF FFFFFF7F",
        // a string of 0x7FFFFFFF bytes inside an item
        "FFFF 0100 0800 546573744974656D 01000000 00000000 FF FFFF FFFFFF7F",
        // a keyed list of 0x7FFFFFFF datums
        "FFFF 0100 0900 546573744B65796564 01000000 FFFFFF7F",
        // a buffer datum of 2^62 bytes
        "FFFF 0100 0900 546573744B65796564 01000000 01000000 01000000 E62E0000 01 62 "
        "0000000000000040",
        // an unknown datum type that asks to skip 2^62 bytes
        "FFFF 0100 0900 546573744B65796564 01000000 01000000 01000000 432F0000 01 62 "
        "0000000000000040",
    };
    QuietLog quiet;
    for (const char* c : cases)
        EXPECT_THROW(loadObject(hex(c)), MArchiveBadLength) << c;
}

TEST(HostileArchive, StoredTextsLongerThanTheirFieldsAreRefused)
{
    struct Case
    {
        const char* name;
        CString text;
        int bytes;      // limit in bytes, or -1
        int characters; // limit in characters, or -1
        bool refused;
    };
    const CString e9(QByteArray(9, 'e').constData());
    const CString accented9(
        "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9");
    const CString pairs3("\xf0\x9d\x91\xa5\xf0\x9d\x91\xa5\xf0\x9d\x91\xa5"); // 3 x U+1D465
    const Case cases[] = {
        {"bytes at the limit", e9, 9, -1, false},
        {"one byte over", e9, 8, -1, true},
        {"empty", CString(), 0, -1, false},
        {"characters at the limit", e9, -1, 9, false},
        {"18 bytes are 9 characters", accented9, -1, 9, false},
        {"one character over", accented9, -1, 8, true},
        {"letters outside the first plane count twice", pairs3, -1, 6, false},
        {"and refuse when the pairs pass the limit", pairs3, -1, 5, true},
        {"more than three bytes a character", CString(QByteArray(31, 'e').constData()), -1, 10,
         true},
        {"bytes that are no UTF-8 count one each", "\xff\xfe\xfd", -1, 3, false},
    };
    for (const Case& c : cases) {
        bool refused = false;
        try {
            if (c.bytes >= 0)
                checkStoredText(c.text, c.bytes);
            else
                checkStoredTextCharacters(c.text, c.characters);
        } catch (const MArchiveTextTooLong& e) {
            refused = true;
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains("longer than any editor"));
        }
        EXPECT_EQ(refused, c.refused) << c.name;
    }
}

TEST(HostileArchive, DeepNestingIsBounded)
{
    // Lists inside lists, 10,000 deep.
    QByteArray lists = hex("FFFF 0000 0700 434F624C697374 0100");
    for (int i = 1; i < 10000; ++i)
        lists += hex("0180 0100");
    lists += hex("0000");
    EXPECT_THROW(loadObject(lists), MArchiveTooDeep);

    // Keyed lists inside object values, 10,000 deep: each level is a keyed
    // object whose "child" datum holds the next level's archive.
    QuietLog quiet;
    const QByteArray head = hex("FFFF 0100 0900 546573744B65796564");
    const QByteArray innermost = head + hex("01000000 00000000");
    const QByteArray datum = hex("01000000 01000000 01000000 E72E0000 05 6368696C64");
    const int depth = 10000;
    // Sizes first, from the inside out; then the bytes, outside in.
    std::vector<qint64> innerSize(depth);
    qint64 levelSize = innermost.size();
    for (int k = 1; k < depth; ++k) {
        innerSize[k] = 4 + levelSize;
        levelSize = head.size() + datum.size() + 8 + innerSize[k];
    }
    QByteArray level;
    level.reserve(int(levelSize));
    for (int k = depth - 1; k >= 1; --k) {
        level += head + datum;
        qint64 n = innerSize[k];
        level += QByteArray(reinterpret_cast<const char*>(&n), 8); // little-endian here
        level += hex("01000000");
    }
    level += innermost;
    ASSERT_EQ(level.size(), levelSize);
    EXPECT_THROW(loadObject(level), MArchiveTooDeep);
    EXPECT_EQ(MArchiveDepthGuard::currentDepth(), 0);
}

TEST(HostileArchive, DuplicateReferencesInOwningPositions)
{
    QuietLog quiet;
    // A list holding one item twice: the second is a back-reference.
    QByteArray twice = hex("FFFF 0000 0700 434F624C697374 0200 "
                           "FFFF 0100 0800 546573744974656D 01000000 01000000 00 0400");
    EXPECT_THROW(loadObject(twice), MArchiveSharedObject);
    // A list holding itself.
    EXPECT_THROW(loadObject(hex("FFFF 0000 0700 434F624C697374 0100 0200")), MArchiveSharedObject);
    // A self-reference where no owner exists is refused too, unless it points back.
    EXPECT_THROW(loadObject(hex("FFFF 0100 0B00 5465737453656C66526566 "
                                "FFFF 0100 0800 546573744974656D 01000000 01000000 00")),
                 MArchiveSharedObject);
    // ... and a refused list is freed with its elements.
    EXPECT_THROW(loadObject(hex("FFFF 0100 0B00 5465737453656C66526566 "
                                "FFFF 0000 0700 434F624C697374 0100 "
                                "FFFF 0100 0800 546573744974656D 01000000 01000000 00")),
                 MArchiveSharedObject);
}

} // namespace hostile_input_test
