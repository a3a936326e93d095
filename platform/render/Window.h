#pragma once

#include "platform/engine/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace ah {

class SdlSubsystem;

struct WindowDesc {
    std::string title = "afterhours";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool gles = false; // OpenGL ES 3.0 instead of OpenGL 3.3 core
};

// The game's window and its GL context, current on the main thread for the window's life.
// Events are read by the input layer; the window only asks for its size.
class Window {
public:
    // Null and a one-line reason (with the hint to run headless) when it cannot be opened.
    static std::unique_ptr<Window> open(const WindowDesc& desc, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Pixels to draw into, which on a high-density screen exceed the window's own size.
    Vec2 drawableSize() const;
    bool fullscreen() const { return fullscreen_; }
    void setFullscreen(bool fullscreen);
    void setVsync(bool vsync);
    bool gles() const { return gles_; }
    // What the driver says it made ("4.5 (Core Profile) Mesa ..."), for the log.
    const std::string& contextVersion() const { return version_; }
    void swap();

private:
    Window() = default;

    std::unique_ptr<SdlSubsystem> video_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool gles_ = false;
    std::string version_;
};

} // namespace ah
