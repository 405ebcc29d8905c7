#pragma once
// Heap allocations made by the program so far (every operator new), for benchmarks that
// must show a pass allocates nothing. Link the bench_counting_new library to use it.

namespace Bench {
long long AllocationCount() noexcept;
}
