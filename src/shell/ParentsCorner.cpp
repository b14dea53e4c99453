/*
 * Fills the parent's screen and carries out its buttons. Each handler that changes something does
 * so in the shared state first (lesson progress, AppSettings or the ad flags), then calls Refresh,
 * which reads that state again and rewrites the whole screen. No copy of the figures or settings
 * is kept here, so what is shown follows the state as long as a change is followed by Refresh.
 * Handlers that change AppSettings also call ParentSettings::save before they redraw.
 */
#include "shell/ParentsCorner.h"

#include <algorithm>

#include "ads/AdsCanShow.h"
#include "arabic/ArabicDigits.h"
#include "catalog/iStaticVars.h"
#include "lessons/LessonProgress.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "shell/LetterFigures.h"
#include "shell/ParentSettings.h"

using engine::cat;
using engine::trace;

namespace {

// Any value but "en" counts as Arabic, so a switch from an unexpected value leads to "en".
bool english() { return AppSettings::current().CornerLanguage == "en"; }

// A label the scene left unset is skipped, so a layout may omit some of them.
void say(engine::Text* text, const std::string& words) {
  if (text) text->setText(words);
}

constexpr const char* QualityNames[] = {"360", "480", "720"};

}  // namespace

void ParentsCorner::start() {
  // The file may have changed since the main screen read it (another copy of the app).
  lessons::LessonProgress::load();
  Refresh();
}

void ParentsCorner::update() {
  if (engine::Input::backKeyThisFrame()) BackToMain();
}

void ParentsCorner::Refresh() {
  const bool en = english();
  const auto figures = letterFigures();
  const auto align = en ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight;
  // The missed items from the top of their place, which is kept for the longest list.
  const auto alignTop = en ? engine::TextAnchor::UpperLeft : engine::TextAnchor::UpperRight;
  for (Row& row : rows) {
    auto f = std::find_if(figures.begin(), figures.end(),
                          [&](const LetterFigures& x) { return x.letter == row.letter; });
    // Rows and figures are matched by letter, not by position. A row whose letter has no figures
    // keeps the texts and alignment it had.
    if (f == figures.end()) continue;
    const LetterRowWords words = rowWords(*f, en);
    for (engine::Text* t : {row.name, row.status})
      if (t) t->alignment = align;
    if (row.missed) row.missed->alignment = alignTop;
    say(row.name, words.name);
    say(row.status, words.status);
    say(row.missed, words.missed);
  }
  say(title, en ? "Parent's corner" : "ركن الوالدين");
  // The button names the other language, in that language.
  say(languageLabel, en ? "عربي" : "English");
  say(qualityLabel, en ? "Video quality" : "جودة الفيديو");
  say(volumeLabel, en ? "Sound" : "الصوت");
  const std::string percent = cat(AppSettings::current().SoundVolume, "%");
  // Only the Arabic list has its digits converted; the number itself stays the same in the
  // settings.
  say(volumeValue, en ? percent : arabic::arabicIndicDigits(percent));
  const bool adsOff = iStaticVars::AdsOffByParent;
  say(adsLabel,
      adsOff ? (en ? "Ads are off" : "الإعلانات متوقفة") : (en ? "Ads off" : "إيقاف الإعلانات"));
  if (adsButton) {
    // Once ads are off the button stays visible but can't be pressed, and its label tells the
    // state.
    adsButton->setInteractable(!adsOff);
    // Where no ad can ever show, switching them off means nothing.
    adsButton->object().setActive(adsCanShowHere());
  }
  say(resetAllLabel, en ? "Reset all" : "مسح الكل");
  const int quality = AppSettings::current().VideoQuality;
  // A button's place in the list is its quality value: with quality 1 the second button is opaque
  // and the others are dimmed to 0.45.
  for (std::size_t i = 0; i < qualityButtons.size(); ++i)
    if (auto* image = qualityButtons[i]->object().getComponent<engine::Image>())
      image->color.a = static_cast<int>(i) == quality ? 1.0f : 0.45f;
}

void ParentsCorner::ResetLetter(std::string letter) {
  lessons::LessonProgress::forgetLetter(letter);
  trace(cat("Parent's corner: letter ", letter, " reset"));
  Refresh();
}

void ParentsCorner::ResetAll() {
  lessons::LessonProgress::reset();
  trace("Parent's corner: every letter reset");
  Refresh();
}

void ParentsCorner::SwitchLanguage() {
  AppSettings::current().CornerLanguage = english() ? "ar" : "en";
  ParentSettings::save();
  // english() reads the setting again, so after the assignment above this names the new language.
  trace(cat("Parent's corner: the list in ", english() ? "English" : "Arabic"));
  Refresh();
}

void ParentsCorner::SetQuality(int quality) {
  // Clamped before it is stored, since the trace below uses the stored value as an index into
  // QualityNames.
  AppSettings::current().VideoQuality = std::clamp(quality, 0, ParentSettings::Qualities - 1);
  ParentSettings::save();
  trace(cat("Parent's corner: video quality ", QualityNames[AppSettings::current().VideoQuality]));
  Refresh();
}

void ParentsCorner::ChangeVolume(int delta) {
  int& volume = AppSettings::current().SoundVolume;
  // The reference writes straight into the settings. A step past an end stops there: 95 with a
  // delta of 10 gives 105, held to 100.
  volume = std::clamp(volume + delta, 0, 100);
  ParentSettings::save();
  trace(cat("Parent's corner: sound volume ", volume));
  Refresh();
}

void ParentsCorner::SwitchAdsOff() {
  // As the main screen's ad button: nothing switches them back on for the rest of the run.
  iStaticVars::AdsOffByParent = true;
  // Clearing ShowAds alone would not last: runaddafter counts towards switching ads on while it is
  // false, and AdsOffByParent is what stops it.
  iStaticVars::ShowAds = false;
  trace("Parent's corner: ads off for the run");
  Refresh();
}

void ParentsCorner::BackToMain() { engine::SceneManager::loadScene("Main"); }

void ParentsCorner::bind(engine::ClassBinder<ParentsCorner>& b) {
  b.method("ResetLetter", &ParentsCorner::ResetLetter)
      .method("ResetAll", &ParentsCorner::ResetAll)
      .method("SwitchLanguage", &ParentsCorner::SwitchLanguage)
      .method("SetQuality", &ParentsCorner::SetQuality)
      .method("ChangeVolume", &ParentsCorner::ChangeVolume)
      .method("SwitchAdsOff", &ParentsCorner::SwitchAdsOff)
      .method("BackToMain", &ParentsCorner::BackToMain)
      .method("Refresh", &ParentsCorner::Refresh);
}
