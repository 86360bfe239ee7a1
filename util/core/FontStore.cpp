/*
 * Keeps per-thread font records in a vector, found through hash chains and a four-slot ring of
 * recent indices. Each record memoises its derived fonts, scaled fonts and ASCII advances, and the
 * store memoises widths and shaped runs of short texts. indexOf calls store for new fonts, and
 * store may reset every table. derived and scaled call indexOf themselves, so they compare
 * m_resets before and after. The width and shaping tables are emptied whole at their limits.
 */
#include "util/core/FontStore.h"

#include "util/core/MathFonts.h"
#include "util/core/Saturating.h"
#include "util/core/SymbolEncoding.h"
#include "util/core/TwipsPainter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace {

// A copy of the font at another pixel size. A size below 1 cannot be set on a
// font, so such a result keeps the font's size.
QFont withPixelSize(const QFont& font, qint64 size)
{
    QFont result(font);
    if (size >= 1)
        result.setPixelSize(clampToInt(size));
    return result;
}

QFont withStyle(const QFont& font, QFont::Style style)
{
    QFont result(font);
    result.setStyle(style);
    return result;
}

QFont symbolForm(const QFont& font, const char* family, bool italic)
{
    QFont result(font);
    result.setFamily(QString::fromLatin1(family));
    result.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    return result;
}

QFont makeDerived(const QFont& font, MFontStore::Derivation derivation)
{
    switch (derivation) {
    case MFontStore::Italic:
        return withStyle(font, QFont::StyleItalic);
    case MFontStore::Upright:
        return withStyle(font, QFont::StyleNormal);
    case MFontStore::Smaller:
        // Two thirds of the pixel size, computed in 64 bits: 240 becomes 160. A point-sized font,
        // whose pixelSize is -1, gives a size below 1 and so keeps its size.
        return withPixelSize(font, static_cast<qint64>(font.pixelSize()) * 8 / 12);
    case MFontStore::SymbolUpright:
        return symbolForm(font, kSymbolFontFamily, false);
    case MFontStore::SymbolItalic:
        return symbolForm(font, kSymbolFontFamily, true);
    case MFontStore::UnicodeSymbolUpright:
        return symbolForm(font, kMathFontFamily, false);
    case MFontStore::UnicodeSymbolItalic:
        return symbolForm(font, kMathFontFamily, true);
    case MFontStore::DerivationCount:
        break;
    }
    return font;
}

// What a lookup hashes; fonts with equal hashes are told apart by comparing
// them whole.
uint fontHash(const QFont& font)
{
    // Only these five properties feed the hash, so fonts that differ elsewhere share a chain and
    // are told apart by the full comparison in indexOf.
    uint h = qHash(font.family());
    h = h * 31u + uint(font.pixelSize());
    h = h * 31u + qHash(font.pointSizeF());
    h = h * 31u + uint(font.weight());
    h = h * 31u + uint(font.style());
    return h;
}

} // namespace

uint qHash(const MFontStore::WidthKey& key, uint seed)
{
    // The text hash, the font index and the resolution are combined, so the same text in different
    // fonts or at different dpi lands apart.
    return qHash(key.text, seed) ^ uint(key.font) * 0x9E3779B1u ^ uint(key.dpi) << 20;
}

MFontStore::MFontStore()
{
    m_mathFont.setFamily(QString::fromLatin1(kMathFontFamily));
    m_mathFont.setPixelSize(kMathFontPixelSize);
    m_mathFont.setStyleStrategy(QFont::PreferQuality);
    reset();
}

void MFontStore::reset()
{
    // The counter lets derived and scaled tell whether a reset happened while they were storing a
    // font.
    ++m_resets;
    m_records.clear();
    m_firstWithHash.clear();
    m_widths.clear();
    m_shaped.clear();
    std::fill(std::begin(m_recent), std::end(m_recent), -1);
    m_nextRecent = 0;
}

void MFontStore::remember(int index)
{
    m_recent[m_nextRecent] = index;
    // The ring overwrites its oldest slot: with kRecent at 4, the fifth remembered index replaces
    // the first.
    m_nextRecent = (m_nextRecent + 1) % kRecent;
}

int MFontStore::indexOf(const QFont& font)
{
    // isCopyOf only checks whether the two fonts share their data, which costs no hashing; a hit
    // here leaves the ring unchanged.
    for (int recent : m_recent) {
        if (recent >= 0 && font.isCopyOf(m_records[size_t(recent)].font))
            return recent;
    }
    const uint hash = fontHash(font);
    const auto first = m_firstWithHash.constFind(hash);
    if (first != m_firstWithHash.constEnd()) {
        for (int i = first.value(); i >= 0; i = m_records[size_t(i)].nextWithHash) {
            if (m_records[size_t(i)].font == font) {
                remember(i);
                return i;
            }
        }
    }
    // store may reset the tables, so the index is remembered only after store returns, in the
    // emptied ring.
    const int index = store(font, hash);
    remember(index);
    return index;
}

int MFontStore::store(const QFont& font, uint hash)
{
    // At kMaxFonts records every table starts again, so indices that callers held before this call
    // no longer name their fonts.
    if (m_records.size() >= size_t(kMaxFonts))
        reset();
    Record record;
    record.font = font;
    record.hash = hash;
    record.symbol = isSymbolFont(font);
    record.drawing = font;
    // A symbol font's drawing copy keeps its size, weight and style but takes the math family.
    if (record.symbol)
        record.drawing.setFamily(QString::fromLatin1(kMathFontFamily));
    std::fill(std::begin(record.derived), std::end(record.derived), -1);
    const int index = int(m_records.size());
    const auto first = m_firstWithHash.constFind(hash);
    record.nextWithHash = first != m_firstWithHash.constEnd() ? first.value() : -1;
    m_records.push_back(std::move(record));
    m_firstWithHash.insert(hash, index);
    return index;
}

int MFontStore::derived(int index, Derivation derivation)
{
    const int known = m_records[size_t(index)].derived[derivation];
    if (known >= 0)
        return known;
    const quint32 resets = m_resets;
    const int result = indexOf(makeDerived(m_records[size_t(index)].font, derivation));
    // Storing the derived font may have started the tables again; then
    // `index` names another font, or none.
    if (m_resets == resets)
        m_records[size_t(index)].derived[derivation] = result;
    return result;
}

int MFontStore::scaled(int index, int num, int den)
{
    // A zero denominator would divide by zero, so the font's own index comes back unchanged.
    if (den == 0)
        return index;
    // num fills the high 32 bits and den fills the low 32 as unsigned, so 1/2 and 2/4 are cached
    // apart.
    const qint64 key = (qint64(num) << 32) | quint32(den);
    const QHash<qint64, int>& known = m_records[size_t(index)].scaled;
    const auto found = known.constFind(key);
    if (found != known.constEnd())
        return found.value();
    const QFont& font = m_records[size_t(index)].font;
    const quint32 resets = m_resets;
    const int result =
        indexOf(withPixelSize(font, static_cast<qint64>(num) * font.pixelSize() / den));
    if (m_resets == resets)
        m_records[size_t(index)].scaled.insert(key, result);
    return result;
}

QString MFontStore::drawingText(int index, const QString& text) const
{
    return m_records[size_t(index)].symbol ? symbolFontCharacters(text) : text;
}

int MFontStore::textWidth(int index, QPaintDevice* device, const QString& text)
{
    // Pixel-sized fonts measure alike on every device; a font sized in points
    // depends on the device's resolution, which is part of the key.
    const int dpi = device != nullptr ? device->logicalDpiY() : 0;
    const QFont& font = m_records[size_t(index)].drawing;
    // Texts longer than kMaxMemoText are measured without touching the table.
    if (text.size() > kMaxMemoText)
        return QFontMetrics(font, device).horizontalAdvance(drawingText(index, text));
    WidthKey key{index, dpi, text};
    const auto known = m_widths.constFind(key);
    if (known != m_widths.constEnd())
        return known.value();
    const int width = QFontMetrics(font, device).horizontalAdvance(drawingText(index, text));
    // A full width table is emptied whole before the new entry goes in.
    if (m_widths.size() >= kMaxWidths)
        m_widths.clear();
    m_widths.insert(std::move(key), width);
    return width;
}

struct MFontStore::Measuring
{
    QImage image{5, 5, QImage::Format_ARGB32_Premultiplied};
    QPainter painter;
};

MFontStore::~MFontStore() = default;

QPainter& MFontStore::measuringPainter()
{
    if (!m_measuring) {
        m_measuring = std::make_unique<Measuring>();
        // The image and the painter are made on first use and live as long as the store.
        m_measuring->painter.begin(&m_measuring->image);
        setupTwipsPainter(&m_measuring->painter, 0, 1.0);
    }
    return m_measuring->painter;
}

const int* MFontStore::asciiAdvances(int index)
{
    Record& record = m_records[size_t(index)];
    if (!record.asciiAdvances) {
        auto table = std::make_shared<std::array<int, 128>>();
        const QFontMetrics metrics(record.drawing);
        for (int c = 0; c < 128; ++c)
            (*table)[size_t(c)] = metrics.horizontalAdvance(drawingText(index, QString(QChar(c))));
        record.asciiAdvances = std::move(table);
    }
    return record.asciiAdvances->data();
}

const MFontStore::ShapedText* MFontStore::shapedText(int index, const QString& text)
{
    // Long texts get no entry, and callers receive null.
    if (text.size() > kMaxMemoText)
        return nullptr;
    WidthKey key{index, 0, text};
    auto known = m_shaped.constFind(key);
    if (known != m_shaped.constEnd())
        return &known.value();
    QTextLayout layout(drawingText(index, text), m_records[size_t(index)].drawing);
    layout.setCacheEnabled(false);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    ShapedText shaped;
    // Without a valid line, the empty result is still stored, so the same text is not laid out
    // again.
    if (line.isValid()) {
        shaped.runs = layout.glyphRuns();
        shaped.ascent = line.ascent();
        const QFont& font = m_records[size_t(index)].drawing;
        // Offsets, thickness and width are filled in only for fonts that ask for a line; otherwise
        // width stays 0.
        if (font.underline() || font.strikeOut() || font.overline()) {
            const QFontMetricsF metrics(font);
            if (font.underline())
                shaped.lineOffsets.append(metrics.underlinePos());
            // The toolkit gives the strike-out and overline positions above the baseline, so they
            // are negated into offsets below it.
            if (font.strikeOut())
                shaped.lineOffsets.append(-metrics.strikeOutPos());
            if (font.overline())
                shaped.lineOffsets.append(-metrics.overlinePos());
            shaped.lineThickness = metrics.lineWidth();
            shaped.width = line.naturalTextWidth();
            // Clearing the flags keeps the runs from drawing their own, misplaced lines.
            for (QGlyphRun& run : shaped.runs) {
                run.setUnderline(false);
                run.setStrikeOut(false);
                run.setOverline(false);
            }
        }
    }
    // Emptying the table also invalidates pointers returned by earlier calls.
    if (m_shaped.size() >= kMaxShapedTexts)
        m_shaped.clear();
    return &m_shaped.insert(std::move(key), std::move(shaped)).value();
}
