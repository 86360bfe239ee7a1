#include "util/core/MathFonts.h"

#include "object/MMutexLocker.h"
#include "util/core/FontStore.h"
#include "util/core/Saturating.h"

#include <QThread>

#include <atomic>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace {

const int kSymbolPixelSize = 140;
const int kPageTextPixelSize = 320;

// Read by export workers while the GUI thread may write it.
std::atomic<bool> g_unicodeSymbolMode{false};

// Every font cache takes a new generation when it is made and when it is
// cleared, so no two share one.
std::atomic<quint64> g_lastGeneration{0};

// The store this thread found last, and in which cache and generation.
struct RememberedStore
{
    const MThreadFontCache* cache = nullptr;
    quint64 generation = 0;
    MFontStore* store = nullptr;
};
thread_local RememberedStore t_remembered;

// The caches that exist, so that a thread that ends can tell whether a cache
// it took a store from still does. Never destroyed: threads may end after
// the program's statics are gone.
std::mutex& cacheRegistryMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::set<const MThreadFontCache*>& liveCaches()
{
    static auto* caches = new std::set<const MThreadFontCache*>;
    return *caches;
}

// The stores this thread took, freed when it ends: a store holds font
// objects that belong to their thread, which no later thread may use, not
// even one that is given the same id.
struct ThreadStores
{
    std::vector<std::pair<MThreadFontCache*, MFontStore*>> taken;

    void note(MThreadFontCache* cache, MFontStore* store)
    {
        for (auto& entry : taken) {
            if (entry.first == cache) {
                entry.second = store;
                return;
            }
        }
        taken.emplace_back(cache, store);
    }

    ~ThreadStores()
    {
        std::lock_guard<std::mutex> lock(cacheRegistryMutex());
        for (const auto& entry : taken) {
            if (liveCaches().count(entry.first) != 0)
                entry.first->releaseThreadStore(entry.second);
        }
    }
};
thread_local ThreadStores t_stores;

const char* symbolFamily()
{
    return unicodeSymbolMode() ? kMathFontFamily : kSymbolFontFamily;
}

} // namespace

MThreadFontCache::MThreadFontCache() : m_generation(++g_lastGeneration)
{
    std::lock_guard<std::mutex> lock(cacheRegistryMutex());
    liveCaches().insert(this);
}

MThreadFontCache::~MThreadFontCache()
{
    {
        std::lock_guard<std::mutex> lock(cacheRegistryMutex());
        liveCaches().erase(this);
    }
    clear();
}

MFontStore& MThreadFontCache::threadStore()
{
    const quint64 generation = m_generation.load(std::memory_order_acquire);
    if (t_remembered.cache == this && t_remembered.generation == generation)
        return *t_remembered.store;
    MMutexLocker<QMutex> lock(&m_mutex);
    MFontStore*& slot = m_stores[QThread::currentThreadId()];
    if (slot == nullptr) {
        slot = new MFontStore;
        t_stores.note(this, slot);
    }
    t_remembered = {this, m_generation.load(std::memory_order_relaxed), slot};
    return *slot;
}

void MThreadFontCache::releaseThreadStore(MFontStore* store)
{
    MMutexLocker<QMutex> lock(&m_mutex);
    const auto found = m_stores.find(QThread::currentThreadId());
    if (found != m_stores.end() && found.value() == store) {
        delete store;
        m_stores.erase(found);
    }
}

const QFont& MThreadFontCache::threadFont()
{
    return threadStore().mathFont();
}

void MThreadFontCache::clear()
{
    MMutexLocker<QMutex> lock(&m_mutex);
    qDeleteAll(m_stores);
    m_stores.clear();
    m_generation.store(++g_lastGeneration, std::memory_order_release);
}

MThreadFontCache& mathFontCache()
{
    static MThreadFontCache cache;
    return cache;
}

void releaseMathFonts()
{
    mathFontCache().clear();
}

MFontStore& threadFontStore()
{
    return mathFontCache().threadStore();
}

namespace {

// The mode pinned by the thread's outermost MSymbolModeScope, and how many
// scopes are open.
thread_local int t_symbolScopes = 0;
thread_local bool t_pinnedUnicodeMode = false;

} // namespace

bool unicodeSymbolMode()
{
    if (t_symbolScopes > 0)
        return t_pinnedUnicodeMode;
    return g_unicodeSymbolMode.load(std::memory_order_relaxed);
}

MSymbolModeScope::MSymbolModeScope()
{
    if (t_symbolScopes == 0)
        t_pinnedUnicodeMode = g_unicodeSymbolMode.load(std::memory_order_relaxed);
    ++t_symbolScopes;
}

MSymbolModeScope::~MSymbolModeScope()
{
    --t_symbolScopes;
}

void setUnicodeSymbolMode(bool on)
{
    g_unicodeSymbolMode.store(on, std::memory_order_relaxed);
}

const QFont& defaultMathFont()
{
    return mathFontCache().threadFont();
}

namespace {

QFont derivedFont(const QFont& font, MFontStore::Derivation derivation)
{
    MFontStore& store = threadFontStore();
    return store.font(store.derived(store.indexOf(font), derivation));
}

} // namespace

QFont italicFont(const QFont& font)
{
    return derivedFont(font, MFontStore::Italic);
}

QFont uprightFont(const QFont& font)
{
    return derivedFont(font, MFontStore::Upright);
}

QFont symbolFont(const QFont& font, bool italic)
{
    if (unicodeSymbolMode())
        return derivedFont(font, italic ? MFontStore::UnicodeSymbolItalic
                                        : MFontStore::UnicodeSymbolUpright);
    return derivedFont(font, italic ? MFontStore::SymbolItalic : MFontStore::SymbolUpright);
}

QFont smallerFont(const QFont& font)
{
    return derivedFont(font, MFontStore::Smaller);
}

QFont scaledFont(const QFont& font, int num, int den)
{
    if (den == 0)
        return font;
    MFontStore& store = threadFontStore();
    return store.font(store.scaled(store.indexOf(font), num, den));
}

QFont makeSymbolFont()
{
    QFont font;
    font.setFamily(QString::fromLatin1(symbolFamily()));
    font.setPixelSize(kSymbolPixelSize);
    font.setStyleStrategy(QFont::PreferQuality);
    return font;
}

bool isSymbolFont(const QFont& font)
{
    return font.family().startsWith(QLatin1String(kSymbolFontFamily), Qt::CaseSensitive);
}

int fontPixelSize(const QFont& font)
{
    return font.pixelSize();
}

int superscriptFontSize(const QFont& font)
{
    return scaledInt(font.pixelSize(), 7, 12);
}

QFont pageTextFont()
{
    QFont font(defaultMathFont());
    font.setPixelSize(kPageTextPixelSize);
    return font;
}

QString fontStyleStrategyText(int flags)
{
    struct Flag
    {
        int value;
        const char* name;
    };
    // The toolkit's QFont::StyleStrategy values; two of them are deprecated
    // names, so all are spelled as numbers.
    static const Flag kFlags[] = {
        {0x1, "PreferDefault"},    {0x2, "PreferBitmap"},       {0x4, "PreferDevice"},
        {0x8, "PreferOutline"},    {0x10, "ForceOutline"},      {0x100, "NoAntialias"},
        {0x80, "PreferAntialias"}, {0x200, "OpenGLCompatible"}, {0x8000, "NoFontMerging"},
        {0x20, "PreferMatch"},     {0x40, "PreferQuality"},     {0x400, "ForceIntegerMetrics"},
    };
    QString text;
    for (const Flag& flag : kFlags) {
        if ((flags & flag.value) != 0)
            text += QLatin1String("| ") + QLatin1String(flag.name);
    }
    return text.mid(2);
}

QString symbolGlyph(int code)
{
    struct Glyph
    {
        int code;
        ushort unicode;
        ushort symbolFont;
    };
    // Codes 52 to 73 are the small Greek letters without theta and pi.
    static const Glyph kGlyphs[] = {
        {1, 0x2013, 0x2013}, {2, 0x221A, 0xD6},  {3, 0x2264, 0xA3},  {4, 0x2265, 0xB3},
        {11, 0x002B, 0x2B},  {12, 0x2212, 0x2D}, {13, 0x003D, 0x3D}, {14, 0x003E, 0x3E},
        {15, 0x003C, 0x3C},  {16, 0x22C5, 0xD7}, {17, 0x00D7, 0xB4}, {18, 0x00F7, 0xB8},
        {47, 0x23D0, 0xBD},  {48, 0x03C0, 0x70}, {49, 0x2248, 0xBB}, {50, 0x03B8, 0x71},
        {51, 0x221E, 0xA5},  {52, 0x03B1, 'a'},  {53, 0x03B2, 'b'},  {54, 0x03B3, 'g'},
        {55, 0x03B4, 'd'},   {56, 0x03B5, 'e'},  {57, 0x03B6, 'z'},  {58, 0x03B7, 'h'},
        {59, 0x03B9, 'i'},   {60, 0x03BA, 'k'},  {61, 0x03BB, 'l'},  {62, 0x03BC, 'm'},
        {63, 0x03BD, 'n'},   {64, 0x03BE, 'x'},  {65, 0x03BF, 'o'},  {66, 0x03C1, 'r'},
        {67, 0x03C3, 's'},   {68, 0x03C4, 't'},  {69, 0x03C5, 'u'},  {70, 0x03C6, 'f'},
        {71, 0x03C7, 'c'},   {72, 0x03C8, 'y'},  {73, 0x03C9, 'w'},  {74, 0x03A3, 0x53},
        {75, 0x2026, 0xBC},  {76, 0x2026, 0xBC}, {77, 0x2192, 0xAE}, {78, 0x2260, 0xB9},
        {79, 0x222B, 0xF2},  {80, 0x0394, 0x44}, {81, 0x2245, 0x40}, {82, 0x2220, 0xD0},
    };
    const bool unicode = unicodeSymbolMode();
    for (const Glyph& glyph : kGlyphs) {
        if (glyph.code == code)
            return QString(QChar(unicode ? glyph.unicode : glyph.symbolFont));
    }
    return QString(QChar(u'?'));
}
