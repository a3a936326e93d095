// One interface frame of a screen with 200 widgets: layout, the hit tests of two fingers
// (one dragging a slider, one tapping a button) and the overlay batch.
#include "platform/engine/Engine.h"
#include "platform/ui/RegisterUiComponents.h"
#include "platform/ui/UiSystem.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// Anchors and pivot all sit at the parent's origin, so x and y are plain offsets from it, and w
// and h are the size itself. The returned object carries no comma after it; the caller adds one
// where the list goes on.
std::string rect(float x, float y, float w, float h) {
    return R"({ "type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(], "size": [)" + std::to_string(w) +
           ", " + std::to_string(h) + "] }";
}

// Ten panels, each with six labelled buttons, a slider with its fill, a toggle with its mark
// and three icons: 200 objects that draw.
std::string scene() {
    // Each panel counts 20: itself, 6 buttons with 6 labels, 2 for the slider, 2 for the toggle
    // and 3 icons. Ten panels make the 200.
    std::string panels;
    for (int p = 0; p < 10; ++p) {
        // Five columns by two rows fill the 1280 by 720 canvas: panel 7 is column 2, row 1, and so
        // lands at (512, 360).
        const float px = static_cast<float>(p % 5) * 256.0f;
        const float py = static_cast<float>(p / 5) * 360.0f;
        std::string children;
        for (int b = 0; b < 6; ++b) {
            // Two columns by three rows: button 5 sits at (128, 130) in its panel and ends at y
            // 180, clear of the slider that begins at 200.
            children +=
                R"({ "name": "B)" + std::to_string(b) + R"(", "components": [ )" +
                rect(10.0f + static_cast<float>(b % 2) * 118.0f,
                     10.0f + static_cast<float>(b / 2) * 60.0f, 110, 50) +
                R"(, { "type": "Image", "sprite": "button-rounded", "imageType": "sliced" }, { "type": "Button" } ],
                "children": [ { "name": "L", "components": [ { "type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
                                { "type": "Text", "text": "Кнопка )" +
                std::to_string(b) + R"(", "fontSize": 18, "alignment": "center" } ] } ] }, )";
        }
        // The slider names its fill, and the toggle its mark, by the path from the canvas, so
        // these paths must follow the object names given here, as in Canvas/P3/S/F.
        children +=
            R"({ "name": "S", "components": [ )" + rect(10, 200, 236, 24) +
            R"(, { "type": "Image" }, { "type": "Slider", "fillRect": "Canvas/P)" +
            std::to_string(p) +
            R"(/S/F" } ], "children": [ { "name": "F", "components": [ { "type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] }, { "type": "Image", "color": [0.2, 0.8, 0.3, 1] } ] } ] }, )";
        children +=
            R"({ "name": "T", "components": [ )" + rect(10, 240, 40, 40) +
            R"(, { "type": "Image", "sprite": "panel-frame" }, { "type": "Toggle", "isOn": true, "checkmark": "Canvas/P)" +
            std::to_string(p) +
            R"(/T/M" } ], "children": [ { "name": "M", "components": [ { "type": "Image", "sprite": "checkmark" } ] } ] }, )";
        for (int i = 0; i < 3; ++i) {
            // The icons close the list of children, so the last one goes without a comma, which
            // JSON would not allow there.
            children += R"({ "name": "I)" + std::to_string(i) + R"(", "components": [ )" +
                        rect(60.0f + static_cast<float>(i) * 50.0f, 240, 40, 40) +
                        R"(, { "type": "Image", "sprite": "icon-door" } ] })" + (i < 2 ? ", " : "");
        }
        panels +=
            R"({ "name": "P)" + std::to_string(p) + R"(", "components": [ )" +
            rect(px, py, 250, 300) +
            R"(, { "type": "Image", "sprite": "panel-frame", "imageType": "sliced" } ], "children": [ )" +
            children + " ] }" + (p < 9 ? ", " : "");
    }
    return R"({ "objects": [
      { "name": "EventSystem", "components": [ { "type": "EventSystem" }, { "type": "PointerKeyboardModule" } ] },
      { "name": "Canvas", "components": [ { "type": "Canvas", "referenceResolution": [1280, 720] } ], "children": [ )" +
           panels + " ] } ] }";
}

struct Bench {
    ah::Engine engine{ah::EngineConfig{AH_CONTENT_DIR, 1}};
    ah::UiSystem* ui = nullptr;
    ah::UiInputFrame frame;
    int tick = 0;

    Bench() {
        engine.log().setEcho(false);
        // The scene text names its components by type, so the types are registered before it is
        // loaded.
        ah::registerUiComponents(engine.registry());
        ui = &engine.addSystem<ah::UiSystem>(engine);
        ui->setInputSource([this] { return next(); });
        engine.scenes().addSceneText("bench", scene());
        // An answer that is not empty means the load went wrong; stopping here keeps the
        // benchmarks from timing an incomplete screen.
        if (!engine.scenes().loadNow("bench").empty()) {
            std::abort();
        }
        // Warm the glyph atlas and the layout once.
        ui->onPollEvents();
        ui->onLateFrame(0.0f);
    }

    // Finger 1 holds the first slider and drags along it; finger 2 taps a button every
    // other frame.
    ah::UiInputFrame next() {
        ++tick;
        ah::UiInputFrame f;
        f.screenSize = {1280, 720};
        // Runs from 20 to 219 and jumps back to 20 at tick 200, so the finger stays within the
        // slider of panel 0 (x 10 to 246, y 200 to 224).
        const float x = 20.0f + static_cast<float>(tick % 200);
        f.pointers.push_back({1, {x, 212}, true, tick == 1, false});
        // Even ticks press and odd ticks release, so one tap takes two frames. The point (600,
        // 100) is (88, 100) within panel 2, on its button 2.
        const bool down = tick % 2 == 0;
        f.pointers.push_back({2, {600, 100}, down, down, !down});
        return f;
    }
};

// The bench is built ahead of the loop, so loading and warming up are not timed.
void InterfaceFrame200Widgets(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        b.ui->onPollEvents();
        b.ui->onLateFrame(0.0f);
        benchmark::DoNotOptimize(b.ui->overlay().vertices.data());
    }
    // Read after the loop, so the counters describe the last frame.
    state.counters["graphics"] = static_cast<double>(b.ui->drawItems().size());
    state.counters["vertices"] = static_cast<double>(b.ui->overlay().vertices.size());
    state.counters["draws"] = static_cast<double>(b.ui->overlay().draws.size());
}
BENCHMARK(InterfaceFrame200Widgets)->Unit(benchmark::kMicrosecond);

void Layout200Widgets(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        b.ui->layout();
        benchmark::DoNotOptimize(b.ui->drawItems().data());
    }
}
BENCHMARK(Layout200Widgets)->Unit(benchmark::kMicrosecond);

void HitTest200Widgets(benchmark::State& state) {
    Bench b;
    b.ui->layout();
    float x = 0.0f;
    for (auto _ : state) {
        // The probe moves 7 units a step along one line and returns to 0 after passing 1280 (its
        // last stop is 1281), so the timing averages over many places, not one.
        x = x > 1280.0f ? 0.0f : x + 7.0f;
        benchmark::DoNotOptimize(b.ui->raycast({x, 300.0f}));
    }
}
BENCHMARK(HitTest200Widgets)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
