/*
 * Supplies what sets this bird game apart from the shared `BirdGame`: constant tables of rules,
 * sounds and effects, and a few hooks. `BncfGame` hands the tables out through `Constants`,
 * `Rules`, `flock` and `PhoenixSounds`, and its event hooks pass warnings on to the window and the
 * background. The fish manager that it adds makes each view a `BncfFishBase`, which chooses an
 * effect by the bird's tag.
 */
#include "games/fishing/bncf/game.h"

#include "core/services/audio_manager.h"
#include "engine/base/type.h"
#include "games/fishing/bncf/sky.h"
#include "games/fishing/bncf/window.h"
#include "resources/tables/fishing_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

// Tag 5 is the odd row: it sets no `stops` and its `tipTag` is 0, where the other rows name their
// own tag. Only tag 3 sets `strikes` and only tag 4 sets `gathers`; what a row leaves out keeps
// the default of `HeldRule`.
constexpr HeldRule kHeldRules[] = {{.tag = 1, .stops = true, .tipTag = 1},
                                   {.tag = 2, .stops = true, .tipTag = 2},
                                   {.tag = 3, .stops = true, .strikes = true, .tipTag = 3},
                                   {.tag = 4, .stops = true, .gathers = true, .tipTag = 4},
                                   {.tag = 5, .tipTag = 0},
                                   {.tag = 6, .stops = true, .tipTag = 6},
                                   {.tag = 7, .stops = true, .tipTag = 7},
                                   {.tag = 8, .stops = true, .tipTag = 8},
                                   {.tag = 9, .stops = true, .tipTag = 9}};
// The first is released as its tip begins.
constexpr int kLastingTags[] = {1};
constexpr int kBombTags[] = {7};
// A bird of tag 9 is announced as one of tag 8; tag 7 has no tip.
constexpr std::pair<int, int> kAppearTips[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {8, 8}, {9, 8}};
// Refers to the arrays above and does not hold their rows, so they must stay at namespace scope,
// where they live as long as the program. The members must be named in the order in which
// `Lineage` declares them, or this does not compile. `lastBuffTag` equals the highest tag in
// `kHeldRules`. Tags 5 and 6, like 7, have no pair in `kAppearTips`.
constexpr Lineage kLineage{.windowKey = "BncfWindow",
                           .lastBuffTag = 9,
                           .lastingTags = kLastingTags,
                           .bombTags = kBombTags,
                           .buffVoiceAfter = 1.5f,
                           .earlyReleaseTag = 2,
                           .earlyReleaseAfter = 8,
                           .bigTipsInDigits = true,
                           .hitCountTip = false,
                           .megaWinFlicker = false,
                           .smallTipShowsChips = false,
                           .heldRules = kHeldRules,
                           .appearTips = kAppearTips,
                           .bossSound = "bncf_boss_coming",
                           .buffEndSound = "bncf_zhengtiangu"};

// The sound keys as the server's sounds name them.
constexpr std::pair<int, std::string_view> kVoices[] = {{20, "bncf_eagle"},
                                                        {21, "bncf_eagle"},
                                                        {22, "banf_goldAndSilverPhoenix"},
                                                        {23, "banf_goldAndSilverPhoenix"},
                                                        {25, "bacf_fireBird"},
                                                        {26, "bncf_Louddrums"},
                                                        {30, "bncf_chiyanfenghaung"},
                                                        {31, "bncf_phoenix"},
                                                        {36, "bncf_organBird"},
                                                        {38, "bncf_tianruifegnhuang"}};
// `kNever` serves as a bound that is not met: negated, it leaves the range of `smallPrompt` open
// below, so that only the 20 limits it, and as `windfallFrom` it keeps that threshold out of
// reach.
constexpr Flock kFlock{.multipleEffect = 1170,
                       .effectFrom = 0,
                       .smallEffectScale = 0.5f,
                       .smallEgg = "prefabs/BirdEggEffectSilver",
                       .bossBurst = false,
                       .voices = kVoices,
                       .hitSound = "bncf_common",
                       .hitAtMost = 20,
                       .kindSound = "bncf_hit",
                       .smallPrompt = {-kNever, 20},
                       .promptSeconds = 3,
                       .windfallFrom = kNever,
                       .bossBigTip = false,
                       .bannerFrom = 80,
                       .bannerEffect = 1174};

// The same keys as entries 30, 31 and 38 of `kVoices`, letter for letter. `Leave` stops sounds by
// these keys, so one respelled here alone would play on after the player has gone.
constexpr std::string_view kPhoenixSounds[] = {"bncf_chiyanfenghaung", "bncf_phoenix",
                                               "bncf_tianruifegnhuang"};

// The numbers are those of the tags in `kHeldRules`, and each is paired with the effect of the
// same name in `TagEffect`; change a tag in both places.
constexpr int kWhirlwindTag = 4, kThreeTag = 8, kFourTag = 9;
constexpr int kWhirlwindEffect = 1172, kThreeEffect = 1162, kFourEffect = 1163;

}  // namespace

// The four lists are given by address, not copied, so the setup is good only while `tables()`
// keeps them in place.
FishingSetup BncfGame::Constants() {
  return {.bundle = kBundle,
          .name = "Bncf",
          .fishes = &tables().BncfCatchFishList,
          .weapons = &tables().BncfWeaponList,
          .skills = &tables().BncfSkillList,
          .buffs = &tables().BncfBuffList,
          .lockedShotIsLine = true,
          .holdsBuffCatches = true,
          .reportsAutoFire = true,
          .fireSound = "_seaFish_Weapon",
          .lockFireSound = "lockFire",
          .offlineSwitch = "Bncf"};
}

const Lineage& BncfGame::Rules() { return kLineage; }
const Flock& BncfGame::flock() const { return kFlock; }
std::span<const std::string_view> BncfGame::PhoenixSounds() { return kPhoenixSounds; }

// The manager's type is what brings in this game's birds, since its `AddView` decides the class of
// each view.
FishManager& BncfGame::AddFishManager(Object& holder) {
  holder.SetName("BncfFishMgr");
  return holder.AddComponent<CBncfFishMgr>();
}

// A phoenix that still cries stops as the player goes.
void BncfGame::Leave() {
  // Stops all three without tracking which one is playing.
  for (const std::string_view sound : kPhoenixSounds) AudioManager::Ins().stop(sound);
  BirdGame::Leave();
}

// A warning that is not `known`, or one that comes while there is no background, changes nothing
// here.
void BncfGame::OnBossWarning(bool known) {
  if (known && BncfBG::Ins()) BncfBG::Ins()->SwithBossBackGround(true, true);
}

// The window and the background are tested apart, as either can be missing: the music call is
// still made when there is no window for the effect.
void BncfGame::OnTideWarning() {
  if (ui()) ui()->ShowYuZhenFx();
  if (BncfBG* background = BncfBG::Ins()) background->playBgMusic();
}

// Makes the same call as the tide warning and passes no track, so the choice of music is left to
// the background.
void BncfGame::OnEventOver() {
  if (BncfBG* background = BncfBG::Ins()) background->playBgMusic();
}

void BncfGame::Describe(Type<BncfGame>& type) {
  type.Base<BirdGame>().Static("instance", &BncfGame::instance);
}

// The birds

FishView& CBncfFishMgr::AddView(Object& holder) { return holder.AddComponent<BncfFishBase>(); }

// Tag 8 gives effect 1162 and tag 9 gives 1163, though both are announced by the same tip. A tag
// without a case, such as 5, gives 0.
int BncfFishBase::TagEffect(int tag) const {
  switch (tag) {
    case kWhirlwindTag: return kWhirlwindEffect;
    case kThreeTag: return kThreeEffect;
    case kFourTag: return kFourEffect;
    default: return 0;
  }
}

}  // namespace hall
