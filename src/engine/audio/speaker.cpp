/*
 * Plays sounds through SDL_mixer on a fixed set of channels and hands out a handle for each sound
 * started. Play looks for a channel that no handle holds and that has gone quiet, takes the
 * decoded samples from a cache and ties the channel to the returned Voice. An empty channels_
 * means closed, and Play then finds no channel and returns an empty voice. The handle reaches back
 * into channels_ to clear its mark.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <utility>

#include "engine/audio/sound.h"
#include "engine/base/log.h"

namespace hall {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 48;

}  // namespace

Voice::Voice(Voice&& other) noexcept
    : speaker_(std::exchange(other.speaker_, {})), channel_(other.channel_) {}

Voice& Voice::operator=(Voice&& other) noexcept {
  // The former channel ends up in `taken`, whose destructor halts it, so assigning over a playing
  // voice silences the old sound.
  Voice taken(std::move(other));
  std::swap(speaker_, taken.speaker_);
  std::swap(channel_, taken.channel_);
  return *this;
}

Voice::~Voice() {
  if (speaker_) Mix_HaltChannel(channel_);
  Release();
}

// A volume of 0.5 gives 64 of the mixer's 128; anything above 1 counts as 1, and negatives or NaN
// fail the comparison and give 0.
void Voice::SetVolume(float volume) {
  if (speaker_)
    Mix_Volume(channel_, volume > 0 ? static_cast<int>(std::min(volume, 1.0f) * MIX_MAX_VOLUME) : 0);
}

void Voice::SetPaused(bool paused) {
  if (speaker_) paused ? Mix_Pause(channel_) : Mix_Resume(channel_);
}

void Voice::Release() {
  if (speaker_) speaker_->channels_[channel_].held = false;
  speaker_ = {};
}

Speaker::~Speaker() {
  if (channels_.empty()) return;
  // Both containers share the chunks, and both must let go before the mixer closes, because
  // Mix_FreeChunk has to run while it is open.
  channels_.clear();
  decoded_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::Open() {
  if (!channels_.empty()) return true;
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
    // The mixer says how many channels it really made, and that count bounds the search in Play.
    channels_.resize(Mix_AllocateChannels(kChannelCount));
    return true;
  }
  Log::Info("Playing without sound: {}", SDL_GetError());
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

Voice Speaker::Play(const std::shared_ptr<const Sound>& sound, float volume, bool loop) {
  int free = 0;
  while (free < std::ssize(channels_) && (channels_[free].held || Mix_Playing(free))) ++free;
  Voice voice;
  const auto samples = free < std::ssize(channels_) ? SamplesOf(sound) : nullptr;
  if (!samples) return voice;

  // The channel keeps its own share of the samples: SamplesOf drops a cache entry once its Sound
  // is gone, and the chunk must outlast the playing.
  channels_[free] = {.held = true, .samples = samples};
  voice.speaker_ = this;
  voice.channel_ = free;
  // A mixer channel keeps its last volume, so the new one is set before the first sample is heard.
  voice.SetVolume(volume);
  Mix_PlayChannel(free, samples.get(), loop ? -1 : 0);
  return voice;
}

std::shared_ptr<Mix_Chunk> Speaker::SamplesOf(const std::shared_ptr<const Sound>& sound) {
  std::erase_if(decoded_, [](const Decoded& entry) { return entry.sound.expired(); });
  for (const Decoded& entry : decoded_) {
    if (entry.sound.lock() == sound) return entry.samples;
  }
  const std::string& bytes = sound->Bytes();
  const std::shared_ptr<Mix_Chunk> samples(
      Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), Mix_FreeChunk);
  if (!samples) Log::Error("A sound cannot be decoded: {}", Mix_GetError());
  // A failed decoding is kept too, as null, so that it is logged once and not tried at every Play
  // while the Sound lives.
  decoded_.push_back({sound, samples});
  return samples;
}

}  // namespace hall
