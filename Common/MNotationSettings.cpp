#include "Common/MNotationSettings.h"

#include "util/core/MathFonts.h"

#include <atomic>

namespace {

std::atomic<int> g_greatIntStyle{MNotationSettings::kDefaultGreatIntStyle};
std::atomic<int> g_combinatoricsStyle{MNotationSettings::kDefaultCombinatoricsStyle};
std::atomic<int> g_vectorStyle{MNotationSettings::kDefaultVectorStyle};

} // namespace

int MNotationSettings::greatIntStyle()
{
    return g_greatIntStyle.load(std::memory_order_relaxed);
}

int MNotationSettings::combinatoricsStyle()
{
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
}

int MNotationSettings::effectiveGreatIntStyle()
{
    const int style = greatIntStyle();
    return style == 2 || style == 3 ? style : 1;
}

bool MNotationSettings::combinatoricsFunctionForm()
{
    return combinatoricsStyle() != 0;
}

// --- vector style ---
int MNotationSettings::vectorStyle()
{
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

MNotationKey MNotationKey::current()
{
    MNotationKey key;
    key.greatIntStyle = MNotationSettings::effectiveGreatIntStyle();
    key.combinatoricsFunctionForm = MNotationSettings::combinatoricsFunctionForm();
    key.vectorArrowStyle = MNotationSettings::vectorArrowStyle();
    key.unicodeSymbols = unicodeSymbolMode();
    return key;
}
