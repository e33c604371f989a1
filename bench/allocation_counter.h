#pragma once
// Counts every heap allocation of the process, for benchmarks that promise a frame allocates
// nothing. Linking allocation_counter.cpp into a benchmark replaces the global operator new.

namespace bench {

/// How many times operator new has been called since the program began.
long allocationCount();

}  // namespace bench
