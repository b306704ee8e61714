// The games of the SeaKing lineage: four seats, buffs whose catches are held until their show is over, big
// tips at the seats, notices of bosses and tides, and a sea that shakes for big catches. A game gives its
// `Lineage` with its `FishingSetup`, and adds its bosses, its sea and its music.
#pragma once

#include <span>
#include <string_view>

#include "games/fishing/common/buffs/held_catches.h"
#include "games/fishing/common/room/fishing_game.h"

namespace hall {

class CameraShake;
class LineageWindow;

// What the catch of one buff does while it is held: whether its fish stop, are drawn to the gathering point
// over three seconds, or are struck from the lightning's origin, and the buff row whose tip shows it.
struct HeldRule {
  int tag = 0;
  bool stops = false;
  bool gathers = false;
  bool strikes = false;
  int tipTag = 0;
  // Whether a net is cast from the lightning's origin to each fish instead; what effect plays at that origin
  // for the lines' time (0 for none); whether the fish pulse while they are held; and whether the tip shows
  // where the buff fish of this catch is, rather than where the last one was caught.
  bool nets = false;
  int originEffect = 0;
  bool pulses = false;
  bool tippedAtFish = false;
};

// What the games of the lineage do differently.
struct Lineage {
  // Without rules of its own, a game's buffs are tags 1 to `lastBuffTag`, each tipped by its own row.
  bool IsBuff(int tag) const {
    return heldRules.empty() ? tag >= BuffTag::kFirst && tag <= lastBuffTag
                             : std::ranges::count(heldRules, tag, &HeldRule::tag) > 0;
  }
  HeldRule Rule(int tag) const {
    if (heldRules.empty()) {
      const bool freezes = IsBuff(tag) && tag != BuffTag::kFirst;
      return {tag, freezes, tag == BuffTag::kGather, Strikes(tag), tag};
    }
    const auto rule = std::ranges::find(heldRules, tag, &HeldRule::tag);
    return rule == heldRules.end() ? HeldRule{} : *rule;
  }
  bool Strikes(int tag) const { return std::ranges::count(lightningTags, tag) > 0; }
  bool IsLasting(int tag) const { return std::ranges::count(lastingTags, tag) > 0; }
  bool MovesOrigin(int fishTag) const {
    return originTags.empty() ? fishTag == BuffTag::kLightning : std::ranges::count(originTags, fishTag) > 0;
  }

  // The key of its window, and of that window's template.
  std::string_view windowKey;
  // Catches tagged 1 to this are buffs.
  int lastBuffTag = BuffTag::kLast;
  // Buffs whose fish are struck by lightning from the last origin; one that also strikes the whole sea.
  std::span<const int> lightningTags;
  int wideLightningTag = 0;
  // A fish whose catch is an origin of lightning by itself, besides those of the lightning's tag; and, where
  // they are not the lightning's, the spawn tags of fish whose own catch moves the origin there.
  int lightningOriginFish = -1;
  std::span<const int> originTags;
  // The effects that draw a line of lightning and a net between two points.
  int lightningLineEffect = 1121;
  int netLineEffect = 0;
  // Buffs whose effect stays and that have no notice to end.
  std::span<const int> lastingTags;
  // Special fish whose arrival has a tip: tags 1 to this.
  int lastAppearTag = BuffTag::kLast;
  // A buff whose effect shows at the middle of the sea, not where it was caught; 0 for none.
  int centreTag = 0;
  // Buffs whose show ends with a bomb.
  std::span<const int> bombTags;
  // Fish of these tags that get a big tip of their own when caught.
  std::span<const int> tagTipTags;
  // The big tip of a buff follows the end of its show by this.
  float bigTipAfter = 0;
  // A buff's voice follows the beginning of its show by this.
  float buffVoiceAfter = 0;
  // A buff whose catch is released that long after its show begins, rather than when the show ends; 0 for
  // none.
  int earlyReleaseTag = 0;
  float earlyReleaseAfter = 0;
  // Whether a seat's big tips stand apart, or lie on top of each other.
  bool stacksBigTips = true;
  // Whether a big tip's figure is the amount times the chip scale, or the amount; a rising amount shows the
  // same figure.
  bool bigTipTimesScale = true;
  // Whether a big tip's figure is in plain digits, as the table's flying figures are, rather than grouped.
  bool bigTipsInDigits = false;
  // Whether catches and buffs show big tips at the seat at all.
  bool showsBigTips = true;
  bool hitCountTip = true;
  bool megaWinFlicker = true;
  // Whether, on a turned table, a catch's figure starts below the fish and rises past it to where it ends on
  // a table that is not turned.
  bool turnedFigureRisesPast = false;
  // Whether the tip of a small catch names its amount.
  bool smallTipShowsChips = true;
  // A buff whose catch is held and shown by its tip even when it takes nothing, with 0 on the tip; other
  // buffs' catches that take nothing are ordinary ones. 0 for none.
  int heldWhenEmptyTag = 0;
  // The buffs' catches, where they are not simply tags 1 to `lastBuffTag`.
  std::span<const HeldRule> heldRules;
  // The spawn tags whose arrival has a tip, each with the number of its picture, where they are not tags 1
  // to `lastAppearTag`.
  std::span<const std::pair<int, int>> appearTips;
  // What a boss's banner sounds like, and the end of a buff's show.
  std::string_view bossSound = "SeaBossOut";
  std::string_view buffEndSound = "seaking_result_MegaWin";
};

class LineageGame : public FishingGame {
 public:
  static constexpr float kNoFireSeconds = 5;

  // The running scene's, or null.
  static LineageGame* instance() { return dynamic_cast<LineageGame*>(Current()); }

  virtual const Lineage& lineage() const = 0;

  void DeleteFish(const pb::CatchFish_RemoveFishRes& push) override;
  void Leave() override;
  // A buff's notice is over: its catch dies and is shown.
  void ReleaseCatch(int ticket);
  // The sea shakes for a big catch, and quakes for a boss.
  void ShakeCamera();
  void QuakeCamera();

  static void Describe(Type<LineageGame>& type);

  // Where the next gathering meets, in design points of the sea: where the last buff fish was caught.
  Vec2 xuanfengpos{0};
  // Where the next lightning starts.
  Vec2 mBuff1Pos{0};

 protected:
  void ShowRoom(const pb::CatchFish_JoinRoomRes& reply) override;
  // The catches held at the cut are in the chips that the seats are given now: their shows end, unpaid.
  void OnReturn() override;
  LineageWindow* ui() const;
  // Firing stops for the effect's seconds, whether or not the effect can be shown.
  void HoldFire();

 private:
  void HoldCatch(const pb::CatchFish_RemoveFishRes& push);
  void CatchAtOnce(const pb::CatchFish_RemoveFishRes& push);

  HeldCatches held_;
  Ref<CameraShake> camera_;
};

}  // namespace hall
