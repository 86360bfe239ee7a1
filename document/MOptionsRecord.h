#pragma once

// A topic's options as plain data, with the stored form every topic family
// shares. Nothing here knows a widget: a set reads, writes, copies and
// compares its options without its dialog.
//
// A record is a struct whose fields are 32-bit ints, bools and CStrings,
// listed once, in the order the file stores them:
//
//     struct MSomeOptionsRecord
//     {
//         static constexpr qint32 kVersion = 2;
//         int complexity = 1;
//         bool blankGraph = false;
//         CString range = "5";
//         bool functionGraph = false; // since version 2
//
//         template <class F> void forEachField(F&& visit)
//         {
//             visit(complexity);
//             visit(blankGraph);
//             visit(range);
//             visit(functionGraph, MFromVersion{2});
//         }
//         // Optional: what a record of an older version lacks, from the
//         // fields it has (without it, such a field keeps its default).
//         void upgradeFrom(qint32 storedVersion)
//         {
//             if (storedVersion < 2)
//                 functionGraph = blankGraph;
//         }
//         // Every value the dialog cannot show or its rules forbid takes
//         // the default or the rule's value.
//         void normalise();
//     };
//
// Stored form, after the set's base record: the version (int32), the
// multiple-choice flag (int32, 1 multiple choice), then every field: an int
// as 4 bytes little-endian, a bool as one byte (0 or 1; any other byte reads
// as true), a CString in the archive's string form. A field that a later
// version added goes on at its place in the list; a record of an older
// version has none of those bytes.
//
// Reading is all or nothing: a record of a newer version raises the
// future-version error before any field is read, a negative version or a
// record cut short is a damaged record, and the values passed in change only
// when the whole record was read. What is read is normalised before anyone
// sees it, and a topic normalises again before every draw, so no stored
// value can make a draw loop endless or index past a table.

#include "object/CArchive.h"
#include "object/CString.h"

#include <QBuffer>
#include <QByteArray>
#include <QtGlobal>

#include <type_traits>
#include <utility>

// Marks a field that a later version of the record added.
struct MFromVersion
{
    qint32 version;
};

// The version at the head of a stored options record: above `newest` raises
// the future-version error, a negative one is a damaged record
// (MArchiveBadValue), and 0, which early files hold, reads as 1.
qint32 readOptionsVersion(CArchive& ar, qint32 newest);

// --- normalising helpers ---

// A value outside [lo, hi] becomes the fallback.
inline void keepWithin(int& value, int lo, int hi, int fallback)
{
    if (value < lo || value > hi)
        value = fallback;
}

// A stored check box as 0 or 1.
inline int zeroOrOne(int value)
{
    return value != 0 ? 1 : 0;
}

// The whole number a text begins with, as the runtime's decimal conversion
// reads it (spaces, a sign, digits; 0 when it begins with no number), held
// within the range of an int instead of overflowing.
int wholeNumberOfText(const CString& text);

// A number text that does not begin with a number from lo to hi, or that is
// longer than any such number written out, becomes the fallback.
void keepNumberText(CString& text, int lo, int hi, const CString& fallback);

// --- reading and writing the fields ---

namespace options_record_detail {

template <class T> constexpr bool isFieldType()
{
    return std::is_same_v<T, qint32> || std::is_same_v<T, bool> || std::is_same_v<T, CString>;
}

template <class Record, class = void> struct HasUpgrade : std::false_type
{
};
template <class Record>
struct HasUpgrade<Record, std::void_t<decltype(std::declval<Record&>().upgradeFrom(qint32()))>>
    : std::true_type
{
};

class Writer
{
public:
    explicit Writer(CArchive& ar) : m_ar(ar) {}
    template <class T> void operator()(T& value)
    {
        static_assert(isFieldType<T>(), "an option field is a qint32, a bool or a CString");
        m_ar << value;
    }
    template <class T> void operator()(T& value, MFromVersion) { (*this)(value); }

private:
    CArchive& m_ar;
};

class Reader
{
public:
    Reader(CArchive& ar, qint32 version) : m_ar(ar), m_version(version) {}
    template <class T> void operator()(T& value)
    {
        static_assert(isFieldType<T>(), "an option field is a qint32, a bool or a CString");
        m_ar >> value;
    }
    // Read only from a record that has it; otherwise the field keeps its
    // default.
    template <class T> void operator()(T& value, MFromVersion from)
    {
        if (m_version >= from.version)
            (*this)(value);
    }

private:
    CArchive& m_ar;
    qint32 m_version;
};

} // namespace options_record_detail

// Writes the version, the multiple-choice flag and the fields.
template <class Record>
void storeOptionsRecord(CArchive& ar, qint32 multipleChoice, const Record& record)
{
    ar << qint32(Record::kVersion);
    ar << multipleChoice;
    Record written = record;
    options_record_detail::Writer writer(ar);
    written.forEachField(writer);
}

// Reads what storeOptionsRecord writes, into a record at its defaults; the
// fields an older version lacks come from upgradeFrom or stay at their
// defaults; then normalise. The flag reads as 0 or 1. On any failure the
// arguments are as they were.
template <class Record> void loadOptionsRecord(CArchive& ar, qint32& multipleChoice, Record& record)
{
    const qint32 version = readOptionsVersion(ar, Record::kVersion);
    qint32 choice = 0;
    ar >> choice;
    Record read;
    options_record_detail::Reader reader(ar, version);
    read.forEachField(reader);
    if constexpr (options_record_detail::HasUpgrade<Record>::value) {
        if (version < Record::kVersion)
            read.upgradeFrom(version);
    }
    read.normalise();
    record = std::move(read);
    multipleChoice = choice != 0 ? 1 : 0;
}

// The stored form as bytes: a set's option bytes.
template <class Record> QByteArray optionsRecordBytes(qint32 multipleChoice, const Record& record)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    CArchive ar(&buffer, CArchive::store);
    storeOptionsRecord(ar, multipleChoice, record);
    ar.Close();
    return buffer.data();
}

// Reads a whole stored form from bytes: false (arguments unchanged) when
// the bytes are damaged, of a newer version, or hold more than the record.
template <class Record>
bool readOptionsRecordBytes(const QByteArray& bytes, qint32& multipleChoice, Record& record)
{
    try {
        QByteArray copy(bytes);
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        qint32 choice = 0;
        Record read;
        loadOptionsRecord(ar, choice, read);
        if (ar.bytesLeft() != 0)
            return false;
        ar.Close();
        record = std::move(read);
        multipleChoice = choice;
        return true;
    } catch (const MException&) {
        return false;
    }
}
