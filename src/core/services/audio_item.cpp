/*
 * Holds the sound definitions and group volumes, lends out pooled sources and runs one started
 * sound. `AudioItem::play` borrows a source through `AudioUtil`, and the `AudioObjRecycle` on that
 * source returns it when the clip's time is over or the item is disposed of. The loan expires at
 * that return, which is how an item learns that the source is no longer its own. Definitions and
 * percentages live in the single `AudioUtil`, so `setAudioDic` must run before a name can be
 * found.
 */
#include "core/services/audio_item.h"

#include "core/services/mem_pool.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/base/text.h"
#include "engine/scene/world.h"
#include "resources/tables/resource_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

constexpr float kRecycleMargin = 0.1f;
constexpr float kMuteStep = 0.1f;
constexpr float kStopStep = 0.2f;

}  // namespace

// Assigns into the existing map, so another call refreshes entries without removing names that the
// table no longer has. A row without a volume counts as full volume.
void AudioUtil::setAudioDic() {
  for (const rows::AllSound& row : tables().a_AllSound.getLstItems()) {
    The<AudioUtil>().audioVoDic_[row.szsoundname()] = {
        .name = row.szsoundname(),
        .filename = Replaced(row.szfilename(), "~", ""),
        .gameAudioType = static_cast<GameAudioType>(row.igroup()),
        .originalVolme = row.has_fvolume() ? row.fvolume() : 1,
        .isloop = row.iloop() == 1,
    };
  }
}

const AudioVo* AudioUtil::getAudioVo(std::string_view name) {
  const auto& definitions = The<AudioUtil>().audioVoDic_;
  const auto found = definitions.find(name);
  return found == definitions.end() ? nullptr : &found->second;
}

void AudioUtil::setVolumePercent(int percent, GameAudioType type) {
  for (auto& [group, groupPercent] : The<AudioUtil>().volumePercent_) {
    if (type == GameAudioType::ALL || type == group) groupPercent = percent;
  }
}

// A volume of 0.8 in a group at 50 percent gives 50 * 0.8 / 100 = 0.4; a group without an entry
// leaves the volume as it is.
float AudioUtil::getVolumePercent(float volume, GameAudioType type) {
  const auto& percents = The<AudioUtil>().volumePercent_;
  return percents.contains(type) ? static_cast<float>(percents.at(type)) * volume / 100 : volume;
}

Object* AudioUtil::SourceTemplate() {
  Ref<Object>& prototype = The<AudioUtil>().sourceTemplate_;
  if (!prototype) prototype = Object::Create("CGameAudioSource", &The<World>().shelf());
  return prototype;
}

AudioSource* AudioUtil::ReturnAudioSource(float time) {
  Object& holder = *AMemPool::Spawn(SourceTemplate(), EMemPoolType::AudioSource);
  // An object that comes back from the pool can still carry its components from an earlier loan,
  // hence get or add.
  auto& recycle = holder.GetOrAddComponent<AudioObjRecycle>();
  if (time > 0) recycle.Recycle(time);
  return &holder.GetOrAddComponent<AudioSource>();
}

void AudioObjRecycle::Recycle(float time) {
  isHaveRecycle_ = false;
  CallLater("Despawn", time + kRecycleMargin, [this] { Despawn(); });
}

void AudioObjRecycle::Recycle() {
  // A timer left pending would later take the source away from whoever borrows it next.
  CancelCalls();
  Despawn();
}

void AudioObjRecycle::Despawn() {
  // The timer and a direct call can both arrive here; the flag lets the first through, so the
  // object enters the pool once per loan.
  if (std::exchange(isHaveRecycle_, true)) return;
  loan_.Expire();
  AudioSource& source = object().Get<AudioSource>();
  source.Stop();
  source.SetClip(nullptr);
  AMemPool::Despawn(&object(), EMemPoolType::AudioSource);
}

AudioItem::AudioItem(AudioVo vo, std::shared_ptr<const Sound> clip)
    : vo_(std::move(vo)),
      volume_(AudioUtil::getVolumePercent(vo_.originalVolme, vo_.gameAudioType)),
      clip_(std::move(clip)) {}

// A source given by the caller has no loan, so the loan counts for pooled ones alone.
AudioSource* AudioItem::Source() const { return pooled_ && !loan_ ? nullptr : source_.get(); }

bool AudioItem::IsLasting() const {
  return vo_.isloop || (clip_ && clip_->Length() > AudioUtil::effectAudioMaxLength);
}

void AudioItem::setData(AudioSource* source) {
  // Must come before the two assignments, as `dispose` needs the old source and its `pooled_`. A
  // short effect skips it: its old source plays on and returns by its timer, which makes the
  // overlap.
  if (IsLasting()) dispose();
  source_ = source;
  pooled_ = false;
}

void AudioItem::play() {
  if (!clip_) return;
  if (!Source()) {
    // A lasting sound passes 0 and so gets no timer; `dispose` has to return its source.
    source_ = AudioUtil::ReturnAudioSource(IsLasting() ? 0 : clip_->Length());
    loan_ = source_->object().Get<AudioObjRecycle>().Loan();
    pooled_ = true;
  }
  // Everything is set anew, because a pooled source may keep the settings of its previous user.
  source_->loop = vo_.isloop;
  source_->SetVolume(volume_);
  source_->SetMute(false);
  source_->SetClip(clip_);
  source_->Play();
}

void AudioItem::stop() {
  if (Source()) source_->Stop();
}

void AudioItem::pause() {
  if (Source()) source_->Pause();
}

void AudioItem::mute(bool muted) {
  if (Source()) source_->SetMute(muted);
}

void AudioItem::SetSourceVolume(float volume) {
  if (Source()) source_->SetVolume(volume);
}

// The call that reaches 0 still returns true, so a fade acts one call later: from 0.5, steps of
// 0.2 give 0.3, 0.1 and 0, and the fourth call stops the sound.
bool AudioItem::Lower(float step) {
  if (!Source() || source_->volume() <= 0) return false;
  source_->SetVolume(std::max(source_->volume() - step, 0.0f));
  return true;
}

void AudioItem::tweenMute() {
  if (!Lower(kMuteStep)) mute(true);
}

void AudioItem::tweenStop() {
  if (!Lower(kStopStep)) stop();
}

void AudioItem::tweenPause() {
  if (!Lower(kStopStep)) pause();
}

void AudioItem::Resume() {
  mute(false);
  SetSourceVolume(1);
  if (Source() && !source_->IsPlaying()) source_->Play();
}

void AudioItem::dispose() {
  stop();
  // A source that the caller gave is stopped but stays with its owner.
  if (Source() && pooled_) source_->object().Get<AudioObjRecycle>().Recycle();
  source_ = nullptr;
}

}  // namespace hall
