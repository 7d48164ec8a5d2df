/*
 * Times one number write, one string write, one read and one batch of string writes against a
 * settings store opened on disk. Each benchmark opens its own store in a temporary folder and, if
 * that fails, reports the error and skips its loop. The write loops change the value on each pass,
 * so they do not time storing the same value again.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/SettingsStore.h"

namespace rovane {
namespace {

namespace fs = std::filesystem;

// The game's save writes about this many keys at once.
constexpr int kSaveKeys = 20;
// A board string of 24 slots, the largest value a save writes.
const std::string kBoardValue = "12,12,11,10,9,9,8,7,7,6,5,5,4,3,3,2,1,1,0,0,0,0,0,0";

// A file store in a directory of its own, removed when the benchmark ends.
class BenchStore {
 public:
  explicit BenchStore(const char* name)
      : dir_(fs::temp_directory_path() / ("rovane-bench-" + std::string(name) + "-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    std::string error;
    // A failed open leaves the pointer null and keeps the reason; callers must test get() before
    // using the store.
    store_ = SettingsStore::OpenFile(dir_, error);
    if (!store_) {
      error_ = error;
    }
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;
  ~BenchStore() {
    // The store is closed before its folder goes; left to the member destructors, it would close
    // only after the removal. The error code overload keeps a failed removal from throwing out of
    // a destructor.
    store_.reset();
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  SettingsStore* get() const { return store_.get(); }
  const std::string& error() const { return error_; }

 private:
  fs::path dir_;
  std::unique_ptr<SettingsStore> store_;
  std::string error_;
};

void BM_SettingsStoreSetInt(benchmark::State& state) {
  BenchStore store("set-int");
  if (store.get() == nullptr) {
    state.SkipWithError(store.error().c_str());
    return;
  }
  int value = 0;
  for (auto _ : state) {
    store.get()->SetInt("gold", ++value);
  }
}
BENCHMARK(BM_SettingsStoreSetInt);

void BM_SettingsStoreSetString(benchmark::State& state) {
  BenchStore store("set-string");
  if (store.get() == nullptr) {
    state.SkipWithError(store.error().c_str());
    return;
  }
  std::string value = kBoardValue;
  for (auto _ : state) {
    // Flips the last slot between 0 and 1, so the value differs from the previous write while its
    // length stays the same.
    value.back() = value.back() == '0' ? '1' : '0';
    store.get()->SetString("slotEquInfo", value);
  }
}
BENCHMARK(BM_SettingsStoreSetString);

void BM_SettingsStoreGetInt(benchmark::State& state) {
  BenchStore store("get-int");
  if (store.get() == nullptr) {
    state.SkipWithError(store.error().c_str());
    return;
  }
  // Written before the loop, so the reads look up a key that exists.
  store.get()->SetInt("gold", 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.get()->GetInt("gold"));
  }
}
BENCHMARK(BM_SettingsStoreGetInt);

// The game's save: one batch of string writes.
void BM_SettingsStoreSaveBatch(benchmark::State& state) {
  BenchStore store("save-batch");
  if (store.get() == nullptr) {
    state.SkipWithError(store.error().c_str());
    return;
  }
  std::vector<std::string> keys;
  for (int i = 0; i < kSaveKeys; ++i) {
    keys.push_back("saveKey" + std::to_string(i));
  }
  std::string value = kBoardValue;
  for (auto _ : state) {
    value.back() = value.back() == '0' ? '1' : '0';
    // Lives to the end of the iteration, so its destruction, after the last of the 20 writes, is
    // timed too.
    auto batch = store.get()->BeginBatch();
    for (const std::string& key : keys) {
      store.get()->SetString(key, value);
    }
  }
  // Counts keys rather than batches: 1000 iterations report 20000 items, which makes the rate
  // comparable with single string writes.
  state.SetItemsProcessed(state.iterations() * kSaveKeys);
}
BENCHMARK(BM_SettingsStoreSaveBatch);

}  // namespace
}  // namespace rovane
