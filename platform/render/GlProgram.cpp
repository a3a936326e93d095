/*
 * Compiles and links a vertex and a fragment shader into a program, and looks up its uniforms by
 * name. A failure at any step gives null and a one-line error, and the handles free whatever was
 * made until then.
 */
#include "platform/render/GlProgram.h"

#include <vector>

namespace ah {

namespace {

std::string infoLog(GLuint id, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(id, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports includes the closing zero. At least one character keeps the text
    // terminated when there is no log.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(id, length, nullptr, text.data())
            : glGetShaderInfoLog(id, length, nullptr, text.data());
    std::string out(text.data());
    // Driver logs span lines; the game's errors are one line.
    for (char& c : out) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return out;
}

GlShaderName compile(GLenum kind, const std::string& header, const char* body, std::string& error) {
    GlShaderName shader(glCreateShader(kind));
    // The header goes first because #version has to precede the rest of the source.
    const char* parts[] = {header.c_str(), body};
    glShaderSource(shader.get(), 2, parts, nullptr);
    glCompileShader(shader.get());
    GLint ok = 0;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        error = infoLog(shader.get(), false);
        // An empty handle tells build that compiling failed; the shader itself is deleted on
        // return.
        return GlShaderName();
    }
    return shader;
}

} // namespace

std::unique_ptr<GlProgram> GlProgram::build(const std::string& header, const char* vertex,
                                            const char* fragment, const char* name,
                                            std::string& error) {
    std::string why;
    GlShaderName vs = compile(GL_VERTEX_SHADER, header, vertex, why);
    // The fragment shader is tried only after the vertex shader compiled, so why holds the log of
    // the one that failed.
    GlShaderName fs =
        vs.get() != 0 ? compile(GL_FRAGMENT_SHADER, header, fragment, why) : GlShaderName();
    if (vs.get() == 0 || fs.get() == 0) {
        error = std::string("the ") + name + " shader does not compile: " + why;
        return nullptr;
    }
    auto program = std::make_unique<GlProgram>();
    program->program_ = GlProgramName(glCreateProgram());
    // The shader handles delete their names when build returns, but GL keeps attached shaders
    // alive as long as the program needs them.
    glAttachShader(program->id(), vs.get());
    glAttachShader(program->id(), fs.get());
    glLinkProgram(program->id());
    GLint ok = 0;
    glGetProgramiv(program->id(), GL_LINK_STATUS, &ok);
    if (ok == 0) {
        error =
            std::string("the ") + name + " shader does not link: " + infoLog(program->id(), true);
        return nullptr;
    }
    return program;
}

GLint GlProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end()) {
        // The result is kept even when it is -1, so GL is asked once for each name.
        it = uniforms_.emplace(name, glGetUniformLocation(program_.get(), name)).first;
    }
    return it->second;
}

} // namespace ah
