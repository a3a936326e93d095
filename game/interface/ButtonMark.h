#pragma once

namespace ah {
class Button;
class SceneObject;
} // namespace ah

namespace game {

// The first child of a choice button: its mark, shown on the current choice (the language
// in use, the control scheme in force) or on a level that is open. Null for a missing
// button or one without children.
ah::SceneObject* markOf(const ah::Button* button);
// Shows or hides the mark, if there is one.
void showMark(const ah::Button* button, bool shown);
// Sets the interactable flag of a button that exists.
void setInteractable(ah::Button* button, bool on);

} // namespace game
