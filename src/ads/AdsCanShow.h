#pragma once
// Whether this platform has ad units at all. Where it has none (the desktop, whose units are
// "unused") no banner or full-screen ad can ever come, so ads stay off there and nothing is laid
// out or shown for them.

#include "ads/GoogleAdMobController.h"

inline bool adsCanShowHere() { return GoogleAdMobController::unitId("Banner") != "unused"; }
