#pragma once

#include <cstddef>

// How the C library's heap gives memory back. By default it adjusts its thresholds only after a large buffer was
// freed, and until then hands the top of the heap back to the system whenever little more than 128 KiB lies free
// there: every boring read or written then returns its memory and faults it in again, which cost a read about an
// eighth of its time. The program starts with the thresholds that adjustment would reach.
namespace platform {

// Free memory the heap keeps at its top before it gives it back.
inline constexpr std::size_t kHeapTrimThreshold = std::size_t(64) << 20;
// Blocks from this size on are mapped on their own (the largest the adjustment would reach).
inline constexpr std::size_t kHeapMapThreshold = std::size_t(32) << 20;

// Sets both thresholds; under an address-space limit (ulimit -v) every thread allocates from the one main heap
// too: a thread's heap of its own reserves 64 MiB of address space, a few threads' heaps take most of a limit of
// some hundred MiB, and a thread whose heap cannot be made maps each small block on a page of its own. Called once
// at start-up, before other threads run. Does nothing where the C library has no such settings.
void settleHeap();

} // namespace platform
