/*
 * Draws a frame through OpenGL: the cameras in the order given, then the interface on top. GPU
 * copies of meshes, textures and render targets are made when first needed and kept by serial or
 * id. For one camera, drawCamera culls and sorts the items, lays down the depth of the static
 * ones, then lets drawItem choose lights and shade. At a render scale below 1 the screen's cameras
 * share a smaller picture, stretched over the window before the interface is drawn at full size. A
 * frame is shown by calling render and then present.
 */
#include "platform/render/GlRenderBackend.h"

#include "platform/render/Texture.h"
#include "platform/render/Window.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>

namespace ah {

namespace {

constexpr const char* kDesktopHeader = "#version 330 core\n";
// ES has no default float precision in fragment shaders, so the header sets one.
constexpr const char* kEsHeader = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// The six planes of a view-projection, pointing inward (x, y, z normal; w offset).
std::array<Vec4, 6> frustumPlanes(const Mat4& m) {
    // GLM stores columns; after transposing, t[i] is row i of the matrix. A point is in view when
    // its clip x, y and z lie between -w and w, and each of these six limits is the last row plus
    // or minus another.
    const Mat4 t = glm::transpose(m);
    std::array<Vec4, 6> planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                  t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (Vec4& p : planes) {
        // With unit normals the plane equation gives distances in world units.
        p /= glm::length(Vec3(p));
    }
    return planes;
}

bool outside(const std::array<Vec4, 6>& planes, const Bounds& b) {
    for (const Vec4& p : planes) {
        // The corner farthest along the plane's inward normal. If even that one is behind the
        // plane, the whole box is. A box near a corner of the view may pass although it cannot be
        // seen, which costs a draw but loses nothing.
        const Vec3 far{p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y,
                       p.z >= 0 ? b.max.z : b.min.z};
        if (glm::dot(Vec3(p), far) + p.w < 0.0f) {
            return true;
        }
    }
    return false;
}

// Whether the box lies wholly outside a spot light's cone (tested on its bounding sphere), so
// the torch is not counted for what is behind or beside the player.
bool outsideCone(const LightItem& light, const Bounds& b) {
    const Vec3 centre = b.center();
    const float radius = glm::length(b.max - centre);
    const Vec3 v = centre - light.position;
    const float along = glm::dot(v, light.direction);
    const float sinOuter = std::sqrt(std::max(1.0f - light.cosOuter * light.cosOuter, 0.0f));
    // Rounding can bring the difference slightly below zero, which sqrt must not get.
    const float across = std::sqrt(std::max(glm::dot(v, v) - along * along, 0.0f));
    // The left side is the distance from the sphere's centre to the cone's surface. With cosOuter
    // 0.8, sinOuter 0.6, along 4 and across 5 it is 4 - 2.4 = 1.6, so a sphere of radius 1 is
    // outside. This needs light.direction to have unit length.
    return light.cosOuter * across - along * sinOuter > radius;
}

float luminance(Vec3 c) {
    // The weights add up to 1, so equal parts of red, green and blue keep their value.
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

} // namespace

GlRenderBackend::GlRenderBackend(std::unique_ptr<Window> window, float renderScale)
    : window_(std::move(window)) {
    // The window's GL context must already be current, or there is no name to read.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    renderer_ = renderer != nullptr ? renderer : "unknown";
    // Comes after renderer_ is set, because a scale of zero or less is settled by the driver's
    // name.
    setRenderScale(renderScale);
}

// Goes by the renderer's name, so a software driver with another name counts as a graphics card.
bool GlRenderBackend::softwareRasteriser() const {
    return renderer_.find("llvmpipe") != std::string::npos ||
           renderer_.find("softpipe") != std::string::npos ||
           renderer_.find("SwiftShader") != std::string::npos;
}

// A scale above zero is held between 0.25 and 1; zero or less leaves the choice to the driver's
// kind.
void GlRenderBackend::setRenderScale(float scale) {
    // Without a graphics card (a software rasteriser) shading every pixel of a lit, fogged
    // view does not keep up; half the pixels does, and in the dark it hardly shows. The
    // smaller picture is made anew at the next frame.
    renderScale_ = scale > 0.0f           ? std::clamp(scale, 0.25f, 1.0f)
                   : softwareRasteriser() ? 0.5f
                                          : 1.0f;
}

// Defaulted here, where Window is a complete type, as deleting it through its unique_ptr requires.
GlRenderBackend::~GlRenderBackend() = default;

std::unique_ptr<GlRenderBackend> GlRenderBackend::create(std::unique_ptr<Window> window,
                                                         float renderScale, std::string& error) {
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend(std::move(window), renderScale));
    // An empty string means success. On failure the partly built backend is destroyed, together
    // with the window it took over.
    error = backend->init();
    if (!error.empty()) {
        return nullptr;
    }
    return backend;
}

std::string GlRenderBackend::init() {
    const std::string header = window_->gles() ? kEsHeader : kDesktopHeader;
    std::string error;
    lit_ = GlProgram::build(header, shaders::kLitVertex, shaders::kLitFragment, "lit", error);
    if (!lit_) {
        return error;
    }
    // Shares the lit program's vertex shader, so that both passes are given the same positions and
    // the lit pass can meet the depth already stored.
    depth_ = GlProgram::build(header, shaders::kLitVertex, shaders::kDepthFragment, "depth", error);
    if (!depth_) {
        return error;
    }
    depthModel_ = depth_->uniform("uModel");
    depthViewProjection_ = depth_->uniform("uViewProjection");
    overlay_ = GlProgram::build(header, shaders::kOverlayVertex, shaders::kOverlayFragment,
                                "overlay", error);
    if (!overlay_) {
        return error;
    }
    GlProgram& p = *lit_;
    // The locations are assigned by position, so this list must keep the order of the fields of
    // u_. Arrays are looked up by their first element, and one call then sets as many elements as
    // needed.
    u_ = {p.uniform("uModel"),
          p.uniform("uViewProjection"),
          p.uniform("uNormalMatrix"),
          p.uniform("uTiling"),
          p.uniform("uColor"),
          p.uniform("uEmission"),
          p.uniform("uSpecular"),
          p.uniform("uAmbient"),
          p.uniform("uCameraPosition"),
          p.uniform("uFogColor"),
          p.uniform("uFog"),
          p.uniform("uExposure"),
          p.uniform("uViewport"),
          p.uniform("uVignette"),
          p.uniform("uLightCount"),
          p.uniform("uLightPosition[0]"),
          p.uniform("uLightColor[0]"),
          p.uniform("uLightDirection[0]"),
          p.uniform("uLightInner[0]"),
          p.uniform("uAlbedo")};

    // A single white texel, bound wherever an item or interface draw has no texture of its own.
    white_ = GlTexture(gl::genTexture());
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, white_.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; without this the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    overlayVao_ = GlVertexArray(gl::genVertexArray());
    overlayVertices_ = GlBuffer(gl::genBuffer());
    overlayIndices_ = GlBuffer(gl::genBuffer());
    // The vertex array records the attribute layout and the index buffer. drawOverlay later
    // refills the same buffers, so this setup is done once.
    glBindVertexArray(overlayVao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, overlayVertices_.get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIndices_.get());
    const auto stride = static_cast<GLsizei>(sizeof(OverlayVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(OverlayVertex, color)));
    glBindVertexArray(0);
    return {};
}

std::string GlRenderBackend::description() const {
    char scale[16];
    std::snprintf(scale, sizeof scale, "%.2f", static_cast<double>(renderScale_));
    return "Drawing through " + renderer_ + ", context " + window_->contextVersion() +
           ", at render scale " + scale;
}

Vec2 GlRenderBackend::screenSize() {
    return window_->drawableSize();
}

// Uploads a mesh the first time its serial is seen and returns the stored copy from then on.
// Changed vertices under the same serial would not be noticed, so new data needs a new serial.
GlRenderBackend::Mesh& GlRenderBackend::meshFor(const DrawItem& item) {
    auto it = meshes_.find(item.meshSerial);
    if (it != meshes_.end()) {
        return it->second;
    }
    Mesh mesh;
    mesh.vao = GlVertexArray(gl::genVertexArray());
    mesh.vertices = GlBuffer(gl::genBuffer());
    mesh.indices = GlBuffer(gl::genBuffer());
    mesh.indexCount = static_cast<GLsizei>(item.mesh->indices.size());
    // Bound before the buffers, since the index buffer and attribute pointers are recorded in
    // whichever vertex array is current.
    glBindVertexArray(mesh.vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.get());
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(item.mesh->vertices.size() * sizeof(MeshVertex)),
                 item.mesh->vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(item.mesh->indices.size() * sizeof(std::uint32_t)),
                 item.mesh->indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    // Unbound so that a later index buffer binding does not alter this mesh.
    glBindVertexArray(0);
    return meshes_.emplace(item.meshSerial, std::move(mesh)).first->second;
}

// Returns the GL name to sample a texture by. The same picture can be held twice, once as sRGB,
// which the GPU turns linear when sampling for the lit world, and once unconverted for the
// interface. A render target gives its colour picture whichever way it is asked for.
GLuint GlRenderBackend::textureFor(const Texture& texture, bool srgb) {
    if (texture.isRenderTarget()) {
        return targetFor(texture).color.get();
    }
    const Image& image = *texture.image();
    UploadedTexture& up = textures_[{texture.id(), srgb}];
    // The upload is reused while both the version and the address of the pixels are unchanged; a
    // change to either sends the picture again under the same GL name.
    if (up.texture.get() != 0 && up.version == image.version && up.pixels == image.pixels.data()) {
        return up.texture.get();
    }
    if (up.texture.get() == 0) {
        up.texture = GlTexture(gl::genTexture());
    }
    up.version = image.version;
    up.pixels = image.pixels.data();
    glBindTexture(GL_TEXTURE_2D, up.texture.get());
    // Rows are read without padding between them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows go up as stored, so uv (0, 0) is the picture's top-left corner.
    glTexImage2D(GL_TEXTURE_2D, 0, srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, image.width, image.height, 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (srgb) {
        // Surfaces of the world repeat and recede: mipmaps keep them from shimmering.
        glGenerateMipmap(GL_TEXTURE_2D);
        // One mip level per sample: trilinear costs a software renderer a quarter more for
        // a difference no one sees in the dark.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return up.texture.get();
}

// Makes the colour texture, depth buffer and framebuffer at the given size. Assigning the new
// handles deletes the old objects, so a target can be remade in place. The new framebuffer stays
// bound, and callers have to bind the one they want afterwards.
void GlRenderBackend::makeTarget(Target& t, int width, int height) {
    t.width = width;
    t.height = height;
    t.color = GlTexture(gl::genTexture());
    glBindTexture(GL_TEXTURE_2D, t.color.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    t.depth = GlRenderbuffer(gl::genRenderbuffer());
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
    t.framebuffer = GlFramebuffer(gl::genFramebuffer());
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color.get(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth.get());
}

GlRenderBackend::Target& GlRenderBackend::targetFor(const Texture& texture) {
    Target& t = targets_[texture.id()];
    // A fresh map entry has no framebuffer yet. The size is taken from the texture at this first
    // use only.
    if (t.framebuffer.get() == 0) {
        makeTarget(t, texture.width(), texture.height());
    }
    return t;
}

// Returns the framebuffer for cameras without a target: 0, the window itself, at full scale,
// otherwise the smaller picture.
GLuint GlRenderBackend::screenFramebuffer(Vec2 screen) {
    if (renderScale_ >= 1.0f) {
        return 0;
    }
    // A 1280 by 720 window at scale 0.5 gives 640 by 360. At least one pixel is kept for tiny
    // windows.
    const int w = std::max(static_cast<int>(screen.x * renderScale_), 1);
    const int h = std::max(static_cast<int>(screen.y * renderScale_), 1);
    // Remade only when the window or the scale has changed its size.
    if (scaled_.width != w || scaled_.height != h) {
        makeTarget(scaled_, w, h);
    }
    return scaled_.framebuffer.get();
}

void GlRenderBackend::render(const RenderFrame& frame, RenderStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Clearing obeys the scissor and the depth mask, so both are reset before the clear.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, static_cast<GLsizei>(frame.screen.x), static_cast<GLsizei>(frame.screen.y));
    // Where no camera draws the screen stays black rather than last frame's leftovers.
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const GLuint screen = screenFramebuffer(frame.screen);
    if (screen != 0) {
        // Needed even after a resize, since remaking the picture is only one of the ways through
        // screenFramebuffer. The clear colour is still the black set above.
        glBindFramebuffer(GL_FRAMEBUFFER, screen);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (const CameraItem& camera : frame.cameras) {
        if (camera.target == nullptr && screen != 0) {
            CameraItem scaled = camera;
            // Viewports arrive in window pixels and must shrink with the picture. Cameras that
            // draw into a texture keep their size.
            scaled.viewport = {camera.viewport.x * renderScale_, camera.viewport.y * renderScale_,
                               camera.viewport.width * renderScale_,
                               camera.viewport.height * renderScale_};
            drawCamera(frame, scaled, stats, screen);
        } else {
            drawCamera(frame, camera, stats, 0);
        }
        ++stats.cameras;
    }
    // The last camera's scissor would otherwise cut the stretched copy and the interface.
    glDisable(GL_SCISSOR_TEST);
    if (screen != 0) {
        // Linear filtering smooths the enlarged picture. Only colour is copied, as the interface
        // is drawn without a depth test.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, screen);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, scaled_.width, scaled_.height, 0, 0,
                          static_cast<GLint>(frame.screen.x), static_cast<GLint>(frame.screen.y),
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (frame.overlay != nullptr && !frame.overlay->draws.empty()) {
        drawOverlay(*frame.overlay, frame.screen);
    }
}

// Culls, sorts and draws the items for one camera. The passes build on each other: static depth
// first, then opaque items, then transparent ones over the finished picture.
void GlRenderBackend::drawCamera(const RenderFrame& frame, const CameraItem& camera,
                                 RenderStats& stats, GLuint screen) {
    glBindFramebuffer(GL_FRAMEBUFFER, camera.target != nullptr
                                          ? targetFor(*camera.target).framebuffer.get()
                                          : screen);
    const Rect& r = camera.viewport;
    glViewport(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
               static_cast<GLsizei>(r.height));
    // The viewport does not limit glClear, but the scissor does, so a camera in a corner of the
    // screen clears only its own part.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(r.x), static_cast<GLint>(r.y), static_cast<GLsizei>(r.width),
              static_cast<GLsizei>(r.height));
    glDepthMask(GL_TRUE);
    if (camera.clear == ClearFlags::Color) {
        glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clear == ClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    // Equal depth has to pass, because static items are shaded at exactly the depth that the first
    // pass stored.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    const Mat4 viewProjection = camera.projection * camera.view;
    const auto planes = frustumPlanes(viewProjection);
    sorted_.clear();
    transparent_.clear();
    // Whatever lies wholly beyond the fog shows only the fog's colour: it is not drawn.
    const LightingItem& l = frame.lighting;
    // With density 0.1 the cut is at 23.6 units. A camera without fog never cuts by distance, and
    // zero density falls back to the fog's end.
    const float fogCut = !camera.fog           ? std::numeric_limits<float>::max()
                         : l.fogDensity > 0.0f ? 2.36f / l.fogDensity // fog factor below 1/255
                                               : l.fogEnd;
    for (const DrawItem& item : frame.draws) {
        if (!camera.mask.contains(item.layer) || outside(planes, item.bounds)) {
            continue;
        }
        // Measured to the nearest point of the box, so a large wall counts as close when any part
        // of its box is.
        const float distance = item.bounds.distanceTo(camera.position);
        if (distance > fogCut) {
            continue;
        }
        if (item.material->transparent()) {
            transparent_.push_back(&item);
        } else {
            sorted_.emplace_back(distance, &item);
        }
    }
    // Moving things first, then level geometry; near first within each, so the depth test
    // throws away what lies behind before it is shaded.
    std::sort(sorted_.begin(), sorted_.end(), [](const auto& a, const auto& b) {
        // When exactly one of the two is static, the moving one comes first; otherwise the nearer
        // one does.
        return a.second->isStatic != b.second->isStatic ? b.second->isStatic : a.first < b.first;
    });

    // The level's depth first, with colour writes off: the lit pass then shades each pixel
    // of it once. Small moving things are not worth a second draw.
    glUseProgram(depth_->id());
    glUniformMatrix4fv(depthViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    for (const auto& [distance, item] : sorted_) {
        // Moving items are skipped here and write their own depth in the lit pass.
        if (!item->isStatic) {
            continue;
        }
        glUniformMatrix4fv(depthModel_, 1, GL_FALSE, glm::value_ptr(item->model));
        Mesh& mesh = meshFor(*item);
        glBindVertexArray(mesh.vao.get());
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
        // This pass counts as draw calls but adds no triangles, so the triangle count holds the
        // shaded ones only.
        ++stats.drawCalls;
    }
    // Without this the lit pass would leave no colour.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    glUseProgram(lit_->id());
    glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(u_.cameraPosition, 1, glm::value_ptr(camera.position));
    glUniform3fv(u_.ambient, 1, glm::value_ptr(l.ambient));
    glUniform3fv(u_.fogColor, 1, glm::value_ptr(l.fogColor));
    if (camera.fog) {
        glUniform3f(u_.fog, l.fogStart, l.fogEnd, l.fogDensity);
    } else {
        // The fog starts so far away that no item reaches it.
        glUniform3f(u_.fog, 1e30f, 2e30f, 0.0f);
    }
    glUniform1f(u_.exposure, l.exposure);
    glUniform4f(u_.viewport, r.x, r.y, r.width, r.height);
    // Only the player's view gets the darkened corners; a minimap stays plain.
    glUniform1f(u_.vignette, camera.target == nullptr ? 0.35f : 0.0f);
    glUniform1i(u_.albedo, 0);
    glActiveTexture(GL_TEXTURE0);
    for (const auto& [distance, item] : sorted_) {
        // Level geometry already holds its depth.
        glDepthMask(item->isStatic ? GL_FALSE : GL_TRUE);
        drawItem(*item, frame, stats);
    }
    // Transparent items are tested against the depth but leave it alone, so one does not hide
    // another that is drawn after it.
    glDepthMask(GL_FALSE);
    if (!transparent_.empty()) {
        // Farthest first, since blending is right only over what already lies behind.
        std::sort(transparent_.begin(), transparent_.end(),
                  [&](const DrawItem* a, const DrawItem* b) {
                      return a->bounds.distanceTo(camera.position) >
                             b->bounds.distanceTo(camera.position);
                  });
        glEnable(GL_BLEND);
        // Alpha gets its own factors so that an opaque picture stays opaque: 0.5 over 1 gives 0.5
        // + 1 * 0.5 = 1.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (const DrawItem* item : transparent_) {
            drawItem(*item, frame, stats);
        }
        glDisable(GL_BLEND);
    }
    // The next camera's clear needs depth writes switched on.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

// Chooses the lights for one item, sends them with its material and draws it. The caller has set
// the lit program, the camera's uniforms, blending and the depth mask.
void GlRenderBackend::drawItem(const DrawItem& item, const RenderFrame& frame, RenderStats& stats) {
    // The lamps that reach this item, strongest first, at most as many as the shader takes.
    chosenLights_.clear();
    std::array<float, shaders::kMaxLights> weights{};
    for (std::size_t i = 0; i < frame.lights.size(); ++i) {
        const LightItem& light = frame.lights[i];
        float weight = 0.0f;
        if (light.type == LightType::Directional) {
            // Far above what a lamp is expected to weigh, so that directional lights keep their
            // slots.
            weight = 1e9f;
        } else {
            const float d = item.bounds.distanceTo(light.position);
            // A light whose range ends before the box cannot reach it and takes no slot.
            if (d >= light.range ||
                (light.type == LightType::Spot && outsideCone(light, item.bounds))) {
                continue;
            }
            // A lamp of luminance 5 at distance 2 weighs 5 / (1 + 4) = 1. The added 1 keeps the
            // weight finite when the lamp is inside the box and the distance is 0.
            weight = luminance(light.color) / (1.0f + d * d);
        }
        if (chosenLights_.size() < static_cast<std::size_t>(shaders::kMaxLights)) {
            weights[chosenLights_.size()] = weight;
            chosenLights_.push_back(static_cast<int>(i));
            continue;
        }
        // Reached only when the slots are full, so weights holds no unused zeros that could pass
        // for the weakest.
        const auto weakest = std::min_element(weights.begin(), weights.end()) - weights.begin();
        if (weight > weights[static_cast<std::size_t>(weakest)]) {
            weights[static_cast<std::size_t>(weakest)] = weight;
            // The newcomer takes over the slot of the light it displaces, so the slots are not
            // sorted by strength.
            chosenLights_[static_cast<std::size_t>(weakest)] = static_cast<int>(i);
        }
    }
    std::array<Vec4, shaders::kMaxLights> position{};
    std::array<Vec4, shaders::kMaxLights> color{};
    std::array<Vec4, shaders::kMaxLights> direction{};
    std::array<float, shaders::kMaxLights> inner{};
    for (std::size_t k = 0; k < chosenLights_.size(); ++k) {
        const LightItem& light = frame.lights[static_cast<std::size_t>(chosenLights_[k])];
        const float type = light.type == LightType::Point  ? 0.0f
                           : light.type == LightType::Spot ? 1.0f
                                                           : 2.0f;
        // Spare fourth components carry the range, the light's type and the cosine of the outer
        // angle, which the shader has to unpack the same way.
        position[k] = Vec4(light.position, light.range);
        color[k] = Vec4(light.color, type);
        direction[k] = Vec4(light.direction, light.cosOuter);
        inner[k] = light.cosInner;
    }
    const auto count = static_cast<GLsizei>(chosenLights_.size());
    glUniform1i(u_.lightCount, count);
    if (count > 0) {
        glUniform4fv(u_.lightPosition, count, glm::value_ptr(position[0]));
        glUniform4fv(u_.lightColor, count, glm::value_ptr(color[0]));
        glUniform4fv(u_.lightDirection, count, glm::value_ptr(direction[0]));
        glUniform1fv(u_.lightInner, count, inner.data());
    }

    const Material& m = *item.material;
    // Normals need the inverse transpose: when a model is stretched along x, its normals must
    // shrink along x to stay at right angles to the surface.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
    glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform2fv(u_.tiling, 1, glm::value_ptr(m.tiling));
    // Material colours are given in sRGB, while the light is added up in linear values.
    const Vec3 albedo = srgbToLinear(m.color);
    glUniform4f(u_.color, albedo.r, albedo.g, albedo.b, std::clamp(m.opacity, 0.0f, 1.0f));
    const Vec3 emission = srgbToLinear(m.emission) * std::max(m.emissionStrength, 0.0f);
    glUniform3fv(u_.emission, 1, glm::value_ptr(emission));
    glUniform1f(u_.specular, std::max(m.specular, 0.0f));
    // Asks for the sRGB copy, so that textures and colours meet in linear values.
    glBindTexture(GL_TEXTURE_2D,
                  item.texture != nullptr ? textureFor(*item.texture, true) : white_.get());

    Mesh& mesh = meshFor(item);
    glBindVertexArray(mesh.vao.get());
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    stats.triangles += mesh.indexCount / 3;
}

void GlRenderBackend::drawOverlay(const OverlayBatch& overlay, Vec2 screen) {
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
    // The interface is laid over the picture in the order of its draws, whatever the depth and
    // whichever way its triangles wind.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(overlay_->id());
    glUniform2f(overlay_->uniform("uScreen"), screen.x, screen.y);
    glUniform1i(overlay_->uniform("uTexture"), 0);
    const GLint mode = overlay_->uniform("uMode");
    const GLint flip = overlay_->uniform("uFlipV");
    glBindVertexArray(overlayVao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, overlayVertices_.get());
    // The batch is replaced as a whole on each call. The index buffer needs no binding of its own
    // here, because it came with the vertex array.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(overlay.vertices.size() * sizeof(OverlayVertex)),
                 overlay.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(overlay.indices.size() * sizeof(std::uint32_t)),
                 overlay.indices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (const OverlayDraw& d : overlay.draws) {
        // A draw without indices, or one that runs past the end of the batch, is left out.
        if (d.indexCount == 0 || d.firstIndex + d.indexCount > overlay.indices.size()) {
            continue;
        }
        if (d.texture == nullptr) {
            // Mode 0 is the plain draw; flip is not set for it and keeps its last value.
            glUniform1i(mode, 0);
            glBindTexture(GL_TEXTURE_2D, white_.get());
        } else {
            glUniform1i(mode, d.alphaOnly ? 2 : 1);
            // A camera's picture is stored bottom row first; turn it so uv (0, 0) is its top.
            glUniform1f(flip, d.texture->isRenderTarget() ? 1.0f : 0.0f);
            // The unconverted copy: interface colours go to the screen as they are stored.
            glBindTexture(GL_TEXTURE_2D, textureFor(*d.texture, false));
        }
        // GL takes the start as a byte offset, so firstIndex 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(d.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(d.firstIndex) *
                                                     sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

void GlRenderBackend::present() {
    window_->swap();
}

// Reads the bottom left width by height pixels of whatever framebuffer is bound, so callers bind
// theirs first.
Image GlRenderBackend::readBound(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL reads from the bottom row up; pictures here run from the top.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from both ends toward the middle. With height 5 it swaps 0 with 4 and 1 with 3,
    // and row 2 stays where it is.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = image.pixels.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = image.pixels.data() + static_cast<std::size_t>(height - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    // Alpha left over from drawing would make parts of the saved picture see-through.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        image.pixels[i] = 255;
    }
    return image;
}

// Call it after render and before present: a swap leaves the contents of the back buffer
// undefined.
Image GlRenderBackend::readScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Vec2 size = screenSize();
    return readBound(static_cast<int>(size.x), static_cast<int>(size.y));
}

Image GlRenderBackend::readTarget(const Texture& target) {
    // An ordinary texture has no framebuffer to read, so the answer is an empty image.
    if (!target.isRenderTarget()) {
        return {};
    }
    Target& t = targetFor(target);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer.get());
    // Uses the size the target was made with, which is the size of its storage.
    Image image = readBound(t.width, t.height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return image;
}

} // namespace ah
