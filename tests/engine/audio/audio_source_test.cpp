/*
 * Checks that a sound's length is read from its bytes and that a source's playing state follows
 * world time. The source tests run twice, with an SDL audio device and without one, and expect the
 * same answers both times, so the timing may not lean on the device. Sources live on world objects
 * and move on as the world is stepped.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/sound.h"
#include "engine/scene/world.h"
#include "tests/support/silence.h"

namespace hall {
namespace {

AudioSource& SourceOfOneSecond() {
  auto& source = Object::Create("Source").AddComponent<AudioSource>();
  source.SetClip(Sound::FromBytes(SilentWav(8000)));
  return source;
}

void Pass(float seconds) { The<World>().Step(seconds); }

TEST(Sound, KnowsItsLengthOrIsRefused) {
  EXPECT_EQ(Sound(SilentWav(4000)).Length(), 0.5f);
  // The explicit lengths keep the zero bytes, at which a plain C string would end. Two frames of
  // 1152 samples at 44100 a second last about 0.052 s; the tag before them adds nothing.
  const std::string frame = std::string("\xff\xfb\x90\0", 4) + std::string(413, '\0');
  EXPECT_NEAR(Sound(std::string("ID3\3\0\0\0\0\0\1x", 11) + frame + frame).Length(), 2 * 1152 / 44100.0,
              1e-6);
  EXPECT_EQ(Sound(std::string("OggS\1vorbis\0\0\0\0\1\x40\x1f\0\0OggS\0\4\x80\x3e\0\0\0\0\0\0", 34)).Length(),
            2);
  for (const std::string& bytes :
       {std::string(), std::string("text"), SilentWav(10).substr(0, 30), std::string("OggS")}) {
    EXPECT_THROW(Sound{bytes}, std::runtime_error);
  }
}

// With and without a sound device.
struct AudioSourceTest : testing::TestWithParam<bool> {
  void SetUp() override {
    // Set before the speaker opens, as SDL looks the driver up then; the 1 overwrites what the
    // other parameter left.
    setenv("SDL_AUDIODRIVER", GetParam() ? "dummy" : "none", 1);
    ASSERT_EQ(The<Speaker>().Open(), GetParam());
  }
};
INSTANTIATE_TEST_SUITE_P(Device, AudioSourceTest, testing::Bool());

TEST_P(AudioSourceTest, PlaysForItsLengthNotCountingPauses) {
  AudioSource& source = SourceOfOneSecond();
  source.Play();
  Pass(0.5f);
  source.Pause();
  Pass(5);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  Pass(0.25f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(source.time(), 0.75f);
  Pass(0.25f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioSourceTest, LoopsUntilItsObjectIsDeactivated) {
  AudioSource& source = SourceOfOneSecond();
  source.loop = true;
  source.Play();
  Pass(3.5f);
  // Three whole rounds drop out of 3.5 s, leaving 0.5.
  EXPECT_EQ(source.time(), 0.5f);
  source.object().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_P(AudioSourceTest, MoreSourcesThanChannelsAllCountAsPlaying) {
  for (int i = 0; i < 60; ++i) {
    AudioSource& source = SourceOfOneSecond();
    source.Play();
    source.SetMute(true);
    EXPECT_TRUE(source.IsPlaying());
  }
}

}  // namespace
}  // namespace hall
