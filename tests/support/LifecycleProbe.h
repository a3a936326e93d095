/*
 * A component that writes each hook and each poke as "label.event" into one static journal, so a
 * test can compare the order of events across several probes. The journal lasts as long as the
 * process, and nothing here empties it.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

#include <string>
#include <vector>

namespace ah::test {

// Records every hook it receives, in order, into a journal shared by all probes of a test.
class LifecycleProbe : public Component {
public:
    static std::vector<std::string>& journal();
    static void describe(TypeBuilder<LifecycleProbe>& t);

    std::string label = "probe";
    int pokes = 0;
    void Poke() {
        ++pokes;
        journal().push_back(label + ".Poke");
    }
    // The value goes into both the count and the line: PokeWith(3) on a default probe adds 3 to
    // `pokes` and records "probe.PokeWith3".
    void PokeWith(int v) {
        pokes += v;
        journal().push_back(label + ".PokeWith" + std::to_string(v));
    }

protected:
    void onCreated() override { record("created"); }
    void onActivated() override { record("activated"); }
    void onStarted() override { record("started"); }
    void onFixedStep() override { record("fixed"); }
    void onFrame() override { record("frame"); }
    void onLateFrame() override { record("late"); }
    void onDeactivated() override { record("deactivated"); }
    void onRemoved() override { record("removed"); }

private:
    void record(const char* hook) { journal().push_back(label + "." + hook); }
};

void registerProbes(ComponentRegistry& registry);

} // namespace ah::test
