/*
 * Keeps the one SDK pointer in a function-local static, created on first use; installing again
 * replaces it, and current() needs one installed first.
 */
#include "platform/ads/AdSdk.h"

#include <cassert>

namespace ads {
namespace {

std::shared_ptr<AdSdk>& installedSdk() {
  static std::shared_ptr<AdSdk> sdk;
  return sdk;
}

}  // namespace

AdSdk& AdSdk::current() {
  assert(installedSdk() && "install an ad SDK before a screen that shows ads starts");
  return *installedSdk();
}

bool AdSdk::installed() { return installedSdk() != nullptr; }

void AdSdk::install(std::shared_ptr<AdSdk> sdk) { installedSdk() = std::move(sdk); }

}  // namespace ads
