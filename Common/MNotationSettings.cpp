/*
 * Keeps process-wide notation preferences in relaxed atomics, and lets a thread freeze the
 * great-integer, combinatorics and vector styles with MNotationScope. The first scope opened on a
 * thread copies the current global values into a thread-local record. Nested scopes only raise the
 * count, and the getters read the copy while the count is above zero. Setters always write the
 * globals, so a change made inside a scope shows on that thread only after its outermost scope
 * closes. Line thickness is never pinned and is clamped when read.
 */
#include "Common/MNotationSettings.h"

#include <atomic>
#include <cmath>

namespace {

// Relaxed loads and stores: each setting is read and written on its own, with no ordering against
// other data.
std::atomic<int> g_greatIntStyle{MNotationSettings::kDefaultGreatIntStyle};
std::atomic<int> g_combinatoricsStyle{MNotationSettings::kDefaultCombinatoricsStyle};
std::atomic<int> g_vectorStyle{MNotationSettings::kDefaultVectorStyle};
std::atomic<double> g_lineThickness{MNotationSettings::kDefaultLineThickness};

// The values pinned by the thread's outermost MNotationScope, and how many
// scopes are open.
struct PinnedNotation
{
    int scopes = 0;
    int greatIntStyle = 0;
    int combinatoricsStyle = 0;
    int vectorStyle = 0;
};
// One record per thread, so scopes on different threads pin independently.
thread_local PinnedNotation t_pinned;

} // namespace

MNotationScope::MNotationScope()
{
    // Only the outermost scope takes the snapshot; inner scopes keep the values pinned earlier, so
    // a nested drawing call sees the same notation as its caller.
    if (t_pinned.scopes == 0) {
        t_pinned.greatIntStyle = g_greatIntStyle.load(std::memory_order_relaxed);
        t_pinned.combinatoricsStyle = g_combinatoricsStyle.load(std::memory_order_relaxed);
        t_pinned.vectorStyle = g_vectorStyle.load(std::memory_order_relaxed);
    }
    ++t_pinned.scopes;
}

MNotationScope::~MNotationScope()
{
    // Construction and destruction must pair on the same thread; once the count is back at zero
    // the getters read the globals again.
    --t_pinned.scopes;
}

int MNotationSettings::greatIntStyle()
{
    if (t_pinned.scopes > 0)
        return t_pinned.greatIntStyle;
    return g_greatIntStyle.load(std::memory_order_relaxed);
}

int MNotationSettings::combinatoricsStyle()
{
    if (t_pinned.scopes > 0)
        return t_pinned.combinatoricsStyle;
    return g_combinatoricsStyle.load(std::memory_order_relaxed);
}

void MNotationSettings::setGreatIntStyle(int style)
{
    g_greatIntStyle.store(style, std::memory_order_relaxed);
}

void MNotationSettings::setCombinatoricsStyle(int style)
{
    g_combinatoricsStyle.store(style, std::memory_order_relaxed);
}

void MNotationSettings::resetToDefaults()
{
    setGreatIntStyle(kDefaultGreatIntStyle);
    setCombinatoricsStyle(kDefaultCombinatoricsStyle);
    setVectorStyle(kDefaultVectorStyle);
    setLineThickness(kDefaultLineThickness);
}

int MNotationSettings::effectiveGreatIntStyle()
{
    const int style = greatIntStyle();
    // Example: a stored 0 or 7 gives 1, and a stored 2 gives 2.
    return style == 2 || style == 3 ? style : 1;
}

bool MNotationSettings::combinatoricsFunctionForm()
{
    return combinatoricsStyle() != 0;
}

// --- vector style ---
int MNotationSettings::vectorStyle()
{
    if (t_pinned.scopes > 0)
        return t_pinned.vectorStyle;
    return g_vectorStyle.load(std::memory_order_relaxed);
}

void MNotationSettings::setVectorStyle(int style)
{
    g_vectorStyle.store(style, std::memory_order_relaxed);
}

bool MNotationSettings::vectorArrowStyle()
{
    return vectorStyle() != 0;
}
// --- end vector style ---

// --- line thickness ---
double MNotationSettings::lineThickness()
{
    // Not pinned by MNotationScope: it is read live on every call.
    const double factor = g_lineThickness.load(std::memory_order_relaxed);
    if (std::isnan(factor)) {
        return kDefaultLineThickness;
    }
    // Example: 0.1 reads as 0.25, 9 reads as 4, and 1.5 is unchanged.
    return factor < 0.25 ? 0.25 : (factor > 4.0 ? 4.0 : factor);
}

void MNotationSettings::setLineThickness(double factor)
{
    g_lineThickness.store(factor, std::memory_order_relaxed);
}
// --- end line thickness ---

MNotationKey MNotationKey::current()
{
    MNotationKey key;
    key.greatIntStyle = MNotationSettings::effectiveGreatIntStyle();
    key.combinatoricsFunctionForm = MNotationSettings::combinatoricsFunctionForm();
    key.vectorArrowStyle = MNotationSettings::vectorArrowStyle();
    // Line thickness is not part of the key, so changing only the thickness does not trigger a new
    // measurement.
    key.unicodeSymbols = unicodeSymbolMode();
    return key;
}
