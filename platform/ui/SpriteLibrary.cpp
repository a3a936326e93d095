/*
 * Draws the built-in widget sprites and icons by code into one atlas texture and hands them out by
 * name. The table kBuiltIns pairs a name with a border and a paint function, and an entry's index
 * fixes its atlas cell. paintAtlas and the constructor each derive column and row from that index,
 * so their arithmetic must stay the same. Colour stays white throughout; the painted shape goes
 * into alpha alone.
 */
#include "platform/ui/SpriteLibrary.h"

#include "platform/ui/SpritePainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ah {

namespace {

using M = SpritePainter::Mode;

// One table entry. The paint functions draw in fractions of a cell, y up, and since paint is a
// plain function pointer the constructor can compare it to single out paintWhite.
struct BuiltIn {
    std::string_view name;
    float border; // sliced edge in pixels, the same on all four sides
    void (*paint)(SpritePainter&);
};

// Solid well past the sprite's inset rectangle, but clear at the cell's edge: a solid edge
// would bleed into the neighbouring sprite when that one is filtered at its own edge.
void paintWhite(SpritePainter& p) {
    p.box({0.03f, 0.03f}, {0.97f, 0.97f}, 0.0f);
}

void paintRoundedButton(SpritePainter& p) {
    p.box({0.03f, 0.03f}, {0.97f, 0.97f}, 0.22f);
}

void paintRoundButton(SpritePainter& p) {
    p.circle({0.5f, 0.5f}, 0.47f);
}

void paintPanelFrame(SpritePainter& p) {
    p.box({0.03f, 0.03f}, {0.97f, 0.97f}, 0.16f);
    // The inner box is set to 0.85 over the solid one, which leaves an opaque rim 0.04 of the cell
    // wide around a slightly clearer middle.
    p.box({0.07f, 0.07f}, {0.93f, 0.93f}, 0.12f, M::Set, 0.85f);
}

// A rounded outline with nothing inside, to draw round a widget without hiding it.
void paintFocusRing(SpritePainter& p) {
    p.box({0.03f, 0.03f}, {0.97f, 0.97f}, 0.24f);
    p.box({0.09f, 0.09f}, {0.91f, 0.91f}, 0.18f, M::Cut);
}

void paintJoystickRing(SpritePainter& p) {
    // A faint disc under the ring, with the same radius, so the inside stays visible at a quarter
    // of full strength.
    p.circle({0.5f, 0.5f}, 0.44f, M::Add, 0.25f);
    p.ring({0.5f, 0.5f}, 0.44f, 0.06f);
}

void paintJoystickKnob(SpritePainter& p) {
    p.circle({0.5f, 0.5f}, 0.45f);
    p.circle({0.5f, 0.5f}, 0.32f, M::Set, 0.85f);
}

void paintCheckmark(SpritePainter& p) {
    p.polyline({{0.2f, 0.52f}, {0.42f, 0.28f}, {0.8f, 0.74f}}, 0.12f);
}

void paintTake(SpritePainter& p) {
    // A hand: the box is the palm, the four upright segments are fingers of differing length, and
    // the slanted one is the thumb.
    p.box({0.3f, 0.14f}, {0.72f, 0.56f}, 0.1f);
    p.segment({0.36f, 0.42f}, {0.36f, 0.78f}, 0.085f);
    p.segment({0.46f, 0.45f}, {0.46f, 0.86f}, 0.085f);
    p.segment({0.56f, 0.45f}, {0.56f, 0.84f}, 0.085f);
    p.segment({0.66f, 0.42f}, {0.66f, 0.74f}, 0.085f);
    p.segment({0.32f, 0.34f}, {0.16f, 0.56f}, 0.1f);
}

void paintThrow(SpritePainter& p) {
    p.circle({0.22f, 0.26f}, 0.12f);
    // The ball's flight: an arc up and to the right, ending in an arrow head.
    const Vec2 centre{0.62f, 0.3f};
    const float radius = 0.34f;
    Vec2 previous{};
    // The angle falls from 150 to 60 degrees in eight steps of 11.25, so the arc runs clockwise
    // over the top; nine points make eight segments.
    for (int i = 0; i <= 8; ++i) {
        const float a =
            (150.0f - 90.0f * static_cast<float>(i) / 8.0f) * std::numbers::pi_v<float> / 180.0f;
        const Vec2 point = centre + radius * Vec2{std::cos(a), std::sin(a)};
        if (i > 0) {
            p.segment(previous, point, 0.07f);
        }
        previous = point;
    }
    const float end = 60.0f * std::numbers::pi_v<float> / 180.0f;
    // For clockwise travel the direction at angle a is (sin a, -cos a), here about (0.87, -0.5):
    // to the right and down.
    const Vec2 along{std::sin(end), -std::cos(end)};
    const Vec2 across{along.y, -along.x};
    // After the loop, previous is the arc's last point. The tip lies 0.13 beyond it, and the base
    // reaches 0.1 to either side.
    p.polygon({previous + along * 0.13f, previous + across * 0.1f, previous - across * 0.1f});
}

void paintDoor(SpritePainter& p) {
    p.box({0.26f, 0.1f}, {0.74f, 0.9f}, 0.03f);
    p.box({0.33f, 0.56f}, {0.67f, 0.82f}, 0.02f, M::Set, 0.55f);
    p.circle({0.63f, 0.46f}, 0.045f, M::Cut);
}

void paintLock(SpritePainter& p) {
    p.ring({0.5f, 0.6f}, 0.17f, 0.08f);
    // The body covers the lower part of the ring, leaving the upper part as the shackle. The
    // keyhole is cut last, once there is a body to cut from.
    p.box({0.24f, 0.1f}, {0.76f, 0.56f}, 0.06f);
    p.circle({0.5f, 0.38f}, 0.06f, M::Cut);
    p.box({0.475f, 0.2f}, {0.525f, 0.36f}, 0.0f, M::Cut);
}

void paintKey(SpritePainter& p) {
    p.ring({0.28f, 0.5f}, 0.15f, 0.08f);
    p.segment({0.43f, 0.5f}, {0.88f, 0.5f}, 0.08f);
    p.segment({0.74f, 0.5f}, {0.74f, 0.36f}, 0.07f);
    p.segment({0.85f, 0.5f}, {0.85f, 0.38f}, 0.07f);
}

void paintEye(SpritePainter& p) {
    p.lens({0.5f, 0.5f}, 0.42f, 0.24f);
    // Cutting a smaller lens leaves only the outline. The pupil has to follow, or this cut would
    // remove it.
    p.lens({0.5f, 0.5f}, 0.34f, 0.17f, M::Cut);
    p.circle({0.5f, 0.5f}, 0.11f);
}

// Hiding: an eye struck through, "not seen".
void paintHide(SpritePainter& p) {
    paintEye(p);
    // The wider cut goes first and clears a gap on both sides of the thinner stroke, which would
    // otherwise merge with the eye.
    p.segment({0.18f, 0.16f}, {0.82f, 0.84f}, 0.16f, M::Cut);
    p.segment({0.18f, 0.16f}, {0.82f, 0.84f}, 0.07f);
}

// Leaving a hiding place: an arrow out of an open frame.
void paintLeave(SpritePainter& p) {
    p.polyline({{0.55f, 0.18f}, {0.2f, 0.18f}, {0.2f, 0.82f}, {0.55f, 0.82f}}, 0.08f);
    p.segment({0.38f, 0.5f}, {0.76f, 0.5f}, 0.08f);
    p.polygon({{0.9f, 0.5f}, {0.72f, 0.66f}, {0.72f, 0.34f}});
}

// Eating: a fork and a knife.
void paintEat(SpritePainter& p) {
    // The first five shapes are the fork (stem, base and three tines), the last two the knife's
    // handle and blade.
    p.segment({0.35f, 0.1f}, {0.35f, 0.55f}, 0.07f);
    p.box({0.26f, 0.5f}, {0.44f, 0.6f}, 0.04f);
    p.segment({0.28f, 0.56f}, {0.28f, 0.88f}, 0.045f);
    p.segment({0.35f, 0.56f}, {0.35f, 0.88f}, 0.045f);
    p.segment({0.42f, 0.56f}, {0.42f, 0.88f}, 0.045f);
    p.segment({0.65f, 0.1f}, {0.65f, 0.45f}, 0.08f);
    p.polygon({{0.6f, 0.42f}, {0.7f, 0.42f}, {0.7f, 0.9f}, {0.65f, 0.87f}, {0.6f, 0.7f}});
}

void paintRun(SpritePainter& p) {
    const float w = 0.08f;
    p.circle({0.62f, 0.84f}, 0.085f);
    p.segment({0.57f, 0.7f}, {0.47f, 0.46f}, 0.1f);
    p.polyline({{0.56f, 0.66f}, {0.72f, 0.56f}, {0.82f, 0.64f}}, w);
    p.polyline({{0.55f, 0.66f}, {0.4f, 0.62f}, {0.3f, 0.5f}}, w);
    // Both legs start at the torso's lower end, (0.47, 0.46), so the joint stays closed; move the
    // three together.
    p.polyline({{0.47f, 0.46f}, {0.62f, 0.3f}, {0.6f, 0.1f}}, w);
    p.polyline({{0.47f, 0.46f}, {0.34f, 0.3f}, {0.16f, 0.26f}}, w);
}

void paintPause(SpritePainter& p) {
    p.box({0.28f, 0.18f}, {0.43f, 0.82f}, 0.03f);
    p.box({0.57f, 0.18f}, {0.72f, 0.82f}, 0.03f);
}

void paintPage(SpritePainter& p) {
    // The outline leaves out the upper right corner, the fainter triangle is the fold there, and
    // the cuts below are lines of writing.
    p.polygon({{0.24f, 0.1f}, {0.76f, 0.1f}, {0.76f, 0.68f}, {0.56f, 0.9f}, {0.24f, 0.9f}});
    p.polygon({{0.56f, 0.88f}, {0.56f, 0.68f}, {0.74f, 0.68f}}, M::Set, 0.55f);
    p.box({0.32f, 0.56f}, {0.5f, 0.6f}, 0.0f, M::Cut);
    p.box({0.32f, 0.44f}, {0.68f, 0.48f}, 0.0f, M::Cut);
    p.box({0.32f, 0.32f}, {0.68f, 0.36f}, 0.0f, M::Cut);
    p.box({0.32f, 0.2f}, {0.56f, 0.24f}, 0.0f, M::Cut);
}

// The tasks list: three lines, each after a tick box, the first one ticked.
void paintTasks(SpritePainter& p) {
    for (int i = 0; i < 3; ++i) {
        // The rows sit at y = 0.74, 0.5 and 0.26.
        const float y = 0.74f - 0.24f * static_cast<float>(i);
        p.box({0.16f, y - 0.08f}, {0.32f, y + 0.08f}, 0.03f);
        p.box({0.19f, y - 0.05f}, {0.29f, y + 0.05f}, 0.0f, M::Cut);
        p.segment({0.44f, y}, {0.84f, y}, 0.08f);
    }
    // Drawn after the loop, because the tick crosses the first box and that box's cut would erase
    // part of it.
    p.polyline({{0.17f, 0.76f}, {0.23f, 0.69f}, {0.36f, 0.86f}}, 0.06f);
}

void paintHelp(SpritePainter& p) {
    const Vec2 centre{0.5f, 0.64f};
    const float radius = 0.17f;
    Vec2 previous{};
    // The hook of the question mark: from the upper left round over the top and down.
    for (int i = 0; i <= 10; ++i) {
        // From 160 down to -70 degrees in ten steps of 23, clockwise.
        const float a =
            (160.0f - 230.0f * static_cast<float>(i) / 10.0f) * std::numbers::pi_v<float> / 180.0f;
        const Vec2 point = centre + radius * Vec2{std::cos(a), std::sin(a)};
        if (i > 0) {
            p.segment(previous, point, 0.1f);
        }
        previous = point;
    }
    // Joins the hook's end, about (0.56, 0.48), to the foot of the stem above the dot.
    p.segment(previous, {0.5f, 0.36f}, 0.1f);
    p.circle({0.5f, 0.17f}, 0.07f);
}

// The order decides which cell a sprite gets. The array size has to follow the number of entries:
// more entries than 21 do not compile, and fewer would leave an entry with a null paint pointer
// for paintAtlas to call.
constexpr std::array<BuiltIn, 21> kBuiltIns{{
    {"white", 0.0f, paintWhite},
    {"button-rounded", 36.0f, paintRoundedButton},
    {"button-round", 0.0f, paintRoundButton},
    {"panel-frame", 32.0f, paintPanelFrame},
    {"focus-ring", 36.0f, paintFocusRing},
    {"joystick-ring", 0.0f, paintJoystickRing},
    {"joystick-knob", 0.0f, paintJoystickKnob},
    {"checkmark", 0.0f, paintCheckmark},
    {"icon-take", 0.0f, paintTake},
    {"icon-throw", 0.0f, paintThrow},
    {"icon-door", 0.0f, paintDoor},
    {"icon-lock", 0.0f, paintLock},
    {"icon-key", 0.0f, paintKey},
    {"icon-hide", 0.0f, paintHide},
    {"icon-leave", 0.0f, paintLeave},
    {"icon-eat", 0.0f, paintEat},
    {"icon-run", 0.0f, paintRun},
    {"icon-pause", 0.0f, paintPause},
    {"icon-page", 0.0f, paintPage},
    {"icon-tasks", 0.0f, paintTasks},
    {"icon-help", 0.0f, paintHelp},
}};

// Copied out at compile time into static storage, so the span returned by builtInNames stays valid
// for the whole program.
constexpr auto kNames = [] {
    std::array<std::string_view, kBuiltIns.size()> names{};
    for (std::size_t i = 0; i < kBuiltIns.size(); ++i) {
        names[i] = kBuiltIns[i].name;
    }
    return names;
}();

// Rounds up so that a partly filled last row counts: with 4 columns, say, 21 sprites would give
// (21 + 3) / 4 = 6 rows.
constexpr int kRows =
    static_cast<int>((kBuiltIns.size() + SpriteLibrary::kColumns - 1) / SpriteLibrary::kColumns);

Image paintAtlas() {
    Image image;
    image.width = SpriteLibrary::kColumns * SpriteLibrary::kCell;
    image.height = kRows * SpriteLibrary::kCell;
    // Every byte starts at 255 and the loop then clears each fourth one, giving white at zero
    // alpha. Clear pixels that are white too keep filtered edges from darkening. The cast comes
    // first so the product is not computed in int.
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height * 4, 255);
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        image.pixels[i] = 0;
    }
    constexpr int cell = SpriteLibrary::kCell;
    for (std::size_t i = 0; i < kBuiltIns.size(); ++i) {
        // A new painter for each sprite, so no shape carries over into the next cell.
        SpritePainter painter(cell);
        kBuiltIns[i].paint(painter);
        const int col = static_cast<int>(i) % SpriteLibrary::kColumns;
        const int row = static_cast<int>(i) / SpriteLibrary::kColumns;
        // Coverage from 0 to 1 becomes a byte of alpha: 0.85 gives 216.75, rounded to 217.
        for (int y = 0; y < cell; ++y) {
            for (int x = 0; x < cell; ++x) {
                // The painter counts rows from the bottom, the image from the top.
                image.at(col * cell + x, row * cell + (cell - 1 - y))[3] =
                    static_cast<std::uint8_t>(std::lround(painter.at(x, y) * 255.0f));
            }
        }
    }
    return image;
}

} // namespace

std::span<const std::string_view> SpriteLibrary::builtInNames() {
    return kNames;
}

bool SpriteLibrary::isBuiltIn(std::string_view name) {
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

SpriteLibrary::SpriteLibrary() {
    // Painted when first drawn or read (a hit test on a sprite's pixels), never headless.
    texture_ = std::make_shared<Texture>("ui/sprites", kColumns * kCell, kRows * kCell, paintAtlas);
    for (std::size_t i = 0; i < kBuiltIns.size(); ++i) {
        const int col = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        Sprite sprite;
        sprite.texture = texture_;
        // Atlas rows count from the top but sprite rectangles from the bottom, hence the
        // subtraction: with cells of 128 and a height of 768, say, row 0 starts at y = 640.
        sprite.rect = {static_cast<float>(col * kCell),
                       static_cast<float>(texture_->height() - (row + 1) * kCell),
                       static_cast<float>(kCell), static_cast<float>(kCell)};
        if (kBuiltIns[i].paint == paintWhite) {
            // Well inside the cell, so filtering never reaches a neighbour's transparent edge.
            sprite.rect = {sprite.rect.x + 8.0f, sprite.rect.y + 8.0f, kCell - 16.0f,
                           kCell - 16.0f};
        }
        const float b = kBuiltIns[i].border;
        sprite.border = {b, b, b, b};
        sprites_.emplace(std::string(kBuiltIns[i].name), sprite);
    }
    // Taken once the map is filled; at throws if the table has no entry named white. The pointer
    // leads into sprites_, so that entry must stay in the map as long as white_ is used.
    white_ = &sprites_.at("white");
}

// The result points into sprites_ and belongs to the library, so callers must not keep it longer
// than the library lives. An unknown name gives null.
const Sprite* SpriteLibrary::find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

} // namespace ah
