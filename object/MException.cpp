/*
 * Builds the translated messages of the loading exceptions and makes each kind keep its exact type
 * when it is rethrown or copied. The base stores QObject::tr of an English text, optionally
 * followed by ": " and a detail. M_DEFINE_EXCEPTION gives each concrete kind a default constructor
 * that passes its fixed text up to its base. MArchiveWriteFailed adds a cause that falls back to a
 * stock statement, and throwLoadingFutureVersion raises the future-version kind.
 */
#include "object/MException.h"

#include <QObject>

// The translation is looked up when the exception is built, so the message is in the language
// installed at that moment.
MException::MException(const char* englishText) : m_message(QObject::tr(englishText)) {}

// The translated text comes first and the untranslated detail after it: "The data could not be
// written" with detail "No space" gives "...written: No space".
MException::MException(const char* englishText, const QString& detail)
    : m_message(QObject::tr(englishText) + QStringLiteral(": ") + detail)
{
}

MException::MException(const MException& other) : QException(other), m_message(other.m_message) {}

MException::~MException() = default;

const char* MException::what() const noexcept
{
    // Returns the message held in m_message, which the constructor has already translated.
    return m_message.constData();
}

void MException::raise() const
{
    // throw *this throws an object whose static type is MException, so every subclass overrides
    // raise to keep its own type; QException needs this to carry an exception across threads.
    throw *this;
}

MException* MException::clone() const
{
    // The caller owns the returned copy.
    return new MException(*this);
}

// Expands to the concrete kind's default constructor, which hands its fixed English text to Base;
// the class itself comes from M_DECLARE_EXCEPTION in the header.
#define M_DEFINE_EXCEPTION(Name, Base, text)                                                       \
    Name::Name() : Base(text) {}

M_DEFINE_EXCEPTION(MArchiveWrongMode, MArchiveException,
                   "Attempting to read from archive in write mode or write in read mode")
M_DEFINE_EXCEPTION(MArchiveMapFull, MArchiveException, "Archive's object map is full")
M_DEFINE_EXCEPTION(MArchiveNullClass, MArchiveException, "Called WriteClass() with NULL value")
M_DEFINE_EXCEPTION(MArchiveInvalidSchema, MArchiveException,
                   "Invalid schema: Attempt to read/write a class that is not serializable")
M_DEFINE_EXCEPTION(
    MArchiveUnknownSchema, MArchiveException,
    "Schema being loaded does not match that of runtime class and class is not versionable")
M_DEFINE_EXCEPTION(MArchiveUnexpectedTagType, MArchiveException,
                   "Object tag found when class tag was expected")
M_DEFINE_EXCEPTION(MArchiveUnknownClass, MArchiveException, "Unknown class stored in archive")
M_DEFINE_EXCEPTION(MArchiveInvalidIndex, MArchiveException, "Class or object index not in array")
M_DEFINE_EXCEPTION(MArchiveBadIndex, MArchiveException,
                   "Class or object index refers to incorrect type")
M_DEFINE_EXCEPTION(MArchiveCreateObjectFailed, MArchiveException,
                   "Failed to create object from class name")
M_DEFINE_EXCEPTION(MArchiveEndOfData, MArchiveException, "Unexpected end of data in archive")
M_DEFINE_EXCEPTION(MArchiveBadLength, MArchiveException,
                   "A count or length stored in the archive is out of range")
M_DEFINE_EXCEPTION(MArchiveTooDeep, MArchiveException, "Objects in archive are nested too deeply")
M_DEFINE_EXCEPTION(MArchiveTooDeepToSave, MArchiveException,
                   "Objects are nested too deeply to be saved: the saved file could not be "
                   "opened again")
M_DEFINE_EXCEPTION(MArchiveWrongClass, MArchiveException,
                   "Object in archive is not of the expected class")
M_DEFINE_EXCEPTION(MArchiveSharedObject, MArchiveException,
                   "Object in archive is owned twice or not at all")
M_DEFINE_EXCEPTION(MArchiveBadValue, MArchiveException,
                   "A value stored in the archive is out of range")
M_DEFINE_EXCEPTION(MArchiveTextTooLong, MArchiveException,
                   "A text stored in the archive is longer than any editor of this program "
                   "writes it")
M_DEFINE_EXCEPTION(MArchiveTextTooLongToSave, MArchiveException,
                   "A text is too long to be saved: the saved file could not be opened again")

namespace {

QString writeFailureCause(const QString& deviceCause)
{
    // An empty device cause becomes a stock explanation, so both the message and cause() say
    // something about the failure.
    return deviceCause.isEmpty()
               ? QObject::tr("only part of the data could be written; the disk may be full")
               : deviceCause;
}

} // namespace

// The helper runs twice so that the full message and m_cause carry the same cause text.
MArchiveWriteFailed::MArchiveWriteFailed(const QString& deviceCause)
    : MArchiveException("The data could not be written", writeFailureCause(deviceCause)),
      m_cause(writeFailureCause(deviceCause))
{
}

M_DEFINE_EXCEPTION(MLoadingFutureVersionException, MException,
                   "Loading an assignment saved with a more recent version")

void throwLoadingFutureVersion()
{
    // raise() always throws. Q_UNREACHABLE tells the compiler that control never gets past it,
    // which matches the [[noreturn]] declaration.
    MLoadingFutureVersionException().raise();
    Q_UNREACHABLE();
}
