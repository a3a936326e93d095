/*
 * Opens an SDL window with a current OpenGL context and tears both down again. Opening runs in a
 * fixed order: display check, video subsystem, context attributes, window, context, then the calls
 * that need a current context. A failure at any step fills the caller's error text and returns
 * null.
 */
#include "platform/render/Window.h"

#include "platform/render/SdlSubsystem.h"

#include <SDL.h>
#include <cstdlib>
#include <epoxy/gl.h>

namespace ah {

namespace {

const char* const kHint = "; run with --headless to play without a window";

// On a Linux desktop without X or Wayland, SDL would fall back to drawing off screen (and
// the Wayland probe prints its own complaint first): say plainly there is no display.
// SDL_VIDEODRIVER still picks any driver on purpose.
bool noDesktopDisplay() {
#if defined(__linux__) && !defined(__ANDROID__)
    // A variable set to an empty string counts as not set.
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v != nullptr && *v != '\0';
    };
    return !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER");
#else
    return false;
#endif
}

} // namespace

std::unique_ptr<Window> Window::open(const WindowDesc& desc, std::string& error) {
    if (noDesktopDisplay()) {
        error = std::string(
                    "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)") +
                kHint;
        return nullptr;
    }
    // The constructor is private, so make_unique cannot reach it. From here on an early return
    // destroys the half-built window, and the destructor skips whatever is still null.
    std::unique_ptr<Window> w(new Window());
    w->video_ = std::make_unique<SdlSubsystem>(SDL_INIT_VIDEO);
    if (!w->video_->ok()) {
        error = "no display to open a window on (" + w->video_->error() + ")" + kHint;
        return nullptr;
    }
    // SDL keeps these attributes globally and reads them when the window and context are created,
    // so they must be set before both. The reset drops leftovers from an earlier open, such as the
    // forward-compatible flag, which the ES branch does not set.
    SDL_GL_ResetAttributes();
    if (desc.gles) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    } else {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    }
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (desc.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    w->window_ = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, desc.width, desc.height, flags);
    if (w->window_ == nullptr) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")" + kHint;
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_ == nullptr) {
        error = std::string("cannot make an ") + (desc.gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core") +
                " context (" + SDL_GetError() + ")" + kHint;
        return nullptr;
    }
    // The swap interval and glGetString below both act on the current context, so this comes
    // first.
    SDL_GL_MakeCurrent(w->window_, w->context_);
    w->fullscreen_ = desc.fullscreen;
    w->gles_ = desc.gles;
    w->setVsync(desc.vsync);
    // glGetString can return null, which a std::string must not be assigned from.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    w->version_ = version != nullptr ? version : "unknown";
    return w;
}

Window::~Window() {
    // The context goes before its window. video_ is a member, so it is released only after this
    // body has run.
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

Vec2 Window::drawableSize() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // At least 1 by 1, so an aspect ratio taken from it never divides by zero.
    return {std::max(w, 1), std::max(h, 1)};
}

void Window::setFullscreen(bool fullscreen) {
    // The flag follows only a successful switch, so fullscreen() keeps its old answer after a
    // refusal.
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        fullscreen_ = fullscreen;
    }
}

// Turning it on tries interval -1, then 1; turning it off goes straight to 0.
void Window::setVsync(bool vsync) {
    // Adaptive sync first where the driver has it; a refusal leaves the old setting.
    if (!vsync || SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    }
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

} // namespace ah
