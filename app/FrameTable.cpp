// What runs when, in one place.
//
// Every frame (ah::Engine::runFrame) goes through these phases, in this order:
//
//   PollEvents      the systems below read devices and deliver interface events (clicks
//                   call their listeners)
//   EventsPolled    the frame's input is final: the input system takes its snapshot here,
//                   so what the bot and the on-screen controls wrote while polling counts in
//                   this frame, and nothing later in the frame changes what the game reads
//   -               components made since the last frame start (onStarted)
//   FixedStep       once per 0.02 s of game time (none while the time scale is 0):
//                   components' onFixedStep, then the systems (the physics step, then its
//                   trigger and touch events)
//   -               components made during the fixed steps start
//   Frame           components' onFrame, then the systems
//   -               the scheduler: timed sequences and invocations that are due
//   LateFrame       components' onLateFrame, then the systems
//   Render          drawing (nothing headless); then sequences waiting for the end of the
//                   frame resume, and deferred destroys and a pending scene load are done
//   FrameEnd        the systems' last word on the frame
//
// and around a scene change, SceneUnloading before the old objects go and SceneLoaded after
// the new ones are created. Components run in the order they were activated; systems in the
// order of the table below, which is the order the runtime adds them. A test holds the
// runtime to the order, and the compiler holds each row to the hooks its system declares.
#include "app/FrameTable.h"

#include "app/autoplay/AutoplaySession.h"
#include "game/ClassWideValues.h"
#include "platform/adsdk/AdNetworks.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/TextTable.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/SettingsStore.h"
#include "platform/system/SystemServices.h"
#include "platform/ui/UiSystem.h"
#include "platform/web/WebClient.h"

namespace app {

namespace {

using ah::FramePhase;

constexpr ah::FramePhases kNone = 0;
constexpr FramePhase kPoll = FramePhase::PollEvents;
constexpr FramePhase kPolled = FramePhase::EventsPolled;
constexpr FramePhase kFixed = FramePhase::FixedStep;
constexpr FramePhase kFrame = FramePhase::Frame;
constexpr FramePhase kLate = FramePhase::LateFrame;
constexpr FramePhase kRender = FramePhase::Render;
constexpr FramePhase kEnd = FramePhase::FrameEnd;
constexpr FramePhase kUnloading = FramePhase::SceneUnloading;
constexpr FramePhase kLoaded = FramePhase::SceneLoaded;

template <class S, ah::FramePhases Phases>
FrameRow row(std::string_view why, bool autoplayOnly = false) {
    static_assert(ah::framePhasesOf<S>() == Phases,
                  "the row's phases are not the hooks its system declares");
    return {std::type_index(typeid(S)), autoplayOnly, why};
}

template <class S, FramePhase Phase> FrameRow row(std::string_view why, bool autoplayOnly = false) {
    return row<S, static_cast<ah::FramePhases>(Phase)>(why, autoplayOnly);
}

} // namespace

const std::vector<FrameRow>& frameTable() {
    static const std::vector<FrameRow> rows = {
        row<game::ClassWideValues, kNone>("the class-wide values of the run; in no phase, first so "
                                          "that every component finds them"),
        row<ah::TextTable, kNone>("the texts code writes, in every language; in no phase"),
        row<ah::InputSystem, kPoll | kPolled | kEnd | kUnloading>(
            "reads the devices first; takes the frame's snapshot once all have polled; records "
            "the frame at its end; lets the mouse go at a scene change"),
        row<AutoplaySession, kPoll | kLoaded>(
            "the bot decides this frame's stick, look and buttons after the devices are read "
            "and before the snapshot; starts its level's bot when the level has loaded",
            true),
        row<ah::UiSystem, kPoll | kLate | kEnd | kUnloading>(
            "hit-tests the pointers and presses buttons after the devices and the bot; its "
            "on-screen controls publish before the snapshot; lays out and builds the overlay "
            "after the components' late frame, for the renderer"),
        row<ah::PhysicsWorld, kFixed | kUnloading | kLoaded>(
            "steps after the components' fixed step, then reports triggers and touches"),
        row<ah::NavigationSystem, kFrame | kUnloading | kLoaded>(
            "moves the agents after the components set their destinations; bakes the mesh when "
            "a scene has loaded"),
        row<ah::AnimationSystem, kLate>(
            "poses the animated transforms after the components' late frame"),
        row<ah::WebClient, kNone>("in no phase: a request is awaited by the sequence that sent it"),
        row<ah::AdNetworks, kFrame>(
            "delivers the ad networks' due events and runs the house ads on unscaled time"),
        row<ah::AudioSystem, kLate>(
            "places the listener and the sources after everything has moved"),
        row<ah::RenderSystem, kRender | kUnloading | kLoaded>(
            "draws the scene and the interface's overlay"),
        row<ah::SystemServices, kEnd>("collects the browser processes that have ended"),
        row<ah::SettingsStore, kUnloading | kEnd>(
            "commits the frame's settings last, and before a scene goes"),
    };
    return rows;
}

} // namespace app
