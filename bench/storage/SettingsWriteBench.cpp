// 1,000 settings writes in one frame, then that frame's end: the writes alone (they must
// cost nothing a frame would notice) and the end-of-frame commit that follows them.
#include "platform/engine/Log.h"
#include "platform/storage/SettingsStore.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kWrites = 1000;

class BenchDir {
public:
    BenchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "afterhours-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::vector<std::string> makeKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kWrites; ++i) {
        keys.push_back("Setting" + std::to_string(i));
    }
    return keys;
}

// Writes of keys the store already holds, each to a new value (the usual case: sliders,
// progress). Timed: the writes only; the commit runs outside the timing.
void BM_WritesInAFrame(benchmark::State& state) {
    BenchDir dir;
    ah::Log log;
    ah::SettingsStore store(log, dir.path());
    const std::vector<std::string> keys = makeKeys();
    int value = 0;
    for (const std::string& key : keys) {
        store.setInt(key, value);
    }
    store.onFrameEnd();
    for (auto _ : state) {
        ++value;
        for (const std::string& key : keys) {
            store.setInt(key, value);
        }
        state.PauseTiming();
        store.onFrameEnd();
        state.ResumeTiming();
    }
    state.counters["commits/frame"] = benchmark::Counter(
        static_cast<double>(store.commitCount() - 1), benchmark::Counter::kAvgIterations);
}
// A fixed count: each timed frame is followed by a commit of 1,000 rows outside the timing.
BENCHMARK(BM_WritesInAFrame)->Iterations(500)->Unit(benchmark::kMicrosecond);

// The same 1,000 writes of one value each, and the frame end that writes them.
void BM_WritesAndFrameEndCommit(benchmark::State& state) {
    BenchDir dir;
    ah::Log log;
    ah::SettingsStore store(log, dir.path());
    const std::vector<std::string> keys = makeKeys();
    int value = 0;
    const auto commitsBefore = store.commitCount();
    for (auto _ : state) {
        ++value;
        for (const std::string& key : keys) {
            store.setInt(key, value);
        }
        store.onFrameEnd();
    }
    state.counters["commits/frame"] =
        benchmark::Counter(static_cast<double>(store.commitCount() - commitsBefore),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WritesAndFrameEndCommit)->Unit(benchmark::kMicrosecond);

// The usual frame that changes anything at all: one slider moved, one key written.
void BM_OneChangeAndFrameEndCommit(benchmark::State& state) {
    BenchDir dir;
    ah::Log log;
    ah::SettingsStore store(log, dir.path());
    float volume = 0.0f;
    const auto commitsBefore = store.commitCount();
    for (auto _ : state) {
        volume = volume < 1.0f ? volume + 0.001f : 0.0f;
        store.setFloat("Volume", volume);
        store.onFrameEnd();
    }
    state.counters["commits/frame"] =
        benchmark::Counter(static_cast<double>(store.commitCount() - commitsBefore),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OneChangeAndFrameEndCommit)->Unit(benchmark::kMicrosecond);

// A frame in which nothing changed: the same values written again cost no commit.
void BM_UnchangedWritesAndFrameEnd(benchmark::State& state) {
    BenchDir dir;
    ah::Log log;
    ah::SettingsStore store(log, dir.path());
    const std::vector<std::string> keys = makeKeys();
    for (const std::string& key : keys) {
        store.setFloat(key, 0.5f);
    }
    store.onFrameEnd();
    const auto commitsBefore = store.commitCount();
    for (auto _ : state) {
        for (const std::string& key : keys) {
            store.setFloat(key, 0.5f);
        }
        store.onFrameEnd();
    }
    state.counters["commits/frame"] =
        benchmark::Counter(static_cast<double>(store.commitCount() - commitsBefore),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UnchangedWritesAndFrameEnd)->Unit(benchmark::kMicrosecond);

// One frame's reads of every key: what components pay when they read at the moment of use.
void BM_ReadsInAFrame(benchmark::State& state) {
    BenchDir dir;
    ah::Log log;
    ah::SettingsStore store(log, dir.path());
    const std::vector<std::string> keys = makeKeys();
    for (const std::string& key : keys) {
        store.setInt(key, 1);
    }
    for (auto _ : state) {
        int sum = 0;
        for (const std::string& key : keys) {
            sum += store.getInt(key);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadsInAFrame)->Unit(benchmark::kMicrosecond);

} // namespace
