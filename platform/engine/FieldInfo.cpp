/*
 * Matches the keys of a scene object against a list of field descriptions and lets each field's
 * codec write into the owner. Keys drive the loop, so a field the scene does not mention keeps the
 * value it already had.
 */
#include "platform/engine/FieldInfo.h"

#include "platform/engine/FieldScope.h"
#include "platform/engine/LoadContext.h"

#include <algorithm>

namespace ah {

void readFields(const std::vector<FieldInfo>& fields, const SceneValue& value, void* owner,
                LoadContext& context, std::string_view ownerName,
                const std::vector<std::string>& reservedKeys) {
    if (!value.isObject()) {
        context.fail("expected an object, got " + value.kind());
        return;
    }
    for (const std::string& key : value.keys()) {
        // Also stops at once if the context had failed before this call.
        if (context.failed()) {
            return;
        }
        // Reserved keys belong to the caller, which must handle them itself; here they merely
        // escape the unknown-field error.
        if (std::find(reservedKeys.begin(), reservedKeys.end(), key) != reservedKeys.end()) {
            continue;
        }
        auto field = std::find_if(fields.begin(), fields.end(),
                                  [&](const FieldInfo& f) { return f.name == key; });
        if (field == fields.end()) {
            context.fail(std::string("unknown field '") + key + "'" +
                         (ownerName.empty() ? "" : " of " + std::string(ownerName)));
            return;
        }
        auto member = value.member(key);
        // Must be alive during read(), so that errors from nested values carry this key too.
        FieldScope scope(context, key);
        field->codec->read(*member, field->address(owner), context);
        if (context.failed()) {
            return;
        }
    }
}

} // namespace ah
