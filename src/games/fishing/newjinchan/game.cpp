/*
 * Gathers the constant rules of this game and hands them to the shared fishing code through
 * Constants, Rules and Catches. The tables at the top are fixed for the life of the program, so
 * Rules and Catches return references to them, while Constants builds a fresh setup on each call.
 * The scene adds its own fish manager, which in turn makes fish views that look up their effect by
 * tag. A tide runs through the window, the lagoon's music and the background, in that order, and
 * the end of an event asks the background for music again.
 */
#include "games/fishing/newjinchan/game.h"

#include "engine/base/type.h"
#include "games/fishing/newjinchan/lagoon.h"
#include "games/fishing/newjinchan/window.h"
#include "resources/tables/fishing_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

// The tide's banner is the twelfth.
constexpr int kTideBanner = 12;
constexpr float kHitSeconds = 0.3f;

// Every row's tip tag equals its tag, and a field left out of a row keeps its default. The tags
// run from 1 to 9 without a gap, and the last is also given as lastBuffTag in kLineage, so a new
// row changes both.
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
// These are the same two tags whose rows in kHeldRules have an originEffect; the two lists have to
// agree.
constexpr int kOriginTags[] = {3, 4};
// A fish of tag 9 is announced as one of tag 8; the tide has its banner too.
constexpr std::pair<int, int> kAppearTips[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {8, 8}, {9, 8}, {12, 12}};
// The lists are named constants of their own because the lineage refers to them rather than
// holding their rows.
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
                           .heldWhenEmptyTag = 1,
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
// One number closes the small prompt and opens the big one, so no gap or overlap can arise between
// them: a multiple of 50 lies in the small range, one of 100 in the big.
constexpr float kJustBelowHundred = 99.999f;
// Fish ids 1 to 8, 17, 19 and 24 are among those without a row in kVoices; otherVoice names the
// sound beside that list.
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

// Pairs of a buff tag and its effect, searched by TagEffect. A tag may stand here once only, as
// the first match wins.
constexpr int kTagEffects[][2] = {{3, 1195}, {4, 1196}, {8, 1197}, {9, 1198}};

// Each seat's bullets hit with an effect of its own, by the seat's row.
int SeatHitEffect(int seat) {
  const rows::NewJinChanPlayerBulletTable* row = tables().NewJinChanPlayerBulletList.FindRecord(seat);
  // A seat without a row in the table gives 0 instead of following a null record.
  return row ? row->ieffectid() : 0;
}

}  // namespace

// Needs no running scene, so the lagoon and the window also call it just to load pictures from the
// bundle. The lists of fish, weapons, skills and buffs are passed as pointers into the tables, not
// as copies.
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
  // Without a window the banner is skipped, but the music and the sea still change.
  if (ui()) ui()->ShowFishAppearTip(kTideBanner);
  // Called directly rather than through the background, so the tune changes even when no lagoon is
  // there. It stops all sounds first.
  PlayLagoonMusic();
  // The lagoon ignores the argument and starts its change 1.8 seconds later.
  if (NewJinChanBG* background = NewJinChanBG::Ins()) background->SwithBossBackGround(true);
}

void NewJinChanGame::OnEventOver() {
  // Only the music starts anew, with a tune drawn at random; the sea that the tide brought stays.
  if (NewJinChanBG* background = NewJinChanBG::Ins()) background->playBgMusic();
}

void NewJinChanGame::Describe(Type<NewJinChanGame>& type) {
  type.Base<BirdGame>().Static("instance", &NewJinChanGame::instance);
}

// The fish

FishView& CNewJinChanFishMgr::AddView(Object& holder) { return holder.AddComponent<NewJinChanFishBase>(); }

int NewJinChanFishBase::TagEffect(int tag) const {
  for (const auto& [effectTag, effect] : kTagEffects) {
    // For example, tag 8 gives 1197, while tag 5 has no pair and falls through to 0.
    if (effectTag == tag) return effect;
  }
  return 0;
}

}  // namespace hall
