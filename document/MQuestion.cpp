/*
 * A worksheet question: its number, answer format, choice count and letters, prompt, flags,
 * signature, modification status and last placement. Each setter that can change the drawn result
 * clears m_layoutValid, so the next print measures again. Copies keep the target's page, or page 0
 * when newly built, and carry the cached size only while it is valid. Serialize writes a fixed
 * field order followed by a keyed list; on reading it fills locals, checks them and only then
 * assigns, so a value rejected by the checks leaves the question unchanged. tightBounds and the
 * preview functions render the question to images, the latter on clones so that the question
 * itself is untouched.
 */
#include "document/MQuestion.h"

#include "Common/RecordSchema.h"
#include "object/ArchiveHelpers.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "object/MSerializeHelper.h"
#include "util/core/DeviceMapping.h"
#include "util/core/ImageMargins.h"
#include "util/core/Random.h"
#include "util/core/Saturating.h"
#include "util/core/ScratchPainter.h"
#include "util/core/TwipsPainter.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

#include <cstring>
#include <memory>

namespace {

// Written first on storing; reading accepts lower schemas and gives the fields they lack defaults.
constexpr qint32 kQuestionSchema = 4;
// Images larger than this (pixels per side) are not made.
constexpr int kMaxImageSide = 16384;

bool validFormat(int format)
{
    return format == MQuestion::kMultipleChoice || format == MQuestion::kFreeResponse ||
           format == MQuestion::kFormatNotSet;
}

// Raises MArchiveBadValue, which stops the read before any field is assigned.
void requireValue(bool ok)
{
    if (!ok)
        MArchiveBadValue().raise();
}

} // namespace

MQuestion::MQuestion() = default;

// The copy starts with page 0, so it counts as never placed until laid out itself.
MQuestion::MQuestion(const MQuestion& other) : CObject(other), MPrintable(other)
{
    copyFields(other);
    m_placement.page = 0;
}

// Takes the other question's fields but keeps the page this object was last placed on.
MQuestion& MQuestion::operator=(const MQuestion& other)
{
    if (this != &other) {
        const int page = m_placement.page;
        copyFields(other);
        m_placement.page = page;
    }
    return *this;
}

MQuestion::~MQuestion() = default;

// The placement is copied field by field so that the page is never copied; width and height travel
// only with a valid layout, otherwise zeroed, so a stale cached size is never carried over.
void MQuestion::copyFields(const MQuestion& other)
{
    m_spaceTrailing = other.m_spaceTrailing;
    m_number = other.m_number;
    m_numbered = other.m_numbered;
    m_answerFormat = other.m_answerFormat;
    m_numChoices = other.m_numChoices;
    m_maxChoices = other.m_maxChoices;
    m_choiceIsNoneOfThese = other.m_choiceIsNoneOfThese;
    m_allowChoiceIsNoneOfThese = other.m_allowChoiceIsNoneOfThese;
    // Five raw bytes with no terminator assumed; the same holds everywhere the letters are copied.
    std::memcpy(m_choiceLetters, other.m_choiceLetters, sizeof m_choiceLetters);
    m_prompt = other.m_prompt;
    m_answersShown = other.m_answersShown;
    m_showPrompt = other.m_showPrompt;
    m_layoutValid = other.m_layoutValid;
    m_placement.x = other.m_placement.x;
    m_placement.y = other.m_placement.y;
    if (other.m_layoutValid) {
        m_placement.width = other.m_placement.width;
        m_placement.height = other.m_placement.height;
    } else {
        m_placement.width = 0;
        m_placement.height = 0;
    }
    m_modificationStatus = other.m_modificationStatus;
    m_lastModifiedDateTime = other.m_lastModifiedDateTime;
    std::memcpy(m_signature, other.m_signature, sizeof m_signature);
}

// Schema 4: schema, trailing space, number, format, shown choices, the five
// letters, prompt, answers flag, prompt flag, the seven signature ints,
// maxChoices (schema >= 2), numbered (>= 3), then a keyed list (>= 4) with
// "choiceIsNoneOfThese", "lastModifiedDateTime", "allowChoiceIsNoneOfThese"
// and "modificationStatus". The layout cache and placement are not stored.
void MQuestion::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kQuestionSchema << m_spaceTrailing << m_number << m_answerFormat << m_numChoices;
        // Each letter is written as a single signed byte and read back the same way.
        for (char letter : m_choiceLetters)
            ar << qint8(letter);
        ar << m_prompt << m_answersShown << m_showPrompt;
        for (qint32 v : m_signature)
            ar << v;
        // These follow the signature in the same order in which reading checks schema >= 2 and >=
        // 3.
        ar << m_maxChoices << m_numbered;
        // The keyed list lets a reader skip keys it lacks, and keys can be added without shifting
        // the fixed fields.
        MSerializeHelper helper;
        helper.addInt("choiceIsNoneOfThese", m_choiceIsNoneOfThese);
        helper.addDateTime("lastModifiedDateTime", m_lastModifiedDateTime);
        helper.addInt("allowChoiceIsNoneOfThese", m_allowChoiceIsNoneOfThese);
        helper.addInt("modificationStatus", m_modificationStatus);
        helper.store(ar);
        return;
    }

    const qint32 schema = readRecordSchema(ar, kQuestionSchema);
    // A schema of 0 or below is rejected outright.
    requireValue(schema >= 1);
    MQuestion& q = *this;
    qint32 spaceTrailing = 0;
    qint32 number = 0;
    qint32 format = 0;
    qint32 numChoices = 0;
    // Locals hold everything read, so nothing is assigned until every check has passed.
    char letters[5];
    CString prompt;
    qint32 answersShown = 0;
    qint32 showPrompt = 0;
    qint32 signature[7];
    ar >> spaceTrailing >> number >> format >> numChoices;
    for (char& letter : letters) {
        qint8 c = 0;
        ar >> c;
        letter = char(c);
    }
    ar >> prompt >> answersShown >> showPrompt;
    for (qint32& v : signature)
        ar >> v;
    // Schema 1 gets five possible choices and numbering on.
    qint32 maxChoices = 5;
    qint32 numbered = 1;
    if (schema >= 2)
        ar >> maxChoices;
    if (schema >= 3)
        ar >> numbered;
    // Below schema 4: -1 (outside the choice indexes 0..4), a null time, the none-of-these choice
    // allowed, and status undetermined.
    qint32 noneOfThese = -1;
    QDateTime lastModified;
    qint32 allowNoneOfThese = 1;
    qint32 status = kUndetermined;
    if (schema >= 4) {
        // A key that is missing leaves its field as it was.
        noneOfThese = m_choiceIsNoneOfThese;
        lastModified = m_lastModifiedDateTime;
        allowNoneOfThese = m_allowChoiceIsNoneOfThese;
        MSerializeHelper helper;
        helper.load(ar);
        helper.getInt("choiceIsNoneOfThese", noneOfThese);
        helper.getDateTime("lastModifiedDateTime", lastModified);
        helper.getInt("allowChoiceIsNoneOfThese", allowNoneOfThese);
        qint32 stored = kUndetermined;
        helper.getInt("modificationStatus", stored);
        // Traced: a stored 0 means changed by the teacher; otherwise a non-null time also means
        // changed; otherwise a stored 1 means generated and anything else is undetermined. A
        // stored 1 together with a time therefore gives changed by the teacher.
        if (stored == 0)
            status = kChangedByTeacher;
        else if (!lastModified.isNull())
            status = kChangedByTeacher;
        else
            status = stored == 1 ? kGenerated : kUndetermined;
    }

    requireValue(spaceTrailing >= 0 && spaceTrailing <= kMaxSpaceTrailing);
    requireValue(validFormat(format));
    requireValue(maxChoices >= 2 && maxChoices <= 5);
    // Together with the line above this keeps 2 <= numChoices <= maxChoices <= 5.
    requireValue(numChoices >= 2 && numChoices <= maxChoices);
    // -1 or a choice index 0..4; it is not checked against numChoices.
    requireValue(noneOfThese >= -1 && noneOfThese <= 4);
    // Prompts are the generators' own short texts.
    checkStoredText(prompt, kMaxStoredNameLength);

    q.m_spaceTrailing = spaceTrailing;
    q.m_number = number;
    q.m_answerFormat = format;
    q.m_numChoices = numChoices;
    std::memcpy(q.m_choiceLetters, letters, sizeof letters);
    q.m_prompt = prompt;
    // Flags stored as ints: any value but 0 is set.
    q.m_answersShown = answersShown != 0 ? 1 : 0;
    q.m_showPrompt = showPrompt != 0 ? 1 : 0;
    std::memcpy(q.m_signature, signature, sizeof signature);
    q.m_maxChoices = maxChoices;
    q.m_numbered = numbered != 0 ? 1 : 0;
    q.m_choiceIsNoneOfThese = noneOfThese;
    q.m_lastModifiedDateTime = lastModified;
    q.m_allowChoiceIsNoneOfThese = allowNoneOfThese != 0 ? 1 : 0;
    q.m_modificationStatus = status;
    // The layout cache is not stored, so a read question is always measured again.
    q.m_layoutValid = 0;
}

// A count outside 2..5 is refused; within that range it is clipped to maxChoices: with a maximum
// of 3, setNumChoices(5) stores 3 and returns true.
bool MQuestion::setNumChoices(int count)
{
    if (count < 2 || count > 5)
        return false;
    m_numChoices = qMin(count, int(m_maxChoices));
    m_layoutValid = 0;
    return true;
}

// Only the maximum changes; numChoices and the layout cache are left as they are.
bool MQuestion::setMaxChoices(int count)
{
    if (count < 2 || count > 5)
        return false;
    m_maxChoices = count;
    return true;
}

void MQuestion::invalidateLayout()
{
    m_layoutValid = 0;
}

// The base question reports no node type, graphic or markup text.
bool MQuestion::containsNodeType(int) const
{
    return false;
}

bool MQuestion::containsGraphic() const
{
    return false;
}

MExtent MQuestion::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    // Printing fills the layout cache, which is not part of the question's
    // value.
    CPoint topLeft = position;
    // print gets a copy of the position, so the caller's point is not moved.
    const CSize size =
        const_cast<MQuestion*>(this)->print(painter, &topLeft, measureOnly, false, false);
    return MExtent(size.cx, size.cy, size.cy);
}

bool MQuestion::hasMarkupText(int) const
{
    return false;
}

// No range check here, unlike reading, which accepts 0..kMaxSpaceTrailing.
void MQuestion::setSpaceTrailing(int space)
{
    m_spaceTrailing = space;
    m_layoutValid = 0;
}

void MQuestion::adjustSpaceTrailing(int delta)
{
    // Saturating add, then floored at 0: a space of 100 with delta -250 gives 0.
    m_spaceTrailing = qMax(0, saturatingAdd(m_spaceTrailing, delta));
    m_layoutValid = 0;
}

bool MQuestion::setNumber(int number)
{
    // Numbers start at 1; setting the same number leaves the layout valid.
    if (number <= 0)
        return false;
    if (number != m_number) {
        m_number = number;
        m_layoutValid = 0;
    }
    return true;
}

void MQuestion::setNumbered(bool numbered)
{
    const qint32 value = numbered ? 1 : 0;
    if (value != m_numbered) {
        m_numbered = value;
        m_layoutValid = 0;
    }
}

bool MQuestion::setAnswerFormat(int format)
{
    if (!validFormat(format))
        return false;
    if (format != m_answerFormat) {
        m_answerFormat = format;
        m_layoutValid = 0;
    }
    return true;
}

void MQuestion::choiceLetters(char out[5]) const
{
    std::memcpy(out, m_choiceLetters, sizeof m_choiceLetters);
}

void MQuestion::setChoiceLetters(const char letters[5])
{
    if (std::memcmp(letters, m_choiceLetters, sizeof m_choiceLetters) != 0) {
        std::memcpy(m_choiceLetters, letters, sizeof m_choiceLetters);
        m_layoutValid = 0;
    }
}

char MQuestion::choiceLetter(int index) const
{
    // An index outside 0..4 gives '?'.
    return index >= 0 && index < 5 ? m_choiceLetters[index] : '?';
}

void MQuestion::setPrompt(const char* prompt)
{
    m_prompt = prompt;
    m_layoutValid = 0;
}

void MQuestion::setShowPrompt(bool show)
{
    m_showPrompt = show ? 1 : 0;
    m_layoutValid = 0;
}

void MQuestion::setAnswersShown(bool shown)
{
    const qint32 value = shown ? 1 : 0;
    if (value != m_answersShown) {
        m_answersShown = value;
        m_layoutValid = 0;
    }
}

// The time also sets the status; a non-null time makes reading give kChangedByTeacher again.
void MQuestion::setLastModified(const QDateTime& time)
{
    m_lastModifiedDateTime = time;
    m_modificationStatus = kChangedByTeacher;
}

// sameSignature compares all seven values byte for byte, the kind included.
void MQuestion::setSignature(int kind, int v1, int v2, int v3, int v4, int v5, int v6)
{
    const qint32 values[7] = {kind, v1, v2, v3, v4, v5, v6};
    std::memcpy(m_signature, values, sizeof values);
}

bool MQuestion::sameSignature(const MQuestion& other) const
{
    return std::memcmp(m_signature, other.m_signature, sizeof m_signature) == 0;
}

void MQuestion::pickNoneOfTheseChoice()
{
    // Draws a random index 0..numChoices-1 only when allowed and maxChoices exceeds 2; otherwise
    // the current value stays.
    if (m_allowChoiceIsNoneOfThese && m_maxChoices > 2)
        m_choiceIsNoneOfThese = randomInt(0, m_numChoices - 1);
}

// Uses the last placement, edges included, on the same page only.
bool MQuestion::hitTest(int page, const CPoint& point, CRect* rect) const
{
    if (!m_placement.contains(page, point))
        return false;
    if (rect)
        *rect = m_placement.toRect();
    return true;
}

// Finds the inked area in device pixels at scalePercent, relative to where the question is drawn.
// Question and answer are measured on a scratch painter and their sizes summed so the image covers
// both; the question alone is then drawn on a white image padded by margin, and the white border
// is trimmed. At 100% a 400 x 300 measurement gives a 500 x 400 image.
CRect MQuestion::tightBounds(int scalePercent, bool standalone)
{
    if (scalePercent <= 0)
        return CRect();
    const double scale = scalePercent / 100.0;
    CSize device;
    {
        ScratchPainter scratch(scale);
        CPoint origin(0, 0);
        const CSize question = print(scratch.painter(), &origin, true, true, standalone);
        origin = CPoint(0, 0);
        const CSize answer = printAnswer(scratch.painter(), &origin, true);
        device =
            CSize(saturatingAdd(question.cx, answer.cx), saturatingAdd(question.cy, answer.cy));
        logicalToDeviceSize(scratch.painter(), device);
    }
    // Half of scalePercent in pixels: 100 gives 50, 150 gives 75.
    const int margin = scalePercent * 50 / 100;
    const qint64 width = qint64(device.cx) + 2 * margin;
    const qint64 height = qint64(device.cy) + 2 * margin;
    // 64-bit sums keep huge sizes from wrapping before this limit check; an empty or oversized
    // image returns an empty rectangle.
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide)
        return CRect();
    QImage image = ScratchPainter::newImage(int(width), int(height));
    image.fill(0xFFFFFFFF);
    CSize drawn;
    {
        QPainter painter(&image);
        setupTwipsPainter(&painter, 0, scale);
        CPoint topLeft(margin, margin);
        deviceToLogicalPoint(&painter, topLeft);
        drawn = print(&painter, &topLeft, false, true, standalone);
        logicalToDeviceSize(&painter, drawn);
    }
    int blankTop = 0;
    int blankBottom = 0;
    int blankLeft = 0;
    int blankRight = 0;
    findImageMargins(image, blankTop, blankBottom, blankLeft, blankRight, 0xFFFFFFFFu);
    // Shifted back by the margin, so a blank left strip of 60 with margin 50 gives left 10.
    CRect r(blankLeft - margin, blankTop - margin, image.width() - blankRight - margin,
            image.height() - blankBottom - margin);
    // When the drawn height reaches the found height, the bottom is extended to top + drawn height
    // + 1.
    if (drawn.cy >= r.bottom - r.top + 1)
        r.bottom = r.top + drawn.cy + 1;
    return r;
}

MQuestion* MQuestion::cloneQuestion() const
{
    // The caller owns the returned question, as previewImages does with unique_ptr.
    return static_cast<MQuestion*>(cloneViaArchive(this));
}

QStringList MQuestion::previewOptionRows() const
{
    // No rows here, so the preview dialog leaves out its extra row.
    return QStringList();
}

QList<QImage> MQuestion::previewImages() const
{
    QList<QImage> images;
    // Images come out in the order free response hidden, free response shown, multiple choice
    // hidden, multiple choice shown, which is the order of places in showPreviewDialog.
    const int formats[2] = {kFreeResponse, kMultipleChoice};
    for (int format : formats) {
        for (bool shown : {false, true}) {
            // Each combination is set on a fresh clone, so this question's format and flags are
            // never changed.
            std::unique_ptr<MQuestion> copy(cloneQuestion());
            copy->setAnswerFormat(format);
            copy->setAnswersShown(shown);
            images.append(copy->renderTrimmedImage(100, 20, 20, 20, 20, 0, 10));
        }
    }
    return images;
}

void MQuestion::showPreviewDialog()
{
    const QList<QImage> images = previewImages();
    const QStringList options = previewOptionRows();
    QDialog dialog;
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* grid = new QGridLayout(&dialog);
    auto line = [&dialog](QFrame::Shape shape) {
        auto* frame = new QFrame(&dialog);
        frame->setFrameShape(shape);
        frame->setFrameShadow(QFrame::Sunken);
        return frame;
    };
    // Headings sit in row 0 over image columns 2 and 4, and format labels in column 0 of rows 2
    // and 4.
    grid->addWidget(new QLabel(QObject::tr("Ans Hidden"), &dialog), 0, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(QObject::tr("Ans Revealed"), &dialog), 0, 4, Qt::AlignCenter);
    grid->addWidget(new QLabel(QObject::tr("Free Response"), &dialog), 2, 0);
    grid->addWidget(new QLabel(QObject::tr("Multiple Choice"), &dialog), 4, 0);
    const bool extended = !options.isEmpty();
    // The vertical lines reach row 5 only when option rows exist; the option rows start at row 6.
    const int columnSpan = extended ? 6 : 5;
    grid->addWidget(line(QFrame::HLine), 1, 0, 1, 5);
    grid->addWidget(line(QFrame::HLine), 3, 0, 1, 5);
    if (extended)
        grid->addWidget(line(QFrame::HLine), 5, 0, 1, 5);
    grid->addWidget(line(QFrame::VLine), 0, 1, columnSpan, 1);
    grid->addWidget(line(QFrame::VLine), 0, 3, columnSpan, 1);
    // Grid cells (row, column) for the four images, in previewImages order.
    const int places[4][2] = {{2, 2}, {2, 4}, {4, 2}, {4, 4}};
    for (int i = 0; i < images.size() && i < 4; ++i) {
        auto* label = new QLabel(&dialog);
        label->setPixmap(QPixmap::fromImage(images.at(i)));
        grid->addWidget(label, places[i][0], places[i][1], Qt::AlignTop | Qt::AlignLeft);
    }
    for (int i = 0; i < options.size(); ++i)
        grid->addWidget(new QLabel(options.at(i), &dialog), 6 + i, 0, 1, 5);
    // Runs modally; the labels and lines are children of the dialog and go with it.
    dialog.exec();
}
