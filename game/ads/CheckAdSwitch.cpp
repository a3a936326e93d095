#include "game/ads/ADSControl.h"
#include "platform/engine/Engine.h"
#include "platform/web/WebClient.h"

namespace game {

// The request lives in this sequence: it is released when the sequence ends on any path,
// also when the controller goes first (a second controller removing itself), which cancels
// the transfer before an answer can be read.
ah::Sequence ADSControl::CheckAdSwitch() {
    ah::WebRequest request = engine().system<ah::WebClient>().get(classWide().adSwitchUrl);
    co_await request.send();
    if (request.isNetworkError()) {
        log().info(request.error());
        classWide().adsSwitchedOff = false;
        co_return;
    }
    const std::string& body = request.text();
    log().info(body);
    if (body.empty() || body.find("!DOCTYPE") != std::string::npos ||
        body.find("!doctype") != std::string::npos) {
        log().info("Break");
        co_return;
    }
    classWide().adsSwitchedOff = body == "off";
}

} // namespace game
