/*
 * Owns an ordered list of MMathObject items, each one copied in or adopted and then deleted by the
 * list, plus a layout cache keyed by the current notation that edits invalidate. Copying and
 * append duplicate the items, while moving transfers the pointers. The getters for a single
 * expression, equation or other kind answer only when the list holds one item. Serialize counts
 * the text bytes of its items through thread-local counters: each list totals its own items,
 * refuses a total above kMaxMarkupLength, then adds that total to the list it lies in. Drawing,
 * markup and the style setters walk the items in order.
 */
#include "Common/containers/MMathList.h"

#include "Common/MMathObject.h"
#include "Common/RecordSchema.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MEquation.h"
#include "Common/relations/MInequality.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/TwipsPainter.h"

#include <QImage>
#include <QPainter>

#include <memory>

M_IMPLEMENT_SERIAL(MMathList, CObject, 1)

namespace {

constexpr qint32 kMathListSchema = 1;

MMathObject* itemAt(POSITION position)
{
    // Items are stored as CObject pointers but always added as MMathObject, so the cast back
    // holds.
    return static_cast<MMathObject*>(static_cast<CObject*>(position->data));
}

// Measures through draw() with measureOnly set, on the given painter or on
// the thread's measuring painter.
template <class Drawable> MExtent measureOn(const Drawable& object, QPainter* painter)
{
    // The origin is a local, so measuring moves no position of the caller.
    CPoint origin(0, 0);
    if (painter) {
        return object.draw(painter, origin, true);
    }
    const MMeasuringPainter measuring;
    return object.draw(measuring.get(), origin, true);
}

// The bytes of text read so far into the list being read on this thread:
// its items' plain and styled text and, through the lines of its vertical
// lists (lists read inside it), theirs. Each list adds its total to the one
// it is read in, so every byte is counted once per list it lies in.
thread_local qint64* t_readText = nullptr;
// The same count while a list is written: what reading would refuse is
// never saved.
thread_local qint64* t_writtenText = nullptr;
// While set, the length checks on writing are skipped here and in MFancyText::Serialize.
thread_local bool t_uncheckedWriting = false;

} // namespace

MMathList::UncheckedWritingForTest::UncheckedWritingForTest()
{
    t_uncheckedWriting = true;
}

MMathList::UncheckedWritingForTest::~UncheckedWritingForTest()
{
    t_uncheckedWriting = false;
}

bool MMathList::UncheckedWritingForTest::active()
{
    return t_uncheckedWriting;
}

// Hides the enclosing list's counters. The caller then points them at its own total, so lists
// nested in its items add to that total; the destructor restores the outer counters for the caller
// to add to.
MMathList::SeparateTexts::SeparateTexts() : m_outer(t_readText), m_outerWritten(t_writtenText)
{
    t_readText = nullptr;
    t_writtenText = nullptr;
}

MMathList::SeparateTexts::~SeparateTexts()
{
    t_readText = m_outer;
    t_writtenText = m_outerWritten;
}

MMathList::MMathList() = default;

MMathList::MMathList(const MMathObject& item)
{
    add(item);
}

// The new list starts empty, so append copies every item and also takes other's cached layout.
MMathList::MMathList(const MMathList& other) : CObject(other), MPrintable(other)
{
    append(other);
}

// The new list starts empty, so the clear() inside the move assignment frees nothing.
MMathList::MMathList(MMathList&& other)
{
    *this = std::move(other);
}

MMathList::~MMathList()
{
    clear();
}

MMathList& MMathList::operator=(const MMathList& other)
{
    if (this != &other) {
        clear();
        append(other);
    }
    return *this;
}

MMathList& MMathList::operator=(MMathList&& other)
{
    if (this == &other) {
        return *this;
    }
    clear();
    // Item pointers move one by one from other's head to this list's tail, keeping their order
    // without copying. other ends empty, with its layout invalidated.
    while (!other.m_items.IsEmpty()) {
        m_items.AddTail(other.m_items.RemoveHead());
    }
    m_layout = other.m_layout;
    other.m_layout.invalidate();
    return *this;
}

void MMathList::add(const MMathObject& item)
{
    // Stores a fresh copy; the caller keeps ownership of item.
    adopt(new MMathObject(item));
}

void MMathList::adopt(MMathObject* item)
{
    // A null item adds nothing, so the count stays the same.
    if (!item) {
        return;
    }
    m_items.AddTail(static_cast<CObject*>(item));
    m_layout.invalidate();
}

void MMathList::append(const MMathList& other)
{
    const bool wasEmpty = m_items.IsEmpty();
    // Copies first: other may be this list.
    QList<MMathObject*> copies;
    for (POSITION pos = other.m_items.GetHeadPosition(); pos; pos = pos->next) {
        copies.append(new MMathObject(*itemAt(pos)));
    }
    for (MMathObject* copy : copies) {
        m_items.AddTail(static_cast<CObject*>(copy));
    }
    m_layout.invalidate();
    // The cache is taken from other only when this list was empty, because only then do both lists
    // hold the same items.
    if (wasEmpty) {
        m_layout = other.m_layout;
    }
}

void MMathList::setText(const CString& text)
{
    clear();
    adopt(new MMathObject(text));
}

int MMathList::removeAt(int index)
{
    // Returns how many items were removed: 1, or 0 for a negative index or one at or past the end.
    if (index < 0) {
        return 0;
    }
    POSITION position = m_items.FindIndex(index);
    if (!position) {
        return 0;
    }
    MMathObject* item = itemAt(position);
    m_items.RemoveAt(position);
    delete item;
    m_layout.invalidate();
    return 1;
}

void MMathList::clear()
{
    while (!m_items.IsEmpty()) {
        delete static_cast<MMathObject*>(static_cast<CObject*>(m_items.RemoveHead()));
    }
    m_layout.invalidate();
}

MMathObject* MMathList::getAt(int index) const
{
    if (index < 0) {
        return nullptr;
    }
    // FindIndex walks the list from its head, so the cost grows with the index.
    POSITION position = m_items.FindIndex(index);
    return position ? itemAt(position) : nullptr;
}

MExpression* MMathList::getExpression() const
{
    // Only a list of exactly one item answers, with that item's own accessor result; an empty list
    // or a list of two or more gives null.
    return getCount() == 1 ? getAt(0)->expression() : nullptr;
}

MEquation* MMathList::getEquation() const
{
    return getCount() == 1 ? getAt(0)->equation() : nullptr;
}

MInequality* MMathList::getInequality() const
{
    return getCount() == 1 ? getAt(0)->inequality() : nullptr;
}

MCompoundInequality* MMathList::getCompoundInequality() const
{
    return getCount() == 1 ? getAt(0)->compoundInequality() : nullptr;
}

MApproximation* MMathList::getApproximation() const
{
    return getCount() == 1 ? getAt(0)->approximation() : nullptr;
}

bool MMathList::operator==(const MMathList& other) const
{
    return samePartsAs(other);
}

CString MMathList::plainText() const
{
    CString text;
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        // The items' texts are joined with no separator.
        text += itemAt(pos)->plainText();
    }
    return text;
}

MExtent MMathList::measure(QPainter* painter) const
{
    return measureOn(*this, painter);
}

MExtent MMathList::measure(const MPrintable& object, QPainter* painter)
{
    return measureOn(object, painter);
}

void MMathList::invalidateLayout(bool deep)
{
    m_layout.invalidate();
    // A shallow call drops only this list's cache; a deep call also has each item drop its own.
    if (!deep) {
        return;
    }
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        itemAt(pos)->invalidateLayout();
    }
}

void MMathList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kMathListSchema;
        const MArchiveDepthGuard depth(ar);
        qint64 textBytes = 0;
        {
            // While the items write, lists inside them, such as the lines of a vertical list, add
            // to textBytes through t_writtenText.
            const SeparateTexts outer;
            t_writtenText = &textBytes;
            ar.WriteCount(quint32(m_items.GetCount()));
            for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
                ar.WriteObject(itemAt(pos));
                // The item's own text is added here; any nested list has already added its total
                // during WriteObject.
                textBytes += itemAt(pos)->textLength();
            }
        }
        // The check comes after the whole list is written, before its total is passed up. With a
        // limit of 1000, items of 600 and 500 bytes would each pass alone, yet this list would
        // fail.
        if (textBytes > kMaxMarkupLength && !t_uncheckedWriting) {
            MArchiveTextTooLongToSave().raise();
        }
        // The restored outer counter gets this total, so a 300-byte line counts once in its
        // vertical list and again in the list that holds that one.
        if (t_writtenText) {
            *t_writtenText += textBytes;
        }
        return;
    }
    readRecordSchema(ar, kMathListSchema);
    // Read aside: a damaged record leaves this list as it was, and what was
    // read so far is freed with the loose list.
    MMathList loaded;
    qint64 textBytes = 0;
    {
        const SeparateTexts outer;
        t_readText = &textBytes;
        MArchiveDepthGuard depth;
        const quint32 count = ar.ReadCount();
        // Every item takes at least its two-byte tag.
        ar.checkLength(count, 2);
        for (quint32 i = 0; i < count; ++i) {
            // Only math objects may stand here, each owned by this list alone.
            MMathObject* item = readObjectOf<MMathObject>(ar);
            // adopt skips a null item, so loaded may end up with fewer items than count.
            loaded.adopt(item);
            if (item) {
                textBytes += item->textLength();
            }
        }
    }
    // A question, choice or label is typed as one markup text: its texts
    // together, its lines' included, are no longer than that markup may be.
    if (textBytes > kMaxMarkupLength) {
        // Raised before this list changes; loaded frees what was read when it goes out of scope.
        MArchiveTextTooLong().raise();
    }
    // This is the counter SeparateTexts restored, so the total reaches the enclosing list being
    // read.
    if (t_readText) {
        *t_readText += textBytes;
    }
    *this = std::move(loaded);
}

MExtent MMathList::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    const MNotationScope notation;
    const MNotationKey key = MNotationKey::current();
    MExtent cached;
    // A measure whose notation key is already cached returns the stored extent without touching
    // the items.
    const bool known = m_layout.find(key, cached);
    if (measureOnly && known) {
        return cached;
    }
    MExtent extent;
    // Painting always walks the items and moves position, even when the extent is cached.
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        extent += itemAt(pos)->draw(painter, position, measureOnly);
    }
    // On a cache hit the cached extent wins; the freshly summed one is stored only for a new key.
    if (known) {
        return cached;
    }
    m_layout.store(key, extent);
    return extent;
}

bool MMathList::hasMarkupText(int format) const
{
    // Every item must have markup text; an empty list has it.
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        if (!itemAt(pos)->hasMarkupText(format)) {
            return false;
        }
    }
    return true;
}

CString MMathList::markupText(int format) const
{
    // Only a single item gives markup; an empty list or one with several items gives an empty
    // text.
    return getCount() == 1 ? getAt(0)->markupText(format) : CString();
}

CString MMathList::mathJaxText(int mode) const
{
    CString text;
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        text += itemAt(pos)->mathJaxText(mode);
    }
    return text;
}

QList<const MPrintable*> MMathList::children() const
{
    QList<const MPrintable*> list;
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        // The items' children are flattened into one list in item order.
        list.append(itemAt(pos)->children());
    }
    return list;
}

void MMathList::setFontSize(int size)
{
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        itemAt(pos)->setFontSize(size);
    }
    m_layout.invalidate();
}

void MMathList::setTextColor(int colour)
{
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        itemAt(pos)->setTextColor(colour);
    }
}

void MMathList::setFontWeight(int weight)
{
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        itemAt(pos)->setFontWeight(weight);
    }
    m_layout.invalidate();
}

void MMathList::setItalic(bool italic)
{
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        itemAt(pos)->setItalic(italic ? 1 : 0);
    }
    m_layout.invalidate();
}

void MMathList::setUnderline(bool underline)
{
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        itemAt(pos)->setUnderline(underline ? 1 : 0);
    }
}

void MMathList::resetStyles()
{
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        MMathObject* item = itemAt(pos);
        // Each item gets size 0, colour 0, weight 400 and italic and underline off, followed by
        // one layout invalidation.
        item->setFontSize(0);
        item->setTextColor(0);
        item->setFontWeight(400);
        item->setItalic(0);
        item->setUnderline(0);
    }
    m_layout.invalidate();
}

void MMathList::markAsAnswer()
{
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        itemAt(pos)->setAnswerMode();
    }
}

bool MMathList::isMarkupEditable(bool allowVerticalList) const
{
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        const MMathObject* item = itemAt(pos);
        // The markup writes lines only for a list that is nothing but its
        // lines.
        if (item->verticalList() && (!allowVerticalList || getCount() > 1)) {
            return false;
        }
        // One item that is not editable makes the whole list not editable; an empty list is
        // editable.
        if (!item->isEditable()) {
            return false;
        }
    }
    return true;
}

void MMathList::simplify(int mode, MSimplifyOptions* options)
{
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        MMathObject* item = itemAt(pos);
        // Only expressions, equations and inequalities are simplified, other kinds are left as
        // they are, and the layout is dropped in every case.
        if (MExpression* expression = item->expression()) {
            expression->simplifyWith(mode, options);
        } else if (MEquation* equation = item->equation()) {
            equation->simplify(mode, options);
        } else if (MInequality* inequality = item->inequality()) {
            inequality->simplify(mode, options);
        }
    }
    m_layout.invalidate();
}

CString MMathList::toMarkup() const
{
    CString text;
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        const CString part = itemAt(pos)->toMarkup();
        // Backslashes that end the text so far meet the next part's
        // backslashes before a bracket (a tag, or an escaped bracket): that
        // run is read as halved, so these are written twice over.
        int lead = 0;
        while (lead < part.GetLength() && part.GetAt(lead) == '\\') {
            ++lead;
        }
        if (lead < part.GetLength() && part.GetAt(lead) == '[') {
            // Text ending in one backslash, before a part that starts with '[', gets a second
            // backslash, so the run of two reads back as the one.
            int trailing = 0;
            while (trailing < text.GetLength() &&
                   text.GetAt(text.GetLength() - 1 - trailing) == '\\') {
                ++trailing;
            }
            for (int k = 0; k < trailing; ++k) {
                text += '\\';
            }
        }
        text += part;
    }
    return text;
}

CArchive& archiveMathList(CArchive& ar, MMathList& list)
{
    // The list writes or reads itself, and ar is returned so that archive calls can chain.
    list.Serialize(ar);
    return ar;
}
