/*
 * Registers SimulatedAdNetwork's static bindings, through which scripts read and change its
 * settings.
 */
#include "platform/ads/AdNetworkClasses.h"

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Registry.h"

namespace ads {

void registerAdNetworkClasses() { ENGINE_BIND_STATIC(SimulatedAdNetwork); }

}  // namespace ads
