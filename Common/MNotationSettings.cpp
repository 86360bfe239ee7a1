#include "Common/MNotationSettings.h"

#include <atomic>

namespace {

std::atomic<int> g_greatIntStyle{MNotationSettings::kDefaultGreatIntStyle};
std::atomic<int> g_combinatoricsStyle{MNotationSettings::kDefaultCombinatoricsStyle};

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
