#pragma once

#include "object/CString.h"

#include <QException>

// Failures of loading. Each class keeps its exact type through raise() and
// clone(), so the toolkit can carry one across threads.
class MException : public QException
{
public:
    MException(const MException& other);
    ~MException() override;

    const char* what() const noexcept override;
    void raise() const override;
    MException* clone() const override;

    const CString& message() const { return m_message; }

protected:
    // Only the concrete kinds give the family its messages.
    explicit MException(const char* englishText);
    // The message followed by a detail that is known only when raised.
    MException(const char* englishText, const QString& detail);

private:
    CString m_message;
};

#define M_DECLARE_EXCEPTION(Name, Base)                                                            \
    class Name : public Base                                                                       \
    {                                                                                              \
    public:                                                                                        \
        Name();                                                                                    \
        Name(const Name& other) = default;                                                         \
        void raise() const override { throw *this; }                                               \
        Name* clone() const override { return new Name(*this); }                                   \
                                                                                                   \
    protected:                                                                                     \
        explicit Name(const char* englishText) : Base(englishText) {}                              \
    };

class MArchiveException : public MException
{
public:
    MArchiveException(const MArchiveException& other) = default;
    void raise() const override { throw *this; }
    MArchiveException* clone() const override { return new MArchiveException(*this); }

protected:
    explicit MArchiveException(const char* englishText) : MException(englishText) {}
    MArchiveException(const char* englishText, const QString& detail)
        : MException(englishText, detail)
    {
    }
};

M_DECLARE_EXCEPTION(MArchiveWrongMode, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveMapFull, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveNullClass, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveInvalidSchema, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveUnknownSchema, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveUnexpectedTagType, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveUnknownClass, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveInvalidIndex, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveBadIndex, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveCreateObjectFailed, MArchiveException)
// Damaged or hostile data: the stream ended early, a count or length cannot
// be right, objects nest too deeply, an object is not of the class its place
// needs, or one object would get two owners.
M_DECLARE_EXCEPTION(MArchiveEndOfData, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveBadLength, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveTooDeep, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveWrongClass, MArchiveException)
M_DECLARE_EXCEPTION(MArchiveSharedObject, MArchiveException)
// Saving: the objects nest deeper than reading allows, so what was written
// could never be opened again.
M_DECLARE_EXCEPTION(MArchiveTooDeepToSave, MArchiveException)
// Saving: the device took fewer bytes than were written to it (a full disk,
// a lost network share). The cause is the device's own account, or a plain
// statement when the device gives none.
class MArchiveWriteFailed : public MArchiveException
{
public:
    explicit MArchiveWriteFailed(const QString& deviceCause = QString());
    MArchiveWriteFailed(const MArchiveWriteFailed& other) = default;
    void raise() const override { throw *this; }
    MArchiveWriteFailed* clone() const override { return new MArchiveWriteFailed(*this); }

    // Fit to follow "could not be written: " in a message to the user.
    const QString& cause() const { return m_cause; }

private:
    QString m_cause;
};
// A value that a reader checks (a count of choices, an index, a code) lies
// outside what the record's class allows.
M_DECLARE_EXCEPTION(MArchiveBadValue, MArchiveException)
// A text is longer than the editor of its field lets anyone type, and
// longer than anything the program writes there by itself.
M_DECLARE_EXCEPTION(MArchiveTextTooLong, MArchiveException)
// Saving: a text is longer than reading allows, so what was written could
// never be opened again.
M_DECLARE_EXCEPTION(MArchiveTextTooLongToSave, MArchiveException)

M_DECLARE_EXCEPTION(MLoadingFutureVersionException, MException)

// Raises MLoadingFutureVersionException; every reader that meets a stored
// version newer than it knows calls this.
[[noreturn]] void throwLoadingFutureVersion();
