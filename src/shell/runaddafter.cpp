#include "shell/runaddafter.h"

#include "catalog/iStaticVars.h"
#include "platform/engine/Trace.h"
#include "shell/MainHandeler.h"
#include "video/NetChcker.h"

void runaddafter::update() {
  if (iStaticVars::ShowAds) return;
  if (counterForRunAds < iStaticVars::timeWithnonet) {
    ++counterForRunAds;
    return;
  }
  if (NetChcker::CheckNow()) {
    engine::trace("************************************** Ads is Enabaled");
    iStaticVars::ShowAds = true;
    // Ads stay on whatever happens while the screen makes room for them.
    try {
      _MainHandeler->EnableAds();
    } catch (...) {
    }
  } else {
    counterForRunAds = 0;
  }
}

void runaddafter::bind(engine::ClassBinder<runaddafter>& b) {
  b.field("_MainHandeler", &runaddafter::_MainHandeler)
      .field("counterForRunAds", &runaddafter::counterForRunAds);
}
