// What `AudioManager` works with: the definitions of the sounds, one started sound, and the pooled sources.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/services/audio_manager.h"
#include "engine/scene/component.h"

namespace hall {

struct AudioVo {
  const std::string& AudioPath() const { return filename; }

  std::string name;
  std::string filename;
  GameAudioType gameAudioType = GameAudioType::ALL;
  float originalVolme = 1;
  bool isloop = false;
};

class AudioUtil {
 public:
  // Seconds. A longer clip is treated like a looping one.
  static constexpr int effectAudioMaxLength = 20;

  // Takes the definitions from the `AllSound` table; of two rows with one name the later holds.
  static void setAudioDic();
  static const AudioVo* getAudioVo(std::string_view name);
  static bool HasDefinitions() { return !The<AudioUtil>().audioVoDic_.empty(); }

  // `ALL` sets every group.
  static void setVolumePercent(int percent, GameAudioType type);
  static float getVolumePercent(float volume, GameAudioType type);

  // The prototype of the pooled sources.
  static Object* SourceTemplate();
  // A pooled source, which goes back by itself a moment after `time` unless that is 0.
  static AudioSource* ReturnAudioSource(float time);

 private:
  std::map<std::string, AudioVo, std::less<>> audioVoDic_;
  Ref<Object> sourceTemplate_;
  std::map<GameAudioType, int> volumePercent_ = {{GameAudioType::ALL, 100},
                                                 {GameAudioType::BG, 100},
                                                 {GameAudioType::Effect, 100},
                                                 {GameAudioType::Tutorial, 100}};
};

// On each pooled source: hands it back to the pool.
class AudioObjRecycle : public Component {
 public:
  // A tenth of a second after `time`.
  void Recycle(float time);
  void Recycle();
  void Despawn();

  bool isHaveRecycle() const { return isHaveRecycle_; }
  // Lasts until the source goes back, so that a finished sound cannot reach the source's next user.
  Tracked& Loan() { return loan_; }

 protected:
  void OnEnable() override { isHaveRecycle_ = false; }

 private:
  Tracked loan_;
  bool isHaveRecycle_ = false;
};

class AudioItem {
 public:
  AudioItem(AudioVo vo, std::shared_ptr<const Sound> clip);

  const std::string& Name() const { return vo_.name; }
  const AudioVo& Definition() const { return vo_; }
  // Null before it plays, and once a pooled source has gone back.
  AudioSource* Source() const;
  bool HasClip() const { return clip_ != nullptr; }
  void SetClip(std::shared_ptr<const Sound> clip) { clip_ = std::move(clip); }

  // The source for the next `play`; null takes a pooled one. An earlier looping or long play ends here.
  void setData(AudioSource* source);
  void play();
  void stop();
  void pause();
  void mute(bool muted);
  // One step of a fade. Each acts once the volume is down.
  void tweenMute();
  void tweenStop();
  void tweenPause();
  // Unmutes it at full volume, and starts it unless it is playing.
  void Resume();
  void SetSourceVolume(float volume);
  // Stops it and hands a pooled source back.
  void dispose();

 private:
  bool IsLasting() const;
  // False when the volume was already down.
  bool Lower(float step);

  AudioVo vo_;
  float volume_;
  std::shared_ptr<const Sound> clip_;
  Ref<AudioSource> source_;
  Ref<Tracked> loan_;
  bool pooled_ = false;
};

}  // namespace hall
