#pragma once
// How the process keeps the memory it frees.

namespace mvx::io {

// Keeps freed memory in the process for the next allocations instead of handing it back to the
// system at once. The lists and grids build tens of megabytes of cells and texts, drop them and
// build them again on the next refresh; memory handed back must be faulted in page by page the
// next time, which costs a list about a third of its time. Up to 64 MB of free memory stays with
// the process; blocks from 32 MB on are still mapped and unmapped on their own. Called once, at
// the start of main(), before anything is allocated in bulk.
void keepFreedMemory();

}  // namespace mvx::io
