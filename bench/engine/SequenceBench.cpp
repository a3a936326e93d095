// Frame cost of 10,000 live timed sequences spread over 100 owners.
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>

namespace {

class Looper : public ah::Component {
public:
    int steps = 0;

    // Wakes every `seconds` of game time for ever (until its owner goes).
    ah::Sequence everySeconds(double seconds) {
        for (;;) {
            ++steps;
            co_await ah::waitSeconds(seconds);
        }
    }
    ah::Sequence everyFrame() {
        for (;;) {
            ++steps;
            co_await ah::nextFrame();
        }
    }
};

constexpr int kOwners = 100;
constexpr int kPerOwner = 100;

// range(0) = 1: every sequence resumes every frame (the worst case);
// range(0) = 0: each waits 0.5 to 1.5 s, so about 1 in 60 resumes in a given frame.
void BM_FrameWithSequences(benchmark::State& state) {
    const bool everyFrame = state.range(0) == 1;
    ah::Engine engine;
    engine.log().setEcho(false);
    std::vector<Looper*> owners;
    for (int i = 0; i < kOwners; ++i) {
        owners.push_back(&engine.scenes().createObject("Owner").addComponent<Looper>());
    }
    engine.runFrame(1.0f / 60.0f);
    for (int i = 0; i < kOwners; ++i) {
        for (int j = 0; j < kPerOwner; ++j) {
            owners[static_cast<std::size_t>(i)]->startSequence(
                everyFrame ? owners[static_cast<std::size_t>(i)]->everyFrame()
                           : owners[static_cast<std::size_t>(i)]->everySeconds(
                                 0.5 + (i * kPerOwner + j) * 1e-4));
        }
    }
    for (auto _ : state) {
        engine.runFrame(1.0f / 60.0f);
    }
    state.counters["sequences"] = static_cast<double>(engine.scheduler().sequenceCount());
}
BENCHMARK(BM_FrameWithSequences)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
