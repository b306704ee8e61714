/*
 * Plays silent clips through the real sound table, mixer and pools, and counts what would be
 * heard. The fixture mounts one clip, loads rows that all use it and then builds the sound
 * dictionary, so the table must be loaded before that last call. World steps stand in for time,
 * which lets finished effects give their sources back.
 */
#include "core/services/audio_manager.h"

#include <gtest/gtest.h>

#include "core/base/language.h"
#include "core/services/audio_item.h"
#include "core/services/game_settings.h"
#include "core/services/mem_pool.h"
#include "engine/assets/assets.h"
#include "engine/assets/bundle_writer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/pools.h"
#include "engine/scene/world.h"
#include "resources/tables/resource_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "tests/support/silence.h"

namespace hall {
namespace {

std::shared_ptr<rows::AllSound> Row(const char* name, GameAudioType group, float volume = 1) {
  auto row = std::make_shared<rows::AllSound>();
  row->set_szsoundname(name);
  // The leading tilde is not part of the asset's name: the clip is mounted as plain "second".
  row->set_szfilename("~second");
  row->set_igroup(static_cast<int>(group));
  row->set_fvolume(volume);
  row->set_iloop(group == GameAudioType::BG);
  return row;
}

class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    const AssetEntry entry{.kind = AssetKind::Sound, .name = "second"};
    The<Assets>().Mount("sounds", Bundle::FromBytes(BundleWriter().Add(entry, SilentWav(8000)).Finish()));
    // "music" has two rows and the later one counts: its 0.8 at half volume gives the 0.4 expected
    // below.
    tables().a_AllSound.LoadBin(WriteTableFile(
        *FindTable("AllSound"), {Row("music", GameAudioType::BG), Row("music", GameAudioType::BG, 0.8f),
                                 Row("hit", GameAudioType::Effect), Row("hit_10", GameAudioType::Effect),
                                 Row("always", GameAudioType::ALL)}));
    AudioUtil::setAudioDic();
  }

  // Muted sources are left out, since a switched-off group may keep playing without sound.
  static int Heard() {
    const auto sources = The<World>().top().GetComponentsInChildren<AudioSource>();
    return static_cast<int>(
        std::ranges::count_if(sources, [](auto* s) { return s->IsPlaying() && !s->mute(); }));
  }

  // Steps one tenth of a second at a time, so Pass(13) takes 1.3 seconds in 13 updates, not in one
  // jump.
  static void Pass(int tenths) {
    while (tenths-- > 0) The<World>().Step(0.1f);
  }

  AudioManager& audio_ = AudioManager::Ins();
};

TEST_F(AudioTest, EffectsOverlapButALoopStartsOver) {
  audio_.play("hit");
  audio_.play(" hit\n");
  EXPECT_EQ(Heard(), 2);
  Pass(13);
  audio_.play("music");
  audio_.play("music");
  EXPECT_EQ(Heard(), 1);
  // The two finished effects returned their sources, and the music reuses one instead of adding a
  // third.
  EXPECT_EQ(AMemPool::GetPool(EMemPoolType::AudioSource).object().ChildCount(), 2);
  audio_.stop("music");
  EXPECT_EQ(Heard(), 0);
}

TEST_F(AudioTest, AFinishedEffectCannotStopTheNextUserOfItsSource) {
  audio_.play("hit");
  Pass(13);
  audio_.play("music");
  // The effect is over and its source now plays the music, so a stop by the old name must not
  // reach it.
  audio_.stop("hit");
  EXPECT_EQ(Heard(), 1);
}

TEST_F(AudioTest, SwitchesSilenceTheirOwnGroups) {
  AGameSettings& settings = AGameSettings::Instance();
  audio_.play("music");
  settings.SetMusic(false);
  EXPECT_EQ(Heard(), 0);
  settings.SetSound(false);
  // With both switches off only "always" sounds, and the unknown name is ignored. Turning music
  // back on makes the second sound audible without another play.
  for (const char* name : {"music", "hit", "always", "unknown"}) audio_.play(name);
  EXPECT_EQ(Heard(), 1);
  settings.SetMusic(true);
  EXPECT_EQ(Heard(), 2);
  // A newly built settings object sees the switch as off, so the choice was saved and not just
  // held in the instance.
  EXPECT_FALSE(AGameSettings().bSound());
}

TEST_F(AudioTest, KeptSoundsOutlastEveryStopAndScene) {
  audio_.play("music");
  audio_.volumeAll(50);
  EXPECT_FLOAT_EQ(audio_.Find("music")->Source()->volume(), 0.4f);
  audio_.play("hit");
  // Music is on the keep list, so it outlives this call, the cleared scene and even a later stop
  // by name.
  audio_.stopAll({"music"});
  The<World>().ClearScene();
  audio_.stop("music");
  EXPECT_EQ(Heard(), 1);
}

TEST_F(AudioTest, BurmeseNeedsRowsOfItsOwn) {
  language().number = Language::kMyanmar;
  audio_.play("music");
  audio_.play("hit");
  // Only "hit" has a row with the language's suffix. The music has none and stays silent instead
  // of falling back to its plain row.
  EXPECT_EQ(Heard(), 1);
  EXPECT_EQ(audio_.Find("hit")->Name(), "hit_10");
}

TEST(Pools, StockAheadCullAndIgnoreAnOutdatedReturn) {
  constexpr auto kKind = EMemPoolType::Effect;
  const Object& prototype = Object::Create("Chip", &The<World>().shelf());
  AMemPool::CreatePrefabPool(&prototype, kKind, 2, false, 0);
  // A second call for the same prototype adds no stock: there are still two, not nine.
  AMemPool::CreatePrefabPool(&prototype, kKind, 9, true, 1);
  const Object& pool = AMemPool::GetPool(kKind).object();
  EXPECT_EQ(pool.ChildCount(), 2);
  EXPECT_EQ(AMemPool::Spawn(nullptr, kKind), nullptr);

  Object* first = AMemPool::Spawn(&prototype, kKind);
  Object* second = AMemPool::Spawn(&prototype, kKind);
  // The delayed return is still pending when the immediate one puts the object back and it is
  // handed out again. When the delay runs out it must not take the object from its new user, while
  // the second object's own return does count.
  AMemPool::Despawn(first, 0.1f, kKind);
  AMemPool::Despawn(first, kKind);
  ASSERT_EQ(AMemPool::Spawn(&prototype, kKind), first);
  AMemPool::Despawn(second, 0.1f, kKind);
  The<World>().Step(0.2f);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());

  AMemPool::Despawn(first, kKind);
  // Both objects are idle now, and this step culls one of them.
  The<World>().Step(0);
  EXPECT_EQ(pool.ChildCount(), 1);
}

}  // namespace
}  // namespace hall
