/*
 * Implements CString, a growable NUL-terminated byte string with a separate length, plus its
 * archive form and UTF-8 checks. Every mutator funnels into ensureCapacity, assign or append,
 * which keep the text NUL-terminated at m_length. A string with zero capacity sits on the shared
 * empty text and must be given its own buffer before any byte is written. GetBuffer locks the
 * string while a caller writes raw bytes; ReleaseBuffer or the next assignment unlocks it and
 * measures the length again. Archive reads go through readStringLength, a length check, then
 * fixLegacyEncoding.
 */
#include "object/CString.h"

#include "object/CArchive.h"

#include <QByteArray>
#include <QTextCodec>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace {

// The one empty text that every never-allocated string points at. It is only
// ever read.
char g_sharedEmpty[1] = {0};

int safeLength(const char* text)
{
    if (!text)
        return 0;
    size_t n = std::strlen(text);
    // Strings are 32-bit sized; a longer text is cut rather than wrapped.
    return n > size_t(std::numeric_limits<int>::max() - 1) ? std::numeric_limits<int>::max() - 1
                                                           : int(n);
}

} // namespace

CString::CString() : m_buffer(g_sharedEmpty) {}

CString::CString(char c) : m_buffer(g_sharedEmpty)
{
    // A NUL character yields the empty string rather than a one-byte string holding NUL.
    if (c != 0)
        assign(&c, 1);
}

CString::CString(const char* text) : m_buffer(g_sharedEmpty)
{
    int n = safeLength(text);
    if (n > 0)
        assign(text, n);
}

CString::CString(const char* text, int count) : m_buffer(g_sharedEmpty)
{
    if (!text || count <= 0 || text[0] == 0)
        return;
    // The copy stops at the first NUL within count.
    const void* nul = std::memchr(text, 0, size_t(count));
    // With "ab\0c" and count 4 the string holds "ab", length 2.
    int n = nul ? int(static_cast<const char*>(nul) - text) : count;
    assign(text, n);
}

CString::CString(const QString& text) : m_buffer(g_sharedEmpty)
{
    QByteArray bytes = text.toUtf8();
    if (!bytes.isEmpty())
        assign(bytes.constData(), int(qstrnlen(bytes.constData(), uint(bytes.size()))));
}

CString::CString(const CString& other) : m_buffer(g_sharedEmpty)
{
    // A copy always owns its buffer, even when empty.
    ensureCapacity(other.m_length + 1);
    // Even for an empty source, ensureCapacity(1) mallocs since capacity 0 is below 1.
    std::memcpy(m_buffer, other.m_buffer, size_t(other.m_length));
    m_length = other.m_length;
    m_buffer[m_length] = 0;
}

CString::CString(CString&& other) noexcept
    : m_capacity(other.m_capacity), m_length(other.m_length), m_locked(other.m_locked),
      m_buffer(other.m_buffer)
{
    // Leaving the source on the shared empty text means its destructor frees nothing.
    other.m_capacity = 0;
    other.m_length = 0;
    other.m_locked = false;
    other.m_buffer = g_sharedEmpty;
}

CString::~CString()
{
    // Zero capacity means the buffer is the static shared text, which was never malloced.
    if (m_capacity > 0)
        std::free(m_buffer);
    m_buffer = nullptr;
    m_capacity = 0;
    m_length = 0;
}

void CString::ensureCapacity(int bytes)
{
    if (m_capacity >= bytes)
        return;
    // The shared text is not from malloc, so it cannot go to realloc; a fresh block is taken
    // instead.
    if (m_capacity == 0) {
        char* fresh = static_cast<char*>(std::malloc(size_t(bytes)));
        if (!fresh)
            throw std::bad_alloc();
        fresh[0] = 0;
        // Keep the content of a string that is on the shared text (it is empty).
        m_buffer = fresh;
    } else {
        char* grown = static_cast<char*>(std::realloc(m_buffer, size_t(bytes)));
        if (!grown)
            throw std::bad_alloc();
        m_buffer = grown;
    }
    m_capacity = bytes;
}

void CString::assign(const char* text, int length)
{
    if (length == 0) {
        // An unallocated string stays on the shared text, which is never written.
        if (m_capacity > 0)
            m_buffer[0] = 0;
        m_length = 0;
        return;
    }
    ensureCapacity(length + 1);
    // memmove because text may lie inside this string's own buffer.
    std::memmove(m_buffer, text, size_t(length));
    m_length = length;
    m_buffer[length] = 0;
}

void CString::append(const char* text, int length)
{
    if (length <= 0)
        return;
    // Rejects lengths whose sum with the current text and NUL would pass INT_MAX.
    if (length > std::numeric_limits<int>::max() - 1 - m_length)
        throw std::bad_alloc();
    // A text built by appending grows its buffer by half again each time, so
    // appending n characters one by one copies O(n) bytes, not O(n^2).
    const int needed = m_length + length + 1;
    // For example capacity 10 and needed 12 gives max(12, 15) = 15; a string without a buffer gets
    // exactly what it needs.
    const int grown = m_capacity > 0 && m_capacity < needed
                          ? int(qBound<qint64>(needed, qint64(m_capacity) + m_capacity / 2,
                                               std::numeric_limits<int>::max()))
                          : needed;
    // The source may live inside this string's own buffer.
    if (text >= m_buffer && text < m_buffer + m_length + 1 && m_capacity > 0) {
        // Kept as an offset because growing may move the buffer and leave text dangling.
        ptrdiff_t offset = text - m_buffer;
        ensureCapacity(grown);
        std::memmove(m_buffer + m_length, m_buffer + offset, size_t(length));
    } else {
        ensureCapacity(grown);
        std::memcpy(m_buffer + m_length, text, size_t(length));
    }
    m_length += length;
    m_buffer[m_length] = 0;
}

void CString::unlockForAssign()
{
    if (m_locked) {
        m_locked = false;
        // Bytes written through GetBuffer may have changed the text, so the length is measured
        // again, bounded by the capacity.
        m_length = int(qstrnlen(m_buffer, uint(m_capacity > 0 ? m_capacity : 1)));
    }
}

CString& CString::operator=(const CString& other)
{
    // Two unallocated empty strings are already equal; nothing needs doing.
    if (this == &other || (onSharedEmpty() && other.onSharedEmpty()))
        return *this;
    unlockForAssign();
    assign(other.m_buffer, other.m_length);
    return *this;
}

CString& CString::operator=(CString&& other) noexcept
{
    if (this == &other || (onSharedEmpty() && other.onSharedEmpty()))
        return *this;
    unlockForAssign();
    // The source's buffer is taken only when it is larger than this one's; otherwise its bytes are
    // copied and it keeps its buffer.
    if (m_capacity < other.m_capacity) {
        if (m_capacity > 0)
            std::free(m_buffer);
        m_buffer = other.m_buffer;
        m_capacity = other.m_capacity;
        m_length = other.m_length;
        other.m_buffer = g_sharedEmpty;
        other.m_capacity = 0;
        other.m_length = 0;
        other.m_locked = false;
    } else {
        assign(other.m_buffer, other.m_length);
    }
    return *this;
}

CString& CString::operator=(const char* text)
{
    unlockForAssign();
    int n = safeLength(text);
    // Assigning empty text keeps an unallocated string on the shared text.
    if (n == 0 && onSharedEmpty())
        return *this;
    assign(text, n);
    return *this;
}

void CString::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        ar >> *this;
    else
        ar << *this;
}

CString& CString::operator+=(const CString& other)
{
    append(other.m_buffer, other.m_length);
    return *this;
}

CString& CString::operator+=(const char* text)
{
    append(text, safeLength(text));
    return *this;
}

CString& CString::operator+=(char c)
{
    if (c != 0)
        append(&c, 1);
    return *this;
}

CString CString::concat(const char* a, int la, const char* b, int lb)
{
    CString result;
    // The sum is formed in 64 bits for this test.
    if (la + qint64(lb) > 0) {
        result.ensureCapacity(la + lb + 1);
        std::memcpy(result.m_buffer, a, size_t(la));
        std::memcpy(result.m_buffer + la, b, size_t(lb));
        result.m_length = la + lb;
        result.m_buffer[result.m_length] = 0;
    }
    return result;
}

CString operator+(const CString& a, const CString& b)
{
    return CString::concat(a.m_buffer, a.m_length, b.m_buffer, b.m_length);
}

CString operator+(const CString& a, const char* b)
{
    return CString::concat(a.m_buffer, a.m_length, b ? b : "", safeLength(b));
}

CString operator+(const char* a, const CString& b)
{
    return CString::concat(a ? a : "", safeLength(a), b.m_buffer, b.m_length);
}

CString operator+(const CString& a, char b)
{
    // A NUL character contributes no bytes, so s + '\0' equals s.
    return CString::concat(a.m_buffer, a.m_length, &b, b ? 1 : 0);
}

CString operator+(char a, const CString& b)
{
    return CString::concat(&a, a ? 1 : 0, b.m_buffer, b.m_length);
}

bool CString::operator==(const CString& other) const
{
    // Bytes are compared up to the length, not the first NUL.
    return m_length == other.m_length &&
           std::memcmp(m_buffer, other.m_buffer, size_t(m_length)) == 0;
}

bool CString::operator==(const char* text) const
{
    // strcmp stops at a NUL, so the lengths are also compared.
    return std::strcmp(m_buffer, text ? text : "") == 0 && safeLength(text) == m_length;
}

int CString::Compare(const char* text) const
{
    int r = std::strcmp(m_buffer, text ? text : "");
    // The result is always -1, 0 or 1, whatever strcmp returned.
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* text) const
{
    return qstricmp(m_buffer, text ? text : "");
}

bool CString::startsWith(const char* text) const
{
    if (!text)
        return false;
    int n = safeLength(text);
    return n <= m_length && std::memcmp(m_buffer, text, size_t(n)) == 0;
}

bool CString::endsWith(const char* text) const
{
    if (!text)
        return false;
    int n = safeLength(text);
    return n <= m_length && std::memcmp(m_buffer + m_length - n, text, size_t(n)) == 0;
}

char CString::GetAt(int index) const
{
    // index equal to the length is allowed and gives the terminating NUL; other out-of-range
    // indexes give 0.
    if (index < 0 || index > m_length)
        return 0;
    return m_buffer[index];
}

void CString::SetAt(int index, char c)
{
    if (index < 0 || index >= m_length)
        return;
    m_buffer[index] = c;
    // Writing NUL truncates the string at index.
    if (c == 0)
        m_length = index;
}

int CString::Find(char c, int start) const
{
    if (start < 0 || start >= m_length)
        return -1;
    const void* hit =
        std::memchr(m_buffer + start, static_cast<unsigned char>(c), size_t(m_length - start));
    return hit ? int(static_cast<const char*>(hit) - m_buffer) : -1;
}

int CString::Find(const char* sub, int start) const
{
    if (start < 0 || start > m_length || !sub)
        return -1;
    int n = safeLength(sub);
    // An empty pattern matches at start.
    if (n == 0)
        return start;
    if (qint64(start) + n > m_length)
        return -1;
    for (int i = start; i + n <= m_length; ++i) {
        // The first byte is tested before memcmp to skip most positions cheaply.
        if (m_buffer[i] == sub[0] && std::memcmp(m_buffer + i, sub, size_t(n)) == 0)
            return i;
    }
    return -1;
}

int CString::findNoCase(const char* sub, int start) const
{
    if (start < 0 || start > m_length || !sub)
        return -1;
    int n = safeLength(sub);
    if (n == 0)
        return start;
    if (qint64(start) + n > m_length)
        return -1;
    for (int i = start; i + n <= m_length; ++i) {
        if (qstrnicmp(m_buffer + i, sub, uint(n)) == 0)
            return i;
    }
    return -1;
}

int CString::FindOneOf(const char* set) const
{
    if (!set || !*set)
        return -1;
    for (int i = 0; i < m_length; ++i) {
        if (std::strchr(set, m_buffer[i]))
            return i;
    }
    return -1;
}

int CString::ReverseFind(char c) const
{
    // Scans from the end, so the last occurrence is found.
    for (int i = m_length - 1; i >= 0; --i) {
        if (m_buffer[i] == c)
            return i;
    }
    return -1;
}

CString CString::Mid(int first, int count) const
{
    if (first < 0)
        first = 0;
    if (count < 0)
        count = 0;
    if (first >= m_length || count == 0)
        return CString();
    // "hello".Mid(3, 10) clamps count to 2 and gives "lo"; Right(3) calls Mid(2, 3) and gives
    // "llo".
    if (count > m_length - first)
        count = m_length - first;
    return concat(m_buffer + first, count, "", 0);
}

CString CString::Mid(int first) const
{
    if (first < 0)
        first = 0;
    return Mid(first, m_length - first);
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Right(int count) const
{
    if (count <= 0)
        return CString();
    if (count > m_length)
        count = m_length;
    return Mid(m_length - count, count);
}

int CString::Delete(int index, int count)
{
    if (index < 0)
        index = 0;
    if (index >= m_length || count <= 0)
        return m_length;
    if (count > m_length - index)
        count = m_length - index;
    // The move includes the NUL: "hello".Delete(1, 2) moves "lo\0" to index 1 and leaves "hlo".
    std::memmove(m_buffer + index, m_buffer + index + count, size_t(m_length - index - count + 1));
    m_length -= count;
    return m_length;
}

int CString::Insert(int index, char c)
{
    if (index < 0)
        index = 0;
    if (index > m_length)
        index = m_length;
    if (c == 0) {
        // Inserting NUL truncates at index; an unallocated string is already empty.
        if (m_capacity > 0) {
            m_buffer[index] = 0;
            m_length = index;
        }
        return m_length;
    }
    ensureCapacity(m_length + 2);
    std::memmove(m_buffer + index + 1, m_buffer + index, size_t(m_length - index + 1));
    m_buffer[index] = c;
    ++m_length;
    return m_length;
}

int CString::Insert(int index, const char* text)
{
    int n = safeLength(text);
    if (n == 0)
        return m_length;
    if (index < 0)
        index = 0;
    if (index > m_length)
        index = m_length;
    // Growing may move the buffer that text points into, so its bytes are copied first.
    CString copy(text); // the text may point into this string
    ensureCapacity(m_length + n + 1);
    std::memmove(m_buffer + index + n, m_buffer + index, size_t(m_length - index + 1));
    std::memcpy(m_buffer + index, copy.m_buffer, size_t(n));
    m_length += n;
    return m_length;
}

int CString::Replace(char oldChar, char newChar)
{
    int count = 0;
    for (int i = 0; i < m_length; ++i) {
        if (m_buffer[i] == oldChar) {
            ++count;
            // Replacing with NUL cuts the string there, so later matches are neither changed nor
            // counted.
            if (newChar == 0) {
                m_buffer[i] = 0;
                m_length = i;
                break;
            }
            m_buffer[i] = newChar;
        }
    }
    return count;
}

template <typename FindFn>
int CString::replaceWith(const char* oldText, const char* newText, FindFn find)
{
    int oldLength = safeLength(oldText);
    if (oldLength == 0)
        return 0;
    // Copies of both texts, because either may point into this string, which is overwritten at the
    // end.
    CString replacement(newText);
    CString pattern(oldText);
    CString result;
    int count = 0;
    int from = 0;
    for (;;) {
        int hit = find(*this, pattern.m_buffer, from);
        if (hit < 0)
            break;
        // The new text is built separately and scanning resumes after each match, so inserted text
        // is never searched again: "aa" with "a" -> "aa" becomes "aaaa" with count 2.
        result.append(m_buffer + from, hit - from);
        result.append(replacement.m_buffer, replacement.m_length);
        from = hit + oldLength;
        ++count;
    }
    // Without any match the string is left as it was.
    if (count == 0)
        return 0;
    result.append(m_buffer + from, m_length - from);
    assign(result.m_buffer, result.m_length);
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    return replaceWith(oldText, newText, [](const CString& s, const char* sub, int start) {
        return s.Find(sub, start);
    });
}

int CString::replaceNoCase(const char* oldText, const char* newText)
{
    return replaceWith(oldText, newText, [](const CString& s, const char* sub, int start) {
        return s.findNoCase(sub, start);
    });
}

void CString::Remove(char c)
{
    // Kept bytes are compacted in place, front to back.
    int out = 0;
    for (int i = 0; i < m_length; ++i) {
        if (m_buffer[i] != c)
            m_buffer[out++] = m_buffer[i];
    }
    if (out != m_length) {
        m_length = out;
        m_buffer[m_length] = 0;
    }
}

CString& CString::TrimLeft(const char* set)
{
    if (!set || !*set || m_length == 0)
        return *this;
    int i = 0;
    while (i < m_length && std::strchr(set, m_buffer[i]))
        ++i;
    // Delete moves the rest of the text down over the removed prefix.
    if (i > 0)
        Delete(0, i);
    return *this;
}

CString& CString::TrimRight(const char* set)
{
    if (!set || !*set || m_length == 0)
        return *this;
    int n = m_length;
    while (n > 0 && std::strchr(set, m_buffer[n - 1]))
        --n;
    if (n != m_length) {
        // Trimming the right only moves the NUL; nothing is copied.
        m_length = n;
        m_buffer[n] = 0;
    }
    return *this;
}

CString& CString::TrimLeft(char c)
{
    char set[2] = {c, 0};
    return TrimLeft(set);
}

CString& CString::TrimRight(char c)
{
    char set[2] = {c, 0};
    return TrimRight(set);
}

CString& CString::Trim(char c)
{
    // Trimming the right first leaves fewer bytes for the left trim to move.
    TrimRight(c);
    return TrimLeft(c);
}

CString& CString::Trim(const char* set)
{
    TrimRight(set);
    return TrimLeft(set);
}

// Without an argument the trims remove white space, as MFC's do.
static const char kWhiteSpace[] = " \t\r\n\v\f";

CString& CString::TrimLeft()
{
    return TrimLeft(kWhiteSpace);
}

CString& CString::TrimRight()
{
    return TrimRight(kWhiteSpace);
}

CString& CString::Trim()
{
    return Trim(kWhiteSpace);
}

CString& CString::MakeUpper()
{
    for (int i = 0; i < m_length; ++i) {
        // Only ASCII letters change; bytes at or above 0x80 are left alone, as in MakeLower.
        if (m_buffer[i] >= 'a' && m_buffer[i] <= 'z')
            m_buffer[i] = char(m_buffer[i] - 'a' + 'A');
    }
    return *this;
}

CString& CString::MakeLower()
{
    for (int i = 0; i < m_length; ++i) {
        if (m_buffer[i] >= 'A' && m_buffer[i] <= 'Z')
            m_buffer[i] = char(m_buffer[i] - 'A' + 'a');
    }
    return *this;
}

CString CString::Tokenize(const char* delimiters, int& position) const
{
    if (position < 0 || position > m_length) {
        position = -1;
        return CString();
    }
    auto isDelimiter = [delimiters](char c) {
        return delimiters && c != 0 && std::strchr(delimiters, c) != nullptr;
    };
    int start = position;
    // Leading delimiters are skipped, so runs of them produce no empty tokens.
    while (start < m_length && isDelimiter(m_buffer[start]))
        ++start;
    int end = start;
    while (end < m_length && !isDelimiter(m_buffer[end]))
        ++end;
    // For "a,b" with "," the first call returns "a" and sets position 2; the second returns "b"
    // and sets -1 because 4 is past the end.
    position = end + 1;
    if (position >= m_length)
        position = -1;
    return Mid(start, end - start);
}

char* CString::GetBuffer(int minLength)
{
    // A string that is already locked hands out no second buffer.
    if (m_locked)
        return nullptr;
    if (minLength < 0)
        minLength = 0;
    // An unallocated string gets at least 5 bytes.
    if (onSharedEmpty() && minLength < 4)
        minLength = 4;
    // minLength + 1 would overflow here.
    if (minLength == std::numeric_limits<int>::max())
        throw std::bad_alloc();
    ensureCapacity(minLength + 1);
    // The length is left stale until ReleaseBuffer or an assignment measures it again.
    m_locked = true;
    return m_buffer;
}

void CString::ReleaseBuffer(int newLength)
{
    if (!m_locked)
        return;
    m_locked = false;
    if (m_capacity == 0)
        return;
    // A non-negative newLength places the NUL, capped to the last byte of the buffer.
    if (newLength >= 0)
        m_buffer[qMin(newLength, m_capacity - 1)] = 0;
    // Never read past the buffer even if the writer forgot the NUL.
    m_length = int(qstrnlen(m_buffer, uint(m_capacity)));
    // No NUL was found within the buffer, so the last byte becomes one and the text is cut by one
    // byte.
    if (m_length == m_capacity) {
        m_buffer[m_capacity - 1] = 0;
        m_length = m_capacity - 1;
    }
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args)
{
    if (m_locked || !format)
        return;
    va_list measure;
    // The first vsnprintf pass uses up a va_list, so the size is measured on a copy and args stays
    // for the real write.
    va_copy(measure, args);
    int n = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (n < 0)
        return;
    if (n == 0) {
        assign("", 0);
        return;
    }
    ensureCapacity(n + 1);
    std::vsnprintf(m_buffer, size_t(n) + 1, format, args);
    m_length = n;
}

QString CString::toQString() const
{
    return QString::fromUtf8(m_buffer, m_length);
}

QString CString::toQString(const char* codecName) const
{
    QTextCodec* codec = nullptr;
    if (codecName && *codecName)
        codec = QTextCodec::codecForName(codecName);
    if (!codec)
        codec = QTextCodec::codecForLocale();
    // An unknown or empty codec name falls back to the locale's codec.
    return codec->toUnicode(m_buffer, m_length);
}

int utf8SequenceLength(const char* text, int position, int end)
{
    if (end <= position)
        return 0;
    auto byte = [text](int i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b = byte(position);
    if (b < 0x80)
        return 0;
    int left = end - position;
    // A byte from 0x80 to 0xBF cannot start a sequence, and a lead byte in the last position has
    // nothing after it.
    if (left == 1 || b <= 0xBF)
        return -1;
    int length;
    if ((b & 0xE0) == 0xC0)
        length = 2;
    else if ((b & 0xF0) == 0xE0)
        length = 3;
    else if ((b & 0xF8) == 0xF0)
        length = 4;
    else if ((b & 0xFC) == 0xF8)
        length = 5;
    else if ((b & 0xFE) == 0xFC)
        length = 6;
    else
        return -1;
    if (left < length)
        return -1;
    for (int i = 1; i < length; ++i) {
        if ((byte(position + i) & 0xC0) != 0x80)
            return -1;
    }
    return length;
}

bool CString::isValidUtf8() const
{
    int i = 0;
    while (i < m_length) {
        int n = utf8SequenceLength(m_buffer, i, m_length);
        if (n < 0)
            return false;
        // An ASCII byte gives 0 but still advances by one.
        i += n == 0 ? 1 : n;
    }
    return true;
}

bool CString::needsLegacyConversion() const
{
    bool high = false;
    for (int i = 0; i < m_length && !high; ++i)
        high = static_cast<unsigned char>(m_buffer[i]) >= 0x80;
    // Pure ASCII and valid UTF-8 are never converted.
    return high && !isValidUtf8();
}

bool CString::fixLegacyEncoding()
{
    if (!needsLegacyConversion())
        return false;
    QTextCodec* codec = QTextCodec::codecForName("Windows-1252");
    // Without that codec the text is kept as it is and false is returned.
    if (!codec)
        return false;
    QByteArray utf8 = codec->toUnicode(m_buffer, m_length).toUtf8();
    assign(utf8.constData(), int(qstrnlen(utf8.constData(), uint(utf8.size()))));
    return true;
}

uint qHash(const CString& key, uint seed)
{
    // fromRawData wraps the bytes without copying them; the hash covers exactly GetLength bytes.
    return qHash(QByteArray::fromRawData(key.constData(), key.GetLength()), seed);
}

void writeStringLength(CArchive& ar, quint32 length)
{
    // A 1-byte prefix up to 254; 300 becomes 0xFF then a 16-bit 300; from 0xFFFE up come 0xFF,
    // 0xFFFF and a 32-bit length.
    if (length < 0xFF) {
        ar << quint8(length);
    } else if (length < 0xFFFE) {
        ar << quint8(0xFF) << quint16(length);
    } else {
        ar << quint8(0xFF) << quint16(0xFFFF) << quint32(length);
    }
}

quint32 readStringLength(CArchive& ar)
{
    quint8 b = 0;
    ar >> b;
    if (b != 0xFF)
        return b;
    quint16 w = 0;
    ar >> w;
    // This 16-bit value is read as length zero.
    if (w == 0xFFFE)
        return 0;
    if (w != 0xFFFF)
        return w;
    quint32 d = 0;
    ar >> d;
    // A 32-bit length with its top bit set is read as zero.
    return (d & 0x80000000u) ? 0 : d;
}

CArchive& operator<<(CArchive& ar, const CString& s)
{
    writeStringLength(ar, quint32(s.GetLength()));
    ar.Write(s.constData(), s.GetLength());
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& s)
{
    quint32 length = readStringLength(ar);
    // Checked before allocating: a damaged length must not reserve memory the
    // data cannot fill.
    ar.checkLength(length, 1);
    if (length == 0) {
        s.unlockForAssign();
        s.assign("", 0);
        return ar;
    }
    // The bytes go into a temporary, so s is left unchanged if the read throws.
    CString text;
    text.ensureCapacity(int(length) + 1);
    int got = ar.Read(text.m_buffer, int(length));
    // The temporary stays NUL-terminated even after a short or failed read.
    text.m_buffer[got < 0 ? 0 : got] = 0;
    if (got != int(length))
        ar.throwEndOfData();
    // An embedded NUL ends the text.
    text.m_length = int(qstrnlen(text.m_buffer, length));
    text.fixLegacyEncoding();
    s.unlockForAssign();
    s.assign(text.m_buffer, text.m_length);
    return ar;
}
