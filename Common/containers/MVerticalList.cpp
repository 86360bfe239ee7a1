/*
 * Holds a stack of owned heap MMathLists and lays them out top to bottom, optionally framed by
 * stretched bracket glyphs chosen by m_bracketStyle. The text constructor word-wraps plain text
 * into lines of styled text; the style setters pass each change on to every line. draw measures
 * the lines with drawLines, sizes the brackets to that extent, then draws lines and brackets.
 * Serialize writes schema 3 and reads older schemas into a separate list that is moved in only
 * once reading finishes.
 */
#include "Common/containers/MVerticalList.h"

#include "Common/MMathObject.h"
#include "Common/RecordSchema.h"
#include "Common/containers/MFancyText.h"
#include "Common/containers/MMathList.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/MathFonts.h"
#include "util/core/NumericHelpers.h"
#include "util/core/Scanning.h"
#include "util/core/StretchedBrackets.h"
#include "util/core/TextRun.h"

#include <QPainter>

#include <cmath>
#include <memory>

M_IMPLEMENT_SERIAL(MVerticalList, CObject, 1)

namespace {

// Written first on store; on load, fields added by later schemas are read only when the record's
// schema reaches their level.
constexpr qint32 kVerticalListSchema = 3;

MMathList* lineOf(POSITION position)
{
    return static_cast<MMathList*>(static_cast<CObject*>(position->data));
}

// The styles listed here must match those for which bracketGlyph gives a left glyph; for example
// Parens (1) is in both lists, LeftParen (2) only in the left one.
bool hasLeftBracket(int style)
{
    switch (style) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 8:
    case 9:
    case 10:
    case 11:
        return true;
    default:
        return false;
    }
}

bool hasRightBracket(int style)
{
    switch (style) {
    case 1:
    case 3:
    case 4:
    case 6:
    case 7:
    case 9:
    case 10:
    case 11:
        return true;
    default:
        return false;
    }
}

// The glyph on one side of the style; "" when that side has none.
const char* bracketGlyph(int style, bool left)
{
    if (left) {
        switch (style) {
        case 1:
        case 2:
        case 11:
            return "(";
        case 8:
        case 9:
        case 10:
            return "[";
        case 4:
        case 5:
            return "{";
        default:
            return "";
        }
    }
    switch (style) {
    case 1:
    case 3:
    case 10:
        return ")";
    case 7:
    case 9:
    case 11:
        return "]";
    case 4:
    case 6:
        return "}";
    default:
        return "";
    }
}

// One bracket stretched around the content: parentheses and square brackets
// with the fine fit, braces 15 percent taller without it.
MExtent drawBracket(QPainter* painter, const char* glyph, CPoint& position, const MExtent& content,
                    int colour, bool measureOnly)
{
    const bool brace = glyph[0] == '{' || glyph[0] == '}';
    MExtent enclosed = content;
    if (brace) {
        // The product is taken in 64 bits before dividing, so a large height cannot overflow:
        // height 100 becomes 115, and 99 becomes 113 because the division truncates.
        enclosed.setHeight(static_cast<int>(qint64(content.height()) * 230 / 200));
    }
    if (painter) {
        // save and restore keep the pen colour change from leaking into whatever draws next; a
        // null painter skips the pen handling entirely.
        painter->save();
        if (!measureOnly) {
            QPen pen = painter->pen();
            // The colour holds red in the low byte, then green, then blue, so 255 is pure red.
            pen.setColor(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, 255));
            painter->setPen(pen);
        }
    }
    // Braces are passed false for the fine fit, so they rely on the taller extent computed above
    // instead.
    const MExtent extent =
        drawStretchedBracket(painter, defaultMathFont(), QString::fromLatin1(glyph), position,
                             enclosed, !brace, measureOnly, 0, 0.0);
    if (painter) {
        painter->restore();
    }
    return extent;
}

} // namespace

MVerticalList::MVerticalList() = default;

MVerticalList::MVerticalList(const MVerticalList& other) : CObject(other), MPrintable(other)
{
    copyFrom(other);
}

MVerticalList& MVerticalList::operator=(const MVerticalList& other)
{
    if (this != &other) {
        MVerticalList copy(other);
        clear();
        while (!copy.m_lines.IsEmpty()) {
            m_lines.AddTail(copy.m_lines.RemoveHead());
        }
        m_bracketStyle = copy.m_bracketStyle;
        m_bracketColour = copy.m_bracketColour;
        m_lineSpacing = copy.m_lineSpacing;
    }
    return *this;
}

MVerticalList::MVerticalList(const char* text, int width)
{
    CString source(text ? text : "");
    source.Replace("\r\n", "\n");
    const QFont& font = defaultMathFont();
    const int n = source.GetLength();
    // Widths are measured with no painter, as a run of the math font drawn in measure-only mode.
    auto widthOf = [&](int start, int length) {
        CPoint origin(0, 0);
        return drawTextRun(nullptr, font, source.Mid(start, length).toQString(), origin, true)
            .width();
    };
    int start = 0;
    while (start < n) {
        int length = 0;
        if (source.GetAt(start) != '\n') {
            int end = start;
            int best = 0;
            // Greedy fill: each pass extends the line by its blanks plus one more word, and keeps
            // the result while its width from start stays within width.
            while (end < n) {
                // The next word ends before a blank, a line feed or the end.
                int wordEnd = end;
                while (wordEnd < n && source.GetAt(wordEnd) == ' ') {
                    ++wordEnd;
                }
                wordEnd = findWordEnd(source, wordEnd);
                // When findWordEnd makes no progress the loop could never advance, so the line
                // closes with what fitted so far.
                if (wordEnd <= end) {
                    break;
                }
                if (widthOf(start, wordEnd - start) > width) {
                    break;
                }
                best = wordEnd - start;
                end = wordEnd;
                // A line feed right after the word ends the line even if more would fit.
                if (end < n && source.GetAt(end) == '\n') {
                    break;
                }
            }
            length = best;
            if (length == 0) {
                // Not even the first word fits: as many characters as do,
                // and at least one. A character is a whole UTF-8 sequence.
                auto nextCharacter = [&](int at) {
                    ++at;
                    // Bytes of the form 10xxxxxx continue a UTF-8 sequence, so they are skipped
                    // together with their lead byte.
                    while (at < n &&
                           (static_cast<unsigned char>(source.GetAt(at)) & 0xC0) == 0x80) {
                        ++at;
                    }
                    return at;
                };
                // The first character is always taken, so a width too small for any character
                // still advances by one character per line.
                length = nextCharacter(start) - start;
                while (start + length < n && source.GetAt(start + length) != '\n') {
                    const int longer = nextCharacter(start + length) - start;
                    if (widthOf(start, longer) > width) {
                        break;
                    }
                    length = longer;
                }
            }
        }
        CString lineText = source.Mid(start, length);
        const int next = start + length;
        // A letter directly after the cut means the cut fell inside a word, as when a long word is
        // broken across lines, so a hyphen marks it.
        if (length > 0 && next < n && isAsciiLetter(source.GetAt(next))) {
            lineText += "-";
        }
        // Only a line that starts at a line feed is empty here; for "ab\n\ncd" the lines are "ab",
        // " " and "cd".
        if (lineText.IsEmpty()) {
            lineText = " ";
        }
        addLine(MMathObject(MFancyText(lineText, font)));
        start = next;
        // The line feed that ends the line is skipped, then one blank.
        if (start < n && source.GetAt(start) == '\n') {
            ++start;
        }
        // One blank after the break is dropped, so a line wrapped between words does not begin
        // with the space that separated them.
        if (start < n && source.GetAt(start) == ' ') {
            ++start;
        }
    }
}

MVerticalList::~MVerticalList()
{
    clear();
}

void MVerticalList::clear()
{
    while (!m_lines.IsEmpty()) {
        delete static_cast<MMathList*>(static_cast<CObject*>(m_lines.RemoveHead()));
    }
}

void MVerticalList::copyFrom(const MVerticalList& other)
{
    // Appending from itself would walk a list that grows with each step, so a self copy does
    // nothing.
    if (this == &other) {
        return;
    }
    for (POSITION pos = other.m_lines.GetHeadPosition(); pos; pos = pos->next) {
        m_lines.AddTail(static_cast<CObject*>(new MMathList(*lineOf(pos))));
    }
    m_bracketStyle = other.m_bracketStyle;
    m_bracketColour = other.m_bracketColour;
    m_lineSpacing = other.m_lineSpacing;
}

void MVerticalList::addLine(const MMathList& line)
{
    m_lines.AddTail(static_cast<CObject*>(new MMathList(line)));
}

void MVerticalList::addLine(MMathList&& line)
{
    m_lines.AddTail(static_cast<CObject*>(new MMathList(std::move(line))));
}

void MVerticalList::addLine(const MMathObject& item)
{
    m_lines.AddTail(static_cast<CObject*>(new MMathList(item)));
}

void MVerticalList::addToLine(int n, const MMathObject& item)
{
    if (MMathList* target = lineAt(n, true)) {
        target->add(item);
    }
}

void MVerticalList::appendToLine(int n, const MMathList& list)
{
    if (MMathList* target = lineAt(n, true)) {
        target->append(list);
    }
}

void MVerticalList::ensureLineCount(int n)
{
    while (getCount() < n) {
        m_lines.AddTail(static_cast<CObject*>(new MMathList()));
    }
}

MMathList* MVerticalList::lineAtIndex(int n) const
{
    if (n < 0) {
        return nullptr;
    }
    POSITION position = m_lines.FindIndex(n);
    return position ? lineOf(position) : nullptr;
}

MMathList* MVerticalList::lineAt(int n, bool create) const
{
    if (n < 0) {
        return nullptr;
    }
    if (create && n >= getCount()) {
        const_cast<MVerticalList*>(this)->ensureLineCount(n + 1);
    }
    return lineAtIndex(n);
}

MMathList* MVerticalList::line(int n) const
{
    return lineAtIndex(n);
}

bool MVerticalList::getLine(int n, MMathList& out) const
{
    const MMathList* found = lineAtIndex(n);
    if (!found) {
        return false;
    }
    out = *found;
    return true;
}

bool MVerticalList::removeLine(int n)
{
    if (n < 0) {
        return false;
    }
    POSITION position = m_lines.FindIndex(n);
    if (!position) {
        return false;
    }
    MMathList* removed = lineOf(position);
    // The line is unlinked before it is deleted, so the list never holds a freed pointer.
    m_lines.RemoveAt(position);
    delete removed;
    return true;
}

bool MVerticalList::containsLine(const MMathList& list) const
{
    for (POSITION pos = m_lines.GetHeadPosition(); pos; pos = pos->next) {
        if (*lineOf(pos) == list) {
            return true;
        }
    }
    return false;
}

void MVerticalList::setFontSize(int size)
{
    for (POSITION pos = m_lines.GetHeadPosition(); pos; pos = pos->next) {
        lineOf(pos)->setFontSize(size);
    }
}

void MVerticalList::setFontWeight(int weight)
{
    for (POSITION pos = m_lines.GetHeadPosition(); pos; pos = pos->next) {
        lineOf(pos)->setFontWeight(weight);
    }
}

void MVerticalList::setItalic(int italic)
{
    for (POSITION pos = m_lines.GetHeadPosition(); pos; pos = pos->next) {
        // Any non-zero value counts as on: both 1 and 2 turn italics on.
        lineOf(pos)->setItalic(italic != 0);
    }
}

void MVerticalList::setUnderline(int underline)
{
    for (POSITION pos = m_lines.GetHeadPosition(); pos; pos = pos->next) {
        lineOf(pos)->setUnderline(underline != 0);
    }
}

void MVerticalList::setTextColor(int colour)
{
    for (POSITION pos = m_lines.GetHeadPosition(); pos; pos = pos->next) {
        lineOf(pos)->setTextColor(colour);
    }
    m_bracketColour = colour;
}

void MVerticalList::markAsAnswer()
{
    for (POSITION pos = m_lines.GetHeadPosition(); pos; pos = pos->next) {
        lineOf(pos)->markAsAnswer();
    }
    m_bracketColour = 255;
}

void MVerticalList::invalidateLayout()
{
    for (POSITION pos = m_lines.GetHeadPosition(); pos; pos = pos->next) {
        lineOf(pos)->invalidateLayout(true);
    }
}

bool MVerticalList::operator==(const MVerticalList& other) const
{
    // The cheap test comes first: a style mismatch avoids comparing every line.
    return m_bracketStyle == other.m_bracketStyle && samePartsAs(other);
}

bool MVerticalList::isEditable() const
{
    if (m_bracketStyle != 0) {
        return false;
    }
    for (POSITION pos = m_lines.GetHeadPosition(); pos; pos = pos->next) {
        if (!lineOf(pos)->isMarkupEditable(false)) {
            return false;
        }
    }
    return true;
}

CString MVerticalList::toMarkup() const
{
    CString markup;
    for (POSITION pos = m_lines.GetHeadPosition(); pos; pos = pos->next) {
        // The separator goes between lines only: three lines give two "\r\n", and parseMarkup
        // turns each of them back into "\n".
        if (pos != m_lines.GetHeadPosition()) {
            markup += "\r\n";
        }
        markup += lineOf(pos)->toMarkup();
    }
    return markup;
}

void MVerticalList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVerticalListSchema;
        const MArchiveDepthGuard depth(ar);
        ar.WriteCount(quint32(m_lines.GetCount()));
        for (POSITION pos = m_lines.GetHeadPosition(); pos; pos = pos->next) {
            ar.WriteObject(lineOf(pos));
        }
        ar << m_bracketStyle << m_bracketColour << m_lineSpacing;
        return;
    }
    const qint32 schema = readRecordSchema(ar, kVerticalListSchema);
    // Read aside: a damaged record leaves this list as it was.
    MVerticalList loaded;
    {
        MArchiveDepthGuard depth;
        const quint32 count = ar.ReadCount();
        // Every line takes at least its two-byte tag.
        ar.checkLength(count, 2);
        // The loop runs count times, but null lines are skipped, so the list can end up with fewer
        // lines than count.
        for (quint32 i = 0; i < count; ++i) {
            // A null line (a damaged record) is dropped, as a math list drops
            // a null item: every line held is a list.
            if (MMathList* line = readObjectOf<MMathList>(ar)) {
                loaded.m_lines.AddTail(static_cast<CObject*>(line));
            }
        }
    }
    // Schema 1 records end after the lines, leaving style and colour at 0; schema 2 records also
    // lack the spacing, which stays 0.
    if (schema >= 2) {
        ar >> loaded.m_bracketStyle >> loaded.m_bracketColour;
    }
    if (schema >= 3) {
        ar >> loaded.m_lineSpacing;
    }
    // Only now, with every field read, is this list's old content replaced, and the loaded lines
    // are moved over without copying.
    clear();
    while (!loaded.m_lines.IsEmpty()) {
        m_lines.AddTail(loaded.m_lines.RemoveHead());
    }
    m_bracketStyle = loaded.m_bracketStyle;
    m_bracketColour = loaded.m_bracketColour;
    m_lineSpacing = loaded.m_lineSpacing;
}

MExtent MVerticalList::drawLines(QPainter* painter, const CPoint& position, bool measureOnly) const
{
    MExtent total;
    int widest = 0;
    CPoint point = position;
    bool first = true;
    for (POSITION pos = m_lines.GetHeadPosition(); pos; pos = pos->next) {
        const MMathList* current = lineOf(pos);
        // Each line is measured even when drawing, since its ascent and descent place its
        // baseline.
        const MExtent extent = current->measure(painter);
        point.x = position.x;
        if (!first) {
            // Baselines move down by decreasing y: with spacing 2, a first line of descent 4 and a
            // second line of ascent 8 put the second baseline 4 + 8 + 2 = 14 below the first.
            point.y -= saturatingAdd(extent.ascent(), m_lineSpacing);
        }
        if (!measureOnly) {
            CPoint at = point;
            current->draw(painter, at, false);
        }
        if (first) {
            total = extent;
        } else {
            // If the first line has ascent 10 and descent 4 and the second has height 11, the
            // height grows from 14 by 11 + 2 to 27 and the descent from 4 to 17, while the ascent
            // stays the first line's 10.
            const int step = saturatingAdd(extent.height(), m_lineSpacing);
            total.setHeight(saturatingAdd(total.height(), step));
            total.setDescent(saturatingAdd(total.descent(), step));
        }
        widest = qMax(widest, extent.width());
        point.y -= extent.descent();
        first = false;
    }
    total.setWidth(widest);
    return total;
}

MExtent MVerticalList::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    const CPoint start = position;
    CPoint at = position;
    int leftWidth = 0;
    MExtent content;
    bool haveContent = false;
    if (hasLeftBracket(m_bracketStyle)) {
        // The left bracket needs the lines' extent before anything is drawn, so the lines are
        // measured first, at start.
        content = drawLines(painter, start, true);
        haveContent = true;
        CPoint bracketAt = at;
        leftWidth = drawBracket(painter, bracketGlyph(m_bracketStyle, true), bracketAt, content,
                                m_bracketColour, measureOnly)
                        .width();
        // The lines are then drawn to the right of the left bracket.
        at.x = saturatingAdd(start.x, leftWidth);
    }
    MExtent total;
    // When only measuring, the extent already taken for the bracket is reused instead of measuring
    // the lines twice.
    if (haveContent && measureOnly) {
        total = content;
    } else {
        total = drawLines(painter, at, measureOnly);
    }
    const int widest = total.width();
    int rightWidth = 0;
    if (hasRightBracket(m_bracketStyle)) {
        // The right bracket sits just past the widest line, on the starting baseline.
        CPoint bracketAt(saturatingAdd(at.x, widest), start.y);
        rightWidth = drawBracket(painter, bracketGlyph(m_bracketStyle, false), bracketAt, total,
                                 m_bracketColour, measureOnly)
                         .width();
    }
    total.setWidth(saturatingAdd(saturatingAdd(leftWidth, widest), rightWidth));
    if (!measureOnly) {
        // Only a real draw moves the caller's position past the whole list.
        position.x = saturatingAdd(start.x, total.width());
    }
    return total;
}

bool MVerticalList::hasMarkupText(int format) const
{
    if (m_bracketStyle != 0 || m_lineSpacing != 0) {
        return false;
    }
    for (POSITION pos = m_lines.GetHeadPosition(); pos; pos = pos->next) {
        if (!lineOf(pos)->hasMarkupText(format)) {
            return false;
        }
    }
    return true;
}

CString MVerticalList::markupText(int format) const
{
    // Several lines give an empty string even when hasMarkupText holds for each of them.
    return getCount() == 1 ? lineAtIndex(0)->markupText(format) : CString();
}

CString MVerticalList::mathJaxText(int mode) const
{
    if (m_lines.IsEmpty()) {
        return CString();
    }
    if (getCount() == 1) {
        return lineAtIndex(0)->mathJaxText(mode);
    }
    // The shift is derived from the stack's ascent: an ascent of 216 gives 0 and the plain "<V>"
    // tag, while a shift of 0.5 prints as "0.50" and is written "<V.50>".
    const int ascent = measure().ascent();
    const double shift = roundToFraction((216 - ascent) / 274.0, 100);
    CString text;
    if (nearlyEqual(shift, 0.0, 4)) {
        text = "<V>";
    } else {
        // Only the zero before the point goes: 10.50 keeps its digits.
        CString number = formatCString("%.2f", shift);
        if (number.startsWith("0.")) {
            number = number.Mid(1);
        } else if (number.startsWith("-0.")) {
            // A negative value loses its zero the same way: "-0.25" becomes "-.25".
            number = "-" + number.Mid(2);
        }
        text = "<V" + number + ">";
    }
    for (POSITION pos = m_lines.GetHeadPosition(); pos; pos = pos->next) {
        text += "<L>" + lineOf(pos)->mathJaxText(mode) + "</L>";
    }
    return text + "</V>";
}

QList<const MPrintable*> MVerticalList::children() const
{
    QList<const MPrintable*> list;
    for (POSITION pos = m_lines.GetHeadPosition(); pos; pos = pos->next) {
        // The result is flattened: every line's children in line order, with no entry for the
        // lines themselves.
        list.append(lineOf(pos)->children());
    }
    return list;
}
