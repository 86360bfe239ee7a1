/*
 * Holds the last published page values as two atomics.
 */
#include "document/LiveLayout.h"

#include <atomic>

namespace {

// Letter (15840) less the default top (576) and bottom (432) margins.
std::atomic<int> g_printableHeight{15840 - 576 - 432};
// Relaxed order reads each value whole, but a reader may see a new height together with the old
// column count.
std::atomic<int> g_columnCount{2};

} // namespace

namespace liveLayout {

int printableHeight()
{
    return g_printableHeight.load(std::memory_order_relaxed);
}

int columnCount()
{
    return g_columnCount.load(std::memory_order_relaxed);
}

void publish(int printableHeight, int columnCount)
{
    g_printableHeight.store(printableHeight, std::memory_order_relaxed);
    g_columnCount.store(columnCount, std::memory_order_relaxed);
}

} // namespace liveLayout
