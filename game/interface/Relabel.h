#pragma once

namespace ah {
class Engine;
}

namespace game {

// A label the game writes in the player's language, or with the player's keys: it is told
// at once when either changes.
class Relabelled {
public:
    virtual ~Relabelled() = default;
    virtual void Relabel() = 0;
};

// Takes the stored language into the table of texts (which the house ads and the game's
// messages read) and relabels every shown label, so a choice shows in the frame it is made.
void relabelAll(ah::Engine& engine);

} // namespace game
