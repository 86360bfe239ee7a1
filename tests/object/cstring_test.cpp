/*
 * Pins down CString, its archive form and CStringArray: when buffers are allocated and locked,
 * edits that stop at a NUL, counts from search and replace, clamping of arguments, tokenising, how
 * the buffer grows, UTF-8 checks and repair of legacy text. The archive cases write a string into
 * a QBuffer through a storing CArchive, read the bytes back through a loading one, and compare the
 * length prefix byte for byte using hex() from the fixtures. No test depends on another.
 */
#include "object/CArchive.h"
#include "object/CString.h"
#include "object/CStringArray.h"

#include "fixtures.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace cstring_test {

// An empty CString holds no buffer, a copy of it holds one byte, and GetBuffer(0) gives five.
// While that buffer is locked, a second GetBuffer returns null and Format changes nothing, so
// ReleaseBuffer keeps the text written through b.
TEST(CString, EmptyStringsAllocateOnlyWhenCopied)
{
    CString empty;
    EXPECT_EQ(empty.capacity(), 0);
    CString copy(empty);
    EXPECT_EQ(copy.capacity(), 1);
    CString buffered;
    char* b = buffered.GetBuffer(0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(buffered.capacity(), 5);
    EXPECT_EQ(buffered.GetBuffer(3), nullptr) << "a locked buffer is not handed out twice";
    b[0] = 'h';
    b[1] = 'i';
    b[2] = 0;
    buffered.Format("%s", "ignored while locked");
    buffered.ReleaseBuffer();
    EXPECT_EQ(buffered, "hi");
}

TEST(CString, EditingCutsAtNul)
{
    CString s("abcdef");
    // A NUL at index 5 of "abcdef" cuts the length from 6 to 5. Inserting '\0' at index 2 cuts the
    // text to "ab". Replace with '\0' stops at the first match, so it counts 1 and leaves "x".
    s.SetAt(5, 0);
    EXPECT_EQ(s.GetLength(), 5);
    s.Insert(2, '\0');
    EXPECT_EQ(s, "ab");
    CString r("xyxy");
    EXPECT_EQ(r.Replace('y', '\0'), 1);
    EXPECT_EQ(r, "x");
}

TEST(CString, SearchAndReplace)
{
    CString s("abcdef");
    // An empty needle is found at the start index. "ef" from index 5 would run past the end, so it
    // gives -1, and a negative start also gives -1.
    EXPECT_EQ(s.Find("", 3), 3);
    EXPECT_EQ(s.Find("ef", 5), -1);
    EXPECT_EQ(s.Find("ef", 4), 4);
    EXPECT_EQ(s.Find('c', -1), -1);
    EXPECT_EQ(s.findNoCase("CD", 0), 2);
    EXPECT_EQ(s.ReverseFind('a'), 0);

    CString a("aaa");
    // Replace does not rescan the text it inserts: each of the three 'a's becomes "aa" once,
    // making six. In "aaaaa" the pairs at 0 and 2 are removed and the fifth 'a' stays.
    EXPECT_EQ(a.Replace("a", "aa"), 3);
    EXPECT_EQ(a, "aaaaaa");
    CString five("aaaaa");
    EXPECT_EQ(five.Replace("aa", ""), 2);
    EXPECT_EQ(five, "a");
    CString mixed("Sin x + sin y");
    EXPECT_EQ(mixed.replaceNoCase("SIN", "cos"), 2);
    EXPECT_EQ(mixed, "cos x + cos y");
}

TEST(CString, SubstringsClampTheirArguments)
{
    CString s("hello");
    // Mid moves a negative start to 0 and cuts a count that runs past the end, so Mid(-3, 2) gives
    // the first two characters and Mid(3, 99) the last two. A start past the end, or a negative
    // Right count, gives an empty string.
    EXPECT_EQ(s.Mid(-3, 2), "he");
    EXPECT_EQ(s.Mid(3, 99), "lo");
    EXPECT_EQ(s.Mid(9), "");
    EXPECT_EQ(s.Left(99), "hello");
    EXPECT_EQ(s.Right(2), "lo");
    EXPECT_EQ(s.Right(-1), "");
    CString t("  x \n");
    EXPECT_EQ(t.Trim(), "x");
    CString u("xxaxx");
    EXPECT_EQ(u.Trim('x'), "a");
}

TEST(CString, TokenizeSkipsEmptyTokens)
{
    CString s("a,,b,");
    int pos = 0;
    // The empty token between the two commas is skipped. pos ends just after the delimiter that
    // closed "a" (index 2), becomes -1 once no token is left, and a call made with -1 returns
    // empty.
    EXPECT_EQ(s.Tokenize(",", pos), "a");
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(s.Tokenize(",", pos), "b");
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(s.Tokenize(",", pos), "");
}

TEST(CString, FormatGrowsExactly)
{
    CString s;
    // Format sizes the buffer to the text plus its terminator: capacity 10 for the nine characters
    // of "42-x-1.50".
    s.Format("%i-%s-%.2f", 42, "x", 1.5);
    EXPECT_EQ(s, "42-x-1.50");
    EXPECT_EQ(s.capacity(), s.GetLength() + 1);
}

// Text built a character at a time (markup read, pieces joined) grows its
// buffer by a factor, so the copies made stay linear in its length.
TEST(CString, AppendingGrowsTheBufferByAFactor)
{
    CString s;
    int growths = 0;
    int capacity = s.capacity();
    // 100,000 one-character appends may change the capacity at most 40 times. Growth by a constant
    // factor needs only about log(length) steps; a fixed step of a few bytes would need far more.
    for (int i = 0; i < 100000; ++i) {
        s += char('a' + i % 26);
        if (s.capacity() != capacity) {
            ++growths;
            capacity = s.capacity();
        }
    }
    EXPECT_EQ(s.GetLength(), 100000);
    EXPECT_EQ(s.GetAt(99999), char('a' + 99999 % 26));
    EXPECT_LE(growths, 40);
    // Appending the string to itself while it regrows is checked at the seam: characters 99998 to
    // 100001 must be the last two of the first copy followed by the first two of the second.
    s += s;
    EXPECT_EQ(s.GetLength(), 200000);
    EXPECT_EQ(s.Mid(99998, 4), s.Mid(199998, 2) + s.Left(2));
}

TEST(CString, ConcatenationAndSelfAppend)
{
    CString s("ab");
    s += s;
    EXPECT_EQ(s, "abab");
    EXPECT_EQ('x' + s + 'y', "xababy");
    EXPECT_EQ(CString("a") + "b" + CString("c"), "abc");
    // An empty prefix matches any string, while a null suffix pointer counts as no match.
    EXPECT_TRUE(CString("abc").startsWith(""));
    EXPECT_FALSE(CString("abc").endsWith(nullptr));
}

TEST(CString, Utf8RulesAndLegacyRepair)
{
    struct Case
    {
        const char* bytes;
        int length;
    } cases[] = {{"\xC3\xA9", 2}, {"\xC3", -1},        {"\xA9", -1},
                 {"A", 0},        {"\xE2\x82\xAC", 3}, {"\xFE\x80", -1}};
    // utf8SequenceLength gives the byte count of a complete sequence and 0 for a plain ASCII byte.
    // It gives -1 for a lead byte missing its continuation, a lone continuation byte, or a byte
    // that cannot start a sequence.
    for (const Case& c : cases)
        EXPECT_EQ(utf8SequenceLength(c.bytes, 0, int(strlen(c.bytes))), c.length) << c.bytes;

    // The lone high byte makes the text invalid UTF-8. fixLegacyEncoding rewrites it as the
    // two-byte sequence, and a second call returns false because nothing is left to change.
    CString legacy("caf\xE9");
    EXPECT_TRUE(legacy.needsLegacyConversion());
    EXPECT_TRUE(legacy.fixLegacyEncoding());
    EXPECT_EQ(legacy, "caf\xC3\xA9");
    EXPECT_FALSE(legacy.fixLegacyEncoding());
    EXPECT_FALSE(CString("plain").needsLegacyConversion());
}

TEST(CString, QStringRoundTrip)
{
    QString text = QString::fromUtf8("\xCE\xB8 = \xCF\x80/2");
    EXPECT_EQ(CString(text).toQString(), text);
}

namespace {
// Writes one CString into memory and returns the bytes once Close has flushed them.
QByteArray stored(const CString& s)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    ar << s;
    ar.Close();
    return buffer.data();
}

CString loaded(const QByteArray& bytes)
{
    // QBuffer needs a non-const array, so the const input is copied first.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    CString s;
    ar >> s;
    return s;
}
} // namespace

TEST(CStringArchive, LengthPrefixesOfOneThreeAndSevenBytes)
{
    // Lengths below 0xFF take one byte. 300 takes the 0xFF marker plus a 16-bit little-endian
    // count (2C01 is 0x012C). 0x10000 does not fit in 16 bits, so 0xFF, then 0xFFFF, then a 32-bit
    // count follow: seven bytes of prefix.
    EXPECT_EQ(stored("abc"), hex("03 616263"));
    QByteArray t300(300, 'x');
    EXPECT_EQ(stored(CString(t300.constData())).left(3), hex("FF 2C01"));
    QByteArray big(0x10000, 'y');
    QByteArray s = stored(CString(big.constData()));
    EXPECT_EQ(s.left(7), hex("FF FFFF 00000100"));
    EXPECT_EQ(s.size(), 7 + 0x10000);

    for (const QByteArray& text : {QByteArray("abc"), t300, big, QByteArray()})
        EXPECT_EQ(loaded(stored(CString(text.constData()))), CString(text.constData()));
}

TEST(CStringArchive, SpecialLengthsAndDamage)
{
    // A 32-bit count of 0x7FFFFFFF is refused as a bad length, and a marker with nothing after it
    // ends the data. A one-byte length over a lone high byte loads and is repaired to UTF-8.
    EXPECT_EQ(loaded(hex("FF FEFF 41")), "") << "0xFFFE is the empty string with nothing after it";
    EXPECT_EQ(loaded(hex("04 6361 66E9")), "caf\xC3\xA9");
    EXPECT_THROW(loaded(hex("05 6162")), MArchiveException) << "a short read is not kept";
    EXPECT_THROW(loaded(hex("FF FFFF FFFFFF7F")), MArchiveBadLength);
    EXPECT_THROW(loaded(hex("FF")), MArchiveEndOfData);
}

TEST(CStringArray, RemoveDuplicates)
{
    CStringArray a;
    // With false, "a" and "A" count as equal, so the first "a" and "b" remain. With true, only the
    // second "a" goes, leaving "A" at index 1. RemoveAt past the end leaves the array as it was.
    for (const char* s : {"a", "A", "b", "a"})
        a.Add(s);
    CStringArray b;
    b.Append(a);
    a.removeDuplicates(false);
    ASSERT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a[0], "a");
    EXPECT_EQ(a[1], "b");
    b.removeDuplicates(true);
    ASSERT_EQ(b.GetSize(), 3);
    EXPECT_EQ(b[1], "A");
    b.RemoveAt(7);
    EXPECT_EQ(b.GetSize(), 3);
}

} // namespace cstring_test
