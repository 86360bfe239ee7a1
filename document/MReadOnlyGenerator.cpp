/*
 * Implements the read-only question set: alongside the base set's fields and question copies, it
 * keeps the origin program's name, the origin class and description, the online-service settings,
 * and the origin set's own archive record in a QBuffer. copyOrigin fills these from a live set,
 * either by copying another read-only set's fields or by writing the set, without its questions,
 * into the buffer after a leading qint32 1. The makeReadOnlyCopy variants run copyFrom, then
 * copyOrigin, and optionally shareQuestionsOf. convertBack reads that buffer to rebuild the set in
 * its own class and hands this set's questions to it. m_sharedQuestions counts borrowed questions
 * at the head of the list.
 */
#include "document/MReadOnlyGenerator.h"

#include "Common/RecordSchema.h"
#include "document/MAppContext.h"
#include "document/MExpQuestion.h"
#include "document/ProgramInfo.h"
#include "document/widgets/MReadOnlyGeneratorDlg.h"
#include "object/ArchiveHelpers.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "object/MLogFile.h"
#include "object/MSerializeHelper.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>

#include <memory>

M_IMPLEMENT_SERIAL(MReadOnlyGenerator, CObject, 1)

namespace {

// Written right after the base record; reading passes it to readRecordSchema.
constexpr qint32 kReadOnlyVersion = 1;
// The one foreign origin class that convertBack accepts; it is compared case-insensitively.
const char* const kCustomQuestionClass = "MCustomQuestionGenerator";

bool isOwnProduct(const CString& name)
{
    return name.CompareNoCase(appContext().programInfo().displayName()) == 0;
}

} // namespace

MReadOnlyGenerator::MReadOnlyGenerator() = default;

// The loop relies on shared questions being the first m_sharedQuestions entries, since
// shareQuestionsOf clears the list before adding them. Questions added later at the tail stay
// owned and are left for the base to delete.
MReadOnlyGenerator::~MReadOnlyGenerator()
{
    // The shared questions are their set's: let go of them, undeleted,
    // before the base deletes what is left.
    for (; m_sharedQuestions > 0; --m_sharedQuestions)
        m_questions.RemoveHead();
    delete m_originalOptions;
}

QString MReadOnlyGenerator::abbreviationFor(const CString& productName)
{
    const ProgramInfo& program = appContext().programInfo();
    if (isOwnProduct(productName)) {
        // The context is built from the display name and the source text is the short name. A
        // matching translation supplies the abbreviation; without one, translate returns the short
        // name itself.
        const QByteArray context = "Abbreviation for " + QByteArray(program.displayName());
        return QCoreApplication::translate(context.constData(), program.shortName().constData());
    }
    return QStringLiteral("Unknown");
}

void MReadOnlyGenerator::Serialize(CArchive& ar)
{
    MGenerator::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kReadOnlyVersion;
        MSerializeHelper helper;
        helper.addInt("ProblemType", m_problemType);
        helper.addString("ImportedFrom", m_importedFrom);
        helper.addString("OriginalDescription", m_originalDescription);
        helper.addString("OriginalClass", m_originalClass);
        helper.addBuffer("OriginalSettingsForCorvel", m_settingsForService);
        if (m_originalOptions)
            helper.addBuffer("OriginalOptions", m_originalOptions, true);
        helper.store(ar);
        return;
    }
    // Reads the version written at kReadOnlyVersion.
    readRecordSchema(ar, kReadOnlyVersion);
    MSerializeHelper helper;
    helper.load(ar);
    // The values go to locals and are assigned to members only after the text checks below.
    qint32 problemType = 0;
    CString importedFrom;
    CString originalDescription;
    CString originalClass;
    QByteArray settings;
    helper.getInt("ProblemType", problemType);
    helper.getString("ImportedFrom", importedFrom);
    helper.getString("OriginalDescription", originalDescription);
    helper.getString("OriginalClass", originalClass);
    helper.getBuffer("OriginalSettingsForCorvel", settings, true);
    // The unique_ptr frees the read buffer if anything throws before it is released into
    // m_originalOptions.
    std::unique_ptr<QBuffer> options(helper.getBuffer("OriginalOptions", true));
    // Names and a description that programs write by themselves.
    for (const CString* text : {&importedFrom, &originalDescription, &originalClass})
        checkStoredText(*text, kMaxStoredNameLength);

    m_problemType = problemType;
    m_importedFrom = importedFrom;
    m_originalDescription = originalDescription;
    m_originalClass = originalClass;
    m_settingsForService = settings;
    delete m_originalOptions;
    m_originalOptions = options.release();
    // What the set list shows stays a description that reads back.
    CString shown =
        CString("[") + CString(abbreviationFor(m_importedFrom)) + "] " + m_originalDescription;
    // The length is in bytes. When the cut lands on a UTF-8 continuation byte (10xxxxxx), the loop
    // steps back to the start of that character: with a limit of 10 and a two-byte character at
    // bytes 9 and 10, length becomes 9 and the whole character is dropped.
    int length = qMin(shown.GetLength(), kMaxDescriptionLength);
    while (length < shown.GetLength() && (uchar(shown.GetAt(length)) & 0xC0) == 0x80)
        --length; // not inside a character
    setDescription(shown.Left(length));
}

void MReadOnlyGenerator::setAnswerFormat(int format)
{
    // kFormatNotSet and kFormatMixed are ignored, so the problem type is always one of the two
    // formats.
    if (format != MQuestion::kMultipleChoice && format != MQuestion::kFreeResponse)
        return;
    MGenerator::setAnswerFormat(format);
    // 1 means multiple choice and 0 means free response; makeQuestion maps it back.
    m_problemType = format != MQuestion::kFreeResponse ? 1 : 0;
}

// Every argument is ignored.
int MReadOnlyGenerator::editOptions(bool, int, int, CString)
{
    if (MQueryOptions* notice = ensureOptions())
        notice->exec();
    return 0;
}

MQueryOptions* MReadOnlyGenerator::createOptions()
{
    return new MReadOnlyGeneratorDlg(nullptr);
}

MQuestion* MReadOnlyGenerator::makeQuestion()
{
    auto* q = new MExpQuestion();
    q->setAnswerFormat(m_problemType == 1 ? MQuestion::kMultipleChoice : MQuestion::kFreeResponse);
    // New questions follow whether the set currently reveals its answers.
    q->setAnswersShown(answersRevealed());
    return q;
}

QByteArray MReadOnlyGenerator::optionBytes()
{
    // Without service settings, the hash gives two sets holding the same origin record the same
    // bytes.
    if (!m_settingsForService.isEmpty())
        return m_settingsForService;
    if (m_originalOptions)
        return QCryptographicHash::hash(m_originalOptions->data(), QCryptographicHash::Sha256);
    return QByteArray();
}

CString MReadOnlyGenerator::description() const
{
    return m_originalDescription;
}

CString MReadOnlyGenerator::sourceProductCode() const
{
    if (m_importedFrom.IsEmpty())
        return CString("?");
    if (isOwnProduct(m_importedFrom))
        return CString("TR");
    return m_importedFrom.Left(16);
}

CString MReadOnlyGenerator::className() const
{
    // With an origin class "X" and no service settings, this returns "RO-X".
    if (!m_settingsForService.isEmpty())
        return m_originalClass;
    return CString("RO-") + m_originalClass;
}

QByteArray MReadOnlyGenerator::originalOptions() const
{
    return m_originalOptions ? m_originalOptions->data() : QByteArray();
}

void MReadOnlyGenerator::setOriginalOptions(const QByteArray& bytes)
{
    // The buffer is opened ReadWrite so that convertBack can seek in it and read it.
    delete m_originalOptions;
    m_originalOptions = new QBuffer();
    m_originalOptions->setData(bytes);
    m_originalOptions->open(QIODevice::ReadWrite);
}

void MReadOnlyGenerator::copyOrigin(MGenerator& set)
{
    // From another read-only set, the origin is copied as it stands, with the buffer deep-copied
    // through copyBuffer.
    if (auto* readOnly = dynamic_cast<MReadOnlyGenerator*>(&set)) {
        m_problemType = readOnly->m_problemType;
        m_importedFrom = readOnly->m_importedFrom;
        m_originalDescription = readOnly->m_originalDescription;
        m_originalClass = readOnly->m_originalClass;
        m_settingsForService = readOnly->m_settingsForService;
        delete m_originalOptions;
        m_originalOptions =
            readOnly->m_originalOptions ? copyBuffer(readOnly->m_originalOptions) : nullptr;
        return;
    }
    const MQuestion* first = set.questionAt(0);
    // A set with no questions counts as free response (0).
    m_problemType = first && first->answerFormat() != MQuestion::kFreeResponse ? 1 : 0;
    m_importedFrom = appContext().programInfo().displayName();
    m_originalDescription = set.descriptionField();
    m_settingsForService = set.optionBytes();
    m_originalClass = set.GetRuntimeClass()->getClassName();
    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::ReadWrite);
    // withoutQuestions keeps the questions out of the record. The leading 1 is the marker that
    // convertBack checks before reading the object.
    set.withoutQuestions([&] {
        CArchive ar(buffer.get(), CArchive::store);
        ar << qint32(1);
        ar.WriteObject(&set);
        ar.Close();
    });
    // The old buffer is replaced only after writing finishes; if WriteObject throws, the
    // unique_ptr frees the new buffer and the old one stays.
    delete m_originalOptions;
    m_originalOptions = buffer.release();
}

MReadOnlyGenerator* MGenerator::makeReadOnlyCopy()
{
    auto copy = std::make_unique<MReadOnlyGenerator>();
    // copyFrom runs first so that copyOrigin's origin fields are the ones left in place.
    copy->copyFrom(*this);
    copy->copyOrigin(*this);
    return copy.release();
}

MReadOnlyGenerator* MGenerator::makeReadOnlyCopySharingQuestions()
{
    auto copy = std::make_unique<MReadOnlyGenerator>();
    // The questions are hidden during copyFrom, so none are copied; shareQuestionsOf then adds the
    // originals.
    withoutQuestions([&] { copy->copyFrom(*this); });
    copy->copyOrigin(*this);
    copy->shareQuestionsOf(*this);
    return copy.release();
}

MReadOnlyGenerator* MGenerator::makeReadOnlyCopyWithoutQuestions()
{
    auto copy = std::make_unique<MReadOnlyGenerator>();
    // Same as the sharing variant, except that no questions are added at all.
    withoutQuestions([&] { copy->copyFrom(*this); });
    copy->copyOrigin(*this);
    return copy.release();
}

void MReadOnlyGenerator::shareQuestionsOf(MGenerator& set)
{
    // copyFrom copies each MExpQuestion as an MExpQuestion: a question of a
    // class derived from it would be written as its base, so such a set is
    // copied as before.
    for (POSITION pos = set.m_questions.GetHeadPosition(); pos; pos = pos->next) {
        auto* question = dynamic_cast<MExpQuestion*>(static_cast<MQuestion*>(pos->data));
        // A single question whose class is derived from MExpQuestion makes the whole set fall back
        // to a full copy.
        if (question && question->GetRuntimeClass() != MExpQuestion::runtimeClass()) {
            copyFrom(set);
            return;
        }
    }
    // Clearing first puts the shared questions at the head, which the destructor expects. For
    // example, three MExpQuestions leave m_sharedQuestions at 3, and the destructor removes three
    // heads. Questions that are not MExpQuestion are not shared.
    deleteAllQuestions();
    for (POSITION pos = set.m_questions.GetHeadPosition(); pos; pos = pos->next) {
        if (auto* question = dynamic_cast<MExpQuestion*>(static_cast<MQuestion*>(pos->data))) {
            m_questions.AddTail(question);
            ++m_sharedQuestions;
        }
    }
}

MGenerator* MReadOnlyGenerator::convertBack()
{
    if (!m_originalOptions)
        return nullptr;
    if (!isOwnProduct(m_importedFrom) && m_originalClass.CompareNoCase(kCustomQuestionClass) != 0)
        return nullptr;
    // The buffer's position may be at its end, for instance after copyOrigin wrote it, so it is
    // rewound before reading.
    if (!m_originalOptions->isOpen())
        m_originalOptions->open(QIODevice::ReadWrite);
    m_originalOptions->seek(0);
    MLogFile& log = applicationLog();
    std::unique_ptr<CObject> object;
    try {
        CArchive ar(m_originalOptions, CArchive::load);
        qint32 one = 0;
        ar >> one;
        if (one != 1)
            return nullptr;
        object.reset(ar.readObjectChecked(nullptr, true));
        ar.Close();
    } catch (const MArchiveException& e) {
        log.add(1,
                "Exception while trying to convert a read-only generator back to its original "
                "form: '%s'",
                e.what());
        return nullptr;
    } catch (const MLoadingFutureVersionException& e) {
        log.add(1,
                "Loading future version exception while trying to convert a read-only generator "
                "back to its original form: '%s'",
                e.what());
        return nullptr;
    }
    if (!object)
        return nullptr;
    auto* rebuilt = dynamic_cast<MGenerator*>(object.get());
    // Rejects records that are not sets, nested read-only sets, and records whose class name
    // differs from the stored one (this comparison is exact, unlike the check before).
    if (!rebuilt || dynamic_cast<MReadOnlyGenerator*>(rebuilt) ||
        rebuilt->GetRuntimeClass()->getClassName() != m_originalClass) {
        log.add(1,
                "A read-only question set of class '%s' holds a record of class '%s'; it "
                "stays read-only",
                escapedForLog(m_originalClass).constData(),
                object->GetRuntimeClass()->getClassName().constData());
        return nullptr;
    }
    // The caller owns the rebuilt set from here on; on every earlier return, the unique_ptr
    // deleted the object.
    object.release();
    rebuilt->deleteAllQuestions();
    CObList questions;
    // This set's questions move to the local list and then to the rebuilt set. RemoveAll empties
    // the local list so that the rebuilt set alone holds them.
    takeQuestions(questions);
    rebuilt->m_questions.AddTail(&questions);
    questions.RemoveAll();
    rebuilt->setAnswersRevealed(answersRevealed());
    return rebuilt;
}
