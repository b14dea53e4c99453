#pragma once
// The audio playlist player's row of controls, for any screen that plays sounds: a band standing
// on the bottom of its parent with the sound's name, the loading sign and the auto-play toggle
// above a time slider and six large buttons.

namespace engine {
class SceneObject;
}
class AudioPlayer;

namespace scenes {

// Height of the band in canvas units.
inline constexpr float AudioPlayerHeight = 250;

// A child "AudioPlayer" of `parent` with its audio source and every control wired.
AudioPlayer& buildAudioPlayer(engine::SceneObject& parent);

}  // namespace scenes
