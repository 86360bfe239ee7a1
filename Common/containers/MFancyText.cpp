#include "Common/containers/MFancyText.h"

#include "object/CArchive.h"
#include "object/MException.h"
#include "util/core/MathText.h"
#include "util/core/NumericHelpers.h"
#include "util/core/SmallHelpers.h"
#include "util/core/TextRun.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstdlib>
#include <iterator>

M_IMPLEMENT_SERIAL(MFancyText, CObject, 1)

namespace {

const char kTimes[] = "Times New Roman";
const char kSymbol[] = "Symbol";

// The largest pixel size a stored point size is given (1000 points): sizes
// come from documents and must neither overflow nor make absurd fonts.
constexpr int kMaxPointSize = 1000;

struct SymbolPosition
{
    ushort unicode;
    uchar position;
};

// Unicode characters and their positions in the Symbol font's encoding,
// sorted by code point.
// clang-format off
const SymbolPosition kSymbolPositions[] = {
    {0x00AC, 0xD8}, {0x00D7, 0xB4}, {0x00F7, 0xB8}, {0x0192, 0xA6}, {0x0391, 0x41}, {0x0392, 0x42},
    {0x0393, 0x47}, {0x0394, 0x44}, {0x0395, 0x45}, {0x0396, 0x5A}, {0x0397, 0x48}, {0x0398, 0x51},
    {0x0399, 0x49}, {0x039A, 0x4B}, {0x039B, 0x4C}, {0x039C, 0x4D}, {0x039D, 0x4E}, {0x039E, 0x58},
    {0x039F, 0x4F}, {0x03A0, 0x50}, {0x03A1, 0x52}, {0x03A3, 0x53}, {0x03A4, 0x54}, {0x03A5, 0x55},
    {0x03A6, 0x46}, {0x03A7, 0x43}, {0x03A8, 0x59}, {0x03A9, 0x57}, {0x03B1, 0x61}, {0x03B2, 0x62},
    {0x03B3, 0x67}, {0x03B4, 0x64}, {0x03B5, 0x65}, {0x03B6, 0x7A}, {0x03B7, 0x68}, {0x03B8, 0x71},
    {0x03B9, 0x69}, {0x03BA, 0x6B}, {0x03BB, 0x6C}, {0x03BC, 0x6D}, {0x03BD, 0x6E}, {0x03BE, 0x78},
    {0x03BF, 0x6F}, {0x03C0, 0x70}, {0x03C1, 0x72}, {0x03C2, 0x56}, {0x03C3, 0x73}, {0x03C4, 0x74},
    {0x03C5, 0x75}, {0x03C6, 0x66}, {0x03C7, 0x63}, {0x03C8, 0x79}, {0x03C9, 0x77}, {0x03D1, 0x4A},
    {0x03D2, 0xA1}, {0x03D5, 0x6A}, {0x03D6, 0x76}, {0x2022, 0xB7}, {0x2026, 0xBC}, {0x2032, 0xA2},
    {0x2033, 0xB2}, {0x2044, 0xA4}, {0x20AC, 0xA0}, {0x2111, 0xC1}, {0x2118, 0xC3}, {0x211C, 0xC2},
    {0x2135, 0xC0}, {0x2190, 0xAC}, {0x2191, 0xAD}, {0x2192, 0xAE}, {0x2193, 0xAF}, {0x2194, 0xAB},
    {0x21B5, 0xBF}, {0x21D0, 0xDC}, {0x21D1, 0xDD}, {0x21D2, 0xDE}, {0x21D3, 0xDF}, {0x21D4, 0xDB},
    {0x2200, 0x22}, {0x2202, 0xB6}, {0x2203, 0x24}, {0x2205, 0xC6}, {0x2207, 0xD1}, {0x2208, 0xCE},
    {0x2209, 0xCF}, {0x220B, 0x27}, {0x220F, 0xD5}, {0x2211, 0xE5}, {0x2212, 0x2D}, {0x2217, 0x2A},
    {0x221A, 0xD6}, {0x221D, 0xB5}, {0x221E, 0xA5}, {0x2220, 0xD0}, {0x2227, 0xD9}, {0x2228, 0xDA},
    {0x2229, 0xC7}, {0x222A, 0xC8}, {0x222B, 0xF2}, {0x2234, 0x5C}, {0x223C, 0x7E}, {0x2245, 0x40},
    {0x2248, 0xBB}, {0x2260, 0xB9}, {0x2261, 0xBA}, {0x2264, 0xA3}, {0x2265, 0xB3}, {0x2282, 0xCC},
    {0x2283, 0xC9}, {0x2284, 0xCB}, {0x2286, 0xCD}, {0x2287, 0xCA}, {0x2295, 0xC5}, {0x2297, 0xC4},
    {0x22A5, 0x5E}, {0x22C5, 0xD7}, {0x2320, 0xF3}, {0x2321, 0xF5}, {0x2329, 0xE1}, {0x232A, 0xF1},
    {0x25CA, 0xE0}, {0x2660, 0xAA}, {0x2663, 0xA7}, {0x2665, 0xA9}, {0x2666, 0xA8}, {0xF6D9, 0xD3},
    {0xF6DA, 0xD2}, {0xF6DB, 0xD4}, {0xF8E5, 0x60}, {0xF8E6, 0xBD}, {0xF8E7, 0xBE}, {0xF8E8, 0xE2},
    {0xF8E9, 0xE3}, {0xF8EA, 0xE4}, {0xF8EB, 0xE6}, {0xF8EC, 0xE7}, {0xF8ED, 0xE8}, {0xF8EE, 0xE9},
    {0xF8EF, 0xEA}, {0xF8F0, 0xEB}, {0xF8F1, 0xEC}, {0xF8F2, 0xED}, {0xF8F3, 0xEE}, {0xF8F4, 0xEF},
    {0xF8F5, 0xF4}, {0xF8F6, 0xF6}, {0xF8F7, 0xF7}, {0xF8F8, 0xF8}, {0xF8F9, 0xF9}, {0xF8FA, 0xFA},
    {0xF8FB, 0xFB}, {0xF8FC, 0xFC}, {0xF8FD, 0xFD}, {0xF8FE, 0xFE},
};
// clang-format on

static_assert(std::size(kSymbolPositions) == 154, "the Symbol font mapping has 154 entries");

// The first three entries (not sign, times, division) alone do not make a
// text one to convert.
constexpr int kFirstTestEntry = 3;

const SymbolPosition* findSymbolPosition(ushort unicode)
{
    const SymbolPosition* end = std::end(kSymbolPositions);
    const SymbolPosition* found = std::lower_bound(
        std::begin(kSymbolPositions), end, unicode,
        [](const SymbolPosition& entry, ushort value) { return entry.unicode < value; });
    return found != end && found->unicode == unicode ? found : nullptr;
}

bool isFamily(const CString& family, const char* name)
{
    return family.CompareNoCase(name) == 0;
}

// The family name as it may stand inside a quoted style attribute: the
// characters that would end the quote or the declaration are left out.
CString cssFamilyName(const CString& family)
{
    CString result;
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
    number.Format("%g", roundToFraction(size / 12.0, 100));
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
    if (font.style() != QFont::StyleNormal) {
        m_style |= Italic;
    }
    if (font.underline()) {
        m_style |= Underline;
    }
    if (font.weight() > 57) {
        m_style |= Bold;
    }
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
    QFont font(m_family.toQString());
    // A size out of range (a damaged document) is kept within 1 to 1000
    // points.
    font.setPixelSize(std::clamp(m_size, 1, kMaxPointSize) * 20);
    font.setItalic((m_style & Italic) != 0);
    if ((m_style & Bold) != 0) {
        font.setWeight(75);
    }
    font.setUnderline((m_style & Underline) != 0);
    return font;
}

CString MFancyText::symbolMathJax(int format) const
{
    if (m_style != 0 || !isFamily(m_family, kSymbol) || m_size != 12 || m_colour != 0) {
        return CString();
    }
    if (format == 2) {
        format = 1;
    }
    if (format != 0 && format != 1) {
        return CString();
    }
    const bool latex = format == 0;
    if (m_text == " = ") {
        return latex ? " \\(\\;=\\;\\) " : "`=`";
    }
    if (m_text == "\xC2\xB1") {
        return latex ? "\\(\\pm\\)" : "\xC2\xB1";
    }
    if (m_text == "\xC2\xB1 ") {
        return latex ? "\\(\\pm\\:\\)" : "\xC2\xB1 ";
    }
    return CString();
}

void MFancyText::convertSymbolFont()
{
    QString text = m_text.toQString();
    bool needed = false;
    for (const QChar c : qAsConst(text)) {
        const SymbolPosition* entry = findSymbolPosition(c.unicode());
        if (entry && entry - std::begin(kSymbolPositions) >= kFirstTestEntry) {
            needed = true;
            break;
        }
    }
    if (!needed) {
        return;
    }
    for (QChar& c : text) {
        if (const SymbolPosition* entry = findSymbolPosition(c.unicode())) {
            c = QChar(entry->position);
        }
    }
    m_text = CString(text);
}

bool MFancyText::isHighlightStyle() const
{
    return m_style == Underline && m_size == 12 && m_colour == 0x2AB5FC &&
           isFamily(m_family, kTimes);
}

void MFancyText::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << qint32(1) << m_text << qint32(m_style) << qint32(m_size) << m_family
           << qint32(m_colour);
        return;
    }
    qint32 schema = 0;
    ar >> schema;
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
    m_text = text;
    m_style = style;
    m_size = size;
    m_family = family;
    m_colour = colour;
    if (m_family == kSymbol) {
        convertSymbolFont();
    }
}

MExtent MFancyText::draw(QPainter* painter, CPoint& position, bool measureOnly) const
{
    const CPoint start = position;
    const bool painting = !measureOnly && painter != nullptr && painter->isActive();
    const QColor colour(m_colour & 0xFF, (m_colour >> 8) & 0xFF, (m_colour >> 16) & 0xFF);
    const QFont font = toQFont();
    if (painting) {
        painter->save();
        painter->setPen(QPen(colour));
    }

    MExtent extent = drawTextRun(painter, font, m_text.toQString(), position, measureOnly);

    // Letters without descenders sit on the baseline: the box drops its
    // descent. Text with descenders or parentheses keeps it.
    const int height = extent.height();
    if (m_text.FindOneOf("gjpqy()") >= 0) {
        extent.setHeight(height - height / 7);
    } else if (!((m_style & Italic) != 0 && m_text.Find('Q') >= 0)) {
        extent.setHeight(height - height / 7 - extent.descent());
        extent.setDescent(0);
    }

    if (painting && (m_style & Overline) != 0) {
        const int pixelSize = font.pixelSize();
        QPen pen(colour);
        pen.setWidth(mulDiv(20, pixelSize < 0 ? -pixelSize : pixelSize, 240));
        painter->setPen(pen);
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
    if (m_text.IsEmpty()) {
        return CString();
    }
    const CString symbol = symbolMathJax(mode);
    if (!symbol.IsEmpty()) {
        return symbol;
    }
    const CString escaped = escapeHtmlForMathJax(m_text);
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
    if (!timesFamily) {
        if (isFamily(m_family, "Arial")) {
            styles += "font-family:Arial,Helvetica,sans-serif;";
        } else {
            styles += "font-family:'" + cssFamilyName(m_family) + "';";
        }
    }
    if (m_size != 12) {
        styles += emSizeText(m_size);
    }
    if (m_colour != 0) {
        styles += "color:" + colorToHtml(m_colour) + ";";
    }
    styles.TrimRight(';');
    return "<span style=\"" + styles + "\">" + escaped + "</span>";
}

MFancyText makeHighlightText(const CString& text)
{
    return MFancyText(text, MFancyText::Underline, 12, kTimes, 0x2AB5FC);
}
