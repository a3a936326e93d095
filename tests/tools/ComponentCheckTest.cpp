/*
 * Runs the level baker's component check on small scenes and compares its answer with the exact
 * text expected. The fixture fills a fresh registry with the game's own components for each case,
 * so the scenes depend on the type and field names that the game registers.
 */
#include "tools/levelbake/ComponentCheck.h"

#include "app/Components.h"
#include "platform/engine/ComponentRegistry.h"

#include <gtest/gtest.h>

namespace levelbake {
namespace {

struct CheckCase {
    const char* name;
    const char* scene;
    const char* error; // empty: the scene passes
};

class ComponentCheck : public ::testing::TestWithParam<CheckCase> {
protected:
    ComponentCheck() { app::registerComponents(registry); }
    ah::ComponentRegistry registry;
};

TEST_P(ComponentCheck, ReportsTheFirstNameTheGameDoesNotRegister) {
    const nlohmann::json scene = nlohmann::json::parse(GetParam().scene);
    EXPECT_EQ(checkComponents(scene, registry), GetParam().error);
}

// The misspelt names make the failing cases fail and have to stay unregistered. The expected text
// also fixes how an object is located: a child by its path, as in Doorway/Door, and an object
// without a name by its template in brackets, as in (level_canvas).
INSTANTIATE_TEST_SUITE_P(
    Table, ComponentCheck,
    ::testing::Values(
        CheckCase{"KnownTypesFieldsAndOwnKeys",
                  R"({ "objects": [ { "name": "Door", "components": [
                       { "type": "DoorContrScript", "enabled": false, "isOpen": true, "isUnlocked": false } ] } ] })",
                  ""},
        CheckCase{"UnknownType",
                  R"({ "objects": [ { "name": "Desk", "components": [ { "type": "Deks" } ] } ] })",
                  "Desk: no component type is registered as 'Deks'"},
        CheckCase{
            "RenamedFieldInAChild",
            R"({ "objects": [ { "name": "Doorway", "children": [ { "name": "Door", "components": [
                       { "type": "DoorContrScript", "isUnlockd": true } ] } ] } ] })",
            "Doorway/Door: DoorContrScript has no field 'isUnlockd'"},
        CheckCase{"ObjectCopiedFromATemplate",
                  R"({ "objects": [ { "template": "level_canvas", "components": [
                       { "type": "UIController", "pagesRequird": 4 } ] } ] })",
                  "(level_canvas): UIController has no field 'pagesRequird'"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace levelbake
