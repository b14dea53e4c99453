#pragma once
// The audio playlist player's row of controls, for any screen that plays sounds: a band standing
// on the bottom of its parent with the sound's speaker, the loading sign and the auto-play toggle
// above a time slider and six large buttons; in a landscape window, where height is scarce, all of
// them in one row.

namespace engine {
class SceneObject;
}
class AudioPlayer;

namespace scenes {

// Height of the band in canvas units, in a portrait window and in a landscape one.
// A portrait window stacks the title row, the slider's finger-tall strip and the buttons.
inline constexpr float AudioPlayerHeight = 302;
inline constexpr float AudioPlayerRowHeight = 112;

// A child "AudioPlayer" of `parent` with its audio source and every control wired.
AudioPlayer& buildAudioPlayer(engine::SceneObject& parent);

}  // namespace scenes
