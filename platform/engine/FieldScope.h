#pragma once

#include "platform/engine/LoadContext.h"

#include <string>

namespace ah {

// Names the field being read in the context's error messages while it lives.
class FieldScope {
public:
    FieldScope(LoadContext& context, std::string name) : context_(context) {
        context_.pushField(std::move(name));
    }
    ~FieldScope() { context_.popField(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    LoadContext& context_;
};

} // namespace ah
