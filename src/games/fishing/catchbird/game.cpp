#include "games/fishing/catchbird/game.h"

#include "core/services/audio_manager.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "resources/tables/fishing_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

constexpr int kSkies = 3;
constexpr float kFadeSeconds = 1.5f, kQuickFadeSeconds = 0.1f;
constexpr int kTunes = 2;

constexpr HeldRule kHeldRules[] = {{.tag = 1, .tipTag = 0},
                                   {.tag = 2, .stops = true, .tipTag = 2},
                                   {.tag = 3, .stops = true, .strikes = true, .tipTag = 3},
                                   {.tag = 4, .stops = true, .gathers = true, .tipTag = 4}};
constexpr int kBombTags[] = {2};
// A rare bird of tag 9 is announced as one of tag 8.
constexpr std::pair<int, int> kAppearTips[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {7, 7}, {8, 8}, {9, 8}};
constexpr Lineage kLineage{.windowKey = "CatchBirdWindow",
                           .lastBuffTag = 4,
                           .bombTags = kBombTags,
                           .stacksBigTips = false,
                           .bigTipsInDigits = true,
                           .hitCountTip = false,
                           .megaWinFlicker = false,
                           .smallTipShowsChips = false,
                           .heldRules = kHeldRules,
                           .appearTips = kAppearTips};

constexpr std::pair<int, std::string_view> kVoices[] = {
    {0, "Maotouying"}, {1, "Xuanniao"},    {2, "Feitu"},      {3, "YoucaiYing"},    {4, "Feishu"},
    {5, "Jingtouhu"},  {6, "Haiou"},       {7, "Shanque"},    {9, "Baige"},         {11, "Feilong"},
    {13, "Xiongmao"},  {16, "JingXianhe"}, {17, "ShuiLanfu"}, {19, "Tiankonglong"}, {21, "JingFenghuang"},
    {22, "Mofalong"},  {34, "Fenghuang"}};
constexpr int kSummedTags[] = {2, 7};
constexpr Flock kFlock{
    .voices = kVoices, .hitSound = "HitBird", .bigHitSound = "8Beiniao", .summedTags = kSummedTags};

constexpr int kFixedFacing[] = {29, 32};
constexpr int kWhirlwindEffect = 1157, kRareEffect = 1152;
constexpr int kRareTags[] = {8, 9};

}  // namespace

FishingSetup CatchBirdGame::Constants() {
  return {.bundle = kBundle,
          .name = "CatchBird",
          .fishes = &tables().CatchBirdCatchFishList,
          .weapons = &tables().CatchBirdWeaponList,
          .skills = &tables().CatchBirdSkillList,
          .buffs = &tables().CatchBirdBuffList,
          .lockedShotIsLine = true,
          .holdsBuffCatches = true,
          .fireSound = "_seaFish_Weapon",
          .lockFireSound = "lockBirdFire",
          .offlineSwitch = "CatchBird"};
}

const Lineage& CatchBirdGame::Rules() { return kLineage; }
const Flock& CatchBirdGame::flock() const { return kFlock; }

std::span<const std::string_view> CatchBirdGame::TideSounds() const {
  static constexpr std::string_view kSounds[] = {"seaking_bg_02", "catchFish_YuZhen"};
  return kSounds;
}

FishManager& CatchBirdGame::AddFishManager(Object& holder) {
  holder.SetName("CatchBirdFishMgr");
  return holder.AddComponent<CCatchBirdFishMgr>();
}

void CatchBirdGame::Describe(Type<CatchBirdGame>& type) {
  type.Base<BirdGame>().Static("instance", &CatchBirdGame::instance);
}

// The sky

void CatchBirdBG::OnStart() {
  LoadSeas("CatchBirdBg_", kSkies);
  SwithBackGround(false);
  playBgMusic();
}

float CatchBirdBG::FadeSeconds(bool bFade) const { return bFade ? kFadeSeconds : kQuickFadeSeconds; }

void CatchBirdBG::playBgMusic() {
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play(fmt::format("catchBird_bgm{}", The<Random>().Range(1, kTunes + 1)));
}

void CatchBirdBG::Describe(Type<CatchBirdBG>& type) { type.Base<HallBackdrop>(); }

// The birds

FishView& CCatchBirdFishMgr::AddView(Object& holder) { return holder.AddComponent<CatchBirdFishBase>(); }

bool CatchBirdFishBase::TurnsWithPath() const {
  return std::ranges::count(kFixedFacing, fish()->data().iid()) == 0;
}

int CatchBirdFishBase::TagEffect(int tag) const {
  if (tag == BuffTag::kGather) return kWhirlwindEffect;
  return std::ranges::count(kRareTags, tag) > 0 ? kRareEffect : 0;
}

}  // namespace hall
