// The line operations, word wrapping, ink measurement and solution-set
// display of MMathList.

#include "Common/containers/MMathList.h"

#include "Common/MMathObject.h"
#include "Common/containers/MVerticalList.h"
#include "Common/containers/WrapCounters.h"
#include "Common/expression/MExpression.h"
#include "Common/relations/MSolutionSet.h"
#include "object/CArchive.h"
#include "object/CGeometry.h"
#include "object/MException.h"
#include "util/core/ImageMargins.h"
#include "util/core/InkCache.h"
#include "util/core/Scanning.h"
#include "util/core/TwipsPainter.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <memory>
#include <optional>

namespace {

// The ink image has one pixel per layout unit. A list too large for a
// sensible image (a damaged document can carry absurd sizes) is not painted:
// its measured box stands for its ink.
constexpr qint64 kMaxInkImageSide = 30000;
// Both limits apply: a 6000 by 7000 image has each side under kMaxInkImageSide, yet its 42,000,000
// pixels exceed this cap, so it is not painted.
constexpr qint64 kMaxInkImagePixels = 40000000;

// Each thread has its own counters; wrapCounters() hands out this thread's, and
// resetWrapCounters() replaces them with default-constructed ones.
thread_local WrapCounters t_wrapCounters;

// True only for a piece whose text is exactly "\n"; a piece with no text is never a line feed.
// wrapToWidth ends a line at such a piece and drops it.
bool isLineFeedPiece(const MMathObject& piece)
{
    const CString* text = piece.text();
    return text && *text == "\n";
}

} // namespace

WrapCounters& wrapCounters()
{
    return t_wrapCounters;
}

void resetWrapCounters()
{
    t_wrapCounters = WrapCounters();
}

MMathList* MMathList::line(int n)
{
    if (n < 0) {
        n = 0;
    }
    if (m_items.IsEmpty()) {
        adopt(new MMathObject(new MVerticalList()));
    } else if (getCount() != 1 || !getAt(0)->verticalList()) {
        // The items are placed into the stack's first line before clear() empties this list; in
        // the other order that line would be empty.
        auto stack = std::make_unique<MVerticalList>();
        stack->addLine(*this);
        clear();
        adopt(new MMathObject(stack.release()));
    }
    return getAt(0)->verticalList()->lineAt(n, true);
}

int MMathList::lineCount() const
{
    if (m_items.IsEmpty()) {
        return 0;
    }
    if (getCount() == 1) {
        if (const MVerticalList* stack = getAt(0)->verticalList()) {
            return stack->getCount();
        }
    }
    return 1;
}

void MMathList::addToLine(int n, const MMathObject& item)
{
    line(n)->add(item);
}

void MMathList::appendToLine(int n, const MMathList& list)
{
    // line(n) may restructure this very list, wrapping and clearing its items, so appending the
    // list to itself first takes a copy of it.
    if (&list == this) {
        const MMathList copy(list);
        line(n)->append(copy);
        return;
    }
    line(n)->append(list);
}

void MMathList::appendLine(const MMathList& list)
{
    appendToLine(lineCount(), list);
}

void MMathList::appendToLastLine(const MMathList& list)
{
    const int count = lineCount();
    appendToLine(count > 0 ? count - 1 : 0, list);
}

// Everything that affects the ink is written to one buffer. The size is checked after each item,
// so a huge list stops early. A failed write, or a key over inkcache::kMaxKeyBytes, gives the
// empty key.
QByteArray MMathList::inkKey(int grid) const
{
    const MNotationKey notation = MNotationKey::current();
    // Pens of vector arrows and of figures in the list scale with it.
    const double thickness = MNotationSettings::lineThickness();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    try {
        // Storing changes nothing, so a list shared by threads that draw it
        // may be keyed on each of them at once.
        CArchive ar(&buffer, CArchive::store);
        ar << qint32(grid) << qint32(notation.greatIntStyle)
           << qint8(notation.combinatoricsFunctionForm ? 1 : 0)
           << qint8(notation.vectorArrowStyle ? 1 : 0) << qint8(notation.unicodeSymbols ? 1 : 0)
           << thickness;
        ar.WriteCount(quint32(m_items.GetCount()));
        for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
            ar.WriteObject(static_cast<const CObject*>(pos->data));
            if (buffer.size() > inkcache::kMaxKeyBytes)
                return QByteArray();
        }
        ar.Close();
    } catch (const MException&) {
        return QByteArray();
    }
    return buffer.size() > inkcache::kMaxKeyBytes ? QByteArray() : buffer.data();
}

void MMathList::findInkMargins(MExtent& measured, int& top, int& bottom, int& left,
                               int& right) const
{
    // The key and the painting read one notation. The line thickness is not
    // pinned: a box painted while it changed is not kept.
    const MNotationScope notation;
    const double thickness = MNotationSettings::lineThickness();
    const QByteArray key = inkKey(1);
    MInkBox box;
    if (inkcache::find(key, box)) {
        measured = box.extent;
        top = box.top;
        bottom = box.bottom;
        left = box.left;
        right = box.right;
        return;
    }
    paintInkMargins(measured, top, bottom, left, right);
    // The key recorded the thickness read before painting. If it changed meanwhile, the result
    // still goes to the caller but is not stored under that key.
    if (MNotationSettings::lineThickness() != thickness)
        return;
    box.extent = measured;
    box.top = top;
    box.bottom = bottom;
    box.left = left;
    box.right = right;
    inkcache::store(key, box);
}

void MMathList::paintInkMargins(MExtent& measured, int& top, int& bottom, int& left,
                                int& right) const
{
    // The image is the measured box plus a 50-unit margin on each side. For example, a box 200
    // wide and 80 high gives a 300 by 180 image. Too large or unallocatable images report every
    // margin as 50, which makes the ink equal the measured box.
    measured = measure();
    const qint64 width = qint64(qMax(0, measured.width())) + 100;
    const qint64 height = qint64(qMax(0, measured.height())) + 100;
    if (width > kMaxInkImageSide || height > kMaxInkImageSide ||
        width * height > kMaxInkImagePixels) {
        top = bottom = left = right = 50;
        return;
    }
    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull()) {
        top = bottom = left = right = 50;
        return;
    }
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        setupTwipsPainter(&painter, 0, 1.0);
        const QRect viewport = painter.viewport();
        // The negative window height makes y grow upward. With the origin at (50, -ascent - 50),
        // the top of the measured box lies 50 pixels below the image's top edge.
        painter.setWindow(0, 0, viewport.width(), -viewport.height());
        CPoint at(50, -measured.ascent() - 50);
        draw(&painter, at, false);
    }
    findImageMargins(image, top, bottom, left, right, QColor(Qt::white).rgb());
}

MExtent MMathList::inkExtent() const
{
    MExtent extent;
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    findInkMargins(extent, top, bottom, left, right);
    // With all four margins at 50 (ink filling the box exactly, or an unpainted image), all three
    // grow arguments are 0 and the measured extent comes back unchanged. With right = 60, the ink
    // ends 10 units short and the first argument is -10.
    extent.grow(50 - right, 100 - top - bottom, 50 - bottom);
    return extent;
}

CRect MMathList::inkRect(double scale) const
{
    // The window set for the ink image replaces the scale's, so the
    // rectangle is the same at every scale.
    Q_UNUSED(scale);
    MExtent extent;
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    findInkMargins(extent, top, bottom, left, right);
    // With all margins 50 this is (0, ascent, width, -descent), the measured box itself.
    return CRect(left - 50, extent.ascent() + 50 - top, extent.width() + 50 - right,
                 bottom - extent.descent() - 50);
}

// The items are first split at line feeds into pieces. Lines are then filled left to right. A text
// that needs no break stays a plain list; otherwise the list becomes one vertical list of the
// lines.
void MMathList::wrapToWidth(int width, QPainter* painter)
{
    if (m_items.IsEmpty()) {
        return;
    }
    MMathList pieces;
    for (POSITION pos = m_items.GetHeadPosition(); pos; pos = pos->next) {
        static_cast<MMathObject*>(static_cast<CObject*>(pos->data))->splitAtNewlines(pieces);
    }
    // Only empty texts: nothing to break, and no piece to start a line with.
    if (pieces.m_items.IsEmpty()) {
        return;
    }
    std::optional<MMeasuringPainter> measuring;
    if (!painter) {
        measuring.emplace();
        painter = measuring->get();
    }
    // The piece being laid out and the byte its unplaced text starts at: a
    // long text is cut line by line where it lies, never copied whole again.
    std::unique_ptr<MMathObject> pending;
    int pendingFrom = 0;
    auto takePending = [&]() -> MMathObject* {
        // If nothing of the piece has been placed yet, it is handed over whole. Otherwise
        // textFrom(pendingFrom) supplies the object for the rest, and the partly used original is
        // deleted.
        MMathObject* whole = pendingFrom == 0 ? pending.release() : pending->textFrom(pendingFrom);
        pending.reset();
        pendingFrom = 0;
        return whole;
    };
    auto stack = std::make_unique<MVerticalList>();
    bool completedAny = false;
    MMathList current;
    for (;;) {
        current.clear();
        int remaining = width;
        bool lineEmpty = true;
        bool ended = false;
        do {
            if (!pending) {
                // The pieces are this wrap's own: each is taken, not copied.
                pending.reset(
                    static_cast<MMathObject*>(static_cast<CObject*>(pieces.m_items.RemoveHead())));
                pendingFrom = 0;
            }
            if (pendingFrom == 0 && isLineFeedPiece(*pending)) {
                pending.reset();
                ended = true;
                break;
            }
            const int pieceWidth = pending->widthBelow(remaining, painter, pendingFrom);
            // A piece is placed whole only when strictly narrower than the room left; a piece
            // exactly as wide goes through takeLine.
            if (pieceWidth < remaining) {
                remaining -= pieceWidth;
                current.adopt(takePending());
                lineEmpty = false;
                continue;
            }
            MMathObject* head = nullptr;
            // takeLine cuts the part that fits. When nothing fits on a still-empty line, the whole
            // piece takes that line alone, so each pass places something. On a line already
            // holding items, the piece waits for the next line.
            if (pending->takeLine(pendingFrom, remaining, head, lineEmpty)) {
                current.adopt(head);
                if (pendingFrom >= pending->textLength()) {
                    pending.reset();
                    pendingFrom = 0;
                }
                lineEmpty = false;
            } else if (lineEmpty) {
                current.adopt(takePending());
            }
            ended = true;
        } while (remaining > 0 && !ended && (pending || !pieces.m_items.IsEmpty()));

        const bool leftOver = pending || !pieces.m_items.IsEmpty();
        // The first line is held back until a second is known to follow. Text that fits on one
        // line therefore ends with completedAny false and is appended as a plain list.
        if (leftOver || completedAny) {
            if (current.getCount() == 0) {
                // Two line feeds in a row would give an empty line; a single space keeps every
                // stored line non-empty.
                current.add(MMathObject(" "));
            }
            stack->addLine(std::move(current));
            completedAny = true;
        }
        if (!leftOver) {
            break;
        }
    }
    clear();
    if (completedAny) {
        adopt(new MMathObject(stack.release()));
    } else {
        append(current);
    }
    // The append of current may take over current's cached extent, which was measured unwrapped;
    // it is dropped here.
    m_layout.invalidate();
}

// Examples: values 1, 2, 3 with style 2 give "1, 2, 3", because " and " is used only for exactly
// two values. An AllRealsExcept set of 1 and 2 with style 2 gives "All reals except 1 and 2". With
// style 3, the "All reals except:" header takes its own first line.
MMathList MMathList::formatSolutionSet(const MSolutionSet& set, int style)
{
    MMathList result;
    const int count = set.getCount();
    const int kind = set.getKind();
    if (kind == MSolutionSet::Listed && count == 0) {
        result.add(MMathObject(capitalizeFirst(set.emptyText())));
        return result;
    }
    if (kind == MSolutionSet::AllReals) {
        result.add(MMathObject("All real numbers"));
        return result;
    }
    auto value = [&set](int i) {
        MExpression v;
        set.getSolution(i, v);
        return MMathObject(v, 1);
    };
    if (style == 3) {
        auto stack = std::make_unique<MVerticalList>();
        if (kind == MSolutionSet::AllRealsExcept) {
            stack->addLine(MMathObject("All reals except:"));
        }
        for (int i = 0; i < count; ++i) {
            stack->addLine(value(i));
        }
        result.adopt(new MMathObject(stack.release()));
        return result;
    }
    if (kind == MSolutionSet::AllRealsExcept) {
        result.add(MMathObject("All reals except "));
    }
    if (style == 2 && count == 2) {
        result.add(value(0));
        result.add(MMathObject(" and "));
        result.add(value(1));
        return result;
    }
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            result.add(MMathObject(", "));
        }
        result.add(value(i));
    }
    return result;
}
