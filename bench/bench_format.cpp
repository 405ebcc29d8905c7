// Composite formatting and number parsing of the text module.
#include <benchmark/benchmark.h>

#include <string>

#include "fenlow/text/Format.h"
#include "fenlow/text/StringExtensions.h"

namespace {

using Fenlow::StringExtensions::AsFormat;

void BM_AsFormat_Padded(benchmark::State& state) {
  int i = 0;
  for (auto _ : state) {
    // Both arguments wrap within 0 to 59, so one-digit and two-digit values alternate over time: i
    // = 55 passes 55 and 2.
    benchmark::DoNotOptimize(AsFormat("{0:D2}:{1:D2}", i % 60, (i + 7) % 60));
    ++i;
  }
}
BENCHMARK(BM_AsFormat_Padded);

void BM_AsFormat_Grouped(benchmark::State& state) {
  int i = 1234567;
  for (auto _ : state) benchmark::DoNotOptimize(AsFormat("{0:#,0}", i++));
}
BENCHMARK(BM_AsFormat_Grouped);

void BM_AsFormat_Fixed(benchmark::State& state) {
  // 2.675 has no exact double and is stored slightly below, so the first pass formats a value next
  // to a rounding tie.
  double v = 2.675;
  for (auto _ : state) {
    benchmark::DoNotOptimize(AsFormat("{0:F2} %", v));
    v += 0.001;
  }
}
BENCHMARK(BM_AsFormat_Fixed);

void BM_AsFormat_TextsAndAlignment(benchmark::State& state) {
  const std::string name = "member";
  for (auto _ : state) benchmark::DoNotOptimize(AsFormat("[{0,-10}] {1} x{2}", name, "card", 3));
}
BENCHMARK(BM_AsFormat_TextsAndAlignment);

void BM_ToIntOrDefault(benchmark::State& state) {
  // Plain, space-padded, largest 32-bit int and non-numeric text, the last with -1 as its default.
  // The mask 3 below relies on exactly four entries.
  const std::string texts[] = {"42", " -17 ", "2147483647", "x"};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Fenlow::StringExtensions::ToIntOrDefault(texts[i++ & 3], -1));
}
BENCHMARK(BM_ToIntOrDefault);

}  // namespace

BENCHMARK_MAIN();
