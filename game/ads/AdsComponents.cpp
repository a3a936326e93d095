/*
 * Adds the two ad component types to the registry it is handed, each under its class name.
 */
#include "game/ads/AdsComponents.h"

#include "game/ads/ADSControl.h"
#include "game/ads/AdsDemoCaller.h"

namespace game {

void registerAdsComponents(ah::ComponentRegistry& registry) {
    registry.add<ADSControl>("ADSControl");
    registry.add<AdsDemoCaller>("AdsDemoCaller");
}

} // namespace game
