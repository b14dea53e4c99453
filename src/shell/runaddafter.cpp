#include "shell/runaddafter.h"

#include "ads/AdsCanShow.h"
#include "catalog/iStaticVars.h"
#include "platform/engine/Trace.h"
#include "shell/MainHandeler.h"
#include "video/NetChcker.h"

void runaddafter::update() {
  if (iStaticVars::ShowAds || checking_ || iStaticVars::AdsOffByParent || !adsCanShowHere()) return;
  if (counterForRunAds < iStaticVars::timeWithnonet) {
    ++counterForRunAds;
    return;
  }
  startRoutine(enableAdsAfterNetworkCheck());
}

engine::Routine runaddafter::enableAdsAfterNetworkCheck() {
  checking_ = true;
  const engine::Task<engine::HttpResponse> probe = NetChcker::StartCheck(this);
  const engine::Result<engine::HttpResponse> answer = co_await probe;
  checking_ = false;
  const bool reachable = NetChcker::FinishCheck(answer);
  // Ads went on some other way while the probe ran, or a parent switched them off: nothing is
  // left to switch on.
  if (iStaticVars::ShowAds || iStaticVars::AdsOffByParent) co_return;
  if (reachable) {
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
