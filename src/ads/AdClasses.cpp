/*
 * Lets the registry create the ad controller and reach its members.
 */
#include "ads/AdClasses.h"

#include "ads/GoogleAdMobController.h"
#include "platform/engine/Registry.h"

void registerAdClasses() { ENGINE_BIND_COMPONENT(GoogleAdMobController); }
