/*
 * Connects the player's switches with the stored preferences and with the services that act on
 * them. The members are filled from the preferences when `Instance` first makes the object; after
 * that the getters answer from memory.
 */
#include "core/services/game_settings.h"

#include "core/services/audio_manager.h"
#include "core/services/performance_setting.h"
#include "engine/base/registry.h"
#include "engine/platform/preferences.h"

namespace hall {
namespace {

constexpr std::string_view kNone = "None";

}  // namespace

AGameSettings& AGameSettings::Instance() { return The<AGameSettings>(); }

void AGameSettings::SetMusic(bool on) {
  // The assignment inside the call updates the member and the stored value together, so the two
  // cannot drift apart.
  SetBool(kMusic, music_ = on);
  AudioManager::Ins().muteType(!on, GameAudioType::BG);
}

void AGameSettings::SetFluency(bool on) {
  SetBool(kFluency, fluency_ = on);
  APerformanceSetting::SetFluentMode(on);
}

void AGameSettings::SetSound(bool on) { SetBool(kSound, sound_ = on); }
void AGameSettings::SetSight(bool on) { SetBool(kSight, sight_ = on); }
void AGameSettings::SetSensitivity(float value) { SetFloat(kSensitivity, sensitivity_ = value); }

bool AGameSettings::GetBool(std::string_view key) {
  // A missing key reads as 1, hence on; a stored number other than 1 is off.
  return key != kNone && The<Preferences>().GetInt(key, 1) == 1;
}

void AGameSettings::SetBool(std::string_view key, bool on) {
  if (key != kNone) The<Preferences>().SetInt(key, on ? 1 : 0);
}

float AGameSettings::GetFloat(std::string_view key, float val) {
  return key == kNone ? 0 : The<Preferences>().GetFloat(key, val);
}

void AGameSettings::SetFloat(std::string_view key, float val) {
  if (key != kNone) The<Preferences>().SetFloat(key, val);
}

// The set holds the enabled kinds, so a kind that was never set reads as off, and setting one
// twice changes nothing.
void AGameSettings::SetPushNotify(PUSH key, bool value) {
  if (value) {
    pushes_.insert(key);
  } else {
    pushes_.erase(key);
  }
}

}  // namespace hall
