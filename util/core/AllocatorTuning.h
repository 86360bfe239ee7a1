#pragma once

// Asks the C library's allocator to keep memory it has been given back by
// the program instead of returning it to the system at once. Generation on
// the pool builds and frees many small objects per question; returned at
// once, each worker's heap is handed back and faulted in again for every
// question, and the page-table changes stop every other thread. Only freed
// memory is kept, up to a fixed amount, so the peak grows by little. Does
// nothing where the allocator has no such settings.
void keepFreedMemoryForReuse();
