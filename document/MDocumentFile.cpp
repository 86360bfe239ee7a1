// The document file: a framing of four magic numbers, a version and a header
// with a checksum around one compressed body; the body is an archive stream
// of the heading and a keyed list with the question sets (as read-only
// copies) and the page settings. Files of the older layouts are read through
// MMFCDocument.
//
// The file is outside input: every read is bounded, every value checked, and
// a refusal leaves the document as it was with a message through the
// context's reporter.

#include "document/MDocument.h"

#include "document/BodyCompression.h"
#include "document/MAppContext.h"
#include "document/MGenerator.h"
#include "document/MMFCDocument.h"
#include "document/MPreferences.h"
#include "document/MReadOnlyGenerator.h"
#include "document/ProgramInfo.h"
#include "object/ArchiveHelpers.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "object/MLogFile.h"
#include "object/MSerializeHelper.h"
#include "object/MVersion.h"
#include "util/core/MSaveFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPageSize>

#include <memory>

namespace {

// A page far larger than any paper: margins beyond it are damage.
constexpr int kMaxMargin = 144000;

const char* const kCorruptedTitle = "Corrupted File";
const char* const kUnableTitle = "Unable to Open Assignment";
// A file of this version or an older one that does not read is damaged:
// updating would not open it, so the text does not advise it.
const char* const kDamagedText = "The assignment you are trying to open has been corrupted.";
const char* const kNewerText = "The assignment you are trying to open was saved with a newer "
                               "version of our software.  Please update your software and try "
                               "again.";

// The page settings of a body, read aside and checked before the document
// takes them.
struct PageSettings
{
    qint32 startNum;
    qint32 pageSize;
    qint32 orientation;
    CRect margins;
    qint32 answersRevealed;
    qint32 numColumns;
};

bool knownPageSize(int id)
{
    return id >= 0 && id <= QPageSize::LastPageSize;
}

// Margins that are not negative and, once the paper has a size, leave a
// printable area.
bool marginsAllowed(int paper, int orientation, const CRect& m)
{
    if (m.left < 0 || m.top < 0 || m.right < 0 || m.bottom < 0 || m.left > kMaxMargin ||
        m.top > kMaxMargin || m.right > kMaxMargin || m.bottom > kMaxMargin)
        return false;
    double w = 0;
    double h = 0;
    if (!MDocument::paperMillimetres(paper, w, h))
        return true;
    const CSize printable = MDocument::printableSizeFor(paper, orientation, m);
    return printable.cx > 0 && printable.cy > 0;
}

// The program version a body says it was saved with: its keyed list's
// "ProductVersion", which follows the sets. A record that reads as newer
// than this program stopped the reading before it, so the datum is found by
// its bytes, the last of them (a set's copied records come before it). Zero
// when the body holds none that reads.
MVersion statedProductVersion(const QByteArray& body)
{
    QBuffer marker;
    marker.open(QIODevice::WriteOnly);
    {
        CArchive ar(&marker, CArchive::store);
        ar << qint32(1) << qint32(MSerializableData::typeString) << CString("ProductVersion");
        ar.Close();
    }
    const int at = body.lastIndexOf(marker.data());
    if (at < 0)
        return MVersion();
    QByteArray rest = body.mid(at + marker.data().size());
    QBuffer buffer(&rest);
    buffer.open(QIODevice::ReadOnly);
    MVersion version;
    try {
        CArchive ar(&buffer, CArchive::load);
        CString text;
        ar >> text;
        ar.Close();
        if (!version.parse(text))
            return MVersion();
    } catch (const MException&) {
        return MVersion();
    }
    return version;
}

} // namespace

QByteArray MDocument::writeBody()
{
    return writeBody(true);
}

QByteArray MDocument::writeBodyWithoutSets()
{
    return writeBody(false);
}

QByteArray MDocument::writeBody(bool withSets)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    try {
        ar << kBodyVersion;
        m_heading.Serialize(ar);
        MSerializeHelper helper;
        // A snapshot's copy holds read-only copies already (snapshotCopy).
        if (!withSets)
            helper.addObject("GenericList", new CObList, false, true);
        else if (m_holdsReadOnlyCopies)
            helper.addObject("GenericList", &m_sets, false, false);
        else
            helper.addObject("GenericList", readOnlyCopies(), false, true);
        const ProgramInfo& program = appContext().programInfo();
        helper.addString("ProductName", program.displayName());
        helper.addString("ProductVersion", program.version().print(2));
        if (!m_compact)
            helper.addString("SaveTime",
                             CString(QDateTime::currentDateTime().toString("MM/dd/yy hh:mm:ss")));
        helper.addInt("StartNum", m_startNum);
        helper.addInt("PageSize", m_pageSize);
        helper.addInt("Orientation", m_orientation);
        helper.addRect("DesiredMargins", m_desiredMargins);
        helper.addInt("AnswersRevealed", m_answersRevealed);
        helper.addInt("NumColumns", m_numColumns);
        helper.store(ar);
    } catch (const MException& e) {
        // A body that could not be written whole is no body: saving fails
        // and the previous file stays. What the teacher can mend is said.
        applicationLog().add(3, "Storing EXCEPTION: %s", e.what());
        if (dynamic_cast<const MArchiveTextTooLongToSave*>(&e) ||
            dynamic_cast<const MArchiveTooDeepToSave*>(&e))
            m_storeFailure = QString::fromUtf8(e.what());
        ar.Close();
        return QByteArray();
    }
    ar.Close();
    return buffer.data();
}

QByteArray MDocument::compressedBody()
{
    const QByteArray body = writeBody();
    if (body.isEmpty())
        return QByteArray();
    return bodyCompression::compress(body, m_compact ? 9 : -1);
}

bool MDocument::writeFile(CArchive& ar)
{
    const QByteArray body = compressedBody();
    if (body.isEmpty())
        return false;
    try {
        ar << kMagic1 << kMagic2 << kMagic3 << kMagic4 << kFileVersion << quint32(2);
        ar << quint16(qChecksum(body.constData(), uint(body.size())));
        writeByteArray(ar, body);
    } catch (const MArchiveWriteFailed& e) {
        applicationLog().add(3, "Storing EXCEPTION: %s", e.what());
        m_storeFailure = e.cause();
        return false;
    } catch (const MException& e) {
        applicationLog().add(3, "Storing EXCEPTION: %s", e.what());
        m_storeFailure = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

bool MDocument::Serialize(CArchive& ar)
{
    return ar.IsStoring() ? writeFile(ar) : readFile(ar);
}

bool MDocument::tryLoadOldFormat(CArchive& ar)
{
    QIODevice* device = ar.device();
    const qint64 position = device ? device->pos() : 0;
    MMFCDocument old;
    bool read = false;
    try {
        read = old.loadOrStore(ar, true, false);
    } catch (const MException& e) {
        applicationLog().add(1, "Loading older layout - EXCEPTION: %s", e.what());
        read = false;
    }
    if (read) {
        // The older layouts hold the same page settings: checked the same
        // way before the document takes them.
        read = marginsAllowed(paperForOldSize(old.physicalPageSize.cx, old.physicalPageSize.cy),
                              old.orientation == 2 ? 1 : 0, old.desiredMargins) &&
               old.startNum >= 0 && old.startNum <= MGenerator::kMaxStartNum;
        if (!read)
            applicationLog().add(2, "Loading older layout - page settings out of range");
    }
    if (!read) {
        if (device)
            device->seek(position);
        return false;
    }
    adoptOldDocument(old);
    return true;
}

void MDocument::reportCorrupted(const QString& text) const
{
    if (m_readingFile.isEmpty())
        report(tr(kCorruptedTitle), text);
    else
        report(tr(kCorruptedTitle),
               QStringLiteral("%1\n\n%2").arg(QDir::toNativeSeparators(m_readingFile), text));
}

bool MDocument::readFile(CArchive& ar)
{
    const auto* file = qobject_cast<const QFileDevice*>(ar.device());
    m_readingFile = file ? file->fileName() : QString();
    const bool read = readFileFraming(ar);
    m_readingFile.clear();
    return read;
}

bool MDocument::readFileFraming(CArchive& ar)
{
    if (tryLoadOldFormat(ar))
        return true;
    MLogFile& log = applicationLog();
    log.add(1, "Loading from file - Using v3 logic");
    QByteArray body;
    try {
        qint32 magic[4] = {0, 0, 0, 0};
        for (qint32& m : magic)
            ar >> m;
        if (magic[0] != kMagic1 || magic[1] != kMagic2 || magic[2] != kMagic3 ||
            magic[3] != kMagic4) {
            log.add(2, "Loading error - File is probably corrupted (bad magic number)");
            // Every version writes the same magic numbers: without them the
            // file is no assignment of any version.
            reportCorrupted(tr("The assignment you are trying to open does not appear to be a "
                               "valid assignment file."));
            return false;
        }
        qint32 version = 0;
        ar >> version;
        // Serial version 1 is the older layout, which was tried first and
        // refused: what stands here is a damaged (often cut short) file of
        // that layout, not one of a newer version.
        if (version == 1) {
            log.add(2, "Loading error - File is probably corrupted (an older layout that does "
                       "not read)");
            reportCorrupted(tr(kDamagedText));
            return false;
        }
        if (version > kFileVersion) {
            log.add(2, "Loading error - Serialize version unknown: %i.  This is %i.", version,
                    kFileVersion);
            report(tr(kUnableTitle),
                   tr("The assignment you are trying to open was saved with a newer version of "
                      "our software.  Please update your software and try again.  (Error D2-%1 "
                      "<-- %2)")
                       .arg(kFileVersion)
                       .arg(version));
            return false;
        }
        quint32 count = 0;
        ar >> count;
        // The header holds the checksum at least, in every version; the
        // file's own version, checked above, is not newer than this one.
        if (count < 2) {
            log.add(2, "Loading error - Illegal number of header bytes (%u)", count);
            reportCorrupted(tr(kDamagedText));
            return false;
        }
        if (count > kMaxHeaderCount || qint64(count) - 2 > ar.bytesLeft())
            MArchiveBadLength().raise();
        quint16 checksum = 0;
        ar >> checksum;
        char skipped[256];
        for (quint32 left = count - 2; left > 0;) {
            const int chunk = int(qMin<quint32>(left, sizeof skipped));
            if (ar.Read(skipped, chunk) != chunk)
                ar.throwEndOfData();
            left -= quint32(chunk);
        }
        readByteArray(ar, body);
        if (qChecksum(body.constData(), uint(body.size())) != checksum) {
            log.add(2, "Loading error - File is probably corrupted (wrong checksum)");
            reportCorrupted(tr(kDamagedText));
            return false;
        }
    } catch (const MException& e) {
        // The framing ends early or declares more than the file holds.
        log.add(2, "Loading error - File is probably corrupted (%s)", e.what());
        reportCorrupted(tr(kDamagedText));
        return false;
    }
    return readCompressedBody(body, true);
}

bool MDocument::readCompressedBody(const QByteArray& bytes, bool showMessages)
{
    QByteArray body;
    if (!bodyCompression::inflate(bytes, body, kMaxBodyLength)) {
        applicationLog().add(2, "Loading error - The body does not inflate to its length");
        if (showMessages)
            reportCorrupted(tr(kDamagedText));
        return false;
    }
    return readBody(body, showMessages);
}

bool MDocument::readBody(const QByteArray& bodyBytes, bool showMessages)
{
    QByteArray bytes(bodyBytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CArchive ar(&buffer, CArchive::load);
    MLogFile& log = applicationLog();

    MHeading heading;
    std::unique_ptr<CObList> sets;
    PageSettings page{m_startNum,       m_pageSize,        m_orientation,
                      m_desiredMargins, m_answersRevealed, m_numColumns};
    try {
        qint32 version = 0;
        ar >> version;
        if (version > kBodyVersion) {
            if (showMessages)
                report(tr(kUnableTitle),
                       tr("The assignment you are trying to open was saved with a newer version "
                          "of our software.  Please update your software and try again.  (%1 "
                          "loading %2)")
                           .arg(kBodyVersion)
                           .arg(version));
            return false;
        }
        if (version < 1)
            MArchiveBadValue().raise();
        heading.Serialize(ar);
        MSerializeHelper helper;
        if (!helper.load(ar))
            MArchiveBadValue().raise();
        sets.reset(castOwnedObject<CObList>(helper.getObject("GenericList", true)));
        if (sets) {
            try {
                checkListElementsAre<MReadOnlyGenerator>(*sets);
            } catch (...) {
                sets.reset();
                throw;
            }
        }
        CString unused;
        helper.getString("ProductName", unused);
        helper.getString("ProductVersion", unused);
        helper.getString("SaveTime", unused);
        helper.getInt("StartNum", page.startNum);
        helper.getInt("PageSize", page.pageSize);
        helper.getInt("Orientation", page.orientation);
        helper.getRect("DesiredMargins", page.margins);
        helper.getInt("AnswersRevealed", page.answersRevealed);
        helper.getInt("NumColumns", page.numColumns);
        const bool valid = page.startNum >= 0 && page.startNum <= MGenerator::kMaxStartNum &&
                           knownPageSize(page.pageSize) &&
                           (page.orientation == 0 || page.orientation == 1) &&
                           marginsAllowed(page.pageSize, page.orientation, page.margins) &&
                           (page.numColumns == 1 || page.numColumns == 2);
        if (!valid) {
            if (sets)
                sets->deleteAll();
            MArchiveBadValue().raise();
        }
    } catch (const MLoadingFutureVersionException& e) {
        log.add(3, "Loading EXCEPTION: %s", e.what());
        // A record newer than this program is a newer program's only when
        // the body says a newer program saved it; in a body of this version
        // or an older one it is damage (a count changed, say, so that other
        // bytes were read as a record's version).
        const MVersion saved = statedProductVersion(bodyBytes);
        if (saved > appContext().programInfo().version()) {
            if (showMessages)
                report(tr(kUnableTitle), tr(kNewerText));
        } else {
            log.add(2, "Loading error - File is probably corrupted (a record newer than the "
                       "program that saved it)");
            if (showMessages)
                reportCorrupted(tr(kDamagedText));
        }
        return false;
    } catch (const MException& e) {
        log.add(3, "Loading EXCEPTION: %s", e.what());
        if (showMessages)
            reportCorrupted(tr(kDamagedText));
        return false;
    }

    // Only a body that read whole, with its values in range, reaches the
    // document.
    m_startNum = page.startNum;
    m_pageSize = page.pageSize;
    updatePhysicalSize();
    m_orientation = page.orientation;
    m_desiredMargins = page.margins;
    m_answersRevealed = page.answersRevealed;
    m_numColumns = page.numColumns;
    m_heading = heading;
    if (sets) {
        m_sets.AddTail(sets.get());
        sets->RemoveAll();
    }
    restoreReadOnlySets();
    publishLayout();
    if (hasReadOnlySets() && appContext().preferences().showReadOnlyNotice)
        appContext().reporter().readOnlyNotice();
    return true;
}

bool MDocument::saveToFile(const QString& path, QString* errorText)
{
    MSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    m_storeFailure.clear();
    bool ok = false;
    {
        CArchive ar(&file, CArchive::store);
        ok = Serialize(ar);
        ar.Close();
    }
    if (ok && file.commit())
        return true;
    // Either way the previous file is as it was.
    const QString cause = ok ? file.errorString() : m_storeFailure;
    file.cancel();
    m_storeFailure.clear();
    applicationLog().add(2, "Saving failed - %s",
                         cause.isEmpty() ? "the document could not be stored"
                                         : cause.toUtf8().constData());
    if (errorText)
        *errorText = cause.isEmpty() ? tr("The assignment could not be written.")
                                     : tr("The assignment could not be written: %1").arg(cause);
    return false;
}

bool MDocument::saveToDevice(QIODevice* device)
{
    device->close();
    if (!device->open(QIODevice::ReadWrite))
        return false;
    bool ok = false;
    {
        CArchive ar(device, CArchive::store);
        ok = Serialize(ar);
        ar.Close();
    }
    // A file keeps the last writes in its buffer until it is flushed.
    if (auto* file = qobject_cast<QFileDevice*>(device))
        ok = ok && file->flush() && file->error() == QFileDevice::NoError;
    m_storeFailure.clear();
    device->close();
    return ok;
}

bool MDocument::loadFromDevice(QIODevice* device)
{
    device->close();
    if (!device->open(QIODevice::ReadOnly))
        return false;
    MDocument loaded;
    loaded.reset();
    bool ok = false;
    {
        CArchive ar(device, CArchive::load);
        ok = loaded.Serialize(ar);
        ar.Close();
    }
    device->close();
    if (ok)
        takeContentFrom(loaded);
    return ok;
}

bool MDocument::loadFromFile(const QString& path)
{
    QFile file(path);
    return loadFromDevice(&file);
}

QByteArray MDocument::toByteArray()
{
    m_compact = true;
    const QByteArray bytes = fileBytes();
    m_compact = false;
    return bytes;
}

QByteArray MDocument::fileBytes()
{
    QBuffer buffer;
    if (!saveToDevice(&buffer))
        return QByteArray();
    return buffer.data();
}
