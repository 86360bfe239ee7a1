/*
 * Keeps a run of text with its font family, style bits, point size and 0x00BBGGRR colour, and
 * turns it into a QFont for drawing, into HTML or MathJax for markup, and into an archive record.
 * draw() builds its font through toQFont and trims the measured box by the letters the text holds.
 * mathJaxText tries symbolMathJax first, so a lone Symbol-font sign gets MathJax; otherwise it
 * wraps the escaped text in a span unless the run is plain 12-point Times in colour 0. Loading
 * reads every field into locals and checks the texts' lengths before it assigns, then converts a
 * "Symbol" run to that font's character positions.
 */
#include "Common/containers/MFancyText.h"

#include "Common/containers/MMathList.h"
#include "object/ArchiveHelpers.h"
#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/MathText.h"
#include "util/core/NumericHelpers.h"
#include "util/core/SmallHelpers.h"
#include "util/core/SymbolEncoding.h"
#include "util/core/TextRun.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdlib>

M_IMPLEMENT_SERIAL(MFancyText, CObject, 1)

namespace {

const char kTimes[] = "Times New Roman";
const char kSymbol[] = "Symbol";

// The largest pixel size a stored point size is given (1000 points): sizes
// come from documents and must neither overflow nor make absurd fonts.
constexpr int kMaxPointSize = 1000;

bool isFamily(const CString& family, const char* name)
{
    return family.CompareNoCase(name) == 0;
}

// The family name as it may stand inside a quoted style attribute: the
// characters that would end the quote or the declaration are left out.
CString cssFamilyName(const CString& family)
{
    CString result;
    // Quotes, semicolons, angle brackets, ampersands and backslashes are dropped one by one and
    // the rest kept in order, so "Foo;Bar" becomes "FooBar".
    for (int i = 0; i < family.GetLength(); ++i) {
        const char c = family.GetAt(i);
        if (c != '"' && c != '\'' && c != ';' && c != '<' && c != '>' && c != '&' && c != '\\') {
            result += c;
        }
    }
    return result;
}

// The "font-size" value: size / 12 to the hundredth, without a leading zero
// (.83, 2, 10.08).
CString emSizeText(int size)
{
    CString number;
    // The size in ems is rounded to hundredths and printed with %g: size 10 gives 0.83, which
    // becomes ".83" once its zero is cut; 24 gives "2"; 121 gives "10.08".
    number.Format("%g", roundToFraction(size / 12.0, 100));
    // "0.83" loses its first character and becomes ".83"; a negative "-0.5" keeps its sign and
    // drops the zero, becoming "-.5".
    if (number.startsWith("0.")) {
        number = number.Mid(1);
    } else if (number.startsWith("-0.")) {
        number = "-" + number.Mid(2);
    }
    return "font-size:" + number + "em;";
}

} // namespace

MFancyText::MFancyText() = default;

MFancyText::MFancyText(const CString& text, int style, int size, const CString& family, int colour)
    : m_text(text), m_style(style), m_size(size), m_family(family), m_colour(colour)
{
}

MFancyText::MFancyText(const CString& text, const QFont& font)
    : m_text(text), m_style(0), m_size(0), m_family(CString(font.family())), m_colour(0)
{
    // Any style other than normal, oblique included, counts as italic.
    if (font.style() != QFont::StyleNormal) {
        m_style |= Italic;
    }
    if (font.underline()) {
        m_style |= Underline;
    }
    if (font.weight() > 57) {
        m_style |= Bold;
    }
    // The pixel size is divided by 20, so 240 pixels give 12 points. A font whose size was set in
    // points reports a pixel size of -1, which gives 0 here. Taking the absolute value in long
    // long keeps the most negative int from overflowing.
    m_size = static_cast<int>(std::llabs(static_cast<long long>(font.pixelSize())) / 20);
}

MFancyText::MFancyText(const MFancyText& other)
    : CObject(other), MPrintable(other), m_text(other.m_text), m_style(other.m_style),
      m_size(other.m_size), m_family(other.m_family), m_colour(other.m_colour)
{
}

MFancyText& MFancyText::operator=(const MFancyText& other)
{
    if (this != &other) {
        m_text = other.m_text;
        m_style = other.m_style;
        m_size = other.m_size;
        m_family = other.m_family;
        m_colour = other.m_colour;
    }
    return *this;
}

MFancyText::~MFancyText() = default;

bool MFancyText::operator==(const MFancyText& other) const
{
    return m_text == other.m_text && m_family == other.m_family && m_style == other.m_style &&
           m_size == other.m_size && m_colour == other.m_colour;
}

QFont MFancyText::toQFont() const
{
    // Only the family is passed here; the pixel size set below replaces any point size, so size 12
    // becomes 240 pixels, the inverse of the constructor's division by 20.
    QFont font(m_family.toQString());
    // A size out of range (a damaged document) is kept within 1 to 1000
    // points.
    font.setPixelSize(std::clamp(m_size, 1, kMaxPointSize) * 20);
    font.setItalic((m_style & Italic) != 0);
    if ((m_style & Bold) != 0) {
        // Without the Bold bit the weight is left at the font's default rather than set to a
        // normal value.
        font.setWeight(75);
    }
    font.setUnderline((m_style & Underline) != 0);
    return font;
}

CString MFancyText::symbolMathJax(int format) const
{
    // Any style bit, another family, another size or a colour means the run is not one of the
    // plain signs, and nothing is returned.
    if (m_style != 0 || !isFamily(m_family, kSymbol) || m_size != 12 || m_colour != 0) {
        return CString();
    }
    // Format 0 gives LaTeX inside \( \); format 1, and 2 folded into it, gives the backquoted or
    // bare sign; any other format gives nothing.
    if (format == 2) {
        format = 1;
    }
    if (format != 0 && format != 1) {
        return CString();
    }
    const bool latex = format == 0;
    // The text must match exactly, spaces included: " = " gets thick spaces in LaTeX, while "="
    // without spaces gets nothing.
    if (m_text == " = ") {
        return latex ? " \\(\\;=\\;\\) " : "`=`";
    }
    if (m_text == "\xC2\xB1") {
        return latex ? "\\(\\pm\\)" : "\xC2\xB1";
    }
    if (m_text == "\xC2\xB1 ") {
        // The variant with a trailing space gets a medium space (\:) after the sign in LaTeX, and
        // keeps the space in the other format.
        return latex ? "\\(\\pm\\:\\)" : "\xC2\xB1 ";
    }
    return CString();
}

void MFancyText::convertSymbolFont()
{
    QString text = m_text.toQString();
    // The not, times and division signs, the only mapped characters within
    // Latin-1, alone do not make a text one to convert.
    const bool needed = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() > 0xFF && symbolFontPosition(c) >= 0;
    });
    if (!needed) {
        return;
    }
    // Once one character above U+00FF triggers the conversion, every mappable character is
    // replaced, including the Latin-1 ones that would not have triggered it alone.
    for (QChar& c : text) {
        const int position = symbolFontPosition(c);
        if (position >= 0) {
            c = QChar(position);
        }
    }
    m_text = CString(text);
}

bool MFancyText::isHighlightStyle() const
{
    // m_style is compared whole, so a run that is underlined and also bold does not count as
    // highlighted.
    return m_style == Underline && m_size == 12 && m_colour == 0x2AB5FC &&
           isFamily(m_family, kTimes);
}

void MFancyText::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // What reading would refuse is never saved.
        if ((m_text.GetLength() > MMathList::kMaxMarkupLength ||
             m_family.GetLength() > kMaxStoredNameLength) &&
            !MMathList::UncheckedWritingForTest::active()) {
            MArchiveTextTooLongToSave().raise();
        }
        // The schema number comes first, then the fields in the order that loading reads them.
        ar << qint32(1) << m_text << qint32(m_style) << qint32(m_size) << m_family
           << qint32(m_colour);
        return;
    }
    qint32 schema = 0;
    ar >> schema;
    // Any schema up to 1, including 0 and negative values, is read with this one layout.
    if (schema > 1) {
        throwLoadingFutureVersion();
    }
    // Read completely before anything changes.
    CString text;
    CString family;
    qint32 style = 0;
    qint32 size = 0;
    qint32 colour = 0;
    ar >> text >> style >> size >> family >> colour;
    // Styled text is typed as markup too; a family is a font's name.
    checkStoredText(text, MMathList::kMaxMarkupLength);
    checkStoredText(family, kMaxStoredNameLength);
    m_text = text;
    m_style = style;
    m_size = size;
    m_family = family;
    m_colour = colour;
    // The conversion runs only after every field is set, and only for a stored family that is
    // exactly "Symbol".
    if (m_family == kSymbol) {
        convertSymbolFont();
    }
}

MExtent MFancyText::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    // start keeps the position from before drawTextRun moves it, so the overline can run from the
    // run's start to its end.
    const CPoint start = position;
    // When measuring, with no painter or with an inactive painter, every painter call here is
    // skipped; drawTextRun still gets the painter and the flag.
    const bool painting = !measureOnly && painter != nullptr && painter->isActive();
    // The colour is stored as 0x00BBGGRR: 0x2AB5FC gives red 0xFC, green 0xB5 and blue 0x2A.
    const QColor colour(m_colour & 0xFF, (m_colour >> 8) & 0xFF, (m_colour >> 16) & 0xFF);
    const QFont font = toQFont();
    if (painting) {
        // save and restore bracket the pen changes, so the caller's painter state comes back
        // afterwards.
        painter->save();
        painter->setPen(QPen(colour));
    }

    MExtent extent = drawTextRun(painter, font, m_text.toQString(), position, measureOnly);

    // Letters without descenders sit on the baseline: the box drops its
    // descent. Text with descenders or parentheses keeps it.
    const int height = extent.height();
    // A height of 70 always loses 10 (70 / 7). If the text has none of g, j, p, q, y or a
    // parenthesis, it also loses its descent and reports a descent of 0. An italic text containing
    // Q, with none of those letters, skips both trims and keeps its full height.
    if (m_text.FindOneOf("gjpqy()") >= 0) {
        extent.setHeight(height - height / 7);
    } else if (!((m_style & Italic) != 0 && m_text.Find('Q') >= 0)) {
        extent.setHeight(height - height / 7 - extent.descent());
        extent.setDescent(0);
    }

    if (painting && (m_style & Overline) != 0) {
        const int pixelSize = font.pixelSize();
        QPen pen(colour);
        // mulDiv(20, size, 240) makes the pen a twelfth of the pixel size: a 240-pixel font gets a
        // pen 20 wide.
        pen.setWidth(mulDiv(20, pixelSize < 0 ? -pixelSize : pixelSize, 240));
        painter->setPen(pen);
        // The line is offset from both the start and end y by 23/20 of the ascent: an ascent of 40
        // gives 46.
        const int raise = 23 * extent.ascent() / 20;
        painter->drawLine(start.x, start.y + raise, position.x, position.y + raise);
    }
    if (painting) {
        painter->restore();
    }
    return extent;
}

bool MFancyText::hasMarkupText(int format) const
{
    if (!isFamily(m_family, kSymbol)) {
        return true;
    }
    return !symbolMathJax(format).IsEmpty();
}

CString MFancyText::mathJaxText(int mode) const
{
    // An empty text gives empty markup even when styled or in the Symbol family, so no empty span
    // is written.
    if (m_text.IsEmpty()) {
        return CString();
    }
    const CString symbol = symbolMathJax(mode);
    if (!symbol.IsEmpty()) {
        return symbol;
    }
    const CString escaped = escapeHtmlForMathJax(m_text);
    // Plain means no style bits, the Times family in any case, size 12 and colour 0; only then is
    // the escaped text returned bare.
    const bool timesFamily = isFamily(m_family, kTimes);
    if ((m_style & (Bold | Italic | Underline | Overline)) == 0 && timesFamily && m_size == 12 &&
        m_colour == 0) {
        return escaped;
    }
    CString styles;
    if ((m_style & Bold) != 0) {
        styles += "font-weight:bold;";
    }
    if ((m_style & Italic) != 0) {
        styles += "font-style:italic;";
    }
    const bool underline = (m_style & Underline) != 0;
    const bool overline = (m_style & Overline) != 0;
    if (underline && overline) {
        styles += "text-decoration:underline overline;";
    } else if (underline) {
        styles += "text-decoration:underline;";
    } else if (overline) {
        styles += "text-decoration:overline;";
    }
    // Times is the default and is not written; Arial gets a fallback list; any other family is
    // quoted, with cssFamilyName stripping what would end the quote.
    if (!timesFamily) {
        if (isFamily(m_family, "Arial")) {
            styles += "font-family:Arial,Helvetica,sans-serif;";
        } else {
            styles += "font-family:'" + cssFamilyName(m_family) + "';";
        }
    }
    // Size 24 adds "font-size:2em;" and size 10 adds "font-size:.83em;".
    if (m_size != 12) {
        styles += emSizeText(m_size);
    }
    if (m_colour != 0) {
        styles += "color:" + colorToHtml(m_colour) + ";";
    }
    // The trailing semicolon is trimmed, so a bold 12-point Times run gives
    // style="font-weight:bold".
    styles.TrimRight(';');
    return "<span style=\"" + styles + "\">" + escaped + "</span>";
}

MFancyText makeHighlightText(const CString& text)
{
    // These are the same five values isHighlightStyle tests, so a run made here passes that test.
    return MFancyText(text, MFancyText::Underline, 12, kTimes, 0x2AB5FC);
}
