/*
 * Assembles scene text for player tests by joining JSON fragments as strings. Small widgets make
 * up the canvas, and playerRoom puts floor, player, canvas and any extra objects into one scene.
 * Nothing is parsed here, so a misplaced comma shows up only when the scene is loaded.
 */
#include "tests/support/PlayerRoom.h"

namespace ah::test {

namespace {

// `components` goes inside the component array, while `more` is appended as further members of the
// object, such as "children". widget("Tasks") gives an object with that name and an empty
// component array.
std::string widget(const std::string& name, const std::string& components = "",
                   const std::string& more = "") {
    return R"({ "name": ")" + name + R"(", "components": [ )" + components + " ]" +
           (more.empty() ? "" : ", " + more) + " }";
}

// The "./" paths in UIController name the children built further down, so renaming a child means
// changing its path too. Nested ones follow the hierarchy: "./Options/Volume" needs Volume among
// the children of Options.
const std::string kCanvas =
    R"({ "name": "Canvas",
  "components": [ { "type": "Canvas" },
    { "type": "UIController", "pageTakenNotice": "./Notice", "pagesText": "./Pages",
      "sensitivitySlider": "./Options/Sensitivity", "volumeSlider": "./Options/Volume",
      "staminaSlider": "./StaminaBar/Stamina", "staminaBar": "./StaminaBar",
      "throwForceSlider": "./ThrowForce", "optionsWindow": "./Options", "tasksWindow": "./Tasks",
      "helpWindow": "./Help", "introPanel": "./Intro",
      "hud1": "./Hud1", "hud2": "./Hud2", "hud3": "./Hud3", "hud4": "./Hud4", "hud5": "./Hud5",
      "hud6": "./Hud6", "hud7": "./Hud7",
      "gameOverWindow": "./GameOver", "levelCompleteWindow": "./LevelComplete", "extraPanel": "./Extra",
      "eatButton": "./Eat", "keyIcon": "./KeyIcon", "lockButton": "./Lock", "hideButton": "./Hide",
      "leaveHidingButton": "./Leave", "doorButton": "./Door", "takeButton": "./Take",
      "throwButton": "./Throw", "foodText": "./Eat/Count" } ],
  "children": [ )" +
    widget("Notice") + ", " + widget("Pages", R"({ "type": "Text" })") + ", " +
    widget("Options", "",
           R"("children": [ )" + widget("Sensitivity", R"({ "type": "Slider" })") + ", " +
               widget("Volume", R"({ "type": "Slider" })") + " ]") +
    ", " +
    widget("StaminaBar", "",
           R"("children": [ )" + widget("Stamina", R"({ "type": "Slider" })") + " ]") +
    ", " + widget("ThrowForce", R"({ "type": "Slider" })") + ", " + widget("Tasks") + ", " +
    widget("Help") + ", " + widget("Intro") + ", " + widget("Hud1") + ", " + widget("Hud2") + ", " +
    widget("Hud3") + ", " + widget("Hud4") + ", " + widget("Hud5") + ", " + widget("Hud6") + ", " +
    widget("Hud7") + ", " + widget("GameOver") + ", " + widget("LevelComplete") + ", " +
    widget("Extra") + ", " +
    widget("Eat", R"({ "type": "Button" })",
           R"("children": [ )" + widget("Count", R"({ "type": "Text" })") + " ]") +
    ", " + widget("KeyIcon") + ", " + widget("Lock", R"({ "type": "Button" })") + ", " +
    widget("Hide", R"({ "type": "Button" })") + ", " + widget("Leave", R"({ "type": "Button" })") +
    ", " + widget("Door", R"({ "type": "Button" })") + ", " +
    widget("Take", R"({ "type": "Button" })") + ", " + widget("Throw", R"({ "type": "Button" })") +
    R"( ] })";

} // namespace

std::string playerRoom(const std::string& extra, bool canvas) {
    // A floor 0.2 high and centred at -0.1 has its top at -0.1 + 0.1 = 0; the player starts 0.02
    // above it and so does not begin inside the collider.
    std::string objects = R"(
      { "name": "Floor", "position": [0, -0.1, 0], "components": [ { "type": "BoxCollider", "size": [40, 0.2, 40] } ] },
      { "template": "player", "position": [0, 0.02, 0] })";
    if (canvas) {
        objects += ", " + kCanvas;
    }
    // The comma is added only along with an object, because JSON allows none before the closing
    // bracket. `extra` must therefore bring no leading or trailing comma of its own.
    if (!extra.empty()) {
        objects += ", " + extra;
    }
    return R"({ "objects": [ )" + objects + " ] }";
}

// A body of height 1.8 centred at 0.9 reaches from 0 to 1.8, so the object's origin is at the
// feet. HoldPoint is placed relative to Eye: 1.65 - 0.3 puts it 1.35 above the feet, and -0.7 lies
// ahead of a player facing -z. The controller's path "./Eye/HoldPoint" depends on both child
// names.
std::string barePlayer() {
    return R"({ "name": "Player", "tag": "Player",
  "components": [ { "type": "CharacterBody", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.8 },
                  { "type": "AudioSource" },
                  { "type": "FirstPersonController", "holdPoint": "./Eye/HoldPoint" } ],
  "children": [ { "name": "Eye", "tag": "MainCamera", "position": [0, 1.65, 0],
                  "components": [ { "type": "Camera" } ],
                  "children": [ { "name": "HoldPoint", "position": [0.3, -0.3, -0.7] } ] } ] })";
}

} // namespace ah::test
