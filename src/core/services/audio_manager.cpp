/*
 * Starts, finds, fades and ends sounds by name. A name becomes a key through `SoundKey`, and
 * `audioDic_` keeps one `AudioItem` per key, so playing a name again reuses the item and its
 * loaded clip. Starting a sound goes through `Definition`, which reports unknown names, and
 * `isLegalToPlay`, which asks the player's switches; stopping, muting and volume changes skip
 * both. Calls for a whole group walk `audioDic_` and so reach only the sounds still kept there.
 */
#include "core/services/audio_manager.h"

#include <algorithm>

#include "core/base/global_variable.h"
#include "core/base/language.h"
#include "core/base/string_util.h"
#include "core/services/audio_item.h"
#include "core/services/game_settings.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound.h"

namespace hall {
namespace {

constexpr std::string_view kInitialFolder = "InitialRes/Sound/";
constexpr std::string_view kBuiltInFolder = "Sound/";
constexpr std::string_view kSoundsBundle = "sounds:";

// In Burmese every sound needs a row of its own.
std::string SoundKey(std::string_view name) {
  // The suffix goes on before symbols are rejected: in Burmese "PI_button" is handed over as
  // "PI_button_10".
  const bool burmese = language().number == Language::kMyanmar;
  return StringUtil::getStringRejectSymbol(std::string(name) + (burmese ? "_10" : ""));
}

std::string_view FolderFor(bool is_www) {
  // Debug mode never uses the bundle, whatever `is_www` says.
  return is_www && !globals().debugMode ? kSoundsBundle : kBuiltInFolder;
}

}  // namespace

AudioManager& AudioManager::Ins() { return The<AudioManager>(); }

const AudioVo* AudioManager::Definition(const std::string& key) const {
  const AudioVo* vo = AudioUtil::getAudioVo(key);
  // Before the table is loaded every name would look unknown, so nothing is reported until there
  // are definitions.
  if (!vo && !key.empty() && AudioUtil::HasDefinitions()) unknownName.Emit(key);
  return vo;
}

// Tutorial sounds follow the music switch along with the background music; a sound of group `ALL`
// has no switch and may always start.
bool AudioManager::isLegalToPlay(const AudioVo* vo) const {
  if (!vo || vo->name.empty()) return false;
  switch (vo->gameAudioType) {
    case GameAudioType::BG:
    case GameAudioType::Tutorial: return AGameSettings::Instance().bMusic();
    case GameAudioType::Effect: return AGameSettings::Instance().bSound();
    default: return true;
  }
}

std::shared_ptr<AudioItem> AudioManager::Find(std::string_view name) const {
  const auto found = audioDic_.find(SoundKey(name));
  return found == audioDic_.end() ? nullptr : found->second;
}

std::shared_ptr<AudioItem> AudioManager::AddItem(const AudioVo& vo, std::string_view folder) {
  auto clip = The<Assets>().Load<Sound>(std::string(folder) + vo.AudioPath());
  // `vo.name` equals the key that found the definition, since `setAudioDic` files each one under
  // its own name; `Find` depends on that.
  return audioDic_[vo.name] = std::make_shared<AudioItem>(vo, std::move(clip));
}

void AudioManager::play(std::string_view name, bool is_www, AudioSource* source) {
  const AudioVo* vo = Definition(SoundKey(name));
  // Checked ahead of the lookup, so a switch that is off also silences sounds that are already
  // loaded.
  if (!isLegalToPlay(vo)) return;
  auto item = Find(name);
  if (!item) {
    // Matters for the first load alone, and there a listed path wins over both `is_www` and debug
    // mode.
    const bool initial = std::ranges::count(initialPath, vo->AudioPath()) > 0;
    item = AddItem(*vo, initial ? kInitialFolder : FolderFor(is_www));
  }
  // With a null source this drops the item's old one, so that `play` borrows afresh instead of
  // restarting it.
  item->setData(source);
  item->play();
}

void AudioManager::preLoad(std::string_view name, bool is_www) {
  const std::string key = SoundKey(name);
  Log::Info("preLoad:{}", key);
  const AudioVo* vo = Definition(key);
  if (!isLegalToPlay(vo)) return Log::Info("声音不合法:{}", key);
  if (Find(name)) return Log::Info("包含该音频");
  AddItem(*vo, FolderFor(is_www))->play();
}

void AudioManager::rePlay(std::string_view name) {
  const auto item = Find(name);
  // A short effect whose pooled source has gone back counts as not started and goes through a full
  // `play`.
  if (!item || !item->Source()) return play(name);
  if (isLegalToPlay(&item->Definition())) item->Resume();
}

void AudioManager::UnRepeatPlay(std::string_view name) {
  const auto item = Find(name);
  if (item && !item->HasClip()) return Log::Info("已经存在该音乐");
  rePlay(name);
}

// Drops the item with its clip, so the next `play` loads it again; `stopWithOutRemove` keeps both.
void AudioManager::stop(std::string_view name) {
  if (const auto item = Find(name)) item->dispose();
  audioDic_.erase(SoundKey(name));
}

void AudioManager::stopWithOutRemove(std::string_view name) {
  if (const auto item = Find(name)) item->stop();
}

void AudioManager::stopAll(const Names& keep) {
  for (const std::string& name : keep) keep_.insert(SoundKey(name));
  // The map is emptied first, then the items are disposed of. Dropping a kept item does not
  // silence it, because `AudioItem` has no destructor that stops its source.
  for (const auto& [key, item] : std::exchange(audioDic_, {})) {
    if (!keep_.contains(key)) item->dispose();
  }
}

void AudioManager::mute(std::string_view name) {
  if (const auto item = Find(name)) item->mute(true);
}

void AudioManager::tweenMute(std::string_view name) {
  if (const auto item = Find(name)) item->tweenMute();
}

void AudioManager::muteType(bool mute, GameAudioType type) {
  for (const auto& [key, item] : audioDic_) {
    // Compares exactly: `ALL` here means the sounds defined with that group, not every sound.
    if (item->Definition().gameAudioType == type) item->mute(mute);
  }
}

void AudioManager::volumeAll(int percent) {
  AudioUtil::setVolumePercent(percent, GameAudioType::ALL);
  for (const auto& [key, item] : audioDic_) {
    // `setVolumePercent` has just given all groups the same percentage, so reading it under `ALL`
    // suits each item.
    item->SetSourceVolume(AudioUtil::getVolumePercent(item->Definition().originalVolme, GameAudioType::ALL));
  }
}

void AudioManager::volumeType(int percent, GameAudioType type) {
  AudioUtil::setVolumePercent(percent, type);
  for (const auto& [key, item] : audioDic_) {
    const AudioVo& vo = item->Definition();
    if (vo.gameAudioType == type) item->SetSourceVolume(AudioUtil::getVolumePercent(vo.originalVolme, type));
  }
}

}  // namespace hall
