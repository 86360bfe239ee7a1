#pragma once

#include <QtGlobal>

// What word wrapping on this thread has spent since the counters were last
// reset: the texts shaped to find where lines end (and their bytes), and the
// bytes of text copied into the pieces it made. Tests and benchmarks read
// them to see that wrapping a text costs in proportion to its length.
struct WrapCounters
{
    qint64 measurements = 0;
    qint64 measuredBytes = 0;
    qint64 copiedBytes = 0;
};

WrapCounters& wrapCounters();
void resetWrapCounters();
