/*
 * Collects active cameras, meshes and lights and turns them into one RenderFrame at a time for the
 * backend. Components join the lists through track; onRender first drops the inactive ones,
 * rebuilds the static batches if needed, then gathers lighting, lights, draws and cameras, and
 * renders. The gather steps dereference the lists unchecked, so pruning has to come first, and
 * gatherDraws relies on the flickering lamps gatherLights has just stored. Scene loading brings in
 * the baked light, which decides whether lamps marked baked light the scene live, and unloading
 * drops it with the batches.
 */
#include "platform/render/RenderSystem.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderBackend.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/SceneLighting.h"
#include "platform/render/Window.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ah {

namespace {

// A failing lamp: a slow waver with now and then a drop-out, the same in every run.
float flickerFactor(float amount, double time, std::uintptr_t seed) {
    if (amount <= 0.0f) {
        return 1.0f;
    }
    const auto s = static_cast<float>(seed % 997u);
    const auto t = static_cast<float>(time);
    const float waver = 0.5f + 0.5f * std::sin(t * 7.3f + s) * std::sin(t * 17.9f + s * 2.1f);
    // Holds still for a ninth of a second, so a drop-out lasts at least that long; the fraction of
    // dice exceeds 0.9 in about one slot of ten.
    const float slot = std::floor(t * 9.0f) + s * 3.0f;
    const float dice = std::abs(std::sin(slot * 12.9898f) * 43758.547f);
    const float dropout = dice - std::floor(dice) > 0.9f ? 1.0f : 0.0f;
    // With amount 1 a drop-out at full waver leaves 1 - 0.95 = 0.05 of the light; with amount 0.5
    // and no drop-out the least is 0.875.
    return std::clamp(1.0f - amount * (0.25f * waver + 0.7f * dropout), 0.0f, 1.0f);
}

} // namespace

// Components leave the lists once they are inactive; the flag lets them rejoin.
template <class T> void RenderSystem::prune(std::vector<Ref<T>>& list) {
    // Null refs go too, so what remains in the list can be dereferenced by the gather steps that
    // follow.
    std::erase_if(list, [](const Ref<T>& ref) {
        T* c = ref.get();
        if (c != nullptr && !c->isActiveAndEnabled()) {
            c->tracked_ = false;
        }
        return c == nullptr || !c->isActiveAndEnabled();
    });
}

Vec3 displayColor(Vec3 linear, float exposure) {
    const Vec3 x = glm::max(linear * exposure, Vec3(0.0f));
    const Vec3 mapped = glm::clamp((x * (2.51f * x + 0.03f)) / (x * (2.43f * x + 0.59f) + 0.14f),
                                   Vec3(0.0f), Vec3(1.0f));
    // The shader's sRGB curve, square roots above its straight foot.
    auto encode = [](float c) {
        const float s1 = std::sqrt(c);
        const float s2 = std::sqrt(s1);
        const float s3 = std::sqrt(s2);
        // The four factors add up to 1 within rounding, so white stays white: encode(1) is 1.
        return c <= 0.0031308f
                   ? c * 12.92f
                   : 0.662002687f * s1 + 0.684122060f * s2 - 0.323583601f * s3 - 0.0225411470f * c;
    };
    return {encode(mapped.r), encode(mapped.g), encode(mapped.b)};
}

std::unique_ptr<RenderBackend> RenderSystem::openBackend(const RenderSettings& settings,
                                                         std::string& error) {
    // Returns before a window is opened, so a headless run needs no display.
    if (settings.headless) {
        return std::make_unique<NullRenderBackend>(Vec2(kVirtualWidth, kVirtualHeight));
    }
    WindowDesc desc;
    desc.title = settings.title;
    desc.width = settings.width;
    desc.height = settings.height;
    desc.fullscreen = settings.fullscreen;
    desc.vsync = settings.vsync;
    desc.gles = settings.gles;
    std::unique_ptr<Window> window = Window::open(desc, error);
    if (!window) {
        return nullptr;
    }
    return GlRenderBackend::create(std::move(window), settings.renderScale, error);
}

// screen_ is read through the member, since the parameter has been moved from; backend_ must
// therefore be declared before screen_, and the pointer passed in must not be null.
RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<RenderBackend> backend)
    : engine_(engine), backend_(std::move(backend)), textures_(engine.config().contentDir),
      screen_(backend_->screenSize()) {
    if (const std::string what = backend_->description(); !what.empty()) {
        engine_.log().info(what);
    }
}

RenderSystem::~RenderSystem() = default;

Vec2 RenderSystem::screenSizeOf(const Engine& engine) {
    const RenderSystem* render = engine.findSystem<RenderSystem>();
    return render != nullptr ? render->screenSize() : Vec2(kVirtualWidth, kVirtualHeight);
}

void RenderSystem::track(Camera& camera) {
    // With a backend that draws nothing the lists stay empty. tracked_ stops a camera that is
    // activated again from being listed twice.
    if (backend_->draws() && !camera.tracked_) {
        camera.tracked_ = true;
        cameras_.emplace_back(&camera);
        if (!camera.targetTexture.empty()) {
            // Asked for already here, because gatherDraws looks up textures before gatherCameras
            // gets to the targets.
            const Vec2 size = camera.targetPixelSize();
            textures_.renderTarget(camera.targetTexture, static_cast<int>(size.x),
                                   static_cast<int>(size.y));
        }
    }
}

void RenderSystem::track(MeshRenderer& renderer) {
    if (backend_->draws() && !renderer.tracked_) {
        renderer.tracked_ = true;
        renderers_.emplace_back(&renderer);
    }
}

void RenderSystem::track(Light& light) {
    if (backend_->draws() && !light.tracked_) {
        light.tracked_ = true;
        lights_.emplace_back(&light);
    }
}

std::string RenderSystem::saveCapture(const std::filesystem::path& path) const {
    if (!capture_) {
        return "no frame was drawn to write to " + path.string();
    }
    return savePng(path, *capture_);
}

// The backend is told first, while the serials and the texture still exist; resetting before would
// leave it with copies that can no longer be named. The generated meshes in meshes_ stay, as their
// keys do not depend on the scene.
void RenderSystem::onSceneUnloading() {
    for (const StaticBatch& b : batches_) {
        backend_->forgetMesh(b.serial);
    }
    batches_.clear();
    batched_.clear();
    batchesDirty_ = true;
    if (lightmap_) {
        backend_->forgetTexture(*lightmap_);
    }
    lightmap_.reset();
    baked_.reset();
}

void RenderSystem::onSceneLoaded() {
    batchesDirty_ = true;
    if (backend_->draws()) {
        loadBakedLight();
    }
}

void RenderSystem::loadBakedLight() {
    const SceneLighting* s = engine_.scenes().findComponent<SceneLighting>();
    if (s == nullptr || s->lightmap.empty()) {
        return;
    }
    const std::filesystem::path folder = engine_.scenes().activeFile().parent_path();
    std::string error;
    // The file must lie in the scene's own folder: a name such as ../hall.bin has a parent path
    // and is refused, and a scene without a file has no folder to look in.
    if (folder.empty() ||
        !TextureLibrary::validName(std::filesystem::path(s->lightmap).stem().string()) ||
        std::filesystem::path(s->lightmap).has_parent_path()) {
        error = "the light file '" + s->lightmap + "' must be a plain name beside a scene file";
    } else {
        baked_ = readBakedLight(folder / s->lightmap, error);
    }
    // With baked_ empty, gatherLights treats lamps marked baked as live ones.
    if (!baked_) {
        engine_.log().error("SceneLighting: " + error + "; its lamps light the scene instead");
        return;
    }
    Image image;
    image.width = baked_->width;
    image.height = baked_->height;
    image.pixels = baked_->map;
    image.readable = false;
    lightmap_ = std::make_unique<Texture>("lightmap", std::move(image));
}

// Builds a mesh on first use and keeps it. gatherDraws stores pointers into these entries while
// adding more, so meshes_ has to be a container whose elements stay put on insertion.
const RenderSystem::CachedMesh& RenderSystem::meshFor(const MeshKey& key) {
    auto it = meshes_.find(key);
    if (it == meshes_.end()) {
        MeshData data = makeMesh(key);
        const Bounds bounds = data.bounds();
        // Serials come from the same counter as those of the batches, so the backend can tell both
        // kinds of mesh apart by number.
        it = meshes_.emplace(key, CachedMesh{std::move(data), bounds, nextSerial_++}).first;
    }
    return it->second;
}

const Texture* RenderSystem::textureFor(const Material& material, const MeshRenderer* user) {
    if (material.texture.empty()) {
        return nullptr;
    }
    std::string error;
    const Texture* texture = textures_.find(material.texture, &error);
    // insert reports true only the first time, so a missing texture is logged once and not on
    // every frame.
    if (texture == nullptr && reportedTextures_.insert(material.texture).second) {
        engine_.log().error(
            "MeshRenderer" +
            (user != nullptr ? " on '" + user->object().path() + "'" : std::string()) + ": " +
            error + "; drawn in plain colour");
    }
    return texture;
}

void RenderSystem::rebuildBatchesIfNeeded() {
    for (const StaticBatch& b : batches_) {
        for (const Ref<MeshRenderer>& member : b.members) {
            // A batch is one merged mesh, so hiding or destroying a single member means building
            // the batches anew without it.
            if (!member || !member->isActiveAndEnabled()) {
                batchesDirty_ = true;
            }
        }
    }
    if (!batchesDirty_) {
        return;
    }
    batchesDirty_ = false;
    for (const StaticBatch& b : batches_) {
        backend_->forgetMesh(b.serial);
    }
    std::vector<MeshRenderer*> members;
    // Only a rebuild looks for static renderers; one activated later is drawn singly by
    // gatherDraws until something marks the batches dirty.
    for (const Ref<MeshRenderer>& r : renderers_) {
        if (r && r->isActiveAndEnabled() && r->isStatic) {
            members.push_back(r.get());
        }
    }
    StaticBatchDesc desc;
    desc.texture = [this](const Material& m) { return textureFor(m, nullptr); };
    desc.mesh = [this](const MeshRenderer& r) -> const MeshData& {
        return meshFor(r.meshKey()).data;
    };
    desc.nextSerial = [this] { return nextSerial_++; };
    desc.light = baked_ ? &*baked_ : nullptr;
    batches_ = buildStaticBatches(members, desc);
    // Everything handed to buildStaticBatches counts as drawn by its batches; gatherDraws skips
    // these renderers.
    batched_ = std::set<const MeshRenderer*>(members.begin(), members.end());
}

bool RenderSystem::fullscreen() const {
    const Window* w = backend_->window();
    return w != nullptr ? w->fullscreen() : fullscreen_;
}

void RenderSystem::setFullscreen(bool on) {
    fullscreen_ = on;
    if (Window* w = backend_->window()) {
        w->setFullscreen(on);
    }
}

void RenderSystem::setVsync(bool on) {
    vsync_ = on;
    if (Window* w = backend_->window()) {
        w->setVsync(on);
    }
}

void RenderSystem::setRenderScale(float scale) {
    if (std::isnan(scale)) {
        return;
    }
    // A scale of 0 or less lets the backend choose, so it gets the raw value while 1 is remembered
    // here; 0.1 is remembered as 0.25.
    renderScale_ = scale > 0.0f ? std::clamp(scale, 0.25f, 1.0f) : 1.0f;
    backend_->setRenderScale(scale);
}

// The negated comparison also catches NaN, for which factor > 0 is false. Infinity ends up at the
// limit of 4.
void RenderSystem::setBrightness(float factor) {
    // A factor that is no number, or none at all, would leave the player in the dark.
    if (!(factor > 0.0f)) {
        return;
    }
    brightness_ = std::min(factor, 4.0f);
}

void RenderSystem::gatherLighting() {
    LightingItem& l = frame_.lighting;
    // frame_.clear() leaves the lighting alone, so it is reset here; otherwise the last scene's
    // fog would stay in a scene without SceneLighting.
    l = LightingItem{};
    if (const SceneLighting* s = engine_.scenes().findComponent<SceneLighting>();
        s != nullptr && s->isActiveAndEnabled()) {
        // Baked, the ambient is in the light map and the probes already.
        l.ambient = baked_ ? Vec3(0.0f) : srgbToLinear(s->ambientColor) * s->ambientIntensity;
        l.fogColor = glm::clamp(s->fogColor, Vec3(0.0f), Vec3(1.0f));
        l.fogStart = s->fogStart;
        l.fogEnd = std::max(s->fogEnd, s->fogStart + 1e-3f);
        l.fogDensity = std::max(s->fogDensity, 0.0f);
        l.exposure = std::max(s->exposure, 0.0f);
    } else {
        l.ambient = Vec3(0.2f);
    }
    l.exposure *= brightness_;
}

void RenderSystem::gatherLights() {
    const double time = engine_.time().gameTime();
    flickering_.clear();
    for (const Ref<Light>& ref : lights_) {
        const Light& light = *ref;
        LightItem item;
        item.type = light.kind;
        item.position = light.transform().position();
        item.direction = light.transform().forward();
        // The lamp's address seeds its flicker, so that lamps rarely waver in step.
        item.color = srgbToLinear(light.color) * std::max(light.intensity, 0.0f) *
                     flickerFactor(light.flicker, time, reinterpret_cast<std::uintptr_t>(&light));
        item.range = std::max(light.range, 0.01f);
        // Without a loaded bake the mark is ignored and the lamp is gathered like the others.
        if (baked_ && light.baked) {
            // In the light map already; a flickering one only sets how bright its share is.
            if (light.flicker > 0.0f) {
                flickering_.push_back({item.position, item.range, item.color});
            }
            continue;
        }
        const float half = glm::radians(std::clamp(light.spotAngle, 1.0f, 179.0f) * 0.5f);
        item.cosOuter = std::cos(half);
        // A softness of at least 0.01 keeps the inner cone inside the outer one. An angle of 60
        // with softness 0.5 gives 30 and 15 degrees, cosines 0.866 and 0.966.
        item.cosInner = std::cos(half * (1.0f - std::clamp(light.spotSoftness, 0.01f, 1.0f)));
        frame_.lights.push_back(item);
    }
}

// Baked light for a draw: a batch of the light map takes the flickering lamp nearest it;
// anything else the probes at its middle.
void RenderSystem::lightFromBake(DrawItem& item) const {
    if (!item.lightmapped) {
        item.probe = baked_->probeAt(item.bounds.center());
        return;
    }
    float nearest = std::numeric_limits<float>::max();
    for (const FlickerLamp& lamp : flickering_) {
        const float d = item.bounds.distanceTo(lamp.position);
        // A lamp out of range adds nothing, so a batch with none in reach keeps flickerLight at 0.
        if (d < lamp.range && d < nearest) {
            nearest = d;
            item.flickerLight = lamp.light;
        }
    }
}

void RenderSystem::gatherDraws() {
    for (const StaticBatch& b : batches_) {
        // Batch vertices are in world space already, hence the identity matrix. The item points
        // into batches_, which must not change before the frame is rendered.
        DrawItem& item = frame_.draws.emplace_back(
            DrawItem{&b.mesh, b.serial, Mat4(1.0f), b.bounds, &b.material, b.texture, b.layer});
        item.isStatic = true;
        item.lightmapped = b.lightmapped;
    }
    for (const Ref<MeshRenderer>& ref : renderers_) {
        MeshRenderer& r = *ref;
        if (batched_.count(&r) != 0) {
            continue;
        }
        DrawItem item;
        const CachedMesh& mesh = meshFor(r.meshKey());
        item.mesh = &mesh.data;
        item.meshSerial = mesh.serial;
        item.model = r.transform().worldMatrix();
        item.bounds = mesh.bounds.transformed(item.model);
        item.material = &r.material;
        item.texture = textureFor(r.material, &r);
        item.layer = r.object().layer();
        frame_.draws.push_back(item);
    }
    if (baked_) {
        for (DrawItem& item : frame_.draws) {
            lightFromBake(item);
        }
        frame_.lightmap = lightmap_.get();
    }
}

void RenderSystem::gatherCameras() {
    std::vector<Camera*> ordered;
    for (const Ref<Camera>& ref : cameras_) {
        ordered.push_back(ref.get());
    }
    // Lower depth draws first; the sort is stable, so cameras of equal depth keep the order they
    // were tracked in.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (const Camera* c : ordered) {
        CameraItem item;
        if (!c->targetTexture.empty()) {
            const Vec2 size = c->targetPixelSize();
            item.target = &textures_.renderTarget(c->targetTexture, static_cast<int>(size.x),
                                                  static_cast<int>(size.y));
        }
        item.view = c->viewMatrix();
        item.projection = c->projectionMatrix();
        item.position = c->transform().position();
        item.viewport = c->pixelRect();
        item.clear = c->clearFlags;
        item.clearColor = glm::clamp(c->backgroundColor, Vec3(0.0f), Vec3(1.0f));
        item.mask = c->cullingMask;
        item.fog = c->fog;
        frame_.cameras.push_back(item);
    }
}

void RenderSystem::onRender() {
    if (!backend_->draws()) {
        return;
    }
    screen_ = backend_->screenSize();
    prune(cameras_);
    prune(renderers_);
    prune(lights_);
    rebuildBatchesIfNeeded();
    frame_.clear();
    frame_.screen = screen_;
    gatherLighting();
    gatherLights();
    gatherDraws();
    gatherCameras();
    frame_.overlay = overlaySource_ ? overlaySource_() : nullptr;
    stats_ = RenderStats{};
    stats_.staticBatches = static_cast<int>(batches_.size());
    backend_->render(frame_, stats_);
    // Read between render and present, as the backend offers the picture only until it is shown.
    // The flag is cleared, so one request takes one frame.
    if (captureRequested_) {
        captureRequested_ = false;
        capture_ = backend_->readScreen();
    }
    backend_->present();
}

void registerRenderComponents(ComponentRegistry& registry) {
    registry.add<Camera>("Camera");
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<Light>("Light");
    registry.add<SceneLighting>("SceneLighting");
}

} // namespace ah
