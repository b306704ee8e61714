// The player's settings. They are read from the preferences once, and every change is written through.
#pragma once

#include <set>
#include <string_view>

namespace hall {

enum class PUSH { PowerFull, TwelveOclock, SixteenOclock, EighteenClock, ShopFlush, LotteryFree };

class AGameSettings {
 public:
  static AGameSettings& Instance();

  bool bMusic() const { return music_; }
  bool bFluency() const { return fluency_; }
  bool bSound() const { return sound_; }
  bool bSight() const { return sight_; }
  float bSensitivity() const { return sensitivity_; }
  float GetSensitivityScale() const { return sensitivity_ * 2; }

  // Also mutes or unmutes the music that is playing.
  void SetMusic(bool on);
  // Also sets the frame rate.
  void SetFluency(bool on);
  void SetSound(bool on);
  void SetSight(bool on);
  void SetSensitivity(float value);

  // Any preference as a setting. A missing switch is on; the key "None" is never written, and reads as off or
  // 0.
  static bool GetBool(std::string_view key);
  static void SetBool(std::string_view key, bool on);
  static float GetFloat(std::string_view key, float val);
  static void SetFloat(std::string_view key, float val);

  // Kept in memory only.
  bool GetPushNotify(PUSH key) const { return pushes_.contains(key); }
  void SetPushNotify(PUSH key, bool value);

 private:
  static constexpr std::string_view kMusic = "Music";
  static constexpr std::string_view kFluency = "Fluency";
  static constexpr std::string_view kSound = "Sound";
  static constexpr std::string_view kSight = "Sight";
  static constexpr std::string_view kSensitivity = "Sensitivity";

  bool music_ = GetBool(kMusic);
  bool fluency_ = GetBool(kFluency);
  bool sound_ = GetBool(kSound);
  bool sight_ = GetBool(kSight);
  float sensitivity_ = GetFloat(kSensitivity, 0.5f);
  std::set<PUSH> pushes_;
};

}  // namespace hall
