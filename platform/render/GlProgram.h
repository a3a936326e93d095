#pragma once

#include "platform/render/GlHandle.h"

#include <map>
#include <memory>
#include <string>

namespace ah {

// A linked shader program. Sources are written once, without a #version line; the header
// for the context (desktop core or ES) is put in front.
class GlProgram {
public:
    static std::unique_ptr<GlProgram> build(const std::string& header, const char* vertex,
                                            const char* fragment, const char* name,
                                            std::string& error);
    GLuint id() const { return program_.get(); }
    // -1 for a uniform the compiler dropped; setting it is then harmless.
    GLint uniform(const char* name);

private:
    GlProgramName program_;
    std::map<std::string, GLint, std::less<>> uniforms_;
};

} // namespace ah
