/*
 * Checks how scene JSON becomes objects and components, and how faulty JSON is refused. The Fields
 * component has members of many kinds, and sceneWith wraps a piece of JSON around it so that a
 * case can show just the field it is about. The table of bad scenes loads a good scene first, then
 * a bad one, and requires a one-line error with the good scene still in play. The remaining tests
 * read values back from loaded components and from copies of templates.
 */
#include "tests/support/EngineHarness.h"
#include "tests/support/LifecycleProbe.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

// A component with one field of each kind the loader checks.
class Fields : public Component {
public:
    bool flag = false;
    int count = 0;
    float speed = 0.0f;
    std::string text;
    Vec3 where{0.0f};
    Ref<SceneObject> other;
    Ref<LifecycleProbe> probe;
    std::vector<Ref<SceneObject>> many;
    LayerMask mask;
    OperationBinding onClick;

    // Ties each JSON key to a member. A key that is not registered here is refused as an unknown
    // field, so a new member has to be added to this chain before a scene can set it.
    static void describe(TypeBuilder<Fields>& t) {
        t.field("flag", &Fields::flag)
            .field("count", &Fields::count)
            .field("speed", &Fields::speed)
            .field("text", &Fields::text)
            .field("where", &Fields::where)
            .field("other", &Fields::other)
            .field("probe", &Fields::probe)
            .field("many", &Fields::many)
            .field("mask", &Fields::mask)
            .field("onClick", &Fields::onClick);
    }
};

// Builds a scene with a Target that has a probe and a Holder that has a Fields component and a
// child. The argument is pasted in straight after the component's type, so it must be empty or
// begin with a comma, as in: , "count": 3
std::string sceneWith(const std::string& fields) {
    return R"({ "objects": [ { "name": "Target", "components": [ { "type": "LifecycleProbe" } ] },
        { "name": "Holder", "children": [ { "name": "Child" } ],
          "components": [ { "type": "Fields")" +
           fields + R"( } ] } ] })";
}

struct BadScene {
    const char* what;
    std::string text;
    const char* expected; // part of the one error line
    // GoogleTest finds this by argument-dependent lookup and prints the short name for a
    // parameter. Without it a failure would show the raw bytes of the struct.
    friend void PrintTo(const BadScene& b, std::ostream* os) { *os << b.what; }
};

class BadSceneFiles : public ::testing::TestWithParam<BadScene> {};

// One body for the whole table. Since the good scene is in play before the bad one is tried, the
// test covers both the message and what a failed load leaves behind.
TEST_P(BadSceneFiles, AreRefusedWithOneErrorNamingWhere) {
    EngineHarness h;
    // The type must be registered before a scene that names it is loaded, or that scene fails as
    // an unknown component type.
    h.engine().registry().add<Fields>("Fields");
    // Makes a second object named Canvas an error, which the duplicate name case relies on.
    h.scenes().setUniqueNames({"Canvas"});
    h.scenes().addSceneText("good", sceneWith(""));
    ASSERT_EQ(h.scenes().loadNow("good"), "");
    h.scenes().addSceneText("bad", GetParam().text);
    const std::string error = h.scenes().loadNow("bad");
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
    // No line break in the error means a single line, even when the cause lies deep in the file.
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_EQ(h.scenes().activeName(), "good") << "the scene in play stays";
    // Holder exists in the good scene and has to be found still, so the refused load did not clear
    // the objects first.
    EXPECT_NE(h.scenes().findByName("Holder"), nullptr);
}

// Most messages lead from the object to the component and the field. Array places count from zero,
// so the number 4 in second place is reported as many[1]. The nesting case opens 100 brackets
// against a limit of 64, and the size case pads an otherwise valid scene with 9 << 20, that is
// 9,437,184, characters.
INSTANTIATE_TEST_SUITE_P(
    Table, BadSceneFiles,
    ::testing::Values(
        BadScene{"broken JSON", R"({ "objects": [ { "name": )", "scene bad: not valid JSON"},
        BadScene{"not a scene", R"([1, 2])", "a scene is an object with an \"objects\" array"},
        BadScene{"unknown type",
                 R"({ "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ] })",
                 "scene bad: A: unknown component type 'Nope'"},
        BadScene{"unknown field", sceneWith(R"(, "speeed": 3)"),
                 "scene bad: Holder: Fields: unknown field 'speeed' of Fields"},
        BadScene{"wrong type", sceneWith(R"(, "speed": "fast")"),
                 "scene bad: Holder: Fields.speed: expected number, got string"},
        BadScene{"fraction for int", sceneWith(R"(, "count": 2.5)"),
                 "Holder: Fields.count: expected whole number"},
        BadScene{"short vector", sceneWith(R"(, "where": [1, 2])"),
                 "Holder: Fields.where: expected array of 3 numbers"},
        BadScene{"dangling reference", sceneWith(R"(, "other": "Nowhere/Else")"),
                 "Holder: Fields.other: no object at path 'Nowhere/Else'"},
        BadScene{"missing component", sceneWith(R"(, "probe": "Holder")"),
                 "Holder: Fields.probe: object 'Holder' has no component"},
        BadScene{"bad array element", sceneWith(R"(, "many": ["Target", 4])"),
                 "Holder: Fields.many[1]: expected object path, got number"},
        BadScene{"unknown layer", sceneWith(R"(, "mask": ["Ghosts"])"),
                 "Holder: Fields.mask: unknown layer 'Ghosts'"},
        BadScene{"unknown operation",
                 sceneWith(R"(, "onClick": { "target": "Target", "operation": "Fly" })"),
                 "Holder: Fields.onClick: object 'Target' has no operation 'Fly'"},
        BadScene{"unknown object key", R"({ "objects": [ { "name": "A", "colour": 1 } ] })",
                 "A: unknown object key 'colour'"},
        BadScene{"duplicate looked-up name",
                 R"({ "objects": [ { "name": "Canvas" }, { "name": "Canvas" } ] })",
                 "a second object named 'Canvas'"},
        BadScene{"absurd nesting", std::string(100, '[') + std::string(100, ']'),
                 "nested deeper than 64 levels"},
        BadScene{"absurd size",
                 "{\"objects\": [], \"pad\": \"" + std::string(9u << 20, 'x') + "\"}",
                 "larger than"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them to
        // be unique. "broken JSON" becomes broken_JSON, so two cases must not differ in
        // punctuation alone.
        std::string name = info.param.what;
        for (char& c : name) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can have.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

TEST(SceneFiles, FieldsAndReferencesAreReadIntoTheComponent) {
    EngineHarness h;
    h.engine().registry().add<Fields>("Fields");
    // The references are written in two ways: "./Child" starts at the object that holds the
    // component, while "Holder/Child" starts at a root. Both must lead to the same child.
    h.loadScene("good", sceneWith(R"(, "flag": true, "count": 3, "speed": 2.5, "text": "Привет",
        "where": [1, 2, 3], "other": "./Child", "probe": "Target", "many": ["Target", "Holder/Child"],
        "mask": ["Default"], "onClick": { "target": "Target", "operation": "PokeWith", "argument": 4 })"));
    auto* f = h.object("Holder").getComponent<Fields>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->flag);
    EXPECT_EQ(f->count, 3);
    EXPECT_FLOAT_EQ(f->speed, 2.5f);
    EXPECT_EQ(f->text, "Привет");
    EXPECT_EQ(f->where, Vec3(1, 2, 3));
    EXPECT_EQ(f->other.get(), &h.object("Holder/Child"));
    EXPECT_EQ(f->probe.get(), h.object("Target").getComponent<LifecycleProbe>());
    ASSERT_EQ(f->many.size(), 2u);
    EXPECT_EQ(f->many[1].get(), &h.object("Holder/Child"));
    // The layer named Default is the lowest bit, so a mask of that layer alone is 1.
    EXPECT_EQ(f->mask.bits, 1u);
    f->onClick.call();
    // The binding calls PokeWith on Target with the argument 4. The probe field refers to the
    // probe on that same Target, so the effect can be read through it.
    EXPECT_EQ(f->probe->pokes, 4);
}

TEST(SceneFiles, TemplateCopiesTakeTheirOverrides) {
    // The fixtures folder supplies the probe_crate template that the scene text names.
    EngineHarness h{1, fixturesDir()};
    h.loadScene("t", R"({ "objects": [ { "template": "probe_crate", "name": "Crate7",
        "position": [7, 0, 0], "components": [ { "type": "LifecycleProbe", "label": "seven" } ] } ] })");
    SceneObject& crate = h.object("Crate7");
    EXPECT_EQ(crate.transform().position(), Vec3(7, 0, 0));
    auto* probe = crate.getComponent<LifecycleProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "seven");
    // The template already has a probe, so the entry in the scene changes that one. Adding a
    // second would leave two components of the type and make getComponent ambiguous.
    EXPECT_EQ(crate.getComponents<LifecycleProbe>().size(), 1u) << "merged, not added";
}

TEST(SceneFiles, TemplateCopiesChangeTheirChildrenByName) {
    EngineHarness h{1, fixturesDir()};
    // Lid matches a child of the template by name and is changed in place. Straps matches none and
    // is added as a new child.
    h.loadScene("t", R"({ "objects": [ { "template": "probe_crate", "name": "Crate8",
        "children": [ { "name": "Lid", "position": [0, 2, 0],
                        "components": [ { "type": "LifecycleProbe", "label": "new lid" } ] },
                      { "name": "Straps" } ] } ] })");
    SceneObject& crate = h.object("Crate8");
    ASSERT_EQ(crate.transform().childCount(), 2u) << "the lid changed, the straps added";
    SceneObject& lid = h.object("Crate8/Lid");
    EXPECT_EQ(lid.transform().localPosition(), Vec3(0, 2, 0));
    EXPECT_EQ(lid.getComponent<LifecycleProbe>()->label, "new lid");
    // Merging applies to the components of a matched child too, not just to those of the outer
    // object.
    EXPECT_EQ(lid.getComponents<LifecycleProbe>().size(), 1u);
    // The added child comes after the one from the template, so it has index 1.
    EXPECT_EQ(crate.transform().child(1).object().name(), "Straps");
}

} // namespace
} // namespace ah::test
