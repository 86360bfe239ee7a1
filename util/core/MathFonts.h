#pragma once

#include <QFont>
#include <QHash>
#include <QMutex>
#include <QString>

#include <atomic>

// The fonts that math text is set in. The shared math font ("Times New
// Roman", pixel size 240 = 12 points in layout units) exists once per thread,
// since font objects may not be shared between threads; every other font is a
// value derived from a given one and never changes its argument. Derived
// fonts come from the calling thread's font store (FontStore.h), so that a
// font is built, and its engine looked up, once per thread.

class MFontStore;

// Per-thread font stores, each holding its thread's math font. The map is the
// only structure that threads share and is used only under the mutex; a
// thread finds its own store again without it, and each store is used only by
// the thread it was made for, and freed when that thread ends.
class MThreadFontCache
{
public:
    MThreadFontCache();
    ~MThreadFontCache();
    MThreadFontCache(const MThreadFontCache&) = delete;
    MThreadFontCache& operator=(const MThreadFontCache&) = delete;

    // The calling thread's math font, made on its first call. The reference
    // stays valid until clear() or the end of the thread.
    const QFont& threadFont();
    // The calling thread's store, made on its first call; valid until clear()
    // or the end of the thread.
    MFontStore& threadStore();

    // Deletes every stored font. Fonts must go before the application object
    // does, so the program (and every test) calls this before it ends; no
    // other thread may be using its fonts at that moment.
    void clear();

    // Deletes the calling thread's store if it is this one; a thread calls
    // this for its stores when it ends.
    void releaseThreadStore(MFontStore* store);

private:
    QMutex m_mutex;
    QHash<Qt::HANDLE, MFontStore*> m_stores;
    // Changes with every clear(), so that a thread's remembered store from
    // before is not used again.
    std::atomic<quint64> m_generation;
};

// The process's font store, until the application context takes it over.
MThreadFontCache& mathFontCache();

// Deletes every thread's math font (mathFontCache().clear()).
void releaseMathFonts();

// The calling thread's store in mathFontCache().
MFontStore& threadFontStore();

// While set, symbols are given as Unicode characters in "Times New Roman"
// instead of by their code positions in the "Symbol" font, and are measured
// as that font's text. (Either way the page gets the Unicode characters.)
// Written on the GUI thread only; read from any thread.
bool unicodeSymbolMode();
void setUnicodeSymbolMode(bool on);

// While one lives, unicodeSymbolMode() answers on its thread what it was when
// the thread's outermost scope began: a layout reads one mode from start to
// end while the GUI thread may switch it.
class MSymbolModeScope
{
public:
    MSymbolModeScope();
    ~MSymbolModeScope();
    MSymbolModeScope(const MSymbolModeScope&) = delete;
    MSymbolModeScope& operator=(const MSymbolModeScope&) = delete;
};

// The calling thread's shared math font.
const QFont& defaultMathFont();

QFont italicFont(const QFont& font);
QFont uprightFont(const QFont& font);
// Family "Symbol" ("Times New Roman" in unicodeSymbolMode), italic or upright.
QFont symbolFont(const QFont& font, bool italic);
// Pixel size × 8 / 12.
QFont smallerFont(const QFont& font);
// Pixel size × num / den; den 0 leaves the size as it is.
QFont scaledFont(const QFont& font, int num, int den);
// A new symbol font of pixel size 140.
QFont makeSymbolFont();
// The family begins with "Symbol" (case-sensitive).
bool isSymbolFont(const QFont& font);
int fontPixelSize(const QFont& font);
// Pixel size × 7 / 12: the size of an exponent or other raised part.
int superscriptFontSize(const QFont& font);
// The font of the answer-key title and a heading line: the math font at 320.
QFont pageTextFont();

// The names of the style-strategy flags that are set, joined by "| ".
QString fontStyleStrategyText(int flags);

// A one-character text for a math-symbol code: its Unicode character in
// unicodeSymbolMode, else its code position in the "Symbol" font (which is
// drawn as the same Unicode character: MFontStore::drawingFont). Unknown
// codes give a question mark.
QString symbolGlyph(int code);
