/*
 * Reads a worksheet stored in either older layout and writes the second one. load peeks at the
 * first 16 bytes to choose readFirstLayout or readSecondLayout. Each reader checks the heading
 * texts before handing the question sets to the document's list through takeSets, which also sets
 * firstNumber. After a read, load records whether the first set reveals answers and turns the
 * read-only copies that store writes back into full sets where it can. Each step writes a log
 * line: level 0 for a memory buffer, 1 for a file.
 */
#include "document/MMFCDocument.h"

#include "document/MAppContext.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MHeading.h"
#include "document/MPreferences.h"
#include "document/MReadOnlyGenerator.h"
#include "document/ProgramInfo.h"
#include "object/ArchiveHelpers.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "object/MLogFile.h"
#include "object/MSerializeHelper.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileDevice>
#include <QtEndian>

#include <memory>

M_IMPLEMENT_SERIAL(MMFCDocument, CObject, 1)

namespace {

// The titles and texts passed to warn are looked up as keys in the "MFC Document" translation
// context.
QString tr(const char* source)
{
    return QCoreApplication::translate("MFC Document", source);
}

// A quiet load, such as the first try on every file, only logs its failure; otherwise the
// translated title and text go to the reporter.
void warn(bool silent, const char* title, const char* text)
{
    if (!silent)
        appContext().reporter().warning(tr(title), tr(text));
}

// The sets of a list read from a file: every element must be a question
// set.
void checkSets(CObList& list)
{
    checkListElementsAre<MGenerator>(list);
}

} // namespace

// The page size is the physical size less the preference margins: with the default 12240 by 15840
// page and 720 on every side it is 10800 by 14400. A first-layout file lacks the labels and the
// additional flag, so these keep the preference values set here.
MMFCDocument::MMFCDocument()
{
    const MPreferences& p = appContext().preferences();
    desiredMargins = p.margins;
    pageSize = CSize(physicalPageSize.cx - desiredMargins.left - desiredMargins.right,
                     physicalPageSize.cy - desiredMargins.top - desiredMargins.bottom);
    subtitle = p.subtitle;
    title = p.title;
    nameLabel = p.nameLineLabel;
    dateLabel = p.dateLineLabel;
    periodLabel = p.periodLineLabel;
    additionalLabel = p.additionalLineLabel;
    includeNameLine = p.nameLine;
    includeDateLine = p.dateLine;
    includePeriodLine = p.periodLine;
    includeAdditionalField = p.additionalLine;
    includeVersion = p.versionLine;
}

MMFCDocument::~MMFCDocument()
{
    // Each set is taken out of the list before it is deleted, so the list never holds a pointer to
    // a deleted set.
    while (!sets.IsEmpty())
        delete static_cast<MGenerator*>(sets.RemoveHead());
}

bool MMFCDocument::loadOrStore(CArchive& ar, bool silent, bool noReadOnlyNotice)
{
    return ar.IsStoring() ? store(ar) : load(ar, silent, noReadOnlyNotice);
}

// Moves ownership: the pointers are appended to sets and then removed from list, so the caller's
// later cleanup of list cannot delete them. firstNumber comes from the head of sets; with no sets
// it keeps its value.
void MMFCDocument::takeSets(CObList& list)
{
    sets.AddTail(&list);
    list.RemoveAll();
    if (!sets.IsEmpty())
        firstNumber = static_cast<MGenerator*>(sets.GetHead())->startNum();
}

bool MMFCDocument::load(CArchive& ar, bool silent, bool noReadOnlyNotice)
{
    MLogFile& log = applicationLog();
    QIODevice* device = ar.device();
    if (!device) {
        log.add(3, "Loading - ERROR: pFile == NULL");
        return false;
    }
    // A QBuffer is a memory load, logged at level 0; any other device is logged at level 1. The
    // name stays empty for a device that is not a QFileDevice, and an empty name later suppresses
    // the read-only notice.
    const bool memory = qobject_cast<QBuffer*>(device) != nullptr;
    const char* source = memory ? "memory" : "file";
    const int level = memory ? 0 : 1;
    log.add(level, "Loading from %s - Begin", source);
    const qint64 position = device->pos();
    const qint64 size = device->size();
    const auto* file = qobject_cast<QFileDevice*>(device);
    const CString fileName = file ? CString(file->fileName()) : CString();
    log.add(level, "Loading from %s - Info {%llu, %llu, '%s'}", source,
            static_cast<unsigned long long>(position), static_cast<unsigned long long>(size),
            escapedForLog(fileName).constData());

    bool secondLayout = false;
    // The magic check needs more than 16 bytes after the current position; a shorter stream is
    // tried as the first layout. peek does not move the position, so the chosen reader starts at
    // the same bytes.
    if (size - position > 16) {
        log.add(0, "Loading from %s - Reading flags", source);
        const QByteArray flags = device->peek(16);
        if (flags.size() == 16) {
            const qint32 magics[4] = {MDocument::kMagic1, MDocument::kMagic2, MDocument::kMagic3,
                                      MDocument::kMagic4};
            secondLayout = true;
            // Each of the four 32-bit words is compared, read little-endian, with its magic
            // number; one mismatch means the first layout.
            for (int i = 0; i < 4; ++i)
                secondLayout = secondLayout &&
                               qFromLittleEndian<qint32>(flags.constData() + 4 * i) == magics[i];
        }
    }
    const bool read = secondLayout ? readSecondLayout(ar, source, level, silent)
                                   : readFirstLayout(ar, source, level, silent);
    if (!read)
        return false;

    // Taken from the head set before any conversion; with no sets answersRevealed keeps its
    // default of 1.
    if (const MGenerator* first =
            sets.IsEmpty() ? nullptr : static_cast<MGenerator*>(sets.GetHead()))
        answersRevealed = first->answersRevealed() ? 1 : 0;

    log.add(level, "Loading from %s - Phase 4", source);
    bool readOnlyLeft = false;
    {
        MLogIndent indent;
        // Each read-only set that converts back is replaced in place by its full set. The
        // read-only object is deleted only after SetAt, so the list never points at freed memory.
        // A set that does not convert stays read-only and triggers the notice below.
        for (POSITION pos = sets.GetHeadPosition(); pos; pos = pos->next) {
            auto* readOnly = dynamic_cast<MReadOnlyGenerator*>(static_cast<CObject*>(pos->data));
            if (!readOnly)
                continue;
            if (MGenerator* full = readOnly->convertBack()) {
                sets.SetAt(pos, full);
                delete readOnly;
            } else {
                readOnlyLeft = true;
            }
        }
    }
    log.add(level, "Loading from %s - Finished", source);
    // The notice appears only for a named file, with the preference on and the caller not
    // suppressing it, so a memory load never shows it.
    if (readOnlyLeft && !fileName.IsEmpty() && appContext().preferences().showReadOnlyNotice &&
        !noReadOnlyNotice)
        appContext().reporter().readOnlyNotice();
    return true;
}

bool MMFCDocument::readFirstLayout(CArchive& ar, const char* source, int level, bool silent)
{
    MLogFile& log = applicationLog();
    log.add(level, "Loading from %s - Using v1 logic", source);
    try {
        CObList list;
        try {
            // In this layout the sets come first, then the version. On any exception the inner
            // catch deletes the sets read so far before passing the exception on.
            list.Serialize(ar);
            checkSets(list);
            qint32 version = 0;
            ar >> version;
            // Another version is not this layout: the caller tries the
            // current one.
            if (version != 1) {
                list.deleteAll();
                return false;
            }
            // Fields are read into a scratch document and copied over only after both title texts
            // pass checkStoredText, so a damaged or cut-off stream leaves this object's settings
            // as they were. The scratch document holds no sets, so its destructor deletes none.
            MMFCDocument loaded;
            ar >> loaded.startNum >> loaded.pageSize >> loaded.physicalPageSize >>
                loaded.paperSizeCode >> loaded.orientation >> loaded.subtitle >> loaded.title >>
                loaded.docVersion >> loaded.includeNameLine >> loaded.includeDateLine >>
                loaded.includePeriodLine >> loaded.includeVersion;
            ar >> loaded.desiredMargins.left >> loaded.desiredMargins.top >>
                loaded.desiredMargins.right >> loaded.desiredMargins.bottom;
            ar >> loaded.minMargins.left >> loaded.minMargins.top >> loaded.minMargins.right >>
                loaded.minMargins.bottom;
            MHeading::checkStoredText(loaded.subtitle);
            MHeading::checkStoredText(loaded.title);
            startNum = loaded.startNum;
            pageSize = loaded.pageSize;
            physicalPageSize = loaded.physicalPageSize;
            paperSizeCode = loaded.paperSizeCode;
            orientation = loaded.orientation;
            subtitle = loaded.subtitle;
            title = loaded.title;
            docVersion = loaded.docVersion;
            includeNameLine = loaded.includeNameLine;
            includeDateLine = loaded.includeDateLine;
            includePeriodLine = loaded.includePeriodLine;
            includeVersion = loaded.includeVersion;
            desiredMargins = loaded.desiredMargins;
            minMargins = loaded.minMargins;
        } catch (...) {
            list.deleteAll();
            throw;
        }
        // Ownership passes only after every field was read and checked.
        takeSets(list);
    } catch (const MArchiveException& e) {
        log.add(3, "Loading from %s v1 - EXCEPTION: %s", source, e.what());
        warn(silent, "Unexpected Error",
             "Sorry, we were unable to open this assignment.\n\nIf it was created with a different "
             "program, it must be saved by\nversion 1.45 or greater of that program before it can "
             "be opened by this program.\n\nYou may also want to check this program for updates "
             "and try again.");
        return false;
    }
    return true;
}

bool MMFCDocument::readSecondLayout(CArchive& ar, const char* source, int level, bool silent)
{
    MLogFile& log = applicationLog();
    log.add(level, "Loading from %s - Using v2 logic", source);
    try {
        qint32 magic = 0;
        // load has already matched the four magic numbers; they are read here only to move past
        // them.
        for (int i = 0; i < 4; ++i)
            ar >> magic;
        qint32 version = 0;
        ar >> version;
        log.add(0, "Loading from %s - Serial version is %i", source, version);
        if (version != 1) {
            // Tried first on every file: the current layout has the same
            // magic numbers and is no failure, so a quiet try only notes it.
            if (silent) {
                log.add(level, "Loading from %s - Version %i is not an older layout", source,
                        version);
                return false;
            }
            // A loud load names the unknown version in the text, as P2-2 for version 2.
            log.add(2, "Loading from %s - Version %i is unknown. Failing.", source, version);
            appContext().reporter().warning(
                tr("Loading From a Newer Version"),
                tr("You are attempting to load an unknown version (P2-%1).\n\nThis file was "
                   "probably saved with a newer version of the software.\n\nPlease check for "
                   "updates and try to open this file again (click Help > Check for updates).")
                    .arg(version));
            return false;
        }
        MSerializeHelper helper;
        // A keyed list that fails to load counts as a damaged value and ends in the catch below.
        if (!helper.load(ar))
            MArchiveBadValue().raise();
        log.add(level, "Loading from %s - Phase 2", source);
        // The list container is held by unique_ptr, so it is freed however this block is left.
        // When checkSets rejects an element, the container is released at once and the error is
        // passed on.
        std::unique_ptr<CObList> list(
            castOwnedObject<CObList>(helper.getObject("GenericList", true)));
        if (list) {
            try {
                checkSets(*list);
            } catch (...) {
                list.reset();
                throw;
            }
        }
        log.add(level, "Loading from %s - Phase 3", source);
        // Read and not used.
        CString productName;
        CString productVersion;
        helper.getString("ProductName", productName);
        helper.getString("ProductVersion", productVersion);
        // Fields are looked up by key, so the order here need not match the order store writes
        // them in.
        helper.getInt("StartNum", startNum);
        helper.getSize("PhysicalPageSize", physicalPageSize);
        helper.getSize("PageSize", pageSize);
        // The two 16-bit fields go through a 32-bit temporary seeded with their current value,
        // then are narrowed back to 16 bits.
        qint32 code = paperSizeCode;
        helper.getInt("PaperSizeCode", code);
        paperSizeCode = qint16(code);
        qint32 orient = orientation;
        helper.getInt("Orientation", orient);
        orientation = qint16(orient);
        helper.getRect("DesiredMargins", desiredMargins);
        helper.getRect("MinMargins", minMargins);
        helper.getString("Subtitle", subtitle);
        helper.getString("Title", title);
        helper.getString("NameLabel", nameLabel);
        helper.getString("DateLabel", dateLabel);
        helper.getString("PeriodLabel", periodLabel);
        helper.getString("AdditionalLabel", additionalLabel);
        helper.getInt("DocVersion", docVersion);
        helper.getInt("IncludeNameLine", includeNameLine);
        helper.getInt("IncludeDateLine", includeDateLine);
        helper.getInt("IncludePeriodLine", includePeriodLine);
        helper.getInt("IncludeAdditionalField", includeAdditionalField);
        helper.getInt("IncludeVersion", includeVersion);
        // Unlike the first layout, the texts are checked after the fields are set. On failure the
        // sets read are deleted before the error passes on to the outer catch, which returns
        // false.
        try {
            checkStoredText(productName, kMaxStoredNameLength);
            checkStoredText(productVersion, kMaxStoredNameLength);
            for (const CString* text :
                 {&subtitle, &title, &nameLabel, &dateLabel, &periodLabel, &additionalLabel})
                MHeading::checkStoredText(*text);
        } catch (...) {
            if (list)
                list->deleteAll();
            throw;
        }
        // takeSets empties the list, so unique_ptr then frees an empty container.
        if (list)
            takeSets(*list);
    } catch (const MArchiveException& e) {
        log.add(3, "Loading from %s - EXCEPTION: %s", source, e.what());
        warn(silent, "Unexpected Error",
             "Sorry, we were unable to open this assignment.\n\nThis may be because it was "
             "created with a newer version of our software.\n\nPlease check for updates and try "
             "to open this file again.");
        return false;
    }
    return true;
}

bool MMFCDocument::store(CArchive& ar)
{
    MLogFile& log = applicationLog();
    QIODevice* device = ar.device();
    const bool memory = qobject_cast<QBuffer*>(device) != nullptr;
    // A missing device is logged as source "error"; since it is not a QBuffer, it logs at level 1.
    const char* source = device ? (memory ? "memory" : "file") : "error";
    const int level = memory ? 0 : 1;
    if (memory) {
        log.add(0, "Storing to %s - Begin", source);
    } else {
        const auto* file = qobject_cast<QFileDevice*>(device);
        log.add(1, "Storing to %s - Begin (%s)", source,
                escapedForLog(file ? CString(file->fileName()) : CString()).constData());
    }
    try {
        // These are the four magic numbers and the serial version 1 that load and readSecondLayout
        // look for, so a file written here is read back by readSecondLayout.
        ar << MDocument::kMagic1 << MDocument::kMagic2 << MDocument::kMagic3 << MDocument::kMagic4
           << qint32(1);
        log.add(level, "Storing to %s - Phase 2", source);
        MSerializeHelper helper;
        // Each set goes out as a read-only copy under "GenericList", the key readSecondLayout asks
        // for; load's last phase converts the copies back where it can.
        auto* copies = new CObList;
        helper.addObject("GenericList", copies, false, true);
        for (POSITION pos = sets.GetHeadPosition(); pos; pos = pos->next)
            copies->AddTail(static_cast<MGenerator*>(pos->data)->makeReadOnlyCopy());
        log.add(level, "Storing to %s - Phase 3", source);
        const ProgramInfo& program = appContext().programInfo();
        // readSecondLayout reads the product name and version but does not use them.
        helper.addString("ProductName", program.displayName());
        helper.addString("ProductVersion", program.version().print(2));
        // firstNumber and answersRevealed are not written; after a read, load derives them from
        // the sets.
        helper.addInt("StartNum", startNum);
        helper.addInt("DocVersion", docVersion);
        helper.addInt("IncludeNameLine", includeNameLine);
        helper.addInt("IncludeDateLine", includeDateLine);
        helper.addInt("IncludePeriodLine", includePeriodLine);
        helper.addInt("IncludeVersion", includeVersion);
        helper.addInt("IncludeAdditionalField", includeAdditionalField);
        helper.addInt("PaperSizeCode", paperSizeCode);
        helper.addInt("Orientation", orientation);
        helper.addString("Subtitle", subtitle);
        helper.addString("Title", title);
        helper.addString("NameLabel", nameLabel);
        helper.addString("DateLabel", dateLabel);
        helper.addString("PeriodLabel", periodLabel);
        helper.addString("AdditionalLabel", additionalLabel);
        helper.addSize("PageSize", pageSize);
        helper.addSize("PhysicalPageSize", physicalPageSize);
        helper.addRect("DesiredMargins", desiredMargins);
        helper.addRect("MinMargins", minMargins);
        log.add(level, "Storing to %s - Final step", source);
        {
            MLogIndent indent;
            // The helper writes the whole keyed list to the archive here, with its log lines
            // indented beneath this step.
            helper.store(ar);
        }
    } catch (const MArchiveException& e) {
        // Only archive errors are caught; a failed write is logged and returns false without a
        // message.
        log.add(3, "Storing to %s - EXCEPTION: %s", source, e.what());
        return false;
    }
    log.add(level, "Storing to %s - Finished", source);
    return true;
}
