#pragma once
// The values that cross the ad SDK's interface: banner sizes and positions, the request
// configuration, ad requests, load errors and rewards. Sizes are in density-independent pixels.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ads {

struct AdSize {
  // FullWidth as a width spans the screen; ChosenBySdk as a height lets the SDK pick one for the
  // screen (the smart banner).
  static constexpr int FullWidth = -1;
  static constexpr int ChosenBySdk = 0;

  int width = 320;
  int height = 50;

  static const AdSize Banner;           // 320 x 50
  static const AdSize MediumRectangle;  // 300 x 250
  static const AdSize IABBanner;        // 468 x 60
  static const AdSize Leaderboard;      // 728 x 90
  static const AdSize SmartBanner;      // full width, height chosen by the SDK

  // By the names above ("SmartBanner"); nothing for an unknown name.
  static std::optional<AdSize> named(std::string_view name);
  friend bool operator==(const AdSize&, const AdSize&) = default;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
// "Top", "Bottom", "TopLeft", ...; nothing for an unknown name.
std::optional<AdPosition> adPositionNamed(std::string_view name);

// Whether the app asks that its requests be treated as directed at children.
enum class TagForChildDirectedTreatment { Unspecified, True, False };
// "Unspecified", "True" or "False"; nothing for an unknown name.
std::optional<TagForChildDirectedTreatment> childDirectedTagNamed(std::string_view name);
std::string_view nameOf(TagForChildDirectedTreatment tag);

struct RequestConfiguration {
  TagForChildDirectedTreatment tagForChildDirectedTreatment =
      TagForChildDirectedTreatment::Unspecified;
  // Devices that get test ads whatever unit they ask for.
  std::vector<std::string> testDeviceIds;
};

struct AdRequest {
  std::vector<std::string> keywords;
};

// Why a full-screen ad could not be shown.
struct AdError {
  int code = 0;
  std::string domain;
  std::string message;
  // "Code: 3, Domain: ..., Message: No fill."
  std::string toString() const;
};

// Why a request brought no ad.
struct LoadAdError : AdError {};

struct Reward {
  std::string type;
  double amount = 0;
};

struct InitializationStatus {
  // Per adapter of the SDK, its name and whether it is ready.
  std::vector<std::pair<std::string, bool>> adapters;
};

}  // namespace ads
