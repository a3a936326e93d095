/*
 * Holds the probes' shared journal and registers the probe type, with its label and its two
 * operations, under the name that scenes use.
 */
#include "tests/support/LifecycleProbe.h"

namespace ah::test {

std::vector<std::string>& LifecycleProbe::journal() {
    static std::vector<std::string> lines;
    return lines;
}

void LifecycleProbe::describe(TypeBuilder<LifecycleProbe>& t) {
    t.field("label", &LifecycleProbe::label)
        .operation("Poke", &LifecycleProbe::Poke)
        .operation("PokeWith", &LifecycleProbe::PokeWith);
}

void registerProbes(ComponentRegistry& registry) {
    registry.add<LifecycleProbe>("LifecycleProbe");
}

} // namespace ah::test
