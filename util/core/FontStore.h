#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

#include <array>
#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;

// The families the program asks for, and the size of the shared math font in
// layout units (12 points).
inline constexpr char kMathFontFamily[] = "Times New Roman";
inline constexpr char kSymbolFontFamily[] = "Symbol";
inline constexpr int kMathFontPixelSize = 240;

// The fonts that one thread draws with, and the values that depend only on a
// font. A font that is built afresh (a copy with another style or size) has
// no font engine yet: the toolkit looks one up under its global font-database
// lock, and shapes every run of text again under the same lock. Workers that
// did that for every italic letter and every blank waited on each other most
// of the time. The store keeps each font it has seen once, with the fonts
// derived from it, so that the engine is looked up once per thread, and keeps
// the measured widths of short runs of text.
//
// One store belongs to one thread (MThreadFontCache hands them out); nothing
// in it is shared, so nothing in it is locked. Its tables are bounded: past
// their limits they start again empty, which only costs the work again.
class MFontStore
{
public:
    // Fonts derived from a stored font; the symbol forms exist once for each
    // setting of the Unicode symbol mode.
    enum Derivation
    {
        Italic,
        Upright,
        Smaller,
        SymbolUpright,
        SymbolItalic,
        UnicodeSymbolUpright,
        UnicodeSymbolItalic,
        DerivationCount
    };

    MFontStore();
    ~MFontStore();
    MFontStore(const MFontStore&) = delete;
    MFontStore& operator=(const MFontStore&) = delete;

    // The thread's shared math font; the reference stays valid as long as the
    // store does.
    const QFont& mathFont() const { return m_mathFont; }

    // The index of the stored font equal to `font`, which is stored first when
    // it is new. An index stays valid until the next call that stores a font.
    int indexOf(const QFont& font);
    const QFont& font(int index) const { return m_records[size_t(index)].font; }
    // The family begins with "Symbol".
    bool isSymbol(int index) const { return m_records[size_t(index)].symbol; }
    // The font that draws text set in the font at `index`. A symbol font's
    // text is given in the Symbol font's own positions and is drawn as the
    // characters they stand for (symbolFontCharacters) in the math family, at
    // the same size, weight and style: the characters themselves reach the
    // page, and a PDF's text names them. Every other font draws itself.
    const QFont& drawingFont(int index) const { return m_records[size_t(index)].drawing; }
    // What the font at `index` draws for the text: see drawingFont.
    QString drawingText(int index, const QString& text) const;

    // The index of a font derived from the font at `index`.
    int derived(int index, Derivation derivation);
    // Pixel size × num / den; den 0 leaves the size as it is.
    int scaled(int index, int num, int den);

    // The advance width of the text in the font at `index` on the device (null
    // for the default resolution), as drawingFont draws it, measured once per
    // device resolution.
    int textWidth(int index, QPaintDevice* device, const QString& text);

    // The advance of each ASCII letter in the font at `index` as drawingFont
    // draws it, unshaped; for estimates of a text's width that must not cost
    // a shaping. Valid until the next call that stores a font.
    const int* asciiAdvances(int index);

    // The glyphs of the text in the font at `index`, as the toolkit would lay
    // them out to draw the text (in drawingFont): positioned with the
    // baseline at y = ascent.
    // Painting them draws exactly what drawing the text draws, without
    // shaping it again. Null for a text too long to keep.
    struct ShapedText
    {
        QList<QGlyphRun> runs;
        qreal ascent = 0;
        // The lines the font asks for (underline, strike-out, overline), as
        // offsets below the baseline, their thickness and the text's width.
        // The runs carry none: the toolkit places a glyph run's lines by
        // device coordinates, which under the page's flipped and scaled
        // transform puts them far from the text.
        QVector<qreal> lineOffsets;
        qreal lineThickness = 0;
        qreal width = 0;
    };
    const ShapedText* shapedText(int index, const QString& text);

    // A painter on a tiny image, set up for layout units, on which this
    // thread measures what it does not draw. A painter made afresh for each
    // measurement costs a raster engine each time, more than most
    // measurements themselves. MMeasuringPainter saves and restores its state
    // around each use.
    QPainter& measuringPainter();

    // How many fonts are stored; for tests.
    int fontCount() const { return int(m_records.size()); }

    // Limits of the tables. Longer texts are measured every time: they are
    // rarely measured twice, and hashing them would cost what it saves.
    static constexpr int kMaxFonts = 512;
    static constexpr int kMaxWidths = 16384;
    static constexpr int kMaxShapedTexts = 4096;
    static constexpr int kMaxMemoText = 48;

private:
    struct Record
    {
        QFont font;
        QFont drawing;
        uint hash = 0;
        int nextWithHash = -1;
        bool symbol = false;
        int derived[DerivationCount];
        QHash<qint64, int> scaled;
        std::shared_ptr<std::array<int, 128>> asciiAdvances;
    };
    struct WidthKey
    {
        int font;
        int dpi;
        QString text;
        bool operator==(const WidthKey& other) const
        {
            return font == other.font && dpi == other.dpi && text == other.text;
        }
    };
    friend uint qHash(const WidthKey& key, uint seed);

    // Stores a copy of the font and returns its index; the tables start again
    // empty first when they are full.
    int store(const QFont& font, uint hash);
    void reset();
    void remember(int index);

    struct Measuring;

    QFont m_mathFont;
    std::unique_ptr<Measuring> m_measuring;
    std::vector<Record> m_records;
    QHash<uint, int> m_firstWithHash;
    QHash<WidthKey, int> m_widths;
    QHash<WidthKey, ShapedText> m_shaped;
    // The most recent hits, compared by identity before any hashing: a
    // layout asks for the same few fonts over and over.
    static constexpr int kRecent = 4;
    int m_recent[kRecent];
    int m_nextRecent = 0;
    // Counts the times the tables started again.
    quint32 m_resets = 0;
};
