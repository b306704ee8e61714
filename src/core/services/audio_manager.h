// Plays every sound of the client by name: `AudioManager::Ins().play("PI_button")`. Names come from the
// `AllSound` table; the player's music and sound switches decide which groups may start.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace hall {

class AudioItem;
class AudioSource;
class Sound;
struct AudioVo;

enum class GameAudioType { ALL, BG, Effect, Tutorial };

class AudioManager : public Tracked {
 public:
  using Names = std::vector<std::string>;

  static AudioManager& Ins();

  // An effect played again overlaps itself; a looping or long sound starts over. `is_www` false takes the
  // clip from the built-in resources, and a `source` plays it instead of a pooled one.
  void play(std::string_view name, bool is_www = true, AudioSource* source = nullptr);
  // Loads a sound that has not been started, and plays it.
  void preLoad(std::string_view name, bool is_www = true);
  // Both bring a started sound back at full volume without restarting it, or else start it.
  void rePlay(std::string_view name);
  void UnRepeatPlay(std::string_view name);

  void stop(std::string_view name);
  void stopWithOutRemove(std::string_view name);
  // Sounds named in `keep`, now or ever before, play on, but can no longer be reached by name.
  void stopAll(const Names& keep = {});
  void dispose(const Names& keep = {}) { stopAll(keep); }

  void mute(std::string_view name);
  // One step of a fade.
  void tweenMute(std::string_view name);
  void muteType(bool mute, GameAudioType type);
  void volumeAll(int percent);
  void volumeType(int percent, GameAudioType type);

  bool isLegalToPlay(const AudioVo* vo) const;
  // The started sound of that name, or null.
  std::shared_ptr<AudioItem> Find(std::string_view name) const;

  // Clip paths that lie in the built-in folder "InitialRes/Sound/".
  Names initialPath;
  // A name that the loaded table lacks. It stays silent; journeys fail on it.
  Event<const std::string&> unknownName;

 private:
  const AudioVo* Definition(const std::string& key) const;
  std::shared_ptr<AudioItem> AddItem(const AudioVo& vo, std::string_view folder);

  std::map<std::string, std::shared_ptr<AudioItem>, std::less<>> audioDic_;
  std::set<std::string> keep_;
};

}  // namespace hall
