/*
 * Supplies what sets JinChan apart from the shared hall game: its tables and switches, its lineage
 * rules, its fish manager and its sounds. The base classes ask for these through virtual methods,
 * while `Constants` and `Rules` are static and can be read with no game running. The backdrop
 * loads its seas, shows one and starts the music when it starts.
 */
#include "games/fishing/jinchan/game.h"

#include "core/services/audio_manager.h"
#include "engine/base/type.h"
#include "games/fishing/common/view/fish_manager.h"
#include "games/fishing/jinchan/fish.h"
#include "games/fishing/jinchan/window.h"
#include "protocol/games/fishing.pb.h"
#include "resources/tables/fishing_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

constexpr int kSeas = 4;
// `FadeSeconds` picks the first for a true `bFade` and the second for a false one.
constexpr float kFadeSeconds = 1.5f, kQuickFadeSeconds = 0.1f;

constexpr int kLightningTags[] = {BuffTag::kLightning};
constexpr int kLastingTags[] = {1};
constexpr int kBombTags[] = {2};
constexpr int kTagTipTags[] = {1};
// Designated initialisers must keep the order in which `Lineage` declares its fields; one that is
// left out takes its default.
constexpr Lineage kLineage{.windowKey = "JinChanWindow",
                           .lastBuffTag = 4,
                           .lightningTags = kLightningTags,
                           .lastingTags = kLastingTags,
                           .lastAppearTag = 4,
                           .bombTags = kBombTags,
                           .tagTipTags = kTagTipTags,
                           .stacksBigTips = false,
                           .bigTipTimesScale = false,
                           .hitCountTip = false,
                           .megaWinFlicker = false,
                           .smallTipShowsChips = false};

}  // namespace

// The tables are passed by address, not copied, so they must outlive every setup made here. The
// name in `offlineSwitch` has to match the one that `RegisterJinChan` offers.
FishingSetup JinChanGame::Constants() {
  return {.bundle = kBundle,
          .name = "JinChan",
          .fishes = &tables().jinChanCatchFishList,
          .weapons = &tables().jinChanWeaponList,
          .skills = &tables().jinChanSkillList,
          .buffs = &tables().jinChanBuffList,
          .lockedHit = Volley::LockedHit::Explode,
          .lockedReach = Volley::LockedReach::AsAnyBullet,
          .priceInWholeChips = true,
          .holdsBuffCatches = true,
          .leavesInBackground = false,
          .returnWaitsForShots = false,
          .shotsFromSeatPoints = true,
          .showsNoMoney = false,
          .shortOfChips = ShortOfChips::ToldAtThePress,
          .offlineSwitch = "JinChan"};
}

const Lineage& JinChanGame::Rules() { return kLineage; }

FishManager& JinChanGame::AddFishManager(Object& holder) {
  holder.SetName("JinChanFishMgr");
  return holder.AddComponent<CJinChanFishMgr>();
}

std::span<const std::string_view> JinChanGame::TideSounds() const {
  // Static, because the returned span only points at the array and would dangle if it were a local
  // one.
  static constexpr std::string_view kSounds[] = {"seaking_bg_02", "catchFish_YuZhen"};
  return kSounds;
}

void JinChanGame::Describe(Type<JinChanGame>& type) {
  type.Base<HallGame>().Static("instance", &JinChanGame::instance);
}

// The sea behind the fish

void JinChanBG::OnStart() {
  // The seas are asked for before the first switch, which needs them to choose from.
  LoadSeas("JinChanBg_", kSeas);
  SwithBackGround(false);
  playBgMusic();
}

float JinChanBG::FadeSeconds(bool bFade) const { return bFade ? kFadeSeconds : kQuickFadeSeconds; }

void JinChanBG::playBgMusic() { AudioManager::Ins().play("seaking_bg_01"); }

void JinChanBG::Describe(Type<JinChanBG>& type) { type.Base<HallBackdrop>(); }

}  // namespace hall
