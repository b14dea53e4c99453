/*
 * Carries three settings between AppSettings and a JSON file in the data folder. Loading parses
 * the whole text before it copies anything, so a failure leaves all three values as they were;
 * saving serializes the values then in force. Both also pass the volume to the mixer.
 */
#include "shell/ParentSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "catalog/AppSettings.h"
#include "platform/engine/Trace.h"
#include "platform/media/Mixer.h"
#include "platform/store/DataFolder.h"

using engine::cat;
using engine::Failure;
using nlohmann::json;

namespace {

void applyVolume() {
  // With the mixer closed the volume stays only in AppSettings, so a load or save must follow its
  // opening to take effect. The float divisor keeps the fraction: 50 gives 0.5, where integer
  // division would give 0.
  if (engine::Mixer::isOpen())
    engine::Mixer::setMasterVolume(AppSettings::current().SoundVolume / 100.0f);
}

}  // namespace

std::string ParentSettings::serialize(const ParentChoices& choices) {
  return json{{"version", Version},
              {"language", choices.language},
              {"volume", choices.volume},
              {"quality", choices.quality}}
             .dump(1) +
         "\n";
}

engine::Result<ParentChoices> ParentSettings::parse(const std::string& content) {
  ParentChoices choices;
  // The false turns exceptions off: bad text comes back as a discarded value, tested next.
  const json document = json::parse(content, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return Failure("not JSON");
  auto version = document.find("version");
  if (version == document.end() || *version != Version) return Failure("not version 1");
  auto language = document.find("language");
  auto volume = document.find("volume");
  auto quality = document.find("quality");
  // A fraction such as 50.0 fails the integer test and rejects the whole file.
  if (language == document.end() || !language->is_string() || volume == document.end() ||
      !volume->is_number_integer() || quality == document.end() || !quality->is_number_integer())
    return Failure("a setting is missing or damaged");
  // Any other string, such as "fr", becomes "ar" rather than a failure.
  choices.language = *language == "en" ? "en" : "ar";
  // Read as wide integers, so that a huge number is brought into range, not wrapped.
  choices.volume = static_cast<int>(std::clamp<long long>(volume->get<long long>(), 0, 100));
  // The top index is one below the count: 7 becomes 2, and -1 becomes 0.
  choices.quality =
      static_cast<int>(std::clamp<long long>(quality->get<long long>(), 0, Qualities - 1));
  return choices;
}

void ParentSettings::load() {
  if (engine::DataFolder::exists(FileName)) {
    auto content = engine::DataFolder::read(FileName, 64 * 1024);
    // A failed read takes the form of a failed parse, so one branch reports both.
    auto parsed =
        content ? parse(*content) : engine::Result<ParentChoices>(Failure(content.error()));
    if (parsed) {
      AppSettings::current().CornerLanguage = parsed->language;
      AppSettings::current().SoundVolume = parsed->volume;
      AppSettings::current().VideoQuality = parsed->quality;
    } else {
      engine::traceError(cat("The parent's settings ", FileName, " could not be read (",
                             parsed.error(), "); the defaults hold"));
    }
  }
  // Runs after a missing or rejected file too, so that the mixer still gets the value in force.
  applyVolume();
}

void ParentSettings::save() {
  // Comes before the write, so a failed write does not hold back the new volume.
  applyVolume();
  const AppSettings& now = AppSettings::current();
  if (auto written = engine::DataFolder::write(
          FileName, serialize({now.CornerLanguage, now.SoundVolume, now.VideoQuality}));
      !written)
    engine::traceError(
        cat("The parent's settings ", FileName, " could not be written (", written.error(), ")"));
}
