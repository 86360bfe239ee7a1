#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdarg>

class CArchive;

// The 8-bit text type of every document and math object. Bytes are UTF-8 by
// convention; text read from an archive is repaired from Windows-1252 when it
// is not valid UTF-8. Each string owns its buffer exclusively; an empty
// string that never allocated points at one shared, read-only empty text.
class CString
{
public:
    CString();
    CString(char c);
    CString(const char* text);
    CString(const char* text, int count);
    CString(const QString& text);
    CString(const CString& other);
    CString(CString&& other) noexcept;
    virtual ~CString();

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    CString& operator=(const char* text);

    virtual void Serialize(CArchive& ar);

    CString& operator+=(const CString& other);
    CString& operator+=(const char* text);
    CString& operator+=(char c);

    bool operator==(const CString& other) const;
    bool operator==(const char* text) const;
    bool operator!=(const CString& other) const { return !(*this == other); }
    bool operator!=(const char* text) const { return !(*this == text); }
    // Byte order, for use as a map key.
    bool operator<(const CString& other) const { return Compare(other.m_buffer) < 0; }

    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;
    bool startsWith(const char* text) const;
    bool endsWith(const char* text) const;

    int GetLength() const { return m_length; }
    bool IsEmpty() const { return m_length == 0; }
    char GetAt(int index) const;
    char operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char c);
    operator const char*() const { return m_buffer; }
    const char* constData() const { return m_buffer; }
    int capacity() const { return m_capacity; }

    int Find(char c, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int findNoCase(const char* sub, int start = 0) const;
    int FindOneOf(const char* set) const;
    int ReverseFind(char c) const;

    CString Mid(int first, int count) const;
    CString Mid(int first) const;
    CString Left(int count) const;
    CString Right(int count) const;

    int Delete(int index, int count = 1);
    int Insert(int index, char c);
    int Insert(int index, const char* text);
    int Replace(char oldChar, char newChar);
    int Replace(const char* oldText, const char* newText);
    int replaceNoCase(const char* oldText, const char* newText);
    void Remove(char c);
    CString& TrimLeft(char c);
    CString& TrimLeft(const char* set);
    CString& TrimLeft();
    CString& TrimRight(char c);
    CString& TrimRight(const char* set);
    CString& TrimRight();
    CString& Trim(char c);
    CString& Trim(const char* set);
    CString& Trim();
    CString& MakeUpper();
    CString& MakeLower();
    CString Tokenize(const char* delimiters, int& position) const;

    char* GetBuffer(int minLength);
    void ReleaseBuffer(int newLength = -1);

    void Format(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(2, 3);
    void FormatV(const char* format, va_list args);

    QString toQString() const;
    QString toQString(const char* codecName) const;

    bool isValidUtf8() const;
    bool needsLegacyConversion() const;
    bool fixLegacyEncoding();

private:
    friend CString operator+(const CString&, const CString&);
    friend CString operator+(const CString&, const char*);
    friend CString operator+(const char*, const CString&);
    friend CString operator+(const CString&, char);
    friend CString operator+(char, const CString&);
    friend CArchive& operator>>(CArchive& ar, CString& s);

    bool onSharedEmpty() const { return m_capacity == 0; }
    // Makes the buffer hold at least `bytes` bytes (text plus NUL), exactly
    // `bytes` when it has to grow.
    void ensureCapacity(int bytes);
    void assign(const char* text, int length);
    void append(const char* text, int length);
    void unlockForAssign();
    static CString concat(const char* a, int la, const char* b, int lb);
    template <typename FindFn>
    int replaceWith(const char* oldText, const char* newText, FindFn find);

    qint32 m_capacity = 0;
    qint32 m_length = 0;
    bool m_locked = false;
    char* m_buffer;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);
inline bool operator==(const char* a, const CString& b)
{
    return b == a;
}
inline bool operator!=(const char* a, const CString& b)
{
    return b != a;
}

uint qHash(const CString& key, uint seed = 0);

// Archive form: a 1, 3 or 7 byte length prefix, then the bytes without NUL.
void writeStringLength(CArchive& ar, quint32 length);
quint32 readStringLength(CArchive& ar);
CArchive& operator<<(CArchive& ar, const CString& s);
CArchive& operator>>(CArchive& ar, CString& s);

// Length of the UTF-8 sequence at text[position]: 0 for ASCII or nothing left,
// 2 to 6 for a well-formed sequence, -1 for a broken one.
int utf8SequenceLength(const char* text, int position, int end);
