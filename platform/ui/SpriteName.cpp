/*
 * Reads a sprite name from a scene value into a SpriteName field, refusing one that is not built
 * in with a message that lists the names there are.
 */
#include "platform/ui/SpriteName.h"

#include "platform/ui/SpriteLibrary.h"

namespace ah::detail {

namespace {
class SpriteNameCodec final : public FieldCodec {
public:
    std::string expected() const override { return "sprite name"; }
    void read(const SceneValue& v, void* field, LoadContext& ctx) const override {
        if (!v.isString()) {
            ctx.fail("expected " + expected() + ", got " + v.kind());
            return;
        }
        const std::string name = v.asString();
        if (!SpriteLibrary::isBuiltIn(name)) {
            std::string known;
            for (std::string_view n : SpriteLibrary::builtInNames()) {
                known += known.empty() ? "" : ", ";
                known += n;
            }
            ctx.fail("unknown sprite '" + name + "' (there are: " + known + ")");
            return;
        }
        // The cast is unchecked, so `field` must point at a SpriteName; both failures above return
        // before it is written.
        static_cast<SpriteName*>(field)->name = name;
    }
};
} // namespace

const FieldCodec& codecForSpriteName() {
    static const SpriteNameCodec c;
    return c;
}

} // namespace ah::detail
