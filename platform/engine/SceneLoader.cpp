/*
 * Builds trees of objects from JSON, either a whole scene or a copy of a template, and hands them
 * back as StagedObjects with an error text. Text is checked against size and nesting limits,
 * parsed, and walked by a Build, which creates objects and components and queues references
 * between objects. The references are resolved only once every object exists. Templates are loaded
 * on demand, expanded and cached in the loader, so later copies skip the file. The first error
 * stops a build and is the one reported.
 */
#include "platform/engine/SceneLoader.h"

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FileRead.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace ah {

using Json = nlohmann::json;

namespace {

// An object key outside this list fails the build, so a misspelt key is reported rather than
// ignored. A new object key has to be added here as well as read.
const std::vector<std::string> kObjectKeys = {"name",       "tag",      "layer", "active",
                                              "position",   "rotation", "scale", "template",
                                              "components", "children"};

// Parses with the limits applied first; on failure returns null and sets error.
std::shared_ptr<Json> parseLimited(std::string_view text, std::string& error) {
    // The limits come first because they need only a scan of the text, while parsing builds the
    // whole tree in memory.
    error = checkSceneTextLimits(text);
    if (!error.empty()) {
        return nullptr;
    }
    try {
        return std::make_shared<Json>(Json::parse(text));
    } catch (const Json::parse_error& e) {
        error = std::string("not valid JSON: ") + e.what();
        return nullptr;
    }
}

// A template copy in a scene may override the template's own keys, its components' fields
// and its children (by name), and add components and children.
void mergeInto(Json& base, const Json& overlay) {
    // Changes base in place, so callers pass their own copy of a template's tree, not the cached
    // one.
    for (auto it = overlay.begin(); it != overlay.end(); ++it) {
        const std::string& key = it.key();
        // The base is already the expanded template. Copying this key would leave the merged node
        // still asking for it.
        if (key == "template") {
            continue;
        }
        if (key == "components" && base.contains("components") && it->is_array()) {
            Json& components = base["components"];
            for (const Json& extra : *it) {
                // Components are matched by type, and the first match takes the overlay's fields.
                // The different defaults, "" and "~", keep two components without a type from
                // matching each other, so such an entry is appended and readComponent rejects it
                // later.
                auto same = std::find_if(components.begin(), components.end(), [&](const Json& c) {
                    return extra.is_object() && c.is_object() &&
                           c.value("type", "") == extra.value("type", "~");
                });
                if (same != components.end()) {
                    // Each field is replaced whole: an array in the overlay takes the place of the
                    // template's array and is not joined to it.
                    for (auto f = extra.begin(); f != extra.end(); ++f) {
                        (*same)[f.key()] = f.value();
                    }
                } else {
                    components.push_back(extra);
                }
            }
        } else if (key == "children" && base.contains("children") && it->is_array()) {
            // A child named like one of the template's changes that one; others are added.
            Json& children = base["children"];
            for (const Json& child : *it) {
                // A child without a name cannot point at one of the template's children, so it is
                // always added.
                const std::string name = child.is_object() ? child.value("name", "") : "";
                auto same = std::find_if(children.begin(), children.end(), [&](const Json& c) {
                    return !name.empty() && c.is_object() && c.value("name", "") == name;
                });
                if (same != children.end()) {
                    // The same rules apply one level down, so an overlay can reach a grandchild by
                    // repeating the names on the way to it.
                    mergeInto(*same, child);
                } else {
                    children.push_back(child);
                }
            }
        } else {
            // Plain keys such as position are replaced. Lists also land here when the base has
            // none, and so does a "components" or "children" value that is not an array, which
            // buildObject then reports.
            base[key] = *it;
        }
    }
}

} // namespace

// A scan for size and bracket depth only. Malformed JSON can pass it and is left for the parser to
// reject.
std::string checkSceneTextLimits(std::string_view text) {
    if (text.size() > SceneLoader::kMaxSceneBytes) {
        return "scene text is larger than " + std::to_string(SceneLoader::kMaxSceneBytes) +
               " bytes";
    }
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        // Brackets inside strings do not count as nesting. The escaped flag covers exactly one
        // character: in "a\"[" the quote after the backslash does not end the string, so the
        // bracket is still text.
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Exactly kMaxNesting open levels pass; one more is refused.
            if (++depth > SceneLoader::kMaxNesting) {
                return "scene text is nested deeper than " +
                       std::to_string(SceneLoader::kMaxNesting) + " levels";
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return {};
}

// One build: the objects made so far, the references waiting to be resolved, and where in
// the data the reader is, for the error message.
class SceneLoader::Build final : public LoadContext {
public:
    Build(SceneLoader& loader, std::string source) : loader_(loader), source_(std::move(source)) {}

    Engine& engine() override { return loader_.engine_; }
    SceneObject& holder() override { return *holder_; }
    bool failed() const override { return !error_.empty(); }
    // Only the first error is kept, with the location as it is at this moment. Later failures are
    // often consequences of the first.
    void fail(std::string message) override {
        if (error_.empty()) {
            error_ = location() + message;
        }
    }
    void pushField(std::string name) override { fields_.push_back(std::move(name)); }
    void popField() override { fields_.pop_back(); }
    void deferReference(std::string path, std::function<std::string(SceneObject*)> apply) override {
        // The location is stored now because holder_ and fields_ will have moved on by the time
        // resolve runs.
        pending_.push_back({std::move(path), holder_, location(), std::move(apply)});
    }
    std::shared_ptr<const ObjectTemplate> findTemplate(const std::string& name) override {
        std::string why;
        auto tpl = loader_.findTemplate(name, why);
        if (!tpl) {
            fail(why);
        }
        return tpl;
    }

    SceneObject* buildObject(const Json& node, SceneObject* parent, int depth);
    void resolve(const std::function<SceneObject*(std::string_view)>& outsideRoots);
    void checkUnique(const std::vector<std::string>& names, const std::vector<std::string>& tags);

    // Owns every object made so far, including those of a build that failed. Errors collect in
    // error_ and are copied into staged.error at the end.
    StagedObjects staged;
    std::string error_;

private:
    struct Pending {
        std::string path;
        // Stays valid while the build goes on, since each object is owned through its own
        // unique_ptr and does not move when the list grows.
        SceneObject* holder;
        std::string location;
        std::function<std::string(SceneObject*)> apply;
    };

    // Index fields join without a dot: component Door with the fields "speed" and "[2]" gives
    // "Door.speed[2]: ". Outside a component only the innermost field is named. A field name must
    // not be empty, because its first character is read.
    std::string location() const {
        std::string where = source_ + ": ";
        if (holder_ != nullptr) {
            where += holder_->path() + ": ";
        }
        if (!component_.empty()) {
            where += component_;
            for (const auto& f : fields_) {
                where += (f.front() == '[' ? "" : ".") + f;
            }
            where += ": ";
        } else if (!fields_.empty()) {
            where += fields_.back() + ": ";
        }
        return where;
    }

    void readObjectKeys(const Json& node, SceneObject& object);
    void readComponent(const Json& node, SceneObject& object);
    SceneObject* findPath(std::string_view path, SceneObject* holder,
                          const std::function<SceneObject*(std::string_view)>& outsideRoots) const;

    SceneLoader& loader_;
    std::string source_;
    // Null until the first root object is made, so holder() may be called only while an object's
    // keys or components are being read.
    SceneObject* holder_ = nullptr;
    // Empty except while a component is being read; location() uses that to choose between its two
    // forms.
    std::string component_;
    std::vector<std::string> fields_;
    std::vector<Pending> pending_;
};

// Makes the object, then its components, then its children by recursion, so parents come before
// their children in staged.objects. Returns null once the build has failed; whatever was made
// stays in staged.
SceneObject* SceneLoader::Build::buildObject(const Json& rawNode, SceneObject* parent, int depth) {
    if (failed()) {
        return nullptr;
    }
    // Until this object exists, errors are reported at its parent.
    holder_ = parent;
    if (!rawNode.is_object()) {
        fail("an object must be a JSON object, got " + std::string(rawNode.type_name()));
        return nullptr;
    }
    // Template copies: the template's tree with this node's keys laid over it.
    const Json* nodePtr = &rawNode;
    // Declared at function level because node refers to it for the rest of the call.
    Json merged;
    if (rawNode.contains("template")) {
        const Json& name = rawNode["template"];
        if (!name.is_string()) {
            fail("template: expected template name");
            return nullptr;
        }
        auto tpl = findTemplate(name.get<std::string>());
        if (!tpl) {
            return nullptr;
        }
        // A copy, since the template's tree is shared by everyone who uses it. The cast relies on
        // findTemplate having made the root from a Json node.
        merged = *static_cast<const Json*>(tpl->root().node());
        mergeInto(merged, rawNode);
        nodePtr = &merged;
    }
    const Json& node = *nodePtr;
    std::string name = "Object";
    if (node.contains("name")) {
        if (!node["name"].is_string()) {
            fail("name: expected text");
            return nullptr;
        }
        name = node["name"].get<std::string>();
    }
    auto owned = std::make_unique<SceneObject>(loader_.engine_, name);
    SceneObject& object = *owned;
    // Ownership moves to staged before any more of the node is read, so holder_ still points at a
    // living object when an error needs its path.
    staged.objects.push_back(std::move(owned));
    if (parent != nullptr) {
        object.transform().setParent(&parent->transform(), false);
    } else {
        staged.roots.push_back(&object);
    }
    holder_ = &object;
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), it.key()) == kObjectKeys.end()) {
            fail("unknown object key '" + it.key() + "'");
            return nullptr;
        }
    }
    readObjectKeys(node, object);
    if (node.contains("components")) {
        const Json& components = node["components"];
        if (!components.is_array()) {
            fail("components: expected an array");
            return nullptr;
        }
        for (const Json& c : components) {
            readComponent(c, object);
            if (failed()) {
                return nullptr;
            }
        }
    }
    if (node.contains("children")) {
        const Json& children = node["children"];
        if (!children.is_array()) {
            fail("children: expected an array");
            return nullptr;
        }
        // The text limit holds for each text alone, but templates placed inside templates add
        // their depths together, so the built tree needs its own bound. Roots are at depth 0.
        if (depth >= kMaxNesting) {
            fail("objects nested too deep");
            return nullptr;
        }
        for (const Json& child : children) {
            buildObject(child, &object, depth + 1);
            if (failed()) {
                return nullptr;
            }
            // Building the child moved holder_ to it or to one of its descendants.
            holder_ = &object;
        }
    }
    // readObjectKeys reports through fail() and returns nothing, so an object without components
    // or children has its failure noticed here.
    return failed() ? nullptr : &object;
}

void SceneLoader::Build::readObjectKeys(const Json& node, SceneObject& object) {
    // A missing key leaves the default in out, which must point to the type the codec reads. After
    // a failure the remaining keys are skipped, and the setters below just store defaults in an
    // object of a failed build.
    auto readKey = [&](const char* key, const FieldCodec& codec, void* out) {
        if (!failed() && node.contains(key)) {
            FieldScope scope(*this, key);
            codec.read(SceneValue(&node[key]), out, *this);
        }
    };
    std::string tag = object.tag();
    readKey("tag", FieldTraits<std::string>::codec(), &tag);
    object.setTag(tag);
    bool active = true;
    readKey("active", FieldTraits<bool>::codec(), &active);
    object.setActive(active);
    Vec3 position{0.0f};
    readKey("position", FieldTraits<Vec3>::codec(), &position);
    Quat rotation = kIdentity;
    readKey("rotation", FieldTraits<Quat>::codec(), &rotation);
    Vec3 scale{1.0f};
    readKey("scale", FieldTraits<Vec3>::codec(), &scale);
    object.transform().setLocalPosition(position);
    object.transform().setLocalRotation(rotation);
    object.transform().setLocalScale(scale);
    // Without this key the object keeps the layer it was created with.
    if (!failed() && node.contains("layer")) {
        const Json& layer = node["layer"];
        if (layer.is_string()) {
            auto index = engine().layers().find(layer.get<std::string>());
            if (!index) {
                fail("layer: unknown layer '" + layer.get<std::string>() + "'");
                return;
            }
            object.setLayer(*index);
        } else if (layer.is_number_integer() && layer.get<int>() >= 0 && layer.get<int>() < 32) {
            object.setLayer(layer.get<int>());
        } else {
            fail("layer: expected a layer name or a number from 0 to 31");
        }
    }
}

void SceneLoader::Build::readComponent(const Json& node, SceneObject& object) {
    if (!node.is_object() || !node.contains("type") || !node["type"].is_string()) {
        fail("components: each component needs a \"type\"");
        return;
    }
    const std::string typeName = node["type"].get<std::string>();
    const ComponentType* type = engine().registry().find(typeName);
    if (type == nullptr) {
        fail("unknown component type '" + typeName + "'");
        return;
    }
    // Set only once the type is known; from here on, errors name the component.
    component_ = typeName;
    std::unique_ptr<Component> component = type->create();
    if (node.contains("enabled")) {
        if (!node["enabled"].is_boolean()) {
            fail("enabled: expected true or false");
            return;
        }
        component->setEnabled(node["enabled"].get<bool>());
    }
    // The object owns the component before its fields are read, so a failure in a field leaves it
    // attached to the staged object.
    Component& ref = object.adoptComponent(std::move(component));
    readFields(type->fields(), SceneValue(&node), type->self(ref), *this, typeName,
               {"type", "enabled"});
    // Otherwise errors in the object's children would be blamed on this component.
    component_.clear();
}

// Walks a slash-separated path to an object, or returns null when a step has no match. A path
// starting with "." or ".." begins at the holder; any other begins at a root with that name.
SceneObject* SceneLoader::Build::findPath(
    std::string_view path, SceneObject* holder,
    const std::function<SceneObject*(std::string_view)>& outsideRoots) const {
    auto segments = [](std::string_view p) {
        std::vector<std::string_view> out;
        while (!p.empty()) {
            const auto slash = p.find('/');
            // "a/b" gives a and b. A trailing slash adds nothing, but a leading or doubled one
            // gives an empty segment, which is looked up as a name.
            out.push_back(p.substr(0, slash));
            p = slash == std::string_view::npos ? std::string_view{} : p.substr(slash + 1);
        }
        return out;
    };
    auto childNamed = [](SceneObject* o, std::string_view name) -> SceneObject* {
        // Among siblings with the same name, the first one wins.
        for (Transform* c : o->transform().children()) {
            if (c->object().name() == name) {
                return &c->object();
            }
        }
        return nullptr;
    };
    const auto parts = segments(path);
    if (parts.empty()) {
        return nullptr;
    }
    SceneObject* at = nullptr;
    std::size_t next = 0;
    if (parts[0] == "." || parts[0] == "..") {
        // next stays 0, so the loop below applies the leading "." or ".." itself.
        at = holder; // relative to the object holding the field
    } else {
        for (SceneObject* root : staged.roots) {
            if (root->name() == parts[0]) {
                at = root;
                break;
            }
        }
        // The build's own roots come first, so a copy refers to its own objects even when an
        // outside root has the same name.
        if (at == nullptr && outsideRoots) {
            at = outsideRoots(parts[0]);
        }
        next = 1;
    }
    // For a Button under Wall, "../Door/Handle" goes from Button up to Wall, down to its child
    // Door, then to Handle. Going above a root gives null and ends the walk.
    for (; at != nullptr && next < parts.size(); ++next) {
        if (parts[next] == ".") {
            continue;
        }
        if (parts[next] == "..") {
            Transform* up = at->transform().parent();
            at = up != nullptr ? &up->object() : nullptr;
            continue;
        }
        at = childNamed(at, parts[next]);
    }
    return at;
}

// Runs after all objects are built, so a field may refer to an object that appears later in the
// data.
void SceneLoader::Build::resolve(
    const std::function<SceneObject*(std::string_view)>& outsideRoots) {
    for (Pending& p : pending_) {
        if (failed()) {
            return;
        }
        SceneObject* target = findPath(p.path, p.holder, outsideRoots);
        if (target == nullptr) {
            // Written directly, as fail() would put the current location in front instead of the
            // one stored with the reference.
            error_ = p.location + "no object at path '" + p.path + "'";
            return;
        }
        std::string why = p.apply(target);
        if (!why.empty()) {
            error_ = p.location + why;
            return;
        }
    }
}

// Names or tags that no object has are accepted; only a second match is an error. Objects at every
// depth count, not just roots.
void SceneLoader::Build::checkUnique(const std::vector<std::string>& names,
                                     const std::vector<std::string>& tags) {
    auto check = [&](const std::string& what, auto&& matches, const char* kind) {
        std::vector<std::string> paths;
        for (const auto& o : staged.objects) {
            if (matches(*o)) {
                paths.push_back(o->path());
            }
        }
        if (paths.size() > 1 && error_.empty()) {
            error_ = source_ + ": " + paths[1] + ": a second object " + kind + " '" + what +
                     "' (the first is " + paths[0] + "); the game looks up only one";
        }
    };
    for (const auto& name : names) {
        check(
            name, [&](const SceneObject& o) { return o.name() == name; }, "named");
    }
    for (const auto& tag : tags) {
        check(
            tag, [&](const SceneObject& o) { return o.tag() == tag; }, "tagged");
    }
}

SceneLoader::SceneLoader(Engine& engine, std::filesystem::path contentDir)
    : engine_(engine), contentDir_(std::move(contentDir)) {}

SceneLoader::~SceneLoader() = default;

StagedObjects SceneLoader::buildScene(std::string_view text, const std::string& source,
                                      const std::vector<std::string>& uniqueNames,
                                      const std::vector<std::string>& uniqueTags) {
    Build build(*this, source);
    std::string error;
    auto tree = parseLimited(text, error);
    if (!tree) {
        // These early errors go straight to staged.error, because no Build step has run that could
        // give a more exact location.
        build.staged.error = source + ": " + error;
        return std::move(build.staged);
    }
    if (!tree->is_object() || !tree->contains("objects") || !(*tree)["objects"].is_array()) {
        build.staged.error = source + ": a scene is an object with an \"objects\" array";
        return std::move(build.staged);
    }
    for (auto it = tree->begin(); it != tree->end(); ++it) {
        if (it.key() != "objects") {
            build.staged.error = source + ": unknown scene key '" + it.key() + "'";
            return std::move(build.staged);
        }
    }
    for (const Json& node : (*tree)["objects"]) {
        build.buildObject(node, nullptr, 0);
        if (build.failed()) {
            break;
        }
    }
    if (!build.failed()) {
        // With no outside lookup, a path in a scene can reach only that scene's objects.
        build.resolve(nullptr);
    }
    if (!build.failed()) {
        build.checkUnique(uniqueNames, uniqueTags);
    }
    // An empty text means success. After a failure staged still holds the objects made up to then,
    // so callers have to look at the error before using them.
    build.staged.error = build.error_;
    // staged is a member of a local object, so return would not move it by itself.
    return std::move(build.staged);
}

StagedObjects
SceneLoader::buildCopy(const ObjectTemplate& tpl,
                       const std::function<SceneObject*(std::string_view)>& outsideRoots) {
    // Errors in a copy name the template as their source.
    Build build(*this, "template " + tpl.name());
    build.buildObject(*static_cast<const Json*>(tpl.root().node()), nullptr, 0);
    if (!build.failed()) {
        // Uniqueness is not checked for copies, so several copies of a template may share names
        // and tags.
        build.resolve(outsideRoots);
    }
    build.staged.error = build.error_;
    return std::move(build.staged);
}

// Returns the cached template or loads it. Failures are not cached, so a later call tries the file
// again.
std::shared_ptr<const ObjectTemplate> SceneLoader::findTemplate(const std::string& name,
                                                                std::string& error) {
    if (auto it = templates_.find(name); it != templates_.end()) {
        return it->second;
    }
    // The name becomes part of a file path, so separators and ".." are refused to keep the lookup
    // inside the templates folder. A name such as "a..b" is refused too.
    const bool safeName = !name.empty() && name.find("..") == std::string::npos &&
                          name.find('/') == std::string::npos &&
                          name.find('\\') == std::string::npos;
    if (!safeName) {
        error = "template name '" + name + "' is not a plain name";
        return nullptr;
    }
    // If A places B and B places A, the list holds A and B when A is asked for again. A is not
    // cached until it is fully expanded, so without this test the calls would never end.
    if (std::find(loadingTemplates_.begin(), loadingTemplates_.end(), name) !=
        loadingTemplates_.end()) {
        error = "template '" + name + "' contains itself";
        return nullptr;
    }
    const auto path = contentDir_ / "templates" / (name + ".json");
    std::error_code ec;
    // Gives a missing template its own message. With the error_code overload, a failing check
    // counts as missing instead of throwing.
    if (!std::filesystem::exists(path, ec)) {
        error = "no template '" + name + "' (" + path.string() + ")";
        return nullptr;
    }
    const std::optional<std::string> text = readFile(path, kMaxSceneBytes, error);
    if (!text) {
        error = path.string() + ": " + error;
        return nullptr;
    }
    auto tree = parseLimited(*text, error);
    if (!tree) {
        error = path.string() + ": " + error;
        return nullptr;
    }
    if (!tree->is_object()) {
        error = path.string() + ": a template is one object";
        return nullptr;
    }
    // Nested templates are expanded now, so a copy is one plain tree.
    loadingTemplates_.push_back(name);
    // A std::function, because the lambda has to call itself by name.
    std::function<bool(Json&)> expand = [&](Json& node) -> bool {
        if (node.is_object() && node.contains("template") && node["template"].is_string()) {
            auto inner = findTemplate(node["template"].get<std::string>(), error);
            if (!inner) {
                return false;
            }
            Json merged = *static_cast<const Json*>(inner->root().node());
            mergeInto(merged, node);
            // Assigned only after the merge, which still reads node as the overlay.
            node = std::move(merged);
        }
        // Children are visited after the merge, so a child that the overlay added with its own
        // "template" key is expanded as well.
        if (node.is_object() && node.contains("children") && node["children"].is_array()) {
            for (Json& child : node["children"]) {
                if (!expand(child)) {
                    return false;
                }
            }
        }
        return true;
    };
    const bool expanded = expand(*tree);
    // Removed on failure too; a name left behind would make the next attempt report that the
    // template contains itself.
    loadingTemplates_.pop_back();
    if (!expanded) {
        return nullptr;
    }
    const void* root = tree.get();
    // The template shares ownership of the tree, which keeps the bare root pointer valid as long
    // as the template lives.
    auto tpl = std::make_shared<const ObjectTemplate>(name, std::shared_ptr<const void>(tree),
                                                      SceneValue(root));
    templates_[name] = tpl;
    return tpl;
}

} // namespace ah
