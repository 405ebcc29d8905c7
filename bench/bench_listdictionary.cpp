// Keyed lookup and Add of Fenlow::ListDictionary against a plain std::unordered_map, for
// the integer and text keys of the master tables (10k entries).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fenlow/collections/ListDictionary.h"

namespace {

constexpr int kEntries = 10'000;

struct Row {
  std::uint32_t id;
};

// The rows are built once and not resized, so the pointers stay valid for the whole run. The index
// is not checked and must be below kEntries.
const Row* RowAt(std::size_t i) {
  static const std::vector<Row> rows(kEntries);
  return &rows[i];
}

struct IntKeys {
  using Key = std::uint32_t;
  static std::vector<Key> Make() {
    std::vector<Key> keys;
    // Distinct keys seven apart, from 100000 to 169993.
    for (int i = 0; i < kEntries; ++i) keys.push_back(static_cast<Key>(100'000 + i * 7));
    return keys;
  }
};

struct TextKeys {
  using Key = std::string;
  static std::vector<Key> Make() {
    std::vector<Key> keys;
    // Keys have 16 to 19 characters, more than the 15 that libstdc++ keeps inside the string
    // object, so there each key owns heap memory.
    for (int i = 0; i < kEntries; ++i) keys.push_back("master_row_key_" + std::to_string(i));
    return keys;
  }
};

// The same two operations on both containers.
template <class Keys>
struct Dict {
  Fenlow::ListDictionary<typename Keys::Key, const Row*> container;
  void Add(const typename Keys::Key& key, const Row* row) { container.Add(key, row); }
  int Size() const { return container.Count(); }
  template <class Q>
  const Row* Get(const Q& key) const {
    // The key type is passed through as given, so a std::string_view reaches the container
    // unconverted.
    return container.GetValueOrDefault(key, nullptr);
  }
};

template <class Keys>
struct Map {
  std::unordered_map<typename Keys::Key, const Row*> container;
  // emplace leaves an existing entry alone, though the generated keys hold no duplicates.
  void Add(const typename Keys::Key& key, const Row* row) { container.emplace(key, row); }
  int Size() const { return static_cast<int>(container.size()); }
  // Takes the exact key type. A std::string_view does not convert to std::string implicitly, so
  // the AsView lookup is registered for Dict only.
  const Row* Get(const typename Keys::Key& key) const {
    auto it = container.find(key);
    return it == container.end() ? nullptr : it->second;
  }
};

template <class C, class Keys>
void Fill(C& c, const std::vector<typename Keys::Key>& keys) {
  // Takes at most kEntries keys, the number of rows RowAt has.
  for (std::size_t i = 0; i < keys.size(); ++i) c.Add(keys[i], RowAt(i));
}

// Add of 10k entries into an empty container.
template <class C, class Keys>
void BM_Add(benchmark::State& state) {
  const auto keys = Keys::Make();
  for (auto _ : state) {
    // Made and destroyed within each pass, so growth from empty and teardown are both timed.
    C c;
    Fill<C, Keys>(c, keys);
    benchmark::DoNotOptimize(c.Size());
  }
  state.SetItemsProcessed(state.iterations() * kEntries);
}

// Lookup of every key of a 10k container; with `AsView`, text keys are passed as
// std::string_view (ListDictionary builds no std::string for them).
template <class C, class Keys, bool AsView = false>
void BM_Lookup(benchmark::State& state) {
  const auto keys = Keys::Make();
  C c;
  Fill<C, Keys>(c, keys);
  for (auto _ : state) {
    // Looks keys up in insertion order and finds each one, so the cost of a miss is not measured.
    for (const auto& key : keys) {
      // Resolved at compile time: the view branch is dropped for Map, whose Get would not accept
      // it.
      if constexpr (AsView) {
        benchmark::DoNotOptimize(c.Get(std::string_view(key)));
      } else {
        benchmark::DoNotOptimize(c.Get(key));
      }
    }
  }
  // Each pass handles kEntries keys, so the reported rate is per key and comparable with BM_Add.
  state.SetItemsProcessed(state.iterations() * kEntries);
}

BENCHMARK_TEMPLATE(BM_Add, Dict<IntKeys>, IntKeys);
BENCHMARK_TEMPLATE(BM_Add, Map<IntKeys>, IntKeys);
BENCHMARK_TEMPLATE(BM_Add, Dict<TextKeys>, TextKeys);
BENCHMARK_TEMPLATE(BM_Add, Map<TextKeys>, TextKeys);
BENCHMARK_TEMPLATE(BM_Lookup, Dict<IntKeys>, IntKeys);
BENCHMARK_TEMPLATE(BM_Lookup, Map<IntKeys>, IntKeys);
BENCHMARK_TEMPLATE(BM_Lookup, Dict<TextKeys>, TextKeys);
BENCHMARK_TEMPLATE(BM_Lookup, Map<TextKeys>, TextKeys);
BENCHMARK_TEMPLATE(BM_Lookup, Dict<TextKeys>, TextKeys, true);

}  // namespace

BENCHMARK_MAIN();
