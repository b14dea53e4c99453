/*
 * Defines the standard banner sizes and translates between the ad enums and their names. Lookups
 * match exactly, case included, and give nullopt for an unknown name, so the caller decides what a
 * misspelling means.
 */
#include "platform/ads/AdTypes.h"

#include <array>
#include <utility>

namespace ads {

const AdSize AdSize::Banner{320, 50};
const AdSize AdSize::MediumRectangle{300, 250};
const AdSize AdSize::IABBanner{468, 60};
const AdSize AdSize::Leaderboard{728, 90};
// Both fields are sentinels (-1 and 0), not pixels: code that lays out a banner must resolve them
// against the screen first.
const AdSize AdSize::SmartBanner{AdSize::FullWidth, AdSize::ChosenBySdk};

std::optional<AdSize> AdSize::named(std::string_view name) {
  const std::array<std::pair<std::string_view, const AdSize*>, 5> sizes{{
      {"Banner", &Banner},
      {"MediumRectangle", &MediumRectangle},
      {"IABBanner", &IABBanner},
      {"Leaderboard", &Leaderboard},
      {"SmartBanner", &SmartBanner},
  }};
  for (const auto& [n, size] : sizes)
    if (n == name) return *size;
  return std::nullopt;
}

std::optional<AdPosition> adPositionNamed(std::string_view name) {
  const std::array<std::pair<std::string_view, AdPosition>, 7> positions{{
      {"Top", AdPosition::Top},
      {"Bottom", AdPosition::Bottom},
      {"TopLeft", AdPosition::TopLeft},
      {"TopRight", AdPosition::TopRight},
      {"BottomLeft", AdPosition::BottomLeft},
      {"BottomRight", AdPosition::BottomRight},
      {"Center", AdPosition::Center},
  }};
  for (const auto& [n, position] : positions)
    if (n == name) return position;
  return std::nullopt;
}

std::optional<TagForChildDirectedTreatment> childDirectedTagNamed(std::string_view name) {
  // Compares against nameOf(), so the spellings live in one place; a new tag must be added to this
  // list as well as to the switch there.
  for (auto tag : {TagForChildDirectedTreatment::Unspecified, TagForChildDirectedTreatment::True,
                   TagForChildDirectedTreatment::False})
    if (nameOf(tag) == name) return tag;
  return std::nullopt;
}

std::string_view nameOf(TagForChildDirectedTreatment tag) {
  switch (tag) {
    case TagForChildDirectedTreatment::True:
      return "True";
    case TagForChildDirectedTreatment::False:
      return "False";
    // Covers Unspecified and also a value outside the enum, so a name always comes back.
    default:
      return "Unspecified";
  }
}

std::string AdError::toString() const {
  return "Code: " + std::to_string(code) + ", Domain: " + domain + ", Message: " + message;
}

}  // namespace ads
