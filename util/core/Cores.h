#pragma once

// The processors this process may run on: the toolkit's ideal thread count
// is the machine's, even when the process is confined to fewer (a CPU set,
// a container's limit), and threads beyond the processors only add cold
// caches and switching. At least 1.
int usableCores();

// Gives the global thread pool, which generation runs on, as many threads
// as usableCores().
void sizeThreadPoolToCores();
