#include "shell/ParentSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Trace.h"
#include "platform/media/Mixer.h"
#include "platform/store/DataFolder.h"

using engine::cat;
using engine::Failure;
using nlohmann::json;

namespace {

void applyVolume() {
  if (engine::Mixer::isOpen())
    engine::Mixer::setMasterVolume(AppSettings::current().SoundVolume / 100.0f);
}

}  // namespace

std::string ParentSettings::serialize(const AppSettings& settings) {
  return json{{"version", Version},
              {"language", settings.CornerLanguage},
              {"volume", settings.SoundVolume},
              {"quality", settings.VideoQuality}}
             .dump(1) +
         "\n";
}

engine::Result<AppSettings> ParentSettings::parse(const std::string& content,
                                                  AppSettings settings) {
  const json document = json::parse(content, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return Failure("not JSON");
  auto version = document.find("version");
  if (version == document.end() || *version != Version) return Failure("not version 1");
  auto language = document.find("language");
  auto volume = document.find("volume");
  auto quality = document.find("quality");
  if (language == document.end() || !language->is_string() || volume == document.end() ||
      !volume->is_number_integer() || quality == document.end() || !quality->is_number_integer())
    return Failure("a setting is missing or damaged");
  settings.CornerLanguage = *language == "en" ? "en" : "ar";
  // Read as wide integers, so that a huge number is brought into range, not wrapped.
  settings.SoundVolume = static_cast<int>(std::clamp<long long>(volume->get<long long>(), 0, 100));
  settings.VideoQuality =
      static_cast<int>(std::clamp<long long>(quality->get<long long>(), 0, Qualities - 1));
  return settings;
}

void ParentSettings::load() {
  if (engine::DataFolder::exists(FileName)) {
    auto content = engine::DataFolder::read(FileName, 64 * 1024);
    auto parsed = content ? parse(*content, AppSettings::current())
                          : engine::Result<AppSettings>(Failure(content.error()));
    if (parsed) {
      AppSettings::current().CornerLanguage = parsed->CornerLanguage;
      AppSettings::current().SoundVolume = parsed->SoundVolume;
      AppSettings::current().VideoQuality = parsed->VideoQuality;
    } else {
      engine::traceError(cat("The parent's settings ", FileName, " could not be read (",
                             parsed.error(), "); the defaults hold"));
    }
  }
  applyVolume();
}

void ParentSettings::save() {
  applyVolume();
  if (auto written = engine::DataFolder::write(FileName, serialize(AppSettings::current()));
      !written)
    engine::traceError(
        cat("The parent's settings ", FileName, " could not be written (", written.error(), ")"));
}
