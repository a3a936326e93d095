/*
 * Turns the callbacks of the three listener interfaces into lines of one shared list, so tests can
 * check the order across initialisation, loads and shows. Tests compare whole lines, so the
 * wording here is part of what they expect.
 */
#pragma once

#include "platform/adsdk/ZorvoAds.h"

#include <string>
#include <vector>

namespace ah::test {

// Notes every Zorvo Ads callback as a line: "loaded inter", "load failed inter NoFill", ...
class RecordingZorvoListener : public ZorvoInitListener,
                               public ZorvoLoadListener,
                               public ZorvoShowListener {
public:
    std::vector<std::string> heard;

    void onInitialised() override { heard.push_back("initialised"); }
    // Keeps the message in the line; the load and show failures below leave theirs out and note
    // only the placement and the error's name.
    void onInitialisationFailed(ZorvoError error, const std::string& message) override {
        heard.push_back("initialisation failed " + std::string(zorvoErrorName(error)) + " " +
                        message);
    }
    void onLoaded(const std::string& placement) override { heard.push_back("loaded " + placement); }
    void onLoadFailed(const std::string& placement, ZorvoError error, const std::string&) override {
        heard.push_back("load failed " + placement + " " + std::string(zorvoErrorName(error)));
    }
    void onShowStart(const std::string& placement) override {
        heard.push_back("start " + placement);
    }
    void onShowClick(const std::string& placement) override {
        heard.push_back("click " + placement);
    }
    void onShowComplete(const std::string& placement, ZorvoCompletion completion) override {
        // Indexed by the enum's value, so the names must stand in the order of ZorvoCompletion,
        // and a new value there needs a name here.
        const char* names[] = {"Skipped", "Completed", "Unknown"};
        heard.push_back("complete " + placement + " " + names[static_cast<int>(completion)]);
    }
    void onShowFailed(const std::string& placement, ZorvoError error, const std::string&) override {
        heard.push_back("show failed " + placement + " " + std::string(zorvoErrorName(error)));
    }
};

} // namespace ah::test
