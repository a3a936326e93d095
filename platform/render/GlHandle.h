/*
 * Ties the lifetime of GL objects to C++ objects, so that textures, buffers and programs are freed
 * when their owner goes or takes a new one. The small functions in gl give each kind the same
 * shape: one that takes a name to delete, and one that returns a new name. Both need the GL
 * context to be current, and so does destroying a handle that is not empty.
 */
#pragma once

#include <epoxy/gl.h>
#include <utility>

namespace ah {

// Owns one GL object name and deletes it with the matching call.
template <void (*Delete)(GLuint)> class GlHandle {
public:
    GlHandle() = default;
    // Takes over the name; nothing else may delete it afterwards.
    explicit GlHandle(GLuint id) : id_(id) {}
    ~GlHandle() { reset(); }
    GlHandle(GlHandle&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
    GlHandle& operator=(GlHandle&& o) noexcept {
        // Without this test a move onto itself would delete the object it is meant to keep.
        if (this != &o) {
            reset();
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    // Two copies would delete the same name twice.
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;

    GLuint get() const { return id_; }
    void reset() {
        // Zero means that nothing is owned, as after a move, so reset can be called repeatedly.
        if (id_ != 0) {
            Delete(id_);
            id_ = 0;
        }
    }

private:
    GLuint id_ = 0;
};

namespace gl {
// GL's own call takes a count and an array, which does not fit the Delete parameter.
inline void deleteBuffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
inline void deleteVertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
inline void deleteTexture(GLuint id) {
    glDeleteTextures(1, &id);
}
inline void deleteFramebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}
inline void deleteRenderbuffer(GLuint id) {
    glDeleteRenderbuffers(1, &id);
}
inline void deleteProgram(GLuint id) {
    glDeleteProgram(id);
}
inline void deleteShader(GLuint id) {
    glDeleteShader(id);
}

inline GLuint genBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return id;
}
inline GLuint genVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return id;
}
inline GLuint genTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return id;
}
inline GLuint genFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return id;
}
inline GLuint genRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return id;
}
} // namespace gl

using GlBuffer = GlHandle<gl::deleteBuffer>;
using GlVertexArray = GlHandle<gl::deleteVertexArray>;
using GlTexture = GlHandle<gl::deleteTexture>;
using GlFramebuffer = GlHandle<gl::deleteFramebuffer>;
using GlRenderbuffer = GlHandle<gl::deleteRenderbuffer>;
using GlProgramName = GlHandle<gl::deleteProgram>;
using GlShaderName = GlHandle<gl::deleteShader>;

} // namespace ah
