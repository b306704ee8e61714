#include "games/fishing/newjinchan/game.h"

#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/widgets/sprite.h"
#include "games/fishing/common/actions/paths.h"
#include "games/fishing/newjinchan/window.h"
#include "resources/tables/fishing_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

// The tide's banner is the twelfth.
constexpr int kTideBanner = 12;
constexpr int kTunes = 3;
constexpr float kHitSeconds = 0.3f;
constexpr float kChangeAfter = 1.8f, kSlideSeconds = 3, kWaveGone = -3000;

constexpr HeldRule kHeldRules[] = {
    {.tag = 1, .stops = true, .tipTag = 1, .tippedAtFish = true},
    {.tag = 2, .stops = true, .tipTag = 2},
    {.tag = 3, .stops = true, .strikes = true, .tipTag = 3, .originEffect = 1193},
    {.tag = 4, .stops = true, .tipTag = 4, .nets = true, .originEffect = 1194},
    {.tag = 5, .stops = true, .tipTag = 5},
    {.tag = 6, .stops = true, .tipTag = 6},
    {.tag = 7, .stops = true, .tipTag = 7},
    {.tag = 8, .stops = true, .tipTag = 8, .pulses = true},
    {.tag = 9, .stops = true, .tipTag = 9, .pulses = true}};
// The first is paid as its tip begins.
constexpr int kLastingTags[] = {1};
constexpr int kOriginTags[] = {3, 4};
// A fish of tag 9 is announced as one of tag 8; the tide has its banner too.
constexpr std::pair<int, int> kAppearTips[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {8, 8}, {9, 8}, {12, 12}};
constexpr Lineage kLineage{.windowKey = "NewJinChanWindow",
                           .lastBuffTag = 9,
                           .originTags = kOriginTags,
                           .lightningLineEffect = 1190,
                           .netLineEffect = 1191,
                           .lastingTags = kLastingTags,
                           .showsBigTips = false,
                           .hitCountTip = false,
                           .megaWinFlicker = false,
                           .smallTipShowsChips = false,
                           .heldRules = kHeldRules,
                           .appearTips = kAppearTips,
                           .bossSound = "newjinchan_boss",
                           .buffEndSound = "newjinchan_buffEnd"};

// The kill sounds of the player's own catches, by fish id: ids 9 to 16 sound one number higher.
constexpr std::pair<int, std::string_view> kVoices[] = {
    {9, "newjinchan_fish10_1"},  {10, "newjinchan_fish11_1"}, {11, "newjinchan_fish12_1"},
    {12, "newjinchan_fish13_1"}, {13, "newjinchan_fish14_1"}, {14, "newjinchan_fish15_1"},
    {15, "newjinchan_fish16_1"}, {16, "newjinchan_fish17_1"}, {18, "newjinchan_fish19_1"},
    {20, "newjinchan_fish20_1"}, {21, "newjinchan_fish21_1"}, {22, "newjinchan_fish22_1"},
    {23, "newjinchan_fish23_1"}, {25, "newjinchan_fish25_1"}, {30, "newjinchan_fish24_1"},
    {36, "newjinchan_fish26_1"}};
constexpr float kJustBelowHundred = 99.999f;
constexpr Flock kFlock{.multipleEffect = 1200,
                       .effectFrom = 5,
                       .shakeFrom = 5,
                       .shakeTo = 20,
                       .calmSpecialType = 7,
                       .rainbowFrom = 100,
                       .egg = "prefabs/BirdEggEffect",
                       .voices = kVoices,
                       .otherVoice = "newjinchan_fish-kill-small-ID1-9",
                       .coinSound = {},
                       .catchSound = "newjinchan_jumpCoin",
                       .smallPrompt = {20, kJustBelowHundred},
                       .bigPrompt = {kJustBelowHundred, kNever},
                       .promptSeconds = 3.3f,
                       .windfallFrom = kNever};

constexpr int kTagEffects[][2] = {{3, 1195}, {4, 1196}, {8, 1197}, {9, 1198}};

// Each seat's bullets hit with an effect of its own, by the seat's row.
int SeatHitEffect(int seat) {
  const rows::NewJinChanPlayerBulletTable* row = tables().NewJinChanPlayerBulletList.FindRecord(seat);
  return row ? row->ieffectid() : 0;
}

}  // namespace

FishingSetup NewJinChanGame::Constants() {
  return {.bundle = kBundle,
          .name = "NewJinChan",
          .seatPoints = kSeatBulletPositions,
          .gunPoints = kSeatGunPositions,
          .fishes = &tables().NewJinChanCatchFishList,
          .weapons = &tables().NewJinChanWeaponList,
          .skills = &tables().NewJinChanSkillList,
          .buffs = &tables().NewJinChanBuffList,
          .seatHitEffect = SeatHitEffect,
          .hitEffectSeconds = kHitSeconds,
          .lockWaitsForFishTouch = true,
          .holdsBuffCatches = true,
          .hurriedAnimSpeed = 1,
          .muzzleLimit = kMuzzleLimit,
          .reportsAutoFire = true,
          .fireSound = "_seaFish_Weapon",
          .lockFireSound = "newjinchan_lockFire",
          .offlineSwitch = "NewJinChan"};
}

const Lineage& NewJinChanGame::Rules() { return kLineage; }
const Flock& NewJinChanGame::Catches() { return kFlock; }

FishManager& NewJinChanGame::AddFishManager(Object& holder) {
  holder.SetName("NewJinChanFishMgr");
  return holder.AddComponent<CNewJinChanFishMgr>();
}

// A tide is announced by its banner and its own music, and brings a new sea.
void NewJinChanGame::OnTideWarning() {
  if (ui()) ui()->ShowFishAppearTip(kTideBanner);
  AudioManager& audio = AudioManager::Ins();
  audio.stopAll();
  audio.play(fmt::format("newjinchan_fishbg0{}", The<Random>().Range(1, kTunes + 1)));
  if (NewJinChanBG* background = NewJinChanBG::Ins()) background->SwithBossBackGround(true);
}

void NewJinChanGame::OnEventOver() {
  if (NewJinChanBG* background = NewJinChanBG::Ins()) background->playBgMusic();
}

void NewJinChanGame::Describe(Type<NewJinChanGame>& type) {
  type.Base<BirdGame>().Static("instance", &NewJinChanGame::instance);
}

// The sea

int NextSea(int count, std::optional<int> shown, Random& chance) {
  if (count <= 1) return 0;
  const int drawn = chance.Range(0, count - 1);
  return shown && drawn >= *shown ? drawn + 1 : drawn;
}

void NewJinChanBG::OnStart() {
  Log::Warn("NewJinChanBg start()");
  // The wave waits out of sight for the first change.
  if (bolang_) bolang_->SetLocalXY({kWaveGone, 0});
  const FishingSetup setup = NewJinChanGame::Constants();
  for (int n = 1; n <= seaCount_; ++n) {
    auto picture = setup.LoadPicture(fmt::format("NewJinChanBg_{}", n));
    Log::Warn("{}.................", picture ? "False" : "True");
    if (picture) seas_.push_back(std::move(picture));
  }
  if (seas_.empty()) return;
  bgIndex_ = NextSea(static_cast<int>(seas_.size()), std::nullopt, The<Random>());
  for (const Ref<Sprite>& layer : {bg1_, bg2_, bg3_}) {
    if (layer) layer->SetPicture(seas_[static_cast<size_t>(bgIndex_)]);
  }
}

void NewJinChanBG::SwithBossBackGround(bool) {
  Tween::After(*this, kChangeAfter, [this] { SwithBackGround(); });
}

// The sea below takes the one that showed, so that the new one slides in over it.
void NewJinChanBG::SwithBackGround() {
  Log::Error("切换背景");
  if (!bg3_ || !bolang_) return;
  Object& top = bg3_->object();
  Tween::KillTarget(*bolang_);
  Tween::KillTarget(top);
  if (!seas_.empty()) {
    if (bg2_) bg2_->SetPicture(seas_[static_cast<size_t>(bgIndex_)]);
    bgIndex_ = NextSea(static_cast<int>(seas_.size()), bgIndex_, The<Random>());
    bg3_->SetPicture(seas_[static_cast<size_t>(bgIndex_)]);
  }
  const float width = kSeaSize.x;
  const float half = std::floor(width / 2);
  const float onwards = (width - half + 900) / std::floor(width / 6);
  bolang_->SetLocalXY({half, 0});
  Tween::Sequence(*this)
      .Append(Tween::LocalMoveX(*this, *bolang_, -half, kSlideSeconds).Ease(Ease::Linear))
      .Append(Tween::LocalMoveX(*this, *bolang_, kWaveGone, onwards).Ease(Ease::Linear))
      .Target(*bolang_);
  top.SetLocalXY({width, 0});
  Tween::LocalMoveX(*this, top, 0, kSlideSeconds).Ease(Ease::Linear);
}

void NewJinChanBG::playBgMusic() {
  AudioManager& audio = AudioManager::Ins();
  audio.stopAll();
  audio.play(fmt::format("newjinchan_fishbg0{}", The<Random>().Range(1, kTunes + 1)));
}

void NewJinChanBG::Describe(Type<NewJinChanBG>& type) {
  using Self = NewJinChanBG;
  type.Base<HallBackdrop>().Field("bg1", &Self::bg1_).Field("bg2", &Self::bg2_).Field("bg3", &Self::bg3_);
  type.Field("bolang", &Self::bolang_).Field("seas", &Self::seaCount_).Static("Ins", &Self::Ins);
  type.Computed("bgIndex", &Self::bgIndex).Method("SwithBackGround", [](Self& self) {
    self.SwithBackGround();
  });
}

// The fish

FishView& CNewJinChanFishMgr::AddView(Object& holder) { return holder.AddComponent<NewJinChanFishBase>(); }

int NewJinChanFishBase::TagEffect(int tag) const {
  for (const auto& [effectTag, effect] : kTagEffects) {
    if (effectTag == tag) return effect;
  }
  return 0;
}

}  // namespace hall
